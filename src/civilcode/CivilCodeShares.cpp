#include "CivilCodeShares.h"

#include "CivilCodeError.h"
#include "CivilCodeTexts.h"
#include "settings/ProgramLanguage.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace CivilCode {

const Heir *Division::heir(int person) const
{
    for (const Heir &h : heirs) {
        if (h.person == person)
            return &h;
    }
    return nullptr;
}

namespace {

using CivilCodeTexts::Gone;

// The longest a child is presumed carried: one born within this many days after the end of a marriage
// is the husband's (TMK 285).
constexpr qint64 gestationDays = 300;

// How a relative stands for the division: he inherits, or his place goes to his descendants (he died
// before, in an order nobody knows, or is unworthy), or he is no part of the family at this death (born
// after it, or not a person of the family at all).
enum class Standing
{
    Heir,
    Gone,
    Absent
};

struct Probe
{
    Standing standing = Standing::Absent;
    Gone gone = Gone::DiedBefore;
};

// A child as the Code counts him for this estate, with the tie that makes him one.
struct Child
{
    int id = 0;
    const ParentTie *tie = nullptr;
};

// A birth parent's place: the person, or 0 where none is entered, and the sex the place stands for.
struct Slot
{
    int person = 0;
    Sex sex = Sex::Unknown;
};

// What a branch carries down to the heir it reaches.
struct Branch
{
    Role ownRole = Role::Descendant;  // the branch's first person, when he inherits himself
    Role lineRole = Role::Descendant; // those who take his place
    QString relation;                 // the current person to the one above (the first: to the deceased)
    int degree = 1;
    QList<int> replaced;
    QList<CivilCodeTexts::Step> steps;
    QList<const ParentTie *> ties; // walked from the deceased to the current person
    bool spouseRestricted = false;
};

// One side of the third rank: the deceased's parent on that side and his two birth parents, with
// whether each grandparent's branch holds an heir.
struct Side
{
    Slot parent;
    std::array<Slot, 2> grandparents;
    std::array<bool, 2> has{false, false};
    bool any() const { return has[0] || has[1]; }
};

enum class Visit
{
    InProgress,
    Yes,
    No
};

class Divider
{
public:
    Divider(const FamilyIndex &family, int deceased, const LifeAtDeath::Context &context)
        : m_family(family), m_deceased(family.person(deceased)), m_context(context)
    {
        if (!m_deceased)
            throw CivilCodeError(QCoreApplication::translate(
                                     "CivilCodeTexts", "Kanun'a göre paylaştırılamıyor: %1 numaralı kişi ailede yok.")
                                     .arg(ProgramLanguage::integer(deceased)));
        if (deceased != context.firstDeceased)
            m_laterDeceased = CivilCodeTexts::genitive(m_deceased, deceased);
        m_ofDeceased =
            m_laterDeceased.isEmpty() ? QCoreApplication::translate("CivilCodeTexts", "murisin") : m_laterDeceased;
        m_division.deceased = deceased;
    }

    Division run();

private:
    const Person *person(int id) const { return m_family.person(id); }
    QString name(int id) const { return CivilCodeTexts::personName(person(id), id); }
    QString genitive(int id) const { return CivilCodeTexts::genitive(person(id), id); }
    Sex sex(int id) const { return person(id) ? person(id)->sex : Sex::Unknown; }
    void note(const QString &text)
    {
        if (!m_division.notes.contains(text))
            m_division.notes << text;
    }

    Probe probe(int id);
    bool isHeir(int id) { return probe(id).standing == Standing::Heir; }
    QList<Child> children(int parent) const;
    bool hasHeir(int id);
    std::array<Slot, 2> parentSlots(int child) const;
    const ParentTie *bloodTie(int parent, int child) const;
    bool bornWithinGestation(const Person &child) const;
    QList<int> spouses();

    void shareOut(int id, const ExactFraction &amount, const Branch &branch);
    Branch below(const Branch &branch, int gone, const Child &child);
    void credit(int heir, const ExactFraction &amount, Role role, const Branch &branch);
    void addPart(int heir, const Part &part);
    std::array<Side, 2> grandparentSides(bool spouseRestricted);
    void grandparentRank(const std::array<Side, 2> &sides, const ExactFraction &pool, bool spouseRestricted);

    const FamilyIndex &m_family;
    const Person *m_deceased;
    LifeAtDeath::Context m_context;
    QString m_laterDeceased; // empty for the case's own deceased
    QString m_ofDeceased;    // "murisin" or the later deceased's genitive name
    QHash<int, Probe> m_probes;
    QHash<int, Visit> m_visits;
    QHash<int, qsizetype> m_rows;
    QStringList m_placeholders;
    QStringList m_otherReligion;
    Division m_division;
};

Probe Divider::probe(int id)
{
    const auto known = m_probes.constFind(id);
    if (known != m_probes.cend())
        return *known;
    Probe p;
    const Person *who = person(id);
    if (who && id != m_deceased->id) {
        switch (LifeAtDeath::presence(*who, *m_deceased, m_context)) {
        case Presence::Living:
        case Presence::Unborn:
            p.standing = Standing::Heir;
            // Unworthiness bars from this deceased only; the descendants take as if he had died before.
            if (m_family.killed(id, m_deceased->id)) {
                p.standing = Standing::Gone;
                p.gone = Gone::Unworthy;
                note(CivilCodeTexts::unworthyNote(name(id), m_ofDeceased));
            }
            break;
        case Presence::DiedBefore:
            p.standing = Standing::Gone;
            break;
        case Presence::PresumedDead:
            p.standing = Standing::Gone;
            p.gone = Gone::PresumedDead;
            break;
        case Presence::DeathOrderUnknown:
            // Deaths in unknown order count as together (TMK 31): neither inherits from the other.
            p.standing = Standing::Gone;
            p.gone = Gone::DeathOrderUnknown;
            note(CivilCodeTexts::deathOrderNote(name(id), m_ofDeceased));
            break;
        case Presence::BornAfter:
        case Presence::BirthOrderUnknown:
            // The deceased's own child born within 300 days of his death was in the womb at the death
            // (TMK 285) and inherits, being born alive (TMK 28, 582).
            if (bornWithinGestation(*who)) {
                p.standing = Standing::Heir;
                note(CivilCodeTexts::posthumousNote(name(id), m_ofDeceased));
            }
            break;
        }
    }
    m_probes.insert(id, p);
    return p;
}

// Blood children count everywhere; an adoptive child only of his adopter (TMK 500): he does not inherit
// from the adopter's relatives, nor they from him, so an adoptive tie counts only where the adopter is
// the deceased himself. A child born outside marriage is a blood child of both parents.
QList<Child> Divider::children(int parent) const
{
    QList<Child> out;
    for (const ParentTie *t : m_family.childrenOf(parent)) {
        if (t->kind == ParentTieKind::Adoptive && parent != m_deceased->id)
            continue;
        const bool seen = std::any_of(out.cbegin(), out.cend(), [t](const Child &c) { return c.id == t->child; });
        if (!seen && t->child != parent)
            out << Child{t->child, t};
    }
    return out;
}

// Whether anybody inherits in the branch of `id`: he himself, or a descendant in his place. Walked once
// per person; a person met again while his own branch is being walked is his own ancestor.
bool Divider::hasHeir(int id)
{
    const auto visit = m_visits.constFind(id);
    if (visit != m_visits.cend()) {
        if (*visit == Visit::InProgress) {
            throw CivilCodeError(
                QCoreApplication::translate("CivilCodeTexts",
                                            "Kanun'a göre paylaştırılamıyor: aile ağacında %1 kendi atası olarak "
                                            "görünüyor.")
                    .arg(name(id)));
        }
        return *visit == Visit::Yes;
    }
    const Probe p = probe(id);
    if (p.standing != Standing::Gone) {
        const bool heir = p.standing == Standing::Heir;
        m_visits.insert(id, heir ? Visit::Yes : Visit::No);
        return heir;
    }
    m_visits.insert(id, Visit::InProgress);
    bool any = false;
    for (const Child &c : children(id))
        any = hasHeir(c.id) || any;
    m_visits.insert(id, any ? Visit::Yes : Visit::No);
    return any;
}

// The birth parents by the Code: the blood ties (within marriage or outside it, TMK 498); an adopter
// does not inherit from his adopted child (TMK 500). The father's place first.
std::array<Slot, 2> Divider::parentSlots(int child) const
{
    QList<int> found;
    for (const ParentTie *t : m_family.parentsOf(child)) {
        if (t->kind == ParentTieKind::Blood && person(t->parent) && !found.contains(t->parent))
            found << t->parent;
    }
    QStringList names;
    for (int id : found)
        names << name(id);
    if (found.size() > 2) {
        throw CivilCodeError(
            QCoreApplication::translate("CivilCodeTexts",
                                        "Kanun'a göre paylaştırılamıyor: %1 için ikiden çok öz ana baba kayıtlı (%2).")
                .arg(name(child), names.join(u", "_s)));
    }
    if (found.size() == 2 && sex(found[0]) == sex(found[1]) && sex(found[0]) != Sex::Unknown) {
        throw CivilCodeError(
            QCoreApplication::translate(
                "CivilCodeTexts", "Kanun'a göre paylaştırılamıyor: %1 için aynı cinsten iki öz ebeveyn kayıtlı (%2).")
                .arg(name(child), names.join(u", "_s)));
    }
    std::array<Slot, 2> places;
    if (found.size() == 2) {
        const bool swap = sex(found[0]) == Sex::Female || sex(found[1]) == Sex::Male;
        places[0] = {found[swap ? 1 : 0], sex(found[swap ? 1 : 0])};
        places[1] = {found[swap ? 0 : 1], sex(found[swap ? 0 : 1])};
    } else if (found.size() == 1) {
        const Sex s = sex(found[0]);
        const Sex other = s == Sex::Male ? Sex::Female : s == Sex::Female ? Sex::Male : Sex::Unknown;
        const int at = s == Sex::Female ? 1 : 0;
        places[at] = {found[0], s};
        places[1 - at] = {0, other};
    } else {
        places[0] = {0, Sex::Male};
        places[1] = {0, Sex::Female};
    }
    return places;
}

bool Divider::bornWithinGestation(const Person &child) const
{
    const GenealogyDate &T = m_deceased->death;
    return child.birth.isKnown() && T.isKnown() && bloodTie(m_deceased->id, child.id) &&
           child.birth.latestDay() != GenealogyDate::openEnd && T.earliestDay() != GenealogyDate::openStart &&
           child.birth.latestDay() - T.earliestDay() <= gestationDays;
}

const ParentTie *Divider::bloodTie(int parent, int child) const
{
    for (const ParentTie *t : m_family.parentsOf(child)) {
        if (t->parent == parent && t->kind == ParentTieKind::Blood)
            return t;
    }
    return nullptr;
}

// The surviving spouses: a standing marriage, not certainly made after the death.
QList<int> Divider::spouses()
{
    QList<int> out;
    for (const Marriage *m : m_family.marriagesOf(m_deceased->id)) {
        const int partner = m->husband == m_deceased->id ? m->wife : m->husband;
        if (m->state != MarriageState::Standing || partner == m_deceased->id || out.contains(partner))
            continue;
        if (GenealogyDates::order(m->date, m_deceased->death) == TimeOrder::After)
            continue;
        if (isHeir(partner))
            out << partner;
    }
    return out;
}

// Shares `amount` out in the branch of `id`: to him, or equally to those of his children whose branches
// hold an heir, each in his place (representation at every degree).
void Divider::shareOut(int id, const ExactFraction &amount, const Branch &branch)
{
    if (isHeir(id)) {
        credit(id, amount, branch.replaced.isEmpty() ? branch.ownRole : branch.lineRole, branch);
        return;
    }
    QList<Child> heirs;
    for (const Child &c : children(id)) {
        if (hasHeir(c.id))
            heirs << c;
    }
    const ExactFraction each = amount / ExactFraction(heirs.size());
    for (const Child &c : heirs)
        shareOut(c.id, each, below(branch, id, c));
}

Branch Divider::below(const Branch &branch, int gone, const Child &child)
{
    Branch next = branch;
    next.replaced << gone;
    next.steps << CivilCodeTexts::Step{branch.relation, genitive(gone), probe(gone).gone};
    next.relation = CivilCodeTexts::childWord(sex(child.id), child.tie->kind);
    next.degree = branch.degree + 1;
    next.ties << child.tie;
    return next;
}

void Divider::credit(int heir, const ExactFraction &amount, Role role, const Branch &branch)
{
    // Reserved portions as in force since 2007 (TMK 506): descendants half of the legal share, each
    // parent a quarter; siblings and the grandparents' rank none.
    ExactFraction reserved;
    QString articles;
    switch (role) {
    case Role::Descendant:
        reserved = amount * ExactFraction(1, 2);
        articles = u"TMK 495"_s;
        break;
    case Role::Parent:
        reserved = amount * ExactFraction(1, 4);
        articles = u"TMK 496"_s;
        break;
    case Role::ParentLine:
        articles = u"TMK 496"_s;
        break;
    default:
        articles = u"TMK 497"_s;
        break;
    }
    bool outsideMarriage = false, adoption = false;
    for (const ParentTie *t : branch.ties) {
        adoption = adoption || t->kind == ParentTieKind::Adoptive;
        if (t->outsideMarriage && sex(t->parent) != Sex::Female) {
            outsideMarriage = true;
            note(CivilCodeTexts::outsideMarriageNote(name(t->child), name(t->parent)));
        }
    }
    if (outsideMarriage)
        articles += u", 498"_s;
    if (adoption)
        articles += u", 500"_s;
    if (std::any_of(branch.steps.cbegin(), branch.steps.cend(),
                    [](const CivilCodeTexts::Step &s) { return s.gone == Gone::Unworthy; }))
        articles += u", 579"_s;
    for (int id : branch.replaced) {
        const QString n = name(id);
        if (person(id)->placeholder && !m_placeholders.contains(n))
            m_placeholders << n;
    }
    addPart(heir, Part{role, amount, reserved, branch.replaced, branch.degree,
                       CivilCodeTexts::bloodPart(articles, role, branch.degree, m_laterDeceased, branch.relation,
                                                 branch.steps, branch.spouseRestricted && !branch.steps.isEmpty())});
}

void Divider::addPart(int heir, const Part &part)
{
    auto row = m_rows.constFind(heir);
    if (row == m_rows.cend()) {
        row = m_rows.insert(heir, m_division.heirs.size());
        m_division.heirs << Heir{heir, {}, {}, {}, {}};
        if (const Person *p = person(heir)) {
            if (p->unborn)
                note(CivilCodeTexts::unbornNote(name(heir)));
            if (p->missing)
                note(CivilCodeTexts::missingPersonNote(name(heir)));
            const Religion deceasedSide = m_deceased->religion == Religion::Other ? Religion::Other : Religion::Muslim;
            const Religion side = p->religion == Religion::Unspecified ? deceasedSide : p->religion;
            if (side != deceasedSide)
                m_otherReligion << name(heir);
        }
    }
    Heir &h = m_division.heirs[*row];
    h.share += part.share;
    h.reserved += part.reserved;
    h.parts << part;
}

// The third rank's two sides. Without a spouse a grandparent who is gone is replaced by his descendants
// at every degree; with a surviving spouse (the practitioners' reading, upheld by the Constitutional
// Court in 2008) only by his living children.
std::array<Side, 2> Divider::grandparentSides(bool spouseRestricted)
{
    std::array<Side, 2> sides;
    const std::array<Slot, 2> parents = parentSlots(m_deceased->id);
    for (int s = 0; s < 2; ++s) {
        sides[s].parent = parents[s];
        if (!parents[s].person)
            continue;
        sides[s].grandparents = parentSlots(parents[s].person);
        const QString parentRelation = CivilCodeTexts::parentWord(parents[s].sex);
        for (int g = 0; g < 2; ++g) {
            const Slot &gp = sides[s].grandparents[g];
            if (!gp.person) {
                note(CivilCodeTexts::missingAncestorNote(m_ofDeceased,
                                                         CivilCodeTexts::grandparentWord(parentRelation, gp.sex)));
            } else if (!spouseRestricted || isHeir(gp.person)) {
                sides[s].has[g] = hasHeir(gp.person);
            } else if (probe(gp.person).standing == Standing::Gone) {
                for (const Child &c : children(gp.person))
                    sides[s].has[g] = isHeir(c.id) || sides[s].has[g];
            }
        }
    }
    return sides;
}

// The third rank (TMK 497): a half to each side and a quarter to each grandparent. A grandparent's
// branch without an heir leaves its part to the same side's other grandparent (or his heirs), and a side
// without any heir leaves everything to the other side.
void Divider::grandparentRank(const std::array<Side, 2> &sides, const ExactFraction &pool, bool spouseRestricted)
{
    const int sidesWithHeirs = int(sides[0].any()) + int(sides[1].any());
    if (sidesWithHeirs == 1) {
        const int empty = sides[0].any() ? 1 : 0;
        if (sides[empty].parent.person) {
            note(CivilCodeTexts::sidePassedNote(u"TMK 497"_s, CivilCodeTexts::sideWord(sides[empty].parent.sex),
                                                CivilCodeTexts::sideWord(sides[1 - empty].parent.sex)));
        }
    }
    for (const Side &side : sides) {
        if (!side.any())
            continue;
        const ExactFraction sideShare = pool / ExactFraction(sidesWithHeirs);
        const int count = int(side.has[0]) + int(side.has[1]);
        const QString parentRelation = CivilCodeTexts::parentWord(side.parent.sex);
        const ParentTie *parentTie = bloodTie(side.parent.person, m_deceased->id);
        for (int g = 0; g < 2; ++g) {
            const Slot &gp = side.grandparents[g];
            const QString relation = CivilCodeTexts::grandparentWord(parentRelation, gp.sex);
            if (!side.has[g]) {
                if (gp.person)
                    note(CivilCodeTexts::grandparentPassedNote(relation, genitive(gp.person), spouseRestricted));
                continue;
            }
            const Branch branch{Role::Grandparent,
                                Role::GrandparentLine,
                                relation,
                                2,
                                {},
                                {},
                                {parentTie, bloodTie(gp.person, side.parent.person)},
                                spouseRestricted};
            const ExactFraction amount = sideShare / ExactFraction(count);
            if (!spouseRestricted || isHeir(gp.person)) {
                shareOut(gp.person, amount, branch);
                continue;
            }
            QList<Child> living;
            for (const Child &c : children(gp.person)) {
                if (isHeir(c.id))
                    living << c;
            }
            for (const Child &c : living) {
                credit(c.id, amount / ExactFraction(living.size()), Role::GrandparentLine, below(branch, gp.person, c));
            }
        }
    }
}

Division Divider::run()
{
    const int D = m_deceased->id;
    const QList<int> partners = spouses();

    // Which rank inherits: the descendants, else the parents' rank, else the grandparents' rank (with a
    // spouse only the grandparents and their living children count, TMK 497 and 499).
    QList<Child> kids;
    for (const Child &c : children(D)) {
        if (hasHeir(c.id))
            kids << c;
    }
    std::array<Slot, 2> parents;
    std::array<bool, 2> parentHas{false, false};
    std::array<Side, 2> sides;
    bool grandparentsHave = false;
    ExactFraction spouseShare(1);
    if (!kids.isEmpty()) {
        spouseShare = ExactFraction(1, 4);
    } else {
        parents = parentSlots(D);
        for (int s = 0; s < 2; ++s) {
            if (parents[s].person)
                parentHas[s] = hasHeir(parents[s].person);
            else
                note(CivilCodeTexts::missingAncestorNote(m_ofDeceased, CivilCodeTexts::parentWord(parents[s].sex)));
        }
        if (parentHas[0] || parentHas[1]) {
            spouseShare = ExactFraction(1, 2);
        } else {
            sides = grandparentSides(!partners.isEmpty());
            grandparentsHave = sides[0].any() || sides[1].any();
            if (grandparentsHave)
                spouseShare = ExactFraction(3, 4);
        }
    }

    // The spouse (TMK 499), and his reserved portion (506): the whole legal share beside descendants or
    // the parents' rank, three quarters otherwise.
    const CivilCodeTexts::SpouseBeside beside = !kids.isEmpty() ? CivilCodeTexts::SpouseBeside::Descendants
                                                : parentHas[0] || parentHas[1] ? CivilCodeTexts::SpouseBeside::Parents
                                                : grandparentsHave ? CivilCodeTexts::SpouseBeside::Grandparents
                                                                   : CivilCodeTexts::SpouseBeside::Nobody;
    const bool fullReserve =
        beside == CivilCodeTexts::SpouseBeside::Descendants || beside == CivilCodeTexts::SpouseBeside::Parents;
    if (partners.size() > 1) {
        QStringList names;
        for (int w : partners)
            names << name(w);
        note(CivilCodeTexts::severalSpousesNote(names));
    }
    for (int w : partners) {
        const ExactFraction share = spouseShare / ExactFraction(partners.size());
        addPart(w, Part{Role::Spouse,
                        share,
                        fullReserve ? share : share * ExactFraction(3, 4),
                        {},
                        0,
                        CivilCodeTexts::spousePart(beside, partners.size() > 1)});
    }
    const ExactFraction pool = partners.isEmpty() ? ExactFraction(1) : ExactFraction(1) - spouseShare;

    if (!kids.isEmpty()) {
        for (const Child &c : kids) {
            shareOut(c.id, pool / ExactFraction(kids.size()),
                     Branch{Role::Descendant,
                            Role::Descendant,
                            CivilCodeTexts::childWord(sex(c.id), c.tie->kind),
                            1,
                            {},
                            {},
                            {c.tie},
                            false});
        }
    } else if (parentHas[0] || parentHas[1]) {
        // The parents' rank (TMK 496): each parent's half goes down his own line; a side without any heir
        // leaves everything to the other.
        const int count = int(parentHas[0]) + int(parentHas[1]);
        if (count == 1) {
            const int empty = parentHas[0] ? 1 : 0;
            if (parents[empty].person)
                note(CivilCodeTexts::sidePassedNote(u"TMK 496"_s, CivilCodeTexts::sideWord(parents[empty].sex),
                                                    CivilCodeTexts::sideWord(parents[1 - empty].sex)));
        }
        for (int s = 0; s < 2; ++s) {
            if (!parentHas[s])
                continue;
            shareOut(parents[s].person, pool / ExactFraction(count),
                     Branch{Role::Parent,
                            Role::ParentLine,
                            CivilCodeTexts::parentWord(parents[s].sex),
                            1,
                            {},
                            {},
                            {bloodTie(parents[s].person, D)},
                            false});
        }
    } else if (grandparentsHave) {
        grandparentRank(sides, pool, !partners.isEmpty());
    } else if (partners.isEmpty()) {
        addPart(0, Part{Role::State, ExactFraction(1), ExactFraction(0), {}, 0, CivilCodeTexts::statePart()});
        note(CivilCodeTexts::stateNote());
    }

    if (!m_placeholders.isEmpty())
        note(CivilCodeTexts::placeholderNote(m_placeholders));
    if (!m_otherReligion.isEmpty())
        note(CivilCodeTexts::religionNote(m_otherReligion));

    ExactFraction reserved;
    for (Heir &h : m_division.heirs) {
        reserved += h.reserved;
        if (h.parts.size() == 1) {
            h.explanation = h.parts.first().explanation;
        } else {
            QStringList texts;
            for (const Part &p : h.parts)
                texts << CivilCodeTexts::withFraction(p.explanation, p.share);
            h.explanation = CivilCodeTexts::joinParts(texts);
        }
    }
    m_division.disposable = ExactFraction(1) - reserved;
    return m_division;
}

} // namespace

Division divideAt(const FamilyIndex &family, int deceased, const LifeAtDeath::Context &context)
{
    return Divider(family, deceased, context).run();
}

} // namespace CivilCode
