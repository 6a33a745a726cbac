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

} // namespace LargestRemainder
