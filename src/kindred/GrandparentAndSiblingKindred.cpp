#include "GrandparentAndSiblingKindred.h"

#include "calc/Calculation.h"

#include <QString>

using namespace Qt::StringLiterals;
using Method = Calculation::KindredMethod;

void GrandparentAndSiblingKindred::fraction(qint64 kind, qint64 numerator, qint64 denominator)
{
    c.exec(u"UPDATE Hisse SET Hisse_ZE="_s + QString::number(numerator) + u", Payda="_s +
           QString::number(Calculation::fitting(denominator)) + Calculation::tail(kind));
}

void GrandparentAndSiblingKindred::ZE_DEDE()
{
    out.ZE_PAYLASTIR(c.ze, {{50, 1}});
}

void GrandparentAndSiblingKindred::ZE_DEDE_NINE()
{
    const qint64 BAB = c.countMuris(51);
    const qint64 AAB = c.countMuris(54);
    // The father's side takes two parts against one for each grandparent on the mother's side;
    // without it the mother's father's parents take two parts each against her mother's father.
    if (BAB > 0)
        out.ZE_PAYLASTIR(c.ze, {{51, 2}, {52, 1}, {53, 1}, {54, 1}});
    else if (AAB == 0)
        out.ZE_PAYLASTIR(c.ze, {{52, 2}, {53, 1}});
    else
        out.ZE_PAYLASTIR(c.ze, {{52, 2}, {53, 2}, {54, 1}});
}

void GrandparentAndSiblingKindred::uterineLines()
{
    const qint64 a_K = c.countTipi(60);
    if (a_K == 0)
        return;
    // One uterine sibling's child stands for one uterine sibling (1/6); more share a third
    // equally, whatever the sex.
    const qint64 denominator = a_K == 1 ? 6 : Calculation::product(3, a_K);
    for (qint64 kind : {60, 61, 62, 63})
        fraction(kind, 1, denominator);
}

void GrandparentAndSiblingKindred::ZE_AB_K_cocuklari()
{
    if (c.method == Method::EbuYusuf) {
        // The full siblings' children take everything; the others get nothing.
        out.ZE_PAYLASTIR(c.ze, {{64, 1}, {65, 2}, {66, 1}});
        return;
    }
    // By Imam Muhammed each line takes what its ancestor sibling would, as a fraction of the estate.

    // 1. Uterine siblings' children.
    uterineLines();

    // 2. Consanguine sisters' children: a sixth beside a single full sister, and only when no
    //    full or consanguine brother's daughter (a residuary brother) is present.
    const qint64 b_K = c.countTipi(67);
    if (b_K > 0 && c.countMuris(64) == 0 && c.countMuris(67) == 0) {
        const qint64 KKAB = c.countTipi(64);
        if (KKAB == 1) {
            const qint64 BKKO = c.countMuris(68);
            const qint64 BKKK = c.countMuris(69);
            c.br = Calculation::product(6, 2 * BKKO + BKKK);
            fraction(68, 2, c.br);
            fraction(69, 1, c.br);
        }
    }

    // 3. Full sisters' children: a half for one, two thirds for more, son two parts to a daughter's
    //    one; a full brother's daughter makes them residuaries instead.
    if (c.countMuris(64) == 0) {
        const qint64 ab_K = c.countTipi(64);
        if (ab_K == 1) {
            fraction(65, 1, 2);
            fraction(66, 1, 2);
        } else if (ab_K > 1) {
            const qint64 ABKKO = c.countMuris(65);
            const qint64 ABKKK = c.countMuris(66);
            c.br = Calculation::product(3, 2 * ABKKO + ABKKK);
            fraction(65, 4, c.br);
            fraction(66, 2, c.br);
        }
    }
}

void GrandparentAndSiblingKindred::ZE_B_K_cucuklari()
{
    if (c.method == Method::EbuYusuf) {
        // The consanguine siblings' children take everything; the uterine ones get nothing.
        c.exec(u"UPDATE Hisse SET Hisse_EF=0, Hisse_AS=0, Hisse_Red=0, Hisse_ZE=0, Payda=0 WHERE Tipi=60 AND "
               u"Musluman=1 AND EvAl=0 AND OlumSebep=0"_s);
        out.ZE_PAYLASTIR(c.ze, {{67, 1}, {68, 2}, {69, 1}});
        return;
    }
    // By Imam Muhammed each line takes what its ancestor sibling would, as a fraction of the estate.

    // 1. Uterine siblings' children.
    uterineLines();

    // 2. Consanguine sisters' children: a half for one, two thirds for more; a consanguine
    //    brother's daughter makes them residuaries instead.
    if (c.countMuris(67) == 0) {
        const qint64 b_K = c.countTipi(67);
        if (b_K == 1) {
            fraction(68, 1, 2);
            fraction(69, 1, 2);
        } else if (b_K > 1) {
            const qint64 BKKO = c.countMuris(68);
            const qint64 BKKK = c.countMuris(69);
            c.br = 2 * BKKO + BKKK;
            const qint64 denominator = Calculation::product(3, c.br);
            fraction(68, 4, denominator);
            fraction(69, 2, denominator);
        }
    }
}

void GrandparentAndSiblingKindred::ZE_A_K_cucuklari()
{
    if (c.method == Method::EbuYusuf) {
        // Sons two parts, daughters one, whichever uterine sibling they descend from.
        out.ZE_PAYLASTIR(c.ze, {{60, 2}, {61, 1}, {62, 2}, {63, 1}});
        return;
    }
    uterineLines(); // the return settles the rest among them
}
