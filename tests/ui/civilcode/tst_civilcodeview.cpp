/*
 * Exercises the view that sets the Hanafi division beside the Civil Code one, on a real
 * CaseSession over an in-memory Td. Before each test, init opens a fresh database under a new name
 * and builds a session on it with the shared scripted prompt. load then gives that session one
 * case, and the view is built on the session. Tests read the table's cells and the explanation,
 * change the session underneath the view, toggle the report option, and walk the tab order.
 * Cleanup destroys the session before the database it holds a reference to, then requires that the
 * prompt received no messages.
 */
#include "FamilyText.h"
#include "Named.h"
#include "ScriptedPrompt.h"
#include "case/CaseSession.h"
#include "civilcode/CivilCodeComparison.h"
#include "storage/Td.h"
#include "ui/civilcode/CivilCodeView.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

// The comparison view on a real session: what it shows, how it follows the case, and its keyboard path.
class TestCivilCodeView : public QObject
{
    Q_OBJECT

    std::unique_ptr<Td> m_db;
    // Lives for the whole test object, so cleanup's empty check covers messages from every test's
    // session.
    ScriptedPrompt m_prompt;
    // Raised in each init so every test gets its own database name: "tmk-view-1", "tmk-view-2",
    // and so on.
    int m_serial = 0;
    std::unique_ptr<CaseSession> m_session;

    // The wife, a son and the two children of a daughter who died before the deceased, 1.000 lira.
    void load()
    {
        // The first string lists the people and the second their ties; build returns both the
        // family and which person is the deceased.
        const FamilyText c = FamilyText::build(u"Muris:m* Hatice:f Ali:m Ayşe:f- Can:m Ece:f"_s,
                                               u"Muris+Hatice Muris>Ali Muris>Ayşe Ayşe>Can Ayşe>Ece"_s);
        CaseState state;
        state.family = c.family;
        state.deceased = c.deceased;
        state.mode = CalculationMode::Direct;
        // The estate figure belongs to the deceased's own estate and is given as digits.
        state.estates[c.deceased].settlement.grossDigits = u"1000"_s;
        m_session->load(state, {});
    }

    static QString cell(QTableView *table, int row, int column)
    {
        // Reads the display text, so expected values are compared as formatted strings such as
        // "875,00".
        return table->model()->index(row, column).data().toString();
    }

private slots:
    void init()
    {
        m_db = std::make_unique<Td>(u"tmk-view-%1"_s.arg(++m_serial));
        m_db->openInMemory();
        m_session = std::make_unique<CaseSession>(*m_db, m_prompt);
    }
    void cleanup()
    {
        // The session goes first: it was built on *m_db, and freeing the database first would
        // leave it with a dangling reference.
        m_session.reset();
        m_db.reset();
        QCOMPARE(m_prompt.messages, QStringList());
    }

    void showsBothDivisions()
    {
        load();
        CivilCodeView view(*m_session);
        view.show();
        QCOMPARE(view.windowTitle(), u"Hanefi / Kanun (TMK)"_s);
        QCOMPARE(named<QLabel>(&view, u"TmkTitle"_s)->text(), u"Hanefi / Kanun (TMK)"_s);
        auto *table = named<QTableView>(&view, u"TmkTable"_s);
        // The wife, the son, then the grandchildren only the Code names, and the total line.
        QCOMPARE(table->model()->rowCount(), 5);
        using C = CivilCodeComparison::Column;
        QCOMPARE(cell(table, 0, C::NameColumn), u"Hatice"_s);
        QCOMPARE(cell(table, 0, C::HanafiColumn), u"1/8"_s);
        QCOMPARE(cell(table, 0, C::CodeColumn), u"1/4"_s);
        QCOMPARE(cell(table, 1, C::NameColumn), u"Ali"_s);
        // Under Hanafi the son takes what the wife's eighth leaves, 7/8 of 1000 = 875. Under the
        // Code the wife's quarter leaves 3/4, halved between the son and his dead sister's line:
        // 3/8 = 375.
        QCOMPARE(cell(table, 1, C::HanafiAmountColumn), u"875,00"_s);
        QCOMPARE(cell(table, 1, C::CodeAmountColumn), u"375,00"_s);
        QCOMPARE(cell(table, 1, C::ReservedColumn), u"3/16"_s);
        // -1/2 is the son's Code share minus his Hanafi share: 3/8 - 7/8.
        QCOMPARE(cell(table, 1, C::DifferenceColumn), u"-1/2"_s);
        QCOMPARE(cell(table, 2, C::NameColumn), u"Can"_s);
        QCOMPARE(cell(table, 2, C::HanafiColumn), u"0/1"_s);
        // Can takes half of his mother's 3/8, that is 3/16 = 187,50 of 1000, which is 18,75 %.
        QCOMPARE(cell(table, 2, C::CodePercentColumn), u"18,75 %"_s);
        QCOMPARE(cell(table, 4, C::CodeAmountColumn), u"1.000,00"_s);
        QVERIFY(named<QLabel>(&view, u"TmkSummary"_s)->text().contains(u"1.000,00"_s));

        // The first person is selected and explained; the arrow keys go down the list.
        auto *explanation = named<QPlainTextEdit>(&view, u"TmkExplanation"_s);
        QCOMPARE(explanation->toPlainText(), u"Hatice: TMK 499: sağ kalan eş; altsoyla birlikte mirasın dörtte biri"_s);
        table->setFocus();
        // Two presses from row 0 reach row 2, Can.
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(explanation->toPlainText(),
                 u"Can: TMK 495: birinci zümre, ikinci derece mirasçı; vefat eden kızı Ayşe'nin yerine (halefiyet)"_s);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(table->model()->index(1, C::NameColumn)).center());
        QVERIFY(explanation->toPlainText().startsWith(u"Ali: TMK 495"_s));
        // The total line explains nothing.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(table->model()->index(4, C::NameColumn)).center());
        QCOMPARE(explanation->toPlainText(), QString());
    }

    // A change of the case shows at once, the selected person staying selected.
    void followsTheSession()
    {
        load();
        CivilCodeView view(*m_session);
        view.show();
        auto *table = named<QTableView>(&view, u"TmkTable"_s);
        // Row 3 is Ece.
        table->setCurrentIndex(table->model()->index(3, 0));
        // Ece's 3/16 of the new 2000 is 375, so this cell shows the change without any call on the
        // view.
        m_session->setEstate(u"2000"_s);
        QCOMPARE(cell(table, 3, CivilCodeComparison::CodeAmountColumn), u"375,00"_s);
        QCOMPARE(table->currentIndex().row(), 3);
        QVERIFY(named<QPlainTextEdit>(&view, u"TmkExplanation"_s)->toPlainText().startsWith(u"Ece: "_s));

        // A new case leaves nothing to compare: the table empties and the summary says so.
        m_session->newCase();
        QCOMPARE(table->model()->rowCount(), 0);
        QCOMPARE(named<QLabel>(&view, u"TmkSummary"_s)->text(), u"Karşılaştırılacak bir hesap yok."_s);
    }

    // The report option: the check box and the action are one choice, and the session's report
    // follows it.
    void reportOption()
    {
        load();
        CivilCodeView view(*m_session);
        // Created before any toggle, so the spy counts every change: one for the key press, two
        // after the action.
        QSignalSpy changed(&view, &CivilCodeView::reportComparisonChanged);
        QCOMPARE(view.reportComparison(), ResultReport::Comparison::Without);
        auto *box = named<QCheckBox>(&view, u"TmkInReport"_s);
        view.show();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(view.includeInReportAction()->isChecked());
        QCOMPARE(view.reportComparison(), ResultReport::Comparison::WithCivilCode);
        QCOMPARE(changed.size(), 1);
        const QStringList report = m_session->report(ResultReport::Kind::Summary, view.reportComparison());
        QVERIFY(report.contains(u"HANEFİ / KANUN (TMK): her kişinin payı"_s));
        view.includeInReportAction()->trigger();
        QVERIFY(!box->isChecked());
        QCOMPARE(changed.size(), 2);
    }

    // Every control is named for a screen reader and reached by the keyboard, in order.
    void keyboardPath()
    {
        load();
        CivilCodeView view(*m_session);
        view.show();
        // Focus can only be checked once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&view));
        const QStringList path{u"TmkTable"_s, u"TmkExplanation"_s, u"TmkNotes"_s, u"TmkInReport"_s};
        named(&view, path.first())->setFocus();
        for (const QString &name : path) {
            QWidget *w = named(&view, name);
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(name));
            // Each Tab press moves focus to the next name in the path; the loop starts with focus
            // on the first.
            QTRY_COMPARE(QApplication::focusWidget(), w);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // The labels' mnemonics reach their controls.
        QTest::keyClick(&view, Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), named(&view, u"TmkNotes"_s));
        QTest::keyClick(&view, Qt::Key_P, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), named(&view, u"TmkTable"_s));
    }
};

// Runs every private slot, with init before and cleanup after each test.
QTEST_MAIN(TestCivilCodeView)
#include "tst_civilcodeview.moc"
