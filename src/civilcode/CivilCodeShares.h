#pragma once

#include "family/Family.h"
#include "family/LifeAtDeath.h"
#include "settlement/ExactFraction.h"

#include <QList>
#include <QString>
#include <QStringList>

// The Turkish Civil Code's legal shares of one person's estate at his death (TMK 495–501), with the
// reserved portions (506) and unworthiness (578, 579): the ranks by branches with representation, the
// spouse's part beside the rank that inherits, and the state when nobody does. Religion, sex and the
// order of birth change nothing; there is no 'awl and no radd, since the shares always make the whole.
namespace CivilCode {

// Which rule gave a part.
enum class Role
{
    Descendant,      // 495: a child, or a descendant in the place of one who is gone
    Parent,          // 496: the mother or the father
    ParentLine,      // 496: in the place of a parent who is gone (siblings and their descendants)
    Grandparent,     // 497: a grandparent
    GrandparentLine, // 497: in the place of a grandparent who is gone (uncles, aunts, cousins)
    Spouse,          // 499
    State            // 501
};

// One way an heir takes from the estate. A person can take in several ways: a full sibling from the
// father's half and from the mother's, a wife who is also a cousin.
struct Part
{
    Role role = Role::State;
    ExactFraction share;    // of this deceased's estate
    ExactFraction reserved; // the part of it a will cannot take away (506), of the same estate
    // The persons whose places he takes, from the rank's first person down to his own parent.
    QList<int> replaced;
    int degree = 0; // the links between the deceased and the heir; 0 for the spouse and the state
    QString explanation;
};

// One heir of the deceased and everything he takes.
struct Heir
{
    int person = 0; // 0 for the state (Hazine)
    ExactFraction share;
    ExactFraction reserved;
    QList<Part> parts;
    QString explanation;
};

// The division of one deceased's estate by the Code.
struct Division
{
    int deceased = 0;
    // The spouse first, then the heirs of the rank in the order of the family's ties.
    QList<Heir> heirs;
    // Where the family's shape decided something a reader must know: placeholders on a branch, an
    // unworthy heir, deaths in unknown order, a parent who is not entered, a tie outside marriage.
    QStringList notes;
    // The part of the estate a will may dispose of: the whole less the reserved portions (505).
    ExactFraction disposable;

    const Heir *heir(int person) const;
};

// Divides `deceased`'s estate among his relatives as they stood at his death. `context` orders the
// deaths as LifeAtDeath does for the case. Throws CivilCodeError where the family's shape makes the
// division impossible (a person his own ancestor, more than two birth parents).
Division divideAt(const FamilyIndex &family, int deceased, const LifeAtDeath::Context &context);

} // namespace CivilCode
