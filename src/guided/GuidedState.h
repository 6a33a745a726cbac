#pragma once

#include <array>

// State the calculation modes, the heir lists and the step windows share.
struct GuidedState
{
    // Calculation mode: 0 before any mode, 1 direct, 3 step by step.
    int HesapTuru = 0;
    // Question flags, indexed by kind code 1 to 103: flag k on means the question is still to be asked.
    // Flags 4 and 5 guard the spouse questions crosswise (4 the wives', 5 the husband's).
    std::array<bool, 104> C{};
    // Sex of the deceased: 1 man, 0 woman.
    int Olen = 1;
    // 0 while the question flow runs (the step window stores the rows itself);
    // 1 when the step window only prompts for a count after a list double click.
    int AdimAdim = 0;
    // False once the user cancelled a window of the flow.
    bool Devam = false;
};
