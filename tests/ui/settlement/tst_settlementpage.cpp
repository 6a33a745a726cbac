#include "MainWindowHarness.h"
#include "ModalScript.h"
#include "Named.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

// Settling an estate in the window: the data form's gross estate, funeral costs and debts, the
// bequests and the heirs' consent on the "Tereke ve Vasiyet" page, and the money column, its total,
// the block beside the estate and the notes under the list following every change at once.
class SettlementPageTest : public QObject
{
    Q_OBJECT

    QString money(MainWindowHarness &h, int line)
    {
        return h.control<QTableWidget>(u"StringGrid1"_s)->item(line, 11)->text();
    }

    static void fill(QDialog *d, const QString &name, const QString &text)
    {
        // Typed as one input (QTest types ASCII only).
        auto *e = named<QLineEdit>(d, name);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        e->insert(text);
    }

private slots:
    void estateSettledInTheWindow()
    {
        MainWindowHarness h(u"settlement-page"_s);
        QVERIFY(h.isActive());
        ModalScript script;
        script.expect(u"BilgiF"_s, [](QDialog *d) {
            fill(d, u"Tutar"_s, u"1000000"_s);
            fill(d, u"Techiz"_s, u"20000"_s);
            fill(d, u"Borc"_s, u"180000"_s);
            QTest::mouseClick(named<QPushButton>(d, u"Button1"_s), Qt::LeftButton);
        });
        h.control<QAction>(u"DirektHesaplama1"_s)->trigger();
        QVERIFY(script.finished());
        h.window->activateWindow();
        for (int kind : {5, 16, 14})
            h.addFirstList(kind);
        // Wife, daughter, son share what the funeral costs and the debts leave.
        QCOMPARE(money(h, 0), u"100.000,00"_s);
        QCOMPARE(money(h, 3), u"800.000,00"_s);
        auto *summary = h.control<QLabel>(u"settlementSummary"_s);
        QVERIFY(summary->isVisibleTo(h.window.get()));
        QVERIFY2(summary->text().contains(u"= Kalan"_s) && summary->text().contains(u"800.000,00"_s),
                 qPrintable(summary->text()));

        // A bequest of 100.000 to a charity, within the third.
        auto *pages = h.control<QTabWidget>(u"PageControl2"_s);
        pages->setCurrentIndex(2);
        auto *add = h.control<QPushButton>(u"addBequestButton"_s);
        script.expect(u"BequestDialog"_s, [&h](QDialog *d) {
            // A value that is neither an amount nor a fraction is refused; the dialog stays.
            fill(d, u"bequestValue"_s, u"yarısı"_s);
            QTest::mouseClick(named<QPushButton>(d, u"okButton"_s), Qt::LeftButton);
            QVERIFY(d->isVisible());
            QCOMPARE(h.prompt->messages.size(), 1);
            h.prompt->messages.clear();
            fill(d, u"beneficiaryName"_s, u"Vakıf"_s);
            fill(d, u"bequestValue"_s, u"100000"_s);
            QTest::mouseClick(named<QPushButton>(d, u"okButton"_s), Qt::LeftButton);
        });
        QTest::mouseClick(add, Qt::LeftButton);
        QVERIFY(script.finished());
        QCOMPARE(money(h, 0), u"87.500,00"_s);
        QCOMPARE(money(h, 1), u"204.166,67"_s);
        QCOMPARE(money(h, 2), u"408.333,33"_s);
        QCOMPARE(money(h, 3), u"700.000,00"_s);
        QVERIFY(h.control<QLabel>(u"listNotes"_s)->text().contains(u"Yuvarlama: 2. satıra (Kızı) 1 kuruş eklendi."_s));

        // A half to a society as well: beyond the third, cut without consent.
        script.expect(u"BequestDialog"_s, [](QDialog *d) {
            fill(d, u"beneficiaryName"_s, u"Dernek"_s);
            fill(d, u"bequestValue"_s, u"1/2"_s);
            QTest::mouseClick(named<QPushButton>(d, u"okButton"_s), Qt::LeftButton);
        });
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(money(h, 3), u"533.333,34"_s);
        QVERIFY(summary->text().contains(u"(üçte bire indirildi)"_s));
        // Everybody allows it: the bequests are paid in full at once.
        h.control<QComboBox>(u"consentChoice"_s)->setCurrentIndex(1);
        QCOMPARE(money(h, 3), u"300.000,00"_s);
        QVERIFY(h.window->isWindowModified());
        QVERIFY2(h.prompt->messages.isEmpty(), qPrintable(h.prompt->messages.join(u'\n')));
    }
};

QTEST_MAIN(SettlementPageTest)
#include "tst_settlementpage.moc"
