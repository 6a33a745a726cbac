#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class CaseSession;
class IUserPrompt;
class QAction;
class QWidget;

// The family of a case to and from genealogy files (GEDCOM), as the window offers it: "Dosya → İçe
// Aktar → GEDCOM..." reads a file and asks for the deceased among its persons, and "Dışa Aktar →
// GEDCOM..." writes the case's family so that the command line divides the file as the window does.
// Every failure is told through the prompt and leaves the open case and the files as they were.
namespace GedcomTransfer {

// Reads the file, lets the user choose the deceased and takes the family as the case, one step of its
// history ("GEDCOM İçe Aktar"). Returns whether the case changed.
bool importFile(CaseSession &session, IUserPrompt &prompt, const QString &path, QWidget *parent);
// Writes the case's family to the file atomically. Returns whether it was written.
bool exportFile(const CaseSession &session, IUserPrompt &prompt, const QString &path);

// Whether a command-line argument names a genealogy file (by its ending, .ged in any case).
bool isGedcomArgument(const QString &argument);

} // namespace GedcomTransfer

// The two commands as actions for the main menu, each asking for a file first.
class GedcomActions : public QObject
{
    Q_OBJECT
public:
    // Asks for a file to read (`save` false) or to write (`save` true); empty when the user cancelled.
    using PathChooser = std::function<QString(QWidget *parent, bool save)>;

    // `window` parents the dialogs; the file dialogs are the platform's unless a chooser is given.
    GedcomActions(CaseSession &session, IUserPrompt &prompt, QWidget *window, PathChooser chooser = {});

    QAction *importAction() const { return m_import; } // "GEDCOM...", for "Dosya → İçe Aktar"
    QAction *exportAction() const { return m_export; } // "GEDCOM...", for "Dosya → Dışa Aktar"

signals:
    // A family was read and is now the case.
    void imported();

protected:
    bool event(QEvent *event) override;

private:
    void retranslate();

    CaseSession &m_session;
    IUserPrompt &m_prompt;
    QWidget *m_window;
    PathChooser m_chooser;
    QAction *m_import;
    QAction *m_export;
};
