#pragma once

#include "Family.h"

#include <QString>

// Whether a relative was alive when a deceased died, as the Hanafi rules need it: certainly born by
// then and certainly not dead by then. Deaths whose order cannot be told (no date, the same day
// without a time, overlapping partial dates, equal ranks) inherit nothing from each other.
enum class Presence
{
    Living,
    DiedBefore,
    DeathOrderUnknown, // died, but not certainly after the deceased
    BornAfter,         // certainly born after the death
    BirthOrderUnknown, // not certainly born by the death
    PresumedDead,      // no death recorded, but born more than 110 years before the date in question
    Unborn             // in the womb at the death
};

namespace LifeAtDeath {

// A person without a death is presumed dead this many years after his birth.
inline constexpr int presumedLifetimeYears = 110;

// What orders deaths besides their dates: the case's first deceased (a later death entered by rank came
// after his), and the day the case is worked, which stands in for a death without a date in the
// presumption of death.
struct Context
{
    int firstDeceased = 0;
    GenealogyDate firstDeath; // the first deceased's death date
    GenealogyDate today;
};

// How `person` stood at the death of `deceased`.
Presence presence(const Person &person, const Person &deceased, const Context &context);

// Whether the death of `a` was certainly before the death of `b` (both dead), and whether their order
// cannot be told.
TimeOrder deathOrder(const Person &a, const Person &b, const Context &context);

// The reason in Turkish, for the list of relatives who are not heirs ("vefat edenden önce ölmüş").
QString reason(Presence presence);

} // namespace LifeAtDeath
