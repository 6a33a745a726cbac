#pragma once

#include <QUndoStack>

class CaseSession;

// The window's undo stack over the case's own history: each step the session takes becomes one
// command named as the session names it ("Mirasçı ekle: Oğlu", renamed with the language), whose undo and redo move the
// session back and forth. The states live in the session; the stack gives the window its "Düzen"
// entries, Ctrl+Z / Ctrl+Shift+Z and the clean state the modified mark follows (a case opened or
// started already worth saving is not clean; "Kaydet" makes the present step the clean one).
class SessionUndoStack : public QUndoStack
{
    Q_OBJECT
public:
    explicit SessionUndoStack(CaseSession &session, QObject *parent = nullptr);

private:
    class Step;

    CaseSession &m_session;
    // A command is moving the session: its modified mark follows from the stack itself.
    bool m_moving = false;
};
