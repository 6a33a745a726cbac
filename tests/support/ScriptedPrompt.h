#pragma once

#include "case/IUserPrompt.h"

#include <QList>
#include <QStringList>

// The tests' answer to the questions: records every message and answers the Yes/No and the
// unsaved-changes questions from a script. A question without a scripted answer fails the test.
class ScriptedPrompt : public IUserPrompt
{
public:
    void showMessage(const QString &text) override;
    bool askYesNo(const QString &caption, const QString &text) override;
    SaveChoice askSaveChanges(const QString &text) override;

    void queueAnswer(bool yes) { m_answers << yes; }
    void queueSaveChoice(SaveChoice choice) { m_saveChoices << choice; }
    QStringList messages;
    QStringList questions; // "caption|text"; the save question as "save|text"

private:
    QList<bool> m_answers;
    QList<SaveChoice> m_saveChoices;
};
