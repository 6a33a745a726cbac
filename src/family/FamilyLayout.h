#pragma once

#include "Family.h"

#include <QList>
#include <QSet>

// Where the persons of a family stand on a drawn tree around one deceased: the deceased in the middle
// of generation 0, his spouses beside him, parents and grandparents above (negative generations),
// children and grandchildren below, brothers, sisters, uncles, aunts and cousins to the sides, the
// father's side to the left and the mother's to the right. Positions are in box widths: a box is one
// unit wide and boxes of a generation stand at least one unit apart. Pure geometry, no painting: the
// family page and the printed report draw the same layout.

// One person's place.
struct LayoutBox
{
    int person = 0;
    int generation = 0; // 0 the deceased's, -1 his parents', 1 his children's
    int order = 0;      // from the left within the generation, from 0
    double x = 0;       // the box's centre, in box widths; the deceased at 0
};

enum class LayoutLineKind
{
    Blood,        // parent and child
    Adoptive,     // parent and adopted child: drawn dashed
    Marriage,     // a standing marriage
    EndedMarriage // divorced or annulled: drawn differently
};

// A tie drawn between two boxes: parent to child, or husband to wife.
struct LayoutLine
{
    int from = 0;
    int to = 0;
    LayoutLineKind kind = LayoutLineKind::Blood;
    friend bool operator==(const LayoutLine &, const LayoutLine &) = default;
};

struct FamilyLayout
{
    QList<LayoutBox> boxes; // by generation, then from the left
    QList<LayoutLine> lines;
    int topGeneration = 0;
    int bottomGeneration = 0;
    double left = 0;  // the leftmost box's centre
    double right = 0; // the rightmost box's centre
    // Only the relatives within the heir kinds' reach are laid out (a large family).
    bool limited = false;
    // Mirrored for a right-to-left language: the tree reads from the right.
    bool rightToLeft = false;

    // A family up to this many persons is laid out whole (everybody tied to the deceased by some way);
    // a larger one only within the reach given.
    static constexpr int wholeFamilyLimit = 1000;

    // The layout around `deceased`. `reach`: the relatives the derivation looked at, for a family above
    // the limit. Persons tied to nobody on the way to the deceased are left out.
    static FamilyLayout of(const Family &family, int deceased, const QSet<int> &reach = {});

    // The same layout seen in a mirror, for a right-to-left language: the father's side to the right,
    // the order within each generation counted from the left as before.
    FamilyLayout mirrored() const;

    const LayoutBox *boxOf(int person) const;
    // The box above (a parent), below (a child) or beside in the same generation, for moving the
    // keyboard's selection; 0 where there is none.
    int parentOf(int person) const;
    int childOf(int person) const;
    int besideOf(int person, int step) const;

private:
    // True when `a` stands before `b` in the direction the tree reads.
    bool readFirst(const LayoutBox &a, const LayoutBox &b) const;
};
