#pragma once

#include <QMainWindow>

#include "storage/VarzunError.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class CalculatorPage;
class CivilCodeView;
class FamilyPage;
class GedcomActions;
class SuppositionsView;
class CaseSession;
class IAddressOpener;
class IFileChooser;
class IUserPrompt;
class MainDialogs;
class ProgramSettings;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QUndoStack;
class SessionUndoStack;
enum class CalculationMode;
namespace ProgramLanguage {
enum class Language;
}

// The main window, a thin hub: the menus, the file commands, the undo stack, the home page and the
// tab control whose pages do the work (the reference pages, the calculator page, and the pages added
// later), and the hidden fields that mirror the case session for anyone who looks. The open case
// lives in the session; the pages render from it and call it.
//
// Hosting a page or a menu added later (each built on the CaseSession&, rendering from its models
// and its `changed` signal, changing the case only through session actions so each change is one
// undo step):
//   window.addPage(page, u"Aile"_s);                                  // a tab beside "Hisse Hesapla"
//   window.addPage(view, u"Varsayımlar"_s, TAnaF::PagePlace::BesideLists); // a tab beside the heir lists
//   QMenu *kisi = window.addMenu(u"&Kişi"_s, u"personMenu"_s);       // before "Ayarlar"
//   kisi->addAction(...);
// The hub shows the added pages whenever the calculator is shown and hides them with it.
class TAnaF : public QMainWindow
{
    Q_OBJECT
public:
    TAnaF(CaseSession &session, IUserPrompt &prompt, QWidget *parent = nullptr);
    ~TAnaF() override;

    // Creates every modal window now, in start-up order. Without it each window is created the
    // first time it is needed, which keeps the start-up short.
    void createDialogs();

    CaseSession &session() { return m_session; }
    // The program's language, look and reset, apart from the case.
    ProgramSettings &settings() { return *m_settings; }
    // Where web addresses open (the browser unless a test gives another).
    void setAddressOpener(IAddressOpener &opener) { m_opener = &opener; }
    // Where the file dialogs come from (the platform's unless a test gives others).
    void setFileChooser(IFileChooser &chooser) { m_files = &chooser; }

    // Where a page added later stands.
    enum class PagePlace
    {
        BesideCalculator, // a tab of the main tab control, shown with "Hisse Hesapla"
        BesideLists       // a tab beside the heir lists and the settlement page
    };
    // Adds a page (the window takes it); returns its tab index in its tab control.
    int addPage(QWidget *page, const QString &title, PagePlace place = PagePlace::BesideCalculator);
    // Adds a menu to the menu bar before "Ayarlar" (the window owns it).
    QMenu *addMenu(const QString &title, const QString &objectName);
    // The case's undo stack: its commands mirror the session's steps.
    QUndoStack &undoStack();
    // Shows the calculator page with the pages beside it (after a mode starts or a file opens).
    void showCalculator();

    // Arguments of the program's command line or of a second start: case files to open.
    void openArguments(const QStringList &arguments);
    // Reads a genealogy file (the deceased chosen from its persons) and shows the family drawn;
    // false when it was refused or the choice cancelled (the open case stays).
    bool importGedcom(const QString &path);
    // The family page in sight.
    void showFamilyPage();
    // Pages added beside the calculator.
    FamilyPage *familyPage() const { return m_familyPage; }
    CivilCodeView *civilCodeView() const { return m_civilCode; }
    SuppositionsView *suppositionsView() const { return m_suppositions; }

    // Window shown: data folder, database, language, lists, home page. Safe to run twice.
    void FormShow();
    void AnaSayfa1Click();

    // Appearance, language, reset and the teaching commands.
    void Style();
    void Lgate1Click();
    void Hakknda1Click();
    void DilDeitir1Click();
    void ProgramSfrla1Click();
    void SonGncellemeTarihi1Click();
    void Button1Click(); // "Git" of the sources page

    // The calculator page's modes, and its result list shown anew (the page also follows every
    // change by itself).
    void DirektHesaplama1Click();
    void AdmAdm1Click();
    void ListeAl_Turkce();
    // The Rapor copy of the result list.
    void Yazdr1Click();

    // The "Dosya" menu.
    void newCaseClick();
    void openCaseClick();
    // Opens this case file in place of the current case (the caller has asked about unsaved
    // changes); false when the file was refused.
    bool openCaseFile(const QString &path);
    // Saves to the case's file, or asks for one; false when nothing was saved.
    bool saveCaseClick();
    bool saveCaseAsClick();
    void exportPdfClick();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Home page or the tab control over it.
    void setPageControlVisible(bool visible);
    // Shows the tab control with exactly this one tab visible.
    void showOnlyTab(QWidget *tab);
    void hideCalculationTabs();
    void FormCreate();
    void buildMenus();
    void buildFileMenu();
    void buildEditMenu();
    void buildHomePage();
    void buildHiddenPanel();
    void buildCasePages();
    // Makes the stored language code the program's (texts, Qt's own texts, direction, the case's
    // computed texts), then sets the show step's verse and captions in it.
    void applyLanguage(int code);
    // The window's own texts in the current language (the captions go over them afterwards).
    void retranslate();
    void retranslateFileMenus();
    void buildUndoActions();
    void retranslateTabScrollButtons();
    // "Hisse Hesapla", with the mode the case is entered in.
    QString calculatorTabText() const;
    // "Ayarlar → Dil": the language kept for the next start and taken at once.
    void chooseLanguage(ProgramLanguage::Language language);
    void checkCurrentLanguage();
    // The captions in the current language over the design's texts, on this window and its dialogs.
    void applyCaptions();
    // The commands that work on the case, off while the database cannot be used.
    void setCalculationCommandsEnabled(bool enabled);
    void MirasHukuku1Click();
    void EshablVarzun1Click();
    void ASABE1Click();
    void ZevilErham1Click();
    void Kaynak1Click();
    void reportError(const VarzunError &error);
    void buildTeachingPages();
    void buildSettingsCommands();
    void connectSession();
    void startMode(CalculationMode mode);
    // The hidden fields follow the division the calculator works on.
    void mirrorSession();
    // Whether the case has changes since it was saved (the undo stack is not at its clean state).
    bool isCaseModified() const;
    void updateTitle();
    void rebuildRecentMenu();
    bool saveCaseTo(const QString &path);
    // A name for a new file of the case with this suffix, for the file dialogs to propose.
    QString proposedPath(const QString &suffix) const;
    void rememberRecent(const QString &path);
    void rememberRecentRemoval(const QString &path);
    // Asks about unsaved changes: true when the caller may go on (saved or discarded).
    bool maybeSave();
    // Runs one user action and reports a core error instead of letting it escape; false on an error.
    bool runAction(const std::function<void()> &action);
    IFileChooser &files();

    CaseSession &m_session;
    IUserPrompt &m_prompt;
    IAddressOpener *m_opener;
    IFileChooser *m_files = nullptr;
    std::unique_ptr<ProgramSettings> m_settings;
    std::unique_ptr<MainDialogs> m_dialogs;
    SessionUndoStack *m_undo = nullptr;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_home = nullptr;
    CalculatorPage *m_calculator = nullptr;
    FamilyPage *m_familyPage = nullptr;
    CivilCodeView *m_civilCode = nullptr;
    SuppositionsView *m_suppositions = nullptr;
    GedcomActions *m_gedcom = nullptr;
    QMenu *m_personMenu = nullptr;
    QMenu *m_languageMenu = nullptr;
    bool m_captionsQueued = false;
    // Pages added beside the calculator, shown with it.
    QList<QWidget *> m_casePages;
    bool m_shownOnce = false;

    // Controls under their window-design names.
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
              *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
              *CheckBox5 = nullptr, *CheckBox6 = nullptr;
    QWidget *Panel3 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label8 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr, *TabSheet5 = nullptr,
            *TabSheet9 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QPushButton *Button1 = nullptr;

    QMenu *AnaSayfa1 = nullptr, *HisseHesapla1 = nullptr, *Ayarlar1 = nullptr, *Grnm1 = nullptr;
    QAction *MirasHukuku1 = nullptr, *EshablVarzun1 = nullptr, *ASABE1 = nullptr, *ZevilErham1 = nullptr,
            *Kaynak1 = nullptr, *Lgate1 = nullptr, *Hakknda1 = nullptr;
    QAction *DirektHesaplama1 = nullptr, *AdmAdm1 = nullptr;
    QAction *DilDeitir1 = nullptr, *ProgramSfrla1 = nullptr, *SonGncellemeTarihi1 = nullptr;

    QMenu *m_fileMenu = nullptr, *m_recentMenu = nullptr, *m_editMenu = nullptr, *m_importMenu = nullptr,
          *m_exportMenu = nullptr;
    QAction *m_newAction = nullptr, *m_openAction = nullptr, *m_saveAction = nullptr, *m_saveAsAction = nullptr,
            *m_pdfAction = nullptr, *m_quitAction = nullptr, *m_undoAction = nullptr, *m_redoAction = nullptr;
};
