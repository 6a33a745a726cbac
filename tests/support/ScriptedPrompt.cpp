/*
 * Each question is logged to questions before its answer is taken, oldest first, from its own
 * queue; an empty queue fails the current test and returns false or Cancel.
 */
#include "ScriptedPrompt.h"

#include <QTest>

using namespace Qt::StringLiterals;

void ScriptedPrompt::showMessage(const QString &text)
{
    messages << text;
}

bool ScriptedPrompt::askYesNo(const QString &caption, const QString &text)
{
    questions << caption + u"|"_s + text;
    if (m_answers.isEmpty()) {
        QTest::qFail("unexpected Yes/No question", __FILE__, __LINE__);
        return false;
    }
    return m_answers.takeFirst();
}

IUserPrompt::SaveChoice ScriptedPrompt::askSaveChanges(const QString &text)
{
    questions << u"save|"_s + text;
    if (m_saveChoices.isEmpty()) {
        QTest::qFail("unexpected unsaved-changes question", __FILE__, __LINE__);
        return SaveChoice::Cancel;
    }
    return m_saveChoices.takeFirst();
}
