#pragma once

#include <QtGlobal>

class Calculation;
class QString;

// The fixed-share rules of the spouses, parents, grandparents, daughters, granddaughters and
// sisters. Each counts the eligible heirs it depends on and writes, for all eligible rows of its
// own kind at once, a raw fraction (Hisse_EF over Payda) or zeros (excluded). Running a rule
// twice changes nothing, so the driver may call it once per row.
class FixedShareRules
{
public:
    explicit FixedShareRules(Calculation &calc) : c(calc) {}

    // The rule of this kind, or nothing for a kind without a fixed-share rule.
    void runRuleOf(qint64 murisId);

    void DEDEBB();
    void NINE_BABANE();
    void NINE_ANANE();
    void KOCA();
    void KARI();
    void BABA();
    void ANNE();

    void KIZ();
    void OGLUNUNKIZI();
    void OGLUNOGLUNUNKIZI();
    void KK_AB();
    void KK_B();
    void EK_A();
    void KK_A();

private:
    // The four statement shapes of the descendants' and sisters' rules.
    void zeros(qint64 kind);
    void half(qint64 kind);
    void onePart(qint64 kind);  // 1 over PAYDA
    void twoParts(qint64 kind); // 2 over PAYDA
    void uterine(qint64 kind);

    Calculation &c;
};
