/*
 * Builds the count prompt for one kind when the user adds heirs from the list, outside the
 * question flow. It stores what the step window returns through GuidedFlow::storeHeirs.
 */
#include "StepPrompt.h"

#include "GuidedFlow.h"
#include "GuidedState.h"
#include "case/HeirAdmission.h"
#include "case/HeirCatalogue.h"
#include "storage/VarzunError.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace StepPrompt {

StepRequest request(Td &db, int murisId)
{
    const HeirKind *kind = HeirCatalogue::find(murisId);
    if (!kind)
        throw VarzunError(QCoreApplication::translate("StepPrompt", "Bilinmeyen varis türü: %1").arg(murisId));
    StepRequest r;
    r.prompt = QCoreApplication::translate("StepPrompt", "%1 sayısını giriniz.").arg(HeirCatalogue::listName(*kind));
    r.MurisID = murisId;
    r.Turu = kind->Turu;
    r.Tipi = kind->Tipi;
    r.count = 1;
    // The heirs already stored for the kind are passed on, so that storeHeirs holds the new ones
    // to the kind's limit beside them, as with the wives' total.
    r.present = HeirAdmission::countOfKind(db, murisId);
    return r;
}

bool addHeirs(Td &db, GuidedState &state, IStepAsker &asker, int murisId)
{
    // This is set before request can throw for an unknown kind, and it stays at 1 in that case.
    state.AdimAdim = 1;
    const StepRequest r = request(db, murisId);
    const std::optional<QList<HeirAnswers>> answers = asker.askStep(r);
    // Devam records whether the window was answered, and it becomes false on cancel before
    // anything is stored.
    state.Devam = answers.has_value();
    if (!answers)
        return false;
    GuidedFlow::storeHeirs(db, r, *answers);
    return true;
}

} // namespace StepPrompt
