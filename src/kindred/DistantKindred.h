#pragma once

class Calculation;

// The distant-kindred phase of the calculation: when radd finds nobody to return the remainder
// to (ze > 0), the relatives who are neither fixed-share heirs nor residuaries share it. The
// first group present (probed in a fixed precedence) takes it; without any, the spouses take
// the whole estate. What a group leaves goes to the brothers' daughters' lines as residuaries
// and then back to the distant kindred in proportion to their shares.
class DistantKindred
{
public:
    explicit DistantKindred(Calculation &c);

    void ZEVUL_ERHAM();
    void ASABE_ZEVULERHAM();
    void REDDIYE_ze();
    void OBEB_Reddiye_ZE();

private:
    // No distant relative: the spouses share the whole estate equally.
    void spousesOnly();

    Calculation &m_calc;
};
