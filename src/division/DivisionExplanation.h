#pragma once

#include "DivisionOutcome.h"

#include <QStringList>

// The Turkish explanation of one heir row of a division, from the division's outcome alone.
namespace DivisionExplanation {

// The lines for the row with this identifier; an unknown row (or 0, the total line) gives none.
QStringList lines(const DivisionOutcome &outcome, qint64 rowId);

} // namespace DivisionExplanation
