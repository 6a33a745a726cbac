#pragma once

#include "Settlement.h"

#include <QStringList>

// The settlement in the program's language: the block from the gross estate to the heirs' net
// amount (the calculator, the report and the command line show the same lines), the notes under
// the result list, and the lines an heir's explanation gains.
namespace SettlementTexts {

// From the gross estate to what the heirs share, with the creditors and the bequests one by one.
QStringList summary(const SettlementInput &input, const SettlementResult &result);

// The notes under the result list: who bears a bequest beyond the third or to an heir, and which
// lines got a kuruş in the rounding. heirNames and the result's heir columns follow the list.
QStringList listNotes(const SettlementInput &input, const SettlementResult &result, const QStringList &heirNames);

// The lines an heir's explanation gains for its amount.
QStringList heirLines(bool extraKurus, bool bearsBequest);

// A creditor as the window, the report and the command line name him: his name, or "Alacaklı 2"
// (his place in the list) when none was given.
QString creditorName(const QList<Creditor> &creditors, qsizetype index);

// How a bequest is written: "Vakıf: 1/3" or "Vakıf: 100.000,00".
QString bequestText(const Bequest &bequest);

} // namespace SettlementTexts
