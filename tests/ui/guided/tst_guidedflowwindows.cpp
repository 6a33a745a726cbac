/*
 * Drives the guided entry end to end through the real sex, step and selection windows, answering
 * each modal window with a queued ModalScript handler, mostly by keyboard. Bench builds one
 * in-memory database, the three windows, the asker that joins them and the flow, then starts the
 * flow. Each test runs the flow to its end and checks three things: which prompts appeared, how
 * many keys were pressed, and which Hisse rows reached the database. A cancelled run must keep the
 * rows already written.
 */
#include "ModalScript.h"
#include "guided/GuidedFlow.h"
#include "ui/guided/StepWindowAsker.h"
#include "ui/guided/TAdimAdimF.h"
#include "ui/guided/TOlenF.h"
#include "ui/guided/TSecimF.h"
#include "storage/HisseRow.h"
#include "storage/Td.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Reads every Hisse row ordered by ID, so row order follows insertion order and tests can index
// rows by position.
QList<HisseRow> allRows(Td &d)
{
    QList<HisseRow> rows;
    // The table is closed before the new SQL is set and closed again after reading, so it is left
    // closed for whatever uses it next.
    d.HisseT.close();
    d.HisseT.setSql(u"SELECT * FROM Hisse ORDER BY ID"_s);
    d.HisseT.open();
    for (d.HisseT.first(); !d.HisseT.eof(); d.HisseT.next())
        rows << HisseRow::read(d.HisseT);
    d.HisseT.close();
    return rows;
}

// The three windows and the flow over one database in memory.
struct Bench
{
    // Members are built in declaration order, so asker is built after olen and step, and flow
    // after d and state; reordering the fields would hand them unbuilt objects. The body runs
    // after all members exist.
    explicit Bench(const QString &connection) : d(connection)
    {
        d.openInMemory();
        // Line edits in the step window open this TSecimF instance, so a test can script it under
        // the name "SecimF".
        step.setSelectionWindow(&secim);
        // Counts recompute calls; the tests expect none after a finished run and one after a
        // cancelled step.
        step.setRecompute([this] { ++recomputes; });
        flow.begin();
    }
    Td d;
    GuidedState state;
    TOlenF olen;
    TAdimAdimF step;
    TSecimF secim;
    // Holds references to olen and step, so the Bench must outlive every run of the flow.
    StepWindowAsker asker{olen, step};
    GuidedFlow flow{d, state};
    int recomputes = 0;
};

} // namespace

// Whole question flows answered through the real windows, with the keyboard where a user would.
class GuidedFlowWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void manWithTwoWivesAndOneSonByKeyboard()
    {
        Bench b(u"kbd"_s);
        ModalScript script;
        int keys = 0;
        // Counts every key sent, so the test can prove no extra keystrokes were needed to get
        // through the flow.
        auto press = [&](QDialog *dialog, const QList<Qt::Key> &sequence) {
            for (Qt::Key k : sequence) {
                ++keys;
                // The focused widget is looked up again for each key, because a key such as Return
                // can move the focus or close the dialog.
                QTest::keyClick(ModalScript::focusIn(dialog), k);
            }
        };
        QStringList prompts;
        script.expect(u"OlenF"_s, [&](QDialog *d) { press(d, {Qt::Key_Return}); });
        const QList<QList<Qt::Key>> answers = {
            {Qt::Key_2, Qt::Key_Return}, // wives
            {Qt::Key_Return},            // father
            {Qt::Key_Return},            // mother
            {Qt::Key_1, Qt::Key_Return}, // sons
            {Qt::Key_Return},            // daughters
            {Qt::Key_Return},            // paternal grandfather
            {Qt::Key_Return},            // paternal grandmother
            {Qt::Key_Return},            // maternal grandmother
        };
        for (const QList<Qt::Key> &a : answers) {
            // The answer list is captured by value because the handler runs later, inside
            // flow.run, when the loop variable no longer exists.
            script.expect(u"AdimAdimF"_s, [&, a](QDialog *d) {
                prompts << d->findChild<QLabel *>(u"Label1"_s)->text();
                press(d, a);
            });
        }
        // The handlers must be queued before run, since each window blocks modally until its
        // handler answers it.
        QCOMPARE(b.flow.run(b.asker), GuidedFlow::End::Finished);
        QVERIFY(script.failures.isEmpty());
        QVERIFY(script.finished());
        QCOMPARE(prompts, (QStringList{u"Hanımlarının Sayısını Giriniz."_s,
                                       u"Babası, Sağ ise 1, Ölü ise 0 ı seçiniz."_s,
                                       u"Annesi, Sağ ise 1, Ölü ise 0 ı seçiniz.."_s,
                                       u"Oğullarının Sayısını Giriniz."_s,
                                       u"Kızlarının Sayısını Giriniz."_s,
                                       u"Dedesi (Babasının Babası), Sağ ise 1, Ölü ise 0 ı seçiniz."_s,
                                       u"Ninesi, (Babasının Annesi) Sağ ise 1, Ölü ise 0 ı seçiniz."_s,
                                       u"Ninesi (Annesinin Annesi), Sağ ise 1, Ölü ise 0 ı seçiniz."_s}));
        // One key for the sex, two for each count typed, one for each question left at 0.
        QCOMPARE(keys, 11);
        // Two wives typed as 2 and one son typed as 1 give three rows, both wives first because
        // rows are read by ID; every question left at 0 adds none.
        const QList<HisseRow> rows = allRows(b.d);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].MurisID, 5);
        QCOMPARE(rows[1].MurisID, 5);
        QCOMPARE(rows[2].MurisID, 16);
        QCOMPARE(rows[2].Turu, 2);
        QCOMPARE(rows[2].Tipi, 14);
        for (const HisseRow &r : rows)
            QCOMPARE(r.Musluman, 1);
        // A finished run must not ask the step window to recompute.
        QCOMPARE(b.recomputes, 0);
    }

    void cancelKeepsEarlierRowsAndAnswers()
    {
        // Each Bench takes a distinct connection name so the two tests never share a database.
        Bench b(u"cancel"_s);
        ModalScript script;
        auto keys = [](QDialog *d, const QList<Qt::Key> &sequence) {
            for (Qt::Key k : sequence)
                QTest::keyClick(ModalScript::focusIn(d), k);
        };
        // Down moves the sex choice to the second option before Return, which the test later
        // checks as Olen 0.
        script.expect(u"OlenF"_s, [&](QDialog *d) { keys(d, {Qt::Key_Down, Qt::Key_Return}); });
        script.expect(u"AdimAdimF"_s, [&](QDialog *d) { keys(d, {Qt::Key_Return}); }); // husband
        script.expect(u"AdimAdimF"_s, [&](QDialog *d) { keys(d, {Qt::Key_Return}); }); // father
        script.expect(u"AdimAdimF"_s, [&](QDialog *d) { keys(d, {Qt::Key_Return}); }); // mother
        // Three sons; line 2 opened with Space, "Müslüman mı?" unticked, then "Devam >" reached with Tab.
        script.expect(u"AdimAdimF"_s,
                      [&](QDialog *d) { keys(d, {Qt::Key_3, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Space, Qt::Key_Tab,
                                                 Qt::Key_Return}); });
        script.expect(u"SecimF"_s, [&](QDialog *d) { keys(d, {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return}); });
        // Daughters: "Vazgeç".
        script.expect(u"AdimAdimF"_s, [&](QDialog *d) {
            // Button2 is pressed by mouse to cancel the daughters' step, which ends the flow with
            // StepCancelled.
            QTest::mouseClick(d->findChild<QPushButton *>(u"Button2"_s), Qt::LeftButton);
        });
        QCOMPARE(b.flow.run(b.asker), GuidedFlow::End::StepCancelled);
        QVERIFY(script.failures.isEmpty());
        QVERIFY(script.finished());
        // After the cancel, the state shows the flow stopped while still holding the sex answered
        // earlier.
        QVERIFY(!b.state.Devam);
        QCOMPARE(b.state.Olen, 0);
        // Exactly one recompute, coming from the cancelled step.
        QCOMPARE(b.recomputes, 1);
        const QList<HisseRow> rows = allRows(b.d);
        QCOMPARE(rows.size(), 3);
        QList<qint64> muslim;
        for (const HisseRow &r : rows) {
            QCOMPARE(r.MurisID, 16);
            muslim << r.Musluman;
        }
        QCOMPARE(muslim, (QList<qint64>{1, 0, 1}));
    }
};

QTEST_MAIN(GuidedFlowWindowsTest)
#include "tst_guidedflowwindows.moc"
