#pragma once

#include "ScriptedPrompt.h"
#include "calc/Calculation.h"
#include "storage/HisseRow.h"
#include "storage/Td.h"

#include <QList>
#include <QString>

// One in-memory case: the data module, a scripted prompt and the calculation on them.
struct CaseFixture
{
    CaseFixture();

    // "4 11x2 16:g": kinds in entry order, with a count and the flags g (not a Muslim),
    // s (caused the death), a (adopted in), v (given away).
    void add(const QString &heirs);
    // Every row of Hisse, in entry order.
    QList<HisseRow> rows();
    void sql(const QString &statement);

    static inline int serial = 0;
    Td db;
    ScriptedPrompt prompt;
    Calculation calc;
};
