#pragma once

#include <QList>
#include <QtGlobal>

class Calculation;

// The one share-out of the distant kindred: an amount (a numerator over Okek) divided among
// kinds by weights. When the amount does not divide by the weighted head count, every row and
// Okek are first raised by that count, and the caller raises whatever it still holds alike.
class KindredShareOut
{
public:
    // One listed kind and the weight of each of its heads.
    struct KindWeight
    {
        qint64 kind;
        qint64 weight;
    };
    using Shares = QList<KindWeight>;

    // The column a share-out writes and how its statement spells the denominator.
    enum class Statement
    {
        ZePayda,
        ZePAYDA,
        AsPAYDA
    };

    explicit KindredShareOut(Calculation &calc) : c(calc) {}

    // Writes the shares of v, one statement per listed kind in the list's order, leaves the
    // weighted head count in br and returns the factor f by which every denominator was raised
    // (1, or the head count). Kinds without an eligible heir take no part.
    qint64 ZE_PAYLASTIR(qint64 v, const Shares &shares, Statement statement = Statement::ZePayda);

    // An amount about to be split into 2/3 and 1/3: when it does not divide by 3, every row and
    // Okek are raised by 3, and the amount and every amount still held are tripled.
    void thirds(qint64 &amount, const QList<qint64 *> &held = {});

    // Raises the amounts still held by the factor a share-out handed back.
    static void carry(qint64 f, const QList<qint64 *> &held);

private:
    Calculation &c;
};
