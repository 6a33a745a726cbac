/*
 * Walks a family outward from a deceased person through blood ties, marriages and ties by
 * marriage, and turns what it finds into heirs by kind of the heir catalogue plus other relatives,
 * each with the reason they do not inherit. Walker::run drives the walks in a fixed order: up to
 * the ancestors, down to the descendants, across to the siblings of the deceased and of the
 * ancestors gathered by walkUp, then marriages and in-laws. Each walk adds Visits per person to
 * m_visits and m_order. Afterwards every person's visits are ranked; the closest names the
 * relation, and living persons with a reached blood visit or a spouse visit become DerivedHeir
 * rows. A listed heirship from an old file replaces the derivation for that person. Cycles, too
 * many living spouses and tree faults that a living heir's kind depends on throw VarzunError.
 */
#include "HeirDerivation.h"

#include "KinshipShapes.h"
#include "case/HeirCatalogue.h"
#include "storage/VarzunError.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A way from the deceased to a relative through blood ties.
struct Way
{
    // Built letter by letter: 'F', 'M' or '?' for each step up, 's', 'd' or '?' for each step
    // down, and the sibling line when the way crosses to a sibling.
    KinshipShape shape;
    QList<int> chain;           // the persons on the way, the deceased first
    QString problem;            // the first fault of the tree the relative's kind depends on
    int readAsMan = 0;          // the first person of unsettled (or, unborn, unknown) sex on the way, read as a man
    qsizetype readAsManAt = -1; // his link: an index into shape.up, then on into shape.down
};

// How a person was reached. Only Blood and Spouse visits carry a way and can give a kind.
enum class VisitKind
{
    Blood,
    Spouse,
    Divorced,
    Annulled,
    InLaw,
    Adopted,
    OutsideMarriage
};

struct Visit
{
    VisitKind kind = VisitKind::Blood;
    Way way;               // blood and spouse
    bool reached = false;  // blood: some kind of the catalogue stands there
    // 4 when the other person is the husband, 5 when the wife; run() uses it directly as the
    // catalogue kind.
    qint64 spouseKind = 0; // spouse: 4 or 5
    QString words;         // the relation, for every visit but a blood one
};

// A person's parents as the Hanafi rules count them: blood ties only, and a father only through
// marriage. A parent of unsettled sex is read as a man.
struct Parents
{
    QList<int> fathers;
    QList<int> mothers;
    QList<int> unknown; // of unknown sex
};

// A person of unsettled sex counts as a man everywhere the rules ask for a father.
Sex effectiveSex(const Person &p)
{
    return p.sexUnsettled ? Sex::Male : p.sex;
}

// An id with no person is still named, by its number.
QString names(const FamilyIndex &ix, const QList<int> &ids, const QString &separator = u", "_s)
{
    QStringList out;
    for (int id : ids) {
        const Person *p = ix.person(id);
        out << (p ? HeirDerivation::label(*p) : QCoreApplication::translate("HeirDerivation", "%1. kişi").arg(id));
    }
    return out.join(separator);
}

// Some reading of the unknown links (a '?' sex, an unknown line) makes a kind of the catalogue.
bool reachable(KinshipShape s)
{
    // A shape with no unknown left, or one already giving a kind, is decided here.
    if (KinshipShapes::kindOf(s) != 0)
        return true;
    // The first unknown ascent link is tried as father, then as mother, recursively, so every
    // combination is tried: "?F" tries "FF" and then "MF".
    if (const qsizetype i = s.up.indexOf(u'?'); i >= 0) {
        for (QChar c : {u'F', u'M'}) {
            KinshipShape t = s;
            t.up[i] = c;
            if (reachable(t))
                return true;
        }
        return false;
    }
    // Descent unknowns are tried as son, then daughter, once the ascent has no '?' left.
    if (const qsizetype i = s.down.indexOf(u'?'); i >= 0) {
        for (QChar c : {u's', u'd'}) {
            KinshipShape t = s;
            t.down[i] = c;
            if (reachable(t))
                return true;
        }
        return false;
    }
    // The line is the last unknown, so each line is checked directly with kindOf().
    if (s.line == SiblingLine::Unknown) {
        for (SiblingLine l : {SiblingLine::Full, SiblingLine::Paternal, SiblingLine::Maternal}) {
            KinshipShape t = s;
            t.line = l;
            if (KinshipShapes::kindOf(t) != 0)
                return true;
        }
    }
    return false;
}

// `at` counts the ascent links first and the descent links after them: with up "FM", at 3 sets
// down[1] to 'd'. The result is the shape with the link read as a man turned into a woman.
KinshipShape readAsWoman(KinshipShape s, qsizetype at)
{
    if (at < s.up.size())
        s.up[at] = u'M';
    else if (at - s.up.size() < s.down.size())
        s.down[at - s.up.size()] = u'd';
    return s;
}

// Holds the caches and visits of one derivation; run() is meant to be called once on a fresh
// Walker.
class Walker
{
public:
    Walker(const FamilyIndex &ix, const Person &deceased, const LifeAtDeath::Context &context)
        : m_ix(ix), m_d(deceased), m_context(context)
    {
    }

    Derivation run();

private:
    // Cached per person. The reference points into m_parents, so a later call for another person
    // may move it.
    const Parents &parents(int x);
    // Blood children counted by the Hanafi rules, each with the fault his kind would depend on.
    QList<QPair<int, QString>> children(int x);
    QString unknownSex(int id) const;
    QString duplicateParents(int child, const QList<int> &ids, bool fathers) const;
    [[noreturn]] void refuseCycle(const QList<int> &chain, int again) const;

    // Visits to the deceased are dropped; the first visit to a person fixes his place in m_order,
    // and later ones are appended to his list.
    void record(int id, Visit v);
    void descend(Way &way, int id) const;
    void walkUp(int x, const Way &way, int depth);
    void walkDown(int x, const Way &way, int maxDown, qsizetype segmentStart);
    void walkSiblings(int base, const Way &baseWay, int maxDown);
    void walkMarriages();
    void walkInLaws();
    void recordWords(int id, VisitKind kind, const QString &words);

    QString relationOf(const Visit &v) const;
    Presence presence(int id);

    const FamilyIndex &m_ix;
    const Person &m_d;
    const LifeAtDeath::Context &m_context;
    QHash<int, QList<Visit>> m_visits;
    QList<int> m_order; // first visit first
    // Filled lazily by parents(); insertions happen during walks, which is why walkUp and
    // walkSiblings copy what they read.
    QHash<int, Parents> m_parents;
    QHash<int, Presence> m_presence;
    // The ancestors reached, with their ways, for the walks across to their brothers and sisters.
    QList<QPair<int, Way>> m_ancestors;
};

const Parents &Walker::parents(int x)
{
    const auto it = m_parents.constFind(x);
    if (it != m_parents.cend())
        return *it;
    Parents out;
    for (const ParentTie *t : m_ix.parentsOf(x)) {
        // Adoptive ties never count as parents here.
        if (t->kind != ParentTieKind::Blood)
            continue;
        const Person *p = m_ix.person(t->parent);
        // A tie to a person not in the index is ignored.
        if (!p)
            continue;
        switch (effectiveSex(*p)) {
        case Sex::Male:
            // Born outside marriage: tied to the mother only.
            if (!t->outsideMarriage && !out.fathers.contains(p->id))
                out.fathers << p->id;
            break;
        case Sex::Female:
            if (!out.mothers.contains(p->id))
                out.mothers << p->id;
            break;
        case Sex::Unknown:
            if (!out.unknown.contains(p->id))
                out.unknown << p->id;
            break;
        }
    }
    // Each parent list is kept free of duplicates by the contains() checks above.
    return *m_parents.insert(x, out);
}

QList<QPair<int, QString>> Walker::children(int x)
{
    QList<QPair<int, QString>> out;
    const Person *xp = m_ix.person(x);
    // A missing person is treated as being of unknown sex.
    const Sex xs = xp ? effectiveSex(*xp) : Sex::Unknown;
    for (const ParentTie *t : m_ix.childrenOf(x)) {
        if (t->kind != ParentTieKind::Blood || !m_ix.person(t->child))
            continue;
        // Mirrors parents(): a man's child born outside marriage is not his child by these rules.
        if (xs == Sex::Male && t->outsideMarriage)
            continue;
        // Two ties to the same child give one entry.
        if (std::any_of(out.cbegin(), out.cend(), [t](const auto &c) { return c.first == t->child; }))
            continue;
        // The child's kind depends on his having one father and one mother.
        QString problem;
        const Parents &cp = parents(t->child);
        // Only faults that involve `x` count: the child having several fathers when `x` is one of
        // them, and likewise for mothers.
        if (cp.fathers.contains(x) && cp.fathers.size() > 1)
            problem = duplicateParents(t->child, cp.fathers, true);
        else if (cp.mothers.contains(x) && cp.mothers.size() > 1)
            problem = duplicateParents(t->child, cp.mothers, false);
        else if (xs == Sex::Unknown && t->outsideMarriage)
            problem = unknownSex(x);
        // An empty problem means the child's kind depends on no fault.
        out << qMakePair(t->child, problem);
    }
    return out;
}

QString Walker::unknownSex(int id) const
{
    const Person *p = m_ix.person(id);
    return QCoreApplication::translate("HeirDerivation",
                                       "%1 için cinsiyet girilmemiş; %2 ile yakınlığın türü buna bağlı.")
        .arg(p ? HeirDerivation::label(*p) : QString::number(id), HeirDerivation::label(m_d));
}

QString Walker::duplicateParents(int child, const QList<int> &ids, bool fathers) const
{
    const Person *p = m_ix.person(child);
    return (fathers ? QCoreApplication::translate("HeirDerivation", "%1 için birden çok kan bağı babası girilmiş: %2.")
                    : QCoreApplication::translate("HeirDerivation", "%1 için birden çok kan bağı annesi girilmiş: %2."))
        .arg(p ? HeirDerivation::label(*p) : QString::number(child), names(m_ix, ids));
}

void Walker::refuseCycle(const QList<int> &chain, int again) const
{
    // The loop runs from the first occurrence of `again` in the chain to its end and back to
    // `again`: chain [d, a, b] meeting a again gives a → b → a.
    const qsizetype from = chain.indexOf(again);
    QList<int> loop = chain.mid(from);
    loop << again;
    const Person *p = m_ix.person(again);
    throw VarzunError(
        QCoreApplication::translate("HeirDerivation", "%1 kendi atası olarak girilmiş (%2); aile ağacını düzeltiniz.")
            .arg(p ? HeirDerivation::label(*p) : QString::number(again), names(m_ix, loop, u" → "_s)));
}

void Walker::record(int id, Visit v)
{
    if (id == m_d.id)
        return;
    auto it = m_visits.find(id);
    if (it == m_visits.end()) {
        m_order << id;
        it = m_visits.insert(id, {});
    }
    it->append(std::move(v));
}

void Walker::recordWords(int id, VisitKind kind, const QString &words)
{
    Visit v;
    v.kind = kind;
    v.words = words;
    record(id, v);
}

// Adds a child (or a sibling) to the descent of a way. A person of unsettled sex, and an unborn child
// whose sex is not known, is read as a man.
void Walker::descend(Way &w, int id) const
{
    // `id` must name a person in the index; children() only returns such ids.
    const Person *p = m_ix.person(id);
    w.chain << id;
    QChar link = u'?';
    if (p->sexUnsettled || (p->unborn && p->sex == Sex::Unknown)) {
        link = u's';
        if (w.readAsMan == 0) {
            w.readAsMan = id;
            // The index of the link being added: the ascent's length plus the descent's length
            // before the append.
            w.readAsManAt = w.shape.up.size() + w.shape.down.size();
        }
    } else if (p->sex == Sex::Male) {
        link = u's';
    } else if (p->sex == Sex::Female) {
        link = u'd';
    } else if (w.problem.isEmpty()) {
        w.problem = unknownSex(id);
    }
    w.shape.down += link;
}

// Parents at `depth` above the deceased: up to the great-grandparents, and above those the catalogue
// reaches one more generation, whose living members are listed as beyond its reach.
void Walker::walkUp(int x, const Way &way, int depth)
{
    const Parents &P = parents(x);
    const auto step = [&](int parent, QChar link, const QString &problem) {
        // A parent already on the chain closes a cycle. Within three generations it is refused;
        // above that the walk just stops there.
        if (way.chain.contains(parent)) {
            if (depth <= 3)
                refuseCycle(way.chain, parent);
            return;
        }
        Way w = way;
        w.shape.up += link;
        w.chain << parent;
        // The first fault on the way wins.
        if (w.problem.isEmpty())
            w.problem = problem;
        const Person *p = m_ix.person(parent);
        // `p` exists, since parents() skips missing persons.
        if (p->sexUnsettled && w.readAsMan == 0) {
            w.readAsMan = parent;
            w.readAsManAt = w.shape.up.size() - 1;
        }
        Visit v;
        v.way = w;
        // Reached when some reading of the unknown links gives a catalogue kind.
        v.reached = reachable(w.shape);
        record(parent, v);
        // Ancestors up to the great-grandparents are kept for the sibling walks; run() walks
        // across only from parents and grandparents.
        if (depth <= 3)
            m_ancestors << qMakePair(parent, w);
        // Starting from the deceased at depth 1: parents, grandparents and great-grandparents are
        // always recorded; great-great-grandparents only where the great-grandparent's way is
        // reached; nothing above them.
        if (depth < 3 || (depth == 3 && v.reached))
            walkUp(parent, w, depth + 1);
    };
    // Copies: the walk above adds to the cache the references point into.
    const QList<int> fathers = P.fathers, mothers = P.mothers, unknown = P.unknown;
    // When there are two fathers, each way carries the fault of having more than one.
    for (int f : fathers)
        step(f, u'F', fathers.size() > 1 ? duplicateParents(x, fathers, true) : QString());
    for (int m : mothers)
        step(m, u'M', mothers.size() > 1 ? duplicateParents(x, mothers, false) : QString());
    // A parent of unknown sex gets a '?' link and the fault of the missing sex.
    for (int u : unknown)
        step(u, u'?', unknownSex(u));
}

// Children of `x` down to `maxDown` links of the way's descent. `segmentStart` is where the descent
// begins in the chain: meeting one of those again is a cycle.
void Walker::walkDown(int x, const Way &way, int maxDown, qsizetype segmentStart)
{
    for (const auto &[child, problem] : children(x)) {
        if (child == m_d.id && segmentStart > 0)
            continue; // the deceased as his own cousin: parents who are relatives
        // Only the part of the chain from segmentStart on is searched, so meeting an ancestor from
        // above the descent is not taken as a cycle.
        if (way.chain.indexOf(child, segmentStart) >= 0) {
            // A cycle is refused only when the way could give a kind; otherwise that child is
            // skipped.
            if (reachable(way.shape))
                refuseCycle(way.chain, child);
            continue;
        }
        Way w = way;
        if (w.problem.isEmpty())
            w.problem = problem;
        descend(w, child);
        Visit v;
        v.way = w;
        v.reached = reachable(w.shape);
        record(child, v);
        // maxDown bounds the descent's length: from the deceased with 4, children down to
        // great-great-grandchildren are recorded.
        if (w.shape.down.size() < maxDown)
            walkDown(child, w, maxDown, segmentStart);
    }
}

// The brothers and sisters of `base` (the deceased or one of his ancestors), then their descendants
// down to `maxDown` links counting the sibling himself.
void Walker::walkSiblings(int base, const Way &baseWay, int maxDown)
{
    // A copy: the parents() calls for the siblings below insert into the cache.
    const Parents PB = parents(base);
    QList<int> siblings;
    QList<int> baseParents = PB.fathers + PB.mothers + PB.unknown;
    for (int parent : std::as_const(baseParents)) {
        for (const auto &c : children(parent)) {
            // The base, the deceased and anyone already on the way, such as an ancestor, are not
            // counted as siblings.
            if (c.first != base && c.first != m_d.id && !siblings.contains(c.first) && !baseWay.chain.contains(c.first))
                siblings << c.first;
        }
    }
    for (int s : std::as_const(siblings)) {
        const Parents PS = parents(s);
        const auto shared = [](const QList<int> &a, const QList<int> &b) {
            QList<int> out;
            for (int x : a) {
                if (b.contains(x))
                    out << x;
            }
            return out;
        };
        const QList<int> sharedFathers = shared(PB.fathers, PS.fathers);
        const QList<int> sharedMothers = shared(PB.mothers, PS.mothers);
        // A parent of the base of unknown sex shared with the sibling leaves the line open.
        const QList<int> sharedUnknown = shared(PB.unknown, PS.fathers + PS.mothers + PS.unknown);
        QString problem;
        // Only the first fault found in this order is kept.
        if (!sharedUnknown.isEmpty())
            problem = unknownSex(sharedUnknown.first());
        else if (!sharedFathers.isEmpty() && PB.fathers.size() > 1)
            problem = duplicateParents(base, PB.fathers, true);
        else if (!sharedFathers.isEmpty() && PS.fathers.size() > 1)
            problem = duplicateParents(s, PS.fathers, true);
        else if (!sharedMothers.isEmpty() && PB.mothers.size() > 1)
            problem = duplicateParents(base, PB.mothers, false);
        else if (!sharedMothers.isEmpty() && PS.mothers.size() > 1)
            problem = duplicateParents(s, PS.mothers, false);
        // With a fault the line stays Unknown, so reachable() tries all three lines.
        SiblingLine line = SiblingLine::Unknown;
        if (problem.isEmpty()) {
            if (!sharedFathers.isEmpty() && !sharedMothers.isEmpty())
                line = SiblingLine::Full;
            else if (!sharedFathers.isEmpty())
                line = SiblingLine::Paternal;
            else if (!sharedMothers.isEmpty())
                line = SiblingLine::Maternal;
            else
                continue; // a child of the father born outside marriage, or a tie the rules do not count
        }
        Way sw = baseWay;
        sw.shape.line = line;
        if (sw.problem.isEmpty())
            sw.problem = problem;
        // The sibling is the first link of the descent: a cycle is a meeting with him or below him.
        const qsizetype segment = sw.chain.size();
        descend(sw, s);
        Visit v;
        v.way = sw;
        v.reached = reachable(sw.shape);
        record(s, v);
        // maxDown counts the sibling's own link: 3 records the sibling, his children and
        // grandchildren; 1 only the sibling.
        if (maxDown > 1)
            walkDown(s, sw, maxDown, segment);
    }
}

void Walker::walkMarriages()
{
    const GenealogyDate &T = m_d.death;
    QList<int> husbands, wives;
    QSet<int> seen;
    for (const Marriage *m : m_ix.marriagesOf(m_d.id)) {
        const int other = m->husband == m_d.id ? m->wife : m->husband;
        const Person *o = m_ix.person(other);
        if (other == m_d.id || !o)
            continue;
        // A marriage certainly after the death is none; a divorce or annulment certainly after it
        // leaves the marriage standing then.
        if (GenealogyDates::order(m->date, T) == TimeOrder::After)
            continue;
        const bool otherIsHusband = m->husband == other;
        const bool standing =
            m->state == MarriageState::Standing || GenealogyDates::order(m->ended, T) == TimeOrder::After;
        if (!standing) {
            const bool divorced = m->state == MarriageState::Divorced;
            // An ended marriage is recorded only as words, never as a spouse visit, and is not
            // added to `seen`.
            recordWords(other, divorced ? VisitKind::Divorced : VisitKind::Annulled,
                        (divorced ? QCoreApplication::translate("HeirDerivation", "Boşandığı %1")
                                  : QCoreApplication::translate("HeirDerivation", "Evliliği Feshedilen %1"))
                            .arg(KinshipShapes::spouseWord(otherIsHusband)));
            continue;
        }
        // The same living spouse through two marriage records is counted once.
        if (seen.contains(other))
            continue;
        seen.insert(other);
        Visit v;
        v.kind = VisitKind::Spouse;
        v.spouseKind = otherIsHusband ? 4 : 5;
        v.way.chain = {m_d.id, other};
        const Sex deceasedSex = effectiveSex(m_d), otherSex = effectiveSex(*o);
        // Where a sex is known it must fit the role the record gives; a mismatch is the way's
        // fault, which run() throws only if that spouse is alive.
        if ((deceasedSex != Sex::Unknown && deceasedSex != (otherIsHusband ? Sex::Female : Sex::Male)) ||
            (otherSex != Sex::Unknown && otherSex != (otherIsHusband ? Sex::Male : Sex::Female))) {
            v.way.problem = QCoreApplication::translate("HeirDerivation",
                                                        "%1 ile %2 arasındaki evlilik kaydı cinsiyetleriyle çelişiyor.")
                                .arg(HeirDerivation::label(m_d), HeirDerivation::label(*o));
        }
        record(other, v);
        const Presence pr = presence(other);
        // Only a spouse living or unborn at the death counts towards the limits below.
        if (pr == Presence::Living || pr == Presence::Unborn)
            (otherIsHusband ? husbands : wives) << other;
    }
    // More than one living husband, or more than four living wives, stops the derivation.
    if (husbands.size() > 1) {
        throw VarzunError(
            QCoreApplication::translate("HeirDerivation", "%1 öldüğünde birden çok kocası hayatta görünüyor: %2.")
                .arg(HeirDerivation::label(m_d), names(m_ix, husbands)));
    }
    if (wives.size() > 4) {
        throw VarzunError(
            QCoreApplication::translate("HeirDerivation", "%1 öldüğünde dörtten çok hanımı hayatta görünüyor: %2.")
                .arg(HeirDerivation::label(m_d), names(m_ix, wives)));
    }
}

// The relatives by marriage of the first degree, adopted children and children born outside marriage.
void Walker::walkInLaws()
{
    using KinshipShapes::childWord;
    using KinshipShapes::parentWord;
    using KinshipShapes::relation;
    using KinshipShapes::spouseWord;
    // Gives the parent letter ('F', 'M') or child letter ('s', 'd') from the person's sex, '?'
    // when unknown or missing.
    const auto sexLink = [this](int id, bool parentLink) {
        const Person *p = m_ix.person(id);
        const Sex s = p ? effectiveSex(*p) : Sex::Unknown;
        if (parentLink)
            return s == Sex::Male ? QChar(u'F') : s == Sex::Female ? QChar(u'M') : QChar(u'?');
        return s == Sex::Male ? QChar(u's') : s == Sex::Female ? QChar(u'd') : QChar(u'?');
    };
    // A child's spouse; adopted children; children born outside marriage.
    for (const ParentTie *t : m_ix.childrenOf(m_d.id)) {
        const int c = t->child;
        if (!m_ix.person(c))
            continue;
        // An adopted child is recorded and not walked further.
        if (t->kind == ParentTieKind::Adoptive) {
            recordWords(c, VisitKind::Adopted, QCoreApplication::translate("HeirDerivation", "Evlatlığı"));
            continue;
        }
        // Only a male deceased lands here; a female deceased's child outside marriage is a blood
        // child through children().
        if (t->outsideMarriage && effectiveSex(m_d) == Sex::Male) {
            recordWords(
                c, VisitKind::OutsideMarriage,
                QCoreApplication::translate("HeirDerivation", "%1 (evlilik dışı)").arg(childWord(sexLink(c, false))));
            continue;
        }
        // The child's spouses, leaving out the deceased and a record marrying the child to
        // himself.
        for (const Marriage *m : m_ix.marriagesOf(c)) {
            const int s = m->husband == c ? m->wife : m->husband;
            if (s != c && s != m_d.id && m_ix.person(s))
                recordWords(s, VisitKind::InLaw, relation({childWord(sexLink(c, false)), spouseWord(m->husband == s)}));
        }
    }
    // A spouse's parents and children.
    for (const Marriage *m : m_ix.marriagesOf(m_d.id)) {
        const int spouse = m->husband == m_d.id ? m->wife : m->husband;
        if (spouse == m_d.id || !m_ix.person(spouse))
            continue;
        const QString spouseText = spouseWord(m->husband == spouse);
        for (const ParentTie *t : m_ix.parentsOf(spouse)) {
            // The spouse's blood parents, leaving out the deceased.
            if (t->kind == ParentTieKind::Blood && t->parent != m_d.id && m_ix.person(t->parent))
                recordWords(t->parent, VisitKind::InLaw, relation({spouseText, parentWord(sexLink(t->parent, true))}));
        }
        for (const ParentTie *t : m_ix.childrenOf(spouse)) {
            if (t->child == m_d.id || !m_ix.person(t->child))
                continue;
            const auto own = m_ix.parentsOf(t->child);
            // A child with any tie to the deceased is skipped here.
            if (std::any_of(own.cbegin(), own.cend(), [this](const ParentTie *p) { return p->parent == m_d.id; }))
                continue; // his own child too
            recordWords(t->child, VisitKind::InLaw, relation({spouseText, childWord(sexLink(t->child, false))}));
        }
    }
    // A parent's spouse who is not the other parent.
    const Parents P = parents(m_d.id);
    const QList<int> both = P.fathers + P.mothers + P.unknown;
    for (int parent : both) {
        for (const Marriage *m : m_ix.marriagesOf(parent)) {
            const int s = m->husband == parent ? m->wife : m->husband;
            // The other parent and the deceased are not a parent's spouse in this sense.
            if (s == parent || s == m_d.id || both.contains(s) || !m_ix.person(s))
                continue;
            recordWords(s, VisitKind::InLaw,
                        relation({parentWord(sexLink(parent, true)), spouseWord(m->husband == s)}));
        }
    }
}

// Cached per person; `id` must name a person in the index.
Presence Walker::presence(int id)
{
    const auto it = m_presence.constFind(id);
    if (it != m_presence.cend())
        return *it;
    return *m_presence.insert(id, LifeAtDeath::presence(*m_ix.person(id), m_d, m_context));
}

QString Walker::relationOf(const Visit &v) const
{
    switch (v.kind) {
    case VisitKind::Blood: {
        // A blood visit without a kind is described by its shape's words.
        if (const qint64 kind = KinshipShapes::kindOf(v.way.shape))
            return HeirCatalogue::resultName(*HeirCatalogue::find(kind));
        return KinshipShapes::relation(KinshipShapes::words(v.way.shape));
    }
    case VisitKind::Spouse:
        return HeirCatalogue::resultName(*HeirCatalogue::find(v.spouseKind));
    default:
        return v.words;
    }
}

int catalogueIndex(qint64 kind)
{
    // Built once from the catalogue: each kind's position in it.
    static const QHash<qint64, int> order = [] {
        QHash<qint64, int> o;
        const QList<HeirKind> &all = HeirCatalogue::kinds();
        for (qsizetype i = 0; i < all.size(); ++i)
            o.insert(all[i].MurisID, int(i));
        return o;
    }();
    // A kind outside the catalogue, 0 included, sorts after all of them.
    return order.value(kind, 1000);
}

Derivation Walker::run()
{
    Derivation out;
    out.deceased = m_d.id;

    Way self;
    self.chain = {m_d.id};
    // The deceased alone on the chain; depth 1 means his parents.
    walkUp(m_d.id, self, 1);
    walkDown(m_d.id, self, 4, 0);
    // Brothers and sisters and their children (their grandchildren beyond the catalogue); the
    // parents' brothers and sisters and their children (theirs beyond); the grandparents' brothers and
    // sisters, beyond the catalogue.
    walkSiblings(m_d.id, self, 3);
    const QList<QPair<int, Way>> ancestors = m_ancestors;
    for (const auto &[ancestor, way] : ancestors) {
        if (way.shape.up.size() == 1)
            walkSiblings(ancestor, way, 3);
        else if (way.shape.up.size() == 2)
            walkSiblings(ancestor, way, 1);
    }
    // The marriage and in-law walks come after the blood walks, so blood relatives come first in
    // m_order.
    walkMarriages();
    walkInLaws();
    // A person listed for this deceased in an old file but reached by no walk still gets an entry,
    // with no visits.
    for (int id : m_ix.listedFor(m_d.id)) {
        if (id != m_d.id && !m_visits.contains(id)) {
            m_order << id;
            m_visits.insert(id, {});
        }
    }

    // Other stays Other; every other religion of the deceased, Unspecified included, counts as
    // Muslim.
    const Religion deceasedSide = m_d.religion == Religion::Other ? Religion::Other : Religion::Muslim;
    for (int id : std::as_const(m_order)) {
        const Person &p = *m_ix.person(id);
        const QList<Visit> &visits = m_visits[id];
        // The closest relation first: a kind of the catalogue, a spouse, a relation by marriage, then
        // a blood relative beyond the catalogue.
        const auto rank = [](const Visit &v) {
            switch (v.kind) {
            case VisitKind::Blood:
                return v.reached ? 0 : 3;
            case VisitKind::Spouse:
                return 1;
            default:
                return 2;
            }
        };
        const Visit *closest = nullptr;
        for (const Visit &v : visits) {
            // Equal ranks keep the earlier visit, except that between two catalogue kinds the one
            // earlier in the catalogue wins.
            if (!closest || rank(v) < rank(*closest) ||
                (rank(v) == 0 && rank(*closest) == 0 &&
                 catalogueIndex(KinshipShapes::kindOf(v.way.shape)) <
                     catalogueIndex(KinshipShapes::kindOf(closest->way.shape))))
                closest = &v;
        }
        // A person with no visits gets an empty relation.
        const QString relation = closest ? relationOf(*closest) : QString();

        if (const ListedHeirship *listed = p.listedFor(m_d.id)) {
            // Listed with no rows means listed as no heir; he is noted only if some walk reached
            // him.
            if (listed->rows.isEmpty()) {
                if (closest) {
                    out.relations.insert(id, relation);
                    out.others << NotHeir{id, relation, NotHeirReason::NotListed, Presence::Living,
                                          HeirDerivation::reasonText(NotHeirReason::NotListed)};
                }
                continue;
            }
            // The relation is named after the listed kind earliest in the catalogue, falling back
            // to the derived relation if that kind is not in it.
            qint64 first = 0;
            for (const ListedRow &r : listed->rows) {
                DerivedHeir h;
                h.person = id;
                h.kind = r.kind;
                h.answers = r.answers;
                h.listed = true;
                out.heirs << h;
                if (!first || catalogueIndex(r.kind) < catalogueIndex(first))
                    first = r.kind;
            }
            const HeirKind *k = HeirCatalogue::find(first);
            out.relations.insert(id, k ? HeirCatalogue::resultName(*k) : relation);
            continue;
        }

        const Presence pr = presence(id);
        const bool alive = pr == Presence::Living || pr == Presence::Unborn;
        QList<qint64> kinds;
        if (alive) {
            HeirAnswers answers;
            // An unspecified religion takes the deceased's side, so only a stated different
            // religion sets Musluman false.
            const Religion side = p.religion == Religion::Unspecified ? deceasedSide : p.religion;
            answers.Musluman = side == deceasedSide;
            answers.OlumSebep = m_ix.killed(id, m_d.id);
            answers.EvAl = false; // an adoptive tie alone makes no kind
            const auto &ties = m_ix.parentsOf(id);
            // True when any adoptive tie of this person is to someone other than the deceased.
            answers.EvVer = std::any_of(ties.cbegin(), ties.cend(), [this](const ParentTie *t) {
                return t->kind == ParentTieKind::Adoptive && t->parent != m_d.id;
            });
            for (const Visit &v : visits) {
                // Only spouse visits and reached blood visits can give a kind.
                if (v.kind != VisitKind::Spouse && !(v.kind == VisitKind::Blood && v.reached))
                    continue;
                const qint64 kind = v.kind == VisitKind::Spouse ? v.spouseKind : KinshipShapes::kindOf(v.way.shape);
                // A living candidate whose way has a fault, or whose unknown links leave the kind
                // open, stops the whole derivation with the way's fault text.
                if (!v.way.problem.isEmpty() || kind == 0)
                    throw VarzunError(v.way.problem);
                // The same kind through two ways gives one row; different kinds each give their
                // own row.
                if (kinds.contains(kind))
                    continue;
                kinds << kind;
                DerivedHeir h;
                h.person = id;
                h.kind = kind;
                h.answers = answers;
                h.unborn = pr == Presence::Unborn;
                h.missing = p.missing;
                // Keeps whom the way read as a man and the kind the woman's reading would give.
                if (v.way.readAsMan) {
                    h.readAsMan = v.way.readAsMan;
                    h.womanReadingKind = KinshipShapes::kindOf(readAsWoman(v.way.shape, v.way.readAsManAt));
                }
                out.heirs << h;
            }
        }
        // The relation is named after the person's kind earliest in the catalogue.
        if (!kinds.isEmpty()) {
            qint64 first = kinds.first();
            for (qint64 k : std::as_const(kinds)) {
                if (catalogueIndex(k) < catalogueIndex(first))
                    first = k;
            }
            out.relations.insert(id, HeirCatalogue::resultName(*HeirCatalogue::find(first)));
            continue;
        }
        out.relations.insert(id, relation);
        if (!closest)
            continue;
        // Rank 0 or 1 without kinds can only mean the person was not alive or unborn at the death,
        // since a living one gets kinds or throws.
        switch (rank(*closest)) {
        case 0:
        case 1:
            out.others << NotHeir{id, relation, NotHeirReason::Presence, pr, LifeAtDeath::reason(pr)};
            break;
        // A relation by marriage: the reason follows the kind of the closest visit.
        case 2: {
            NotHeirReason why = NotHeirReason::InLaw;
            switch (closest->kind) {
            case VisitKind::Divorced:
                why = NotHeirReason::Divorced;
                break;
            case VisitKind::Annulled:
                why = NotHeirReason::Annulled;
                break;
            case VisitKind::Adopted:
                why = NotHeirReason::Adopted;
                break;
            case VisitKind::OutsideMarriage:
                why = NotHeirReason::OutsideMarriage;
                break;
            default:
                break;
            }
            out.others << NotHeir{id, relation, why, Presence::Living, HeirDerivation::reasonText(why)};
            break;
        }
        default:
            // Beyond the catalogue: only the living are heirs the program cannot reach.
            if (alive) {
                out.others << NotHeir{id, relation, NotHeirReason::NotReached, Presence::Living,
                                      HeirDerivation::reasonText(NotHeirReason::NotReached)};
            }
            break;
        }
    }

    // Heirs in catalogue order, then by person id; others by person id.
    std::sort(out.heirs.begin(), out.heirs.end(), [](const DerivedHeir &a, const DerivedHeir &b) {
        const int ia = catalogueIndex(a.kind), ib = catalogueIndex(b.kind);
        return ia != ib ? ia < ib : a.person < b.person;
    });
    std::sort(out.others.begin(), out.others.end(),
              [](const NotHeir &a, const NotHeir &b) { return a.person < b.person; });
    return out;
}

} // namespace

namespace HeirDerivation {

Derivation derive(const FamilyIndex &family, int deceased, const LifeAtDeath::Context &context)
{
    const Person *d = family.person(deceased);
    // A deceased not in the family stops the derivation.
    if (!d)
        throw VarzunError(QCoreApplication::translate("HeirDerivation", "Muris (%1. kişi) ailede yok.").arg(deceased));
    Walker walker(family, *d, context);
    return walker.run();
}

Derivation derive(const Family &family, int deceased, const LifeAtDeath::Context &context)
{
    // An index built for this one derivation.
    const FamilyIndex index(family);
    return derive(index, deceased, context);
}

QString reasonText(NotHeirReason why, Presence presence)
{
    switch (why) {
    case NotHeirReason::Presence:
        return LifeAtDeath::reason(presence);
    case NotHeirReason::InLaw:
        return QCoreApplication::translate("HeirDerivation", "evlilik yoluyla hısım; sıhrî hısımlık mirasçı yapmaz");
    case NotHeirReason::Adopted:
        return QCoreApplication::translate("HeirDerivation", "evlatlık; evlat edinme mirasçı yapmaz");
    case NotHeirReason::OutsideMarriage:
        return QCoreApplication::translate("HeirDerivation",
                                           "evlilik dışında doğmuş; babasına değil yalnız annesine mirasçı olur");
    case NotHeirReason::Divorced:
        return QCoreApplication::translate("HeirDerivation", "murisin ölümünden önce boşanmışlar");
    case NotHeirReason::Annulled:
        return QCoreApplication::translate("HeirDerivation", "evlilikleri murisin ölümünden önce feshedilmiş");
    case NotHeirReason::NotReached:
        return QCoreApplication::translate(
            "HeirDerivation",
            "programın mirasçı listesi bu yakınlığa ulaşmıyor; Hanefî hükümlerine göre mirasçı olabilir, ayrıca "
            "inceleyiniz");
    case NotHeirReason::NotListed:
        return QCoreApplication::translate("HeirDerivation",
                                           "eski dosyadaki listede bu murisin mirasçısı olarak girilmemiş");
    }
    return {};
}

QString label(const Person &person)
{
    // Without a name, only the number is shown.
    return person.name.isEmpty()
               ? QCoreApplication::translate("HeirDerivation", "%1. kişi").arg(person.id)
               : QCoreApplication::translate("HeirDerivation", "%1 (%2. kişi)").arg(person.name).arg(person.id);
}

} // namespace HeirDerivation
