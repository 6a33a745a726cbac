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

    // "KOD[xADET][=KİŞİ][:g]", ":g" for an heir who is not a Muslim.
    void enter(CaseSession &s, int division, const QString &heirs)
    {
        static const QRegularExpression re(u"^(\\d+)(?:x(\\d+))?(?:=(\\d+))?(:g)?$"_s);
        for (const QString &item : heirs.split(u' ', Qt::SkipEmptyParts)) {
            const auto m = re.match(item);
            QVERIFY2(m.hasMatch(), qPrintable(item));
            const int count = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
            for (int i = 0; i < count; ++i) {
                QCOMPARE(s.admit(m.captured(1).toLongLong(), HeirAnswers{m.captured(4).isEmpty(), false, false, false}),
                         QString());
                if (!m.captured(3).isEmpty()) {
                    qint64 newest = 0;
                    for (const ResultRow &r : s.result().rows)
                        newest = qMax(newest, r.id);
                    deaths().link(division, newest, deaths().personNumbered(m.captured(3).toInt())->ref);
                }
            }
        }
    }

    // "person: kuruş percent" for every living person of the câmia, by number, then the
    // treasury's; the amounts with what estates paid to others make up every estate.
    QStringList money()
    {
        const CamiaOutcome c = deaths().camia();
        QStringList out;
        qint64 sum = c.treasuryKurus + c.flow.paidOut;
        for (qsizetype i = 0; i < c.persons.size(); ++i) {
            out << u"%1: %2 %3"_s.arg(deaths().person(c.persons[i])->number)
                       .arg(c.kurus[i])
                       .arg(c.percentHundredths[i]);
            sum += c.kurus[i];
        }
        if (c.hasTreasury())
            out << u"Hazine: %1 %2"_s.arg(c.treasuryKurus).arg(c.treasuryPercentHundredths);
        if (sum != c.flow.estates)
            out << u"sum %1 of %2"_s.arg(sum).arg(c.flow.estates);
        return out;
    }

    // The row of the first heir of this kind in a division.
    static qint64 rowOf(const CaseSession &s, qint64 kind)
    {
        for (const ResultRow &r : s.result().rows) {
            if (r.murisId == kind)
                return r.id;
        }
        return 0;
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

    // The câmia's money is what each estate actually paid, carried from estate to estate; its
    // percentages are the table's, in the same order of persons.
    void camiaMoney_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("estate");
        QTest::addColumn<QString>("bequest");    // "V@KIND|consent": a bequest, to the heir of KIND or a stranger (0)
        QTest::addColumn<QStringList>("deaths"); // "dead|heirs|own"
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("stage"); // the last stage line
        // The brother, barred by the sons, leaves 100 of his own to his son (4) and daughter (5).
        QTest::newRow("own property of a dead heir who held nothing")
            << u"16x2 10"_s << u"1000"_s << QString() << QStringList{u"3|16 14|100"_s}
            << QStringList{u"1: 50000 5000"_s, u"2: 50000 5000"_s, u"4: 6667 0"_s, u"5: 3333 0"_s}
            << u"2. Muris: (AB) Erkek Kardeşi (3. kişi): ilk terekeden payı yok; meselesi tabloya bir şey katmaz."_s;
        // Everybody allows 100 to the daughter: son 600, daughter 300 + 100. She leaves her 400 to her
        // husband and her brother: 6 = son 5, husband 1.
        QTest::newRow("a bequest to an heir who then dies")
            << u"16 14"_s << u"1000"_s << u"100@14|hepsi"_s << QStringList{u"2|4 10=1|0"_s}
            << QStringList{u"1: 80000 8333"_s, u"3: 20000 1667"_s}
            << u"2. Muris: Kızı (2. kişi): payı 1, meselesi 2: tebâyün; ilk mesele 2 ile, mirasçılarının payları 1 ile "
               u"çarpıldı."_s;
        // Husband and sister; a half to a stranger that only the husband allows: he keeps 250 and
        // his son gets them, the sister 333,34.
        QTest::newRow("who bore a bequest")
            << u"4 11"_s << u"1000"_s << u"1/2@0|4"_s << QStringList{u"1|16|0"_s}
            << QStringList{u"2: 33334 5000"_s, u"3: 25000 5000"_s}
            << u"2. Muris: Kocası (1. kişi): payı 1, meselesi 1: temâsül (payı meselesine "
               u"bölünür); tablo olduğu gibi kalır, mirasçılarının payları 1 ile çarpıldı."_s;
        // The daughter leaves only a son who is not a Muslim: her 7/24 is the treasury's.
        QTest::newRow("a dead heir nobody inherits from")
            << u"16 14 5"_s << u"1000"_s << QString() << QStringList{u"2|16:g|0"_s}
            << QStringList{u"1: 58333 5833"_s, u"3: 12500 1250"_s, u"Hazine: 29167 2917"_s}
            << u"2. Muris: Kızı (2. kişi): payı 7; ona mirasçı olan yok, payı Beytülmal'e (Hazine'ye) kalır."_s;
        QTest::newRow("a dead heir with no heirs entered")
            << u"16 14 5"_s << u"1000"_s << QString() << QStringList{u"2||0"_s}
            << QStringList{u"1: 58333 5833"_s, u"3: 12500 1250"_s, u"Hazine: 29167 2917"_s}
            << u"2. Muris: Kızı (2. kişi): payı 7; ona mirasçı olan yok, payı Beytülmal'e (Hazine'ye) kalır."_s;
    }

    void camiaMoney()
    {
        QFETCH(QString, first);
        QFETCH(QString, estate);
        QFETCH(QString, bequest);
        QFETCH(QStringList, deaths);
        QFETCH(QStringList, expected);
        QFETCH(QString, stage);
        Case c(first, estate);
        if (!bequest.isEmpty()) {
            const QString value = bequest.section(u'@', 0, 0), to = bequest.section(u'@', 1).section(u'|', 0, 0);
            const QString consent = bequest.section(u'|', 1);
            Bequest b{u"V"_s, Case::rowOf(c.session, to.toLongLong()), QString(), 0, 0};
            if (value.contains(u'/'))
                QVERIFY(Settlement::parseFraction(value, b.numerator, b.denominator));
            else
                b.amountDigits = value;
            c.session.setBequests({b});
            if (consent == u"hepsi"_s)
                c.session.setConsent(ConsentMode::Everybody);
            else
                c.session.setConsent(ConsentMode::Selected, {Case::rowOf(c.session, consent.toLongLong())});
        }
        for (const QString &d : deaths)
            c.die(d.section(u'|', 0, 0).toInt(), d.section(u'|', 1, 1), d.section(u'|', 2));
        QCOMPARE(c.money(), expected);
        QCOMPARE(c.deaths().camia().stageTexts.last(), stage);
        // The report's table has the treasury's line whenever the list does.
        const QStringList report = c.session.report(ResultReport::Kind::Summary);
        QCOMPARE(report.contains(u"* Beytülmal (Hazine)"_s), expected.last().startsWith(u"Hazine"_s));
        // Nobody dead is among the living.
        for (const PersonRef &p : c.deaths().camia().persons)
            QCOMPARE(c.deaths().deathOf(p), 0);
        QVERIFY(c.prompt.messages.isEmpty());
    }

    // A dead heir's own funeral costs, debts and bequests come out of his whole estate (his own
    // property and what he received), his own heirs allowing or not; the first estate stays as it was.
    void deadHeirsOwnSettlement()
    {
        // Daughter 1/3 and son 2/3 of 1.200; the son leaves 600 of his own, a widow and his sister.
        Case c(u"14 16"_s, u"1200"_s);
        const int son = c.die(2, u"5 11=1"_s, u"600"_s);
        CaseSession &his = c.deaths().division(son);
        QCOMPARE(his.received(), 80000);
        // His 1.400 less his funeral 100 and a debt of 200: 1.100; a half of it to a charity, his
        // sister alone allowing more than the third (366,66): the widow keeps a quarter of 733,34,
        // the sister three quarters of 550.
        his.setFuneral(u"100"_s);
        his.setCreditors({{u"Banka"_s, u"200"_s}});
        his.setBequests({{u"Vakıf"_s, 0, QString(), 1, 2}});
        his.setConsent(ConsentMode::Selected, {Case::rowOf(his, 11)});
        const SettlementResult &s = his.result().settlement;
        QCOMPARE(s.gross, 140000);
        QCOMPARE(s.remaining, 110000);
        // The sister gives 3/4 of the 183,33… beyond the third: the charity 366,66… + 137,50.
        QCOMPARE(s.bequests[0].paid, 50416);
        QCOMPARE(his.result().rows[0].kurus, 18334); // widow: 1/4 of 733,34 and the rounding
        QCOMPARE(his.result().rows[1].kurus, 41250); // sister: 3/4 of 550
        QVERIFY(his.result().rows[1].bearsBequest);
        // The first estate is untouched; the sister has 400 + 412,50.
        QCOMPARE(c.session.result().rows[0].kurus, 40000);
        QCOMPARE(c.money(), (QStringList{u"1: 81250 8333"_s, u"3: 18334 1667"_s}));
        QCOMPARE(c.deaths().camia().flow.paidOut, 10000 + 20000 + 50416);
        // A bequest names one of his own heirs or nobody.
        QVERIFY_THROWS_EXCEPTION(VarzunError, his.setBequests({{u"X"_s, 99, u"1"_s, 0, 0}}));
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
        // The daughter's own estate owes 1.000 and leaves a quarter to her husband's brother's
        // school; only her mother allows more than the third.
        CaseSession &daughter = c.deaths().division(2);
        daughter.setFuneral(u"50"_s);
        daughter.setCreditors({{u"Ali"_s, u"1000"_s}});
        daughter.setBequests({{u"Okul"_s, 0, QString(), 1, 2}, {u"Kocası"_s, Case::rowOf(daughter, 4), u"10"_s, 0, 0}});
        daughter.setConsent(ConsentMode::Selected, {Case::rowOf(daughter, 7)});
        daughter.setBequestView(BequestView::Imameyn);
        const QStringList expected = c.camia();
        const QStringList money = c.money();
        const SettlementInput saved = daughter.settlementInput();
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
        // Her settlement, her heirs named by their rows in the reopened case.
        const SettlementInput &back = reopened.deaths().division(2).settlementInput();
        QCOMPARE(back.funeralDigits, saved.funeralDigits);
        QCOMPARE(back.creditors, saved.creditors);
        QCOMPARE(back.bequests.size(), 2);
        QCOMPARE(back.bequests[1].heirId, Case::rowOf(reopened.deaths().division(2), 4));
        QCOMPARE(back.consentingHeirs, QSet<qint64>{Case::rowOf(reopened.deaths().division(2), 7)});
        QCOMPARE(back.view, BequestView::Imameyn);
        QStringList moneyBack;
        for (qsizetype i = 0; i < o.persons.size(); ++i)
            moneyBack << u"%1: %2 %3"_s.arg(reopened.deaths().person(o.persons[i])->number)
                             .arg(o.kurus[i])
                             .arg(o.percentHundredths[i]);
        QCOMPARE(moneyBack, money);

        // A file linking a person who died before is refused, and the open case stays.
        CaseDocument bad = reopened.document();
        bad.deaths[1].heirPersons[0] = 2; // the dead son as the daughter's husband
        QVERIFY_THROWS_EXCEPTION(VarzunError, CaseSession::check(bad));
        QCOMPARE(reopened.deaths().divisionCount(), 3);
    }
};

QTEST_GUILESS_MAIN(SuccessiveDeathsTest)
#include "tst_successivedeaths.moc"
