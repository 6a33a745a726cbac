/*
 * Builds the worked inheritance examples behind the heir teaching windows and turns each one into
 * step-by-step explanation text. A static Turkish table holds, for each window object name, a
 * title, numbered cases and examples. In each example, every heir row carries a fixed numerator at
 * the OKEK, its units in the remainder and final EF, AS and RED numerators. windows() copies and
 * translates that table once per program language and caches it, and find() looks a window up in
 * that cache. WorkedExample's helpers derive the fixed total, the remainder, the unit count and
 * the remainder rule, and note(), middleColumn() and solution() pick their wording from that rule.
 * solution() prints stored columns beside its own arithmetic, so every table row has to agree with
 * that arithmetic.
 */
#include "TeachingExamples.h"

#include "settings/ProgramLanguage.h"

#include <QCoreApplication>

#include <map>
#include <numeric>

using namespace Qt::StringLiterals;

// Adds up each row's fixed numerator at the OKEK. A group row counts once, with the whole group's
// share. Residuary and excluded rows add 0. Example: BabaF's third case gives Koca 3 + Baba 2 +
// Kız 6 = 11 over 12.
qint64 WorkedExample::fixedTotal() const
{
    qint64 sum = 0;
    for (const ExampleHeir &h : heirs)
        sum += h.fixedAtOkek;
    return sum;
}

// Picks how the rest of the estate is treated, checked in a fixed order. Overflow comes first, so
// fixed numerators above the OKEK mean Awl even if a residuary is listed. Next, any heir with a
// nonzero AS numerator means Residuary, even when nothing is left. Only after that does a positive
// remainder mean Radd, and an exact fill mean Nothing. Example: AKardesF's second case has 3 + 2 +
// 2 = 7 over 12 and no AS, so it is Radd with 5 left.
RemainderRule WorkedExample::remainderRule() const
{
    if (fixedTotal() > okek)
        return RemainderRule::Awl;
    // The test reads the final AS numerator, not the units. A row that shares the remainder must
    // therefore carry a nonzero AS for its example to count as Residuary.
    for (const ExampleHeir &h : heirs) {
        if (h.as > 0)
            return RemainderRule::Residuary;
    }
    return remainder() > 0 ? RemainderRule::Radd : RemainderRule::Nothing;
}

// Clamped at zero, so an Awl example reports 0 rather than a negative value. ABKKF's first case,
// with 3 + 4 = 7 over an OKEK of 6, would otherwise give -1.
qint64 WorkedExample::remainder() const
{
    return std::max<qint64>(0, okek - fixedTotal());
}

// Counts the parts the remainder is split into. A male's double share is already inside his row's
// units, and a group row holds the whole group's units. DedeF's second case gives Oğul 2 + Kız 1 =
// 3, and KizF's first case gives Oğul 2 + 3 Kız 3 = 5.
qint64 WorkedExample::totalUnits() const
{
    qint64 sum = 0;
    for (const ExampleHeir &h : heirs)
        sum += h.units;
    return sum;
}

namespace TeachingExamples {

namespace {

// Heir kinds used by the examples.
enum Kind
{
    Dede = 1,
    Babanne = 2,
    Ananne = 3,
    // solution() compares murisId with the raw numbers 4 and 5 to find spouses. Koca and Hanim
    // must keep these values, or the note that spouses get no radd is lost.
    Koca = 4,
    Hanim = 5,
    Baba = 6,
    Anne = 7,
    AnaBirErkek = 8,
    AnaBirKiz = 9,
    AnaBabaBirErkek = 10,
    AnaBabaBirKiz = 11,
    BabaBirErkek = 12,
    BabaBirKiz = 13,
    Kiz = 14,
    OglunKizi = 15,
    Ogul = 16,
    AnaBabaBirAmca = 20,
};

// Reasons that recur across the windows.
const char *const esNoChildHalf = QT_TRANSLATE_NOOP("TeachingExamples", "Ölenin çocuğu olmadığı için 1/2 hisse alır.");
// These reason strings are shared by several table rows. QT_TRANSLATE_NOOP only marks them for
// extraction under the "TeachingExamples" context, so they stay Turkish here. windows() later
// translates them through tr(), which has to use the same context to find them.
const char *const esChildQuarter = QT_TRANSLATE_NOOP("TeachingExamples", "Ölenin çocuğu olduğu için 1/4 hisse alır.");
const char *const esNoChildQuarter =
    QT_TRANSLATE_NOOP("TeachingExamples", "Ölenin çocuğu olmadığı için 1/4 hisse alır.");
const char *const esChildEighth = QT_TRANSLATE_NOOP("TeachingExamples", "Ölenin çocuğu olduğu için 1/8 hisse alır.");
const char *const fatherResidue =
    QT_TRANSLATE_NOOP("TeachingExamples", "Ölenin çocuğu olmadığı için ASABE olarak kalanı alır.");
const char *const fatherSixth = QT_TRANSLATE_NOOP("TeachingExamples", "Ölenin oğlu olduğu için 1/6 hisse alır.");
const char *const fatherSixthAndResidue = QT_TRANSLATE_NOOP(
    "TeachingExamples", "Ölenin oğlu olmayıp kızı olduğu için 1/6 hisse alır; kalanı da ASABE olarak alır.");
const char *const sonResidue = QT_TRANSLATE_NOOP("TeachingExamples", "ASABE olarak kalanı alır.");
const char *const onlyDaughterHalf =
    QT_TRANSLATE_NOOP("TeachingExamples", "Oğul bulunmadığı ve tek kız olduğu için 1/2 hisse alır.");
const char *const uterineSixthOfThird = QT_TRANSLATE_NOOP(
    "TeachingExamples",
    "Ana bir kardeşler birden fazla olduğu için 1/3'ü eşit paylaşırlar (ana bir kardeşlerde erkek ve kız "
    "eşittir); 1/6 hisse alır.");

// Reduces by the greatest common divisor before formatting, so a numerator of 3 over 12 is shown
// as 1/4 in the fixed-share lines. solution() calls it only for rows whose fixed numerator is
// nonzero.
QString fraction(qint64 numerator, qint64 denominator)
{
    const qint64 g = std::gcd(numerator, denominator);
    return ProgramLanguage::fraction(numerator / g, denominator / g);
}

// Used both for the fixed-share sum and for the EF + AS + RED breakdown in the result lines. For
// example, 3, 2 and 6 with " + " give "3 + 2 + 6".
QString joinNumbers(const QList<qint64> &numbers, const QString &separator)
{
    QStringList parts;
    for (qint64 n : numbers)
        parts << ProgramLanguage::integer(n);
    return parts.join(separator);
}

} // namespace

namespace {

// The windows in Turkish, the source texts.
const QList<TeachingWindowText> &sourceTable()
{
    // Every number below is worked out by hand under Hanafi rules; the examples' own consistency and
    // their agreement with the calculation are checked by the tests.
    // {kind, count, name, share, fixed numerator over OKEK, units in the remainder, EF, AS, RED, reason}
    static const QList<TeachingWindowText> table = {
        {QStringLiteral("BabaF"),
         QT_TRANSLATE_NOOP("TeachingExamples", "• Baba"),
         {QT_TRANSLATE_NOOP("TeachingExamples", "1- Ölenin çocuğu yoksa, ASABE olarak kalanı alır."),
          QT_TRANSLATE_NOOP("TeachingExamples", "2- Ölenin çocuğu varsa, 1/6 hisse alır."),
          QT_TRANSLATE_NOOP("TeachingExamples", "3- Ölenin oğlu yok ve kızı var ise 1/6 + ASABE hisse alır.")},
         5,
         true,
         {{2,
           2,
           {{Koca, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Koca"), QT_TRANSLATE_NOOP("TeachingExamples", "1/2"), 1, 0,
             1, 0, 0, esNoChildHalf},
            {Baba, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Baba"), QT_TRANSLATE_NOOP("TeachingExamples", "AS"), 0, 1,
             0, 1, 0, fatherResidue}}},
          {12,
           12,
           {{Koca, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Koca"), QT_TRANSLATE_NOOP("TeachingExamples", "1/4"), 3, 0,
             3, 0, 0, esChildQuarter},
            {Baba, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Baba"), QT_TRANSLATE_NOOP("TeachingExamples", "1/6"), 2, 0,
             2, 0, 0, fatherSixth},
            {Ogul, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Oğul"), QT_TRANSLATE_NOOP("TeachingExamples", "AS"), 0, 1,
             0, 7, 0, sonResidue}}},
          {12,
           12,
           {{Koca, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Koca"), QT_TRANSLATE_NOOP("TeachingExamples", "1/4"), 3, 0,
             3, 0, 0, esChildQuarter},
            {Baba, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Baba"), QT_TRANSLATE_NOOP("TeachingExamples", "1/6 + AS"),
             2, 1, 2, 1, 0, fatherSixthAndResidue},
            {Kiz, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Kız"), QT_TRANSLATE_NOOP("TeachingExamples", "1/2"), 6, 0,
             6, 0, 0, onlyDaughterHalf}}}}},

        {QStringLiteral("DedeF"),
         QT_TRANSLATE_NOOP("TeachingExamples", "• Dede"),
         {QT_TRANSLATE_NOOP("TeachingExamples", "1- Baba varsa, Dede hisse alamaz."),
          QT_TRANSLATE_NOOP("TeachingExamples", "2- Baba yoksa ve ölenin hiç çocuğu yoksa ASABE olarak hisse alır."),
          QT_TRANSLATE_NOOP("TeachingExamples",
                            "3- Baba yoksa ve Oğul  (veya Oğlunun oğlu .....) varsa 1/6 hisse alır."),
          QT_TRANSLATE_NOOP("TeachingExamples",
                            "4- Baba yoksa ve Oğlu yok, Kız (veya Oğlun Kızı ...) varsa 1/6 + ASABE hisse alır.")},
         6,
         true,
         {{2,
           2,
           {{Koca, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Koca"), QT_TRANSLATE_NOOP("TeachingExamples", "1/2"), 1, 0,
             1, 0, 0, esNoChildHalf},
            {Baba, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Baba"), QT_TRANSLATE_NOOP("TeachingExamples", "AS"), 0, 1,
             0, 1, 0, fatherResidue},
            {Dede, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Dede"), QT_TRANSLATE_NOOP("TeachingExamples", "Mahçup"), 0,
             0, 0, 0, 0, QT_TRANSLATE_NOOP("TeachingExamples", "Baba bulunduğu için hisse alamaz (mahçup olur).")}}},
          {12,
           36,
           {{Koca, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Koca"), QT_TRANSLATE_NOOP("TeachingExamples", "1/4"), 3, 0,
             9, 0, 0, esChildQuarter},
            {Ogul, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Oğul"), QT_TRANSLATE_NOOP("TeachingExamples", "AS"), 0, 2,
             0, 14, 0,
             QT_TRANSLATE_NOOP("TeachingExamples",
                               "Kız kardeşiyle birlikte ASABE olur; erkek olduğu için 2 pay alır.")},
            {Kiz, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Kız"), QT_TRANSLATE_NOOP("TeachingExamples", "AS"), 0, 1, 0,
             7, 0, QT_TRANSLATE_NOOP("TeachingExamples", "Erkek kardeşiyle birlikte ASABE olur ve 1 pay alır.")},
            {Dede, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Dede"), QT_TRANSLATE_NOOP("TeachingExamples", "1/6"), 2, 0,
             6, 0, 0,
             QT_TRANSLATE_NOOP("TeachingExamples", "Baba olmadığı ve ölenin oğlu bulunduğu için 1/6 hisse alır.")}}},
          {12,
           12,
           {{Koca, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Koca"), QT_TRANSLATE_NOOP("TeachingExamples", "1/4"), 3, 0,
             3, 0, 0, esChildQuarter},
            {Kiz, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Kız"), QT_TRANSLATE_NOOP("TeachingExamples", "1/2"), 6, 0,
             6, 0, 0, onlyDaughterHalf},
            {Dede, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Dede"), QT_TRANSLATE_NOOP("TeachingExamples", "1/6 + AS"),
             2, 1, 2, 1, 0,
             QT_TRANSLATE_NOOP(
                 "TeachingExamples",
                 "Baba ve oğul olmayıp ölenin kızı bulunduğu için 1/6 hisse alır; kalanı da ASABE olarak alır.")}}}}},

        {QStringLiteral("NineF"),
         QT_TRANSLATE_NOOP("TeachingExamples", "• Nine (Babanne, Ananne)"),
         {QT_TRANSLATE_NOOP("TeachingExamples", "1- Nine 1 den fazla olursa 1/6 yı aralarında paylaşırlar."),
          QT_TRANSLATE_NOOP("TeachingExamples",
                            "2- Anne varsa, Anane ve Babane hisse alamazlar. Baba varsa Babanne hisse alamaz."),
          QT_TRANSLATE_NOOP("TeachingExamples", "3- Yakın uzağı düşürür.")},
         12,
         true,
         {{12,
           12,
           {{Hanim, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Hanım"), QT_TRANSLATE_NOOP("TeachingExamples", "1/4"), 3,
             0, 3, 0, 0, esNoChildQuarter},
            {Ananne, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Ananne"), QT_TRANSLATE_NOOP("TeachingExamples", "1/6"),
             2, 0, 2, 0, 0,
             QT_TRANSLATE_NOOP("TeachingExamples",
                               "Anne bulunmadığı için 1/6 hisse alır. Baba, annenin annesini düşürmez.")},
            {Baba, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Baba"), QT_TRANSLATE_NOOP("TeachingExamples", "AS"), 0, 1,
             0, 7, 0, fatherResidue}}},
          {12,
           12,
           {{Hanim, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Hanım"), QT_TRANSLATE_NOOP("TeachingExamples", "1/4"), 3,
             0, 3, 0, 0, esNoChildQuarter},
            {Ananne, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Ananne"), QT_TRANSLATE_NOOP("TeachingExamples", "1/12"),
             1, 0, 1, 0, 0,
             QT_TRANSLATE_NOOP("TeachingExamples",
                               "Anne bulunmadığı için Babanne ile birlikte 1/6'yı yarı yarıya paylaşır.")},
            {Babanne, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Babanne"),
             QT_TRANSLATE_NOOP("TeachingExamples", "1/12"), 1, 0, 1, 0, 0,
             QT_TRANSLATE_NOOP("TeachingExamples",
                               "Anne ve baba bulunmadığı için Ananne ile birlikte 1/6'yı yarı yarıya paylaşır.")},
            {AnaBabaBirErkek, 1, QT_TRANSLATE_NOOP("TeachingExamples", "(AB) Erkek Kardeş"),
             QT_TRANSLATE_NOOP("TeachingExamples", "AS"), 0, 1, 0, 7, 0,
             QT_TRANSLATE_NOOP("TeachingExamples",
                               "Oğul, baba ve dede bulunmadığı için ASABE olarak kalanı alır.")}}}}},

        {QStringLiteral("AnneF"),
         QT_TRANSLATE_NOOP("TeachingExamples", "• Anne"),
         {QT_TRANSLATE_NOOP("TeachingExamples", "1- Çocuk ve kardeş yoksa 1/3 hisse alır."),
          QT_TRANSLATE_NOOP("TeachingExamples", "2- Çocuklar veya 1 den fazla kardeş varsa 1/6 hisse alır."),
          QT_TRANSLATE_NOOP(
              "TeachingExamples",
              "3- Eşten Kalanın 1/3 ünü alır.  (Sulusul bakiy: Anne ve Eş varsa,Eşlerin hissesinde sonra kalanın 1/3 "
              "ünü alacak)")},
         12,
         false,
         {{24,
           24,
           {{Hanim,
             1,
             QT_TRANSLATE_NOOP("TeachingExamples", "Hanım"),
             QT_TRANSLATE_NOOP("TeachingExamples", "1/8"),
             3,
             0,
             3,
             0,
             0,
             {}},
            {Anne,
             1,
             QT_TRANSLATE_NOOP("TeachingExamples", "Anne"),
             QT_TRANSLATE_NOOP("TeachingExamples", "1/6"),
             4,
             0,
             4,
             0,
             0,
             {}},
            {Ogul,
             1,
             QT_TRANSLATE_NOOP("TeachingExamples", "Oğul"),
             QT_TRANSLATE_NOOP("TeachingExamples", "AS"),
             0,
             1,
             0,
             17,
             0,
             {}}}},
          {6,
           6,
           {{Koca,
             1,
             QT_TRANSLATE_NOOP("TeachingExamples", "Koca"),
             QT_TRANSLATE_NOOP("TeachingExamples", "1/2"),
             3,
             0,
             3,
             0,
             0,
             {}},
            {Anne,
             1,
             QT_TRANSLATE_NOOP("TeachingExamples", "Anne"),
             QT_TRANSLATE_NOOP("TeachingExamples", "Kalanın 1/3'ü"),
             1,
             0,
             1,
             0,
             0,
             {}},
            {Baba,
             1,
             QT_TRANSLATE_NOOP("TeachingExamples", "Baba"),
             QT_TRANSLATE_NOOP("TeachingExamples", "AS"),
             0,
             1,
             0,
             2,
             0,
             {}},
            {AnaBabaBirErkek,
             1,
             QT_TRANSLATE_NOOP("TeachingExamples", "(AB) Erkek Kardeş"),
             QT_TRANSLATE_NOOP("TeachingExamples", "Mahçup"),
             0,
             0,
             0,
             0,
             0,
             {}}}}}},

        {QStringLiteral("KocaF"),
         QT_TRANSLATE_NOOP("TeachingExamples", "• Koca"),
         {QT_TRANSLATE_NOOP("TeachingExamples", "1- Ölenin çocuğu yoksa, 1/2 hisse alır."),
          QT_TRANSLATE_NOOP("TeachingExamples", "2- Ölenin çocuğu varsa, 1/4 hisse alır.")},
         7,
         true,
         {{12,
           12,
           {{Koca, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Koca"), QT_TRANSLATE_NOOP("TeachingExamples", "1/4"), 3, 0,
             3, 0, 0, esChildQuarter},
            {Kiz, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Kız"), QT_TRANSLATE_NOOP("TeachingExamples", "1/2"), 6, 0,
             6, 0, 0, onlyDaughterHalf},
            {Baba, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Baba"), QT_TRANSLATE_NOOP("TeachingExamples", "1/6 + AS"),
             2, 1, 2, 1, 0, fatherSixthAndResidue},
            {AnaBirErkek, 1, QT_TRANSLATE_NOOP("TeachingExamples", "(A) Erkek Kardeş"),
             QT_TRANSLATE_NOOP("TeachingExamples", "Mahçup"), 0, 0, 0, 0, 0,
             QT_TRANSLATE_NOOP("TeachingExamples", "Baba ve kız bulunduğu için hisse alamaz (mahçup olur).")}}},
          {12,
           12,
           {{Koca, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Koca"), QT_TRANSLATE_NOOP("TeachingExamples", "1/4"), 3, 0,
             3, 0, 0, esChildQuarter},
            {Ogul, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Oğul"), QT_TRANSLATE_NOOP("TeachingExamples", "AS"), 0, 1,
             0, 7, 0, sonResidue},
            {Baba, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Baba"), QT_TRANSLATE_NOOP("TeachingExamples", "1/6"), 2, 0,
             2, 0, 0, fatherSixth},
            {AnaBirErkek, 1, QT_TRANSLATE_NOOP("TeachingExamples", "(A) Erkek Kardeş"),
             QT_TRANSLATE_NOOP("TeachingExamples", "Mahçup"), 0, 0, 0, 0, 0,
             QT_TRANSLATE_NOOP("TeachingExamples", "Baba ve oğul bulunduğu için hisse alamaz (mahçup olur).")}}}}},

        {QStringLiteral("KariF"),
         QT_TRANSLATE_NOOP("TeachingExamples", "• Hanım"),
         {QT_TRANSLATE_NOOP("TeachingExamples", "1- Ölenin çocuğu yoksa, 1/4 hisse alır."),
          QT_TRANSLATE_NOOP("TeachingExamples", "2- Ölenin çocuğu varsa, 1/8 hisse alır.")},
         7,
         true,
         {{24,
           24,
           {{Hanim, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Hanım"), QT_TRANSLATE_NOOP("TeachingExamples", "1/8"), 3,
             0, 3, 0, 0, esChildEighth},
            {Kiz, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Kız"), QT_TRANSLATE_NOOP("TeachingExamples", "1/2"), 12, 0,
             12, 0, 0, onlyDaughterHalf},
            {Baba, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Baba"), QT_TRANSLATE_NOOP("TeachingExamples", "1/6 + AS"),
             4, 1, 4, 5, 0, fatherSixthAndResidue},
            {AnaBirErkek, 1, QT_TRANSLATE_NOOP("TeachingExamples", "(A) Erkek Kardeş"),
             QT_TRANSLATE_NOOP("TeachingExamples", "Mahçup"), 0, 0, 0, 0, 0,
             QT_TRANSLATE_NOOP("TeachingExamples", "Baba ve kız bulunduğu için hisse alamaz (mahçup olur).")}}},
          {24,
           24,
           {{Hanim, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Hanım"), QT_TRANSLATE_NOOP("TeachingExamples", "1/8"), 3,
             0, 3, 0, 0, esChildEighth},
            {Ogul, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Oğul"), QT_TRANSLATE_NOOP("TeachingExamples", "AS"), 0, 1,
             0, 17, 0, sonResidue},
            {Baba, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Baba"), QT_TRANSLATE_NOOP("TeachingExamples", "1/6"), 4, 0,
             4, 0, 0, fatherSixth}}},
          {12,
           12,
           {{Hanim, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Hanım"), QT_TRANSLATE_NOOP("TeachingExamples", "1/4"), 3,
             0, 3, 0, 0, esNoChildQuarter},
            {AnaBirKiz, 1, QT_TRANSLATE_NOOP("TeachingExamples", "(A) Kız Kardeş"),
             QT_TRANSLATE_NOOP("TeachingExamples", "1/6"), 2, 0, 2, 0, 0,
             QT_TRANSLATE_NOOP(
                 "TeachingExamples",
                 "Tek ana bir kardeş olduğu ve onu düşüren (baba, dede, çocuk, torun) bulunmadığı için 1/6 hisse "
                 "alır.")},
            {Anne, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Anne"), QT_TRANSLATE_NOOP("TeachingExamples", "1/3"), 4, 0,
             4, 0, 0,
             QT_TRANSLATE_NOOP("TeachingExamples",
                               "Ölenin çocuğu olmadığı ve yalnız bir kardeşi bulunduğu için 1/3 hisse alır.")},
            {AnaBabaBirAmca, 1, QT_TRANSLATE_NOOP("TeachingExamples", "(AB) Amca"),
             QT_TRANSLATE_NOOP("TeachingExamples", "AS"), 0, 1, 0, 3, 0,
             QT_TRANSLATE_NOOP("TeachingExamples",
                               "Ondan daha yakın bir asabe bulunmadığı için ASABE olarak kalanı alır.")}}}}},

        {QStringLiteral("AKardesF"),
         QT_TRANSLATE_NOOP("TeachingExamples", "• Ana bir Kardeşler (Kız ve Erkek)"),
         {QT_TRANSLATE_NOOP("TeachingExamples",
                            "1- Baba, Dede, Oğul, Oğlun Oğlu..., Kız, Oğlun Kızı.. varsa mahçup olur ve hisse alamaz"),
          QT_TRANSLATE_NOOP("TeachingExamples", "2- Eğer bunlar yoksa ve tek ise 1/6 alır."),
          QT_TRANSLATE_NOOP("TeachingExamples", "3- Eğer birden fazla ise toplam 1/3 hisse alırlar.")},
         7,
         true,
         {{4,
           4,
           {{Hanim, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Hanım"), QT_TRANSLATE_NOOP("TeachingExamples", "1/4"), 1,
             0, 1, 0, 0, esNoChildQuarter},
            {AnaBirErkek, 1, QT_TRANSLATE_NOOP("TeachingExamples", "(A) Erkek Kardeş"),
             QT_TRANSLATE_NOOP("TeachingExamples", "Mahçup"), 0, 0, 0, 0, 0,
             QT_TRANSLATE_NOOP("TeachingExamples", "Baba bulunduğu için hisse alamaz (mahçup olur).")},
            {Baba, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Baba"), QT_TRANSLATE_NOOP("TeachingExamples", "AS"), 0, 1,
             0, 3, 0, fatherResidue}}},
          {12,
           24,
           {{Hanim, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Hanım"), QT_TRANSLATE_NOOP("TeachingExamples", "1/4"), 3,
             0, 6, 0, 0,
             QT_TRANSLATE_NOOP("TeachingExamples",
                               "Ölenin çocuğu olmadığı için 1/4 hisse alır; eşlere reddiye yapılmaz.")},
            {AnaBirErkek, 1, QT_TRANSLATE_NOOP("TeachingExamples", "(A) Erkek Kardeş"),
             QT_TRANSLATE_NOOP("TeachingExamples", "1/6 + RED"), 2, 1, 4, 0, 5, uterineSixthOfThird},
            {AnaBirKiz, 1, QT_TRANSLATE_NOOP("TeachingExamples", "(A) Kız Kardeş"),
             QT_TRANSLATE_NOOP("TeachingExamples", "1/6 + RED"), 2, 1, 4, 0, 5, uterineSixthOfThird}}},
          {12,
           12,
           {{Hanim, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Hanım"), QT_TRANSLATE_NOOP("TeachingExamples", "1/4"), 3,
             0, 3, 0, 0, esNoChildQuarter},
            {AnaBabaBirErkek, 1, QT_TRANSLATE_NOOP("TeachingExamples", "(AB) Erkek Kardeş"),
             QT_TRANSLATE_NOOP("TeachingExamples", "AS"), 0, 1, 0, 5, 0,
             QT_TRANSLATE_NOOP("TeachingExamples", "Oğul, baba ve dede bulunmadığı için ASABE olarak kalanı alır.")},
            {AnaBirErkek, 1, QT_TRANSLATE_NOOP("TeachingExamples", "(A) Erkek Kardeş"),
             QT_TRANSLATE_NOOP("TeachingExamples", "1/6"), 2, 0, 2, 0, 0, uterineSixthOfThird},
            {AnaBirKiz, 1, QT_TRANSLATE_NOOP("TeachingExamples", "(A) Kız Kardeş"),
             QT_TRANSLATE_NOOP("TeachingExamples", "1/6"), 2, 0, 2, 0, 0, uterineSixthOfThird}}}}},

        {QStringLiteral("ABKKF"),
         QT_TRANSLATE_NOOP("TeachingExamples", "• AnaBaba Bir Kız Kardeş"),
         {QT_TRANSLATE_NOOP("TeachingExamples", "1- 1 tane ise 1/2 hisse alır. (Ancak Mahçup ve ASABE olmayacak.)"),
          QT_TRANSLATE_NOOP("TeachingExamples",
                            "2- 1'den fazla ise toplam 2/3 hisse alırlar. (Ancak Mahçup ve ASABE olmayacak.)"),
          QT_TRANSLATE_NOOP("TeachingExamples", "3- Kendi Oğlan kardeşi ile ASABE olur ve 2 li 1 li paylaşırlar."),
          QT_TRANSLATE_NOOP("TeachingExamples", "4- Kız veya Oğlun Kızı..... ile ASABE olur."),
          QT_TRANSLATE_NOOP("TeachingExamples",
                            "5- Oğul, Oğlunoğlu...., Baba, Dede varsa mahçup olur ve hisse alamaz.")},
         10,
         true,
         {{6,
           7,
           {{Koca, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Koca"), QT_TRANSLATE_NOOP("TeachingExamples", "1/2"), 3, 0,
             3, 0, 0, esNoChildHalf},
            {AnaBabaBirKiz, 2, QT_TRANSLATE_NOOP("TeachingExamples", "2 (AB) Kız Kardeş"),
             QT_TRANSLATE_NOOP("TeachingExamples", "2/3"), 4, 0, 4, 0, 0,
             QT_TRANSLATE_NOOP(
                 "TeachingExamples",
                 "Birden fazla oldukları ve onları düşüren ya da asabe yapan bulunmadığı için toplam 2/3 hisse "
                 "alırlar.")}}},
          {24,
           24,
           {{Hanim, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Hanım"), QT_TRANSLATE_NOOP("TeachingExamples", "1/8"), 3,
             0, 3, 0, 0, esChildEighth},
            {Kiz, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Kız"), QT_TRANSLATE_NOOP("TeachingExamples", "1/2"), 12, 0,
             12, 0, 0, onlyDaughterHalf},
            {OglunKizi, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Oğlun Kızı"),
             QT_TRANSLATE_NOOP("TeachingExamples", "1/6"), 4, 0, 4, 0, 0,
             QT_TRANSLATE_NOOP("TeachingExamples",
                               "Ölenin tek kızı bulunduğu için, kızların payını 2/3'e tamamlayan 1/6 hisseyi alır.")},
            {AnaBabaBirKiz, 1, QT_TRANSLATE_NOOP("TeachingExamples", "(AB) Kız Kardeş"),
             QT_TRANSLATE_NOOP("TeachingExamples", "AS"), 0, 1, 0, 5, 0,
             QT_TRANSLATE_NOOP("TeachingExamples",
                               "Ölenin kızı ve oğlunun kızı ile birlikte ASABE olur ve kalanı alır.")},
            {BabaBirErkek, 1, QT_TRANSLATE_NOOP("TeachingExamples", "(B) Erkek Kardeş"),
             QT_TRANSLATE_NOOP("TeachingExamples", "Mahçup"), 0, 0, 0, 0, 0,
             QT_TRANSLATE_NOOP(
                 "TeachingExamples",
                 "Kızla birlikte ASABE olan AnaBaba bir kız kardeş, AnaBaba bir erkek kardeş yerine geçtiği için "
                 "hisse alamaz (mahçup olur).")}}},
          {12,
           36,
           {{Hanim, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Hanım"), QT_TRANSLATE_NOOP("TeachingExamples", "1/4"), 3,
             0, 9, 0, 0, esNoChildQuarter},
            {AnaBabaBirKiz, 1, QT_TRANSLATE_NOOP("TeachingExamples", "(AB) Kız Kardeş"),
             QT_TRANSLATE_NOOP("TeachingExamples", "AS"), 0, 1, 0, 5, 0,
             QT_TRANSLATE_NOOP("TeachingExamples", "Erkek kardeşiyle birlikte ASABE olur ve 1 pay alır.")},
            {AnaBabaBirErkek, 1, QT_TRANSLATE_NOOP("TeachingExamples", "(AB) Erkek Kardeş"),
             QT_TRANSLATE_NOOP("TeachingExamples", "AS"), 0, 2, 0, 10, 0,
             QT_TRANSLATE_NOOP("TeachingExamples",
                               "Kız kardeşiyle birlikte ASABE olur; erkek olduğu için 2 pay alır.")},
            {AnaBirKiz, 1, QT_TRANSLATE_NOOP("TeachingExamples", "(A) Kız Kardeş"),
             QT_TRANSLATE_NOOP("TeachingExamples", "1/6"), 2, 0, 6, 0, 0, uterineSixthOfThird},
            {AnaBirErkek, 1, QT_TRANSLATE_NOOP("TeachingExamples", "(A) Erkek Kardeş"),
             QT_TRANSLATE_NOOP("TeachingExamples", "1/6"), 2, 0, 6, 0, 0, uterineSixthOfThird}}}}},

        {QStringLiteral("BKKF"),
         QT_TRANSLATE_NOOP("TeachingExamples", "• Baba Bir Kız Kardeş"),
         {QT_TRANSLATE_NOOP("TeachingExamples", "1- 1 tane ise 1/2 hisse alır. (Ancak Mahçup ve ASABE olmayacak.)"),
          QT_TRANSLATE_NOOP("TeachingExamples",
                            "2- 1'den fazla ise toplam 2/3 hisse alırlar. (Ancak Mahçup ve ASABE olmayacak.)"),
          QT_TRANSLATE_NOOP("TeachingExamples", "3- Kendi Oğlan kardeşi ile ASABE olur ve 2 li 1 li paylaşırlar."),
          QT_TRANSLATE_NOOP("TeachingExamples", "4- Eğer 1 tane AB Kız Kardeş var ise 1/6 hisse alır."),
          QT_TRANSLATE_NOOP("TeachingExamples",
                            "5- Eğer 1 den fazla AB kız Kardeş varsa, Eshabül Varzunden hisse alamaz. "),
          QT_TRANSLATE_NOOP("TeachingExamples", "6- Kız veya Oğlun Kızı ile ASABE olur."),
          QT_TRANSLATE_NOOP(
              "TeachingExamples",
              "7- Oğul, Oğlun Oğlu...., Baba, Dede ve AB Erkek Kardeş  varsa Mahçup olur ve hisse alamaz.")},
         11,
         true,
         {{8,
           16,
           {{Hanim, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Hanım"), QT_TRANSLATE_NOOP("TeachingExamples", "1/8"), 1,
             0, 2, 0, 0, esChildEighth},
            {Kiz, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Kız"), QT_TRANSLATE_NOOP("TeachingExamples", "1/2"), 4, 0,
             8, 0, 0, onlyDaughterHalf},
            {AnaBabaBirKiz, 2, QT_TRANSLATE_NOOP("TeachingExamples", "2 (AB) Kız Kardeş"),
             QT_TRANSLATE_NOOP("TeachingExamples", "AS"), 0, 2, 0, 6, 0,
             QT_TRANSLATE_NOOP("TeachingExamples",
                               "Ölenin kızı ile birlikte ASABE olurlar ve kalanı eşit paylaşırlar.")},
            {BabaBirKiz, 1, QT_TRANSLATE_NOOP("TeachingExamples", "(B) Kız Kardeş"),
             QT_TRANSLATE_NOOP("TeachingExamples", "Mahçup"), 0, 0, 0, 0, 0,
             QT_TRANSLATE_NOOP(
                 "TeachingExamples",
                 "Kızla birlikte ASABE olan AnaBaba bir kız kardeşler bulunduğu için hisse alamaz (mahçup olur).")}}},
          {12,
           36,
           {{Hanim, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Hanım"), QT_TRANSLATE_NOOP("TeachingExamples", "1/4"), 3,
             0, 9, 0, 0, esNoChildQuarter},
            {AnaBabaBirKiz, 2, QT_TRANSLATE_NOOP("TeachingExamples", "2 (AB) Kız Kardeş"),
             QT_TRANSLATE_NOOP("TeachingExamples", "2/3"), 8, 0, 24, 0, 0,
             QT_TRANSLATE_NOOP("TeachingExamples", "Birden fazla oldukları için toplam 2/3 hisse alırlar.")},
            {BabaBirErkek, 1, QT_TRANSLATE_NOOP("TeachingExamples", "(B) Erkek Kardeş"),
             QT_TRANSLATE_NOOP("TeachingExamples", "AS"), 0, 2, 0, 2, 0,
             QT_TRANSLATE_NOOP("TeachingExamples",
                               "Kız kardeşiyle birlikte ASABE olur; erkek olduğu için 2 pay alır.")},
            {BabaBirKiz, 1, QT_TRANSLATE_NOOP("TeachingExamples", "(B) Kız Kardeş"),
             QT_TRANSLATE_NOOP("TeachingExamples", "AS"), 0, 1, 0, 1, 0,
             QT_TRANSLATE_NOOP(
                 "TeachingExamples",
                 "AnaBaba bir kız kardeşler 2/3'ü aldığı için tek başına hisse alamazdı; erkek kardeşiyle birlikte "
                 "ASABE olur ve 1 pay alır.")}}}}},

        {QStringLiteral("KizF"),
         QT_TRANSLATE_NOOP("TeachingExamples", "• Kız"),
         {QT_TRANSLATE_NOOP("TeachingExamples",
                            "1- Kız, Oğul ile birlikte olursa 2li 1li olarak ASABE den hisse alırlar."),
          QT_TRANSLATE_NOOP("TeachingExamples", "2- Oğul yok, Kız 1 tane ise, 1/2 hisse alır."),
          QT_TRANSLATE_NOOP("TeachingExamples", "3- Oğul yok, Kız 1 den fazla ise, toplam 2/3 hisse alırlar.")},
         8,
         true,
         {{24,
           120,
           {{Hanim, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Hanım"), QT_TRANSLATE_NOOP("TeachingExamples", "1/8"), 3,
             0, 15, 0, 0, esChildEighth},
            {Ogul, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Oğul"), QT_TRANSLATE_NOOP("TeachingExamples", "AS"), 0, 2,
             0, 34, 0,
             QT_TRANSLATE_NOOP("TeachingExamples",
                               "Kız kardeşleriyle birlikte ASABE olur; erkek olduğu için 2 pay alır.")},
            {Kiz, 3, QT_TRANSLATE_NOOP("TeachingExamples", "3 Kız"), QT_TRANSLATE_NOOP("TeachingExamples", "AS"), 0, 3,
             0, 51, 0,
             QT_TRANSLATE_NOOP("TeachingExamples", "Erkek kardeşleriyle birlikte ASABE olurlar; her biri 1 pay alır.")},
            {Baba, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Baba"), QT_TRANSLATE_NOOP("TeachingExamples", "1/6"), 4, 0,
             20, 0, 0, fatherSixth}}},
          {24,
           144,
           {{Hanim, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Hanım"), QT_TRANSLATE_NOOP("TeachingExamples", "1/8"), 3,
             0, 18, 0, 0, esChildEighth},
            {Ogul, 2, QT_TRANSLATE_NOOP("TeachingExamples", "2 Oğul"), QT_TRANSLATE_NOOP("TeachingExamples", "AS"), 0,
             4, 0, 68, 0,
             QT_TRANSLATE_NOOP("TeachingExamples",
                               "Kız kardeşleriyle birlikte ASABE olurlar; erkek oldukları için her biri 2 pay alır.")},
            {Kiz, 2, QT_TRANSLATE_NOOP("TeachingExamples", "2 Kız"), QT_TRANSLATE_NOOP("TeachingExamples", "AS"), 0, 2,
             0, 34, 0,
             QT_TRANSLATE_NOOP("TeachingExamples", "Erkek kardeşleriyle birlikte ASABE olurlar; her biri 1 pay alır.")},
            {Baba, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Baba"), QT_TRANSLATE_NOOP("TeachingExamples", "1/6"), 4, 0,
             24, 0, 0, fatherSixth}}}}},

        {QStringLiteral("OglunKiziF"),
         QT_TRANSLATE_NOOP("TeachingExamples", "• Oğlun Kızı"),
         {QT_TRANSLATE_NOOP("TeachingExamples",
                            "1- 1 tane ise 1/2 hisse alır. (Mahçup ve ASABE olmayacak ve Ölenin Kızıda olmayacak)"),
          QT_TRANSLATE_NOOP(
              "TeachingExamples",
              "2- 1'den fazla ise toplam 2/3 hisse alırlar. ( Mahçup ve ASABE olmayacak ve Ölenin Kızıda olmayacak)"),
          QT_TRANSLATE_NOOP("TeachingExamples", "3- Oğlunun Oğlu ile beraber ASABE olurlar."),
          QT_TRANSLATE_NOOP("TeachingExamples", "4- Oğul var ise Mahçup olur ve hisse alamaz."),
          QT_TRANSLATE_NOOP(
              "TeachingExamples",
              "5- Ölenin 1 tane kızı varsa kız 1/2 hisse , Oğlun kızıda 1/6 alır. (Tüm Kızların toplam hissesi 2/3 ü "
              "geçemez.)"),
          QT_TRANSLATE_NOOP(
              "TeachingExamples",
              "6- Kızlar 1 den fazlaysa 2/3 ü alır. Oğlun kızına pay verilmez. Ancak Oğlun Oğlu var sa birlikte ASABE "
              "olabilirler.")},
         9,
         true,
         {{24,
           24,
           {{Hanim, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Hanım"), QT_TRANSLATE_NOOP("TeachingExamples", "1/8"), 3,
             0, 3, 0, 0,
             QT_TRANSLATE_NOOP("TeachingExamples", "Ölenin torunu (oğlunun çocuğu) olduğu için 1/8 hisse alır.")},
            {OglunKizi, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Oğlun Kızı"),
             QT_TRANSLATE_NOOP("TeachingExamples", "1/2"), 12, 0, 12, 0, 0,
             QT_TRANSLATE_NOOP("TeachingExamples",
                               "Ölenin oğlu ve kızı bulunmadığı, kendisi de tek olduğu için 1/2 hisse alır.")},
            {Baba, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Baba"), QT_TRANSLATE_NOOP("TeachingExamples", "1/6 + AS"),
             4, 1, 4, 5, 0,
             QT_TRANSLATE_NOOP(
                 "TeachingExamples",
                 "Ölenin erkek torunu olmayıp kız torunu bulunduğu için 1/6 hisse alır; kalanı da ASABE olarak "
                 "alır.")}}},
          {24,
           24,
           {{Hanim, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Hanım"), QT_TRANSLATE_NOOP("TeachingExamples", "1/8"), 3,
             0, 3, 0, 0, esChildEighth},
            {Kiz, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Kız"), QT_TRANSLATE_NOOP("TeachingExamples", "1/2"), 12, 0,
             12, 0, 0, onlyDaughterHalf},
            {OglunKizi, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Oğlun Kızı"),
             QT_TRANSLATE_NOOP("TeachingExamples", "1/6"), 4, 0, 4, 0, 0,
             QT_TRANSLATE_NOOP("TeachingExamples",
                               "Ölenin tek kızı bulunduğu için, kızların payını 2/3'e tamamlayan 1/6 hisseyi alır.")},
            {Baba, 1, QT_TRANSLATE_NOOP("TeachingExamples", "Baba"), QT_TRANSLATE_NOOP("TeachingExamples", "1/6 + AS"),
             4, 1, 4, 1, 0, fatherSixthAndResidue}}}}},
    };
    // Every call returns the same static table in Turkish. windows() translates a copy of it, so
    // these entries keep their source text for every language.
    return table;
}

// Looks up a string taken from the table. The stored QString is turned back into UTF-8 because the
// Turkish keys contain non-ASCII letters and translate() takes the key as UTF-8 bytes. If no
// translation exists, translate() returns the source text unchanged.
QString tr(const QString &source)
{
    return QCoreApplication::translate("TeachingExamples", source.toUtf8().constData());
}

// Used for string literals such as "RED". A literal matches const char * without any conversion,
// so it needs no round trip through QString.
QString tr(const char *source)
{
    return QCoreApplication::translate("TeachingExamples", source);
}

// Every count and numerator in the explanations goes through this one helper, so they are all
// formatted alike.
QString number(qint64 n)
{
    return ProgramLanguage::integer(n);
}

// Between the items of a list inside a sentence ("Oğul 2 pay, Kız 1 pay"): Arabic writes its own comma.
QString listSeparator()
{
    // The disambiguation text gives translators a separate entry for this short separator, apart
    // from any other ", " in the same context.
    return QCoreApplication::translate("TeachingExamples", ", ", "between the items of a list");
}

} // namespace

// On the first call for a language, copies sourceTable() and translates the title, each case, and
// each heir's name, share and reason. The numbers stay as they are. Later calls return the cached
// copy. The returned reference, and the pointers handed out by find(), stay valid when other
// languages are added, because std::map never moves its stored values and nothing is ever erased.
const QList<TeachingWindowText> &windows()
{
    // Translated once for each language the program has spoken; the numbers are the same in all.
    static std::map<int, QList<TeachingWindowText>> byLanguage;
    // The key is the language current at the time of the call. After a language switch, the next
    // call builds or picks another entry. Pointers taken earlier still point at the old language's
    // text.
    const int language = ProgramLanguage::code(ProgramLanguage::current());
    if (const auto it = byLanguage.find(language); it != byLanguage.end())
        return it->second;
    QList<TeachingWindowText> table = sourceTable();
    for (TeachingWindowText &text : table) {
        text.title = tr(text.title);
        for (QString &c : text.cases)
            c = tr(c);
        for (WorkedExample &example : text.examples) {
            for (ExampleHeir &h : example.heirs) {
                h.name = tr(h.name);
                h.share = tr(h.share);
                h.rule = tr(h.rule);
            }
        }
    }
    // Returns a reference to the copy stored in the map, not to the local table, which is
    // destroyed on return.
    return byLanguage[language] = table;
}

// Searches linearly by window object name, such as "BabaF". It returns nullptr for a name with no
// examples, such as "HakkindaF". The pointer refers into the current language's cached table.
const TeachingWindowText *find(const QString &window)
{
    for (const TeachingWindowText &text : windows()) {
        if (text.window == window)
            return &text;
    }
    return nullptr;
}

// Counts the numbered case lines. BabaF has three, which gives "3 durumu vardır." in Turkish.
QString caseCountLine(const TeachingWindowText &text)
{
    return tr("%1 durumu vardır.").arg(number(text.cases.size()));
}

// Only Radd heads the column with RED. Residuary, Awl and Nothing all keep AS.
QString middleColumn(const WorkedExample &example)
{
    return example.remainderRule() == RemainderRule::Radd ? tr("RED") : tr("AS");
}

// Awl shows the fixed total that becomes the new denominator: ABKKF's 3 + 4 over 6 gives "Pay
// toplamı 7 Aviye yapılır.". Radd shows the OKEK minus the fixed total with the reddiye wording,
// for example 12-7=5 in AKardesF's second case.
QString note(const WorkedExample &example)
{
    switch (example.remainderRule()) {
    case RemainderRule::Awl:
        return tr("Pay toplamı %1 Aviye yapılır.").arg(number(example.fixedTotal()));
    case RemainderRule::Radd:
        return tr("%1-%2=%3 Reddiye Kalan")
            .arg(number(example.okek), number(example.fixedTotal()), number(example.remainder()));
    // Both rules fall through to the residuary wording. For Nothing this shows a remainder of 0,
    // such as 12-12=0.
    case RemainderRule::Residuary:
    case RemainderRule::Nothing:
        break;
    }
    return tr("%1-%2=%3 Asabeye Kalan")
        .arg(number(example.okek), number(example.fixedTotal()), number(example.remainder()));
}

// Builds the explanation as lines in a fixed order: each heir's reason, then the OKEK and each
// fixed share with their sum, then how the remainder is handled under the example's rule, then
// every heir's final numerator over the denominator. Some printed figures come straight from the
// table's EF column and final numerators. The table must therefore keep them equal to what the
// OKEK, remainder, factor and units imply.
QString solution(const WorkedExample &example)
{
    QStringList lines{tr("İlk önce hisseler dağıtılır.")};
    for (const ExampleHeir &h : example.heirs)
        lines << u"- %1: %2"_s.arg(h.name, h.rule);
    lines << QString();

    // The fixed shares over their least common multiple.
    lines << tr("Paydaların en küçük ortak katı (OKEK) = %1").arg(number(example.okek));
    QList<qint64> fixed;
    for (const ExampleHeir &h : example.heirs) {
        // Heirs with no fixed share, whether residuary or excluded, get no line here. DedeF's
        // second case lists only Koca with 3 and Dede with 2.
        if (h.fixedAtOkek == 0)
            continue;
        // The reduced fraction shows the legal share. Koca with 3 under an OKEK of 12 reads "Koca:
        // 12 x 1/4 = 3".
        lines << u"%1: %2 x %3 = %4"_s.arg(h.name, number(example.okek), fraction(h.fixedAtOkek, example.okek),
                                           number(h.fixedAtOkek));
        fixed << h.fixedAtOkek;
    }
    // With a single fixed share there is nothing to add up. BabaF's first case, with only Koca's 1
    // over 2, gets no sum line.
    if (fixed.size() > 1)
        lines << tr("Eshabül Varzun toplamı: %1 = %2").arg(joinNumbers(fixed, u" + "_s), number(example.fixedTotal()));

    const RemainderRule rule = example.remainderRule();
    const qint64 remainder = example.remainder();
    const qint64 units = example.totalUnits();
    // The final denominator scales up the OKEK so the remainder splits into whole units: DedeF's
    // second case gives 36 / 12 = 3. Under Awl the denominator is the fixed total instead, so this
    // quotient is no scale factor (ABKKF's 7 / 6 gives 1). It is used only in the Residuary and
    // Radd branch.
    const qint64 factor = example.denominator / example.okek;
    QStringList takers;     // "Oğul 2 pay"
    QStringList takerNames; // "Oğul"
    for (const ExampleHeir &h : example.heirs) {
        // Only heirs that share the remainder have units. Their phrases such as "Oğul 2 pay" feed
        // the division sentences, and their bare names feed the sentence for a single taker.
        if (h.units > 0) {
            takers << tr("%1 %2 pay").arg(h.name, number(h.units));
            takerNames << h.name;
        }
    }

    switch (rule) {
    case RemainderRule::Awl:
        // Awl keeps the shown OKEK but states that the fixed total becomes the denominator. No
        // remainder, scaling or unit sentence follows.
        lines << tr("Hisselerin toplamı (%1), paydayı (%2) aştığı için payda %1 olarak alınır (Avliye). Böylece her "
                    "mirasçının hissesi, payı oranında azalır.")
                     .arg(number(example.fixedTotal()), number(example.okek));
        break;
    // The fixed numerators exactly fill the OKEK and no heir has AS, so there is nothing to
    // divide.
    case RemainderRule::Nothing:
        lines << tr("Hisseler paydayı tam doldurur; kalan yoktur.");
        break;
    case RemainderRule::Residuary:
    case RemainderRule::Radd:
        if (rule == RemainderRule::Residuary) {
            lines << tr("Asabeye kalan: %1 - %2 = %3")
                         .arg(number(example.okek), number(example.fixedTotal()), number(remainder));
        } else {
            lines << tr("Reddiye kalan: %1 - %2 = %3")
                         .arg(number(example.okek), number(example.fixedTotal()), number(remainder));
            QString radd = tr("Asabe olmadığı için kalan, eşler dışındaki hisse sahiplerine hisseleri oranında geri "
                              "verilir (Reddiye).");
            for (const ExampleHeir &h : example.heirs) {
                // 4 and 5 are the values of Koca and Hanim. The loop stops at the first spouse, so
                // the sentence about spouses is added at most once, however many spouses appear.
                if (h.murisId == 4 || h.murisId == 5) {
                    radd += tr(" Eşlere reddiye yapılmaz.");
                    break;
                }
            }
            lines << radd;
        }
        // Scaling path, traced with DedeF's second case. A remainder of 7 over 3 units does not
        // divide, so factor 3 turns 12 into 36 and Koca's 3 into 9. The remainder becomes 21, and
        // one unit is 21 / 3 = 7, so Oğul with 2 units gets 14 and Kız gets 7.
        if (factor > 1) {
            lines << tr("Kalan %1 hisse; %2 olmak üzere toplam %3 paya tam bölünemez. Bu yüzden payda ve bütün "
                        "hisseler %4 ile çarpılır: %5 x %4 = %6")
                         .arg(number(remainder), takers.join(listSeparator()), number(units), number(factor),
                              number(example.okek), number(example.denominator));
            for (const ExampleHeir &h : example.heirs) {
                if (h.fixedAtOkek > 0)
                    lines << u"%1: %2 x %3 = %4"_s.arg(h.name, number(h.fixedAtOkek), number(factor), number(h.ef));
            }
            // Uses integer division, so the example's factor has to make remainder times factor a
            // multiple of the units. BKKF's second case gives 1 x 3 = 3 and 3 / 3 = 1.
            lines << tr("Kalan: %1 x %2 = %3, bir pay: %3 / %4 = %5")
                         .arg(number(remainder), number(factor), number(remainder * factor), number(units),
                              number(remainder * factor / units));
        } else if (units > 1) {
            // No scaling is needed here because the remainder already divides by the units. For
            // example, a remainder of 6 over 3 units gives one unit of 2.
            lines << tr("Kalan %1 hisse; %2 olmak üzere toplam %3 paya bölünür. Bir pay: %1 / %3 = %4")
                         .arg(number(remainder), takers.join(listSeparator()), number(units),
                              number(remainder / units));
        } else {
            // A single unit means one taker gets the whole remainder, like Baba's 1 in BabaF's
            // first case. A different sentence is chosen for radd.
            lines << (rule == RemainderRule::Residuary ? tr("Kalan %1 hisseyi ASABE olarak %2 alır.")
                                                       : tr("Kalan %1 hisseyi Reddiye olarak %2 alır."))
                         .arg(number(remainder), takerNames.join(listSeparator()));
        }
        break;
    }
    lines << QString();

    // Every heir's numerator over the final denominator.
    lines << tr("Sonuç (payda %1):").arg(number(example.denominator));
    for (const ExampleHeir &h : example.heirs) {
        // A row with nothing in total is listed as excluded, not shown as 0 over the denominator.
        if (h.total() == 0) {
            lines << tr("%1: hisse alamaz (Mahçup)").arg(h.name);
            continue;
        }
        QList<qint64> parts;
        // Collects the nonzero parts in EF, AS, RED order. A row with both a fixed share and a
        // residue or radd, such as KariF's Baba with 4 and 5, reads "4 + 5 = 9/24".
        for (qint64 p : {h.ef, h.as, h.red}) {
            if (p > 0)
                parts << p;
        }
        // No gcd reduction is applied here, unlike in the fixed-share lines, so each heir is shown
        // over the same final denominator.
        QString line = u"%1: %2"_s.arg(h.name, ProgramLanguage::fraction(h.total(), example.denominator));
        if (parts.size() > 1) // fixed share and remainder shown apart: "2 + 1 = 3/12"
            line = u"%1: %2 = %3"_s.arg(h.name, joinNumbers(parts, u" + "_s),
                                        ProgramLanguage::fraction(h.total(), example.denominator));
        // A group's total is split by integer division. KizF's 2 Oğul with a total of 68 over 144
        // get "(her biri 34/144)".
        if (h.count > 1)
            line += tr(" (her biri %1)").arg(ProgramLanguage::fraction(h.total() / h.count, example.denominator));
        lines << line;
    }
    // All lines, including the empty ones that separate the three parts, go to
    // ProgramLanguage::arabicTermsOnFirstUse as one ordered list before the newline join.
    return ProgramLanguage::arabicTermsOnFirstUse(lines).join(u'\n');
}

} // namespace TeachingExamples
