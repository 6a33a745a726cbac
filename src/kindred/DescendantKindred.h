#pragma once

#include "KindredShareOut.h"

class Calculation;

// The distant kindred among the descendants: daughters' children, sons' daughters' children and
// daughters' grandchildren. Each routine shares the whole remainder ze among the generation its
// probe found; on entry Sayi holds that probe's count.
class DescendantKindred
{
public:
    explicit DescendantKindred(Calculation &calc) : c(calc), out(calc) {}

    void ZE_KIZINOGLU();
    void ZE_KIZINKIZI();
    void ZE_OGLUNKIZININOGLU();
    void ZE_OGLUNKIZININKIZI();
    void ZE_KIZINOGLUNUN_COCUKLARI();

private:
    Calculation &c;
    KindredShareOut out;
};
