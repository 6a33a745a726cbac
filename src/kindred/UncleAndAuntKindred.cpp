/*
 * Computes the distant-kindred share of the uncles and aunts and of the paternal uncles'
 * daughters, handing each group to KindredShareOut as (kind, weight) lists. The count methods fill
 * the per-kind members from c.countMuris, and fatherSide and motherSide read only those members,
 * so a count must run before its side's list is built. ZE_AKRABA_BABA splits c.ze two to one
 * between the sides. It carries the factor the father's share-out hands back into the mother's
 * amount before that amount is shared.
 */
#include "UncleAndAuntKindred.h"

#include "calc/Calculation.h"

using Method = Calculation::KindredMethod;
using Statement = KindredShareOut::Statement;

void UncleAndAuntKindred::countFatherSide()
{
    A_Amca = c.countMuris(70);
    AB_Hala = c.countMuris(71);
    B_hala = c.countMuris(72);
    A_hala = c.countMuris(73);
}

void UncleAndAuntKindred::countMotherSide()
{
    AB_Dayi = c.countMuris(74);
    B_dayi = c.countMuris(75);
    A_dayi = c.countMuris(76);
    AB_Teyze = c.countMuris(77);
    B_teyze = c.countMuris(78);
    A_teyze = c.countMuris(79);
}

KindredShareOut::Shares UncleAndAuntKindred::fatherSide() const
{
    KindredShareOut::Shares s;
    // With neither method in force the list stays empty, and ZE_PAYLASTIR finds no heads and
    // writes nothing. The last Muhammed pair is listed whatever its counts; ZE_PAYLASTIR skips any
    // kind counted as zero.
    if (c.method == Method::Muhammed) {
        // The strongest class: a full paternal aunt excludes the uterine paternal uncle.
        if (AB_Hala > 0)
            s = {{71, 1}};
        else if (B_hala > 0)
            s = {{72, 1}};
        else
            s = {{73, 1}, {70, 2}};
    }
    if (c.method == Method::EbuYusuf) {
        // The uterine paternal uncle beside the strongest paternal aunts.
        if (A_Amca > 0)
            s << KindredShareOut::KindWeight{70, 2};
        if (AB_Hala > 0)
            s << KindredShareOut::KindWeight{71, 1};
        else if (B_hala > 0)
            s << KindredShareOut::KindWeight{72, 1};
        else
            s << KindredShareOut::KindWeight{73, 1};
    }
    return s;
}

KindredShareOut::Shares UncleAndAuntKindred::motherSide() const
{
    KindredShareOut::Shares s;
    // Example by Muhammed: AB_Teyze 1 with B_dayi 2 gives only {77,1}, since kind 75 joins only
    // when AB_Teyze is zero. B_dayi 1 with A_teyze 1 gives only {75,2}, since kind 79 needs B_dayi
    // to be zero.
    if (c.method == Method::Muhammed) {
        // The strongest class present decides across the sexes; within it male 2, female 1.
        if (AB_Dayi > 0)
            s << KindredShareOut::KindWeight{74, 2};
        else if (B_dayi > 0 && AB_Teyze == 0)
            s << KindredShareOut::KindWeight{75, 2};
        else if (A_dayi > 0 && AB_Teyze == 0 && B_teyze == 0)
            s << KindredShareOut::KindWeight{76, 2};
        if (AB_Teyze > 0)
            s << KindredShareOut::KindWeight{77, 1};
        else if (B_teyze > 0 && AB_Dayi == 0)
            s << KindredShareOut::KindWeight{78, 1};
        else if (A_teyze > 0 && AB_Dayi == 0 && B_dayi == 0)
            s << KindredShareOut::KindWeight{79, 1};
    }
    if (c.method == Method::EbuYusuf) {
        // The strongest maternal uncles and the strongest maternal aunts, each by themselves.
        if (AB_Dayi > 0)
            s << KindredShareOut::KindWeight{74, 2};
        else if (B_dayi > 0)
            s << KindredShareOut::KindWeight{75, 2};
        else if (A_dayi > 0)
            s << KindredShareOut::KindWeight{76, 2};
        if (AB_Teyze > 0)
            s << KindredShareOut::KindWeight{77, 1};
        else if (B_teyze > 0)
            s << KindredShareOut::KindWeight{78, 1};
        else if (A_teyze > 0)
            s << KindredShareOut::KindWeight{79, 1};
    }
    return s;
}

void UncleAndAuntKindred::ZE_AKRABA_BABA()
{
    countFatherSide();
    countMotherSide();
    const qint64 Ana_Sys = c.countTipi(74);
    if (Ana_Sys == 0) {
        const qint64 baba_Hisse = c.ze;
        out.ZE_PAYLASTIR(baba_Hisse, fatherSide(), Statement::ZePAYDA);
        return;
    }
    // The father's side takes two thirds, the mother's side one third.
    out.thirds(c.ze);
    const qint64 baba_Hisse = 2 * (c.ze / 3);
    qint64 Ana_Hisse = c.ze / 3;
    const qint64 f = out.ZE_PAYLASTIR(baba_Hisse, fatherSide(), Statement::ZePAYDA);
    KindredShareOut::carry(f, {&Ana_Hisse});
    out.ZE_PAYLASTIR(Ana_Hisse, motherSide(), Statement::ZePAYDA);
}

void UncleAndAuntKindred::ZE_AKRABA_ANA()
{
    countMotherSide();
    const qint64 Ana_Hisse = c.ze;
    out.ZE_PAYLASTIR(Ana_Hisse, motherSide(), Statement::ZePAYDA);
}

void UncleAndAuntKindred::ZE_AB_AmcaKizi()
{
    out.ZE_PAYLASTIR(c.ze, {{102, 1}});
}

void UncleAndAuntKindred::ZE_B_AmcaKizi()
{
    out.ZE_PAYLASTIR(c.ze, {{103, 1}});
}
