#pragma once

#include "KindredShareOut.h"

class Calculation;

// The uncles and aunts who are not residuaries, and the paternal uncles' daughters. The
// father's side takes two thirds beside the mother's side. By Imam Muhammed the strongest
// kinship present on a side decides across the sexes; by Imam Ebu Yusuf the males and the
// females are ranked each by themselves. Within what inherits, male two parts, female one.
class UncleAndAuntKindred
{
public:
    explicit UncleAndAuntKindred(Calculation &calc) : c(calc), out(calc) {}

    void ZE_AKRABA_BABA();
    void ZE_AKRABA_ANA();
    void ZE_AB_AmcaKizi();
    void ZE_B_AmcaKizi();

private:
    void countFatherSide();
    void countMotherSide();
    // Who of each side takes part, by the method in force, as (kind, weight) in statement order.
    KindredShareOut::Shares fatherSide() const;
    KindredShareOut::Shares motherSide() const;

    Calculation &c;
    KindredShareOut out;
    qint64 A_Amca = 0, AB_Hala = 0, B_hala = 0, A_hala = 0;
    qint64 AB_Dayi = 0, B_dayi = 0, A_dayi = 0, AB_Teyze = 0, B_teyze = 0, A_teyze = 0;
};
