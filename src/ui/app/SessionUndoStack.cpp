#include "SessionUndoStack.h"

#include "case/CaseSession.h"

#include <QScopedValueRollback>

// One step of the session's history. The step is already taken when it is pushed, so the redo
// QUndoStack runs at the push does nothing.
class SessionUndoStack::Step : public QUndoCommand
{
public:
    Step(SessionUndoStack &stack, const QString &name) : QUndoCommand(name), m_stack(stack) {}

    void undo() override
    {
        const QScopedValueRollback moving(m_stack.m_moving, true);
        m_stack.m_session.undo();
    }

    void redo() override
    {
        if (!m_taken) {
            m_taken = true;
            return;
        }
        const QScopedValueRollback moving(m_stack.m_moving, true);
        m_stack.m_session.redo();
    }

private:
    SessionUndoStack &m_stack;
    bool m_taken = false;
};

SessionUndoStack::SessionUndoStack(CaseSession &session, QObject *parent) : QUndoStack(parent), m_session(session)
{
    connect(&session, &CaseSession::stepTaken, this, [this](const QString &name) { push(new Step(*this, name)); });
    // A new language renames every step; the commands mirror the session's history one for one.
    connect(&session, &CaseSession::historyRenamed, this, [this] {
        for (int i = 0; i < count(); ++i)
            const_cast<QUndoCommand *>(command(i))->setText(m_session.stepName(i));
        emit undoTextChanged(undoText());
        emit redoTextChanged(redoText());
    });
    connect(&session, &CaseSession::historyReset, this, [this] {
        clear();
        // A case started with entries or opened with answers asked now has no saved state to go back to.
        if (m_session.isModified())
            resetClean();
    });
    connect(&session, &CaseSession::modifiedChanged, this, [this](bool modified) {
        if (m_moving)
            return;
        if (!modified)
            setClean(); // saved
        else if (isClean())
            resetClean(); // changed without a step (an answer the calculation asked for)
    });
}
