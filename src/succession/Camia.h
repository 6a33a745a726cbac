#pragma once

#include <QHash>
#include <QList>
#include <QString>

// The combined table of successive deaths (münasaha, câmia): heirs who die before the estate is
// divided pass what they hold to their own heirs by a division of their own, and every living
// person's whole shares of the first estate come out over one denominator.

// A person of the case, by his number in the family (0 for nobody).
using PersonId = int;

// One division as the calculation left it: every heir row's person and whole share over the
// division's denominator, and whose death it is (nobody for the first).
struct DivisionShares
{
    PersonId deceased = 0; // nobody for the first division
    struct Share
    {
        PersonId person = 0;
        qint64 numerator = 0;
    };
    QList<Share> shares;
    qint64 denominator = 0; // 0 when nobody receives anything
};

// How a later division joined the table.
struct CamiaStage
{
    int division = 0;
    qint64 holding = 0;         // what the dead heir held, over the table's denominator before this stage
    qint64 mesele = 0;          // the denominator of his own division
    qint64 common = 1;          // the greatest common divisor of the two
    qint64 multiplier = 1;      // of the whole table so far
    qint64 heirsMultiplier = 0; // of the shares of his own division
    qint64 denominator = 0;     // of the table after this stage
    enum class Relation
    {
        Nothing, // he held nothing: his division passes nothing on
        Temasul, // his holding divides by his mesele: the table stands
        Tevafuk, // they share a factor
        Tebayun, // they share none
        NoHeirs  // he held a share but nobody inherits from him: it goes to the treasury
    } relation = Relation::Nothing;
};

struct CamiaResult
{
    qint64 denominator = 0;
    QList<PersonId> persons; // every living person with a share, in the order they first receive one
    QHash<PersonId, qint64> shares;
    qint64 treasury = 0; // left to the treasury by dead heirs nobody inherits from
    QList<CamiaStage> stages;
};

namespace Camia {

// Joins the divisions in order: the persons' shares and the treasury's add up to the denominator.
// A dead heir leaves the list of the living; his holding passes to his own heirs, or to the treasury
// when nobody inherits from him. The shares are reduced to lowest terms at the end. A product beyond
// the calculation's column range throws the calculation's "çok büyüyor" VarzunError.
CamiaResult combine(const QList<DivisionShares> &divisions);

} // namespace Camia
