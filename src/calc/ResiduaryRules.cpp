/*
 * Writes the residuary shares (Hisse_AS) into the Hisse rows after the fixed-share rules have run.
 * It works through state kept on the Calculation: the remainder numerator asa, the common
 * denominator Okek, the flag ef that some fixed share exists, and the head count Sayi. Each public
 * rule handles one residuary kind and splits the remainder by heads, a male counting as two. When
 * the remainder does not divide, the rule first scales the denominators, through raiseForHeads,
 * through its own multiply in singleKind, or through Calculation::PAYDAYUKSELT. ASABE_KKAB can
 * afterwards withdraw every residuary written so far and give the remainder to sisters.
 */
#include "ResiduaryRules.h"

#include "Calculation.h"

using namespace Qt::StringLiterals;

// Every row of the kind gets the same numerator, so value is a per-head amount: value 2 over 10
// puts 2/10 on each son's row. The statement sets Hisse_AS and also the denominator column named
// by piece.
void ResiduaryRules::writeResiduary(qint64 kind, qint64 value, qint64 denominator, const QString &piece)
{
    c.exec(u"UPDATE Hisse SET Hisse_AS="_s + QString::number(value) + piece + QString::number(denominator) +
           Calculation::tail(kind));
}

void ResiduaryRules::raiseForHeads(qint64 h)
{
    // Okek grows by the same factor as each row's Payda, so every row stays over the common
    // denominator.
    c.Okek = Calculation::product(c.Okek, h);
    const QString n = QString::number(h);
    // There is no kind filter here, so every row, fixed shares included, is scaled and keeps its
    // value. For example, a wife's 1/8 raised by 5 becomes 5/40.
    c.exec(u"UPDATE Hisse SET Hisse_EF=Hisse_EF*"_s + n + u", PAYDA=PAYDA*"_s + n);
    c.EF_TOPLAM(); // the remainder over the raised denominator; rewrites Edit9
}

void ResiduaryRules::descendants(qint64 maleKind, qint64 femaleKind)
{
    const qint64 s = c.Sayi;
    const qint64 d = c.countMuris(femaleKind);
    if (c.ef > 0) {
        // With 2 sons and 1 daughter, h is 5 parts; with no daughter each son counts as one head.
        const qint64 h = d > 0 ? 2 * s + d : s;
        // From here on Sayi holds parts, not persons.
        c.Sayi = h;
        // Example: a wife's 1/8 leaves asa 7 over Okek 8. Since 7 does not divide by 5, everything
        // is raised by 5; with the remainder now 35 over 40, u is 7, so each son gets 14/40 and
        // the daughter 7/40.
        if (c.asa % h != 0)
            raiseForHeads(h);
        const qint64 u = c.asa / h;
        writeResiduary(maleKind, d > 0 ? 2 * u : u, c.Okek);
        if (d > 0)
            writeResiduary(femaleKind, u, c.Okek);
        return;
    }
    // Nobody holds a fixed share: the whole estate in heads.
    if (d > 0) {
        // With no fixed share the head count is itself the denominator: 2 sons and 1 daughter give
        // 2/5 to each son and 1/5 to the daughter.
        const qint64 h = 2 * s + d;
        writeResiduary(maleKind, 2, h);
        writeResiduary(femaleKind, 1, h);
    } else {
        writeResiduary(maleKind, 1, s);
    }
}

void ResiduaryRules::ASABE_OGUL()
{
    descendants(16, 14);
}

void ResiduaryRules::ASABE_OGLUNUNOGLU()
{
    descendants(17, 15);
}

void ResiduaryRules::ASABE_OGLUNUNOGLUNUNOGLU()
{
    // g is the son's son's sons' own head count, t their sisters, and o the son's daughters one
    // generation up.
    const qint64 g = c.Sayi;
    const qint64 t = c.countMuris(19);
    const qint64 o = c.countMuris(15);
    if (c.ef > 0 && t + o > 0) {
        const qint64 d = c.countMuris(14);
        if (d < 2) {
            // The son's daughters keep their fixed share and do not share the remainder.
            const qint64 h = 2 * g + t;
            if (c.asa % h != 0)
                raiseForHeads(h);
            const qint64 u = c.asa / h;
            writeResiduary(18, 2 * u, c.Okek);
            writeResiduary(19, u, c.Okek);
        } else {
            // Two daughters left the son's daughters without a fixed share: they share with him.
            if (o > 0)
                c.Edit8 = u"1"_s;
            // Example: g 1, t 1 and o 2 give h = 5. Each son's son's son takes 2u, and every
            // daughter of either generation takes u.
            const qint64 h = 2 * g + t + o;
            if (c.asa % h != 0)
                raiseForHeads(h);
            const qint64 u = c.asa / h;
            writeResiduary(18, 2 * u, c.Okek);
            writeResiduary(19, u, c.Okek);
            writeResiduary(15, u, c.Okek);
        }
        return;
    }
    // When only fixed shares and these males are present, the remainder is split evenly over g.
    if (c.ef > 0) {
        const qint64 h = g;
        if (c.asa % h != 0)
            raiseForHeads(h);
        writeResiduary(18, c.asa / h, c.Okek);
        return;
    }
    // With nobody holding a fixed share, the whole estate is divided by heads, over 2g + t or over
    // g.
    if (t > 0) {
        writeResiduary(18, 2, 2 * g + t);
        writeResiduary(19, 1, 2 * g + t);
    } else {
        writeResiduary(18, 1, g);
    }
}

// Example: fixed shares summing 5/6 leave asa 1 over Okek 6, so the heir's row gets 1/6 as
// residuary.
void ResiduaryRules::ascendant(qint64 kind)
{
    // The whole remainder to the one heir; with no fixed share at all that is 1/1.
    writeResiduary(kind, c.asa, c.Okek != 0 ? c.Okek : c.asa);
}

void ResiduaryRules::ASABE_BABA()
{
    ascendant(6);
}

void ResiduaryRules::ASABE_DEDE()
{
    ascendant(1);
}

void ResiduaryRules::ASABE_EKAB()
{
    // b is the full brothers' head count taken from Sayi; s is the number of full sisters.
    const qint64 b = c.Sayi;
    const qint64 s = c.countMuris(11);
    if (c.ef > 0 && s == 0) {
        // On every path of this rule and of ASABE_EKB, br is stored before any call to
        // PAYDAYUKSELT.
        c.br = b;
        if (c.asa % b == 0) {
            writeResiduary(10, c.asa / b, c.Okek, u",Payda="_s);
        } else {
            c.PAYDAYUKSELT();
            writeResiduary(10, c.asa, c.Okek, u",Payda="_s);
        }
    } else if (c.ef > 0) {
        // Example: asa 3 with one brother and one sister gives br 3, so the brother gets 2 and the
        // sister 1 over Okek.
        c.br = 2 * b + s;
        if (c.asa % c.br == 0) {
            writeResiduary(10, 2 * (c.asa / c.br), c.Okek);
            writeResiduary(11, c.asa / c.br, c.Okek);
        } else {
            c.PAYDAYUKSELT();
            writeResiduary(10, 2 * c.asa, c.Okek);
            writeResiduary(11, c.asa, c.Okek);
        }
    } else if (s == 0) {
        c.br = b;
        // 1 % b is non-zero for every b above 1, so this call runs unless there is a single
        // brother.
        if (1 % b != 0)
            c.PAYDAYUKSELT(); // no row holds a share yet: changes nothing visible
        writeResiduary(10, 1, b);
    } else {
        // With no fixed share and at least one sister the raise always runs. For example, 2
        // brothers and 1 sister give br 5 and shares of 2/5 and 1/5.
        c.br = 2 * b + s;
        c.PAYDAYUKSELT();
        writeResiduary(10, 2, c.br);
        writeResiduary(11, 1, c.br);
    }
    // asa stays as it was.
}

void ResiduaryRules::ASABE_EKB()
{
    const qint64 b = c.Sayi;
    const qint64 s = c.countMuris(13);
    if (c.ef > 0 && s == 0) {
        c.br = b;
        if (c.asa % b == 0) {
            writeResiduary(12, c.asa / b, c.Okek);
        } else {
            c.PAYDAYUKSELT();
            writeResiduary(12, c.asa, c.Okek);
            // After the raise this rule multiplies asa by br, so later rules see the remainder
            // over the raised denominator.
            c.asa = Calculation::product(c.asa, c.br);
        }
    } else if (c.ef > 0) {
        c.br = 2 * b + s;
        if (c.asa % c.br == 0) {
            writeResiduary(12, c.asa / c.br * 2, c.Okek);
            writeResiduary(13, c.asa / c.br, c.Okek);
        } else {
            c.PAYDAYUKSELT();
            writeResiduary(12, 2 * c.asa, c.Okek);
            writeResiduary(13, c.asa, c.Okek);
            c.asa = Calculation::product(c.asa, c.br);
        }
    } else {
        // Nobody holds a fixed share (asa = 1); with no sister each brother holds 2 over 2b.
        c.br = 2 * b + s;
        // With asa 1 and br at least 2 the division fails and the raise branch runs. For example,
        // 2 brothers and no sister give br 4, so each brother gets 2 over 4.
        if (c.asa % c.br == 0) {
            writeResiduary(12, 2 * (c.asa / c.br), c.br);
            writeResiduary(13, c.asa / c.br, c.br);
        } else {
            c.PAYDAYUKSELT();
            writeResiduary(12, 2 * c.asa, c.br);
            writeResiduary(13, c.asa, c.br);
            c.asa = Calculation::product(c.asa, c.br);
        }
    }
}

void ResiduaryRules::singleKind(qint64 kind, const QString &dividesPiece, const QString &raisedPiece)
{
    const qint64 n = c.Sayi;
    // With no fixed share each head gets 1/n; three uncles get 1/3 each.
    if (c.ef == 0) {
        writeResiduary(kind, 1, n);
        return;
    }
    // A single head takes the remainder as it stands, over Okek.
    if (n == 1) {
        writeResiduary(kind, c.asa, c.Okek);
        return;
    }
    if (c.asa % n == 0) {
        writeResiduary(kind, c.asa / n, c.Okek, dividesPiece);
        return;
    }
    const QString h = QString::number(n);
    // This is the same scaling as raiseForHeads, but without EF_TOPLAM: Okek and asa are
    // multiplied here directly.
    c.exec(u"UPDATE Hisse SET Hisse_EF=Hisse_EF*"_s + h + u", PAYDA=PAYDA*"_s + h);
    c.Okek = Calculation::product(c.Okek, n);
    c.asa = Calculation::product(c.asa, n);
    // Example: a wife's 1/4 leaves asa 3 over 4. Two uncles raise everything by 2, giving the wife
    // 2/8 and asa 6, so each uncle gets 3/8.
    writeResiduary(kind, c.asa / n, c.Okek, raisedPiece);
}

void ResiduaryRules::ASABE_EKAB_OGLU()
{
    singleKind(24, u", Payda="_s, u", PAYDA="_s);
}

void ResiduaryRules::ASABE_EKB_OGLU()
{
    singleKind(25, u", payda="_s, u", Payda="_s);
}

void ResiduaryRules::ASABE_Amca_DN()
{
    singleKind(20, u", Payda="_s, u", Payda="_s);
}

void ResiduaryRules::ASABE_Amca_D()
{
    singleKind(21, u", Payda="_s, u", Payda="_s);
}

void ResiduaryRules::ASABE_Amcaoglu_DN()
{
    singleKind(22, u", payda="_s, u", Payda="_s);
}

void ResiduaryRules::ASABE_Amcaoglu_D()
{
    singleKind(23, u", Payda="_s, u", Payda="_s);
}

void ResiduaryRules::ASABE_KKAB()
{
    // When asa is 0 nothing remains for the sisters.
    if (c.asa == 0)
        return;
    // A male descendant through sons, the father or the grandfather has taken the remainder.
    for (qint64 kind : {16, 17, 18, 6, 1}) {
        if (c.countMuris(kind) > 0)
            return;
    }
    const qint64 KKB = c.countMuris(13);
    const qint64 EKB = c.countMuris(12);
    const qint64 KKAB = c.countMuris(11);
    const qint64 EKAB = c.countMuris(10);
    if (EKAB > 0)
        return; // the full brother's rule has shared with the sisters
    // Daughters, son's daughters and son's son's daughters all make the sisters residuaries.
    const qint64 k = c.countMuris(14) + c.countMuris(15) + c.countMuris(19);
    if (k == 0)
        return;
    qint64 sisters = 0;
    // Full sisters come first. Paternal half-sisters take the remainder only when there is no full
    // sister and no paternal half-brother, and br holds their head count.
    if (KKAB >= 1) {
        sisters = 11;
        c.br = KKAB;
    } else if (EKB == 0 && KKB > 0) {
        sisters = 13;
        c.br = KKB;
    } else {
        return;
    }
    // The sisters come before any more distant residuary: withdraw what the residuary rule gave.
    c.exec(u"UPDATE Hisse SET Hisse_AS=0"_s);
    if (c.asa % c.br == 0) {
        // Example: asa 2 over Okek 3 with two full sisters divides evenly, so each sister gets
        // 1/3.
        writeResiduary(sisters, c.asa / c.br, c.Okek, u", PAYDA="_s);
    } else {
        c.PAYDAYUKSELT();
        writeResiduary(sisters, c.asa, c.Okek, u", PAYDA="_s);
    }
    c.red = 0;
}
