/*
 * Checks the share calculation through CaseFixture, which supplies a Hisse table, a ScriptedPrompt
 * and the calculator object. Table-driven cases write a family as kind codes, queue any yes/no
 * answers, call HisseleriYaz and read the rows back as HisseRow to compare shares, notes and the
 * invariants of a finished run. Narrower tests write Payda or share columns straight into the
 * table with SQL and call OKEK_, OBEB_ or OBEB_Reddiye alone, checking the Okek or Obeb they
 * leave. The last two tests make a run fail, once by overflow and once through a trigger, and
 * check that the shares are cleared while the rows remain.
 */
#include "calc/Calculation.h"
#include "calc/CalculationTexts.h"
#include "case/HeirRows.h"
#include "storage/HisseRow.h"
#include "storage/Td.h"
#include "storage/VarzunError.h"
#include "CaseFixture.h"
#include "ScriptedPrompt.h"

#include <QRegularExpression>
#include <QTest>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// A row takes part in the shares only with Musluman 1 and both EvAl and OlumSebep 0; family()
// requires every other row to end with no share and no denominator.
bool eligible(const HisseRow &r)
{
    return r.Musluman == 1 && r.EvAl == 0 && r.OlumSebep == 0;
}

// "EF,AS,RD/PAYDA" or "-" (nothing).
struct Expected
{
    // Set only for the text "-", meaning the kind must get no share; the four numbers then stay 0.
    bool nothing = false;
    qint64 ef = 0, as = 0, rd = 0, payda = 0;
};

// Splits at '/' and then at ','; for "2,0,1/9" this gives ef 2, as 0, rd 1, payda 9. Missing parts
// read as 0 through QStringList::value.
Expected parseExpected(const QString &text)
{
    Expected e;
    if (text == u"-"_s) {
        e.nothing = true;
        return e;
    }
    const QStringList parts = text.split(u'/');
    const QStringList nums = parts.value(0).split(u',');
    e.ef = nums.value(0).toLongLong();
    e.as = nums.value(1).toLongLong();
    e.rd = nums.value(2).toLongLong();
    e.payda = parts.value(1).toLongLong();
    return e;
}

// Compares by cross-multiplying instead of dividing: 3/12 against 1/4 gives 3×4 = 12 and 1×12 =
// 12, so they match. With both denominators 0 any numerators pass, which is why family() first
// demands a positive Payda.
bool sameFraction(qint64 n1, qint64 d1, qint64 n2, qint64 d2)
{
    return n1 * d2 == n2 * d1;
}

QString show(const HisseRow &r)
{
    // Prints the three share columns, then Hisse_ZE, then Payda, so an exact expectation is
    // written with a 0 in the fourth place.
    return u"%1,%2,%3,%4/%5"_s.arg(r.Hisse_EF).arg(r.Hisse_AS).arg(r.Hisse_Red).arg(r.Hisse_ZE).arg(r.Payda);
}

} // namespace

// The share rules end to end: each case is a family, entered as rows of Hisse, run through
// HisseleriYaz, and compared with shares worked out by hand or taken from the teaching
// windows' worked examples. Every case also checks the invariants of a finished run.
class CalculationTest : public QObject
{
    Q_OBJECT

private slots:
    void family_data();
    void family();
    void noEligibleHeirLeavesOnlyTheRemainderNote_data();
    void noEligibleHeirLeavesOnlyTheRemainderNote();
    void wifeAloneHandsTheRemainderOn();
    void okek_data();
    void okek();
    void obeb_data();
    void obeb();
    void obebReddiyeSkipsSpouses();
    void overflowStopsTheRunAndClearsShares();
    void databaseFailurePartWayClearsShares();
};

void CalculationTest::family_data()
{
    // heirs: KOD[xADET][:flags]. expected: per kind, "kind:EF,AS,RD/PAYDA" compared exactly,
    // "kind~EF,AS,RD/PAYDA" compared as fractions (figures stated before the final reduction),
    // or "kind:-" (receives nothing). notes: the notes that must be set; the others among
    // Edit2, Edit3, Edit4, Edit8, Edit10 must stay "0". answers: y/n for the Hicariye question.
    QTest::addColumn<QString>("heirs");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("answers");

    // Driver
    QTest::newRow("husband and full sister use the estate up") << u"4 11"_s << u"4:1,0,0/2 11:1,0,0/2"_s
                                                                << u"Edit9=0"_s << QString();
    // Each of the three rows gets 2+0+1 = 3 parts, and three rows give 9, the common denominator
    // the run must reach.
    QTest::newRow("three daughters as three rows") << u"14x3"_s << u"14:2,0,1/9"_s << QString() << QString();
    QTest::newRow("daughter and a non-Muslim son") << u"14 16:g"_s << u"14:1,0,1/2 16:-"_s << QString() << QString();
    QTest::newRow("son who caused the death, adopted son, given-away son")
        << u"16:s 16:a 16:v"_s << u"16:0,1,0/1"_s << QString() << QString();

    // Spouses, parents, grandparents
    QTest::newRow("husband and full brother") << u"4 10"_s << u"4:1,0,0/2 10:0,1,0/2"_s << QString() << QString();
    // Husband 3, mother 1 and father's residue 2 add up to 6, the denominator, and Edit10 must
    // read 1.
    QTest::newRow("husband, father, mother")
        << u"4 6 7"_s << u"4:3,0,0/6 7:1,0,0/6 6:0,2,0/6"_s << u"Edit10=1"_s << QString();
    QTest::newRow("wife, father, mother")
        << u"5 6 7"_s << u"5~1,0,0/4 7~3,0,0/12 6~0,6,0/12"_s << u"Edit10=1"_s << QString();
    QTest::newRow("two wives, father, mother")
        << u"5x2 6 7"_s << u"5~1,0,0/8 7~6,0,0/24 6~0,12,0/24"_s << u"Edit10=1"_s << QString();
    QTest::newRow("mother and one uterine brother") << u"7 8"_s << u"7~1,0,1/3 8~1,0,1/6"_s << QString() << QString();
    QTest::newRow("mother, uterine brother, consanguine sister")
        << u"7 8 13"_s << u"7:5,0,1/30 8:5,0,1/30 13:15,0,3/30"_s << QString() << QString();
    QTest::newRow("husband and mother without father") << u"4 7"_s << u"4:3,0,0/6 7:2,0,1/6"_s << QString()
                                                        << QString();
    QTest::newRow("father, grandfather, daughter")
        << u"6 1 14"_s << u"6:1,2,0/6 14:3,0,0/6 1:-"_s << QString() << QString();
    QTest::newRow("grandfather and daughter") << u"1 14"_s << u"1:1,2,0/6 14:3,0,0/6"_s << QString() << QString();
    QTest::newRow("grandfather and husband") << u"1 4"_s << u"4:1,0,0/2 1:0,1,0/2"_s << QString() << QString();
    // Each grandmother has 1 fixed and 5 returned, so 6+6 = 12.
    QTest::newRow("both grandmothers") << u"2 3"_s << u"2:1,0,5/12 3:1,0,5/12"_s << QString() << QString();
    QTest::newRow("both grandmothers and father")
        << u"2 3 6"_s << u"2:- 3:1,0,0/6 6:0,5,0/6"_s << QString() << QString();
    QTest::newRow("mother and both grandmothers") << u"7 2 3"_s << u"7:1,0,2/3 2:- 3:-"_s << QString() << QString();
    QTest::newRow("husband and son's daughter") << u"4 15"_s << u"4:1,0,0/4 15:2,0,1/4"_s << QString() << QString();

    // Daughters, granddaughters, sisters
    QTest::newRow("one daughter") << u"14"_s << u"14:1,0,1/2"_s << QString() << QString();
    QTest::newRow("daughter and two son's daughters")
        << u"14 15x2"_s << u"14:12,0,6/24 15:2,0,1/24"_s << QString() << QString();
    QTest::newRow("two daughters and a son's daughter")
        << u"14x2 15"_s << u"14:2,0,1/6 15:-"_s << QString() << QString();
    QTest::newRow("son and daughter") << u"16 14"_s << u"16:0,2,0/3 14:0,1,0/3"_s << QString() << QString();
    QTest::newRow("one full sister") << u"11"_s << u"11:1,0,1/2"_s << QString() << QString();
    QTest::newRow("two full sisters") << u"11x2"_s << u"11:2,0,1/6"_s << QString() << QString();
    QTest::newRow("full sister beside a daughter") << u"11 14"_s << u"14:1,0,0/2 11:0,1,0/2"_s << QString()
                                                   << QString();
    QTest::newRow("full sister and son's son's son") << u"11 18"_s << u"18:0,1,0/1 11:-"_s << QString() << QString();
    QTest::newRow("husband, son's son's daughter, full sister")
        << u"4 19 11"_s << u"4:1,0,0/4 19:2,0,0/4 11:0,1,0/4"_s << QString() << QString();
    QTest::newRow("son's son's daughter and consanguine sister")
        << u"19 13"_s << u"19:1,0,0/2 13:0,1,0/2"_s << QString() << QString();
    QTest::newRow("full sister and consanguine sister")
        << u"11 13"_s << u"11:6,0,3/12 13:2,0,1/12"_s << QString() << QString();
    QTest::newRow("two full sisters and a consanguine sister")
        << u"11x2 13"_s << u"11:2,0,1/6 13:-"_s << QString() << QString();
    QTest::newRow("uterine brother and sister") << u"8 9"_s << u"8:1,0,2/6 9:1,0,2/6"_s << QString() << QString();
    QTest::newRow("uterine siblings beside a daughter")
        << u"8 9 14"_s << u"8:- 9:- 14:1,0,1/2"_s << QString() << QString();
    QTest::newRow("son's son's daughter with daughter and son's daughter")
        << u"19 14 15"_s << u"19:- 14:6,0,3/12 15:2,0,1/12"_s << QString() << QString();

    // Residuaries
    QTest::newRow("one son alone") << u"16"_s << u"16:0,1,0/1"_s << QString() << QString();
    QTest::newRow("two sons alone") << u"16x2"_s << u"16:0,1,0/2"_s << QString() << QString();
    QTest::newRow("wife and son") << u"5 16"_s << u"5:1,0,0/8 16:0,7,0/8"_s << u"Edit9=7"_s << QString();
    QTest::newRow("wife, son, daughter")
        << u"5 16 14"_s << u"5:3,0,0/24 16:0,14,0/24 14:0,7,0/24"_s << u"Edit9=21"_s << QString();
    QTest::newRow("husband and father") << u"4 6"_s << u"4:1,0,0/2 6:0,1,0/2"_s << QString() << QString();
    QTest::newRow("wife, two full brothers, full sister")
        << u"5 10x2 11"_s << u"5:5,0,0/20 10:0,6,0/20 11:0,3,0/20"_s << QString() << QString();
    QTest::newRow("daughter, full sister, two full brother's sons")
        << u"14 11 24x2"_s << u"14~2,0,0/4 11~0,2,0/4 24:-"_s << QString() << QString();
    QTest::newRow("daughter, consanguine sister and brother")
        << u"14 13 12"_s << u"14:3,0,0/6 12:0,2,0/6 13:0,1,0/6"_s << QString() << QString();
    QTest::newRow("two daughters, son's daughter, son's son's son")
        << u"14x2 15 18"_s << u"14:3,0,0/9 18:0,2,0/9 15:0,1,0/9"_s << u"Edit8=1"_s << QString();
    QTest::newRow("wife and two full paternal uncles")
        << u"5 20x2"_s << u"5:2,0,0/8 20:0,3,0/8"_s << QString() << QString();
    QTest::newRow("three consanguine uncle's sons alone") << u"23x3"_s << u"23:0,1,0/3"_s << QString() << QString();
    QTest::newRow("two consanguine brothers alone") << u"12x2"_s << u"12:0,1,0/2"_s << QString() << QString();

    // 'Awl, radd, Hicariye
    QTest::newRow("husband and two full sisters")
        << u"4 11x2"_s << u"4:3,0,0/7 11:2,0,0/7"_s << u"Edit2=1 Edit3=6 Edit4=7 Edit9=0"_s << QString();
    QTest::newRow("husband, mother, two full sisters")
        << u"4 7 11x2"_s << u"4:3,0,0/8 7:1,0,0/8 11:2,0,0/8"_s << u"Edit2=1 Edit3=6 Edit4=8"_s << QString();
    QTest::newRow("mother and daughter") << u"7 14"_s << u"7:2,0,1/12 14:6,0,3/12"_s << QString() << QString();
    QTest::newRow("wife, daughter, mother")
        << u"5 14 7"_s << u"5:12,0,0/96 14:48,0,15/96 7:16,0,5/96"_s << QString() << QString();
    // The same family as the next row; the queued answer alone decides whether kind 10 shares in
    // eighteenths or gets nothing.
    QTest::newRow("Hicariye answered yes")
        << u"4 7 8x2 10"_s << u"4:9,0,0/18 7:3,0,0/18 8:0,2,0/18 10:0,2,0/18"_s << u"Edit2=2 Edit9=0"_s << u"y"_s;
    QTest::newRow("Hicariye answered no")
        << u"4 7 8x2 10"_s << u"4:3,0,0/6 7:1,0,0/6 8:1,0,0/6 10:-"_s << u"Edit9=0"_s << u"n"_s;
    QTest::newRow("full siblings keep a remainder, no question")
        << u"4 7 9 10 11"_s << u"4:9,0,0/18 7:3,0,0/18 9:3,0,0/18 10:0,2,0/18 11:0,1,0/18"_s << QString() << QString();
    // One answer is queued, so the question must be asked exactly once, yet kind 10 still gets
    // nothing.
    QTest::newRow("'awl beside a full brother asks in vain")
        << u"4 14x2 7 10"_s << u"4:3,0,0/13 14:4,0,0/13 7:2,0,0/13 10:-"_s << u"Edit2=1 Edit3=12 Edit4=13"_s
        << u"y"_s;

    // Worked examples of the teaching windows
    QTest::newRow("Baba 1") << u"4 6"_s << u"4:1,0,0/2 6:0,1,0/2"_s << u"Edit9=1"_s << QString();
    QTest::newRow("Baba 2") << u"4 6 16"_s << u"4:3,0,0/12 6:2,0,0/12 16:0,7,0/12"_s << u"Edit9=7"_s << QString();
    QTest::newRow("Baba 3") << u"4 6 14"_s << u"4:3,0,0/12 6:2,1,0/12 14:6,0,0/12"_s << u"Edit9=1"_s << QString();
    QTest::newRow("Dede 1") << u"4 6 1"_s << u"4:1,0,0/2 6:0,1,0/2 1:-"_s << QString() << QString();
    QTest::newRow("Dede 2") << u"4 16 14 1"_s << u"4:9,0,0/36 1:6,0,0/36 16:0,14,0/36 14:0,7,0/36"_s << QString()
                            << QString();
    QTest::newRow("Dede 3") << u"4 14 1"_s << u"4:3,0,0/12 14:6,0,0/12 1:2,1,0/12"_s << QString() << QString();
    QTest::newRow("Nine 1") << u"5 3 6"_s << u"5:3,0,0/12 3:2,0,0/12 6:0,7,0/12"_s << QString() << QString();
    QTest::newRow("Nine 2") << u"5 3 2 10"_s << u"5:3,0,0/12 3:1,0,0/12 2:1,0,0/12 10:0,7,0/12"_s
                            << u"Edit9=7"_s << QString();
    QTest::newRow("Anne 1") << u"5 7 16"_s << u"5:3,0,0/24 7:4,0,0/24 16:0,17,0/24"_s << QString() << QString();
    QTest::newRow("Anne 2") << u"4 7 6 10"_s << u"4:3,0,0/6 7:1,0,0/6 6:0,2,0/6 10:-"_s << u"Edit10=1 Edit9=2"_s
                            << QString();
    QTest::newRow("Koca 1") << u"4 14 6 8"_s << u"4:3,0,0/12 14:6,0,0/12 6:2,1,0/12 8:-"_s << QString() << QString();
    QTest::newRow("Koca 2") << u"4 16 6 8"_s << u"4:3,0,0/12 16:0,7,0/12 6:2,0,0/12 8:-"_s << u"Edit9=7"_s
                            << QString();
    QTest::newRow("Hanım 1") << u"5 14 6 8"_s << u"5:3,0,0/24 14:12,0,0/24 6:4,5,0/24 8:-"_s << QString()
                             << QString();
    QTest::newRow("Hanım 2") << u"5 16 6"_s << u"5:3,0,0/24 16:0,17,0/24 6:4,0,0/24"_s << QString() << QString();
    QTest::newRow("Hanım 3") << u"5 9 7 20"_s << u"5:3,0,0/12 9:2,0,0/12 7:4,0,0/12 20:0,3,0/12"_s << QString()
                             << QString();
    QTest::newRow("Ana bir kardeşler 1") << u"5 8 6"_s << u"5:1,0,0/4 8:- 6:0,3,0/4"_s << u"Edit9=3"_s << QString();
    QTest::newRow("Ana bir kardeşler 2")
        << u"5 8 9"_s << u"5:6,0,0/24 8:4,0,5/24 9:4,0,5/24"_s << u"Edit9=5"_s << QString();
    QTest::newRow("Ana bir kardeşler 3")
        << u"5 10 8 9"_s << u"5:3,0,0/12 10:0,5,0/12 8:2,0,0/12 9:2,0,0/12"_s << QString() << QString();
    QTest::newRow("AnaBaba bir kız kardeş 1")
        << u"4 11x2"_s << u"4:3,0,0/7 11:2,0,0/7"_s << u"Edit2=1 Edit3=6 Edit4=7"_s << QString();
    QTest::newRow("AnaBaba bir kız kardeş 2")
        << u"5 14 15 11 12"_s << u"5:3,0,0/24 14:12,0,0/24 15:4,0,0/24 11:0,5,0/24 12:-"_s << u"Edit9=5"_s
        << QString();
    QTest::newRow("AnaBaba bir kız kardeş 3")
        << u"5 11 10 9 8"_s << u"5:9,0,0/36 11:0,5,0/36 10:0,10,0/36 9:6,0,0/36 8:6,0,0/36"_s << u"Edit9=5"_s
        << QString();
    QTest::newRow("Baba bir kız kardeş 1")
        << u"5 14 11x2 13"_s << u"5:2,0,0/16 14:8,0,0/16 11:0,3,0/16 13:-"_s << u"Edit9=3"_s << QString();
    QTest::newRow("Baba bir kız kardeş 2")
        << u"5 11x2 12 13"_s << u"5:9,0,0/36 11:12,0,0/36 12:0,2,0/36 13:0,1,0/36"_s << u"Edit9=1"_s << QString();
    QTest::newRow("Kız 1") << u"5 16 14x3 6"_s << u"5:15,0,0/120 6:20,0,0/120 16:0,34,0/120 14:0,17,0/120"_s
                           << u"Edit9=85"_s << QString();
    QTest::newRow("Kız 2") << u"5 16x2 14x2 6"_s << u"5:18,0,0/144 6:24,0,0/144 16:0,34,0/144 14:0,17,0/144"_s
                           << u"Edit9=102"_s << QString();
    QTest::newRow("Oğlun kızı 1") << u"5 15 6"_s << u"5:3,0,0/24 15:12,0,0/24 6:4,5,0/24"_s << QString() << QString();
    QTest::newRow("Oğlun kızı 2") << u"5 14 15 6"_s << u"5:3,0,0/24 14:12,0,0/24 15:4,0,0/24 6:4,1,0/24"_s
                                  << u"Edit9=1"_s << QString();

    // Large families: exact beyond the old 16-bit limit
    QTest::newRow("four wives, thirty sons, thirty daughters, mother, two grandmothers")
        << u"5x4 16x30 14x30 7 2 3"_s << u"5:135,0,0/4320 7:720,0,0/4320 16:0,68,0/4320 14:0,34,0/4320 2:- 3:-"_s
        << QString() << QString();
    QTest::newRow("four wives, 23 daughters, mother, 31 full sisters")
        << u"5x4 14x23 7 11x31"_s << u"5:2139,0,0/68448 14:1984,0,0/68448 7:11408,0,0/68448 11:0,92,0/68448"_s
        << QString() << QString();
}

void CalculationTest::family()
{
    QFETCH(QString, heirs);
    QFETCH(QString, expected);
    QFETCH(QString, notes);
    QFETCH(QString, answers);

    CaseFixture f;
    f.add(heirs);
    // Answers are queued before the run, because the prompt hands them out when the question is
    // asked during HisseleriYaz.
    for (QChar a : answers)
        f.prompt.queueAnswer(a == u'y');
    f.calc.HisseleriYaz();

    // The Hicariye question, asked exactly as often as answers were scripted.
    QCOMPARE(f.prompt.questions.size(), answers.size());
    for (const QString &q : std::as_const(f.prompt.questions))
        QCOMPARE(q, CalculationTexts::hicariyeCaption() + u"|"_s + CalculationTexts::hicariyeQuestion());

    const QList<HisseRow> rows = f.rows();
    QMap<qint64, Expected> byKind;
    QMap<qint64, bool> exact;
    // Captures the kind number, the separator that picks an exact or a fractional comparison, and
    // the expectation text.
    static const QRegularExpression item(u"^(\\d+)([:~])(.+)$"_s);
    for (const QString &e : expected.split(u' ', Qt::SkipEmptyParts)) {
        const auto m = item.match(e);
        QVERIFY2(m.hasMatch(), qPrintable(e));
        byKind[m.captured(1).toLongLong()] = parseExpected(m.captured(3));
        exact[m.captured(1).toLongLong()] = m.captured(2) == u":"_s;
    }

    // All three start at 0: common is taken from the first row with a share, and gcd(0, v) = v, so
    // divisor starts from the first value it sees.
    qint64 common = 0;
    qint64 total = 0;
    qint64 divisor = 0;
    for (const HisseRow &r : rows) {
        const QString where = u"row %1 kind %2: %3"_s.arg(r.ID).arg(r.MurisID).arg(show(r));
        // No case here may leave a Hisse_ZE share on any row, eligible or not.
        QCOMPARE(r.Hisse_ZE, 0);
        if (!eligible(r)) {
            QVERIFY2(r.Hisse_TP == 0 && r.Payda == 0, qPrintable(where));
            continue;
        }
        // Every eligible row must have an expectation for its kind; a kind present only on
        // ineligible rows needs none.
        QVERIFY2(byKind.contains(r.MurisID), qPrintable(u"no expectation for "_s + where));
        const Expected e = byKind.value(r.MurisID);
        if (e.nothing) {
            QVERIFY2(r.Hisse_TP == 0 && r.Payda == 0, qPrintable(where));
        } else if (exact.value(r.MurisID)) {
            QCOMPARE(show(r), u"%1,%2,%3,0/%4"_s.arg(e.ef).arg(e.as).arg(e.rd).arg(e.payda));
        } else {
            // A positive Payda is needed first, since sameFraction accepts any numbers when both
            // denominators are 0.
            QVERIFY2(r.Payda > 0, qPrintable(where));
            QVERIFY2(sameFraction(r.Hisse_EF, r.Payda, e.ef, e.payda), qPrintable(where));
            QVERIFY2(sameFraction(r.Hisse_AS, r.Payda, e.as, e.payda), qPrintable(where));
            QVERIFY2(sameFraction(r.Hisse_Red, r.Payda, e.rd, e.payda), qPrintable(where));
        }
        // Every share row carries the one common denominator; a row without a share has none.
        if (r.Hisse_TP == 0) {
            QCOMPARE(r.Payda, 0);
            continue;
        }
        if (common == 0)
            common = r.Payda;
        QCOMPARE(r.Payda, common);
        total += r.Hisse_TP;
        // One gcd over every numerator and denominator; rows of 2/4 and 2/4 would leave 2 and fail
        // the check for lowest terms.
        for (qint64 v : {r.Hisse_EF, r.Hisse_AS, r.Hisse_Red, r.Payda})
            divisor = std::gcd(divisor, v);
    }
    // The whole estate is handed out (with 'awl: the raised whole), in lowest terms.
    QCOMPARE(total, common);
    QCOMPARE(divisor, 1);

    for (const QString &n : notes.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList kv = n.split(u'=');
        // Any name other than the five listed reads Edit10.
        const QString *field = kv[0] == u"Edit2"_s   ? &f.calc.Edit2
                               : kv[0] == u"Edit3"_s ? &f.calc.Edit3
                               : kv[0] == u"Edit4"_s ? &f.calc.Edit4
                               : kv[0] == u"Edit8"_s ? &f.calc.Edit8
                               : kv[0] == u"Edit9"_s ? &f.calc.Edit9
                                                     : &f.calc.Edit10;
        QCOMPARE(*field, kv[1]);
    }
    // Edit9 is left out, so it is checked only when a case names it.
    const QList<std::pair<QString, QString>> quiet = {{u"Edit2"_s, f.calc.Edit2}, {u"Edit3"_s, f.calc.Edit3},
                                                     {u"Edit4"_s, f.calc.Edit4}, {u"Edit8"_s, f.calc.Edit8},
                                                     {u"Edit10"_s, f.calc.Edit10}};
    for (const auto &[name, value] : quiet) {
        if (!notes.contains(name + u"="_s))
            QVERIFY2(value == u"0"_s, qPrintable(name + u" = "_s + value));
    }

    // A second run starts from scratch and gives the same table.
    for (QChar a : answers)
        f.prompt.queueAnswer(a == u'y');
    f.calc.HisseleriYaz();
    const QList<HisseRow> again = f.rows();
    QCOMPARE(again.size(), rows.size());
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(show(again[i]), show(rows[i]));
}

void CalculationTest::noEligibleHeirLeavesOnlyTheRemainderNote_data()
{
    QTest::addColumn<QString>("heirs");
    QTest::addColumn<int>("rowCount");
    // With no rows at all the run still resets and sets the notes checked below.
    QTest::newRow("empty table") << QString() << 0;
    // The wife's rule still runs for her row and writes a statement that matches no row.
    QTest::newRow("only ineligible heirs") << u"5:g 16:s 14:a 11:g"_s << 4;
}

void CalculationTest::noEligibleHeirLeavesOnlyTheRemainderNote()
{
    QFETCH(QString, heirs);
    QFETCH(int, rowCount);
    CaseFixture f;
    f.add(heirs);
    f.calc.Edit2 = u"1"_s; // left over from an earlier case
    f.calc.HisseleriYaz();
    // The leftover "1" must be reset to "0"; Edit9 reads "1" and ze 1 even though no row gets a
    // share.
    QCOMPARE(f.calc.Edit2, u"0"_s);
    QCOMPARE(f.calc.Edit9, u"1"_s);
    QCOMPARE(f.calc.Edit10, u"0"_s);
    QCOMPARE(f.calc.ze, 1); // nobody to return to: handed to the distant kindred
    const QList<HisseRow> rows = f.rows();
    QCOMPARE(rows.size(), rowCount);
    for (const HisseRow &r : rows)
        QCOMPARE(show(r), u"0,0,0,0/0"_s);
}

void CalculationTest::wifeAloneHandsTheRemainderOn()
{
    // Without the distant-kindred phase the wife keeps her quarter and three quarters wait for it.
    CaseFixture f;
    f.add(u"5"_s);
    // Setting CheckBox6 to false leaves ze at 3, the quarters the wife does not take.
    f.calc.CheckBox6 = false;
    f.calc.HisseleriYaz();
    QCOMPARE(f.calc.ze, 3);
    const QList<HisseRow> rows = f.rows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(show(rows[0]), u"1,0,0,0/4"_s);
}

void CalculationTest::okek_data()
{
    QTest::addColumn<QString>("paydas"); // one row per value; "g" marks an ineligible row
    QTest::addColumn<qint64>("before");
    QTest::addColumn<qint64>("okek");
    // The least common multiple of 2, 6 and 6 is 6; of 4 and 6, 12; of 8 and 6, 24.
    QTest::newRow("2 6 6") << u"2 6 6"_s << qint64(0) << qint64(6);
    QTest::newRow("4 6") << u"4 6"_s << qint64(0) << qint64(12);
    QTest::newRow("8 6") << u"8 6"_s << qint64(0) << qint64(24);
    QTest::newRow("single 1") << u"1"_s << qint64(0) << qint64(1);
    // With no nonzero denominator the preset Okek of 7 is kept, not reset to 0 or 1.
    QTest::newRow("no denominator keeps Okek") << u"0 0"_s << qint64(7) << qint64(7);
    QTest::newRow("ineligible row ignored") << u"4 9g"_s << qint64(0) << qint64(4);
    // 65536 and 3 share no factor, so 65536×3 = 196608, beyond 16 bits.
    QTest::newRow("beyond 16 bits") << u"65536 3"_s << qint64(0) << qint64(196608);
}

void CalculationTest::okek()
{
    QFETCH(QString, paydas);
    QFETCH(qint64, before);
    QFETCH(qint64, okek);
    CaseFixture f;
    // Each value becomes one kind-16 row; a trailing "g" clears Musluman, which makes the row
    // ineligible.
    for (QString p : paydas.split(u' ')) {
        const bool ineligible = p.endsWith(u'g');
        p.remove(u'g');
        HeirAnswers a;
        a.Musluman = !ineligible;
        const qint64 id = HeirRows::append(f.db, 16, a);
        // Payda is written straight into the table, so OKEK_ is tested apart from the rest of the
        // run.
        f.sql(u"UPDATE Hisse SET Payda="_s + p + u" WHERE ID="_s + QString::number(id));
    }
    // The preset value lets the "0 0" case show that OKEK_ keeps it.
    f.calc.Okek = before;
    f.calc.OKEK_();
    QCOMPARE(f.calc.Okek, okek);
}

void CalculationTest::obeb_data()
{
    // rows "EF,AS,RD,ZE,PAYDA;..." before and after; the Obeb left
    QTest::addColumn<QString>("before");
    QTest::addColumn<qint64>("obeb");
    QTest::addColumn<QString>("after");
    QTest::newRow("all ones") << u"1,0,0,0,1"_s << qint64(0) << u"1,0,0,0,1"_s;
    // The gcd of 2 and 4 is 2, so each row becomes 1/2.
    QTest::newRow("two quarters") << u"2,0,0,0,4;2,0,0,0,4"_s << qint64(2) << u"1,0,0,0,2;1,0,0,0,2"_s;
    QTest::newRow("no common divisor") << u"3,0,0,0,7;4,0,0,0,7"_s << qint64(1) << u"3,0,0,0,7;4,0,0,0,7"_s;
    // The gcd of 3, 6, 3 and 12 is 3, giving 1, 2 and 1 over 4.
    QTest::newRow("twelfths") << u"3,0,0,0,12;6,0,0,0,12;3,0,0,0,12"_s << qint64(3)
                              << u"1,0,0,0,4;2,0,0,0,4;1,0,0,0,4"_s;
    // Hisse_ZE takes part in the divisor too: 4, 6, 2, 24 and 8 have gcd 2, and 8 becomes 4.
    QTest::newRow("every column") << u"4,6,2,0,24;0,0,0,8,24"_s << qint64(2) << u"2,3,1,0,12;0,0,0,4,12"_s;
}

void CalculationTest::obeb()
{
    QFETCH(QString, before);
    QFETCH(qint64, obeb);
    QFETCH(QString, after);
    CaseFixture f;
    for (const QString &row : before.split(u';')) {
        const QStringList v = row.split(u',');
        const qint64 id = HeirRows::append(f.db, 16);
        // The share columns and Payda are set by SQL, so OBEB_ sees exactly these figures.
        f.sql(u"UPDATE Hisse SET Hisse_EF=%1, Hisse_AS=%2, Hisse_Red=%3, Hisse_ZE=%4, Payda=%5 WHERE ID=%6"_s.arg(
            v[0], v[1], v[2], v[3], v[4], QString::number(id)));
    }
    // 99 appears in no case, so each expected Obeb shows that OBEB_ overwrites the field.
    f.calc.Obeb = 99;
    f.calc.OBEB_();
    QCOMPARE(f.calc.Obeb, obeb);
    QStringList got;
    for (const HisseRow &r : f.rows())
        got << u"%1,%2,%3,%4,%5"_s.arg(r.Hisse_EF).arg(r.Hisse_AS).arg(r.Hisse_Red).arg(r.Hisse_ZE).arg(r.Payda);
    QCOMPARE(got.join(u';'), after);
}

void CalculationTest::obebReddiyeSkipsSpouses()
{
    // Mother 4/24 and daughter 12/24 give the unit 4; the wife's 3/24 is not returned to.
    CaseFixture f;
    // Kinds 5, 7 and 14 get 3, 4 and 12 over 24; the gcd of 4 and 12 is 4, while taking in the 3
    // would drop it to 1.
    for (auto [kind, ef] : {std::pair{5, 3}, std::pair{7, 4}, std::pair{14, 12}}) {
        const qint64 id = HeirRows::append(f.db, kind);
        f.sql(u"UPDATE Hisse SET Hisse_EF=%1, Payda=24 WHERE ID=%2"_s.arg(ef).arg(id));
    }
    f.calc.OBEB_Reddiye();
    QCOMPARE(f.calc.Obeb, 4);

    // With no rows at all, OBEB_Reddiye keeps the preset Obeb of 5.
    CaseFixture empty;
    empty.calc.Obeb = 5;
    empty.calc.OBEB_Reddiye();
    QCOMPARE(empty.calc.Obeb, 5);
}

void CalculationTest::overflowStopsTheRunAndClearsShares()
{
    // 293 daughters, 283 full brother's sons, 281 full sisters, four wives and a mother: the
    // sisters' share needs a denominator of 28128 × 283 × 281 > 2^31. An earlier result must
    // not stay on show either.
    CaseFixture f;
    // The first run succeeds and leaves a positive Payda, so the later clearing is seen to remove
    // a real result.
    f.add(u"5x4 14x293 7"_s);
    f.calc.HisseleriYaz();
    QVERIFY(f.rows().first().Payda > 0);
    // The new rows join the same table, and the next run must throw.
    f.add(u"24x283 11x281"_s);
    try {
        f.calc.HisseleriYaz();
        QFAIL("the run should have been refused");
    } catch (const VarzunError &e) {
        // The message must give the limit 2^31 − 1 written with dots between the thousands.
        QVERIFY2(e.message().contains(u"2.147.483.647"_s), qPrintable(e.message()));
    }
    const QList<HisseRow> rows = f.rows();
    // All 4 + 293 + 1 + 283 + 281 = 862 rows stay in the table; only their shares are cleared.
    QCOMPARE(rows.size(), 4 + 293 + 1 + 283 + 281);
    for (const HisseRow &r : rows)
        QVERIFY2(r.Hisse_TP == 0 && r.Payda == 0, qPrintable(show(r)));
    QCOMPARE(f.calc.Edit9, u"0"_s);
}

void CalculationTest::databaseFailurePartWayClearsShares()
{
    // The residuary phase fails after the fixed shares were written: nothing of the run stays,
    // the rows do, and the error carries the failing statement.
    CaseFixture f;
    f.add(u"5 6 16"_s);
    f.calc.HisseleriYaz();
    // The trigger aborts only updates that set Hisse_AS above 0, so the fixed shares are written
    // and the residuary step fails.
    f.sql(u"CREATE TRIGGER boom BEFORE UPDATE OF Hisse_AS ON Hisse WHEN NEW.Hisse_AS>0 "
          u"BEGIN SELECT RAISE(ABORT, 'boom'); END"_s);
    try {
        f.calc.HisseleriYaz();
        QFAIL("the run should have failed");
    } catch (const VarzunError &e) {
        // The error's detail carries the failing UPDATE statement on Hisse_AS.
        QVERIFY2(e.detail().contains(u"UPDATE Hisse SET Hisse_AS="_s), qPrintable(e.detail()));
    }
    const QList<HisseRow> rows = f.rows();
    QCOMPARE(rows.size(), 3);
    for (const HisseRow &r : rows)
        QCOMPARE(show(r), u"0,0,0,0/0"_s);

    // The connection is usable again: the next run works once the fault is gone.
    f.sql(u"DROP TRIGGER boom"_s);
    f.calc.HisseleriYaz();
    // With the trigger gone the last row, kind 16, gets its residue of 17 over 24 again.
    QCOMPARE(show(f.rows().last()), u"0,17,0,0/24"_s);
}

QTEST_GUILESS_MAIN(CalculationTest)
#include "tst_calculation.moc"
