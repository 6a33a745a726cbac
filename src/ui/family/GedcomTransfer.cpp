/*
 * Moves a case's family between GEDCOM files and the session. importFile() reads the file, refuses
 * one without persons, asks GedcomImportDialog for the deceased and replaces the session's state
 * in one named step built by GedcomCase::stateOf(); the reader's warnings are shown only after the
 * case changed. exportFile() turns the session's state back into a family and writes it.
 * GedcomActions wraps both as menu actions that first ask for a path through a chooser, the
 * platform's file dialogs by default, and keeps export enabled only while the case has a deceased,
 * checking again on each change of the session.
 */
#include "GedcomTransfer.h"

#include "GedcomImportDialog.h"
#include "case/CaseSession.h"
#include "case/IUserPrompt.h"
#include "gedcom/GedcomCase.h"
#include "gedcom/GedcomReader.h"
#include "gedcom/GedcomWriter.h"
#include "storage/VarzunError.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace GedcomTransfer {

bool importFile(CaseSession &session, IUserPrompt &prompt, const QString &path, QWidget *parent)
{
    GedcomImport imported;
    try {
        // A reading failure is shown and returns before the dialog opens or the session is
        // touched.
        imported = GedcomReader::readFile(path);
    } catch (const VarzunError &e) {
        // The message names the file and the line.
        prompt.showDetailedMessage(e.message(), e.detail());
        return false;
    }
    // The path is shown with the platform's separators, as the user would type it.
    if (imported.family.persons.isEmpty()) {
        prompt.showMessage(QCoreApplication::translate("GedcomTransfer", "%1 dosyasında hiç kişi yok.")
                               .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    GedcomImportDialog dialog(parent);
    const int deceased = dialog.choose(imported.family, QFileInfo(path).fileName());
    // The dialog returns 0 when the user cancelled, which ends the import with no change.
    if (!deceased)
        return false;
    try {
        // The step's name is passed as a function, so it is translated when it is needed; building
        // the state and replacing it both sit in the try, so a VarzunError from either is shown
        // and the import reports no change.
        session.replaceState([] { return QCoreApplication::translate("GedcomTransfer", "GEDCOM İçe Aktar"); },
                             GedcomCase::stateOf(imported.family, deceased, session.method()));
    } catch (const VarzunError &e) {
        prompt.showDetailedMessage(e.message(), e.detail());
        return false;
    }
    // Warnings come after the replacement has succeeded, one per line in a single message.
    const QStringList warnings = imported.warningMessages();
    if (!warnings.isEmpty())
        prompt.showMessage(warnings.join(u'\n'));
    return true;
}

bool exportFile(const CaseSession &session, IUserPrompt &prompt, const QString &path)
{
    // A deceased of 0 means the case has no family to write, so no file is created.
    if (!session.state().deceased) {
        prompt.showMessage(QCoreApplication::translate("GedcomTransfer", "Dışa aktarılacak bir aile yok."));
        return false;
    }
    try {
        GedcomWriter::writeFile(GedcomCase::familyOf(session.state()), path);
    } catch (const VarzunError &e) {
        prompt.showDetailedMessage(e.message(), e.detail());
        return false;
    }
    return true;
}

bool isGedcomArgument(const QString &argument)
{
    // Options are excluded even when they end in ".ged": "tree.GED" counts as a file, "--out.ged"
    // does not.
    return !argument.startsWith(u'-') && argument.endsWith(u".ged"_s, Qt::CaseInsensitive);
}

} // namespace GedcomTransfer

GedcomActions::GedcomActions(CaseSession &session, IUserPrompt &prompt, QWidget *window, PathChooser chooser)
    : QObject(window), m_session(session), m_prompt(prompt), m_window(window), m_chooser(std::move(chooser))
{
    if (!m_chooser) {
        // The default chooser is only set when the caller gives none.
        m_chooser = [](QWidget *parent, bool save) {
            // Both endings are listed so that upper-case names are offered on file systems that
            // tell case apart.
            const QString filter = tr("GEDCOM dosyaları (*.ged *.GED)");
            return save ? QFileDialog::getSaveFileName(parent, tr("GEDCOM Dışa Aktar"), {}, filter)
                        : QFileDialog::getOpenFileName(parent, tr("GEDCOM İçe Aktar"), {}, filter);
        };
    }
    m_import = new QAction(this);
    m_import->setObjectName(u"gedcomImportAction"_s);
    m_export = new QAction(this);
    m_export->setObjectName(u"gedcomExportAction"_s);
    retranslate();
    connect(m_import, &QAction::triggered, this, [this] {
        const QString path = m_chooser(m_window, false);
        // An empty path means the dialog was cancelled; imported() is emitted only when the case
        // really changed.
        if (!path.isEmpty() && GedcomTransfer::importFile(m_session, m_prompt, path, m_window))
            emit imported();
    });
    connect(m_export, &QAction::triggered, this, [this] {
        QString path = m_chooser(m_window, true);
        if (path.isEmpty())
            return;
        // A name without an ending gets ".ged": "aile" becomes "aile.ged", while "aile.txt" is
        // written as given.
        if (QFileInfo(path).suffix().isEmpty())
            path += u".ged"_s;
        GedcomTransfer::exportFile(m_session, m_prompt, path);
    });
    // The update runs once now for the starting state and again on every change of the session.
    const auto update = [this] { m_export->setEnabled(m_session.state().deceased != 0); };
    connect(&m_session, &CaseSession::changed, this, update);
    update();
}

void GedcomActions::retranslate()
{
    m_import->setText(tr("GEDCOM..."));
    m_import->setStatusTip(tr("Bir soy ağacı dosyasından aileyi okur ve murisi seçtirir."));
    m_export->setText(tr("GEDCOM..."));
    m_export->setStatusTip(tr("Hesabın ailesini bir soy ağacı dosyasına yazar."));
}

bool GedcomActions::event(QEvent *event)
{
    // The window passes a language change on to its children, this one among them.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The event is always passed on, language change included, so the base class still handles it.
    return QObject::event(event);
}
