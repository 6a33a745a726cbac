#include "KindredShareOut.h"

#include "calc/Calculation.h"

#include <QString>

using namespace Qt::StringLiterals;

qint64 KindredShareOut::ZE_PAYLASTIR(qint64 v, const Shares &shares, Statement statement)
{
    // 1. The weighted head count, one count per listed kind.
    QList<qint64> counts;
    counts.reserve(shares.size());
    qint64 heads = 0;
    for (const KindWeight &s : shares) {
        const qint64 n = c.countMuris(s.kind);
        counts << n;
        heads = Calculation::fitting(heads + Calculation::product(s.weight, n));
    }
    c.br = heads;
    if (heads == 0)
        return 1; // nobody listed is present: nothing to write, nothing raised

    // 2./3. Raise by the head count when the amount does not divide; each weight unit then takes v.
    qint64 unit = 0;
    qint64 f = 1;
    if (v % heads != 0) {
        c.PAYDAYUKSELT();
        unit = v;
        f = heads;
    } else {
        unit = v / heads;
    }

    // 4. One statement per listed kind, in the list's order.
    const QString set =
        statement == Statement::AsPAYDA ? u"UPDATE Hisse SET Hisse_AS="_s : u"UPDATE Hisse SET Hisse_ZE="_s;
    const QString denominator = statement == Statement::ZePayda ? u", Payda="_s : u", PAYDA="_s;
    for (qsizetype i = 0; i < shares.size(); ++i) {
        if (counts[i] == 0)
            continue;
        const qint64 numerator = Calculation::product(shares[i].weight, unit);
        c.exec(set + QString::number(numerator) + denominator + QString::number(c.Okek) +
               Calculation::tail(shares[i].kind));
    }
    return f;
}

void KindredShareOut::thirds(qint64 &amount, const QList<qint64 *> &held)
{
    if (amount % 3 == 0)
        return;
    c.br = 3;
    c.PAYDAYUKSELT();
    amount = Calculation::product(amount, 3);
    carry(3, held);
}

void KindredShareOut::carry(qint64 f, const QList<qint64 *> &held)
{
    if (f == 1)
        return;
    for (qint64 *amount : held)
        *amount = Calculation::product(*amount, f);
}
