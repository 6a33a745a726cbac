/*
 * Turns a catalogue kind entered for a deceased into persons, parent ties and marriages in a
 * Family. For blood kinds, place() and link() look up the kind's shape: its up-links, an optional
 * sibling line and its down-links. Placer then walks that shape from the deceased. On the way it
 * reuses a parent already tied at each upward step and placeholder children or siblings on the way
 * down, and it creates dead placeholders named by their relation for the gaps. Spouse kinds skip
 * the shape and add a marriage after checkSpouse(). link() and merge() join two persons through
 * unify(), copying the family first and restoring the copy on any VarzunError. remove() turns a
 * person into a placeholder and prunes placeholders that no longer connect anyone.
 */
#include "HeirPlacement.h"

#include "HeirDerivation.h"
#include "KinshipShapes.h"
#include "LifeAtDeath.h"
#include "case/HeirAdmission.h"
#include "case/HeirCatalogue.h"
#include "storage/VarzunError.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// 'F' and 's' are the male links; every other character, 'M' and 'd' included, reads as female.
Sex sexOfLink(QChar link)
{
    return link == u'F' || link == u's' ? Sex::Male : Sex::Female;
}

// Throws a VarzunError for an id not in the family, so callers can use the returned reference
// without a null check.
Person &at(Family &f, int id)
{
    Person *p = f.person(id);
    if (!p)
        throw VarzunError(QCoreApplication::translate("HeirPlacement", "%1. kişi ailede yok.").arg(id));
    return *p;
}

// The blood parent of this sex; a father only through marriage.
int parentOf(const Family &f, int child, Sex sex)
{
    // Returns the first matching tie in list order and skips adoptive ties; 0 means none, which
    // callers test as false. A father tied outside marriage is not found, so Placer puts a
    // placeholder father beside him.
    for (const ParentTie &t : f.parentTies) {
        if (t.child != child || t.kind != ParentTieKind::Blood)
            continue;
        const Person *p = f.person(t.parent);
        if (p && p->sex == sex && !(sex == Sex::Male && t.outsideMarriage))
            return t.parent;
    }
    return 0;
}

// Appends the tie with outsideMarriage false and without a duplicate check; unify() collapses
// duplicates later.
void tie(Family &f, int parent, int child, ParentTieKind kind)
{
    f.parentTies << ParentTie{parent, child, kind, false};
}

// Builds the places between a deceased and a kind, reusing the persons who stand there.
class Placer
{
public:
    // Keeps a reference to the family, which every slot() call changes by adding persons and ties.
    Placer(Family &f, int deceased, const QString &prefix) : m_f(f), m_deceased(deceased), m_prefix(prefix) {}

    // `existing` is set only when the kind's place is a single upward place where a parent was
    // already tied; place() relies on it to refuse the kind or convert that person instead of
    // returning a fresh one.
    struct Slot
    {
        int person = 0;
        bool existing = false; // somebody stood at the single place already
    };

    // The person at the kind's place: whoever stands at a single place (an ancestor), else a new person
    // (a placeholder when `asPlaceholder`, to be joined with a person already in the family).
    Slot slot(const KinshipShape &shape, ParentTieKind finalTie, bool asPlaceholder)
    {
        // A shape with a sibling line goes up shape.up, across one sibling step (the first
        // down-link), then down the rest; without a line it goes only up or only down.
        const bool collateral = shape.line != SiblingLine::None;
        KinshipShape so_far;
        // `so_far` grows with each step so that newPerson() can name a placeholder by its relation
        // to the deceased.
        int cur = m_deceased;
        // Up to the ancestor: every place above the deceased is single.
        for (qsizetype i = 0; i < shape.up.size(); ++i) {
            so_far.up += shape.up[i];
            // Under a collateral the last up-link is only the base of the sibling step, never the
            // kind's place. For kind 20 (up "F", line Full, down "s") the loop reaches the father
            // with last false, and the sibling step then makes the brother.
            const bool last = !collateral && i + 1 == shape.up.size();
            const Sex sex = sexOfLink(shape.up[i]);
            // A parent already at the final place is returned as existing; one met earlier is just
            // walked through.
            if (const int existing = parentOf(m_f, cur, sex)) {
                if (last)
                    return {existing, true};
                cur = existing;
                continue;
            }
            // Intermediate persons are always placeholders. The final person is one only when
            // asPlaceholder is set, as link() does, so that unify() can fold it into the given
            // person.
            const int p = newPerson(sex, so_far, !last || asPlaceholder);
            // Only the final link uses finalTie. The ties above stay blood so that parentOf()
            // finds them on later placements.
            tie(m_f, p, cur, last ? finalTie : ParentTieKind::Blood);
            if (last)
                return {p, false};
            cur = p;
        }
        if (collateral) {
            // Across to a brother or sister of `cur`, sharing the parents the line names.
            const bool father = shape.line != SiblingLine::Maternal, mother = shape.line != SiblingLine::Paternal;
            const int f = father ? ensureParent(cur, u'F', so_far) : parentOf(m_f, cur, Sex::Male);
            const int m = mother ? ensureParent(cur, u'M', so_far) : parentOf(m_f, cur, Sex::Female);
            so_far.line = shape.line;
            // Only the sibling link goes into so_far.down, so a placeholder sibling is named as a
            // brother or sister and not yet as a nephew.
            so_far.down = shape.down.left(1);
            const Sex sex = sexOfLink(shape.down[0]);
            const bool last = shape.down.size() == 1;
            // A sibling that is the kind's own place is always new. Only an intermediate sibling
            // (the parent of a nephew) may reuse a matching placeholder.
            int sibling = last ? 0 : placeholderSibling(cur, f, m, father, mother, sex);
            if (!sibling) {
                sibling = newPerson(sex, so_far, !last || asPlaceholder);
                const ParentTieKind kind = last ? finalTie : ParentTieKind::Blood;
                // The new sibling is tied only to the parents the line names; for a maternal line
                // the father is never tied, even when one exists.
                if (father)
                    tie(m_f, f, sibling, kind);
                if (mother)
                    tie(m_f, m, sibling, kind);
            }
            if (last)
                return {sibling, false};
            cur = sibling;
        }
        // Down to the descendant: placeholders already standing there are reused.
        for (qsizetype i = collateral ? 1 : 0; i < shape.down.size(); ++i) {
            so_far.down += shape.down[i];
            const Sex sex = sexOfLink(shape.down[i]);
            const bool last = i + 1 == shape.down.size();
            // Only intermediate descendants are reused, and only placeholders. The final
            // descendant is always new, so entering a son twice gives two sons.
            if (!last) {
                if (const int existing = placeholderChild(cur, sex)) {
                    cur = existing;
                    continue;
                }
            }
            const int c = newPerson(sex, so_far, !last || asPlaceholder);
            tie(m_f, cur, c, last ? finalTie : ParentTieKind::Blood);
            cur = c;
        }
        return {cur, false};
    }

private:
    // A non-placeholder gets only its sex. A placeholder is marked dead and named: the prefix,
    // then the relation of the shape so far, then the deceased suffix. The id comes from
    // Family::add().
    int newPerson(Sex sex, const KinshipShape &shape, bool placeholder)
    {
        Person p;
        p.sex = sex;
        if (placeholder) {
            p.placeholder = true;
            p.dead = true;
            p.name = m_prefix + KinshipShapes::relation(KinshipShapes::words(shape)) +
                     QCoreApplication::translate("HeirPlacement", " (vefat etmiş)");
        }
        return m_f.add(p);
    }

    // `childShape` is the path to the child; appending the link names the parent. For example, "F"
    // plus 'F' names the father's father.
    int ensureParent(int child, QChar link, const KinshipShape &childShape)
    {
        const Sex sex = sexOfLink(link);
        if (const int existing = parentOf(m_f, child, sex))
            return existing;
        KinshipShape shape = childShape;
        shape.up += link;
        const int p = newPerson(sex, shape, true);
        tie(m_f, p, child, ParentTieKind::Blood);
        return p;
    }

    // Among the blood children of `parent` that are placeholders of this sex, returns the lowest
    // id, so repeated placements pick the same one; 0 when there is none.
    int placeholderChild(int parent, Sex sex) const
    {
        int best = 0;
        for (const ParentTie &t : m_f.parentTies) {
            if (t.parent != parent || t.kind != ParentTieKind::Blood || (best && t.child >= best))
                continue;
            const Person *c = m_f.person(t.child);
            if (c && c->placeholder && c->sex == sex)
                best = t.child;
        }
        return best;
    }

    // A placeholder brother or sister of `base` already standing on this line.
    int placeholderSibling(int base, int f, int m, bool father, bool mother, Sex sex) const
    {
        // Picks the lowest-id placeholder of this sex whose match with f and m is exactly what the
        // line asks. A paternal line needs the same father and not the same mother, so a
        // full-sibling placeholder is never reused for a paternal one.
        int best = 0;
        for (const Person &p : m_f.persons) {
            if (p.id == base || p.id == m_deceased || !p.placeholder || p.sex != sex || (best && p.id >= best))
                continue;
            const int pf = parentOf(m_f, p.id, Sex::Male), pm = parentOf(m_f, p.id, Sex::Female);
            const bool sharesFather = f && pf == f, sharesMother = m && pm == m;
            if (sharesFather == father && sharesMother == mother)
                best = p.id;
        }
        return best;
    }

    Family &m_f;
    int m_deceased;
    QString m_prefix;
};

// Counts standing marriages of d, as wife when `husbands` is true and as husband otherwise. The
// partner must exist, must not be a placeholder, and LifeAtDeath must find them Living at d's
// death.
int standingSpouses(const Family &f, const Person &d, bool husbands)
{
    const LifeAtDeath::Context context{d.id, d.death, {}};
    int n = 0;
    for (const Marriage &m : f.marriages) {
        if (m.state != MarriageState::Standing || (husbands ? m.wife : m.husband) != d.id)
            continue;
        const Person *s = f.person(husbands ? m.husband : m.wife);
        if (s && !s->placeholder && LifeAtDeath::presence(*s, d, context) == Presence::Living)
            ++n;
    }
    return n;
}

// The deceased's sex a spouse kind needs; refused where it is the other one.
void checkSpouse(Family &f, Person &d, qint64 kind, int spouse)
{
    // Kind 4 adds a husband and needs a female deceased; any other kind is taken as the wife kind
    // and needs a male one. An unknown sex passes.
    const Sex need = kind == 4 ? Sex::Female : Sex::Male;
    if (d.sex != Sex::Unknown && d.sex != need) {
        throw VarzunError(
            kind == 4 ? QCoreApplication::translate("HeirPlacement", "Kocası yalnız kadın bir murise eklenebilir.")
                      : QCoreApplication::translate("HeirPlacement", "Hanımı yalnız erkek bir murise eklenebilir."));
    }
    // place() passes 0 and creates the spouse with the right sex itself. From link(), the existing
    // person's known sex must be the opposite one.
    if (spouse) {
        const Person &s = at(f, spouse);
        if (s.sex != Sex::Unknown && s.sex != (kind == 4 ? Sex::Male : Sex::Female))
            throw VarzunError(
                QCoreApplication::translate("HeirPlacement", "%1, \"%2\" olamaz.")
                    .arg(HeirDerivation::label(s), HeirCatalogue::resultName(*HeirCatalogue::find(kind))));
    }
    // The counts are taken before the new marriage is added. The callback answers only for kinds 4
    // and 5, and any non-empty refusal stops the addition.
    const int husbands = standingSpouses(f, d, true), wives = standingSpouses(f, d, false);
    const QString refusal = HeirAdmission::refusal(kind, [&](qint64 k) {
        return k == 4 ? husbands : k == 5 ? wives : 0;
    });
    if (!refusal.isEmpty())
        throw VarzunError(refusal);
}

// Throws for any kind without a blood shape, the spouse kinds included, which is why callers
// branch on 4 and 5 first.
KinshipShape shapeOf(qint64 kind)
{
    const std::optional<KinshipShape> shape = KinshipShapes::of(kind);
    if (!shape)
        throw VarzunError(QCoreApplication::translate("HeirPlacement", "Bilinmeyen varis kodu: %1.").arg(kind));
    return *shape;
}

// One person for two who stand at the same place: a placeholder goes into the person it stands for,
// and their parents of the same sex are one person in turn. Returns the one who stays.
int unify(Family &f, int a, int b)
{
    if (a == b)
        return a;
    const Person &pa = at(f, a), &pb = at(f, b);
    // At least one of the two must be a placeholder. When b is a real person the roles swap, so a
    // real person is always the one kept; of two placeholders, a stays.
    int keep = a, gone = b;
    if (!pb.placeholder) {
        if (!pa.placeholder) {
            throw VarzunError(
                QCoreApplication::translate("HeirPlacement",
                                            "%1 ile %2 ağaçta aynı yere düşüyor; ikisi ayrı kişi olarak girilmiş.")
                    .arg(HeirDerivation::label(pa), HeirDerivation::label(pb)));
        }
        std::swap(keep, gone);
    }
    Person &k = at(f, keep);
    const Person &g = at(f, gone);
    // An unknown sex takes the other's; two known sexes that differ are refused.
    if (k.sex == Sex::Unknown)
        k.sex = g.sex;
    else if (g.sex != Sex::Unknown && g.sex != k.sex)
        throw VarzunError(
            QCoreApplication::translate("HeirPlacement", "%1 ile %2 aynı kişi olamaz: cinsiyetleri farklı.")
                .arg(HeirDerivation::label(k), HeirDerivation::label(g)));
    // Each blood parent of `gone` with a known sex is first unified with a different parent of
    // `keep` of the same sex. The recursion rewrites ties and removes persons, so the scan
    // restarts until no such pair is left. Linking someone with a known father as the son's son
    // thus joins that father with the placeholder son.
    for (bool again = true; again;) {
        again = false;
        for (const ParentTie &t : std::as_const(f.parentTies)) {
            if (t.child != gone || t.kind != ParentTieKind::Blood)
                continue;
            const Person *parent = f.person(t.parent);
            if (!parent || parent->sex == Sex::Unknown)
                continue;
            const int kp = parentOf(f, keep, parent->sex);
            if (kp && kp != t.parent) {
                unify(f, kp, t.parent);
                again = true;
                break;
            }
        }
    }
    // Looked up again because the recursive calls remove persons from the list, which can leave
    // the earlier references pointing at other elements.
    Person &kept = at(f, keep);
    // After gone's listed value is added to keep's, every tie, marriage and killing that names
    // gone is redirected to keep.
    kept.listed += at(f, gone).listed;
    for (ParentTie &t : f.parentTies) {
        if (t.child == gone)
            t.child = keep;
        if (t.parent == gone)
            t.parent = keep;
    }
    for (Marriage &m : f.marriages) {
        if (m.husband == gone)
            m.husband = keep;
        if (m.wife == gone)
            m.wife = keep;
    }
    for (Killing &x : f.killings) {
        if (x.killer == gone)
            x.killer = keep;
        if (x.victim == gone)
            x.victim = keep;
    }
    // The same tie twice is one tie.
    QList<ParentTie> ties;
    // Keeps the first of each parent, child and kind triple, in list order.
    for (const ParentTie &t : std::as_const(f.parentTies)) {
        if (!std::any_of(ties.cbegin(), ties.cend(), [&t](const ParentTie &u) {
                return u.parent == t.parent && u.child == t.child && u.kind == t.kind;
            }))
            ties << t;
    }
    f.parentTies = ties;
    // Marriages are collapsed by husband and wife alone, so of two that differ only in state the
    // first in the list survives.
    QList<Marriage> marriages;
    for (const Marriage &m : std::as_const(f.marriages)) {
        if (!std::any_of(marriages.cbegin(), marriages.cend(),
                         [&m](const Marriage &n) { return n.husband == m.husband && n.wife == m.wife; }))
            marriages << m;
    }
    f.marriages = marriages;
    // `gone` leaves the persons only after nothing refers to it any more.
    f.persons.removeIf([gone](const Person &p) { return p.id == gone; });
    return keep;
}

} // namespace

namespace HeirPlacement {

int place(Family &family, int deceased, qint64 kind, const QString &namePrefix, ParentTieKind finalTie)
{
    Person &d = at(family, deceased);
    // Kinds 4 and 5 bypass shapes. After the checks, the deceased's sex is set and a new spouse
    // with only a sex is added and married to them. The marriage keeps its default fields apart
    // from the two ids, and the spouse's id is returned.
    if (kind == 4 || kind == 5) {
        checkSpouse(family, d, kind, 0);
        d.sex = kind == 4 ? Sex::Female : Sex::Male;
        Person s;
        s.sex = kind == 4 ? Sex::Male : Sex::Female;
        const int id = family.add(s);
        Marriage m;
        m.husband = kind == 4 ? id : deceased;
        m.wife = kind == 4 ? deceased : id;
        family.marriages << m;
        return id;
    }
    const KinshipShape shape = shapeOf(kind);
    Placer placer(family, deceased, namePrefix);
    // asPlaceholder is false, so a newly made final person is a real one and is returned at once.
    const Placer::Slot s = placer.slot(shape, finalTie, false);
    if (!s.existing)
        return s.person;
    Person &there = at(family, s.person);
    if (!there.placeholder) {
        // When a real person already holds a single place, the refusal is asked as if one of every
        // kind were present. HeirAdmission's own message is used when it gives one; otherwise the
        // message says the place is taken.
        const QString listed = HeirAdmission::refusal(kind, [](qint64) { return 1; });
        throw VarzunError(
            listed.isEmpty()
                ? QCoreApplication::translate("HeirPlacement", "%1 yerinde ağaçta zaten %2 var.")
                      .arg(HeirCatalogue::resultName(*HeirCatalogue::find(kind)), HeirDerivation::label(there))
                : listed);
    }
    // The placeholder standing there becomes the person entered.
    there.placeholder = false;
    there.dead = false;
    there.name.clear();
    return there.id;
}

void link(Family &family, int deceased, qint64 kind, int person, const QString &namePrefix, ParentTieKind finalTie)
{
    // A full copy of the family; any VarzunError restores it, so neither new placeholders nor
    // partial joins outlive a refusal.
    const Family before = family;
    try {
        Person &d = at(family, deceased);
        at(family, person);
        if (person == deceased)
            throw VarzunError(
                QCoreApplication::translate("HeirPlacement", "Vefat eden kişi kendisine mirasçı olamaz."));
        if (kind == 4 || kind == 5) {
            const int husband = kind == 4 ? person : deceased, wife = kind == 4 ? deceased : person;
            // When a standing marriage of the two already exists, nothing is added; otherwise the
            // existing person goes through checkSpouse() and an unknown sex is filled in.
            const bool married =
                std::any_of(family.marriages.cbegin(), family.marriages.cend(), [&](const Marriage &m) {
                    return m.husband == husband && m.wife == wife && m.state == MarriageState::Standing;
                });
            if (!married) {
                checkSpouse(family, d, kind, person);
                at(family, deceased).sex = kind == 4 ? Sex::Female : Sex::Male;
                Person &s = at(family, person);
                if (s.sex == Sex::Unknown)
                    s.sex = kind == 4 ? Sex::Male : Sex::Female;
                Marriage m;
                m.husband = husband;
                m.wife = wife;
                family.marriages << m;
            }
        } else {
            const KinshipShape shape = shapeOf(kind);
            Placer placer(family, deceased, namePrefix);
            // Even the final slot is a placeholder here, and unify() folds it into `person`. When
            // the slot is an existing ancestor, the two are joined, which is refused if both are
            // real.
            const Placer::Slot s = placer.slot(shape, finalTie, true);
            unify(family, person, s.person);
        }
        // Checked after joining because the join can make someone their own ancestor, for example
        // the deceased's father linked as his son. Labels come from `before`, because either
        // person may have been folded away.
        if (hasCycle(family)) {
            throw VarzunError(
                QCoreApplication::translate("HeirPlacement", "%1, %2 için \"%3\" olursa kendi atası olur.")
                    .arg(HeirDerivation::label(*before.person(person)), HeirDerivation::label(*before.person(deceased)),
                         HeirCatalogue::resultName(*HeirCatalogue::find(kind)).simplified()));
        }
    } catch (const VarzunError &) {
        family = before;
        throw;
    }
}

void remove(Family &family, int deceased, int person)
{
    // The deceased cannot be removed; an id not in the family is ignored.
    if (person == deceased)
        throw VarzunError(QCoreApplication::translate("HeirPlacement", "Muris ağaçtan çıkarılamaz."));
    Person *p = family.person(person);
    if (!p)
        return;
    // A person without a name is named by their relation to the deceased, so the name still reads
    // if they stay as a connector. Derivation errors are swallowed, and a generic word is used
    // instead.
    if (p->name.isEmpty()) {
        // Named by his relation, should he stay to connect others.
        QString relation;
        try {
            const Person &d = at(family, deceased);
            relation = HeirDerivation::derive(family, deceased, {deceased, d.death, {}}).relationOf(person);
        } catch (const VarzunError &) {
        }
        p = family.person(person);
        p->name = (relation.isEmpty() ? QCoreApplication::translate("HeirPlacement", "Kişi") : relation.simplified()) +
                  QCoreApplication::translate("HeirPlacement", " (vefat etmiş)");
    }
    p->placeholder = true;
    p->dead = true;
    p->laterDeathRank = 0;
    // Placeholders tied to one person or none, or without a child, connect nothing.
    QList<int> work{person};
    while (!work.isEmpty()) {
        const int x = work.takeLast();
        const Person *w = family.person(x);
        if (x == deceased || !w || !w->placeholder)
            continue;
        QSet<int> neighbours;
        bool parent = false;
        for (const ParentTie &t : std::as_const(family.parentTies)) {
            if (t.parent == x) {
                neighbours.insert(t.child);
                parent = true;
            }
            if (t.child == x)
                neighbours.insert(t.parent);
        }
        for (const Marriage &m : std::as_const(family.marriages)) {
            if (m.husband == x)
                neighbours.insert(m.wife);
            if (m.wife == x)
                neighbours.insert(m.husband);
        }
        neighbours.remove(x);
        // A placeholder stands between persons: above a child, and beside somebody else.
        if (parent && neighbours.size() > 1)
            continue;
        // A placeholder stays only with a child and at least two distinct neighbours. A
        // placeholder son with his own son and his father stays; one tied only to the deceased
        // goes, and so does a childless one even with a spouse.
        family.remove(x);
        for (int n : std::as_const(neighbours))
            work << n;
    }
}

void merge(Family &family, int placeholder, int person)
{
    const Family before = family;
    try {
        if (!at(family, placeholder).placeholder)
            throw VarzunError(QCoreApplication::translate("HeirPlacement", "%1 yer tutucu bir kişi değil.")
                                  .arg(HeirDerivation::label(at(family, placeholder))));
        at(family, person);
        // `person` goes first and is never a placeholder's replacement target, because
        // `placeholder` was checked above; so `person` is the one kept.
        unify(family, person, placeholder);
    } catch (const VarzunError &) {
        family = before;
        throw;
    }
}

bool hasCycle(const Family &family)
{
    // Kahn's order: a person is placed once all his parents are; whoever is left sits on a cycle.
    QHash<int, int> parents;
    QHash<int, QList<int>> children;
    for (const ParentTie &t : family.parentTies) {
        // A self-tie is a cycle at once.
        if (t.parent == t.child)
            return true;
        ++parents[t.child];
        children[t.parent] << t.child;
        // Each parent is entered with its current count, or 0 if not yet seen, so persons who are
        // never a child start ready.
        parents.insert(t.parent, parents.value(t.parent));
    }
    QList<int> ready;
    for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
        if (it.value() == 0)
            ready << it.key();
    }
    qsizetype placed = 0;
    while (!ready.isEmpty()) {
        const int x = ready.takeLast();
        ++placed;
        for (int c : children.value(x)) {
            if (--parents[c] == 0)
                ready << c;
        }
    }
    // Only persons in some tie are counted. With ties A→B and B→A, both counts are 1, nothing is
    // ready, and 0 placed differs from 2, so the result is true.
    return placed != parents.size();
}

} // namespace HeirPlacement
