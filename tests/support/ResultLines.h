#pragma once

#include "results/ResultList.h"

#include <QStringList>

using namespace Qt::StringLiterals;

// "kind share/denominator money" of every line of a result list, in the list's order: a division as
// the tests compare it.
inline QStringList resultLines(const CaseResult &result)
{
    QStringList out;
    for (const ResultRow &r : result.rows)
        out << u"%1 %2/%3 %4"_s.arg(r.murisId).arg(r.total()).arg(r.denominator).arg(r.money);
    return out;
}
