#pragma once

#include "case/CaseState.h"

struct CaseDocument;

// A case of the heir lists (files of the first formats, the command line's heirs) as a case of the
// family: its family built from the lists, with the persons numbered as the lists number them (the
// first division's heirs in entry order, then each death's new heirs), the deceased and the persons in
// between after them; bequests and consent naming heirs by those persons.
namespace FlatCaseState {

// Refused (VarzunError with the lists' own words): a death of a person not in the case or one dead
// already, "together" for the first death, a link to the dead heir himself, to a person dead by then,
// to one person twice in a division, to a person of the other sex than the kind, a husband for a dead
// man or a wife for a dead woman, and a death together with the previous one by one of his heirs.
CaseState of(const CaseDocument &document);
// The same checks alone.
void check(const CaseDocument &document);

} // namespace FlatCaseState
