#pragma once

#include "calc/Calculation.h"
#include "case/CaseTypes.h"
#include "case/HeirRows.h"
#include "settlement/Settlement.h"

#include <QList>
#include <QString>

#include <optional>

// One heir of a saved case: its kind and four answers, with the shares the case had when it was
// saved (kept for other readers only; opening a case always calculates afresh).
struct CaseHeir
{
    qint64 kind = 0;
    HeirAnswers answers;
    qint64 fixed = 0;
    qint64 residuary = 0;
    qint64 radd = 0;
    qint64 kindred = 0;
    qint64 denominator = 0;
};

// Everything a case file holds: what the user entered, in the order the heirs were entered. In the
// settlement an heir is named by his position in `heirs` (1 for the first), not by a row identifier:
// a bequest's heirId and the consenting heirs.
struct CaseDocument
{
    Particulars particulars;
    SettlementInput settlement; // the gross estate, funeral costs, debts, bequests and consent
    Calculation::KindredMethod method = Calculation::KindredMethod::Muhammed;
    CalculationMode mode = CalculationMode::Direct;
    std::optional<bool> hicariyeAnswer;
    int deceasedSex = 1; // 1 man, 0 woman, as the step-by-step mode asks it
    QList<CaseHeir> heirs;
};
