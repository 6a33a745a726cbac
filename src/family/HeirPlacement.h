#pragma once

#include "Family.h"

#include <QString>

// The heir lists and the step-by-step flow enter kinds ("Oğlunun Oğlu"); the case keeps persons. A kind
// entered for a deceased becomes a person at its place in the tree, with the persons in between put in
// as placeholders (Person::placeholder, named by their relation: "Oğlu (vefat etmiş)"), so that the
// derivation gives back exactly the kinds entered.
//
// Persons who can stand at a place only once are reused: the father, the mother, each grandparent and
// great-grandparent, whether entered or placeholders. Entering the kind of such a place where a
// placeholder stands makes the placeholder the person entered. Between the deceased and a person
// entered further down, a placeholder already standing at that place (the dead son whose sons were
// entered) is reused, never a person entered, whose children the list did not say they are.
namespace HeirPlacement {

// Places a new person of `kind` for `deceased` and returns his number. `finalTie` is the tie of the last
// link (adoptive for an heir the lists mark as adopted in). Placeholders are named by their relation,
// after `namePrefix` ("Oğlu → "). A spouse kind fixes the deceased's sex where it is unknown.
// Refused (VarzunError): a place already taken (a second father), a husband for a man or a wife for a
// woman, a fifth wife, a second husband, a husband beside wives, an unknown kind or deceased.
int place(Family &family, int deceased, qint64 kind, const QString &namePrefix = {},
          ParentTieKind finalTie = ParentTieKind::Blood);

// Makes `person`, already in the family, this kind of `deceased` by ties: the place is found or built
// as by place(), then the person is joined with whoever stands there, placeholders merging into the
// persons they stand for (their ties pass to him). Refused (VarzunError) and the family left unchanged
// where the ties cannot say it: two different persons entered for one place, sexes that disagree, a
// person made his own ancestor.
void link(Family &family, int deceased, qint64 kind, int person, const QString &namePrefix = {},
          ParentTieKind finalTie = ParentTieKind::Blood);

// Removes a person entered by kind. One who still connects others to the tree (a son whose sons were
// entered) stays as a placeholder instead; then every placeholder left without purpose (tied to one
// person or none) goes, and so on up the ties.
void remove(Family &family, int deceased, int person);

// One person for two who stand for the same person: `placeholder` (put in to connect others) goes into
// `person`, his ties passing to him, and their parents of the same sex are joined in turn. Refused
// (VarzunError) and the family left unchanged where neither is a placeholder or their sexes differ.
void merge(Family &family, int placeholder, int person);

// Whether some person of the family is his own ancestor.
bool hasCycle(const Family &family);

} // namespace HeirPlacement
