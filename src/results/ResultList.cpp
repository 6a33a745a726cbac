/*
 * Turns the heir table's rows into the result list and then into grid cells. ListeAl_Turkce reads
 * the Hisse rows ordered by Tipi, MurisID, ID and passes them, with the calculation's Edit notes,
 * to ResultList::build. build copies each row's four share classes and its denominator, sums the
 * columns, and asks Settlement::settle for each row's money and percentage. table then turns a
 * CaseResult into headers, pixel widths and one line of cells per heir, followed by a TOPLAM line.
 * build reads the settlement's per-heir lists by row index, so it relies on them coming back in
 * the order the shares were given.
 */
#include "ResultList.h"

#include "calc/Calculation.h"
#include "case/HeirCatalogue.h"
#include "settings/ProgramLanguage.h"
#include "settlement/SettlementTexts.h"
#include "storage/HisseRow.h"
#include "storage/Td.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

QString mark(bool v)
{
    return v ? u"√"_s : u"×"_s;
}

} // namespace

// Only the gross digits are set here; every other settlement field keeps its default, and nothing
// received is added.
CaseResult ListeAl_Turkce(Calculation &calc, const QString &estateDigits, bool withAnswerColumns)
{
    SettlementInput settlement;
    settlement.grossDigits = estateDigits;
    return ListeAl_Turkce(calc, settlement, withAnswerColumns);
}

qint64 CaseResult::moneyTotal() const
{
    qint64 sum = 0;
    for (const ResultRow &r : rows)
        sum += r.kurus;
    return sum;
}

CaseResult ListeAl_Turkce(Calculation &calc, const SettlementInput &settlement, bool withAnswerColumns, qint64 received)
{
    QList<HisseRow> rows;
    // This is the calculation's own HisseT query, reused. It is closed before its SQL is replaced
    // and closed again once every row has been read.
    DbQuery &t = calc.db().HisseT;
    t.close();
    t.setSql(u"SELECT * FROM Hisse ORDER BY Tipi, MurisID, ID"_s);
    t.open();
    for (t.first(); !t.eof(); t.next())
        rows << HisseRow::read(t);
    t.close();
    // The braces follow the field order of CalculationNotes, so Edit2 lands in Edit2 and so on
    // through Edit10.
    const CalculationNotes notes{calc.Edit2, calc.Edit3, calc.Edit4, calc.Edit8, calc.Edit9, calc.Edit10};
    return ResultList::build(rows, notes, settlement, withAnswerColumns, received);
}

namespace ResultList {

CaseResult build(const QList<HisseRow> &rows, const CalculationNotes &notes, const SettlementInput &settlement,
                 bool withAnswerColumns, qint64 received, const QList<int> &persons)
{
    CaseResult result;
    result.withAnswerColumns = withAnswerColumns;
    result.settlementInput = settlement;
    result.notes = notes;
    // k counts every row, including those without a denominator, so lineNo runs 1, 2, 3… in list
    // order.
    int k = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const HisseRow &r = rows[i];
        const HeirKind *kind = HeirCatalogue::find(r.MurisID);
        ResultRow row;
        row.id = r.ID;
        // When persons is shorter than rows, the remaining rows get person 0.
        row.person = i < persons.size() ? persons[i] : 0;
        row.murisId = r.MurisID;
        row.lineNo = ++k;
        row.name = kind ? HeirCatalogue::resultName(*kind) : QString();
        row.fixed = r.Hisse_EF;
        row.residuary = r.Hisse_AS;
        row.radd = r.Hisse_Red;
        row.kindred = r.Hisse_ZE;
        row.denominator = r.Payda;
        row.answers = {r.Musluman != 0, r.OlumSebep != 0, r.EvAl != 0, r.EvVer != 0};
        result.totals.fixed += r.Hisse_EF;
        result.totals.residuary += r.Hisse_AS;
        result.totals.radd += r.Hisse_Red;
        result.totals.kindred += r.Hisse_ZE;
        result.rows << row;
    }

    // The money and the percentages, each rounded as a column so that it adds up. Bequests and consent
    // name an heir by his person where the rows have persons, else by the row.
    QList<HeirShare> shares;
    for (const ResultRow &row : std::as_const(result.rows))
        shares << HeirShare{persons.isEmpty() ? row.id : row.person, row.total(), row.denominator};
    result.settlement = Settlement::settle(settlement, shares, received);
    for (qsizetype i = 0; i < result.rows.size(); ++i) {
        ResultRow &row = result.rows[i];
        // A row with no denominator still took a place in shares but reads nothing back. It keeps
        // kurus 0 and percentHundredths -1, so it adds nothing to moneyTotal.
        if (row.denominator < 1) {
            row.percent = row.money = u"-"_s;
            continue;
        }
        row.kurus = result.settlement.heirAmounts[i];
        row.percentHundredths = result.settlement.percentHundredths[i];
        row.extraKurus = result.settlement.heirRaised[i];
        row.bearsBequest = result.settlement.heirBearsBequest[i];
        row.money = ProgramLanguage::hundredths(row.kurus);
        // A negative hundredths value from the settlement is shown as 0 percent rather than as a
        // negative figure.
        row.percent = row.percentHundredths < 0 ? ProgramLanguage::percent(0)
                                                : ProgramLanguage::percent(row.percentHundredths);
    }
    QStringList names;
    for (const ResultRow &row : std::as_const(result.rows))
        names << row.name;
    result.listNotes = SettlementTexts::listNotes(settlement, result.settlement, names);
    return result;
}

QString numberCell(qint64 value)
{
    // Zero and negative values both print as "-"; for example, 3 prints through
    // ProgramLanguage::integer as the heir's count.
    return value < 1 ? u"-"_s : ProgramLanguage::integer(value);
}

ResultTable table(const CaseResult &result)
{
    ResultTable table;
    // The column headings of the result list: fixed shares, residuary, return, distant kindred, the
    // heir's total over the common denominator.
    table.headers = {QString(),
                     QString(),
                     QCoreApplication::translate("ResultList", "NO"),
                     QCoreApplication::translate("ResultList", "VARİS TİPİ"),
                     QCoreApplication::translate("ResultList", "EF"),
                     QCoreApplication::translate("ResultList", "AS"),
                     QCoreApplication::translate("ResultList", "RD"),
                     QCoreApplication::translate("ResultList", "ZE"),
                     QCoreApplication::translate("ResultList", "TH"),
                     QCoreApplication::translate("ResultList", "PAYDA"),
                     QCoreApplication::translate("ResultList", "YÜZDE %"),
                     QCoreApplication::translate("ResultList", "HİSSE")};
    table.widths = {1, 1, 30, 160, 30, 30, 30, 30, 30, 46, 55, 80};
    if (result.withAnswerColumns) {
        // Muslim, caused the death, adopted in, given away.
        table.headers << QCoreApplication::translate("ResultList", "MÜS") << QCoreApplication::translate("ResultList", "ÖS")
                      << QCoreApplication::translate("ResultList", "EA") << QCoreApplication::translate("ResultList", "EV");
        table.widths << 30 << 30 << 30 << 30;
    }
    for (const ResultRow &r : result.rows) {
        // The first two cells, ID and MurisID, sit under the empty headers in the width-1 columns,
        // so they travel with the line while barely showing.
        QStringList line{QString::number(r.id), QString::number(r.murisId), QString::number(r.lineNo), r.name};
        for (qint64 v : {r.fixed, r.residuary, r.radd, r.kindred, r.total(), r.denominator})
            line << numberCell(v);
        line << r.percent << r.money;
        if (result.withAnswerColumns) {
            line << mark(r.answers.Musluman) << mark(r.answers.OlumSebep) << mark(r.answers.EvAl)
                 << mark(r.answers.EvVer);
        }
        table.lines << line;
    }
    // The total line has one empty cell per header, so it has 12 or 16 cells like the heir lines.
    // Index 9 (PAYDA) and the answer columns stay empty. For example, EF sums of 2 and 3 give 5
    // under EF.
    QStringList total(table.headers.size());
    total[3] = QCoreApplication::translate("ResultList", "TOPLAM");
    const ResultTotals &s = result.totals;
    total[4] = numberCell(s.fixed);
    total[5] = numberCell(s.residuary);
    total[6] = numberCell(s.radd);
    total[7] = numberCell(s.kindred);
    total[8] = numberCell(s.total());
    // The column sums of the percentages and the money, where anybody has a share.
    if (result.settlement.percentTotal > 0) {
        total[10] = ProgramLanguage::percent(result.settlement.percentTotal);
        // moneyTotal sums every row's kurus, rows without a denominator adding 0, so the HİSSE
        // total matches the column above it.
        total[11] = ProgramLanguage::hundredths(result.moneyTotal());
    }
    table.lines << total;
    return table;
}

} // namespace ResultList
