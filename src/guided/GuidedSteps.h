#pragma once

#include <QList>
#include <QString>

// One question of the step-by-step entry: the kind it asks about, the question flag that guards it
// (the kind itself, except the two spouse questions, which are guarded crosswise), and its prompt.
struct GuidedStep
{
    int MurisID;
    int flag;
    QString prompt;
};

// The questions of the step-by-step entry, from the nearest relative to the most distant.
namespace GuidedSteps {

// The 79 steps in the order they are asked. Kind 63 has no step.
const QList<GuidedStep> &steps();
// The step's prompt in the program's language (the field holds the Turkish source text).
QString prompt(const GuidedStep &step);
// The step that asks about this kind, or nullptr.
const GuidedStep *find(int murisId);

} // namespace GuidedSteps
