/*
 * Apportions a whole-unit total among exact parts. Each part gets its floor, and the missing units
 * go one at a time in order of descending remainder. units and raised share the parts' indexes,
 * and so do caps when given.
 */
#include "LargestRemainder.h"

#include "storage/VarzunError.h"

#include <QCoreApplication>
#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace LargestRemainder {

Apportioned apportion(const QList<ExactFraction> &parts, qint64 total)
{
    return apportion(parts, total, {});
}

Apportioned apportion(const QList<ExactFraction> &parts, qint64 total, const QList<qint64> &caps)
{
    Apportioned out;
    BigInt sum;
    QList<ExactFraction> remainders;
    for (const ExactFraction &p : parts) {
        const BigInt f = p.floor();
        out.units << toInt64(f);
        out.raised << false;
        remainders << p - ExactFraction(f);
        sum += f;
    }
    const BigInt missing = BigInt(total) - sum;
    // A negative shortfall, or one larger than the number of parts, means the parts cannot round
    // to the total.
    if (missing.isNegative() || missing > BigInt(parts.size()))
        throw VarzunError(QCoreApplication::translate("Settlement", "Tutarlar toplamı tutmuyor."),
                          QCoreApplication::translate("Settlement", "Eksik birim: %1, parça: %2")
                              .arg(missing.toString())
                              .arg(parts.size()));
    QList<qsizetype> order(parts.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts by descending remainder. The stable sort keeps earlier parts first among equal
    // remainders: three parts of 1/3 with total 1 give the unit to index 0.
    std::stable_sort(order.begin(), order.end(),
                     [&remainders](qsizetype a, qsizetype b) { return remainders[b] < remainders[a]; });
    qint64 left = missing.toInt64();
    for (qsizetype i = 0; left > 0 && i < order.size(); ++i) {
        // A part already at its cap is passed over, and the unit goes to the next remainder.
        if (!caps.isEmpty() && out.units[order[i]] >= caps[order[i]])
            continue;
        ++out.units[order[i]];
        out.raised[order[i]] = true;
        --left;
    }
    // The error is raised only when no caps were given; with caps, the shortfall remains.
    if (left > 0 && caps.isEmpty())
        throw VarzunError(QCoreApplication::translate("Settlement", "Tutarlar toplamı tutmuyor."),
                          QCoreApplication::translate("Settlement", "Eksik birim: %1").arg(left));
    return out;
}

} // namespace LargestRemainder
