#pragma once

#include <QList>

#include <array>

// A run of kind codes, both ends included.
struct KindRange
{
    int first;
    int last;
};

// One row of the switch-off table: confirming a step of a kind in `step` switches off the
// questions in `whenPresent` (count above 0) or in `whenNone` (count 0). `whenFlagOn` adds
// `conditionalKind` to the present case while that flag is still on.
struct SwitchOffRule
{
    KindRange step;
    QList<KindRange> whenPresent;
    QList<KindRange> whenNone;
    int whenFlagOn = 0;
    int conditionalKind = 0;
};

// Which later questions an answer makes pointless: a nearer heir present excludes them.
namespace SwitchOffRules {

using Flags = std::array<bool, 104>;

const QList<SwitchOffRule> &rules();
// The row that covers this kind, or nullptr for a kind that switches nothing off.
const SwitchOffRule *find(int murisId);
// Switches off the flags that the count of this kind makes pointless; never switches a flag on.
void apply(Flags &C, int murisId, int count);

} // namespace SwitchOffRules
