#pragma once

#include "case/HeirRows.h"

#include <QList>

#include <optional>

// A case whose heirs are not all known yet, on a flat list: an unborn child, missing heirs and heirs
// of unsettled sex, with what became known afterwards. Plain values, kept in the case file as they are.

// What is not known about one heir row.
enum class Uncertainty
{
    None,
    Missing, // kayıp: alive or dead is not known
    Hunsa    // hünsa-i müşkil: entered with the male kind of his pair
};

// What became of a missing heir.
enum class MissingFate
{
    Unknown,
    Returned,  // came back: he was alive at the death
    JudgedDead // the judge declared him dead: as if he had not been there at the death
};

// Whose view decides a hünsa's share: the lesser of his two shares and the case divided on it (Ebu
// Hanife, the fatwa); a son counting two, a daughter one and the hünsa one and a half among the
// residuary children or siblings (Ebu Yusuf); every heir the average of his results (Muhammed).
enum class HunsaView
{
    EbuHanife,
    EbuYusuf,
    Muhammed
};

struct SuppositionHeir
{
    qint64 kind = 0;
    HeirAnswers answers;
    Uncertainty uncertainty = Uncertainty::None;
    MissingFate fate = MissingFate::Unknown; // for a missing heir only
    friend bool operator==(const SuppositionHeir &a, const SuppositionHeir &b)
    {
        const HeirAnswers &x = a.answers;
        const HeirAnswers &y = b.answers;
        return a.kind == b.kind && a.uncertainty == b.uncertainty && a.fate == b.fate && x.Musluman == y.Musluman &&
               x.OlumSebep == y.OlumSebep && x.EvAl == y.EvAl && x.EvVer == y.EvVer;
    }
};

// A child in the womb at the death, entered as the male kind of the pair it would be: a child of the
// deceased (16), a son's child (17), a full sibling (10), a paternal half-sibling (12) or a maternal
// half-sibling (8, whose share does not depend on the sex).
struct UnbornChild
{
    qint64 kind = 0;
    // How many children are reserved for: one (Ebu Yusuf, the fatwa), or two, three or four (the
    // older views: as many sons and as many daughters are supposed besides one of each).
    int reserved = 1;
    friend bool operator==(const UnbornChild &, const UnbornChild &) = default;
};

// The birth as recorded afterwards: twins of any sexes; none at all for a stillbirth.
struct Birth
{
    int sons = 0;
    int daughters = 0;
    friend bool operator==(const Birth &, const Birth &) = default;
};

struct SuppositionCase
{
    QList<SuppositionHeir> heirs;
    std::optional<UnbornChild> unborn;
    std::optional<Birth> birth; // recorded after the birth; needs an unborn child
    HunsaView hunsaView = HunsaView::EbuHanife;

    // Something about the heirs is not known (or was not known before an outcome was recorded): the
    // case is divided under suppositions rather than once.
    bool hasSuppositions() const
    {
        if (unborn)
            return true;
        for (const SuppositionHeir &h : heirs) {
            if (h.uncertainty != Uncertainty::None)
                return true;
        }
        return false;
    }

    // The same case as it stood before anything became known.
    SuppositionCase withoutOutcomes() const
    {
        SuppositionCase c = *this;
        c.birth.reset();
        for (SuppositionHeir &h : c.heirs)
            h.fate = MissingFate::Unknown;
        return c;
    }
    friend bool operator==(const SuppositionCase &, const SuppositionCase &) = default;
};
