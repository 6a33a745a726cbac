/*
 * Builds a Family in memory for the tests. Ids are 1-based positions in the person list, so they
 * follow creation order. path() walks its steps from a person, reuses blood parents found by
 * parent() and makes missing ones as it goes. The person the path ends on is left alive.
 */
#include "FamilyBuilder.h"

using namespace Qt::StringLiterals;

int FamilyBuilder::person(Sex sex, const QString &name, const QString &death)
{
    Person p;
    // The id is the list size plus one, so the ids come out 1, 2, 3… as long as no person is
    // removed.
    p.id = int(family.persons.size()) + 1;
    p.sex = sex;
    p.name = name;
    p.death = GenealogyDate::parse(death);
    family.persons << p;
    return p.id;
}

void FamilyBuilder::child(int parent, int child, ParentTieKind kind, bool outsideMarriage)
{
    family.parentTies << ParentTie{parent, child, kind, outsideMarriage};
}

void FamilyBuilder::marry(int husband, int wife, MarriageState state, const QString &date, const QString &ended)
{
    family.marriages << Marriage{husband, wife, state, GenealogyDate::parse(date), GenealogyDate::parse(ended)};
}

int FamilyBuilder::parent(int c, Sex sex) const
{
    for (const ParentTie &t : family.parentTies) {
        // Only blood ties count here. A person with only an adoptive father therefore gets a new
        // blood father when a path needs one.
        if (t.child == c && t.kind == ParentTieKind::Blood && family.person(t.parent)->sex == sex)
            return t.parent;
    }
    return 0;
}

int FamilyBuilder::path(int from, const QString &steps)
{
    const QString died = u"2000"_s;
    int cur = from;
    const auto parentOf = [&](int c, Sex sex) {
        if (const int p = parent(c, sex))
            return p;
        // A parent made here died in 2000 and is tied by blood.
        const int p = person(sex, {}, died);
        child(p, c);
        return p;
    };
    for (const QString &step : steps.split(u' ', Qt::SkipEmptyParts)) {
        if (step == u"F"_s || step == u"M"_s) {
            cur = parentOf(cur, step == u"F"_s ? Sex::Male : Sex::Female);
        } else if (step == u"s"_s || step == u"d"_s) {
            const int c = person(step == u"s"_s ? Sex::Male : Sex::Female, {}, died);
            child(cur, c);
            cur = c;
        } else {
            // Any token that is not F, M, s or d reads as a sibling. The part before the colon
            // picks the parents: "A" skips the father and "B" skips the mother. The part after the
            // colon makes a brother on "s" and a sister on anything else.
            const QString line = step.section(u':', 0, 0);
            const int s = person(step.section(u':', 1) == u"s"_s ? Sex::Male : Sex::Female, {}, died);
            if (line != u"A"_s)
                child(parentOf(cur, Sex::Male), s);
            if (line != u"B"_s)
                child(parentOf(cur, Sex::Female), s);
            cur = s;
        }
    }
    Person &last = *family.person(cur);
    // With an empty steps string, cur is still `from`, so `from` itself is made alive.
    last.death = {};
    return cur;
}

LifeAtDeath::Context FamilyBuilder::context(int deceased) const
{
    return {deceased, family.person(deceased)->death, GenealogyDate::fromDay(2026, 12, 13)};
}
