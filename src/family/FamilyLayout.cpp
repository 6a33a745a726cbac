#include "FamilyLayout.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

struct Placing
{
    int generation = 0;
    double key = 0; // wished position; the order within a generation follows it
    int seen = 0;   // the order of the walk, to keep equal wishes apart steadily
};

// Children in the order they were born (the unknown births after), then by number.
bool bornBefore(const Person *a, const Person *b)
{
    const bool ak = a->birth.isKnown(), bk = b->birth.isKnown();
    if (ak != bk)
        return ak;
    if (ak && a->birth.earliestDay() != b->birth.earliestDay())
        return a->birth.earliestDay() < b->birth.earliestDay();
    return a->id < b->id;
}

} // namespace

FamilyLayout FamilyLayout::of(const Family &family, int deceased, const QSet<int> &reach)
{
    FamilyLayout out;
    const FamilyIndex index(family);
    if (!index.person(deceased))
        return out;
    out.limited = family.persons.size() > wholeFamilyLimit;
    const auto included = [&](int id) {
        return index.person(id) && (!out.limited || id == deceased || reach.contains(id));
    };

    // The walk from the deceased: each person takes the generation and the wished position of the
    // relative he was reached from, so that parents stand over their children and the father's side
    // of the family left of the mother's.
    QHash<int, Placing> placed;
    QList<int> walk{deceased};
    placed.insert(deceased, {0, 0.0, 0});
    const auto visit = [&](int id, int generation, double key) {
        if (placed.contains(id) || !included(id))
            return;
        placed.insert(id, {generation, key, int(placed.size())});
        walk << id;
    };
    for (qsizetype i = 0; i < walk.size(); ++i) {
        const int id = walk[i];
        const Placing here = placed.value(id);
        // Spouses beside, the wives of a man to his right and the husband of a woman to her left.
        int n = 0;
        for (const Marriage *m : index.marriagesOf(id)) {
            const int other = m->husband == id ? m->wife : m->husband;
            ++n;
            visit(other, here.generation, here.key + (m->husband == id ? 0.6 * n : -0.6 * n));
        }
        // Parents above: the father to the left. The deceased's parents stand wider apart, so that
        // his brothers and sisters find room under them.
        const double spread = here.generation == 0 ? 1.0 : 0.5;
        for (const ParentTie *t : index.parentsOf(id)) {
            const Person *parent = index.person(t->parent);
            const double side = parent && parent->sex == Sex::Female ? spread : -spread;
            visit(t->parent, here.generation - 1, here.key + side);
        }
        // Children below, in the order of their births: centred under a descendant; under an ancestor
        // (the brothers and sisters of one on the way up, uncles, aunts) outward from the middle, so that
        // the way up stays nearest to the deceased.
        QList<const Person *> children;
        for (const ParentTie *t : index.childrenOf(id)) {
            if (const Person *c = index.person(t->child); c && !children.contains(c) && !placed.contains(c->id))
                children << c;
        }
        std::sort(children.begin(), children.end(), bornBefore);
        const bool outward = here.generation < 0 && here.key != 0;
        const double side = here.key < 0 ? -1.0 : 1.0;
        for (qsizetype c = 0; c < children.size(); ++c) {
            const double key =
                outward ? here.key + side * double(c + 1) : here.key + double(c) - double(children.size() - 1) / 2;
            visit(children[c]->id, here.generation + 1, key);
        }
    }

    // Each generation from the left by its wishes, then pushed apart to one box width at least and
    // moved back so that its boxes stand on the whole where they wished to.
    QHash<int, QList<int>> generations;
    for (auto it = placed.cbegin(); it != placed.cend(); ++it)
        generations[it->generation] << it.key();
    QHash<int, double> xs;
    for (auto it = generations.begin(); it != generations.end(); ++it) {
        QList<int> &ids = *it;
        std::sort(ids.begin(), ids.end(), [&](int a, int b) {
            const Placing &pa = placed[a], &pb = placed[b];
            return pa.key != pb.key ? pa.key < pb.key : pa.seen < pb.seen;
        });
        QList<double> x;
        for (qsizetype i = 0; i < ids.size(); ++i)
            x << (i == 0 ? placed[ids[i]].key : std::max(placed[ids[i]].key, x.last() + 1.0));
        double low = 0, high = 0;
        for (qsizetype i = 0; i < ids.size(); ++i) {
            const double moved = x[i] - placed[ids[i]].key;
            low = i == 0 ? moved : std::min(low, moved);
            high = i == 0 ? moved : std::max(high, moved);
        }
        for (qsizetype i = 0; i < ids.size(); ++i)
            xs.insert(ids[i], x[i] - (low + high) / 2);
    }
    // The deceased in the middle.
    const double centre = xs.value(deceased);
    QList<int> gens = generations.keys();
    std::sort(gens.begin(), gens.end());
    for (int g : std::as_const(gens)) {
        const QList<int> &ids = generations[g];
        for (qsizetype i = 0; i < ids.size(); ++i) {
            const double x = xs.value(ids[i]) - centre;
            out.boxes << LayoutBox{ids[i], g, int(i), x};
            if (out.boxes.size() == 1) {
                out.left = out.right = x;
            } else {
                out.left = std::min(out.left, x);
                out.right = std::max(out.right, x);
            }
        }
    }
    out.topGeneration = gens.first();
    out.bottomGeneration = gens.last();

    for (const ParentTie &t : family.parentTies) {
        if (placed.contains(t.parent) && placed.contains(t.child))
            out.lines << LayoutLine{t.parent, t.child,
                                    t.kind == ParentTieKind::Adoptive ? LayoutLineKind::Adoptive
                                                                      : LayoutLineKind::Blood};
    }
    for (const Marriage &m : family.marriages) {
        if (placed.contains(m.husband) && placed.contains(m.wife) && m.husband != m.wife)
            out.lines << LayoutLine{m.husband, m.wife,
                                    m.state == MarriageState::Standing ? LayoutLineKind::Marriage
                                                                       : LayoutLineKind::EndedMarriage};
    }
    return out;
}

FamilyLayout FamilyLayout::mirrored() const
{
    FamilyLayout out = *this;
    QHash<int, int> perGeneration;
    for (const LayoutBox &b : boxes)
        ++perGeneration[b.generation];
    for (LayoutBox &b : out.boxes) {
        b.x = -b.x;
        b.order = perGeneration.value(b.generation) - 1 - b.order;
    }
    std::stable_sort(out.boxes.begin(), out.boxes.end(), [](const LayoutBox &a, const LayoutBox &b) {
        return a.generation != b.generation ? a.generation < b.generation : a.order < b.order;
    });
    out.left = -right;
    out.right = -left;
    out.rightToLeft = !rightToLeft;
    return out;
}

bool FamilyLayout::readFirst(const LayoutBox &a, const LayoutBox &b) const
{
    return rightToLeft ? a.x > b.x : a.x < b.x;
}

const LayoutBox *FamilyLayout::boxOf(int person) const
{
    const auto it =
        std::find_if(boxes.cbegin(), boxes.cend(), [person](const LayoutBox &b) { return b.person == person; });
    return it == boxes.cend() ? nullptr : &*it;
}

int FamilyLayout::parentOf(int person) const
{
    // The parent nearest above, the father (on the side reading starts from) where both stand equally near.
    const LayoutBox *self = boxOf(person);
    int best = 0;
    double distance = 0;
    for (const LayoutLine &l : lines) {
        if (l.to != person || (l.kind != LayoutLineKind::Blood && l.kind != LayoutLineKind::Adoptive))
            continue;
        const LayoutBox *b = boxOf(l.from);
        if (!b || !self)
            continue;
        const double d = std::abs(b->x - self->x);
        if (!best || d < distance || (d == distance && readFirst(*b, *boxOf(best)))) {
            best = l.from;
            distance = d;
        }
    }
    return best;
}

int FamilyLayout::childOf(int person) const
{
    // The child reading starts from (the leftmost, the rightmost in a mirrored tree): Right (Left) then
    // walks through his brothers and sisters.
    int best = 0;
    for (const LayoutLine &l : lines) {
        if (l.from != person || (l.kind != LayoutLineKind::Blood && l.kind != LayoutLineKind::Adoptive))
            continue;
        const LayoutBox *b = boxOf(l.to);
        if (b && (!best || readFirst(*b, *boxOf(best))))
            best = l.to;
    }
    return best;
}

int FamilyLayout::besideOf(int person, int step) const
{
    const LayoutBox *self = boxOf(person);
    if (!self)
        return 0;
    for (const LayoutBox &b : boxes) {
        if (b.generation == self->generation && b.order == self->order + step)
            return b.person;
    }
    return 0;
}
