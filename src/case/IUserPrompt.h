#pragma once

#include <QString>

// How the core and the windows reach the user: plain messages with one OK button, the single
// Yes/No question of the calculation, and the question before unsaved changes are left. The
// windows answer with message boxes; tests and the command line with a script.
class IUserPrompt
{
public:
    enum class SaveChoice { Save, Discard, Cancel };

    virtual ~IUserPrompt() = default;
    virtual void showMessage(const QString &text) = 0;
    virtual bool askYesNo(const QString &caption, const QString &text) = 0;
    // "Kaydet / Kaydetme / Vazgeç" about unsaved changes. A prompt that cannot ask keeps the
    // changes: it answers Cancel.
    virtual SaveChoice askSaveChanges(const QString &text)
    {
        Q_UNUSED(text);
        return SaveChoice::Cancel;
    }
};
