#pragma once

#include "Family.h"

#include <QString>

// The changes a user makes to a family person by person, as the family page offers them: add a relative
// to a person, change what is known of a person, his ties and his removal. Each takes a family and
// returns the changed one; the given family is never touched. A change the tree's rules forbid (a
// fifth standing wife, a second standing husband, a second blood father or mother, a person his own
// ancestor) is refused with a VarzunError in Turkish naming the persons, and nothing comes back.
// The case session takes the result as one named step of its history.

// The relatives a person can be given.
enum class Relative
{
    Father,
    Mother,
    Spouse,
    Son,
    Daughter,
    Brother,
    Sister
};

// Which of a person's parents a new brother or sister shares with him.
enum class SharedParents
{
    Both,
    FatherOnly,
    MotherOnly
};

// What the person editor changes of a person.
struct PersonFields
{
    QString name;
    Sex sex = Sex::Unknown;
    GenealogyDate birth;
    GenealogyDate death;
    bool dead = false; // died, with or without a date
    Religion religion = Religion::Unspecified;
    QString note;
    // Not yet known: still in the womb, missing, of unsettled sex (divided under suppositions).
    bool unborn = false;
    bool missing = false;
    bool sexUnsettled = false;
    friend bool operator==(const PersonFields &, const PersonFields &) = default;
};

namespace FamilyEdits {

struct Added
{
    Family family;
    int person = 0; // the new person's number
};

// A new person standing as `relative` of `person`, with the editor's fields (his sex comes from the
// relative). Parents a brother or sister shares and the person lacks are put in as placeholders; a
// father or mother entered where a placeholder stands takes his place and ties. A spouse needs the
// person's sex; a child is tied to the person alone.
Added addRelative(const Family &family, int person, Relative relative, const PersonFields &fields = {},
                  SharedParents shared = SharedParents::Both);

PersonFields fieldsOf(const Person &person);
// A person's fields as the editor gives them. A placeholder whose fields are given becomes a person of
// his own: he is no longer taken as having died before everybody.
Family editPerson(const Family &family, int person, const PersonFields &fields);

// Whether `killer` caused `victim`'s death.
Family setCausedDeath(const Family &family, int killer, int victim, bool caused);
// The child's ties to his parents: adoptive or by blood.
Family setAdopted(const Family &family, int child, bool adopted);
// Whether every parent tie of the child is adoptive (false without parents).
bool isAdopted(const Family &family, int child);

// Removes the person and every tie he is part of. The case's first deceased cannot go.
Family remove(const Family &family, int person, int deceased);
// A placeholder is the person already in the family: he goes, his ties pass to the person.
Family merge(const Family &family, int placeholder, int person);

// The step's name for the undo menu, the same words as the command: "Oğul Ekle".
QString commandName(Relative relative);
QString editName();   // "Düzenle"
QString removeName(); // "Sil"
QString mergeName();  // "Birleştir"

} // namespace FamilyEdits
