#include "LargestRemainder.h"

#include "storage/VarzunError.h"

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace LargestRemainder {

Apportioned apportion(const QList<ExactFraction> &parts, qint64 total)
{
    Apportioned out;
    WideInt sum = 0;
    QList<ExactFraction> remainders;
    for (const ExactFraction &p : parts) {
        const WideInt f = p.floor();
        out.units << toInt64(f);
        out.raised << false;
        remainders << p.remainder();
        sum += f;
    }
    WideInt missing = WideInt(total) - sum;
    if (missing < 0 || missing > WideInt(parts.size()))
        throw VarzunError(u"Tutarlar toplamı tutmuyor."_s,
                          u"Eksik birim: %1, parça: %2"_s.arg(qint64(missing)).arg(parts.size()));
    QList<qsizetype> order(parts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&remainders](qsizetype a, qsizetype b) { return remainders[b] < remainders[a]; });
    for (qsizetype i = 0; missing > 0; ++i, --missing) {
        ++out.units[order[i]];
        out.raised[order[i]] = true;
    }
    return out;
}

} // namespace LargestRemainder
