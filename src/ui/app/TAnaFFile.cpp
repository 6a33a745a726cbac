// The main window's "Dosya" menu: new, open, save, save as, the recent files, the PDF export and
// quitting, with the question about unsaved changes before a case is left. Files are read and
// written by the core; the window asks for names and shows what happened.

#include "TAnaF.h"

#include "CalculatorPage.h"
#include "IFileChooser.h"
#include "QtFileChooser.h"
#include "SessionUndoStack.h"
#include "case/CaseSession.h"
#include "case/IUserPrompt.h"
#include "casefile/CaseFile.h"
#include "casefile/RecentFiles.h"
#include "results/FamilyChart.h"
#include "settings/SettingsTexts.h"
#include "storage/VarzunError.h"
#include "ui/family/FamilyTreePrint.h"
#include "ui/results/PdfReport.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QUndoStack>

using namespace Qt::StringLiterals;

namespace {

QAction *fileAction(QMenu *menu, const QString &name, const QKeySequence &keys = {})
{
    QAction *a = menu->addAction(QString());
    a->setObjectName(name);
    if (!keys.isEmpty())
        a->setShortcut(keys);
    return a;
}

// Where the file dialogs start for a case that has no file yet: the documents folder, or the home
// folder where there is none (a dialog given a missing folder would open in the working folder).
QString startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

void TAnaF::buildFileMenu()
{
    m_fileMenu = menuBar()->addMenu(QString());
    m_fileMenu->setObjectName(u"fileMenu"_s);
    m_newAction = fileAction(m_fileMenu, u"newCaseAction"_s, QKeySequence::New);
    m_openAction = fileAction(m_fileMenu, u"openCaseAction"_s, QKeySequence::Open);
    m_saveAction = fileAction(m_fileMenu, u"saveCaseAction"_s, QKeySequence::Save);
    m_saveAsAction = fileAction(m_fileMenu, u"saveCaseAsAction"_s, QKeySequence(u"Ctrl+Shift+S"_s));
    m_recentMenu = m_fileMenu->addMenu(QString());
    m_recentMenu->setObjectName(u"recentMenu"_s);
    m_fileMenu->addSeparator();
    m_pdfAction = fileAction(m_fileMenu, u"exportPdfAction"_s);
    m_fileMenu->addSeparator();
    m_quitAction = fileAction(m_fileMenu, u"quitAction"_s, QKeySequence(u"Ctrl+Q"_s));

    connect(m_newAction, &QAction::triggered, this, &TAnaF::newCaseClick);
    connect(m_openAction, &QAction::triggered, this, &TAnaF::openCaseClick);
    connect(m_saveAction, &QAction::triggered, this, &TAnaF::saveCaseClick);
    connect(m_saveAsAction, &QAction::triggered, this, &TAnaF::saveCaseAsClick);
    connect(m_pdfAction, &QAction::triggered, this, &TAnaF::exportPdfClick);
    connect(m_quitAction, &QAction::triggered, this, &QWidget::close);
    // The list is read when the menu opens, so a file deleted meanwhile does not show.
    connect(m_recentMenu, &QMenu::aboutToShow, this, &TAnaF::rebuildRecentMenu);
    rebuildRecentMenu();
}

void TAnaF::buildEditMenu()
{
    // Undo and redo of the case's steps, each entry carrying the step's name ("Geri Al Mirasçı ekle: Oğlu").
    m_editMenu = menuBar()->addMenu(QString());
    m_editMenu->setObjectName(u"editMenu"_s);
    buildUndoActions();
}

void TAnaF::buildUndoActions()
{
    // The undo stack's commands keep the prefix they were made with, so a new language makes them anew.
    delete m_undoAction;
    delete m_redoAction;
    m_undoAction = m_undo->createUndoAction(m_editMenu, tr("&Geri Al"));
    m_undoAction->setObjectName(u"undoAction"_s);
    m_undoAction->setShortcuts(QKeySequence::Undo);
    m_redoAction = m_undo->createRedoAction(m_editMenu, tr("&Yinele"));
    m_redoAction->setObjectName(u"redoAction"_s);
    m_redoAction->setShortcuts(QKeySequence::Redo);
    m_editMenu->addAction(m_undoAction);
    m_editMenu->addAction(m_redoAction);
}

void TAnaF::retranslateFileMenus()
{
    m_fileMenu->setTitle(tr("&Dosya"));
    m_newAction->setText(tr("&Yeni"));
    m_openAction->setText(tr("&Aç..."));
    m_saveAction->setText(tr("&Kaydet"));
    m_saveAsAction->setText(tr("&Farklı Kaydet..."));
    m_recentMenu->setTitle(tr("&Son Açılanlar"));
    m_pdfAction->setText(tr("&PDF Olarak Kaydet..."));
    m_quitAction->setText(tr("&Çıkış"));
    m_importMenu->setTitle(tr("İçe Ak&tar"));
    m_exportMenu->setTitle(tr("Dışa Akta&r"));
    m_editMenu->setTitle(tr("Dü&zen"));
    m_personMenu->setTitle(tr("&Kişi"));
}

void TAnaF::connectSession()
{
    // The modified mark follows the undo stack's clean state.
    connect(m_undo, &QUndoStack::cleanChanged, this, &TAnaF::updateTitle);
    connect(&m_session, &CaseSession::filePathChanged, this, &TAnaF::updateTitle);
    connect(&m_session, &CaseSession::modeChanged, this, &TAnaF::updateTitle);
    updateTitle();
}

void TAnaF::updateTitle()
{
    const bool hasCase = m_session.hasCase();
    for (QAction *a : {m_saveAction, m_saveAsAction, m_pdfAction})
        a->setEnabled(hasCase);
    const QString programCaption = SettingsTexts::mainWindowCaption();
    if (!hasCase) {
        setWindowTitle(programCaption);
        setWindowModified(false);
        return;
    }
    const QString name =
        m_session.filePath().isEmpty() ? tr("Adsız") : QFileInfo(m_session.filePath()).completeBaseName();
    setWindowTitle(name + u"[*] - "_s + programCaption);
    setWindowModified(isCaseModified());
}

bool TAnaF::isCaseModified() const
{
    return m_session.hasCase() && !m_undo->isClean();
}

IFileChooser &TAnaF::files()
{
    return m_files ? *m_files : QtFileChooser::instance();
}

bool TAnaF::maybeSave()
{
    if (!isCaseModified())
        return true;
    const QString name =
        m_session.filePath().isEmpty() ? tr("Adsız dosya") : QFileInfo(m_session.filePath()).fileName();
    switch (m_prompt.askSaveChanges(
        tr("\"%1\" üzerinde kaydedilmemiş değişiklikler var.\nDeğişiklikler kaydedilsin mi?").arg(name))) {
    case IUserPrompt::SaveChoice::Save:
        return saveCaseClick();
    case IUserPrompt::SaveChoice::Discard:
        return true;
    case IUserPrompt::SaveChoice::Cancel:
        break;
    }
    return false;
}

void TAnaF::newCaseClick()
{
    if (!maybeSave())
        return;
    runAction([&] { m_session.newCase(); });
    m_calculator->showCase();
    AnaSayfa1Click();
}

void TAnaF::openCaseClick()
{
    if (!maybeSave())
        return;
    const QString folder =
        m_session.filePath().isEmpty() ? startFolder() : QFileInfo(m_session.filePath()).absolutePath();
    const QString path = files().openCasePath(this, folder);
    if (!path.isEmpty())
        openCaseFile(path);
}

bool TAnaF::openCaseFile(const QString &path)
{
    // A refused file leaves the case on screen as it was; a case that opened but could not be
    // calculated is shown with its heirs and the reason.
    bool opened = false;
    try {
        m_session.open(path);
        opened = true;
    } catch (const VarzunError &e) {
        reportError(e);
    }
    if (!opened) {
        if (!QFileInfo::exists(path))
            runAction([&] { rememberRecentRemoval(path); });
        return false;
    }
    rememberRecent(path);
    showCalculator();
    return true;
}

bool TAnaF::saveCaseClick()
{
    if (m_session.filePath().isEmpty())
        return saveCaseAsClick();
    return saveCaseTo(m_session.filePath());
}

bool TAnaF::saveCaseAsClick()
{
    const QString path = files().saveCasePath(this, proposedPath(u".varzun"_s));
    return !path.isEmpty() && saveCaseTo(CaseFile::withSuffix(path));
}

bool TAnaF::saveCaseTo(const QString &path)
{
    if (!runAction([&] { m_session.save(path); }))
        return false;
    rememberRecent(path);
    return true;
}

QString TAnaF::proposedPath(const QString &suffix) const
{
    // Beside the case's file, or in the documents (else the home) folder under the deceased's name.
    if (!m_session.filePath().isEmpty()) {
        const QFileInfo file(m_session.filePath());
        return file.absolutePath() + u'/' + file.completeBaseName() + suffix;
    }
    QString name = m_session.particulars().AdiSoyadi.trimmed();
    name.replace(u'/', u'-');
    return QDir(startFolder()).filePath((name.isEmpty() ? tr("Miras") : name) + suffix);
}

void TAnaF::exportPdfClick()
{
    const QString base = proposedPath(u".pdf"_s);
    QString path = files().pdfPath(this, base);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += u".pdf"_s;
    runAction([&] {
        FamilyTreePrint::writePdf(
            m_session.report(ResultReport::Kind::WithExplanations, m_calculator->reportComparison()), path,
            FamilyChart::of(m_session.state(), m_session.outcome()));
    });
}

void TAnaF::rebuildRecentMenu()
{
    m_recentMenu->clear();
    const QStringList paths = RecentFiles::load();
    int n = 0;
    for (const QString &path : paths) {
        QAction *a = m_recentMenu->addAction(u"&%1 %2"_s.arg(++n).arg(QDir::toNativeSeparators(path)));
        a->setObjectName(u"recentFile%1"_s.arg(n));
        connect(a, &QAction::triggered, this, [this, path] {
            if (maybeSave())
                openCaseFile(path);
        });
    }
    m_recentMenu->setEnabled(!paths.isEmpty());
}

void TAnaF::rememberRecent(const QString &path)
{
    runAction([&] { RecentFiles::add(path); });
    rebuildRecentMenu();
}

void TAnaF::rememberRecentRemoval(const QString &path)
{
    RecentFiles::remove(path);
    rebuildRecentMenu();
}

void TAnaF::openArguments(const QStringList &arguments)
{
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    if (!m_openAction->isEnabled())
        return;
    // The last file named wins; each is asked about like "Aç...".
    for (const QString &argument : arguments) {
        if (argument.startsWith(u'-'))
            continue;
        if (maybeSave())
            openCaseFile(argument);
    }
}

void TAnaF::closeEvent(QCloseEvent *event)
{
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}
