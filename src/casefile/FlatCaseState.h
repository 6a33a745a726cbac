#pragma once

#include "case/CaseState.h"

struct CaseDocument;

// A case of the heir lists (files of the first formats, the command line's heirs) as a case of the
// family: its family built from the lists, with the persons numbered as the lists number them (the
// first division's heirs in entry order, then each death's new heirs), the deceased and the persons in
// between after them; bequests and consent naming heirs by those persons.
namespace FlatCaseState {

CaseState of(const CaseDocument &document);

} // namespace FlatCaseState
