#pragma once

#include "case/CaseTypes.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Td;
struct CaseResult;

// The division as a text report (the result window's two kinds) and as the Rapor table.
namespace ResultReport {

// The window's tag: 1 the summary, 2 the summary with every heir's explanation.
enum class Kind
{
    Summary = 1,
    WithExplanations = 2
};

// Whether the report carries the Hanafi / Civil Code comparison after the divisions.
enum class Comparison
{
    Without,
    WithCivilCode
};

// The report lines from the result list. Each line of the particulars is its label, a tab and
// ": " with the value, so its colon can be lined up. With explanations each heir block carries its
// explanation lines in the given language; a language without explanations leaves the blocks
// without them.
// The explanation of one heir row, or nothing where the language has none.
using Explain = std::function<std::optional<QStringList>(qint64 rowId)>;

QStringList lines(const Explain &explain, const CaseResult &result, const Particulars &particulars, Kind kind);

// The heir blocks of a result list (each heir's share, with its explanation for the explained
// kind) and the notes under the list: the report without its head.
QStringList heirBlocks(const Explain &explain, const CaseResult &result, Kind kind);

// Empties Rapor and copies the list into it as the list shows it: the heir lines, one separator
// record after the last heir line, then the total line. Texts are stored whole.
void fillRapor(Td &db, const CaseResult &result);

} // namespace ResultReport
