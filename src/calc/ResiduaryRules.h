#pragma once

#include <QString>

class Calculation;

// The residuary rules: the remainder asa (over Okek) goes to the first residuary kind present,
// males taking two parts and females one; when it does not divide among the heads, every
// denominator is first raised by the head count. ASABE_KKAB then gives it to sisters who stand
// beside female descendants. On entry Sayi holds the rule's own head count.
class ResiduaryRules
{
public:
    explicit ResiduaryRules(Calculation &calc) : c(calc) {}

    void ASABE_OGUL();
    void ASABE_OGLUNUNOGLU();
    void ASABE_OGLUNUNOGLUNUNOGLU();
    void ASABE_BABA();
    void ASABE_DEDE();
    void ASABE_EKAB();
    void ASABE_EKB();
    void ASABE_EKAB_OGLU();
    void ASABE_EKB_OGLU();
    void ASABE_Amca_DN();
    void ASABE_Amca_D();
    void ASABE_Amcaoglu_DN();
    void ASABE_Amcaoglu_D();
    void ASABE_KKAB();

private:
    // Sons or son's sons with their sisters (the same rule one generation apart).
    void descendants(qint64 maleKind, qint64 femaleKind);
    // Raises the fixed shares by h when the remainder does not divide by h (only fixed shares
    // exist yet), then recomputes the remainder over the raised denominator.
    void raiseForHeads(qint64 h);
    void ascendant(qint64 kind);
    // Nephews, uncles and cousins: one kind, equal heads. The two pieces are the denominator
    // column as each rule spells it when the remainder divides and after a raise.
    void singleKind(qint64 kind, const QString &dividesPiece, const QString &raisedPiece);
    void writeResiduary(qint64 kind, qint64 value, qint64 denominator, const QString &piece = QStringLiteral(", Payda="));

    Calculation &c;
};
