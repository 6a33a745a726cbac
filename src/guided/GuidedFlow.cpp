#include "GuidedFlow.h"

#include "StepLines.h"
#include "SwitchOffRules.h"
#include "case/HeirCatalogue.h"
#include "case/HeirRows.h"
#include "storage/TransactionGuard.h"

GuidedFlow::GuidedFlow(Td &db, GuidedState &state) : m_db(db), m_state(state) {}

void GuidedFlow::begin()
{
    m_state.AdimAdim = 0;
    m_state.Devam = true;
    HeirRows::removeAll(m_db);
    m_state.C.fill(true);
    m_state.C[0] = false; // there is no kind 0
    m_position = 0;
}

void GuidedFlow::setSex(int olen)
{
    m_state.Olen = olen;
    // Flag 4 guards the wives' question, flag 5 the husband's.
    m_state.C[4] = olen == 1;
    m_state.C[5] = olen != 1;
}

const GuidedStep *GuidedFlow::nextStep()
{
    const QList<GuidedStep> &steps = GuidedSteps::steps();
    // Flags are read when the step comes up: an earlier answer may have switched it off.
    while (m_position < steps.size()) {
        const GuidedStep &s = steps[m_position++];
        if (m_state.C[size_t(s.flag)])
            return &s;
    }
    return nullptr;
}

void GuidedFlow::confirm(const GuidedStep &step, const QList<HeirAnswers> &answers)
{
    const StepRequest req = request(step);
    const int count = StepRules::checkCount(step.MurisID, int(answers.size()), req.present).count;
    SwitchOffRules::apply(m_state.C, step.MurisID, count);
    if (count == 0)
        return;
    // The heirs of one step are stored together or not at all.
    TransactionGuard guard(m_db);
    storeHeirs(m_db, req, answers);
    guard.commit();
}

void GuidedFlow::cancel()
{
    m_state.Devam = false;
}

GuidedFlow::End GuidedFlow::run(IStepAsker &asker)
{
    const std::optional<int> sex = asker.askSex();
    if (!sex) {
        cancel();
        return End::SexCancelled;
    }
    setSex(*sex);
    while (const GuidedStep *step = nextStep()) {
        const std::optional<QList<HeirAnswers>> answers = asker.askStep(request(*step));
        if (!answers) {
            cancel();
            return End::StepCancelled;
        }
        confirm(*step, *answers);
    }
    return End::Finished;
}

StepRequest GuidedFlow::request(const GuidedStep &step)
{
    StepRequest r;
    r.prompt = GuidedSteps::prompt(step);
    r.MurisID = step.MurisID;
    if (const HeirKind *k = HeirCatalogue::find(step.MurisID)) {
        r.Turu = k->Turu;
        r.Tipi = k->Tipi;
    }
    r.count = 0;
    // A run starts from an empty table and asks every kind once: nothing of the kind is present.
    r.present = 0;
    return r;
}

QList<qint64> GuidedFlow::storeHeirs(Td &db, const StepRequest &request, const QList<HeirAnswers> &answers)
{
    StepLines lines;
    lines.setKind(request.MurisID, request.present);
    lines.setCount(int(answers.size()));
    for (int r = 1; r <= lines.count(); ++r)
        lines.setAnswers(r, answers[r - 1]);
    QList<qint64> ids;
    for (const HeirAnswers &a : lines.lines())
        ids << HeirRows::append(db, request.MurisID, request.Turu, request.Tipi, a);
    return ids;
}
