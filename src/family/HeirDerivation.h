#pragma once

#include "Family.h"
#include "LifeAtDeath.h"
#include "case/HeirRows.h"

#include <QHash>
#include <QList>
#include <QString>

// One heir row derived from the tree: the person, the kind his ties make him and the four answers
// read from the tree. A person of two kinds (a wife who is also a cousin) has a row for each.
//
// Heirs not yet known are derived so that the suppositions can take them up, and flagged:
// - an unborn child (in the womb at the death) and a missing person stand at their place like the
//   living, marked `unborn` / `missing`;
// - a person whose sex is not settled (hünsa), on the way or the heir himself, and an unborn child
//   whose sex is not known, are read as a man: `readAsMan` names that person and `womanReadingKind`
//   is the kind the same ties give when he is read as a woman (0 where the catalogue has none). Only
//   the first such person on the way is named; the others are read as men too.
struct DerivedHeir
{
    int person = 0;
    qint64 kind = 0;
    HeirAnswers answers;
    bool unborn = false;
    bool missing = false;
    int readAsMan = 0;
    qint64 womanReadingKind = 0;
    // The row comes from an older case file's list (Person::listed), not from the ties.
    bool listed = false;
    friend bool operator==(const DerivedHeir &, const DerivedHeir &) = default;
};

// Why a relative is not an heir of the deceased.
enum class NotHeirReason
{
    Presence,        // not alive at the death (see `presence`)
    InLaw,           // related by marriage only: a child's spouse, a spouse's parent or child, a parent's spouse
    Adopted,         // an adoptive tie makes no heir
    OutsideMarriage, // the deceased's child born outside marriage: tied to his mother only
    Divorced,        // the marriage ended by divorce before the death
    Annulled,        // the marriage was annulled before the death
    NotReached,      // an heir by the Hanafi rules whom the program's 80 kinds do not reach
    NotListed        // an older case file's list left him out (Person::listed)
};

struct NotHeir
{
    int person = 0;
    QString relation; // in Turkish words: "Kızının Kocası", "(AB) Erkek Kardeşinin Oğlunun Oğlu"
    NotHeirReason why = NotHeirReason::Presence;
    Presence presence = Presence::Living; // for NotHeirReason::Presence
    QString reason;                       // in Turkish, for the list
    friend bool operator==(const NotHeir &, const NotHeir &) = default;
};

// Who inherits from one deceased, as the tree says.
struct Derivation
{
    int deceased = 0;
    // In catalogue order, then by person number: the flat list the calculation takes.
    QList<DerivedHeir> heirs;
    // By person number.
    QList<NotHeir> others;
    // The relation in words of every relative the derivation looked at: the catalogue's result name for
    // an heir's first kind, composed words otherwise.
    QHash<int, QString> relations;

    QString relationOf(int person) const { return relations.value(person); }
};

// Derives the heir rows of a deceased from the family's ties and dates. It looks only at relatives
// within the reach of the catalogue's kinds (up to great-grandparents, great-grandchildren, the
// children of brothers, sisters, uncles and aunts) and one step beyond, so a tree of any size derives
// in the time a family of a few dozen takes.
//
// Refused with a VarzunError naming the persons, where a row depends on it: two living husbands, a
// fifth living wife, two blood fathers or mothers, a missing sex on a link that decides a kind, a
// person who is his own ancestor, a marriage whose partners' sexes contradict it. The same faults
// elsewhere in the tree are ignored.
namespace HeirDerivation {

Derivation derive(const FamilyIndex &family, int deceased, const LifeAtDeath::Context &context);
// The same over a family without an index at hand (builds one).
Derivation derive(const Family &family, int deceased, const LifeAtDeath::Context &context);

// The reason texts of the list of relatives who are not heirs.
QString reasonText(NotHeirReason why, Presence presence = Presence::Living);

// "Ahmet (3. kişi)", or "3. kişi" for a person without a name: how messages name a person.
QString label(const Person &person);

} // namespace HeirDerivation
