#pragma once

#include "GenealogyDate.h"
#include "case/HeirRows.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <optional>

// The family of a case as persons and the ties between them, as genealogy programs keep it. Every
// division of the case (the deceased's and those of heirs who die before the estate is divided) is
// derived from it: who inherits from whom, and as which heir kind, follows from the ties and the dates.

enum class Sex
{
    Male,
    Female,
    Unknown
};

// Which side of the religious divide a person stands on. A person without a stated religion is taken
// to share the deceased's side, and a deceased without one is Muslim, as the heir lists' default
// answers are.
enum class Religion
{
    Unspecified,
    Muslim,
    Other
};

// One heir row as an older case file's list entered it: the kind and the four answers.
struct ListedRow
{
    qint64 kind = 0;
    HeirAnswers answers;
    friend bool operator==(const ListedRow &, const ListedRow &) = default;
};

// What an older case file's lists said of a person for one deceased where the ties cannot say it
// (such lists may contradict each other: a full sister of a dead son who is missing from his father's
// list): the rows he holds in that deceased's division, whatever his ties make him. No rows: he is not
// an heir of that deceased. Only cases opened from files of the flat lists carry these.
struct ListedHeirship
{
    int deceased = 0;
    QList<ListedRow> rows;
    friend bool operator==(const ListedHeirship &, const ListedHeirship &) = default;
};

struct Person
{
    int id = 0; // the person's number in the case, from 1; never reused within a family
    QString name;
    Sex sex = Sex::Unknown;
    GenealogyDate birth;
    GenealogyDate death;
    // Died; with an empty death date, at a time nobody knows.
    bool dead = false;
    // Died after the first deceased and before the estate was divided, as the heir lists enter it
    // without dates: the deaths marked so happened in the order of their ranks, and equal ranks died
    // together or in an order nobody knows. 0 for none.
    int laterDeathRank = 0;
    Religion religion = Religion::Unspecified;
    QString note;
    QString xref; // the identifier of the genealogy file it came from ("@I12@"), if any
    // Put in by the program to connect a relative entered by kind ("the son of a son whose father is
    // not entered"): died before every deceased of the case, for the user to name or to merge.
    bool placeholder = false;
    // The user says he was alive though born more than 110 years before the date in question.
    bool presumedAlive = false;
    // Heirs not yet known: a child in the womb at the death, a missing person, a person whose sex is
    // not settled (hünsa-i müşkil).
    bool unborn = false;
    bool missing = false;
    bool sexUnsettled = false;
    // Rows an older case file's lists gave him that his ties do not (see ListedHeirship).
    QList<ListedHeirship> listed;

    const ListedHeirship *listedFor(int deceased) const
    {
        for (const ListedHeirship &l : listed) {
            if (l.deceased == deceased)
                return &l;
        }
        return nullptr;
    }

    // The religion in the words a genealogy file gave it ("Katolik", "Sunni Islam"), kept for writing it
    // back; empty where the program's own word for `religion` serves.
    QString religionText;

    bool isDead() const { return dead || !death.isEmpty() || laterDeathRank > 0; }
    friend bool operator==(const Person &, const Person &) = default;
};

enum class ParentTieKind
{
    Blood,
    Adoptive
};

// A parent and a child.
struct ParentTie
{
    int parent = 0;
    int child = 0;
    ParentTieKind kind = ParentTieKind::Blood;
    // A child born outside marriage: by blood the father's, but the Hanafi rules tie him to his mother
    // only (the Civil Code ties him to both).
    bool outsideMarriage = false;
    friend bool operator==(const ParentTie &, const ParentTie &) = default;
};

enum class MarriageState
{
    Standing,
    Divorced,
    Annulled
};

struct Marriage
{
    int husband = 0;
    int wife = 0;
    MarriageState state = MarriageState::Standing;
    GenealogyDate date;  // when they married, if known
    GenealogyDate ended; // when a divorce or annulment took effect, if known
    friend bool operator==(const Marriage &, const Marriage &) = default;
};

// One person caused another's death: he does not inherit from that person (only from that one).
struct Killing
{
    int killer = 0;
    int victim = 0;
    friend bool operator==(const Killing &, const Killing &) = default;
};

// The whole family as plain values. Identifiers are the persons' numbers; a tie to a number that is
// not a person is refused when the family is checked.
class Family
{
public:
    QList<Person> persons;
    QList<ParentTie> parentTies;
    QList<Marriage> marriages;
    QList<Killing> killings;

    const Person *person(int id) const;
    Person *person(int id);
    // The next free number.
    int nextId() const;
    // Adds a person with the next free number (the given id is ignored) and returns the number.
    int add(Person p);
    // Removes a person and every tie he is part of.
    void remove(int id);

    friend bool operator==(const Family &, const Family &) = default;
};

// Quick look-ups over a family: parents, children, spouses and killings of each person. Built once per
// derivation, so that a family of many thousands is walked only where the relatives are.
class FamilyIndex
{
public:
    explicit FamilyIndex(const Family &family);

    const Family &family() const { return m_family; }
    const Person *person(int id) const;
    // Parent ties where this person is the child, or the parent.
    const QList<const ParentTie *> &parentsOf(int child) const;
    const QList<const ParentTie *> &childrenOf(int parent) const;
    // Marriages this person is part of.
    const QList<const Marriage *> &marriagesOf(int id) const;
    // Whether `killer` caused `victim`'s death.
    bool killed(int killer, int victim) const;
    // Persons whose rows for this deceased an older case file's lists fixed (Person::listed).
    QList<int> listedFor(int deceased) const { return m_listed.value(deceased); }

private:
    const Family &m_family;
    QHash<int, qsizetype> m_position;
    QHash<int, QList<const ParentTie *>> m_parents;
    QHash<int, QList<const ParentTie *>> m_children;
    QHash<int, QList<const Marriage *>> m_marriages;
    QSet<QPair<int, int>> m_killings;
    QHash<int, QList<int>> m_listed;
    QList<const ParentTie *> m_noTies;
    QList<const Marriage *> m_noMarriages;
};
