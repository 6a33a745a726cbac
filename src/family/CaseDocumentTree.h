#pragma once

#include "Family.h"
#include "LifeAtDeath.h"

#include <QList>

struct CaseDocument;

// A case of the flat heir lists (the first deceased's heirs by kind, and for each heir who died before
// the division his own heirs by kind, some of them linked to persons already in the case) as a family
// tree, with where each heir of the document went.
struct CaseTree
{
    Family family;
    int firstDeceased = 0;
    QList<int> firstHeirs;        // per CaseDocument::heirs, the person
    QList<int> laterDeceased;     // per CaseDocument::deaths, the person who died
    QList<QList<int>> laterHeirs; // per CaseDocument::deaths, per heir of that death, the person

    // The dates the divisions are derived with: the later deaths are ordered by their ranks.
    LifeAtDeath::Context context() const;
};

// Builds the tree of a flat case so that every division derived from it gives exactly the document's
// rows (the same kinds and answers). The deceased of the first division is a person of his own; each
// heir is placed at his kind's place (HeirPlacement::place), a linked heir is made that kind by ties
// (HeirPlacement::link), and the later deaths get ranks in their order (a death "together with the
// previous one" the previous rank). The answers become the tree's own facts: not Muslim a religion on
// the other side, caused the death a killing of that deceased, given away an adoptive tie to a
// placeholder ("Evlat Edineni (vefat etmiş)"), adopted in the last tie of his place made adoptive.
//
// Where the lists contradict each other and the ties cannot say both (a dead son's full sister the
// father's list does not have, a linked heir whose place is taken, an answer that differs between two
// divisions, an heir adopted in, whom no tie makes an heir), the person carries the rows the document
// gave him for that deceased (Person::listed), shown among the non-heirs with a reason where he has none.
//
// A place the ties cannot give (a second father, a husband for a man) leaves the person standing apart
// from the tree with his listed rows, so every file the lists accepted opens. Refused (VarzunError): an
// unknown kind, a death whose person is not in the case or died already, a link to a person not yet in
// it.
namespace CaseDocumentTree {

CaseTree build(const CaseDocument &document);

} // namespace CaseDocumentTree
