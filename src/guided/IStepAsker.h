#pragma once

#include "case/HeirRows.h"

#include <QList>
#include <QString>

#include <optional>

// What the step window is given for one question: the prompt, the kind with the class and group
// its rows are stored with, the count the field starts with, and the heirs of the kind already present.
struct StepRequest
{
    QString prompt;
    int MurisID = 0;
    int Turu = 0;
    int Tipi = 0;
    int count = 0;   // 0 in the question flow, 1 as count prompt of a list double click
    int present = 0; // heirs of the kind already in the case (holds the wives' total to four)
};

// How the question flow asks the user: the step windows answer, tests answer from a script.
class IStepAsker
{
public:
    virtual ~IStepAsker() = default;
    // The sex of the deceased: 1 man, 0 woman; nothing when the user cancelled.
    virtual std::optional<int> askSex() = 0;
    // The answers of each heir of the kind (as many as the count entered); nothing when cancelled.
    virtual std::optional<QList<HeirAnswers>> askStep(const StepRequest &request) = 0;
};
