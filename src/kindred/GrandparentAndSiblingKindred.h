#pragma once

#include "KindredShareOut.h"

class Calculation;

// The distant grandparents and the siblings' children. The grandparents share the whole
// remainder by weights. The siblings' children do so by Imam Ebu Yusuf's method; by Imam
// Muhammed's each line takes the fixed fraction of the estate its ancestor sibling would take,
// over a denominator of its own, and the driver's renormalisation, the brothers' daughters'
// residuary share and the return settle the rest.
class GrandparentAndSiblingKindred
{
public:
    explicit GrandparentAndSiblingKindred(Calculation &calc) : c(calc), out(calc) {}

    void ZE_DEDE();
    void ZE_DEDE_NINE();
    void ZE_AB_K_cocuklari();
    void ZE_B_K_cucuklari();
    void ZE_A_K_cucuklari();

private:
    // Hisse_ZE = numerator, Payda = denominator for every eligible heir of the kind.
    void fraction(qint64 kind, qint64 numerator, qint64 denominator);
    // Muhammed: the uterine siblings' children take a sixth, or a third among them all.
    void uterineLines();

    Calculation &c;
    KindredShareOut out;
};
