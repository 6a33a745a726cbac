#pragma once

#include <QString>

// How the core reaches the user: plain messages with one OK button and the single Yes/No
// question. The windows answer with message boxes; tests and the command line with a script.
class IUserPrompt
{
public:
    virtual ~IUserPrompt() = default;
    virtual void showMessage(const QString &text) = 0;
    virtual bool askYesNo(const QString &caption, const QString &text) = 0;
    // A message with the engine's own text kept apart ("Ayrıntılar" of a message box). Where an
    // answer has no place for it, the message alone is shown.
    virtual void showDetailedMessage(const QString &text, const QString &details)
    {
        Q_UNUSED(details)
        showMessage(text);
    }
};
