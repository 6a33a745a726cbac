#include "MainWindowHarness.h"
#include "ModalScript.h"
#include "Named.h"
#include "case/CaseSession.h"
#include "results/ResultReport.h"
#include "ui/app/CalculatorPage.h"
#include "ui/app/TAnaF.h"
#include "ui/civilcode/CivilCodeView.h"
#include "ui/family/FamilyBoxItem.h"
#include "ui/family/FamilyPage.h"
#include "ui/family/FamilyScene.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

// The pages beside the calculator in the main window: the family page follows the heir lists and the
// lists follow the family page's commands from the "Kişi" menu, each change one step of "Düzen";
// the report carries the Civil Code's comparison when it is chosen.
class CasePagesTest : public QObject
{
    Q_OBJECT

    int m_serial = 0;

    // Each result line of the grid as "name|TH/PAYDA|percent|amount", the total line left out.
    static QStringList grid(MainWindowHarness &h)
    {
        auto *list = h.control<QTableWidget>(u"StringGrid1"_s);
        QStringList out;
        for (int r = 0; r + 1 < list->rowCount(); ++r) {
            out << u"%1|%2/%3|%4|%5"_s.arg(list->item(r, 3)->text(), list->item(r, 8)->text(),
                                           list->item(r, 9)->text(), list->item(r, 10)->text(),
                                           list->item(r, 11)->text());
        }
        return out;
    }

    // What the family page says of each person: name and the spoken description of his box.
    static QStringList boxes(MainWindowHarness &h)
    {
        QStringList out;
        for (const FamilyBoxItem *b : h.window->familyPage()->scene().boxes())
            out << b->accessibleDescription();
        out.sort();
        return out;
    }

private slots:
    void listsAndTreeAgree()
    {
        MainWindowHarness h(u"pages%1"_s.arg(++m_serial));
        QVERIFY(h.isActive());
        h.startDirect(u"1200"_s);
        h.addFirstList(14); // a daughter, by the list

        // The tree has drawn her, with the share the list gives her.
        const QStringList afterList = grid(h);
        // The daughter alone: a half as her share and the other half returned to her.
        QCOMPARE(afterList, QStringList{u"Kızı|2/2|100,00 %|1.200,00"_s});
        const QStringList drawn = boxes(h);
        QVERIFY2(drawn.join(u'\n').contains(u"Kızı, 2/2 · 100,00 % · 1.200,00"_s), qPrintable(drawn.join(u'\n')));

        // A son by the "Kişi" menu: the list follows (son 2/3, daughter 1/3 of 1200).
        QMenu *person = h.control<QMenu>(u"personMenu"_s);
        QVERIFY(h.window->menuBar()->actions().contains(person->menuAction()));
        QAction *addSon = nullptr;
        for (QAction *a : person->actions()) {
            if (a->objectName() == u"familyAddSon"_s)
                addSon = a;
        }
        QVERIFY(addSon);
        ModalScript script;
        script.expect(u"PersonEditDialog"_s, [](QDialog *d) {
            named<QLineEdit>(d, u"nameEdit"_s)->insert(u"Ali"_s);
            QTest::mouseClick(named<QPushButton>(d, u"okButton"_s), Qt::LeftButton);
        });
        addSon->trigger();
        QVERIFY(script.finished());
        QTRY_COMPARE(grid(h).size(), 2);
        const QString lines = grid(h).join(u'\n');
        QVERIFY2(lines.contains(u"|2/3|66,67 %|800,00"_s) && lines.contains(u"Kızı|1/3|33,33 %|400,00"_s),
                 qPrintable(lines));
        QVERIFY2(boxes(h).join(u'\n').contains(u"Ali, "_s), qPrintable(boxes(h).join(u'\n')));
        QVERIFY(h.control<QAction>(u"undoAction"_s)->text().startsWith(u"&Geri Al Oğul Ekle"_s));

        // Undone: the list and the tree are as they were after the daughter alone.
        h.control<QAction>(u"undoAction"_s)->trigger();
        QCOMPARE(grid(h), afterList);
        QCOMPARE(boxes(h), drawn);
        QVERIFY(h.prompt->messages.isEmpty());
    }

    void comparisonJoinsTheReportWhenChosen()
    {
        MainWindowHarness h(u"pages%1"_s.arg(++m_serial));
        QVERIFY(h.isActive());
        h.startDirect(u"1200"_s);
        h.addFirstList(14);
        auto *calculator = h.window->findChild<CalculatorPage *>();
        QVERIFY(calculator);
        QCOMPARE(calculator->reportComparison(), ResultReport::Comparison::Without);
        QAction *include = h.control<QAction>(u"TmkInReportAction"_s);
        include->trigger();
        QCOMPARE(calculator->reportComparison(), ResultReport::Comparison::WithCivilCode);
        const QString report =
            h.session->report(ResultReport::Kind::Summary, calculator->reportComparison()).join(u'\n');
        QVERIFY2(report.contains(u"TMK"_s), qPrintable(report));
        include->trigger();
        QCOMPARE(calculator->reportComparison(), ResultReport::Comparison::Without);
    }
};

QTEST_MAIN(CasePagesTest)
#include "tst_casepages.moc"
