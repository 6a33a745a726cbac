#pragma once

#include "case/HeirRows.h"
#include "settlement/Settlement.h"
#include "storage/HisseRow.h"

#include <QList>
#include <QString>
#include <QStringList>

class Calculation;

// One heir line of the result list: the heir row's numbers as the calculation left them, and the
// percentage and money texts derived from them ("-" where the row has no denominator).
struct ResultRow
{
    qint64 id = 0;     // the heir row's identifier
    int person = 0;    // the person of the case the row stands for (0 where the case keeps no persons)
    qint64 murisId = 0; // the heir kind
    int lineNo = 0;    // the visible number, 1 for the first line
    QString name;      // the kind's result-list name
    qint64 fixed = 0;  // Hisse_EF
    qint64 residuary = 0; // Hisse_AS
    qint64 radd = 0;   // Hisse_Red
    qint64 kindred = 0; // Hisse_ZE
    qint64 denominator = 0; // Payda
    HeirAnswers answers;
    QString percent;
    QString money;
    qint64 kurus = 0;            // the money as a whole number of kuruş
    qint64 percentHundredths = -1; // -1 where the row has no share
    bool extraKurus = false;     // one kuruş above its exact amount, so that the column adds up
    bool bearsBequest = false;   // its amount carries its part of a bequest it allowed

    qint64 total() const { return fixed + residuary + radd + kindred; }
};

// Column sums of the four share classes.
struct ResultTotals
{
    qint64 fixed = 0;
    qint64 residuary = 0;
    qint64 radd = 0;
    qint64 kindred = 0;

    qint64 total() const { return fixed + residuary + radd + kindred; }
};

// The notes the last calculation left for the explanations, as decimal texts ("0" when not set):
// Edit2 "1" 'awl / "2" Hicariye, Edit3/Edit4 the denominator before/after 'awl, Edit8 "1" son's
// daughters made residuaries, Edit9 the remainder left to the residuaries, Edit10 "1" the mother
// took a third of what the spouse left.
struct CalculationNotes
{
    QString Edit2, Edit3, Edit4, Edit8, Edit9, Edit10;
};

// The whole result list: the heir lines in "ORDER BY Tipi, MurisID, ID" order, their sums, the
// notes, whether the list shows the four answer columns, and the settlement of the estate around
// the division (the money column comes from its net amount).
struct CaseResult
{
    QList<ResultRow> rows;
    ResultTotals totals;
    CalculationNotes notes;
    bool withAnswerColumns = false;
    SettlementInput settlementInput;
    SettlementResult settlement;
    // The lines under the list: debts beyond the estate, who bears a bequest, the rounding.
    QStringList listNotes;

    // The sum of the money column, in kuruş (the net estate whenever anybody inherits).
    qint64 moneyTotal() const;
};

// The result list as texts for a grid or a text table: header cells and pixel widths of the
// columns, one line per heir and then the "TOPLAM" line. Every line has 12 cells (ID, MurisID, NO,
// VARİS TİPİ, EF, AS, RD, ZE, TH, PAYDA, YÜZDE %, HİSSE), or 16 with MÜS, ÖS, EA, EV.
struct ResultTable
{
    QStringList headers;
    QList<int> widths;
    QList<QStringList> lines;
};

// Reads the heir table into the result list and settles the estate over its shares; the notes
// come from the calculation. `received` kuruş are added to the gross estate: what a dead heir
// received from earlier estates. Throws VarzunError on a database error or when an amount of the
// settlement is not plain digits.
CaseResult ListeAl_Turkce(Calculation &calc, const SettlementInput &settlement, bool withAnswerColumns,
                          qint64 received = 0);
// The same with the estate value alone (plain digits) and nothing deducted.
CaseResult ListeAl_Turkce(Calculation &calc, const QString &estateDigits, bool withAnswerColumns);

namespace ResultList {

// The result list of rows already read, in the list's order, with the notes of the run that left them
// and the settlement around them. `persons` gives each row's person; bequests and consent then name
// heirs by person, else by row identifier.
CaseResult build(const QList<HisseRow> &rows, const CalculationNotes &notes, const SettlementInput &settlement,
                 bool withAnswerColumns, qint64 received = 0, const QList<int> &persons = {});

// A share number as the list shows it: "-" below 1.
QString numberCell(qint64 value);
// The grid's cells for a result.
ResultTable table(const CaseResult &result);

} // namespace ResultList
