#pragma once

#include "KindredShareOut.h"

#include <QHash>

class Calculation;

// The cousins: the children of the uterine paternal uncle, of the paternal aunts and of the
// maternal uncles and aunts, shared line by line (a line is the sons and daughters of one kind
// of uncle or aunt, son two parts, daughter one). The father's side takes two thirds beside the
// mother's side; within a side an uncle's line takes two thirds beside an aunt's line. The two
// methods differ only in which lines of a side inherit.
class CousinKindred
{
public:
    explicit CousinKindred(Calculation &calc) : c(calc), out(calc) {}

    void ZE_Akraba_BABA_COCUKLARI();
    void ZE_Akraba_ANA_COCUKLARI();

    void ZE_Akraba_BABA_COCUKLARI_Muhammed();
    void ZE_Akraba_BABA_COCUKLARI_EbuYusuf();
    void ZE_Akraba_ANA_COCUKLARI_Muhammed();
    void ZE_Akraba_ANA_COCUKLARI_EbuYusuf();

    // Kinship strength of a line's uncle or aunt, strongest first: full, consanguine, uterine.
    enum class Strength
    {
        AB,
        B,
        A
    };
    struct Line
    {
        qint64 son;
        qint64 daughter;
        Strength strength;
    };
    // The lines that inherit on one side: the male-root (uncle's) line and the female-root
    // (aunt's) line, either possibly absent.
    struct Heirs
    {
        const Line *male = nullptr;
        const Line *female = nullptr;
        bool any() const { return male || female; }
    };

    enum class Side
    {
        Father,
        Mother
    };

private:
    void countLines(Side side);
    bool present(const Line &line) const;
    Heirs byMuhammed(Side side) const;
    Heirs byEbuYusuf(Side side) const;
    // Shares ze between the two sides and each side between its lines.
    void shareSides(const Heirs &father, const Heirs &mother);
    // Shares one side's part; the amounts still held are raised with every raise.
    void shareSide(const Heirs &heirs, qint64 &part, const QList<qint64 *> &held);
    qint64 shareLine(const Line &line, qint64 amount);

    Calculation &c;
    KindredShareOut out;
    QHash<qint64, qint64> m_count;
};
