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

// An heir who died before the division, with his own heirs: each is a new person of the case, or
// one already in it (by number: the first division's heirs in entry order, then each death's new
// heirs in turn).
struct DeathDocument
{
    int deceasedPerson = 0;
    QString ownPropertyDigits = QStringLiteral("0");
    bool simultaneous = false; // died with the previous one, or in an unknown order
    std::optional<bool> hicariyeAnswer;
    QList<CaseHeir> heirs;
    QList<int> heirPersons; // per heir, the person he is; 0 for a new person
    // What comes out of his estate before his heirs divide it, his heirs named by their position in
    // `heirs`; its grossDigits is his own property (what he received is reckoned afresh).
    SettlementInput settlement;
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
    QList<DeathDocument> deaths; // in the order they happened
};
