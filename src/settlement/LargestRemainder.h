#pragma once

#include "ExactFraction.h"

#include <QList>

// Rounding a column of exact amounts as a whole so that it adds up: every part gets the floor of
// its exact value, and the units still missing from the total go one each to the parts with the
// largest remainders, earlier parts first among equal remainders.
namespace LargestRemainder {

struct Apportioned
{
    QList<qint64> units;
    QList<bool> raised; // the part got one unit above its floor
};

// total − Σ floor(part) must lie between 0 and the number of parts with a remainder above zero,
// or be at most the number of parts; otherwise VarzunError (the parts do not make up the total).
Apportioned apportion(const QList<ExactFraction> &parts, qint64 total);

// The same with a cap per part (never below the part's floor): a unit goes to the largest remainder
// still below its cap, and units no part can take are not handed out, so the sum may fall short
// of the total.
Apportioned apportion(const QList<ExactFraction> &parts, qint64 total, const QList<qint64> &caps);

} // namespace LargestRemainder
