#include "LargestRemainder.h"

#include "storage/VarzunError.h"

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace LargestRemainder {

Apportioned apportion(const QList<ExactFraction> &parts, qint64 total)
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
    if (missing.isNegative() || missing > BigInt(parts.size()))
        throw VarzunError(u"Tutarlar toplamı tutmuyor."_s,
                          u"Eksik birim: %1, parça: %2"_s.arg(missing.toString()).arg(parts.size()));
    QList<qsizetype> order(parts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&remainders](qsizetype a, qsizetype b) { return remainders[b] < remainders[a]; });
    for (qsizetype i = 0, left = qsizetype(missing.toInt64()); left > 0; ++i, --left) {
        ++out.units[order[i]];
        out.raised[order[i]] = true;
    }
    return out;
}

} // namespace LargestRemainder
