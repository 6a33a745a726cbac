/*
 * Answers questions about a case's persons and ties in two ways. Family does them by walking its
 * lists directly: finding a person by number, giving the next number, and removing a person with
 * every record that names him. FamilyIndex walks the lists once into hash tables keyed by person
 * number, holding pointers into the family's own lists. The family must therefore outlive the
 * index and stay unchanged while the index is used.
 */
#include "Family.h"

#include <QSet>

#include <algorithm>

// A linear search that returns the first person with this number, or null when there is none.
const Person *Family::person(int id) const
{
    const auto it = std::find_if(persons.cbegin(), persons.cend(), [id](const Person &p) { return p.id == id; });
    return it == persons.cend() ? nullptr : &*it;
}

Person *Family::person(int id)
{
    const auto it = std::find_if(persons.begin(), persons.end(), [id](const Person &p) { return p.id == id; });
    return it == persons.end() ? nullptr : &*it;
}

// One past the highest number present, so an empty family starts at 1.
int Family::nextId() const
{
    int highest = 0;
    for (const Person &p : persons)
        highest = qMax(highest, p.id);
    return highest + 1;
}

int Family::add(Person p)
{
    p.id = nextId();
    persons << p;
    return p.id;
}

void Family::remove(int id)
{
    persons.removeIf([id](const Person &p) { return p.id == id; });
    parentTies.removeIf([id](const ParentTie &t) { return t.parent == id || t.child == id; });
    marriages.removeIf([id](const Marriage &m) { return m.husband == id || m.wife == id; });
    killings.removeIf([id](const Killing &k) { return k.killer == id || k.victim == id; });
    // Other persons' listed rows for him as deceased go too, so no ListedHeirship names a person
    // who is no longer there.
    for (Person &p : persons)
        p.listed.removeIf([id](const ListedHeirship &l) { return l.deceased == id; });
}

FamilyIndex::FamilyIndex(const Family &family) : m_family(family)
{
    m_position.reserve(family.persons.size());
    m_parents.reserve(family.persons.size());
    m_children.reserve(family.persons.size() / 2);
    m_marriages.reserve(family.marriages.size() * 2);
    for (qsizetype i = 0; i < family.persons.size(); ++i) {
        m_position.insert(family.persons[i].id, i);
        // Keyed by the deceased, so listedFor(deceased) gives every person carrying rows for him.
        for (const ListedHeirship &l : family.persons[i].listed)
            m_listed[l.deceased] << family.persons[i].id;
    }
    for (const ParentTie &t : family.parentTies) {
        m_parents[t.child] << &t;
        m_children[t.parent] << &t;
    }
    for (const Marriage &m : family.marriages) {
        m_marriages[m.husband] << &m;
        // A marriage whose husband and wife are the same number is indexed once, not twice.
        if (m.wife != m.husband)
            m_marriages[m.wife] << &m;
    }
    for (const Killing &k : family.killings)
        m_killings.insert({k.killer, k.victim});
}

const Person *FamilyIndex::person(int id) const
{
    const auto it = m_position.constFind(id);
    return it == m_position.cend() ? nullptr : &m_family.persons[*it];
}

const QList<const ParentTie *> &FamilyIndex::parentsOf(int child) const
{
    const auto it = m_parents.constFind(child);
    // The empty member list lets callers keep a valid reference even for unknown numbers.
    return it == m_parents.cend() ? m_noTies : *it;
}

const QList<const ParentTie *> &FamilyIndex::childrenOf(int parent) const
{
    const auto it = m_children.constFind(parent);
    return it == m_children.cend() ? m_noTies : *it;
}

const QList<const Marriage *> &FamilyIndex::marriagesOf(int id) const
{
    const auto it = m_marriages.constFind(id);
    return it == m_marriages.cend() ? m_noMarriages : *it;
}

bool FamilyIndex::killed(int killer, int victim) const
{
    return m_killings.contains({killer, victim});
}
