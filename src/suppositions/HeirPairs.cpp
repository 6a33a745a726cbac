/*
 * Holds a fixed table that pairs each heir kind which can be male or female with its other-sex
 * kind. Each row also gives a neutral display name, whether the pair is residuary, and whether
 * both sexes inherit alike. The table is built once as a function-local static, so the pointers
 * that ofMale and of return stay valid for the whole program. Both lookups scan the table in
 * order. No kind appears in two rows, so a kind finds at most one row.
 */
#include "HeirPairs.h"

#include <QCoreApplication>

#include <QList>

using namespace Qt::StringLiterals;

namespace HeirPairs {

namespace {

// The names are only marked for translation under the "HeirPairs" context; whoever shows them must
// translate them. Only the first five rows are residuary, and only the (A) Kardeşi row is
// sex-neutral.
const QList<Pair> &pairs()
{
    // {male, female, neutral name, residuary class, sex-neutral}. The parents, grandparents and
    // spouses have no pair: a person who is one of them has a settled sex.
    static const QList<Pair> table = {
        {16, 14, QT_TRANSLATE_NOOP("HeirPairs", "Çocuğu"), true, false},
        {17, 15, QT_TRANSLATE_NOOP("HeirPairs", "Oğlunun Çocuğu"), true, false},
        {18, 19, QT_TRANSLATE_NOOP("HeirPairs", "Oğlunun Oğlunun Çocuğu"), true, false},
        {10, 11, QT_TRANSLATE_NOOP("HeirPairs", "(AB) Kardeşi"), true, false},
        {12, 13, QT_TRANSLATE_NOOP("HeirPairs", "(B) Kardeşi"), true, false},
        {8, 9, QT_TRANSLATE_NOOP("HeirPairs", "(A) Kardeşi"), false, true},
        {24, 64, QT_TRANSLATE_NOOP("HeirPairs", "(AB) Erkek Kardeşinin Çocuğu"), false, false},
        {25, 67, QT_TRANSLATE_NOOP("HeirPairs", "(B) Erkek Kardeşinin Çocuğu"), false, false},
        {60, 61, QT_TRANSLATE_NOOP("HeirPairs", "(A) Erkek Kardeşinin Çocuğu"), false, false},
        {62, 63, QT_TRANSLATE_NOOP("HeirPairs", "(A) Kız Kardeşinin Çocuğu"), false, false},
        {65, 66, QT_TRANSLATE_NOOP("HeirPairs", "(AB) Kız Kardeşinin Çocuğu"), false, false},
        {68, 69, QT_TRANSLATE_NOOP("HeirPairs", "(B) Kız Kardeşinin Çocuğu"), false, false},
        {30, 31, QT_TRANSLATE_NOOP("HeirPairs", "Kızın Çocuğu"), false, false},
        {32, 33, QT_TRANSLATE_NOOP("HeirPairs", "Oğlun Kızının Çocuğu"), false, false},
        {34, 35, QT_TRANSLATE_NOOP("HeirPairs", "Kızın Oğlunun Çocuğu"), false, false},
        {36, 37, QT_TRANSLATE_NOOP("HeirPairs", "Kızın Kızının Çocuğu"), false, false},
        {20, 71, QT_TRANSLATE_NOOP("HeirPairs", "(AB) Amcası ya da Halası"), false, false},
        {21, 72, QT_TRANSLATE_NOOP("HeirPairs", "(B) Amcası ya da Halası"), false, false},
        {70, 73, QT_TRANSLATE_NOOP("HeirPairs", "(A) Amcası ya da Halası"), false, false},
        {74, 77, QT_TRANSLATE_NOOP("HeirPairs", "(AB) Dayısı ya da Teyzesi"), false, false},
        {75, 78, QT_TRANSLATE_NOOP("HeirPairs", "(B) Dayısı ya da Teyzesi"), false, false},
        {76, 79, QT_TRANSLATE_NOOP("HeirPairs", "(A) Dayısı ya da Teyzesi"), false, false},
        {22, 102, QT_TRANSLATE_NOOP("HeirPairs", "(AB) Amcasının Çocuğu"), false, false},
        {23, 103, QT_TRANSLATE_NOOP("HeirPairs", "(B) Amcasının Çocuğu"), false, false},
        {80, 81, QT_TRANSLATE_NOOP("HeirPairs", "(A) Amcasının Çocuğu"), false, false},
        {82, 83, QT_TRANSLATE_NOOP("HeirPairs", "(AB) Halasının Çocuğu"), false, false},
        {84, 85, QT_TRANSLATE_NOOP("HeirPairs", "(B) Halasının Çocuğu"), false, false},
        {86, 87, QT_TRANSLATE_NOOP("HeirPairs", "(A) Halasının Çocuğu"), false, false},
        {90, 91, QT_TRANSLATE_NOOP("HeirPairs", "(AB) Dayısının Çocuğu"), false, false},
        {92, 93, QT_TRANSLATE_NOOP("HeirPairs", "(B) Dayısının Çocuğu"), false, false},
        {94, 95, QT_TRANSLATE_NOOP("HeirPairs", "(A) Dayısının Çocuğu"), false, false},
        {96, 97, QT_TRANSLATE_NOOP("HeirPairs", "(AB) Teyzesinin Çocuğu"), false, false},
        {98, 99, QT_TRANSLATE_NOOP("HeirPairs", "(B) Teyzesinin Çocuğu"), false, false},
        {100, 101, QT_TRANSLATE_NOOP("HeirPairs", "(A) Teyzesinin Çocuğu"), false, false},
    };
    return table;
}

} // namespace

// Matches only the male column, so a female kind, or a kind with no pair, gives nullptr.
const Pair *ofMale(qint64 kind)
{
    for (const Pair &p : pairs()) {
        if (p.male == kind)
            return &p;
    }
    return nullptr;
}

// Matches either column, so callers can reach the male kind from a female one; nullptr means the
// kind has a settled sex.
const Pair *of(qint64 kind)
{
    for (const Pair &p : pairs()) {
        if (p.male == kind || p.female == kind)
            return &p;
    }
    return nullptr;
}

} // namespace HeirPairs
