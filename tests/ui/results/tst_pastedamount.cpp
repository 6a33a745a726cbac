/*
 * Checks that Turkish amounts pasted into the main window's estate field and the data form's
 * amount field are read as whole lira, and that a text which cannot be read is refused with one
 * message while the field keeps its text. Each test gets a new MainWindowHarness, whose prompt
 * records messages. Both paste tests share one data table, so the two fields must agree row by
 * row.
 */
#include "MainWindowHarness.h"
#include "ui/results/TBilgiF.h"
#include "results/TurkishNumber.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <memory>

using namespace Qt::StringLiterals;

// A Turkish amount pasted into an estate field (the main window's and the data form's) is read as
// its lira value; a text that is no amount in whole lira is refused with a message, never silently.
class PastedAmountTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowHarness> m_h;
    // Numbers each harness's connection name, so every test gets its own database.
    int m_counter = 0;

    // The text goes through the clipboard and Ctrl+V, so the field's own paste handling runs
    // rather than a direct setText.
    static void paste(QLineEdit *field, const QString &text)
    {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }

    // Each accepted row expects the plain digits; each refused row has no digits but a piece of
    // the message.
    static void pastes_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("digits");  // empty when refused
        QTest::addColumn<QString>("message"); // a part of the refusal
        QTest::newRow("grouped") << u"250.000"_s << u"250000"_s << QString();
        QTest::newRow("with TL") << u"250.000 TL"_s << u"250000"_s << QString();
        QTest::newRow("lira sign, zero kuruş") << u"₺250.000,00"_s << u"250000"_s << QString();
        QTest::newRow("plain") << u"250000"_s << u"250000"_s << QString();
        QTest::newRow("copied with a line end") << u"1.250.000 TL\n"_s << u"1250000"_s << QString();
        QTest::newRow("no amount") << u"iki yüz bin"_s << QString() << u"bir tutar olarak okunamadı"_s;
        QTest::newRow("kuruş") << u"250.000,50 TL"_s << QString() << u"kuruş içeriyor"_s;
        QTest::newRow("English decimals") << u"250,000.00"_s << QString() << u"bir tutar olarak okunamadı"_s;
        QTest::newRow("thirteen digits") << u"1.000.000.000.000"_s << QString() << u"999.999.999.999"_s;
    }

private slots:
    void init()
    {
        // A new harness per row keeps messages and field texts from carrying over between rows.
        m_h = std::make_unique<MainWindowHarness>(u"paste%1"_s.arg(++m_counter));
        QVERIFY(m_h->isActive());
    }

    void cleanup() { m_h.reset(); }

    void pasteIntoTheEstateField_data() { pastes_data(); }
    void pasteIntoTheEstateField()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, digits);
        QFETCH(QString, message);
        m_h->startDirect(u"1000"_s);
        m_h->addFirstList(16);
        auto *field = mainControl<QLineEdit>(m_h->window.get(), u"Edit1"_s);
        auto *grid = mainControl<QTableWidget>(m_h->window.get(), u"StringGrid1"_s);
        field->setFocus();
        // Selecting all first makes the paste replace the text instead of extending it.
        field->selectAll();
        const QString before = field->text();
        paste(field, pasted);
        if (digits.isEmpty()) {
            QCOMPARE(field->text(), before);
            // The message is waited for with QTRY, since it may be shown only after the event loop
            // runs.
            QTRY_COMPARE(m_h->prompt->messages.size(), 1);
            QVERIFY2(m_h->prompt->messages[0].contains(message), qPrintable(m_h->prompt->messages[0]));
            return;
        }
        QCOMPARE(field->text(), digits);
        // Enter takes the value: the son's money cell holds the whole estate.
        QTest::keyClick(field, Qt::Key_Return);
        // After Return, column 11 of the son's line shows the estate, formatted by
        // TurkishNumber::estate.
        QCOMPARE(grid->item(0, 11)->text(), TurkishNumber::estate(digits));
        QCOMPARE(m_h->prompt->messages, QStringList());
    }

    void pasteIntoTheDataForm_data() { pastes_data(); }
    void pasteIntoTheDataForm()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, digits);
        QFETCH(QString, message);
        TAnaF &w = *m_h->window;
        QString shown;
        QStringList messagesWhileOpen;
        // Queued before the trigger, this runs once the event loop spins while the data form is
        // open, and works on the form from inside.
        QTimer::singleShot(0, &w, [&] {
            auto *form = childWindow<TBilgiF>(&w, u"BilgiF"_s);
            auto *tutar = named<QLineEdit>(form, u"Tutar"_s);
            tutar->setFocus();
            tutar->selectAll();
            paste(tutar, pasted);
            shown = tutar->text();
            // The refusal is shown while the form is still open.
            QTest::qWait(0);
            messagesWhileOpen = m_h->prompt->messages;
            QTest::mouseClick(named<QPushButton>(form, u"Button1"_s), Qt::LeftButton);
        });
        mainControl<QAction>(&w, u"DirektHesaplama1"_s)->trigger();
        auto *estate = mainControl<QLineEdit>(&w, u"Edit5"_s);
        if (digits.isEmpty()) {
            // A refused paste leaves the form's start value of 0, so the main window's estate
            // stays 0 too.
            QCOMPARE(shown, u"0"_s); // the form's start value stays
            QCOMPARE(estate->text(), u"0"_s);
            QCOMPARE(messagesWhileOpen.size(), 1);
            QVERIFY2(messagesWhileOpen[0].contains(message), qPrintable(messagesWhileOpen[0]));
            return;
        }
        QCOMPARE(shown, digits);
        QCOMPARE(estate->text(), digits);
        QCOMPARE(mainControl<QLineEdit>(&w, u"Edit1"_s)->text(), TurkishNumber::estate(digits));
        QCOMPARE(m_h->prompt->messages, QStringList());
    }

    // A paste after the digits already there extends the number, as typed digits would.
    void pasteAfterDigitsExtendsTheNumber()
    {
        m_h->startDirect(u"0"_s);
        auto *field = mainControl<QLineEdit>(m_h->window.get(), u"Edit1"_s);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, u"12"_s);
        paste(field, u"500.000"_s);
        // "12" typed, then "500.000" pasted after it, read as 500000, gives "12500000"; the cursor
        // ends after all 8 digits.
        QCOMPARE(field->text(), u"12500000"_s);
        QCOMPARE(field->cursorPosition(), 8);
        QCOMPARE(m_h->prompt->messages, QStringList());
    }
};

QTEST_MAIN(PastedAmountTest)
#include "tst_pastedamount.moc"
