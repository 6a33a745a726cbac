#pragma once

#include "family/Family.h"
#include "family/LifeAtDeath.h"

#include <QString>

// Small family trees for the tests, written as paths from a person: "F" his father, "M" his mother
// (each made once, then reused), "s"/"d" a new son or daughter, "AB:s", "B:d", "A:s" a new brother or
// sister sharing both parents, the father only or the mother only (the parents made as needed). Every
// person a path makes died in 2000, but the last, who is alive.
class FamilyBuilder
{
public:
    Family family;

    int person(Sex sex, const QString &name = {}, const QString &death = {});
    int man(const QString &name = {}, const QString &death = {}) { return person(Sex::Male, name, death); }
    int woman(const QString &name = {}, const QString &death = {}) { return person(Sex::Female, name, death); }
    Person &operator[](int id) { return *family.person(id); }

    void child(int parent, int child, ParentTieKind kind = ParentTieKind::Blood, bool outsideMarriage = false);
    void marry(int husband, int wife, MarriageState state = MarriageState::Standing, const QString &date = {},
               const QString &ended = {});
    // The path's last person.
    int path(int from, const QString &steps);
    // The parent of this sex by a blood tie, 0 for none.
    int parent(int child, Sex sex) const;

    // The dates a derivation for `deceased` uses: he is the case's first deceased.
    LifeAtDeath::Context context(int deceased) const;
};
