#include "CousinKindred.h"

#include "calc/Calculation.h"

#include <span>

using Method = Calculation::KindredMethod;
using Strength = CousinKindred::Strength;
using Line = CousinKindred::Line;

namespace {

// The lines of each side and root, strongest first. The full and consanguine paternal uncles'
// sons are residuaries, so the father's side has a single uncle's line.
const Line fatherUncles[] = {{80, 81, Strength::A}};
const Line fatherAunts[] = {{82, 83, Strength::AB}, {84, 85, Strength::B}, {86, 87, Strength::A}};
const Line motherUncles[] = {{90, 91, Strength::AB}, {92, 93, Strength::B}, {94, 95, Strength::A}};
const Line motherAunts[] = {{96, 97, Strength::AB}, {98, 99, Strength::B}, {100, 101, Strength::A}};

struct SideLines
{
    std::span<const Line> uncles;
    std::span<const Line> aunts;
};

SideLines linesOf(CousinKindred::Side side)
{
    if (side == CousinKindred::Side::Father)
        return {fatherUncles, fatherAunts};
    return {motherUncles, motherAunts};
}

} // namespace

void CousinKindred::countLines(Side side)
{
    // In the order of the lines: uncles' lines first, each son before the daughter.
    const SideLines all = linesOf(side);
    for (std::span<const Line> lines : {all.uncles, all.aunts}) {
        for (const Line &l : lines) {
            m_count[l.son] = c.countMuris(l.son);
            m_count[l.daughter] = c.countMuris(l.daughter);
        }
    }
}

bool CousinKindred::present(const Line &line) const
{
    return m_count.value(line.son) + m_count.value(line.daughter) > 0;
}

CousinKindred::Heirs CousinKindred::byMuhammed(Side side) const
{
    // The strongest strength present on the side decides; at that strength the uncle's line and
    // the aunt's line both inherit.
    const auto [uncles, aunts] = linesOf(side);
    for (Strength s : {Strength::AB, Strength::B, Strength::A}) {
        Heirs h;
        for (const Line &l : uncles) {
            if (l.strength == s && present(l))
                h.male = &l;
        }
        for (const Line &l : aunts) {
            if (l.strength == s && present(l))
                h.female = &l;
        }
        if (h.any())
            return h;
    }
    return {};
}

CousinKindred::Heirs CousinKindred::byEbuYusuf(Side side) const
{
    // Each root by itself: the strongest uncle's line and the strongest aunt's line.
    const auto [uncles, aunts] = linesOf(side);
    Heirs h;
    for (const Line &l : uncles) {
        if (present(l)) {
            h.male = &l;
            break;
        }
    }
    for (const Line &l : aunts) {
        if (present(l)) {
            h.female = &l;
            break;
        }
    }
    return h;
}

qint64 CousinKindred::shareLine(const Line &line, qint64 amount)
{
    return out.ZE_PAYLASTIR(amount, {{line.son, 2}, {line.daughter, 1}}, KindredShareOut::Statement::ZePAYDA);
}

void CousinKindred::shareSide(const Heirs &heirs, qint64 &part, const QList<qint64 *> &held)
{
    if (heirs.male && heirs.female) {
        // Amca_Hisse / Dayi_Hisse two thirds, Hala_Hisse / Teyze_Hisse one third.
        out.thirds(part, held);
        const qint64 maleRoot = 2 * (part / 3);
        qint64 femaleRoot = part / 3;
        qint64 f = shareLine(*heirs.male, maleRoot);
        KindredShareOut::carry(f, {&femaleRoot});
        KindredShareOut::carry(f, held);
        f = shareLine(*heirs.female, femaleRoot);
        KindredShareOut::carry(f, held);
        return;
    }
    const qint64 f = shareLine(heirs.male ? *heirs.male : *heirs.female, part);
    KindredShareOut::carry(f, held);
}

void CousinKindred::shareSides(const Heirs &father, const Heirs &mother)
{
    qint64 Baba_Hisse = 0;
    qint64 Ana_Hisse = 0;
    if (father.any() && mother.any()) {
        out.thirds(c.ze);
        Baba_Hisse = 2 * (c.ze / 3);
        Ana_Hisse = c.ze / 3;
    } else if (father.any()) {
        Baba_Hisse = c.ze;
    } else {
        Ana_Hisse = c.ze;
    }
    // Father's side first; what the mother's side holds is raised with it.
    if (father.any())
        shareSide(father, Baba_Hisse, {&Ana_Hisse});
    if (mother.any())
        shareSide(mother, Ana_Hisse, {});
}

void CousinKindred::ZE_Akraba_BABA_COCUKLARI()
{
    if (c.method == Method::Muhammed)
        ZE_Akraba_BABA_COCUKLARI_Muhammed();
    if (c.method == Method::EbuYusuf)
        ZE_Akraba_BABA_COCUKLARI_EbuYusuf();
}

void CousinKindred::ZE_Akraba_ANA_COCUKLARI()
{
    if (c.method == Method::Muhammed)
        ZE_Akraba_ANA_COCUKLARI_Muhammed();
    if (c.method == Method::EbuYusuf)
        ZE_Akraba_ANA_COCUKLARI_EbuYusuf();
}

// The paternal uncles' daughters (102, 103) need no count here: their probes came first.

void CousinKindred::ZE_Akraba_BABA_COCUKLARI_Muhammed()
{
    const qint64 Ana_sys = c.countTipi(90);
    countLines(Side::Father);
    countLines(Side::Mother);
    shareSides(byMuhammed(Side::Father), Ana_sys > 0 ? byMuhammed(Side::Mother) : Heirs{});
}

void CousinKindred::ZE_Akraba_BABA_COCUKLARI_EbuYusuf()
{
    const qint64 Ana_sys = c.countTipi(90);
    countLines(Side::Father);
    countLines(Side::Mother);
    shareSides(byEbuYusuf(Side::Father), Ana_sys > 0 ? byEbuYusuf(Side::Mother) : Heirs{});
}

void CousinKindred::ZE_Akraba_ANA_COCUKLARI_Muhammed()
{
    countLines(Side::Mother);
    shareSides({}, byMuhammed(Side::Mother));
}

void CousinKindred::ZE_Akraba_ANA_COCUKLARI_EbuYusuf()
{
    countLines(Side::Mother);
    shareSides({}, byEbuYusuf(Side::Mother));
}
