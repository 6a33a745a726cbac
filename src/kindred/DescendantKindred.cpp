#include "DescendantKindred.h"

#include "calc/Calculation.h"

using Method = Calculation::KindredMethod;

void DescendantKindred::ZE_KIZINOGLU()
{
    // The daughter's sons (counted by the probe) share with their sisters, two parts to one.
    const qint64 KK = c.countMuris(31);
    if (KK == 0)
        out.ZE_PAYLASTIR(c.ze, {{30, 1}});
    else
        out.ZE_PAYLASTIR(c.ze, {{30, 2}, {31, 1}});
}

void DescendantKindred::ZE_KIZINKIZI()
{
    out.ZE_PAYLASTIR(c.ze, {{31, 1}});
}

void DescendantKindred::ZE_OGLUNKIZININOGLU()
{
    const qint64 OKK = c.countMuris(33);
    if (OKK == 0)
        out.ZE_PAYLASTIR(c.ze, {{32, 1}});
    else
        out.ZE_PAYLASTIR(c.ze, {{32, 2}, {33, 1}});
}

void DescendantKindred::ZE_OGLUNKIZININKIZI()
{
    out.ZE_PAYLASTIR(c.ze, {{33, 1}});
}

void DescendantKindred::ZE_KIZINOGLUNUN_COCUKLARI()
{
    const qint64 KOO = c.countMuris(34);
    const qint64 KOK = c.countMuris(35);
    const qint64 KKO = c.countMuris(36);
    const qint64 KKK = c.countMuris(37);
    const bool sonsLine = KOO + KOK > 0;
    const bool daughtersLine = KKO + KKK > 0;
    if (c.method == Method::Muhammed) {
        // The sex where the lines part decides first: a daughter's son's child takes two parts
        // whatever its own sex; within a single line the heirs' own sex decides.
        if (sonsLine && !daughtersLine)
            out.ZE_PAYLASTIR(c.ze, {{34, 2}, {35, 1}});
        else if (!sonsLine && daughtersLine)
            out.ZE_PAYLASTIR(c.ze, {{36, 2}, {37, 1}});
        else
            out.ZE_PAYLASTIR(c.ze, {{34, 2}, {35, 2}, {36, 1}, {37, 1}});
    }
    if (c.method == Method::EbuYusuf) {
        // The heirs' own sex alone.
        out.ZE_PAYLASTIR(c.ze, {{34, 2}, {35, 1}, {36, 2}, {37, 1}});
    }
}
