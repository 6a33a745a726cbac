#pragma once

#include "GuidedState.h"
#include "GuidedSteps.h"
#include "IStepAsker.h"

class Td;

// The step-by-step question flow: asks about one kind of relative after the other, stores the heirs
// of every confirmed step and switches off the questions that a nearer heir makes pointless.
// Every kind is asked at most once, so the flow needs no admission rules.
class GuidedFlow
{
public:
    enum class End { SexCancelled, StepCancelled, Finished };

    GuidedFlow(Td &db, GuidedState &state);

    // A new run: the heir table emptied, every question flag on, the flow marked as running.
    void begin();
    // The sex of the deceased decides which spouse question stays on.
    void setSex(int olen);
    // The next step whose flag is on, or nullptr after the last; the flow moves past it.
    const GuidedStep *nextStep();
    // A confirmed step: first the switch-off rule of the kind, then one row per heir.
    void confirm(const GuidedStep &step, const QList<HeirAnswers> &answers);
    // The user cancelled a window: the remaining questions are not asked.
    void cancel();

    // The sex window and then every step still on, after begin(). Database errors throw VarzunError;
    // the rows of the steps confirmed before stay.
    End run(IStepAsker &asker);

    // What the step window is given for a step: the prompt, count 0, the kind's class and group.
    static StepRequest request(const GuidedStep &step);

    // Stores the heirs of one step window's lines with the given class and group: at most as many
    // as the kind's limit allows beside the `present` ones, without the adoption answers for the
    // kinds that have no such question. Returns the new row identifiers.
    static QList<qint64> storeHeirs(Td &db, const StepRequest &request, const QList<HeirAnswers> &answers);

private:
    Td &m_db;
    GuidedState &m_state;
    qsizetype m_position = 0;
};
