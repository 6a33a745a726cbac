/*
 * Serves the question flow with the two modal windows given at construction; each call runs one
 * window with `exec`, and a cancel returns nothing.
 */
#include "StepWindowAsker.h"

#include "TAdimAdimF.h"
#include "TOlenF.h"

std::optional<int> StepWindowAsker::askSex()
{
    if (m_olen.exec() != QDialog::Accepted)
        return std::nullopt;
    return m_olen.Olen();
}

std::optional<QList<HeirAnswers>> StepWindowAsker::askStep(const StepRequest &request)
{
    // The question is set before `exec`, because showing the window builds its lines.
    m_step.prepare(request);
    if (m_step.exec() != QDialog::Accepted)
        return std::nullopt;
    return m_step.answers();
}
