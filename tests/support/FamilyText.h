#pragma once

#include "family/Family.h"
#include "family/LifeAtDeath.h"

#include <QString>

// A small family written as text, so that a case reads like its description.
// Persons: "Name:flags" with m/f the sex, * the deceased (died 10 May 2020), - died before him (2019),
// a digit N died 2020+N (after him; equal digits died in the same year, in an order nobody knows),
// ? died at a time nobody knows, p a placeholder, u in the womb, o of another religion, b born 1 September
// 2020 (113 days after the death), B born in 2022.
// Ties: A>B A is B's parent by blood, A!B the same outside marriage, A~B A adopted B, A+B married,
// A/B divorced, A#B A caused B's death.
struct FamilyText
{
    Family family;
    int deceased = 0;

    static FamilyText build(const QString &persons, const QString &ties);

    // The person of that name (the test fails without one); 0 is the state, "Hazine".
    int id(const QString &name) const;
    QString name(int id) const;
    // The day the tests work their cases: 1 January 2026.
    static GenealogyDate today();
    LifeAtDeath::Context context() const;
};
