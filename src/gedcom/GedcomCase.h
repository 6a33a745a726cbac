#pragma once

#include "case/CaseState.h"

#include <QString>

// A case made from a genealogy file and a case's family written back as one, so that the window's
// import, its export and the command line's --gedcom agree on what the file says.
namespace GedcomCase {

// A new case over the family with `deceased` as the first deceased: he is dead (at a time nobody
// knows, where the file gives no death), his particulars are his name and dates, the direct mode.
// `method` is kept from the case it replaces.
CaseState stateOf(const Family &family, int deceased,
                  Calculation::KindredMethod method = Calculation::KindredMethod::Muhammed);

// The family a case writes to a file: the first deceased with his death, taken from the particulars
// where the family has no date for it (so that the file divides as the case does).
Family familyOf(const CaseState &state);

} // namespace GedcomCase
