#include "TeachingExamples.h"

#include <numeric>

using namespace Qt::StringLiterals;

qint64 WorkedExample::fixedTotal() const
{
    qint64 sum = 0;
    for (const ExampleHeir &h : heirs)
        sum += h.fixedAtOkek;
    return sum;
}

RemainderRule WorkedExample::remainderRule() const
{
    if (fixedTotal() > okek)
        return RemainderRule::Awl;
    for (const ExampleHeir &h : heirs) {
        if (h.as > 0)
            return RemainderRule::Residuary;
    }
    return remainder() > 0 ? RemainderRule::Radd : RemainderRule::Nothing;
}

qint64 WorkedExample::remainder() const
{
    return std::max<qint64>(0, okek - fixedTotal());
}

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
enum Kind {
    Dede = 1,
    Babanne = 2,
    Ananne = 3,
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
const QString esNoChildHalf = u"Ölenin çocuğu olmadığı için 1/2 hisse alır."_s;
const QString esChildQuarter = u"Ölenin çocuğu olduğu için 1/4 hisse alır."_s;
const QString esNoChildQuarter = u"Ölenin çocuğu olmadığı için 1/4 hisse alır."_s;
const QString esChildEighth = u"Ölenin çocuğu olduğu için 1/8 hisse alır."_s;
const QString fatherResidue = u"Ölenin çocuğu olmadığı için ASABE olarak kalanı alır."_s;
const QString fatherSixth = u"Ölenin oğlu olduğu için 1/6 hisse alır."_s;
const QString fatherSixthAndResidue =
    u"Ölenin oğlu olmayıp kızı olduğu için 1/6 hisse alır; kalanı da ASABE olarak alır."_s;
const QString sonResidue = u"ASABE olarak kalanı alır."_s;
const QString onlyDaughterHalf = u"Oğul bulunmadığı ve tek kız olduğu için 1/2 hisse alır."_s;
const QString uterineSixthOfThird =
    u"Ana bir kardeşler birden fazla olduğu için 1/3'ü eşit paylaşırlar (ana bir kardeşlerde erkek ve kız "
    u"eşittir); 1/6 hisse alır."_s;

QString fraction(qint64 numerator, qint64 denominator)
{
    const qint64 g = std::gcd(numerator, denominator);
    return u"%1/%2"_s.arg(numerator / g).arg(denominator / g);
}

QString joinNumbers(const QList<qint64> &numbers, const QString &separator)
{
    QStringList parts;
    for (qint64 n : numbers)
        parts << QString::number(n);
    return parts.join(separator);
}

} // namespace

const QList<TeachingWindowText> &windows()
{
    // Every number below is worked out by hand under Hanafi rules; the examples' own consistency and
    // their agreement with the calculation are checked by the tests.
    // {kind, count, name, share, fixed numerator over OKEK, units in the remainder, EF, AS, RED, reason}
    static const QList<TeachingWindowText> table = {
        {u"BabaF"_s,
         u"• Baba"_s,
         {u"1- Ölenin çocuğu yoksa, ASABE olarak kalanı alır."_s, u"2- Ölenin çocuğu varsa, 1/6 hisse alır."_s,
          u"3- Ölenin oğlu yok ve kızı var ise 1/6 + ASABE hisse alır."_s},
         5,
         true,
         {{2, 2,
           {{Koca, 1, u"Koca"_s, u"1/2"_s, 1, 0, 1, 0, 0, esNoChildHalf},
            {Baba, 1, u"Baba"_s, u"AS"_s, 0, 1, 0, 1, 0, fatherResidue}}},
          {12, 12,
           {{Koca, 1, u"Koca"_s, u"1/4"_s, 3, 0, 3, 0, 0, esChildQuarter},
            {Baba, 1, u"Baba"_s, u"1/6"_s, 2, 0, 2, 0, 0, fatherSixth},
            {Ogul, 1, u"Oğul"_s, u"AS"_s, 0, 1, 0, 7, 0, sonResidue}}},
          {12, 12,
           {{Koca, 1, u"Koca"_s, u"1/4"_s, 3, 0, 3, 0, 0, esChildQuarter},
            {Baba, 1, u"Baba"_s, u"1/6 + AS"_s, 2, 1, 2, 1, 0, fatherSixthAndResidue},
            {Kiz, 1, u"Kız"_s, u"1/2"_s, 6, 0, 6, 0, 0, onlyDaughterHalf}}}}},

        {u"DedeF"_s,
         u"• Dede"_s,
         {u"1- Baba varsa, Dede hisse alamaz."_s,
          u"2- Baba yoksa ve ölenin hiç çocuğu yoksa ASABE olarak hisse alır."_s,
          u"3- Baba yoksa ve Oğul  (veya Oğlunun oğlu .....) varsa 1/6 hisse alır."_s,
          u"4- Baba yoksa ve Oğlu yok, Kız (veya Oğlun Kızı ...) varsa 1/6 + ASABE hisse alır."_s},
         6,
         true,
         {{2, 2,
           {{Koca, 1, u"Koca"_s, u"1/2"_s, 1, 0, 1, 0, 0, esNoChildHalf},
            {Baba, 1, u"Baba"_s, u"AS"_s, 0, 1, 0, 1, 0, fatherResidue},
            {Dede, 1, u"Dede"_s, u"Mahçup"_s, 0, 0, 0, 0, 0, u"Baba bulunduğu için hisse alamaz (mahçup olur)."_s}}},
          {12, 36,
           {{Koca, 1, u"Koca"_s, u"1/4"_s, 3, 0, 9, 0, 0, esChildQuarter},
            {Ogul, 1, u"Oğul"_s, u"AS"_s, 0, 2, 0, 14, 0,
             u"Kız kardeşiyle birlikte ASABE olur; erkek olduğu için 2 pay alır."_s},
            {Kiz, 1, u"Kız"_s, u"AS"_s, 0, 1, 0, 7, 0, u"Erkek kardeşiyle birlikte ASABE olur ve 1 pay alır."_s},
            {Dede, 1, u"Dede"_s, u"1/6"_s, 2, 0, 6, 0, 0,
             u"Baba olmadığı ve ölenin oğlu bulunduğu için 1/6 hisse alır."_s}}},
          {12, 12,
           {{Koca, 1, u"Koca"_s, u"1/4"_s, 3, 0, 3, 0, 0, esChildQuarter},
            {Kiz, 1, u"Kız"_s, u"1/2"_s, 6, 0, 6, 0, 0, onlyDaughterHalf},
            {Dede, 1, u"Dede"_s, u"1/6 + AS"_s, 2, 1, 2, 1, 0,
             u"Baba ve oğul olmayıp ölenin kızı bulunduğu için 1/6 hisse alır; kalanı da ASABE olarak alır."_s}}}}},

        {u"NineF"_s,
         u"• Nine (Babanne, Ananne)"_s,
         {u"1- Nine 1 den fazla olursa 1/6 yı aralarında paylaşırlar."_s,
          u"2- Anne varsa, Anane ve Babane hisse alamazlar. Baba varsa Babanne hisse alamaz."_s,
          u"3- Yakın uzağı düşürür."_s},
         12,
         true,
         {{12, 12,
           {{Hanim, 1, u"Hanım"_s, u"1/4"_s, 3, 0, 3, 0, 0, esNoChildQuarter},
            {Ananne, 1, u"Ananne"_s, u"1/6"_s, 2, 0, 2, 0, 0,
             u"Anne bulunmadığı için 1/6 hisse alır. Baba, annenin annesini düşürmez."_s},
            {Baba, 1, u"Baba"_s, u"AS"_s, 0, 1, 0, 7, 0, fatherResidue}}},
          {12, 12,
           {{Hanim, 1, u"Hanım"_s, u"1/4"_s, 3, 0, 3, 0, 0, esNoChildQuarter},
            {Ananne, 1, u"Ananne"_s, u"1/12"_s, 1, 0, 1, 0, 0,
             u"Anne bulunmadığı için Babanne ile birlikte 1/6'yı yarı yarıya paylaşır."_s},
            {Babanne, 1, u"Babanne"_s, u"1/12"_s, 1, 0, 1, 0, 0,
             u"Anne ve baba bulunmadığı için Ananne ile birlikte 1/6'yı yarı yarıya paylaşır."_s},
            {AnaBabaBirErkek, 1, u"(AB) Erkek Kardeş"_s, u"AS"_s, 0, 1, 0, 7, 0,
             u"Oğul, baba ve dede bulunmadığı için ASABE olarak kalanı alır."_s}}}}},

        {u"AnneF"_s,
         u"• Anne"_s,
         {u"1- Çocuk ve kardeş yoksa 1/3 hisse alır."_s,
          u"2- Çocuklar veya 1 den fazla kardeş varsa 1/6 hisse alır."_s,
          u"3- Eşten Kalanın 1/3 ünü alır.  (Sulusul bakiy: Anne ve Eş varsa,Eşlerin hissesinde sonra kalanın 1/3 "
          u"ünü alacak)"_s},
         12,
         false,
         {{24, 24,
           {{Hanim, 1, u"Hanım"_s, u"1/8"_s, 3, 0, 3, 0, 0, {}},
            {Anne, 1, u"Anne"_s, u"1/6"_s, 4, 0, 4, 0, 0, {}},
            {Ogul, 1, u"Oğul"_s, u"AS"_s, 0, 1, 0, 17, 0, {}}}},
          {6, 6,
           {{Koca, 1, u"Koca"_s, u"1/2"_s, 3, 0, 3, 0, 0, {}},
            {Anne, 1, u"Anne"_s, u"Kalanın 1/3'ü"_s, 1, 0, 1, 0, 0, {}},
            {Baba, 1, u"Baba"_s, u"AS"_s, 0, 1, 0, 2, 0, {}},
            {AnaBabaBirErkek, 1, u"(AB) Erkek Kardeş"_s, u"Mahçup"_s, 0, 0, 0, 0, 0, {}}}}}},

        {u"KocaF"_s,
         u"• Koca"_s,
         {u"1- Ölenin çocuğu yoksa, 1/2 hisse alır."_s, u"2- Ölenin çocuğu varsa, 1/4 hisse alır."_s},
         7,
         true,
         {{12, 12,
           {{Koca, 1, u"Koca"_s, u"1/4"_s, 3, 0, 3, 0, 0, esChildQuarter},
            {Kiz, 1, u"Kız"_s, u"1/2"_s, 6, 0, 6, 0, 0, onlyDaughterHalf},
            {Baba, 1, u"Baba"_s, u"1/6 + AS"_s, 2, 1, 2, 1, 0, fatherSixthAndResidue},
            {AnaBirErkek, 1, u"(A) Erkek Kardeş"_s, u"Mahçup"_s, 0, 0, 0, 0, 0,
             u"Baba ve kız bulunduğu için hisse alamaz (mahçup olur)."_s}}},
          {12, 12,
           {{Koca, 1, u"Koca"_s, u"1/4"_s, 3, 0, 3, 0, 0, esChildQuarter},
            {Ogul, 1, u"Oğul"_s, u"AS"_s, 0, 1, 0, 7, 0, sonResidue},
            {Baba, 1, u"Baba"_s, u"1/6"_s, 2, 0, 2, 0, 0, fatherSixth},
            {AnaBirErkek, 1, u"(A) Erkek Kardeş"_s, u"Mahçup"_s, 0, 0, 0, 0, 0,
             u"Baba ve oğul bulunduğu için hisse alamaz (mahçup olur)."_s}}}}},

        {u"KariF"_s,
         u"• Hanım"_s,
         {u"1- Ölenin çocuğu yoksa, 1/4 hisse alır."_s, u"2- Ölenin çocuğu varsa, 1/8 hisse alır."_s},
         7,
         true,
         {{24, 24,
           {{Hanim, 1, u"Hanım"_s, u"1/8"_s, 3, 0, 3, 0, 0, esChildEighth},
            {Kiz, 1, u"Kız"_s, u"1/2"_s, 12, 0, 12, 0, 0, onlyDaughterHalf},
            {Baba, 1, u"Baba"_s, u"1/6 + AS"_s, 4, 1, 4, 5, 0, fatherSixthAndResidue},
            {AnaBirErkek, 1, u"(A) Erkek Kardeş"_s, u"Mahçup"_s, 0, 0, 0, 0, 0,
             u"Baba ve kız bulunduğu için hisse alamaz (mahçup olur)."_s}}},
          {24, 24,
           {{Hanim, 1, u"Hanım"_s, u"1/8"_s, 3, 0, 3, 0, 0, esChildEighth},
            {Ogul, 1, u"Oğul"_s, u"AS"_s, 0, 1, 0, 17, 0, sonResidue},
            {Baba, 1, u"Baba"_s, u"1/6"_s, 4, 0, 4, 0, 0, fatherSixth}}},
          {12, 12,
           {{Hanim, 1, u"Hanım"_s, u"1/4"_s, 3, 0, 3, 0, 0, esNoChildQuarter},
            {AnaBirKiz, 1, u"(A) Kız Kardeş"_s, u"1/6"_s, 2, 0, 2, 0, 0,
             u"Tek ana bir kardeş olduğu ve onu düşüren (baba, dede, çocuk, torun) bulunmadığı için 1/6 hisse "
             u"alır."_s},
            {Anne, 1, u"Anne"_s, u"1/3"_s, 4, 0, 4, 0, 0,
             u"Ölenin çocuğu olmadığı ve yalnız bir kardeşi bulunduğu için 1/3 hisse alır."_s},
            {AnaBabaBirAmca, 1, u"(AB) Amca"_s, u"AS"_s, 0, 1, 0, 3, 0,
             u"Ondan daha yakın bir asabe bulunmadığı için ASABE olarak kalanı alır."_s}}}}},

        {u"AKardesF"_s,
         u"• Ana bir Kardeşler (Kız ve Erkek)"_s,
         {u"1- Baba, Dede, Oğul, Oğlun Oğlu..., Kız, Oğlun Kızı.. varsa mahçup olur ve hisse alamaz"_s,
          u"2- Eğer bunlar yoksa ve tek ise 1/6 alır."_s, u"3- Eğer birden fazla ise toplam 1/3 hisse alırlar."_s},
         7,
         true,
         {{4, 4,
           {{Hanim, 1, u"Hanım"_s, u"1/4"_s, 1, 0, 1, 0, 0, esNoChildQuarter},
            {AnaBirErkek, 1, u"(A) Erkek Kardeş"_s, u"Mahçup"_s, 0, 0, 0, 0, 0,
             u"Baba bulunduğu için hisse alamaz (mahçup olur)."_s},
            {Baba, 1, u"Baba"_s, u"AS"_s, 0, 1, 0, 3, 0, fatherResidue}}},
          {12, 24,
           {{Hanim, 1, u"Hanım"_s, u"1/4"_s, 3, 0, 6, 0, 0,
             u"Ölenin çocuğu olmadığı için 1/4 hisse alır; eşlere reddiye yapılmaz."_s},
            {AnaBirErkek, 1, u"(A) Erkek Kardeş"_s, u"1/6 + RED"_s, 2, 1, 4, 0, 5, uterineSixthOfThird},
            {AnaBirKiz, 1, u"(A) Kız Kardeş"_s, u"1/6 + RED"_s, 2, 1, 4, 0, 5, uterineSixthOfThird}}},
          {12, 12,
           {{Hanim, 1, u"Hanım"_s, u"1/4"_s, 3, 0, 3, 0, 0, esNoChildQuarter},
            {AnaBabaBirErkek, 1, u"(AB) Erkek Kardeş"_s, u"AS"_s, 0, 1, 0, 5, 0,
             u"Oğul, baba ve dede bulunmadığı için ASABE olarak kalanı alır."_s},
            {AnaBirErkek, 1, u"(A) Erkek Kardeş"_s, u"1/6"_s, 2, 0, 2, 0, 0, uterineSixthOfThird},
            {AnaBirKiz, 1, u"(A) Kız Kardeş"_s, u"1/6"_s, 2, 0, 2, 0, 0, uterineSixthOfThird}}}}},

        {u"ABKKF"_s,
         u"• AnaBaba Bir Kız Kardeş"_s,
         {u"1- 1 tane ise 1/2 hisse alır. (Ancak Mahçup ve ASABE olmayacak.)"_s,
          u"2- 1'den fazla ise toplam 2/3 hisse alırlar. (Ancak Mahçup ve ASABE olmayacak.)"_s,
          u"3- Kendi Oğlan kardeşi ile ASABE olur ve 2 li 1 li paylaşırlar."_s,
          u"4- Kız veya Oğlun Kızı..... ile ASABE olur."_s,
          u"5- Oğul, Oğlunoğlu...., Baba, Dede varsa mahçup olur ve hisse alamaz."_s},
         10,
         true,
         {{6, 7,
           {{Koca, 1, u"Koca"_s, u"1/2"_s, 3, 0, 3, 0, 0, esNoChildHalf},
            {AnaBabaBirKiz, 2, u"2 (AB) Kız Kardeş"_s, u"2/3"_s, 4, 0, 4, 0, 0,
             u"Birden fazla oldukları ve onları düşüren ya da asabe yapan bulunmadığı için toplam 2/3 hisse "
             u"alırlar."_s}}},
          {24, 24,
           {{Hanim, 1, u"Hanım"_s, u"1/8"_s, 3, 0, 3, 0, 0, esChildEighth},
            {Kiz, 1, u"Kız"_s, u"1/2"_s, 12, 0, 12, 0, 0, onlyDaughterHalf},
            {OglunKizi, 1, u"Oğlun Kızı"_s, u"1/6"_s, 4, 0, 4, 0, 0,
             u"Ölenin tek kızı bulunduğu için, kızların payını 2/3'e tamamlayan 1/6 hisseyi alır."_s},
            {AnaBabaBirKiz, 1, u"(AB) Kız Kardeş"_s, u"AS"_s, 0, 1, 0, 5, 0,
             u"Ölenin kızı ve oğlunun kızı ile birlikte ASABE olur ve kalanı alır."_s},
            {BabaBirErkek, 1, u"(B) Erkek Kardeş"_s, u"Mahçup"_s, 0, 0, 0, 0, 0,
             u"Kızla birlikte ASABE olan AnaBaba bir kız kardeş, AnaBaba bir erkek kardeş yerine geçtiği için "
             u"hisse alamaz (mahçup olur)."_s}}},
          {12, 36,
           {{Hanim, 1, u"Hanım"_s, u"1/4"_s, 3, 0, 9, 0, 0, esNoChildQuarter},
            {AnaBabaBirKiz, 1, u"(AB) Kız Kardeş"_s, u"AS"_s, 0, 1, 0, 5, 0,
             u"Erkek kardeşiyle birlikte ASABE olur ve 1 pay alır."_s},
            {AnaBabaBirErkek, 1, u"(AB) Erkek Kardeş"_s, u"AS"_s, 0, 2, 0, 10, 0,
             u"Kız kardeşiyle birlikte ASABE olur; erkek olduğu için 2 pay alır."_s},
            {AnaBirKiz, 1, u"(A) Kız Kardeş"_s, u"1/6"_s, 2, 0, 6, 0, 0, uterineSixthOfThird},
            {AnaBirErkek, 1, u"(A) Erkek Kardeş"_s, u"1/6"_s, 2, 0, 6, 0, 0, uterineSixthOfThird}}}}},

        {u"BKKF"_s,
         u"• Baba Bir Kız Kardeş"_s,
         {u"1- 1 tane ise 1/2 hisse alır. (Ancak Mahçup ve ASABE olmayacak.)"_s,
          u"2- 1'den fazla ise toplam 2/3 hisse alırlar. (Ancak Mahçup ve ASABE olmayacak.)"_s,
          u"3- Kendi Oğlan kardeşi ile ASABE olur ve 2 li 1 li paylaşırlar."_s,
          u"4- Eğer 1 tane AB Kız Kardeş var ise 1/6 hisse alır."_s,
          u"5- Eğer 1 den fazla AB kız Kardeş varsa, Eshabül Varzunden hisse alamaz. "_s,
          u"6- Kız veya Oğlun Kızı ile ASABE olur."_s,
          u"7- Oğul, Oğlun Oğlu...., Baba, Dede ve AB Erkek Kardeş  varsa Mahçup olur ve hisse alamaz."_s},
         11,
         true,
         {{8, 16,
           {{Hanim, 1, u"Hanım"_s, u"1/8"_s, 1, 0, 2, 0, 0, esChildEighth},
            {Kiz, 1, u"Kız"_s, u"1/2"_s, 4, 0, 8, 0, 0, onlyDaughterHalf},
            {AnaBabaBirKiz, 2, u"2 (AB) Kız Kardeş"_s, u"AS"_s, 0, 2, 0, 6, 0,
             u"Ölenin kızı ile birlikte ASABE olurlar ve kalanı eşit paylaşırlar."_s},
            {BabaBirKiz, 1, u"(B) Kız Kardeş"_s, u"Mahçup"_s, 0, 0, 0, 0, 0,
             u"Kızla birlikte ASABE olan AnaBaba bir kız kardeşler bulunduğu için hisse alamaz (mahçup olur)."_s}}},
          {12, 36,
           {{Hanim, 1, u"Hanım"_s, u"1/4"_s, 3, 0, 9, 0, 0, esNoChildQuarter},
            {AnaBabaBirKiz, 2, u"2 (AB) Kız Kardeş"_s, u"2/3"_s, 8, 0, 24, 0, 0,
             u"Birden fazla oldukları için toplam 2/3 hisse alırlar."_s},
            {BabaBirErkek, 1, u"(B) Erkek Kardeş"_s, u"AS"_s, 0, 2, 0, 2, 0,
             u"Kız kardeşiyle birlikte ASABE olur; erkek olduğu için 2 pay alır."_s},
            {BabaBirKiz, 1, u"(B) Kız Kardeş"_s, u"AS"_s, 0, 1, 0, 1, 0,
             u"AnaBaba bir kız kardeşler 2/3'ü aldığı için tek başına hisse alamazdı; erkek kardeşiyle birlikte "
             u"ASABE olur ve 1 pay alır."_s}}}}},

        {u"KizF"_s,
         u"• Kız"_s,
         {u"1- Kız, Oğul ile birlikte olursa 2li 1li olarak ASABE den hisse alırlar."_s,
          u"2- Oğul yok, Kız 1 tane ise, 1/2 hisse alır."_s,
          u"3- Oğul yok, Kız 1 den fazla ise, toplam 2/3 hisse alırlar."_s},
         8,
         true,
         {{24, 120,
           {{Hanim, 1, u"Hanım"_s, u"1/8"_s, 3, 0, 15, 0, 0, esChildEighth},
            {Ogul, 1, u"Oğul"_s, u"AS"_s, 0, 2, 0, 34, 0,
             u"Kız kardeşleriyle birlikte ASABE olur; erkek olduğu için 2 pay alır."_s},
            {Kiz, 3, u"3 Kız"_s, u"AS"_s, 0, 3, 0, 51, 0,
             u"Erkek kardeşleriyle birlikte ASABE olurlar; her biri 1 pay alır."_s},
            {Baba, 1, u"Baba"_s, u"1/6"_s, 4, 0, 20, 0, 0, fatherSixth}}},
          {24, 144,
           {{Hanim, 1, u"Hanım"_s, u"1/8"_s, 3, 0, 18, 0, 0, esChildEighth},
            {Ogul, 2, u"2 Oğul"_s, u"AS"_s, 0, 4, 0, 68, 0,
             u"Kız kardeşleriyle birlikte ASABE olurlar; erkek oldukları için her biri 2 pay alır."_s},
            {Kiz, 2, u"2 Kız"_s, u"AS"_s, 0, 2, 0, 34, 0,
             u"Erkek kardeşleriyle birlikte ASABE olurlar; her biri 1 pay alır."_s},
            {Baba, 1, u"Baba"_s, u"1/6"_s, 4, 0, 24, 0, 0, fatherSixth}}}}},

        {u"OglunKiziF"_s,
         u"• Oğlun Kızı"_s,
         {u"1- 1 tane ise 1/2 hisse alır. (Mahçup ve ASABE olmayacak ve Ölenin Kızıda olmayacak)"_s,
          u"2- 1'den fazla ise toplam 2/3 hisse alırlar. ( Mahçup ve ASABE olmayacak ve Ölenin Kızıda olmayacak)"_s,
          u"3- Oğlunun Oğlu ile beraber ASABE olurlar."_s, u"4- Oğul var ise Mahçup olur ve hisse alamaz."_s,
          u"5- Ölenin 1 tane kızı varsa kız 1/2 hisse , Oğlun kızıda 1/6 alır. (Tüm Kızların toplam hissesi 2/3 ü "
          u"geçemez.)"_s,
          u"6- Kızlar 1 den fazlaysa 2/3 ü alır. Oğlun kızına pay verilmez. Ancak Oğlun Oğlu var sa birlikte ASABE "
          u"olabilirler."_s},
         9,
         true,
         {{24, 24,
           {{Hanim, 1, u"Hanım"_s, u"1/8"_s, 3, 0, 3, 0, 0,
             u"Ölenin torunu (oğlunun çocuğu) olduğu için 1/8 hisse alır."_s},
            {OglunKizi, 1, u"Oğlun Kızı"_s, u"1/2"_s, 12, 0, 12, 0, 0,
             u"Ölenin oğlu ve kızı bulunmadığı, kendisi de tek olduğu için 1/2 hisse alır."_s},
            {Baba, 1, u"Baba"_s, u"1/6 + AS"_s, 4, 1, 4, 5, 0,
             u"Ölenin erkek torunu olmayıp kız torunu bulunduğu için 1/6 hisse alır; kalanı da ASABE olarak "
             u"alır."_s}}},
          {24, 24,
           {{Hanim, 1, u"Hanım"_s, u"1/8"_s, 3, 0, 3, 0, 0, esChildEighth},
            {Kiz, 1, u"Kız"_s, u"1/2"_s, 12, 0, 12, 0, 0, onlyDaughterHalf},
            {OglunKizi, 1, u"Oğlun Kızı"_s, u"1/6"_s, 4, 0, 4, 0, 0,
             u"Ölenin tek kızı bulunduğu için, kızların payını 2/3'e tamamlayan 1/6 hisseyi alır."_s},
            {Baba, 1, u"Baba"_s, u"1/6 + AS"_s, 4, 1, 4, 1, 0, fatherSixthAndResidue}}}}},
    };
    return table;
}

const TeachingWindowText *find(const QString &window)
{
    for (const TeachingWindowText &text : windows()) {
        if (text.window == window)
            return &text;
    }
    return nullptr;
}

QString caseCountLine(const TeachingWindowText &text)
{
    return u"%1 durumu vardır."_s.arg(text.cases.size());
}

QString middleColumn(const WorkedExample &example)
{
    return example.remainderRule() == RemainderRule::Radd ? u"RED"_s : u"AS"_s;
}

QString note(const WorkedExample &example)
{
    switch (example.remainderRule()) {
    case RemainderRule::Awl:
        return u"Pay toplamı %1 Aviye yapılır."_s.arg(example.fixedTotal());
    case RemainderRule::Radd:
        return u"%1-%2=%3 Reddiye Kalan"_s.arg(example.okek).arg(example.fixedTotal()).arg(example.remainder());
    case RemainderRule::Residuary:
    case RemainderRule::Nothing:
        break;
    }
    return u"%1-%2=%3 Asabeye Kalan"_s.arg(example.okek).arg(example.fixedTotal()).arg(example.remainder());
}

QString solution(const WorkedExample &example)
{
    QStringList lines{u"İlk önce hisseler dağıtılır."_s};
    for (const ExampleHeir &h : example.heirs)
        lines << u"- %1: %2"_s.arg(h.name, h.rule);
    lines << QString();

    // The fixed shares over their least common multiple.
    lines << u"Paydaların en küçük ortak katı (OKEK) = %1"_s.arg(example.okek);
    QList<qint64> fixed;
    for (const ExampleHeir &h : example.heirs) {
        if (h.fixedAtOkek == 0)
            continue;
        lines << u"%1: %2 x %3 = %4"_s.arg(h.name)
                     .arg(example.okek)
                     .arg(fraction(h.fixedAtOkek, example.okek))
                     .arg(h.fixedAtOkek);
        fixed << h.fixedAtOkek;
    }
    if (fixed.size() > 1)
        lines << u"Eshabül Varzun toplamı: %1 = %2"_s.arg(joinNumbers(fixed, u" + "_s)).arg(example.fixedTotal());

    const RemainderRule rule = example.remainderRule();
    const qint64 remainder = example.remainder();
    const qint64 units = example.totalUnits();
    const qint64 factor = example.denominator / example.okek;
    QStringList takers;     // "Oğul 2 pay"
    QStringList takerNames; // "Oğul"
    for (const ExampleHeir &h : example.heirs) {
        if (h.units > 0) {
            takers << u"%1 %2 pay"_s.arg(h.name).arg(h.units);
            takerNames << h.name;
        }
    }

    switch (rule) {
    case RemainderRule::Awl:
        lines << u"Hisselerin toplamı (%1), paydayı (%2) aştığı için payda %1 olarak alınır (Avliye). Böylece her "
                 u"mirasçının hissesi, payı oranında azalır."_s.arg(example.fixedTotal())
                     .arg(example.okek);
        break;
    case RemainderRule::Nothing:
        lines << u"Hisseler paydayı tam doldurur; kalan yoktur."_s;
        break;
    case RemainderRule::Residuary:
    case RemainderRule::Radd:
        if (rule == RemainderRule::Residuary) {
            lines << u"Asabeye kalan: %1 - %2 = %3"_s.arg(example.okek).arg(example.fixedTotal()).arg(remainder);
        } else {
            lines << u"Reddiye kalan: %1 - %2 = %3"_s.arg(example.okek).arg(example.fixedTotal()).arg(remainder);
            QString radd = u"Asabe olmadığı için kalan, eşler dışındaki hisse sahiplerine hisseleri oranında geri "
                           u"verilir (Reddiye)."_s;
            for (const ExampleHeir &h : example.heirs) {
                if (h.murisId == 4 || h.murisId == 5) {
                    radd += u" Eşlere reddiye yapılmaz."_s;
                    break;
                }
            }
            lines << radd;
        }
        if (factor > 1) {
            lines << u"Kalan %1 hisse; %2 olmak üzere toplam %3 paya tam bölünemez. Bu yüzden payda ve bütün "
                     u"hisseler %4 ile çarpılır: %5 x %4 = %6"_s.arg(remainder)
                         .arg(takers.join(u", "_s))
                         .arg(units)
                         .arg(factor)
                         .arg(example.okek)
                         .arg(example.denominator);
            for (const ExampleHeir &h : example.heirs) {
                if (h.fixedAtOkek > 0)
                    lines << u"%1: %2 x %3 = %4"_s.arg(h.name).arg(h.fixedAtOkek).arg(factor).arg(h.ef);
            }
            lines << u"Kalan: %1 x %2 = %3, bir pay: %3 / %4 = %5"_s.arg(remainder)
                         .arg(factor)
                         .arg(remainder * factor)
                         .arg(units)
                         .arg(remainder * factor / units);
        } else if (units > 1) {
            lines << u"Kalan %1 hisse; %2 olmak üzere toplam %3 paya bölünür. Bir pay: %1 / %3 = %4"_s.arg(remainder)
                         .arg(takers.join(u", "_s))
                         .arg(units)
                         .arg(remainder / units);
        } else {
            lines << u"Kalan %1 hisseyi %2 olarak %3 alır."_s.arg(remainder)
                         .arg(rule == RemainderRule::Residuary ? u"ASABE"_s : u"Reddiye"_s)
                         .arg(takerNames.join(u", "_s));
        }
        break;
    }
    lines << QString();

    // Every heir's numerator over the final denominator.
    lines << u"Sonuç (payda %1):"_s.arg(example.denominator);
    for (const ExampleHeir &h : example.heirs) {
        if (h.total() == 0) {
            lines << u"%1: hisse alamaz (Mahçup)"_s.arg(h.name);
            continue;
        }
        QList<qint64> parts;
        for (qint64 p : {h.ef, h.as, h.red}) {
            if (p > 0)
                parts << p;
        }
        QString line = u"%1: %2/%3"_s.arg(h.name).arg(h.total()).arg(example.denominator);
        if (parts.size() > 1) // fixed share and remainder shown apart: "2 + 1 = 3/12"
            line = u"%1: %2 = %3/%4"_s.arg(h.name, joinNumbers(parts, u" + "_s)).arg(h.total()).arg(example.denominator);
        if (h.count > 1)
            line += u" (her biri %1/%2)"_s.arg(h.total() / h.count).arg(example.denominator);
        lines << line;
    }
    return lines.join(u'\n');
}

} // namespace TeachingExamples
