#include "ScriptedPrompt.h"
#include "case/CaseSession.h"
#include "casefile/CaseDocument.h"
#include "storage/Td.h"
#include "storage/VarzunError.h"
#include "succession/SuccessiveDeaths.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One case with later deaths, entered as the command line writes heirs: "KOD[xADET][=KİŞİ]".
struct Case
{
    static inline int serial = 0;
    Td db{u"succession-"_s + QString::number(++serial)};
    ScriptedPrompt prompt;
    CaseSession session{db, prompt};

    explicit Case(const QString &firstHeirs, const QString &estate = u"0"_s,
                  Calculation::KindredMethod method = Calculation::KindredMethod::Muhammed)
    {
        db.openInMemory();
        session.startMode(CalculationMode::Direct, {}, estate);
        session.setMethod(method);
        enter(session, 0, firstHeirs);
    }

    SuccessiveDeaths &deaths() { return session.deaths(); }

    // Person `dead` died before the division, leaving these heirs (and property of his own).
    int die(int dead, const QString &heirs, const QString &own = u"0"_s, bool together = false)
    {
        const int division = deaths().markDead(deaths().personNumbered(dead)->ref, own, together);
        enter(deaths().division(division), division, heirs);
        return division;
    }

    void enter(CaseSession &s, int division, const QString &heirs)
    {
        static const QRegularExpression re(u"^(\\d+)(?:x(\\d+))?(?:=(\\d+))?$"_s);
        for (const QString &item : heirs.split(u' ', Qt::SkipEmptyParts)) {
            const auto m = re.match(item);
            QVERIFY2(m.hasMatch(), qPrintable(item));
            const int count = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
            for (int i = 0; i < count; ++i) {
                QCOMPARE(s.admit(m.captured(1).toLongLong()), QString());
                if (!m.captured(3).isEmpty()) {
                    qint64 newest = 0;
                    for (const ResultRow &r : s.result().rows)
                        newest = qMax(newest, r.id);
                    deaths().link(division, newest, deaths().personNumbered(m.captured(3).toInt())->ref);
                }
            }
        }
    }

    // "person: share/denominator" for every living person with a share, by person number.
    QStringList camia()
    {
        const CamiaOutcome c = deaths().camia();
        QStringList out;
        qint64 sum = 0;
        for (const PersonRef &p : c.table.persons) {
            out << u"%1: %2/%3"_s.arg(deaths().person(p)->number).arg(c.table.shares.value(p)).arg(c.table.denominator);
            sum += c.table.shares.value(p);
        }
        // The combined table hands out the whole estate.
        if (sum != c.table.denominator)
            out << u"sum %1"_s.arg(sum);
        return out;
    }
};

} // namespace

// Heirs who die before the division: each stage's own division, the combined table (câmia) with
// every living person's share of the first estate, money with property of the dead heirs' own,
// and the links the law does not allow.
class SuccessiveDeathsTest : public QObject
{
    Q_OBJECT

private slots:
    void camia_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("deaths"); // "dead|heirs"
        QTest::addColumn<int>("method");         // 0 Muhammed, 1 Ebu Yusuf
        QTest::addColumn<QStringList>("expected");
        // A son and a daughter; the son leaves his widow and his sister: 6 = daughter 5, widow 1.
        QTest::newRow("son dies, widow and sister") << u"16 14"_s << QStringList{u"1|5 11=2"_s} << 0
                                                    << QStringList{u"2: 5/6"_s, u"3: 1/6"_s};
        // Three sons; the third leaves only his two brothers.
        QTest::newRow("three sons, one dies") << u"16x3"_s << QStringList{u"3|10=1 10=2"_s} << 0
                                              << QStringList{u"1: 1/2"_s, u"2: 1/2"_s};
        // Husband and two full brothers of a woman; the husband leaves four sons: 8.
        QTest::newRow("husband dies, four sons") << u"4 10x2"_s << QStringList{u"1|16x4"_s} << 0
                                                 << QStringList{u"2: 2/8"_s, u"3: 2/8"_s, u"4: 1/8"_s, u"5: 1/8"_s,
                                                                u"6: 1/8"_s, u"7: 1/8"_s};
        // Wife 3, son 14, daughter 7 of 24. The son leaves his mother and sister (1/3 and 1/2, the
        // rest returned 2 to 3: 2/5, 3/5); 14 and 5 are prime to each other: 120 = wife 43, daughter 77.
        // The daughter leaves her husband and her mother (1/2 each after radd, 2): 240 = wife 163, husband 77.
        QTest::newRow("a chain of three deaths")
            << u"5 16 14"_s << QStringList{u"2|7=1 11=3"_s, u"3|4 7=1"_s} << 0
            << QStringList{u"1: 163/240"_s, u"4: 77/240"_s};
        // Wife 3, daughter 12, father 9 of 24. The daughter leaves her mother (the widow) and her
        // grandfather (the father): 1 and 2 of 3, which divides 12: 24 = widow 7, father 17.
        QTest::newRow("dead daughter's mother is the widow")
            << u"5 14 6"_s << QStringList{u"2|7=1 1=3"_s} << 0 << QStringList{u"1: 7/24"_s, u"3: 17/24"_s};
        // Two sons; one leaves a son and his brother, whom the son bars.
        QTest::newRow("a dead heir's heir barred") << u"16x2"_s << QStringList{u"1|16 10=2"_s} << 0
                                                   << QStringList{u"2: 1/2"_s, u"3: 1/2"_s};
        // One son, who leaves a daughter's son's daughter and a daughter's daughter's son: Imam
        // Muhammed looks at the first generation that differs (2 to 1), Imam Ebu Yusuf at the living.
        QTest::newRow("distant kindred, Muhammed") << u"16"_s << QStringList{u"1|35 36"_s} << 0
                                                   << QStringList{u"2: 2/3"_s, u"3: 1/3"_s};
        QTest::newRow("distant kindred, Ebu Yusuf") << u"16"_s << QStringList{u"1|35 36"_s} << 1
                                                    << QStringList{u"2: 1/3"_s, u"3: 2/3"_s};
    }

    void camia()
    {
        QFETCH(QString, first);
        QFETCH(QStringList, deaths);
        QFETCH(int, method);
        QFETCH(QStringList, expected);
        Case c(first, u"0"_s, method == 1 ? Calculation::KindredMethod::EbuYusuf : Calculation::KindredMethod::Muhammed);
        for (const QString &d : deaths)
            c.die(d.section(u'|', 0, 0).toInt(), d.section(u'|', 1));
        QCOMPARE(c.camia(), expected);
        QCOMPARE(c.deaths().camia().stageTexts.size(), deaths.size());
        QVERIFY(c.prompt.messages.isEmpty());

        // Each stage is an ordinary division of the same heirs.
        for (int d = 1; d < c.deaths().divisionCount(); ++d) {
            Td db(u"ordinary"_s);
            db.openInMemory();
            ScriptedPrompt prompt;
            CaseSession alone(db, prompt);
            alone.startMode(CalculationMode::Direct, {}, u"0"_s);
            alone.setMethod(c.session.method());
            QList<ResultRow> rows = c.deaths().division(d).result().rows;
            std::sort(rows.begin(), rows.end(), [](const ResultRow &a, const ResultRow &b) { return a.id < b.id; });
            for (const ResultRow &r : rows)
                alone.admit(r.murisId);
            QCOMPARE(alone.result().rows.size(), rows.size());
            for (qsizetype i = 0; i < rows.size(); ++i)
                QCOMPARE(alone.result().rows[i].total(), c.deaths().division(d).result().rows[i].total());
        }
    }

    void stageTexts()
    {
        Case c(u"16 14"_s);
        c.die(1, u"5 11=2"_s);
        const CamiaOutcome o = c.deaths().camia();
        QCOMPARE(o.table.stages.size(), 1);
        QCOMPARE(o.table.stages[0].relation, CamiaStage::Relation::Tevafuk);
        QCOMPARE(o.stageTexts[0], u"2. Muris: Oğlu (1. kişi): payı 2, meselesi 4: 2 ile tevâfuk; ilk mesele 2 ile, mirasçılarının "
                                  u"payları 1 ile çarpıldı."_s);
        QCOMPARE(c.deaths().divisionTitle(1), u"2. Muris: Oğlu (1. kişi)"_s);
        QCOMPARE(c.deaths().personNumbered(3)->name, u"Oğlu → Hanımı"_s);

        // The report holds every division and the combined table.
        const QStringList report = c.session.report(ResultReport::Kind::Summary);
        const qsizetype second = report.indexOf(u"2. Muris: Oğlu (1. kişi)"_s);
        QVERIFY(second > 0);
        QVERIFY(report.indexOf(u"* Hanımı"_s, second) > second);
        const qsizetype camia = report.indexOf(u"CÂMİA: her kişinin ilk terekeden toplam payı"_s);
        QVERIFY(camia > second);
        QCOMPARE(report.mid(camia + 2, 4),
                 (QStringList{u"* 2. Kızı"_s, u"    (Pay :5/6)  (Yüzde :83,33 %)   (Hisse :0,00)"_s, u"* 3. Oğlu → Hanımı"_s,
                              u"    (Pay :1/6)  (Yüzde :16,67 %)   (Hisse :0,00)"_s}));
    }

    // The dead son's own 600 goes only to his own heirs: widow 1/4, sister 3/4 (she takes the return).
    void ownPropertyGoesToHisHeirs()
    {
        Case c(u"16 14"_s, u"1200"_s);
        c.die(1, u"5 11=2"_s, u"600"_s);
        const CamiaOutcome o = c.deaths().camia();
        QVERIFY(o.ownProperty);
        QVERIFY(!o.notes.isEmpty());
        QCOMPARE(o.kurus, (QList<qint64>{145000, 35000}));
        QCOMPARE(o.percentHundredths, (QList<qint64>{8333, 1667}));
    }

    void refusals()
    {
        Case c(u"16 14 5"_s);
        SuccessiveDeaths &d = c.deaths();
        const int son = c.die(1, u"16"_s);
        QVERIFY_THROWS_EXCEPTION(VarzunError, d.markDead(d.personNumbered(1)->ref, u"0"_s, false)); // twice
        const qint64 grandson = d.division(son).result().rows[0].id;
        // The dead son himself, the daughter as a "brother", a husband for a dead man.
        QVERIFY_THROWS_EXCEPTION(VarzunError, d.link(son, grandson, d.personNumbered(1)->ref));
        QVERIFY_THROWS_EXCEPTION(VarzunError, d.link(son, grandson, d.personNumbered(2)->ref));
        QVERIFY(!d.admissionRefusal(son, 4).isEmpty());
        QVERIFY(d.admissionRefusal(son, 5).isEmpty());
        // The widow dies later: she cannot be an heir of a death before hers... but the son, dead
        // before her, cannot be hers.
        const int widow = c.die(3, QString());
        d.division(widow).admit(16);
        const qint64 herSon = d.division(widow).result().rows[0].id;
        QVERIFY_THROWS_EXCEPTION(VarzunError, d.link(widow, herSon, d.personNumbered(1)->ref));
        const QList<SuccessiveDeaths::Person> candidates = d.linkCandidates(widow, 16);
        QVERIFY(std::none_of(candidates.cbegin(), candidates.cend(),
                             [](const SuccessiveDeaths::Person &p) { return p.number == 1; }));
        // Dying together with the previous dead heir while being his heir is refused.
        Case t(u"16x2"_s);
        t.die(1, u"10=2"_s);
        QVERIFY_THROWS_EXCEPTION(VarzunError, t.deaths().markDead(t.deaths().personNumbered(2)->ref, u"0"_s, true));
        QCOMPARE(t.deaths().divisionCount(), 2);
        t.deaths().markDead(t.deaths().personNumbered(2)->ref, u"0"_s, false);
        QCOMPARE(t.deaths().divisionCount(), 3);
    }

    // Removing a death takes its division; removing the dead heir's row takes his death too.
    void removals()
    {
        Case c(u"16 14"_s);
        c.die(1, u"5 11=2"_s);
        QCOMPARE(c.deaths().divisionCount(), 2);
        c.deaths().removeDeath(1);
        QCOMPARE(c.deaths().divisionCount(), 1);
        c.die(1, u"5 11=2"_s);
        c.session.remove(c.deaths().personNumbered(1)->ref.heirId);
        QCOMPARE(c.deaths().divisionCount(), 1);
    }

    void caseFileKeepsTheDeaths()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"munasaha.varzun"_s);
        Case c(u"5 16 14"_s, u"24000"_s);
        c.die(2, u"7=1 11=3"_s, u"500"_s);
        c.die(3, u"4 7=1"_s);
        const QStringList expected = c.camia();
        c.session.save(file);

        Td db(u"succession-reopen"_s);
        db.openInMemory();
        ScriptedPrompt prompt;
        CaseSession reopened(db, prompt);
        reopened.open(file);
        QCOMPARE(reopened.deaths().divisionCount(), 3);
        QCOMPARE(reopened.deaths().death(1).ownPropertyDigits, u"500"_s);
        const CamiaOutcome o = reopened.deaths().camia();
        QStringList got;
        for (const PersonRef &p : o.table.persons)
            got << u"%1: %2/%3"_s.arg(reopened.deaths().person(p)->number).arg(o.table.shares.value(p)).arg(o.table.denominator);
        QCOMPARE(got, expected);

        // A file linking a person who died before is refused, and the open case stays.
        CaseDocument bad = reopened.document();
        bad.deaths[1].heirPersons[0] = 2; // the dead son as the daughter's husband
        QVERIFY_THROWS_EXCEPTION(VarzunError, CaseSession::check(bad));
        QCOMPARE(reopened.deaths().divisionCount(), 3);
    }
};

QTEST_GUILESS_MAIN(SuccessiveDeathsTest)
#include "tst_successivedeaths.moc"
