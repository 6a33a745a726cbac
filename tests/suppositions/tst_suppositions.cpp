#include "ScriptedPrompt.h"
#include "storage/VarzunError.h"
#include "suppositions/FlatDivision.h"
#include "suppositions/SuppositionTexts.h"
#include "suppositions/Suppositions.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
namespace Texts = SuppositionTexts;

namespace {

// Heirs as the command line writes them, with the flags of this chapter: "16:h" a hünsa, "16:k" a
// missing heir ("16:k+" back, "16:k-" judged dead), "16:m" not a Muslim. The unborn child as its
// kind, "x2" for two children reserved; a birth as "sons,daughters".
SuppositionCase makeCase(const QString &heirs, const QString &unborn = {}, int view = 0, const QString &birth = {})
{
    static const QRegularExpression re(u"^(\\d+)(?::([hkm])([+-]?))?$"_s);
    SuppositionCase c;
    for (const QString &item : heirs.split(u' ', Qt::SkipEmptyParts)) {
        const auto m = re.match(item);
        if (!m.hasMatch())
            qFatal("bad heir %s", qPrintable(item));
        SuppositionHeir h;
        h.kind = m.captured(1).toLongLong();
        if (m.captured(2) == u"h"_s)
            h.uncertainty = Uncertainty::Hunsa;
        if (m.captured(2) == u"m"_s)
            h.answers.Musluman = false;
        if (m.captured(2) == u"k"_s) {
            h.uncertainty = Uncertainty::Missing;
            h.fate = m.captured(3) == u"+"_s   ? MissingFate::Returned
                     : m.captured(3) == u"-"_s ? MissingFate::JudgedDead
                                               : MissingFate::Unknown;
        }
        c.heirs << h;
    }
    if (!unborn.isEmpty())
        c.unborn = UnbornChild{unborn.section(u'x', 0, 0).toLongLong(),
                               unborn.contains(u'x') ? unborn.section(u'x', 1).toInt() : 1};
    if (!birth.isEmpty())
        c.birth = Birth{birth.section(u',', 0, 0).toInt(), birth.section(u',', 1).toInt()};
    c.hunsaView = HunsaView(view);
    return c;
}

QString fractions(const QList<ExactFraction> &values)
{
    QStringList out;
    for (const ExactFraction &v : values)
        out << Suppositions::fractionText(v);
    return out.join(u' ');
}

QString childShares(const QList<SuppositionLine> &children)
{
    QStringList out;
    for (const SuppositionLine &l : children)
        out << u"%1=%2"_s.arg(l.kind).arg(Suppositions::fractionText(l.share));
    return out.join(u' ');
}

QString flags(const QList<bool> &values)
{
    QString out;
    for (bool v : values)
        out += v ? u'1' : u'0';
    return out;
}

ExactFraction total(const QList<SuppositionLine> &lines)
{
    ExactFraction s;
    for (const SuppositionLine &l : lines)
        s += l.share;
    return s;
}

// What holds for every result: every table hands out the whole estate or, where nobody inherits,
// nothing; now, the children and the reserve make up the whole; with an unborn child or a missing
// heir nobody receives now more than in any supposition; under Ebu Hanife a hünsa's share is the lesser
// of his; and the kuruş columns add up to the net estate.
void verifyInvariants(const SuppositionCase &c, const SuppositionResult &r)
{
    QCOMPARE(r.now.size(), c.heirs.size());
    QCOMPARE(r.explanations.size(), c.heirs.size());
    ExactFraction whole;
    for (const Supposition &t : r.suppositions) {
        const ExactFraction s = total(t.lines);
        QVERIFY2(s == ExactFraction(1) || s.isZero(), qPrintable(t.name));
        whole = std::max(whole, s);
    }
    ExactFraction given = r.reserve;
    for (const ExactFraction &n : r.now) {
        QVERIFY(!(n < ExactFraction()));
        given += n;
    }
    given += total(r.children);
    QVERIFY(!(r.reserve < ExactFraction()));
    QCOMPARE(Suppositions::fractionText(given), Suppositions::fractionText(whole));

    // Several hünsas are settled together (on the sexes under which they receive least together), so
    // the bound is each one's own only where he is the only one.
    int hunsas = 0;
    for (const SuppositionHeir &h : c.heirs)
        hunsas += h.uncertainty == Uncertainty::Hunsa && h.kind != 8 ? 1 : 0;
    for (const Supposition &t : r.suppositions) {
        for (const SuppositionLine &l : t.lines) {
            if (l.heir < 0)
                continue;
            const bool bound = hunsas == 0 || (hunsas == 1 && c.hunsaView == HunsaView::EbuHanife &&
                                               c.heirs[l.heir].uncertainty == Uncertainty::Hunsa);
            if (bound)
                QVERIFY2(r.now[l.heir] <= l.share, qPrintable(t.name + u" / "_s + QString::number(l.heir)));
        }
    }
    if (!r.provisional)
        QVERIFY(r.reserve.isZero());

    for (qint64 net : {qint64(100), qint64(123456789)}) {
        const SuppositionMoney m = Suppositions::money(r, net);
        qint64 sum = m.reserve;
        for (qint64 k : m.now)
            sum += k;
        for (qint64 k : m.children)
            sum += k;
        QCOMPARE(sum, whole.isZero() ? 0 : net);
    }
}

FlatDivision::Options options(bool hicariye = false)
{
    FlatDivision::Options o;
    o.hicariye = hicariye;
    return o;
}

} // namespace

// Dividing before an unborn child is born, while an heir is missing and with a hünsa heir: what every
// heir receives now, what is held back, and the final division once the outcome is recorded.
class SuppositionsTest : public QObject
{
    Q_OBJECT

private:
    void divisionColumns()
    {
        QTest::addColumn<QString>("heirs");
        QTest::addColumn<QString>("unborn");
        QTest::addColumn<int>("view"); // 0 Ebu Hanife, 1 Ebu Yusuf, 2 Muhammed
        QTest::addColumn<bool>("hicariye");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("reserve");
        QTest::addColumn<QString>("guarantors");
        QTest::addColumn<int>("tables");
    }

    void verifyDivision()
    {
        QFETCH(QString, heirs);
        QFETCH(QString, unborn);
        QFETCH(int, view);
        QFETCH(bool, hicariye);
        QFETCH(QString, now);
        QFETCH(QString, reserve);
        QFETCH(QString, guarantors);
        QFETCH(int, tables);
        const SuppositionCase c = makeCase(heirs, unborn, view);
        const SuppositionResult r = Suppositions::divide(c, options(hicariye));
        QCOMPARE(fractions(r.now), now);
        QCOMPARE(Suppositions::fractionText(r.reserve), reserve);
        QCOMPARE(flags(r.guarantor), guarantors);
        QCOMPARE(r.suppositions.size(), tables);
        verifyInvariants(c, r);
    }

private slots:
    void flatDivision()
    {
        FlatDivision engine(options());
        // Daughter, wife, son: 3 of 24 to the wife, 21 shared 2 to 1; in the order given.
        QCOMPARE(fractions(engine.divide({{14, {}}, {5, {}}, {16, {}}})), u"7/24 1/8 7/12"_s);
        // The same object divides again from an empty table; a non-Muslim son inherits nothing.
        HeirAnswers notMuslim;
        notMuslim.Musluman = false;
        QCOMPARE(fractions(engine.divide({{16, notMuslim}, {14, {}}})), u"0 1"_s);
        QCOMPARE(engine.hicariyeAnswer(), std::nullopt);
        QVERIFY(!makeCase(u"16 14"_s).hasSuppositions());
        // The admission rules hold.
        try {
            engine.divide({{6, {}}, {6, {}}});
            QFAIL("a second father was admitted");
        } catch (const VarzunError &e) {
            QCOMPARE(e.message(), u"Baba zaten listede!"_s);
        }
        // Husband 1/2, mother 1/6, two maternal brothers 1/3, a full brother: the Hicariye question
        // takes the case's answer (the third shared by the three brothers).
        FlatDivision yes(options(true));
        QCOMPARE(fractions(yes.divide({{4, {}}, {7, {}}, {8, {}}, {8, {}}, {10, {}}})), u"1/2 1/6 1/9 1/9 1/9"_s);
        QCOMPARE(yes.hicariyeAnswer(), true);
        FlatDivision no(options(false));
        QCOMPARE(fractions(no.divide({{4, {}}, {7, {}}, {8, {}}, {8, {}}, {10, {}}})), u"1/2 1/6 1/6 1/6 0"_s);
    }

    void hicariyeAskedOnce()
    {
        // Husband, mother and two maternal brothers: the question arises only where the child in the
        // womb is a full brother. The user is asked once for all the suppositions.
        ScriptedPrompt prompt;
        prompt.queueAnswer(true);
        FlatDivision::Options o;
        o.prompt = &prompt;
        const SuppositionResult r = Suppositions::divide(makeCase(u"4 7 8 8"_s, u"10"_s), o);
        QCOMPARE(prompt.questions.size(), 1);
        QCOMPARE(r.hicariye, true);
        // As a full brother he shares the maternal brothers' third: 1/9 each.
        QCOMPARE(r.suppositions[0].lines.last().share, ExactFraction(1, 9));
        // Husband 1/2 or 3/9, mother 1/6 or 1/9, each maternal brother 1/9 either way.
        QCOMPARE(fractions(r.now), u"1/3 1/9 1/9 1/9"_s);
        QCOMPARE(Suppositions::fractionText(r.reserve), u"1/3"_s);
        // Without the question no answer is reported.
        QCOMPARE(Suppositions::divide(makeCase(u"4 7"_s, u"16"_s), o).hicariye, std::nullopt);
    }

    void unborn_data()
    {
        divisionColumns();
        // As a son: wife 3, father 4, mother 4 of 24, the son and the daughter 13 (2:1) → 72: 9, 12,
        // 12, 26, 13. As a daughter: 3 + 4 + 4 + 16 = 27 ('awl): 1/9, 4/27, 4/27, 8/27 each daughter.
        // The least of each: 1/9, 4/27, 4/27, 13/72 = 127/216; held 89/216. Twin sons would bring the
        // daughter down to 13/120: she gives a guarantor.
        QTest::newRow("wife, father, mother, daughter, a child")
            << u"5 6 7 14"_s << u"16"_s << 0 << false << u"1/9 4/27 4/27 13/72"_s << u"89/216"_s << u"0001"_s << 2;
        // Two sons: the residue 13/24 in five, 13/120 for the daughter; two daughters: three share
        // 16/27. Least: 1/9, 4/27, 4/27, 13/120; held 1 − (120 + 320 + 117)/1080 = 523/1080.
        QTest::newRow("older view, two children")
            << u"5 6 7 14"_s << u"16x2"_s << 0 << false << u"1/9 4/27 4/27 13/120"_s << u"523/1080"_s << u"0001"_s << 4;
        // Four sons: the daughter 13/24 of 9 = 13/216; held 1 − (24 + 64 + 13)/216 = 115/216.
        QTest::newRow("older view, four children")
            << u"5 6 7 14"_s << u"16x4"_s << 0 << false << u"1/9 4/27 4/27 13/216"_s << u"115/216"_s << u"0001"_s << 4;
        // A full brother takes 2/3 beside the mother's third, barring the uncle; a full sister 1/2, the
        // uncle 1/6. The mother keeps her third with one sibling, but twins would halve it.
        QTest::newRow("mother and uncle, a full sibling")
            << u"7 20"_s << u"10"_s << 0 << false << u"1/3 0"_s << u"2/3"_s << u"10"_s << 2;
        // One maternal sibling either way: mother 1/6, sister 1/2, sibling 1/6, returned 1:3:1 → 1/5,
        // 3/5, 1/5. Twins would share 1/3 with no return: both give a guarantor.
        QTest::newRow("a maternal sibling, one table")
            << u"7 11"_s << u"8"_s << 0 << false << u"1/5 3/5"_s << u"1/5"_s << u"11"_s << 1;
        // Son's son: daughter 1/2, the son's children 1/2 (2:1). Son's daughter: the son's daughters
        // 1/6, returned 3:1 → 1/8 each. Least: 1/2, 1/8; held 3/8.
        QTest::newRow("a son's child") << u"14 15"_s << u"17"_s << 0 << false << u"1/2 1/8"_s << u"3/8"_s << u"01"_s
                                       << 2;
        // A hünsa child beside an unborn child, Ebu Hanife: as a son the child makes him 1/3 (as a
        // woman), as a daughter 1/2 (two daughters). Now 1/3, twin sons would make him 1/5.
        QTest::newRow("an unborn child beside a hünsa")
            << u"16:h"_s << u"16"_s << 0 << false << u"1/3"_s << u"2/3"_s << u"1"_s << 4;
    }
    void unborn() { verifyDivision(); }

    void missing_data()
    {
        divisionColumns();
        // Alive: the son 1/2, each daughter 1/4, the son's children barred. Dead: the daughters 2/3,
        // the son's son 2/9 and daughter 1/9. Least: 1/4 each daughter, nothing to the son's children.
        QTest::newRow("two daughters, a missing son, son's children")
            << u"14 14 16:k 17 15"_s << QString() << 0 << false << u"1/4 1/4 0 0 0"_s << u"1/2"_s << u"00000"_s << 2;
        // Alive: wife 1/8, son 7/12, daughter 7/24, brother barred; dead: 1/8, 1/2, brother 3/8.
        QTest::newRow("wife, daughter, missing son, brother")
            << u"5 14 16:k 10"_s << QString() << 0 << false << u"1/8 7/24 0 0"_s << u"7/12"_s << u"0000"_s << 2;
        // The missing son's son makes the son's daughter a residuary (1/9); without him she is barred.
        QTest::newRow("the blessed brother missing")
            << u"14 14 15 17:k"_s << QString() << 0 << false << u"1/3 1/3 0 0"_s << u"1/3"_s << u"0000"_s << 2;
        // Both alive: 2/5, 2/5, 1/5; one: 2/3, 1/3; none: the daughter all. Least for her 1/5.
        QTest::newRow("two missing sons")
            << u"14 16:k 16:k"_s << QString() << 0 << false << u"1/5 0 0"_s << u"4/5"_s << u"000"_s << 4;
        // Nobody else: the whole estate waits for him.
        QTest::newRow("a missing only heir") << u"16:k"_s << QString() << 0 << false << u"0"_s << u"1"_s << u"0"_s << 2;
        // Missing and unborn together: four tables, the least over all of them.
        // Son alive: wife 1/8, two sons 7/16 each / a son 7/12 and the daughter 7/24; son dead: a son
        // 7/8 / a daughter 1/2 with the brother 3/8. The wife has 1/8 throughout.
        QTest::newRow("a missing son and an unborn child")
            << u"5 16:k 10"_s << u"16"_s << 0 << false << u"1/8 0 0"_s << u"7/8"_s << u"000"_s << 4;
    }
    void missing() { verifyDivision(); }

    void hunsa_data()
    {
        divisionColumns();
        // As a son: 2/5, 1/5, 2/5; as a daughter: 1/2, 1/4, 1/4. Ebu Hanife: the lesser (1/4), as a
        // daughter. Ebu Yusuf: 2 : 1 : 1.5 of 4.5. Muhammed: the averages 9/20, 9/40, 13/40.
        QTest::newRow("son, daughter, hünsa: Ebu Hanife")
            << u"16 14 16:h"_s << QString() << 0 << false << u"1/2 1/4 1/4"_s << u"0"_s << u"000"_s << 2;
        QTest::newRow("son, daughter, hünsa: Ebu Yusuf")
            << u"16 14 16:h"_s << QString() << 1 << false << u"4/9 2/9 1/3"_s << u"0"_s << u"000"_s << 2;
        QTest::newRow("son, daughter, hünsa: Muhammed")
            << u"16 14 16:h"_s << QString() << 2 << false << u"9/20 9/40 13/40"_s << u"0"_s << u"000"_s << 2;
        // Son and hünsa: 1/2 each or 2/3 and 1/3. Ebu Yusuf 4:3, Muhammed 7:5.
        QTest::newRow("son and hünsa: Ebu Hanife")
            << u"16 16:h"_s << QString() << 0 << false << u"2/3 1/3"_s << u"0"_s << u"00"_s << 2;
        QTest::newRow("son and hünsa: Ebu Yusuf")
            << u"16 16:h"_s << QString() << 1 << false << u"4/7 3/7"_s << u"0"_s << u"00"_s << 2;
        QTest::newRow("son and hünsa: Muhammed")
            << u"16 16:h"_s << QString() << 2 << false << u"7/12 5/12"_s << u"0"_s << u"00"_s << 2;
        // Nobody of his class beside him: father 1/6 and a son 5/6, or father 1/2 and a daughter 1/2.
        // Ebu Yusuf gives the averages as Muhammed does.
        QTest::newRow("father and hünsa: Ebu Hanife")
            << u"6 16:h"_s << QString() << 0 << false << u"1/2 1/2"_s << u"0"_s << u"00"_s << 2;
        QTest::newRow("father and hünsa: Ebu Yusuf")
            << u"6 16:h"_s << QString() << 1 << false << u"1/3 2/3"_s << u"0"_s << u"00"_s << 2;
        // Two full sisters 2/3 and a paternal brother 1/3; a paternal sister would be barred (the
        // full sisters 1/2 each). Ebu Hanife: nothing for him; the others: averages 5/12, 5/12, 1/6.
        QTest::newRow("barred as a woman: Ebu Hanife")
            << u"11 11 12:h"_s << QString() << 0 << false << u"1/2 1/2 0"_s << u"0"_s << u"000"_s << 2;
        QTest::newRow("barred as a woman: Muhammed")
            << u"11 11 12:h"_s << QString() << 2 << false << u"5/12 5/12 1/6"_s << u"0"_s << u"000"_s << 2;
        // Husband 1/2, mother 1/6, maternal brothers 1/3: as a full brother nothing is left; as a full
        // sister 1/2 with 'awl to 9: 3, 1, 1, 1, 3. Ebu Hanife: barred as a man.
        QTest::newRow("barred as a man: Ebu Hanife")
            << u"4 7 8 8 10:h"_s << QString() << 0 << false << u"1/2 1/6 1/6 1/6 0"_s << u"0"_s << u"00000"_s << 2;
        QTest::newRow("barred as a man: Ebu Yusuf") << u"4 7 8 8 10:h"_s << QString() << 1 << false
                                                    << u"5/12 5/36 5/36 5/36 1/6"_s << u"0"_s << u"00000"_s << 2;
        // With Hicariye the full brother shares the third: 1/9 as a man, less than 3/9 as a woman.
        QTest::newRow("Hicariye: Ebu Hanife")
            << u"4 7 8 8 10:h"_s << QString() << 0 << true << u"1/2 1/6 1/9 1/9 1/9"_s << u"0"_s << u"00000"_s << 2;
        // A brother's son takes everything as a residuary; a brother's daughter is of the distant
        // kindred: as two brother's daughters they share. Ebu Hanife 1/2 each; Muhammed 3/4, 1/4.
        QTest::newRow("brother's child: Ebu Hanife")
            << u"24:h 64"_s << QString() << 0 << false << u"1/2 1/2"_s << u"0"_s << u"00"_s << 2;
        QTest::newRow("brother's child: Ebu Yusuf")
            << u"24:h 64"_s << QString() << 1 << false << u"3/4 1/4"_s << u"0"_s << u"00"_s << 2;
        // A daughter's child: 2:1 beside a daughter's daughter as a man, 1:1 as a woman.
        QTest::newRow("daughter's child: Muhammed")
            << u"30:h 31"_s << QString() << 2 << false << u"7/12 5/12"_s << u"0"_s << u"00"_s << 2;
        // A maternal sibling's share does not depend on the sex: mother 1/3, sibling 1/6, returned 2:1.
        QTest::newRow("maternal sibling")
            << u"7 8:h"_s << QString() << 0 << false << u"2/3 1/3"_s << u"0"_s << u"00"_s << 1;
        // Two hünsas beside a son. Ebu Hanife: both as women they receive least together (1/4 each).
        QTest::newRow("two hünsas: Ebu Hanife")
            << u"16 16:h 16:h"_s << QString() << 0 << false << u"1/2 1/4 1/4"_s << u"0"_s << u"000"_s << 4;
        // Ebu Yusuf: 2 : 1.5 : 1.5. Muhammed: the son (1/3 + 2/5 + 2/5 + 1/2)/4 = 49/120, each hünsa
        // (1/3 + 2/5 + 1/5 + 1/4)/4 = 71/240.
        QTest::newRow("two hünsas: Ebu Yusuf")
            << u"16 16:h 16:h"_s << QString() << 1 << false << u"2/5 3/10 3/10"_s << u"0"_s << u"000"_s << 4;
        QTest::newRow("two hünsas: Muhammed")
            << u"16 16:h 16:h"_s << QString() << 2 << false << u"49/120 71/240 71/240"_s << u"0"_s << u"000"_s << 4;
    }
    void hunsa() { verifyDivision(); }

    void outcomes_data()
    {
        QTest::addColumn<QString>("heirs");    // before: every fate unknown
        QTest::addColumn<QString>("recorded"); // the same heirs with their fates
        QTest::addColumn<QString>("unborn");
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("now");         // after
        QTest::addColumn<QString>("children");    // after: kind=share
        QTest::addColumn<QString>("differences"); // per heir
        QTest::addColumn<QString>("reserve");     // after

        // Before: 1/9, 4/27, 4/27, 13/72; 89/216 held.
        const QString family = u"5 6 7 14"_s;
        QTest::newRow("a son") << family << family << u"16"_s << u"1,0"_s << u"1/8 1/6 1/6 13/72"_s << u"16=13/36"_s
                               << u"1/72 1/54 1/54 0"_s << u"0"_s;
        QTest::newRow("a daughter") << family << family << u"16"_s << u"0,1"_s << u"1/9 4/27 4/27 8/27"_s
                                    << u"14=8/27"_s << u"0 0 0 25/216"_s << u"0"_s;
        // Two sons: the residue 13/24 in five parts; the daughter gives back 13/72 − 13/120.
        QTest::newRow("twin sons") << family << family << u"16"_s << u"2,0"_s << u"1/8 1/6 1/6 13/120"_s
                                   << u"16=13/60 16=13/60"_s << u"1/72 1/54 1/54 -13/180"_s << u"0"_s;
        // A son and a daughter: the residue in four parts, 13/96 for each daughter.
        QTest::newRow("twins, a son and a daughter")
            << family << family << u"16"_s << u"1,1"_s << u"1/8 1/6 1/6 13/96"_s << u"16=13/48 14=13/96"_s
            << u"1/72 1/54 1/54 -13/288"_s << u"0"_s;
        // Stillborn: wife 1/8, mother 1/6, daughter 1/2, the father 1/6 and the rest 1/24.
        QTest::newRow("stillborn") << family << family << u"16"_s << u"0,0"_s << u"1/8 5/24 1/6 1/2"_s << QString()
                                   << u"1/72 13/216 1/54 23/72"_s << u"0"_s;
        // The reserve held for a full sibling goes to the uncle.
        QTest::newRow("stillborn sibling, to the uncle")
            << u"7 20"_s << u"7 20"_s << u"10"_s << u"0,0"_s << u"1/3 2/3"_s << QString() << u"0 2/3"_s << u"0"_s;
        QTest::newRow("twin brothers, the mother gives back")
            << u"7 20"_s << u"7 20"_s << u"10"_s << u"2,0"_s << u"1/6 0"_s << u"10=5/12 10=5/12"_s << u"-1/6 0"_s
            << u"0"_s;
        // Twin maternal siblings, a boy and a girl: 1/6 each, no return any more.
        QTest::newRow("twin maternal siblings") << u"7 11"_s << u"7 11"_s << u"8"_s << u"1,1"_s << u"1/6 1/2"_s
                                                << u"8=1/6 9=1/6"_s << u"-1/30 -1/10"_s << u"0"_s;

        // Before: 1/4, 1/4, 0, 0, 0; 1/2 held.
        QTest::newRow("the missing son returns")
            << u"14 14 16:k 17 15"_s << u"14 14 16:k+ 17 15"_s << QString() << QString() << u"1/4 1/4 1/2 0 0"_s
            << QString() << u"0 0 1/2 0 0"_s << u"0"_s;
        QTest::newRow("the missing son judged dead")
            << u"14 14 16:k 17 15"_s << u"14 14 16:k- 17 15"_s << QString() << QString() << u"1/3 1/3 0 2/9 1/9"_s
            << QString() << u"1/12 1/12 0 2/9 1/9"_s << u"0"_s;
        // Held for the son (7/12), it goes to the daughter and the brother.
        QTest::newRow("judged dead, to the daughter and the brother")
            << u"5 14 16:k 10"_s << u"5 14 16:k- 10"_s << QString() << QString() << u"1/8 1/2 0 3/8"_s << QString()
            << u"0 5/24 0 3/8"_s << u"0"_s;
        // The son's son returns: 2/9 to him, and what was held from his sister (1/9) to her.
        QTest::newRow("the blessed brother returns")
            << u"14 14 15 17:k"_s << u"14 14 15 17:k+"_s << QString() << QString() << u"1/3 1/3 1/9 2/9"_s << QString()
            << u"0 0 1/9 2/9"_s << u"0"_s;
        // One of two missing sons returns, the other still unknown: the least over his two
        // suppositions (2/5 with his brother, 2/3 without), 2/5 still held.
        QTest::newRow("one of two returns") << u"14 16:k 16:k"_s << u"14 16:k+ 16:k"_s << QString() << QString()
                                            << u"1/5 2/5 0"_s << QString() << u"0 2/5 0"_s << u"2/5"_s;
        // Nobody left: the estate goes to the treasury, nothing to anybody.
        QTest::newRow("the only heir judged dead")
            << u"16:k"_s << u"16:k-"_s << QString() << QString() << u"0"_s << QString() << u"0"_s << u"0"_s;
        // The unborn child is born while the son is still missing.
        QTest::newRow("born while the son is missing") << u"5 16:k 10"_s << u"5 16:k 10"_s << u"16"_s << u"0,1"_s
                                                       << u"1/8 0 0"_s << u"14=7/24"_s << u"0 0 0"_s << u"7/12"_s;
    }

    void outcomes()
    {
        QFETCH(QString, heirs);
        QFETCH(QString, recorded);
        QFETCH(QString, unborn);
        QFETCH(QString, birth);
        QFETCH(QString, now);
        QFETCH(QString, children);
        QFETCH(QString, differences);
        QFETCH(QString, reserve);
        const SuppositionCase before = makeCase(heirs, unborn);
        const SuppositionCase after = makeCase(recorded, unborn, 0, birth);
        QCOMPARE(after.withoutOutcomes(), before);
        QVERIFY(before.hasSuppositions() && after.hasSuppositions());
        const SuppositionResult r0 = Suppositions::divide(before, options());
        const SuppositionResult r1 = Suppositions::divide(after, options());
        QCOMPARE(fractions(r1.now), now);
        QCOMPARE(childShares(r1.children), children);
        QCOMPARE(Suppositions::fractionText(r1.reserve), reserve);
        verifyInvariants(after, r1);

        const SuppositionChange d = Suppositions::change(after, r0, r1, 100000);
        QCOMPARE(fractions(d.heirs), differences);
        // What changes hands is what was held, less what is still held (or, with nobody left, nothing).
        ExactFraction moved = total(r1.children);
        for (const ExactFraction &x : d.heirs)
            moved += x;
        if (!r1.now.isEmpty() && !(total(r1.suppositions.first().lines).isZero()))
            QCOMPARE(Suppositions::fractionText(moved), Suppositions::fractionText(r0.reserve - r1.reserve));
        qint64 kurus = 0;
        for (qint64 k : d.heirsKurus)
            kurus += k;
        for (qint64 k : d.childrenKurus)
            kurus += k;
        const SuppositionMoney m0 = Suppositions::money(r0, 100000);
        const SuppositionMoney m1 = Suppositions::money(r1, 100000);
        if (!(total(r1.suppositions.first().lines).isZero()))
            QCOMPARE(kurus, m0.reserve - m1.reserve);
        QCOMPARE(d.sentences.size(), r1.now.size() + r1.children.size() + (r1.reserve.isZero() ? 0 : 1) +
                                         (differences == u"0"_s && now == u"0"_s ? 1 : 0));
    }

    void money()
    {
        // 100 kuruş: 11.11, 14.81, 14.81, 18.06 and 41.20 held; the two largest remainders rise.
        const SuppositionCase before = makeCase(u"5 6 7 14"_s, u"16"_s);
        const SuppositionMoney m0 = Suppositions::money(Suppositions::divide(before, options()), 100);
        QCOMPARE(m0.now, (QList<qint64>{11, 15, 15, 18}));
        QCOMPARE(m0.reserve, 41);
        // A son: 12.50, 16.67, 16.67, 18.06 and the son 36.11.
        SuppositionCase after = before;
        after.birth = Birth{1, 0};
        const SuppositionResult r1 = Suppositions::divide(after, options());
        const SuppositionMoney m1 = Suppositions::money(r1, 100);
        QCOMPARE(m1.now, (QList<qint64>{12, 17, 17, 18}));
        QCOMPARE(m1.children, QList<qint64>{36});
        QCOMPARE(m1.reserve, 0);
        const SuppositionChange d = Suppositions::change(after, Suppositions::divide(before, options()), r1, 100);
        QCOMPARE(d.heirsKurus, (QList<qint64>{1, 2, 2, 0}));
        QCOMPARE(d.childrenKurus, QList<qint64>{36});
        // A round estate: 21,600.00 TL.
        const SuppositionMoney round = Suppositions::money(Suppositions::divide(before, options()), 2160000);
        QCOMPARE(round.now, (QList<qint64>{240000, 320000, 320000, 390000}));
        QCOMPARE(round.reserve, 890000);
    }

    void explanations()
    {
        const SuppositionResult r = Suppositions::divide(makeCase(u"5 6 7 14"_s, u"16"_s), options());
        QCOMPARE(r.explanations[0],
                 QStringList{Texts::leastOf(u"Hanımı"_s, u"cenin erkek ise 1/8; cenin kız ise 1/9"_s, u"1/9"_s)});
        QCOMPARE(r.explanations[3],
                 (QStringList{Texts::leastOf(u"Kızı"_s, u"cenin erkek ise 13/72; cenin kız ise 8/27"_s, u"13/72"_s),
                              Texts::guarantor(u"Kızı"_s)}));
        QCOMPARE(r.suppositions[0].name, u"Cenin erkek ise"_s);
        QCOMPARE(r.notes, QStringList{Texts::unbornOne(u"89/216"_s)});

        const SuppositionCase lost = makeCase(u"14 14 16:k 17 15"_s);
        const SuppositionResult m = Suppositions::divide(lost, options());
        QCOMPARE(m.explanations[2], QStringList{Texts::missingHeld(u"Oğlu (kayıp)"_s, u"1/2"_s)});
        QCOMPARE(m.explanations[3],
                 QStringList{Texts::excludedInSome(u"Oğlunun Oğlu"_s, u"Oğlu (kayıp) hayatta ise"_s)});
        QCOMPARE(m.explanations[0], QStringList{Texts::leastOf(u"Kızı [1. sıra]"_s,
                                                               u"Oğlu (kayıp) hayatta ise 1/4; Oğlu (kayıp) ölmüş ise "
                                                               u"1/3"_s,
                                                               u"1/4"_s)});

        const SuppositionResult h = Suppositions::divide(makeCase(u"16 14 16:h"_s), options());
        QCOMPARE(h.explanations[2],
                 QStringList{Texts::hanifeHunsa(u"Çocuğu (hünsa)"_s, u"2/5"_s, u"1/4"_s, u"1/4"_s, true)});
        QCOMPARE(h.explanations[0], QStringList{Texts::hanifeOther(u"Oğlu"_s, true, u"1/2"_s, u"2/5"_s)});
        QCOMPARE(h.suppositions[1].name, u"Çocuğu (hünsa) kadın sayılırsa"_s);
        QCOMPARE(h.notes, QStringList{Texts::viewHanife()});

        SuppositionCase yusuf = makeCase(u"16 14 16:h"_s, {}, 1);
        QCOMPARE(Suppositions::divide(yusuf, options()).explanations[1],
                 QStringList{Texts::yusufClass(u"Çocuğu"_s, u"1"_s, u"Kızı"_s, u"2/9"_s)});
        SuppositionCase muhammed = makeCase(u"16 14 16:h"_s, {}, 2);
        QCOMPARE(
            Suppositions::divide(muhammed, options()).explanations[2],
            QStringList{Texts::average(Texts::imamMuhammed(), u"Çocuğu (hünsa)"_s, u"2/5 + 1/4"_s, 2, u"13/40"_s)});
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("heirs");
        QTest::addColumn<QString>("unborn");
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("message");
        QTest::newRow("a hünsa father") << u"6:h"_s << QString() << QString() << Texts::notAPair(u"Babası"_s);
        QTest::newRow("a hünsa daughter") << u"14:h"_s << QString() << QString() << Texts::notAPair(u"Kızı"_s);
        QTest::newRow("an unborn daughter") << u"5"_s << u"14"_s << QString() << Texts::unbornKind();
        QTest::newRow("an unborn uncle") << u"5"_s << u"20"_s << QString() << Texts::unbornKind();
        QTest::newRow("five children reserved") << u"5"_s << u"16x5"_s << QString() << Texts::reservedCount();
        QTest::newRow("a birth without a child") << u"5"_s << QString() << u"1,0"_s << Texts::birthWithoutUnborn();
        QTest::newRow("eleven born") << u"5"_s << u"16"_s << u"6,5"_s << Texts::birthSize(Suppositions::maxBirth);
        QTest::newRow("too many missing") << u"16:k 16:k 16:k 16:k 16:k"_s << QString() << QString()
                                          << Texts::tooManyMissing(Suppositions::maxMissing);
        QTest::newRow("too many hünsas") << u"16:h 16:h 16:h 16:h"_s << QString() << QString()
                                         << Texts::tooManyHunsa(Suppositions::maxHunsa);
        QTest::newRow("an unknown kind") << u"26"_s << QString() << QString() << Texts::unknownKind(26);
        QTest::newRow("two husbands") << u"4 4:k"_s << QString() << QString() << u"Kocası zaten listede!"_s;
    }

    void refusals()
    {
        QFETCH(QString, heirs);
        QFETCH(QString, unborn);
        QFETCH(QString, birth);
        QFETCH(QString, message);
        try {
            Suppositions::divide(makeCase(heirs, unborn, 0, birth), options());
            QFAIL("divided");
        } catch (const VarzunError &e) {
            QCOMPARE(e.message(), message);
        }
    }

    void fateWithoutMissing()
    {
        SuppositionCase c = makeCase(u"16 14"_s);
        c.heirs[1].fate = MissingFate::Returned;
        try {
            Suppositions::check(c);
            QFAIL("accepted");
        } catch (const VarzunError &e) {
            QCOMPARE(e.message(), Texts::fateWithoutMissing(u"Kızı"_s));
        }
    }
};

QTEST_GUILESS_MAIN(SuppositionsTest)
#include "tst_suppositions.moc"
