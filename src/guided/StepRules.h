#pragma once

#include <QString>
#include <QStringList>

// The rules of the step window: how many heirs of a kind it accepts, which layout its heir lines
// take, and which of the four questions the selection window offers for a kind.
namespace StepRules {

// The count field's own range is 0 to this.
inline constexpr int maxCount = 30;

// 1 for the kinds that exist once (1 to 4, 6, 7, 50 to 54), 4 for the wives, 30 otherwise.
int countLimit(int murisId);

// The count the window keeps for a requested one, given the heirs of the kind already in the case,
// and the message that explains a refusal (empty when the count is kept or merely held to the limit).
struct CountCheck
{
    int count;
    QString refusal;
};
CountCheck checkCount(int murisId, int requested, int present);

// The refusal when wives already present and the new ones would exceed four.
QString wivesRefusal();

// Kinds 1 to 7 and 50 to 54 use five columns (no adoption questions), every other kind seven.
int columnCount(int murisId);
// Headers and pixel widths of the line columns for the kind.
QStringList headers(int murisId);
QList<int> columnWidths(int murisId);

// What the selection window offers for a kind.
enum class Selection {
    AllQuestions,       // the four questions
    NoAdoption,         // kinds 1 to 7: only "Müslüman mı?" and "Ölüme Sebep mi?"
    AdoptionUnlabelled, // kinds 50 to 54: the adoption boxes stay, unticked and without their labels
};
Selection selection(int murisId);

// The yes/no marks of the heir lines.
QString mark(bool yes);
bool isYes(const QString &cell);

} // namespace StepRules
