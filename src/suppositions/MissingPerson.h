#pragma once

#include "family/Family.h"
#include "family/GenealogyDate.h"

#include <QString>

// A missing person's own estate: it is not divided until he is judged dead, on the judge's date or,
// by default, on the day he would have turned ninety; then it goes to his heirs living on that day.
namespace MissingPerson {

// The age at which a missing person is taken to have died (the view Hanafi decisions were made on).
inline constexpr int presumedAgeYears = 90;

// The day he is taken to have died: the judge's date where there is one, else the last day on which he
// can have turned ninety (a partial birth date gives its latest day). Empty when neither is known (a
// birth date that is unknown or open towards the end, and no judgment).
GenealogyDate deathDate(const GenealogyDate &birth, const GenealogyDate &judgment);

// Why his estate may not be divided on `day` (not judged dead by then, or no date at all), or an empty
// text when it may.
QString refusal(const GenealogyDate &birth, const GenealogyDate &judgment, const GenealogyDate &day);

// The person as the division of his own estate takes him: dead on deathDate() and no longer missing.
// Throws VarzunError with refusal()'s text when he cannot be taken as dead on `day`.
Person asDeceased(const Person &person, const GenealogyDate &judgment, const GenealogyDate &day);

} // namespace MissingPerson
