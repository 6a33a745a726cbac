#pragma once

#include "settlement/ExactFraction.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct CaseOutcome;
struct CaseState;
class GenealogyDate;

// The Hanafi division of a case beside the Civil Code's, person by person: what each heir under either
// takes of the first estate, his reserved portion under the Code, the difference, and the amounts of the
// estate after the funeral costs and the debts. The Hanafi column is what the case's divisions (and the
// combined table of later deaths) give; the Code's is CivilCode::divide over the same family, with the
// same later deaths.
namespace CivilCodeComparison {

// One person who inherits under either division, or the state (Hazine).
struct Row
{
    int person = 0; // 0 for the state
    QString name;
    QString xref;
    QString relation; // to the first deceased, in the program's words; empty where none is known
    // Fractions of the whole first estate.
    ExactFraction hanafi;
    ExactFraction code;
    ExactFraction reserved; // under the Code (506): what a will could not take from him
    // Hundredths of a percent and kuruş, each column rounded as a whole.
    qint64 hanafiPercent = 0, codePercent = 0, reservedPercent = 0;
    qint64 hanafiKurus = 0, codeKurus = 0, reservedKurus = 0;
    // The Code's share explained: the article, the rank, the branch it came down.
    QString explanation;

    bool isState() const { return person == 0; }
    ExactFraction difference() const { return code - hanafi; }
    qint64 differencePercent() const { return codePercent - hanafiPercent; }
    qint64 differenceKurus() const { return codeKurus - hanafiKurus; }
};

struct Comparison
{
    // The Hanafi heirs in the result list's order, then those only the Code names, the state last.
    QList<Row> rows;
    QStringList notes;
    // The first estate after the funeral costs and the debts, in kuruş: what the amounts divide.
    qint64 net = 0;
    // What a will may take under the Code (TMK 505, 506).
    ExactFraction disposable;
    // Why the comparison could not be made (the family's shape, a division too large); no rows then.
    std::optional<QString> failure;

    const Row *row(int person) const;
    bool isEmpty() const { return rows.isEmpty() && !failure; }
};

// The comparison of a case as its session holds it: `outcome` must be computed from `state`. `today`
// orders the deaths as the case's divisions did. An empty comparison without a case.
Comparison compare(const CaseState &state, const CaseOutcome &outcome, const GenealogyDate &today);

// The comparison as a table: the headers and one line of cells per row, then the total line. The
// same columns for the window, the report and the command line.
enum Column
{
    PersonColumn,
    NameColumn,
    RelationColumn,
    HanafiColumn,
    HanafiPercentColumn,
    HanafiAmountColumn,
    CodeColumn,
    CodePercentColumn,
    CodeAmountColumn,
    ReservedColumn,
    ReservedPercentColumn,
    ReservedAmountColumn,
    DifferenceColumn,
    DifferenceAmountColumn,
    ColumnCount
};
QStringList headers();
QStringList cells(const Row &row);
QStringList totalCells(const Comparison &comparison);

// The comparison as report lines: a heading, each person's block with the Code's explanation, the notes.
QStringList reportLines(const Comparison &comparison);

// "Hazine": how the comparison names the state.
QString stateName();

// The comparison view's words, translated with the core's texts.
enum class ViewText
{
    Title,            // "Hanefi / Kanun (TMK)"
    TableLabel,       // "&Paylar:"
    TableName,        // the table's accessible name
    ExplanationLabel, // "&Açıklama:"
    ExplanationName,  // the explanation's accessible name
    NotesLabel,       // "&Notlar:"
    NotesName,        // the notes' accessible name
    IncludeInReport,  // "Karşılaştırmayı &rapora ekle"
    IncludeInReportName,
    NoCase,   // nothing to compare
    NotAnHeir // a person the Code gives nothing
};
QString viewText(ViewText which);
// The line above the table: what the fractions and the amounts are of, and what a will may take.
QString summary(const Comparison &comparison);

} // namespace CivilCodeComparison
