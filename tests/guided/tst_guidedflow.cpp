/*
 * Checks the guided question flow without any windows. ScriptedAsker implements IStepAsker from a
 * script: it answers the sex question and each step, and records every StepRequest it receives.
 * Each flow test opens a Td in memory, builds a GuidedState and a GuidedFlow, and calls begin()
 * before run(). It then compares the kinds asked with fullOrder minus the kinds the switch-off
 * rules remove, and reads the Hisse table back through allRows. SwitchOffRules is also tested
 * directly on a flag array, and StepPrompt::addHeirs on its own for a single kind.
 */
#include "case/HeirCatalogue.h"
#include "case/HeirRows.h"
#include "guided/GuidedFlow.h"
#include "guided/StepPrompt.h"
#include "guided/SwitchOffRules.h"
#include "storage/HisseRow.h"
#include "storage/Td.h"

#include <QMap>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// "8-13 15 30-103" -> the kinds, in order.
QList<int> kinds(const QString &text)
{
    // Each space-separated part is either one number or a range. A single number splits into one
    // piece, so first and last are equal: "8-9 15" gives 8, 9, 15. Empty text gives an empty list
    // because empty parts are skipped.
    QList<int> out;
    for (const QString &part : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList ends = part.split(u'-');
        const int first = ends.first().toInt();
        const int last = ends.last().toInt();
        for (int k = first; k <= last; ++k)
            out << k;
    }
    return out;
}

// "5=2 16=1" -> kind to count.
QMap<int, int> counts(const QString &text)
{
    // section() takes the text before and after the '=': "5=2 16=1" maps 5 to 2 and 16 to 1. A
    // repeated kind keeps its last count. Empty text gives an empty map, which equals rowsPerKind
    // of an empty table.
    QMap<int, int> out;
    for (const QString &part : text.split(u' ', Qt::SkipEmptyParts))
        out[part.section(u'=', 0, 0).toInt()] = part.section(u'=', 1, 1).toInt();
    return out;
}

// The order of the questions, written out independently of the flow's own table.
QList<int> fullOrder(int olen)
{
    // The list holds 79 kinds, including both 4 and 5 and leaving out 63. removeOne drops 4 when
    // olen is 1 and 5 otherwise, so 78 kinds remain in either case.
    QList<int> order = kinds(u"5 4 6 7 16 14 15 17 18 19 1-3 8-13 24 25 20-23 30-37 50-54 60-62 64-79 80-87 90-103"_s);
    order.removeOne(olen == 1 ? 4 : 5);
    return order;
}

// Answers the flow from a script: the sex, a count per kind (0 when not given), per-heir answers,
// and an optional kind whose window is cancelled. Records every request.
class ScriptedAsker : public IStepAsker
{
public:
    // Defaults to 1; flows() overwrites it from its data, and nullopt makes askSex report a
    // cancel.
    std::optional<int> sex = 1;
    QMap<int, int> count;
    QMap<QPair<int, int>, HeirAnswers> answers; // (kind, line) -> answers
    // 0 names no kind in any order these tests use, so by default no step is cancelled.
    int cancelAt = 0;
    QList<StepRequest> asked;

    std::optional<int> askSex() override { return sex; }
    std::optional<QList<HeirAnswers>> askStep(const StepRequest &request) override
    {
        // The request is recorded before the cancel check, so a cancelled kind still shows in
        // askedKinds, as cancelKeepsWhatWasConfirmed expects.
        asked << request;
        if (request.MurisID == cancelAt)
            return std::nullopt;
        QList<HeirAnswers> lines;
        // count.value gives 0 for a kind not scripted, which yields an empty answer list. Lines
        // without scripted answers get a default HeirAnswers.
        for (int r = 1; r <= count.value(request.MurisID); ++r)
            lines << answers.value({request.MurisID, r}, HeirAnswers{});
        return lines;
    }
    QList<int> askedKinds() const
    {
        QList<int> k;
        for (const StepRequest &r : asked)
            k << r.MurisID;
        return k;
    }
};

QList<HisseRow> allRows(Td &d)
{
    QList<HisseRow> rows;
    // The query is closed and reopened on every call so that rows written since the last read are
    // seen. ORDER BY ID gives rows in insertion order, which answersAreStoredPerHeir indexes by
    // position.
    d.HisseT.close();
    d.HisseT.setSql(u"SELECT * FROM Hisse ORDER BY ID"_s);
    d.HisseT.open();
    for (d.HisseT.first(); !d.HisseT.eof(); d.HisseT.next())
        rows << HisseRow::read(d.HisseT);
    d.HisseT.close();
    return rows;
}

QMap<int, int> rowsPerKind(Td &d)
{
    // Kinds without rows get no entry, so the map compares directly with counts() of the expected
    // text.
    QMap<int, int> n;
    for (const HisseRow &r : allRows(d))
        ++n[int(r.MurisID)];
    return n;
}

} // namespace

// The question flow without windows: which questions are asked, what is stored, what a cancel keeps.
class GuidedFlowTest : public QObject
{
    Q_OBJECT
private slots:
    // Each table row gives the step kinds, the kinds a count above 0 switches off (tested with 2),
    // and the kinds a count of 0 switches off. Every catalogued step kind yields two data rows.
    void switchOff_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("switchedOff");
        // Kinds of the step, what a count above 0 switches off, what a count of 0 does.
        // Kind 15's row assumes flag 14 still on (daughters entered or not asked).
        const QList<std::array<QString, 3>> table = {
            {u"1"_s, u"8-13 20-25 30-103"_s, u""_s},
            {u"2-3"_s, u"30-103"_s, u""_s},
            {u"4-5"_s, u""_s, u""_s},
            {u"6"_s, u"1-2 8-13 20-25 30-103"_s, u""_s},
            {u"7"_s, u"2-3 30-103"_s, u""_s},
            {u"8-9"_s, u"30-103"_s, u""_s},
            {u"10"_s, u"12-13 20-25 30-103"_s, u""_s},
            {u"11"_s, u"30-103"_s, u""_s},
            {u"12"_s, u"20-25 30-103"_s, u""_s},
            {u"13"_s, u""_s, u""_s},
            {u"14"_s, u"8-9 30-103"_s, u"14"_s},
            {u"15"_s, u"8-9 19 30-103"_s, u"15"_s},
            {u"16"_s, u"8-13 15 17-25 30-103"_s, u""_s},
            {u"17"_s, u"8-13 18-25 30-103"_s, u""_s},
            {u"18"_s, u"8-13 30-103"_s, u""_s},
            {u"19"_s, u"8-9 30-103"_s, u""_s},
            {u"20-23"_s, u""_s, u""_s},
            {u"24"_s, u"20-23 25 30-103"_s, u""_s},
            {u"25"_s, u"20-23 30-103"_s, u""_s},
            {u"30-31"_s, u"32-103"_s, u""_s},
            {u"32-33"_s, u"34-103"_s, u""_s},
            {u"34-37"_s, u"50-103"_s, u""_s},
            {u"50"_s, u"51-103"_s, u""_s},
            {u"51-54"_s, u"60-103"_s, u""_s},
            {u"60-63"_s, u"70-103"_s, u""_s},
            {u"64"_s, u"67-103"_s, u""_s},
            {u"65-69"_s, u"70-103"_s, u""_s},
            {u"70-79"_s, u"80-103"_s, u""_s},
            {u"80-103"_s, u""_s, u""_s},
        };
        QSet<int> covered;
        for (const auto &[stepKinds, present, none] : table) {
            for (int k : kinds(stepKinds)) {
                // Numbers inside a range that the catalogue does not know are skipped, both here
                // and in the coverage count.
                if (!HeirCatalogue::find(k))
                    continue;
                covered.insert(k);
                const QByteArray name = HeirCatalogue::find(k)->stepName.toUtf8();
                QTest::addRow("%d %s, count 0", k, name.constData()) << k << 0 << kinds(none);
                QTest::addRow("%d %s, count 2", k, name.constData()) << k << 2 << kinds(present);
            }
        }
        // The step ranges in the table span 82 numbers; with 88 and 89 naming no kind, exactly 80
        // are catalogued and tested.
        QCOMPARE(covered.size(), 80);
    }

    void switchOff()
    {
        QFETCH(int, kind);
        QFETCH(int, count);
        QFETCH(QList<int>, switchedOff);
        SwitchOffRules::Flags C;
        // All flags start on, so any flag that is off afterwards was switched off by this one
        // apply call.
        C.fill(true);
        SwitchOffRules::apply(C, kind, count);
        QList<int> off;
        // Scanning 1 to 103 upward gives an ascending list, in the same form kinds() builds from
        // the table text. Index 0 is never read.
        for (int k = 1; k <= 103; ++k) {
            if (!C[size_t(k)])
                off << k;
        }
        // Codes 26-29, 38-49, 55-59 and 88-89 name no kind but lie inside the ranges.
        QCOMPARE(off, switchedOff);
    }

    void sonsDaughtersKeepGrandDaughtersWithoutDaughters()
    {
        // With the daughters' flag already off (count 0), son's daughters leave flag 19 on.
        SwitchOffRules::Flags C;
        C.fill(true);
        // Setting flag 14 off stands for an earlier daughters' step answered with 0, which the
        // table shows switches 14 off.
        C[14] = false;
        SwitchOffRules::apply(C, 15, 1);
        QVERIFY(C[19]);
        QVERIFY(!C[8] && !C[9] && !C[30] && !C[103]);
        // A rule only ever switches off.
        C.fill(false);
        // Starting from all off and applying rules that would switch things on must leave every
        // flag off.
        SwitchOffRules::apply(C, 14, 0);
        SwitchOffRules::apply(C, 16, 1);
        QVERIFY(std::none_of(C.begin(), C.end(), [](bool b) { return b; }));
    }

    void flows_data()
    {
        // olen is the sex answer. entered holds the scripted counts, skipped the kinds expected
        // not to be asked, and stored the expected rows per kind.
        QTest::addColumn<int>("olen");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("skipped");
        QTest::addColumn<QString>("stored");
        // Kind 5 switches nothing off. The son (16) then removes 8-13, 15, 17-25 and 30-103, as
        // its table row says.
        QTest::newRow("man, two wives, one son") << 1 << u"5=2 16=1"_s << u"8-13 15 17-25 30-103"_s << u"5=2 16=1"_s;
        QTest::newRow("man, two wives, one son, both parents")
            << 1 << u"5=2 6=1 7=1 16=1"_s << u"1-3 8-13 15 17-25 30-103"_s << u"5=2 6=1 7=1 16=1"_s;
        QTest::newRow("woman, husband and father") << 0 << u"4=1 6=1"_s << u"1-2 8-13 20-25 30-103"_s << u"4=1 6=1"_s;
        QTest::newRow("mother") << 1 << u"7=1"_s << u"2-3 30-103"_s << u"7=1"_s;
        // With daughters present, flag 14 stays on, so son's daughters also switch off 19. In the
        // next row the daughters' count of 0 turns 14 off, and 19 is asked.
        QTest::newRow("daughter and son's daughter") << 1 << u"14=1 15=1"_s << u"8-9 19 30-103"_s << u"14=1 15=1"_s;
        QTest::newRow("son's daughter without daughters") << 1 << u"15=1"_s << u"8-9 30-103"_s << u"15=1"_s;
        QTest::newRow("consanguine sister") << 1 << u"13=2"_s << u""_s << u"13=2"_s;
        QTest::newRow("full uncle") << 0 << u"20=1"_s << u""_s << u"20=1"_s;
        QTest::newRow("full sister") << 1 << u"11=1"_s << u"30-103"_s << u"11=1"_s;
        QTest::newRow("full brother") << 1 << u"10=3"_s << u"12-13 20-25 30-103"_s << u"10=3"_s;
        QTest::newRow("son's son") << 0 << u"17=2"_s << u"8-13 18-25 30-103"_s << u"17=2"_s;
        QTest::newRow("daughter's son") << 1 << u"30=1"_s << u"32-103"_s << u"30=1"_s;
        QTest::newRow("mother's father") << 1 << u"50=1"_s << u"51-103"_s << u"50=1"_s;
        QTest::newRow("full brother's daughter") << 1 << u"64=1"_s << u"67-103"_s << u"64=1"_s;
        QTest::newRow("full uncle's daughters") << 1 << u"102=2 103=1"_s << u""_s << u"102=2 103=1"_s;
        QTest::newRow("nobody, man") << 1 << u""_s << u""_s << u""_s;
        QTest::newRow("nobody, woman") << 0 << u""_s << u""_s << u""_s;
        // Counts above a kind's limit are clamped when stored: six wives give 4 rows and two
        // fathers give 1. The skipped kinds are the same as for a count within the limit.
        QTest::newRow("six wives are held to four") << 1 << u"5=6"_s << u""_s << u"5=4"_s;
        QTest::newRow("two fathers are one") << 1 << u"6=2"_s << u"1-2 8-13 20-25 30-103"_s << u"6=1"_s;
    }

    void flows()
    {
        QFETCH(int, olen);
        QFETCH(QString, entered);
        QFETCH(QString, skipped);
        QFETCH(QString, stored);
        Td d(u"flow"_s);
        d.openInMemory();
        GuidedState state;
        ScriptedAsker asker;
        asker.sex = olen;
        asker.count = counts(entered);
        GuidedFlow flow(d, state);
        flow.begin();
        // A finished run leaves Devam set and stores the sex as Olen.
        QCOMPARE(flow.run(asker), GuidedFlow::End::Finished);
        QVERIFY(state.Devam);
        QCOMPARE(state.Olen, olen);

        QList<int> expected = fullOrder(olen);
        for (int k : kinds(skipped))
            expected.removeOne(k);
        QCOMPARE(asker.askedKinds(), expected);
        // The flow always sends count 0 in its requests, unlike StepPrompt::addHeirs, which sends
        // 1.
        for (const StepRequest &r : asker.asked)
            QCOMPARE(r.count, 0);
        QCOMPARE(rowsPerKind(d), counts(stored));
        // Every row carries the class and group of its kind; 102 and 103 belong to group 80.
        for (const HisseRow &r : allRows(d)) {
            const HeirKind *k = HeirCatalogue::find(r.MurisID);
            QCOMPARE(r.Turu, k->Turu);
            QCOMPARE(r.Tipi, k->Tipi);
            if (r.MurisID >= 102)
                QCOMPARE(r.Tipi, 80);
            // The flow only stores heirs; every share column and the denominator stay 0 until a
            // calculation runs.
            QCOMPARE(r.Hisse_EF + r.Hisse_AS + r.Hisse_Red + r.Hisse_ZE + r.Payda, 0);
        }
    }

    void nobodyAsksEverythingButKind63()
    {
        // Both sexes are checked; a fresh in-memory Td per pass keeps the row count at 0 for each.
        for (int olen : {1, 0}) {
            Td d(u"all"_s);
            d.openInMemory();
            GuidedState state;
            ScriptedAsker asker;
            asker.sex = olen;
            GuidedFlow flow(d, state);
            flow.begin();
            QCOMPARE(flow.run(asker), GuidedFlow::End::Finished);
            const QList<int> asked = asker.askedKinds();
            // With every count 0, nothing besides the current kind is switched off, so all 78
            // kinds of fullOrder are asked, ending with 102 and 103 at positions 76 and 77.
            QCOMPARE(asked.size(), 78);
            QCOMPARE(asked.mid(76), (QList<int>{102, 103}));
            QVERIFY(!asked.contains(63));
            QVERIFY(!asked.contains(olen == 1 ? 4 : 5));
            QCOMPARE(allRows(d).size(), 0);
        }
    }

    void promptsAndRequests_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("wives") << 5 << u"Hanımlarının Sayısını Giriniz."_s;
        QTest::newRow("husband") << 4 << u"Kocası, Sağ ise 1, Ölü ise 0 ı seçiniz."_s;
        QTest::newRow("mother") << 7 << u"Annesi, Sağ ise 1, Ölü ise 0 ı seçiniz.."_s;
        QTest::newRow("son's daughters") << 15 << u"Oğlun Kızlarıının Sayısını Giriniz."_s;
        QTest::newRow("son's sons") << 17 << u"Oğlun Oğularının Sayısını Giriniz."_s;
        QTest::newRow("paternal grandmother") << 2 << u"Ninesi, (Babasının Annesi) Sağ ise 1, Ölü ise 0 ı seçiniz."_s;
        QTest::newRow("uterine sister's sons") << 62 << u"(A) Kız Kardeş Oğulllarının Sayısını Giriniz."_s;
        QTest::newRow("kind 52") << 52 << u"Dedesinin (Anasının Babasının Babası) Sayısını Giriniz."_s;
        QTest::newRow("consanguine uncle's daughters") << 103 << u"(B) Amca Kızlarının Sayısını Giriniz."_s;
    }

    void promptsAndRequests()
    {
        QFETCH(int, kind);
        QFETCH(QString, prompt);
        const GuidedStep *step = GuidedSteps::find(kind);
        QVERIFY(step);
        // The request is built from the step alone: it carries the exact prompt text, the kind,
        // count 0, and the catalogue's Turu and Tipi.
        const StepRequest r = GuidedFlow::request(*step);
        QCOMPARE(r.prompt, prompt);
        QCOMPARE(r.MurisID, kind);
        QCOMPARE(r.count, 0);
        QCOMPARE(r.Turu, HeirCatalogue::find(kind)->Turu);
        QCOMPARE(r.Tipi, HeirCatalogue::find(kind)->Tipi);
        // 79 steps match the 79 kinds listed in fullOrder; kind 63 has no step.
        QCOMPARE(GuidedSteps::steps().size(), 79);
        QVERIFY(!GuidedSteps::find(63));
    }

    void answersAreStoredPerHeir()
    {
        Td d(u"answers"_s);
        d.openInMemory();
        GuidedState state;
        ScriptedAsker asker;
        // sex stays at the default 1, so kind 4 is left out and the wives' step is asked with
        // count 0.
        asker.count = counts(u"6=1 16=3"_s);
        HeirAnswers notMuslim;
        notMuslim.Musluman = false;
        HeirAnswers adopted;
        adopted.EvAl = true;
        adopted.EvVer = true;
        asker.answers[{16, 2}] = notMuslim;
        asker.answers[{16, 3}] = adopted;
        // Scripted answers for the father's line; the test expects them dropped when the row is
        // stored.
        asker.answers[{6, 1}] = adopted; // the father has no adoption questions
        GuidedFlow flow(d, state);
        flow.begin();
        QCOMPARE(flow.run(asker), GuidedFlow::End::Finished);
        const QList<HisseRow> rows = allRows(d);
        QCOMPARE(rows.size(), 4);
        // Row order follows the question order (6 comes before 16), then line order within the
        // sons' step.
        QCOMPARE(rows[0].MurisID, 6);
        QCOMPARE(rows[0].EvAl + rows[0].EvVer, 0);
        QCOMPARE(rows[1].MurisID, 16);
        QCOMPARE(rows[1].Musluman, 1);
        // The second son was scripted as non-Muslim only; his adoption and OlumSebep fields must
        // stay 0.
        QCOMPARE(rows[2].Musluman, 0);
        QCOMPARE(rows[2].EvAl + rows[2].EvVer + rows[2].OlumSebep, 0);
        QCOMPARE(rows[3].Musluman, 1);
        QCOMPARE(rows[3].EvAl, 1);
        QCOMPARE(rows[3].EvVer, 1);
        QVERIFY(rows[1].ID < rows[2].ID && rows[2].ID < rows[3].ID);

        // Kind 50 stores no adoption answers either.
        StepRequest r = GuidedFlow::request(*GuidedSteps::find(50));
        // storeHeirs appends to the rows the flow already wrote, so the new row is the last one by
        // ID.
        GuidedFlow::storeHeirs(d, r, {adopted});
        const HisseRow last = allRows(d).last();
        QCOMPARE(last.MurisID, 50);
        QCOMPARE(last.EvAl + last.EvVer, 0);
    }

    void cancelKeepsWhatWasConfirmed()
    {
        Td d(u"cancel"_s);
        d.openInMemory();
        GuidedState state;
        ScriptedAsker asker;
        asker.count = counts(u"5=2 6=1 7=1"_s);
        asker.cancelAt = 7;
        GuidedFlow flow(d, state);
        flow.begin();
        // Kinds 5 and 6 were confirmed and stored; the cancelled step 7 stores nothing, ends the
        // run and clears Devam.
        QCOMPARE(flow.run(asker), GuidedFlow::End::StepCancelled);
        QVERIFY(!state.Devam);
        QCOMPARE(asker.askedKinds(), (QList<int>{5, 6, 7}));
        QCOMPARE(rowsPerKind(d), counts(u"5=2 6=1"_s));

        // A new run starts from an empty table; cancelling the sex window asks nothing more.
        ScriptedAsker second;
        second.sex = std::nullopt;
        // begin() sets Devam again and empties the Hisse table, which removes the three rows of
        // the first run.
        flow.begin();
        QVERIFY(state.Devam);
        QCOMPARE(flow.run(second), GuidedFlow::End::SexCancelled);
        QVERIFY(!state.Devam);
        QVERIFY(second.asked.isEmpty());
        QCOMPARE(allRows(d).size(), 0);
    }

    void countPrompt_data()
    {
        QTest::addColumn<QString>("present");
        QTest::addColumn<int>("kind");
        // A value of -1 makes the asker cancel this kind's window; otherwise it is the count
        // returned.
        QTest::addColumn<int>("answered"); // -1: cancelled
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("stored");
        QTest::newRow("three wives present, four more")
            << u"5=3"_s << 5 << 4 << u"Hanımı sayısını giriniz."_s << u"5=4"_s;
        QTest::newRow("no wife present, four") << u""_s << 5 << 4 << u"Hanımı sayısını giriniz."_s << u"5=4"_s;
        QTest::newRow("maternal grandmother, list name ends in a blank")
            << u""_s << 3 << 1 << u"Ninesi (Annesinin Annesi)  sayısını giriniz."_s << u"3=1"_s;
        QTest::newRow("full uncle's daughters from the second list")
            << u"16=1"_s << 102 << 2 << u"(AB) Amcasının Kızı sayısını giriniz."_s << u"16=1 102=2"_s;
        // Sons have no limit tied to those present: 2 present plus 3 entered gives 5.
        QTest::newRow("sons beside sons") << u"16=2"_s << 16 << 3 << u"Oğlu sayısını giriniz."_s << u"16=5"_s;
        QTest::newRow("count 0 adds nothing") << u"16=1"_s << 16 << 0 << u"Oğlu sayısını giriniz."_s << u"16=1"_s;
        QTest::newRow("cancelled") << u"16=1"_s << 16 << -1 << u"Oğlu sayısını giriniz."_s << u"16=1"_s;
    }

    void countPrompt()
    {
        QFETCH(QString, present);
        QFETCH(int, kind);
        QFETCH(int, answered);
        QFETCH(QString, prompt);
        QFETCH(QString, stored);
        Td d(u"prompt"_s);
        d.openInMemory();
        const QMap<int, int> before = counts(present);
        // Rows already present are written before the prompt, so the request's present field and
        // the final counts include them.
        for (auto it = before.begin(); it != before.end(); ++it) {
            for (int i = 0; i < it.value(); ++i)
                HeirRows::append(d, it.key());
        }
        GuidedState state;
        // HesapTuru is set beforehand; AdimAdim is expected to be 1 after the call whether or not
        // it was cancelled.
        state.HesapTuru = 3;
        ScriptedAsker asker;
        // max keeps the scripted count at 0 in the cancel case; cancelAt names the kind only when
        // answered is negative.
        asker.count[kind] = std::max(answered, 0);
        asker.cancelAt = answered < 0 ? kind : 0;
        // addHeirs returns true and keeps Devam set unless the window was cancelled.
        QCOMPARE(StepPrompt::addHeirs(d, state, asker, kind), answered >= 0);
        QCOMPARE(state.Devam, answered >= 0);
        QCOMPARE(state.AdimAdim, 1);
        QCOMPARE(asker.asked.size(), 1);
        const StepRequest r = asker.asked.first();
        QCOMPARE(r.prompt, prompt);
        // This single-kind prompt sends count 1 and the number of rows of that kind already
        // present.
        QCOMPARE(r.count, 1);
        QCOMPARE(r.present, before.value(kind));
        QCOMPARE(rowsPerKind(d), counts(stored));
        // The check covers every row, including pre-filled ones, which must all carry their
        // catalogue Tipi.
        for (const HisseRow &row : allRows(d))
            QCOMPARE(row.Tipi, HeirCatalogue::find(row.MurisID)->Tipi);
    }
};

QTEST_GUILESS_MAIN(GuidedFlowTest)
#include "tst_guidedflow.moc"
