#include "MainWindowHarness.h"
#include "ModalScript.h"
#include "Named.h"
#include "results/TurkishNumber.h"

#include <QTabWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Every field of the windows that holds an amount.
enum class Field
{
    Estate,       // "Terekenin tamamı" beside the result list
    FormEstate,   // "Terekenin tamamı" in the data form
    FormFuneral,  // the data form's funeral costs
    FormDebts,    // the data form's debts
    FuneralCosts, // the settlement page's funeral costs
    Debt,         // one debt
    Bequest,      // one bequest, an amount or a fraction
    OwnProperty   // a dead heir's own property
};

// What a field holds after a typed text, in lira; -1 when it kept what it held before (or the
// window that asked was left without taking anything).
constexpr qint64 kept = -1;

} // namespace

// An amount typed into any amount field is either read as what it says or refused with a message:
// typing never changes an amount's value ("100000,50" is never 10.000.050).
class TypedAmountsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowHarness> m_h;
    std::unique_ptr<ModalScript> m_script;
    int m_counter = 0;

    CaseSession &session() { return *m_h->session; }

    static void typeInto(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    static qint64 lira(const QString &digits) { return digits.toLongLong(); }

    // Types into a field of a small window, presses "Tamam", and leaves the window if it stayed open.
    void expectEntry(const QString &window, const QString &field, const QString &typed)
    {
        m_script->expect(window, [field, typed](QDialog *d) {
            typeInto(named<QLineEdit>(d, field), typed);
            QTest::mouseClick(named<QPushButton>(d, u"okButton"_s), Qt::LeftButton);
            if (d->isVisible())
                d->reject();
        });
    }

    // The data form with the text typed into one of its amount fields; kept when the form had to
    // be left without "Devam Et".
    qint64 throughTheForm(const QString &name, const QString &typed)
    {
        bool left = false;
        QTimer::singleShot(0, m_h->window.get(), [&] {
            auto *form = childWindow<TBilgiF>(m_h->window.get(), u"BilgiF"_s);
            typeInto(named<QLineEdit>(form, name), typed);
            QTest::mouseClick(named<QPushButton>(form, u"Button1"_s), Qt::LeftButton);
            if (form->isVisible()) {
                left = true;
                form->reject();
            }
        });
        m_h->control<QAction>(u"DirektHesaplama1"_s)->trigger();
        if (left)
            return kept;
        const SettlementInput &s = session().settlementInput();
        if (name == u"Tutar"_s)
            return lira(s.grossDigits);
        if (name == u"Techiz"_s)
            return lira(s.funeralDigits);
        return s.creditors.isEmpty() ? 0 : lira(s.creditors[0].amountDigits);
    }

    qint64 enter(Field field, const QString &typed)
    {
        switch (field) {
        case Field::FormEstate:
            return throughTheForm(u"Tutar"_s, typed);
        case Field::FormFuneral:
            return throughTheForm(u"Techiz"_s, typed);
        case Field::FormDebts:
            return throughTheForm(u"Borc"_s, typed);
        default:
            break;
        }
        m_h->startDirect(u"7"_s);
        m_h->addFirstList(16);
        auto *pages = m_h->control<QTabWidget>(u"PageControl2"_s);
        pages->setCurrentWidget(m_h->control(u"settlementPanel"_s));
        switch (field) {
        case Field::Estate: {
            auto *edit = m_h->control<QLineEdit>(u"Edit1"_s);
            edit->setFocus();
            // Entering the field selects its digits, so typing replaces them.
            if (!QTest::qWaitFor([edit] { return edit->selectedText() == u"7"_s; }))
                return -2;
            QTest::keyClicks(edit, typed);
            QTest::keyClick(edit, Qt::Key_Return);
            return session().estateDigits() == u"7"_s ? kept : lira(session().estateDigits());
        }
        case Field::FuneralCosts: {
            auto *edit = m_h->control<QLineEdit>(u"funeralField"_s);
            typeInto(edit, typed);
            QTest::keyClick(edit, Qt::Key_Return);
            const QString funeral = session().settlementInput().funeralDigits;
            return funeral == u"0"_s ? kept : lira(funeral);
        }
        case Field::Debt: {
            expectEntry(u"CreditorDialog"_s, u"creditorAmount"_s, typed);
            QTest::mouseClick(m_h->control<QPushButton>(u"addCreditorButton"_s), Qt::LeftButton);
            const QList<Creditor> creditors = session().settlementInput().creditors;
            return creditors.isEmpty() ? kept : lira(creditors[0].amountDigits);
        }
        case Field::Bequest: {
            expectEntry(u"BequestDialog"_s, u"bequestValue"_s, typed);
            QTest::mouseClick(m_h->control<QPushButton>(u"addBequestButton"_s), Qt::LeftButton);
            const QList<Bequest> bequests = session().settlementInput().bequests;
            return bequests.isEmpty() ? kept : lira(bequests[0].amountDigits);
        }
        case Field::OwnProperty: {
            expectEntry(u"DeathDialog"_s, u"ownProperty"_s, typed);
            m_h->control<QTableWidget>(u"StringGrid1"_s)->setCurrentCell(0, 3);
            m_h->control<QAction>(u"markDeadAction"_s)->trigger();
            return session().divisionCount() < 2 ? kept : lira(session().settlementInput(1).grossDigits);
        }
        default:
            return kept;
        }
    }

private slots:
    void init()
    {
        m_h = std::make_unique<MainWindowHarness>(u"typed%1"_s.arg(++m_counter));
        m_script = std::make_unique<ModalScript>();
        QVERIFY(m_h->isActive());
    }

    void cleanup()
    {
        QVERIFY2(m_script->failures.isEmpty(), qPrintable(m_script->failures.join(u", "_s)));
        QVERIFY2(m_script->finished(), "a scripted window did not open");
        m_script.reset();
        m_h.reset();
    }

    void typedAmount_data()
    {
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<qint64>>("readAs"); // the values the text may be taken as
        QTest::addColumn<QString>("warning");      // a part of the message that must come with it
        struct Case
        {
            const char *name;
            QString typed;
            QList<qint64> readAs;
            QString warning;
        };
        const Case cases[] = {
            {"grouped", u"100.000"_s, {100000}, {}},
            {"zero kuruş", u"100000,00"_s, {100000}, {}},
            {"grouped, zero kuruş", u"250.000,00"_s, {250000}, {}},
            // The kuruş are refused, never run into the lira; the whole lira may stay.
            {"kuruş", u"100000,50"_s, {100000}, u"kuruş içeriyor"_s},
            {"kuruş, two refused", u"2500,75"_s, {2500}, u"kuruş içeriyor"_s},
            // "250,000" is no Turkish amount; 250 may stay, with a word.
            {"English grouping", u"250,000"_s, {250}, u"okunamadı"_s},
            {"letters dropped", u"12a00"_s, {1200}, {}},
            {"currency typed", u"250.000 TL"_s, {250000}, {}},
            {"leading zeros", u"000000000000001234"_s, {1234}, {}},
            {"unfinished grouping", u"1.00"_s, {}, u"okunamadı"_s},
            {"thirteen digits", u"1.000.000.000.000"_s, {}, u"999.999.999.999"_s},
        };
        const std::pair<Field, const char *> fields[] = {
            {Field::Estate, "estate"},
            {Field::FormEstate, "form estate"},
            {Field::FormFuneral, "form funeral"},
            {Field::FormDebts, "form debts"},
            {Field::FuneralCosts, "funeral"},
            {Field::Debt, "debt"},
            {Field::Bequest, "bequest"},
            {Field::OwnProperty, "own property"},
        };
        for (const auto &[field, fieldName] : fields) {
            for (const Case &c : cases) {
                QTest::addRow("%s: %s", fieldName, c.name) << field << c.typed << c.readAs << c.warning;
            }
        }
    }

    // Taken as a value the text says (with the warning where one is due), or kept back with a
    // message; nothing else.
    void typedAmount()
    {
        QFETCH(Field, field);
        QFETCH(QString, typed);
        QFETCH(QList<qint64>, readAs);
        QFETCH(QString, warning);
        const qint64 got = enter(field, typed);
        QCoreApplication::processEvents(); // the refusals are reported once the event is over
        const QStringList messages = m_h->prompt->messages;
        const auto warned = [&] {
            return std::any_of(messages.cbegin(), messages.cend(),
                               [&](const QString &m) { return m.contains(warning); });
        };
        if (got == kept) {
            QVERIFY2(!messages.isEmpty(), "refused without a word");
            QVERIFY2(warning.isEmpty() || warned(), qPrintable(messages.join(u'\n')));
            return;
        }
        QVERIFY2(readAs.contains(got), qPrintable(u"taken as %1"_s.arg(got)));
        if (warning.isEmpty())
            QCOMPARE(messages, QStringList());
        else
            QVERIFY2(warned(), qPrintable(messages.join(u'\n')));
    }

    // A refused kuruş leaves the field at the whole lira while the user is still typing, and the
    // next key goes on from there.
    void theFieldKeepsWhatItHeld()
    {
        m_h->startDirect(u"7"_s);
        auto *edit = m_h->control<QLineEdit>(u"Edit1"_s);
        edit->setFocus();
        QTRY_COMPARE(edit->selectedText(), u"7"_s);
        QTest::keyClicks(edit, u"100000,5"_s);
        QCOMPARE(edit->text(), u"100000,"_s);
        QTest::keyClicks(edit, u"00"_s);
        QCOMPARE(edit->text(), u"100000,00"_s);
        // A text that is still no amount when the field is left goes back to what it held.
        edit->selectAll();
        QTest::keyClicks(edit, u"3.00"_s);
        QTest::keyClick(edit, Qt::Key_Tab);
        // The estate is what the field held before the edit (or what a pause in typing took).
        QVERIFY2(session().estateDigits() == u"7"_s || session().estateDigits() == u"100000"_s,
                 qPrintable(session().estateDigits()));
        QCOMPARE(edit->text(), TurkishNumber::estate(session().estateDigits()));
        QCoreApplication::processEvents();
        QCOMPARE(m_h->prompt->messages.size(), 2);
        QVERIFY(m_h->prompt->messages[0].contains(u"kuruş içeriyor"_s));
        QVERIFY(m_h->prompt->messages[1].contains(u"\"3.00\" bir tutar olarak okunamadı"_s));
    }
};

QTEST_MAIN(TypedAmountsTest)
#include "tst_typedamounts.moc"
