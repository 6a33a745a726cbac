#include "ModalScript.h"
#include "Named.h"
#include "ScriptedPrompt.h"
#include "case/CaseSession.h"
#include "storage/Td.h"
#include "ui/suppositions/SuppositionChoicesPanel.h"
#include "ui/suppositions/SuppositionsView.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

QStringList rowOf(const QTableWidget *t, int row)
{
    QStringList out;
    for (int c = 0; c < t->columnCount(); ++c)
        out << (t->item(row, c) ? t->item(row, c)->text() : QString());
    return out;
}

int personOfKind(const CaseSession &s, qint64 kind)
{
    for (const Division &d : s.outcome().divisions) {
        for (const DerivedHeir &h : d.derivation.heirs) {
            if (h.kind == kind)
                return h.person;
        }
    }
    return 0;
}

} // namespace

// The suppositions view on a real session: marks, a child in the womb, the views, the share now with
// the reserve, the tables per supposition and the outcome, all by the keyboard and the mouse.
class SuppositionsViewTest : public QObject
{
    Q_OBJECT

    int m_serial = 0;

    struct Fixture
    {
        Td db;
        ScriptedPrompt prompt;
        CaseSession session{db, prompt};
        SuppositionsView view{session, prompt};
        explicit Fixture(int serial) : db(u"supposition-view-"_s + QString::number(serial)) { db.openInMemory(); }
        void start(const QList<qint64> &kinds, const QString &estate)
        {
            session.startMode(CalculationMode::Direct, Particulars{}, estate);
            for (qint64 k : kinds)
                QCOMPARE(session.admit(0, k), QString());
        }
    };

private slots:
    // Wife, father, mother and a daughter; the widow expects a child: 1/9, 4/27, 4/27, 13/72 now and
    // 89/216 (8 900 TL of 21 600) held; then a son is born and each sees what he still receives.
    void unbornChildAndBirth()
    {
        Fixture f(++m_serial);
        f.start({5, 6, 7, 14}, u"21600"_s);
        f.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        auto *record = named<QPushButton>(&f.view, u"RecordOutcome"_s);
        QVERIFY(!record->isEnabled());
        QCOMPARE(named<QTableWidget>(&f.view, u"NowTable"_s)->rowCount(), 0);

        // The child of the deceased, chosen by the keyboard.
        auto *kind = named<QComboBox>(&f.view, u"UnbornKind"_s);
        kind->setFocus();
        QTest::keyClick(kind, Qt::Key_Home);
        QTest::mouseClick(named<QPushButton>(&f.view, u"AddUnborn"_s), Qt::LeftButton);
        QVERIFY(f.prompt.messages.isEmpty());
        auto *now = named<QTableWidget>(&f.view, u"NowTable"_s);
        QCOMPARE(now->rowCount(), 5);
        QStringList shares;
        for (int r = 0; r < 4; ++r)
            shares << rowOf(now, r).mid(1).join(u' ');
        shares.sort();
        QCOMPARE(shares, (QStringList{u"1/9 2.400,00"_s, u"13/72 3.900,00"_s, u"4/27 3.200,00"_s, u"4/27 3.200,00"_s}));
        QCOMPARE(rowOf(now, 4).mid(1), (QStringList{u"89/216"_s, u"8.900,00"_s}));
        QVERIFY(now->item(4, 0)->font().bold());
        QVERIFY(!named<QPushButton>(&f.view, u"AddUnborn"_s)->isEnabled());

        // The tables per supposition wait behind their button.
        auto *tables = named<QWidget>(&f.view, u"SuppositionTables"_s);
        QVERIFY(!tables->isVisible());
        auto *toggle = named<QToolButton>(&f.view, u"SuppositionsToggle"_s);
        toggle->setFocus();
        QTest::keyClick(toggle, Qt::Key_Space);
        QVERIFY(tables->isVisible());
        QCOMPARE(rowOf(named<QTableWidget>(tables, u"SuppositionTable1"_s), 4).last(), u"8/27"_s);

        // A son: the wife 1/8, the parents 1/6 each, the daughter 13/72 and the son 13/36.
        QVERIFY(record->isEnabled());
        ModalScript script;
        script.expect(u"OutcomeDialog"_s, [](QDialog *d) {
            QVERIFY(named<QWidget>(d, u"OutcomeBirth"_s)->isEnabled());
            QVERIFY(!named<QWidget>(d, u"OutcomeReturned"_s)->isEnabled());
            named<QSpinBox>(d, u"BornSons"_s)->setValue(1);
            QTest::mouseClick(named<QPushButton>(d, u"OutcomeOk"_s), Qt::LeftButton);
        });
        QTest::mouseClick(record, Qt::LeftButton);
        QVERIFY(script.finished());
        QVERIFY(script.failures.isEmpty());
        QVERIFY(!record->isEnabled());
        QVERIFY(!f.view.recordOutcomeAction()->isEnabled());
        QCOMPARE(named<QLabel>(&f.view, u"SuppositionStatus"_s)->text(), u"Kesin taksim."_s);
        auto *diff = named<QTableWidget>(&f.view, u"DifferencesTable"_s);
        QVERIFY(diff->isVisible());
        QStringList differences;
        for (int r = 0; r < diff->rowCount(); ++r)
            differences << rowOf(diff, r).mid(1).join(u' ');
        differences.sort();
        // 21 600 TL: the son 7 800, the wife 300, each parent 400 more; the daughter as she was.
        QCOMPARE(differences, (QStringList{u"+1/54 +400,00"_s, u"+1/54 +400,00"_s, u"+1/72 +300,00"_s,
                                           u"+13/36 +7.800,00"_s, u"0 0,00"_s}));
        // Undo in the session brings the provisional view back.
        f.session.undo();
        QVERIFY(record->isEnabled());
        QVERIFY(!diff->isVisible());
    }

    // Marking an heir missing and choosing the views: each a step of the session, shown at once.
    void marksAndViews()
    {
        Fixture f(++m_serial);
        f.start({14, 14, 16, 17, 15}, u"1000"_s);
        f.view.show();
        auto *person = named<QComboBox>(&f.view, u"MarkPerson"_s);
        person->setCurrentIndex(person->findData(personOfKind(f.session, 16)));
        QTest::mouseClick(named<QCheckBox>(&f.view, u"MarkMissing"_s), Qt::LeftButton);
        QVERIFY(f.session.state().family.person(personOfKind(f.session, 16))->missing);
        auto *now = named<QTableWidget>(&f.view, u"NowTable"_s);
        QCOMPARE(rowOf(now, now->rowCount() - 1).mid(1), (QStringList{u"1/2"_s, u"500,00"_s}));
        QVERIFY(named<QPushButton>(&f.view, u"RecordOutcome"_s)->isEnabled());

        // Judged dead: the reserve goes to the daughters and the son's children.
        ModalScript script;
        script.expect(u"OutcomeDialog"_s, [](QDialog *d) {
            QTest::mouseClick(named<QWidget>(d, u"OutcomeJudgedDead"_s), Qt::LeftButton);
            QTest::keyClicks(named<QWidget>(d, u"JudgmentDate"_s), u"2024-13-40"_s);
            QTest::mouseClick(named<QPushButton>(d, u"OutcomeOk"_s), Qt::LeftButton);
            QVERIFY(d->isVisible()); // a date that is no date keeps the dialog open
            QVERIFY(!named<QLabel>(d, u"OutcomeError"_s)->text().isEmpty());
            auto *date = named<QLineEdit>(d, u"JudgmentDate"_s);
            date->clear();
            QTest::keyClicks(date, u"2024-05-01"_s);
            QTest::mouseClick(named<QPushButton>(d, u"OutcomeOk"_s), Qt::LeftButton);
        });
        QVERIFY(f.view.recordOutcomeAction()->isEnabled());
        f.view.recordOutcomeAction()->trigger(); // as the main window's menu would
        QVERIFY(script.finished());
        QCOMPARE(f.session.state().suppositions.outcomes.size(), 1);
        QCOMPARE(f.session.state().suppositions.outcomes.first().date, GenealogyDate::parse(u"2024-05-01"_s));

        // The hünsa view and the children reserved, from the panel by the keyboard.
        auto *view = named<QComboBox>(&f.view, u"HunsaView"_s);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_End);
        QCOMPARE(f.session.state().suppositions.hunsaView, HunsaView::Muhammed);
        auto *reserved = named<QComboBox>(&f.view, u"UnbornReserved"_s);
        reserved->setFocus();
        QTest::keyClick(reserved, Qt::Key_Down);
        QCOMPARE(f.session.state().suppositions.unbornReserved, 2);
        QVERIFY(f.prompt.messages.isEmpty());
    }

    // The settlement page takes the views panel; every control carries an accessible name.
    void panelAndNames()
    {
        Fixture f(++m_serial);
        f.start({16, 14}, u"100"_s);
        SuppositionChoicesPanel *panel = f.view.takeChoicesPanel();
        QVERIFY(panel);
        QWidget page;
        panel->setParent(&page);
        QVERIFY(!f.view.findChild<SuppositionChoicesPanel *>());
        QVERIFY(!f.view.takeChoicesPanel());
        for (QWidget *w : f.view.findChildren<QWidget *>() + page.findChildren<QWidget *>()) {
            if (qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractButton *>(w) || qobject_cast<QTableWidget *>(w) ||
                qobject_cast<QPlainTextEdit *>(w)) {
                // Qt's own parts of a control (a table's corner button) carry no name of ours.
                if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"_s))
                    continue;
                QVERIFY2(!w->accessibleName().isEmpty() || !w->property("text").toString().isEmpty(),
                         qPrintable(w->objectName()));
            }
        }
    }
};

QTEST_MAIN(SuppositionsViewTest)
#include "tst_suppositionsview.moc"
