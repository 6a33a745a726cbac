#pragma once

#include "IStepAsker.h"

struct GuidedState;
class Td;

// The step window as count prompt: in the step-by-step mode a double click on a heir list asks
// how many heirs of the kind to add and their answers, instead of adding one eligible heir.
namespace StepPrompt {

// The prompt is the kind's list name followed by " sayısını giriniz.", the count starts at 1, and
// the heirs of the kind already in the case are counted so that the wives stay four in total.
StepRequest request(Td &db, int murisId);

// Asks through the step window and stores the heirs it returns. Returns false when the user
// cancelled: nothing is stored (the window's cancel has already recomputed). Throws VarzunError.
bool addHeirs(Td &db, GuidedState &state, IStepAsker &asker, int murisId);

} // namespace StepPrompt
