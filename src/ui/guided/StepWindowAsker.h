#pragma once

#include "guided/IStepAsker.h"

class TAdimAdimF;
class TOlenF;

// The question flow asked through the sex window and the step window.
class StepWindowAsker : public IStepAsker
{
public:
    StepWindowAsker(TOlenF &olen, TAdimAdimF &step) : m_olen(olen), m_step(step) {}
    std::optional<int> askSex() override;
    std::optional<QList<HeirAnswers>> askStep(const StepRequest &request) override;

private:
    TOlenF &m_olen;
    TAdimAdimF &m_step;
};
