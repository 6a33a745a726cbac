#pragma once

class Calculation;

// The distant-kindred phase of the calculation: when radd finds nobody to return the remainder
// to (ze > 0), the relatives who are neither fixed-share heirs nor residuaries share it.
class DistantKindred
{
public:
    explicit DistantKindred(Calculation &c);

    void ZEVUL_ERHAM();
    void ASABE_ZEVULERHAM();
    void REDDIYE_ze();

private:
    Calculation &m_calc;
};
