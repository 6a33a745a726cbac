#include "ScriptedPrompt.h"
#include "case/CaseSession.h"
#include "casefile/CaseDocument.h"
#include "casefile/FlatCaseState.h"
#include "storage/Td.h"
#include "storage/VarzunError.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// "KOD[xADET][=KİŞİ][:g]" heirs of one division as the heir lists write them: ":g" an heir who is not
// a Muslim, "=KİŞİ" a person already in the case (numbered as the lists number them).
void addHeirs(const QString &heirs, QList<CaseHeir> &out, QList<int> *persons = nullptr)
{
    static const QRegularExpression re(u"^(\\d+)(?:x(\\d+))?(?:=(\\d+))?(:g)?$"_s);
    for (const QString &item : heirs.split(u' ', Qt::SkipEmptyParts)) {
        const auto m = re.match(item);
        QVERIFY2(m.hasMatch(), qPrintable(item));
        const int count = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
        for (int i = 0; i < count; ++i) {
            CaseHeir h;
            h.kind = m.captured(1).toLongLong();
            h.answers.Musluman = m.captured(4).isEmpty();
            out << h;
            if (persons)
                *persons << m.captured(3).toInt();
        }
    }
}

// One case with later deaths as the heir lists enter it: the first division's heirs, then each dead
// heir with his own; persons are the first division's heirs in order, then each death's new heirs.
struct Case
{
    static inline int serial = 0;
    Td db{u"succession-"_s + QString::number(++serial)};
    ScriptedPrompt prompt;
    CaseSession session{db, prompt};
    CaseDocument document;

    explicit Case(const QString &firstHeirs, const QString &estate = u"0"_s,
                  Calculation::KindredMethod method = Calculation::KindredMethod::Muhammed)
    {
        db.openInMemory();
        document.settlement.grossDigits = estate;
        document.method = method;
        addHeirs(firstHeirs, document.heirs);
        session.load(document, {});
    }

    // Person `dead` died before the division, leaving these heirs (and property of his own). Returns
    // his division's index.
    int die(int dead, const QString &heirs, const QString &own = u"0"_s, bool together = false)
    {
        DeathDocument d;
        d.deceasedPerson = dead;
        d.ownPropertyDigits = own;
        d.settlement.grossDigits = own;
        d.simultaneous = together;
        addHeirs(heirs, d.heirs, &d.heirPersons);
        document.deaths << d;
        session.load(document, {});
        return session.divisionOf(dead);
    }

    // The person of the first line of this kind in a division.
    int personOf(int division, qint64 kind) const
    {
        for (const ResultRow &r : session.result(division).rows) {
            if (r.murisId == kind)
                return r.person;
        }
        return 0;
    }

    // "person: kuruş percent" for every living person of the câmia, by number, then the
    // treasury's; the amounts with what estates paid to others make up every estate.
    QStringList money() const
    {
        const CamiaOutcome &c = *session.camia();
        QStringList out;
        qint64 sum = c.treasuryKurus + c.flow.paidOut;
        for (qsizetype i = 0; i < c.persons.size(); ++i) {
            out << u"%1: %2 %3"_s.arg(c.persons[i]).arg(c.kurus[i]).arg(c.percentHundredths[i]);
            sum += c.kurus[i];
        }
        if (c.hasTreasury())
            out << u"Hazine: %1 %2"_s.arg(c.treasuryKurus).arg(c.treasuryPercentHundredths);
        if (sum != c.flow.estates)
            out << u"sum %1 of %2"_s.arg(sum).arg(c.flow.estates);
        return out;
    }

    // "person: share/denominator" for every living person with a share, by person number.
    static QStringList camia(const CaseSession &s)
    {
        const CamiaOutcome &c = *s.camia();
        QStringList out;
        qint64 sum = 0;
        for (PersonId p : c.table.persons) {
            out << u"%1: %2/%3"_s.arg(p).arg(c.table.shares.value(p)).arg(c.table.denominator);
            sum += c.table.shares.value(p);
        }
        // The combined table hands out the whole estate.
        if (sum != c.table.denominator)
            out << u"sum %1"_s.arg(sum);
        return out;
    }
};

// The same family with dates in place of the order of the deaths: the first deceased dies in 2000,
// the k-th later death in 2000 + k (deaths entered together share their year), and the estate is
// divided in 2030.
CaseState dated(CaseState s)
{
    for (Person &p : s.family.persons) {
        if (p.id == s.deceased) {
            p.death = GenealogyDate::fromDay(2000, 1, 1);
        } else if (p.laterDeathRank > 0) {
            p.death = GenealogyDate::fromDay(2000 + p.laterDeathRank, 6, 1);
            p.laterDeathRank = 0;
        }
    }
    s.divisionDate = GenealogyDate::fromDay(2030, 1, 1);
    return s;
}

} // namespace

// Heirs who die before the division: each stage's own division, the combined table (câmia) with
// every living person's share of the first estate, money with property of the dead heirs' own,
// and what the lists cannot say.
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
        QCOMPARE(Case::camia(c.session), expected);
        QCOMPARE(c.session.camia()->stageTexts.size(), deaths.size());
        QVERIFY(c.prompt.messages.isEmpty());

        // Each stage is an ordinary division of the same heirs.
        for (int d = 1; d < c.session.divisionCount(); ++d) {
            Td db(u"ordinary"_s);
            db.openInMemory();
            ScriptedPrompt prompt;
            CaseSession alone(db, prompt);
            alone.startMode(CalculationMode::Direct, {}, u"0"_s);
            alone.setMethod(c.session.method());
            const QList<ResultRow> rows = c.session.result(d).rows;
            for (const ResultRow &r : rows)
                QCOMPARE(alone.admit(r.murisId, r.answers), QString());
            QCOMPARE(alone.result().rows.size(), rows.size());
            for (qsizetype i = 0; i < rows.size(); ++i)
                QCOMPARE(alone.result().rows[i].total() * rows[i].denominator,
                         rows[i].total() * alone.result().rows[i].denominator);
        }

        // The same family with dates and a division date finds the same later deaths by itself.
        Td db(u"dated"_s);
        db.openInMemory();
        ScriptedPrompt prompt;
        CaseSession byDates(db, prompt);
        byDates.load(dated(c.session.state()), {});
        QCOMPARE(byDates.divisionCount(), c.session.divisionCount());
        QCOMPARE(Case::camia(byDates), expected);
    }

    void stageTexts()
    {
        Case c(u"16 14"_s);
        c.die(1, u"5 11=2"_s);
        const CamiaOutcome &o = *c.session.camia();
        QCOMPARE(o.table.stages.size(), 1);
        QCOMPARE(o.table.stages[0].relation, CamiaStage::Relation::Tevafuk);
        QCOMPARE(o.stageTexts[0], u"2. Muris: Oğlu (1. kişi): payı 2, meselesi 4: 2 ile tevâfuk; ilk mesele 2 ile, "
                                  u"mirasçılarının payları 1 ile çarpıldı."_s);
        QCOMPARE(c.session.divisionTitle(1), u"2. Muris: Oğlu (1. kişi)"_s);
        QCOMPARE(c.session.personName(3), u"Oğlu → Hanımı"_s);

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
        // With no heirs entered her brother is still hers by the family's ties; the lists of an
        // old case say he is not, and are kept.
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
            // The lists name an heir by his place among them.
            const auto place = [&c](qint64 kind) -> qint64 {
                for (qsizetype i = 0; i < c.document.heirs.size(); ++i) {
                    if (c.document.heirs[i].kind == kind)
                        return i + 1;
                }
                return 0;
            };
            const QString value = bequest.section(u'@', 0, 0), to = bequest.section(u'@', 1).section(u'|', 0, 0);
            const QString consent = bequest.section(u'|', 1);
            Bequest b{u"V"_s, place(to.toLongLong()), QString(), 0, 0};
            if (value.contains(u'/'))
                QVERIFY(Settlement::parseFraction(value, b.numerator, b.denominator));
            else
                b.amountDigits = value;
            c.document.settlement.bequests = {b};
            c.document.settlement.consent = consent == u"hepsi"_s ? ConsentMode::Everybody : ConsentMode::Selected;
            if (consent != u"hepsi"_s)
                c.document.settlement.consentingHeirs = {place(consent.toLongLong())};
        }
        for (const QString &d : deaths)
            c.die(d.section(u'|', 0, 0).toInt(), d.section(u'|', 1, 1), d.section(u'|', 2));
        QCOMPARE(c.money(), expected);
        QCOMPARE(c.session.camia()->stageTexts.last(), stage);
        // The report's table has the treasury's line whenever the list does.
        const QStringList report = c.session.report(ResultReport::Kind::Summary);
        QCOMPARE(report.contains(u"* Beytülmal (Hazine)"_s), expected.last().startsWith(u"Hazine"_s));
        // Nobody dead is among the living.
        for (PersonId p : c.session.camia()->persons)
            QVERIFY(!c.session.state().family.person(p)->isDead());
        QVERIFY(c.prompt.messages.isEmpty());
    }

    // A dead heir's own funeral costs, debts and bequests come out of his whole estate (his own
    // property and what he received), his own heirs allowing or not; the first estate stays as it was.
    void deadHeirsOwnSettlement()
    {
        // Daughter 1/3 and son 2/3 of 1.200; the son leaves 600 of his own, a widow and his sister.
        Case c(u"14 16"_s, u"1200"_s);
        const int son = c.die(2, u"5 11=1"_s, u"600"_s);
        QCOMPARE(c.session.division(son).received, 80000);
        // His 1.400 less his funeral 100 and a debt of 200: 1.100; a half of it to a charity, his
        // sister alone allowing more than the third (366,66): the widow keeps a quarter of 733,34,
        // the sister three quarters of 550.
        c.session.setFuneral(son, u"100"_s);
        c.session.setCreditors(son, {{u"Banka"_s, u"200"_s}});
        c.session.setBequests(son, {{u"Vakıf"_s, 0, QString(), 1, 2}});
        c.session.setConsent(son, ConsentMode::Selected, {c.personOf(son, 11)});
        const CaseResult &his = c.session.result(son);
        const SettlementResult &s = his.settlement;
        QCOMPARE(s.gross, 140000);
        QCOMPARE(s.remaining, 110000);
        // The sister gives 3/4 of the 183,33… beyond the third: the charity 366,66… + 137,50.
        QCOMPARE(s.bequests[0].paid, 50416);
        QCOMPARE(his.rows[0].kurus, 18334); // widow: 1/4 of 733,34 and the rounding
        QCOMPARE(his.rows[1].kurus, 41250); // sister: 3/4 of 550
        QVERIFY(his.rows[1].bearsBequest);
        // The first estate is untouched; the sister has 400 + 412,50.
        QCOMPARE(c.session.result().rows[0].kurus, 40000);
        QCOMPARE(c.money(), (QStringList{u"1: 81250 8333"_s, u"3: 18334 1667"_s}));
        QCOMPARE(c.session.camia()->flow.paidOut, 10000 + 20000 + 50416);
        // A bequest names one of his own heirs or nobody; undo takes each step back.
        QVERIFY_THROWS_EXCEPTION(VarzunError, c.session.setBequests(son, {{u"X"_s, 99, u"1"_s, 0, 0}}));
        c.session.undo();
        QCOMPARE(c.session.settlementInput(son).consent, ConsentMode::Nobody);
        c.session.undo();
        QVERIFY(c.session.settlementInput(son).bequests.isEmpty());
        c.session.redo();
        QCOMPARE(c.session.settlementInput(son).bequests.size(), 1);
    }

    // The dead son's own 600 goes only to his own heirs: widow 1/4, sister 3/4 (she takes the return).
    void ownPropertyGoesToHisHeirs()
    {
        Case c(u"16 14"_s, u"1200"_s);
        c.die(1, u"5 11=2"_s, u"600"_s);
        const CamiaOutcome &o = *c.session.camia();
        QVERIFY(o.ownProperty);
        QVERIFY(!o.notes.isEmpty());
        QCOMPARE(o.kurus, (QList<qint64>{145000, 35000}));
        QCOMPARE(o.percentHundredths, (QList<qint64>{8333, 1667}));
    }

    // What the lists may not say about the later deaths, in their own words.
    void refusals_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("deaths"); // "dead|heirs|together"
        QTest::addColumn<QString>("message");
        QTest::newRow("dies twice") << u"16 14 5"_s << QStringList{u"1|16|0"_s, u"1||0"_s} << u"zaten vefat etmiş"_s;
        QTest::newRow("the dead son himself") << u"16 14 5"_s << QStringList{u"1|16=1|0"_s}
                                              << u"kendisine mirasçı olamaz"_s;
        QTest::newRow("the daughter as a brother") << u"16 14 5"_s << QStringList{u"1|10=2|0"_s} << u"olamaz"_s;
        QTest::newRow("a husband for a dead man") << u"16 14 5"_s << QStringList{u"1|4|0"_s} << u"kocası olamaz"_s;
        QTest::newRow("the son, dead before, as the widow's son")
            << u"16 14 5"_s << QStringList{u"1|16|0"_s, u"3|16=1|0"_s} << u"hayatta değildi"_s;
        QTest::newRow("together with the previous as his heir")
            << u"16x2"_s << QStringList{u"1|10=2|0"_s, u"2||1"_s} << u"aynı anda"_s;
        QTest::newRow("together for the first death") << u"16x2"_s << QStringList{u"1||1"_s} << u"aynı anda"_s;
    }
    void refusals()
    {
        QFETCH(QString, first);
        QFETCH(QStringList, deaths);
        QFETCH(QString, message);
        CaseDocument document;
        addHeirs(first, document.heirs);
        for (const QString &d : deaths) {
            DeathDocument death;
            death.deceasedPerson = d.section(u'|', 0, 0).toInt();
            death.simultaneous = d.section(u'|', 2) == u"1"_s;
            addHeirs(d.section(u'|', 1, 1), death.heirs, &death.heirPersons);
            document.deaths << death;
        }
        try {
            FlatCaseState::of(document);
            QFAIL("the lists should have been refused");
        } catch (const VarzunError &e) {
            QVERIFY2(e.message().contains(message), qPrintable(e.message()));
        }
    }

    // A death in the window's way: the person is marked, his division follows from the family, his
    // own heirs are entered there; the mark taken back takes the division; a later death together
    // with the previous one inherits nothing from it.
    void markingDeaths()
    {
        Case c(u"16 14"_s, u"1200"_s);
        const int son = c.session.markDead(1, u"0"_s, false);
        QCOMPARE(son, 1);
        // His sister is his heir by the family's ties (half-sister: the lists gave no mother).
        QCOMPARE(c.session.result(son).rows.size(), 1);
        QCOMPARE(c.session.result(son).rows[0].person, 2);
        QCOMPARE(c.session.admit(son, 5), QString());
        QVERIFY(!c.session.admit(son, 4).isEmpty()); // a husband for a man: refused, nothing changes
        QCOMPARE(c.session.result(son).rows.size(), 2);
        QVERIFY_THROWS_EXCEPTION(VarzunError, c.session.markDead(1, u"0"_s, false));
        // The daughter dies with him: neither inherits from the other.
        const int daughter = c.session.markDead(2, u"0"_s, true);
        QVERIFY(daughter > 0);
        QVERIFY(c.session.division(son).rowsOfPerson(2).isEmpty());
        QVERIFY(c.session.division(daughter).rowsOfPerson(1).isEmpty());
        c.session.removeDeath(2);
        QCOMPARE(c.session.divisionCount(), 2);
        QCOMPARE(c.session.division(son).rowsOfPerson(2).size(), 1);
        c.session.removeDeath(1);
        QCOMPARE(c.session.divisionCount(), 1);
        // The widow his division brought in (person 4: the lists' heirs come first, then the
        // deceased) goes with it; undone, the death comes back with her.
        QVERIFY(!c.session.state().family.person(4));
        c.session.undo();
        QCOMPARE(c.session.divisionCount(), 2);
        QCOMPARE(c.session.personName(4), u"Oğlu → Hanımı"_s);
    }

    // Removing the dead heir's row takes his death with him.
    void removals()
    {
        Case c(u"16 14"_s);
        c.session.markDead(1, u"0"_s, false);
        QCOMPARE(c.session.divisionCount(), 2);
        c.session.remove(0, c.session.division(0).rowsOfPerson(1).value(0));
        QCOMPARE(c.session.divisionCount(), 1);
        QVERIFY(!c.session.state().family.person(1));
        c.session.undo();
        QCOMPARE(c.session.divisionCount(), 2);
    }

    void caseFileKeepsTheDeaths()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"munasaha.varzun"_s);
        Case c(u"5 16 14"_s, u"24000"_s);
        c.die(2, u"7=1 11=3"_s, u"500"_s);
        const int daughter = c.die(3, u"4 7=1"_s);
        // The daughter's own estate owes 1.000 and leaves a half to a school; only her mother
        // allows more than the third.
        c.session.setFuneral(daughter, u"50"_s);
        c.session.setCreditors(daughter, {{u"Ali"_s, u"1000"_s}});
        c.session.setBequests(daughter, {{u"Okul"_s, 0, QString(), 1, 2},
                                         {u"Kocası"_s, c.personOf(daughter, 4), u"10"_s, 0, 0}});
        c.session.setConsent(daughter, ConsentMode::Selected, {c.personOf(daughter, 7)});
        c.session.setBequestView(daughter, BequestView::Imameyn);
        const QStringList expected = Case::camia(c.session);
        const QStringList money = c.money();
        const SettlementInput saved = c.session.settlementInput(daughter);
        c.session.save(file);

        Td db(u"succession-reopen"_s);
        db.openInMemory();
        ScriptedPrompt prompt;
        CaseSession reopened(db, prompt);
        reopened.open(file);
        QCOMPARE(reopened.state(), c.session.state());
        QCOMPARE(reopened.divisionCount(), 3);
        QCOMPARE(reopened.settlementInput(1).grossDigits, u"500"_s);
        QCOMPARE(Case::camia(reopened), expected);
        QCOMPARE(reopened.settlementInput(daughter), saved);
        QStringList moneyBack;
        const CamiaOutcome &o = *reopened.camia();
        for (qsizetype i = 0; i < o.persons.size(); ++i)
            moneyBack << u"%1: %2 %3"_s.arg(o.persons[i]).arg(o.kurus[i]).arg(o.percentHundredths[i]);
        QCOMPARE(moneyBack, money);
    }
};

QTEST_GUILESS_MAIN(SuccessiveDeathsTest)
#include "tst_successivedeaths.moc"
