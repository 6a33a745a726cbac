#include "SwitchOffRules.h"

namespace SwitchOffRules {

const QList<SwitchOffRule> &rules()
{
    // The distant kindred (30 to 103) are asked only while no fixed-share heir or residuary is
    // present, so almost every nearer heir switches them off. Kinds that switch nothing off
    // (the spouses, the consanguine sister, the uncles and their sons, 80 to 103) have no row.
    static const QList<SwitchOffRule> table = {
        {{1, 1}, {{8, 13}, {20, 25}, {30, 103}}, {}},
        {{2, 3}, {{30, 103}}, {}},
        {{6, 6}, {{1, 2}, {8, 13}, {20, 25}, {30, 103}}, {}},
        {{7, 7}, {{2, 3}, {30, 103}}, {}},
        {{8, 9}, {{30, 103}}, {}},
        {{10, 10}, {{12, 13}, {20, 25}, {30, 103}}, {}},
        {{11, 11}, {{30, 103}}, {}},
        {{12, 12}, {{20, 25}, {30, 103}}, {}},
        // Flag 14 stays on only when daughters were entered: then daughters and son's daughters
        // together take the two thirds and the son's son's daughters are left out.
        {{14, 14}, {{8, 9}, {30, 103}}, {{14, 14}}},
        {{15, 15}, {{8, 9}, {30, 103}}, {{15, 15}}, 14, 19},
        {{16, 16}, {{8, 13}, {15, 15}, {17, 25}, {30, 103}}, {}},
        {{17, 17}, {{8, 13}, {18, 25}, {30, 103}}, {}},
        {{18, 18}, {{8, 13}, {30, 103}}, {}},
        {{19, 19}, {{8, 9}, {30, 103}}, {}},
        {{24, 24}, {{20, 23}, {25, 25}, {30, 103}}, {}},
        {{25, 25}, {{20, 23}, {30, 103}}, {}},
        {{30, 31}, {{32, 103}}, {}},
        {{32, 33}, {{34, 103}}, {}},
        {{34, 37}, {{50, 103}}, {}},
        {{50, 50}, {{51, 103}}, {}},
        {{51, 54}, {{60, 103}}, {}},
        {{60, 63}, {{70, 103}}, {}},
        {{64, 64}, {{67, 103}}, {}},
        {{65, 69}, {{70, 103}}, {}},
        {{70, 79}, {{80, 103}}, {}},
    };
    return table;
}

const SwitchOffRule *find(int murisId)
{
    for (const SwitchOffRule &r : rules()) {
        if (murisId >= r.step.first && murisId <= r.step.last)
            return &r;
    }
    return nullptr;
}

void apply(Flags &C, int murisId, int count)
{
    const SwitchOffRule *rule = find(murisId);
    if (!rule)
        return;
    // The condition reads the flag as it stands before this step switches anything off.
    const bool conditional = count > 0 && rule->whenFlagOn > 0 && C[size_t(rule->whenFlagOn)];
    for (const KindRange &r : count > 0 ? rule->whenPresent : rule->whenNone) {
        for (int k = r.first; k <= r.last; ++k)
            C[size_t(k)] = false;
    }
    if (conditional)
        C[size_t(rule->conditionalKind)] = false;
}

} // namespace SwitchOffRules
