#include "HeirPairs.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace HeirPairs {

namespace {

const QList<Pair> &pairs()
{
    // {male, female, neutral name, residuary class, sex-neutral}. The parents, grandparents and
    // spouses have no pair: a person who is one of them has a settled sex.
    static const QList<Pair> table = {
        {16, 14, u"Çocuğu"_s, true, false},
        {17, 15, u"Oğlunun Çocuğu"_s, true, false},
        {18, 19, u"Oğlunun Oğlunun Çocuğu"_s, true, false},
        {10, 11, u"(AB) Kardeşi"_s, true, false},
        {12, 13, u"(B) Kardeşi"_s, true, false},
        {8, 9, u"(A) Kardeşi"_s, false, true},
        {24, 64, u"(AB) Erkek Kardeşinin Çocuğu"_s, false, false},
        {25, 67, u"(B) Erkek Kardeşinin Çocuğu"_s, false, false},
        {60, 61, u"(A) Erkek Kardeşinin Çocuğu"_s, false, false},
        {62, 63, u"(A) Kız Kardeşinin Çocuğu"_s, false, false},
        {65, 66, u"(AB) Kız Kardeşinin Çocuğu"_s, false, false},
        {68, 69, u"(B) Kız Kardeşinin Çocuğu"_s, false, false},
        {30, 31, u"Kızın Çocuğu"_s, false, false},
        {32, 33, u"Oğlun Kızının Çocuğu"_s, false, false},
        {34, 35, u"Kızın Oğlunun Çocuğu"_s, false, false},
        {36, 37, u"Kızın Kızının Çocuğu"_s, false, false},
        {20, 71, u"(AB) Amcası ya da Halası"_s, false, false},
        {21, 72, u"(B) Amcası ya da Halası"_s, false, false},
        {70, 73, u"(A) Amcası ya da Halası"_s, false, false},
        {74, 77, u"(AB) Dayısı ya da Teyzesi"_s, false, false},
        {75, 78, u"(B) Dayısı ya da Teyzesi"_s, false, false},
        {76, 79, u"(A) Dayısı ya da Teyzesi"_s, false, false},
        {22, 102, u"(AB) Amcasının Çocuğu"_s, false, false},
        {23, 103, u"(B) Amcasının Çocuğu"_s, false, false},
        {80, 81, u"(A) Amcasının Çocuğu"_s, false, false},
        {82, 83, u"(AB) Halasının Çocuğu"_s, false, false},
        {84, 85, u"(B) Halasının Çocuğu"_s, false, false},
        {86, 87, u"(A) Halasının Çocuğu"_s, false, false},
        {90, 91, u"(AB) Dayısının Çocuğu"_s, false, false},
        {92, 93, u"(B) Dayısının Çocuğu"_s, false, false},
        {94, 95, u"(A) Dayısının Çocuğu"_s, false, false},
        {96, 97, u"(AB) Teyzesinin Çocuğu"_s, false, false},
        {98, 99, u"(B) Teyzesinin Çocuğu"_s, false, false},
        {100, 101, u"(A) Teyzesinin Çocuğu"_s, false, false},
    };
    return table;
}

} // namespace

const Pair *ofMale(qint64 kind)
{
    for (const Pair &p : pairs()) {
        if (p.male == kind)
            return &p;
    }
    return nullptr;
}

const Pair *of(qint64 kind)
{
    for (const Pair &p : pairs()) {
        if (p.male == kind || p.female == kind)
            return &p;
    }
    return nullptr;
}

} // namespace HeirPairs
