#pragma once

#include <QMainWindow>

#include "storage/VarzunError.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>

class CaseSession;
class DeathDialog;
class IAddressOpener;
class IStepAsker;
class IFileChooser;
class IUserPrompt;
class MoneyEdit;
class QAction;
class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QTimer;
class TABKKF;
class TAdimAdimF;
class TAKardesF;
class TAnneF;
class TBabaF;
class TBilgiF;
class TBKKF;
class TDedeF;
class TGirisF;
class THakkindaF;
class TKariF;
class TKizF;
class TKocaF;
class TNineF;
class TOglunKiziF;
class TOlenF;
class PersonLinkDialog;
class TSecimF;
class TSonucF;
class SettlementPanel;
class TeachingWindow;
class TextBlock;
enum class CalculationMode;
namespace ResultReport {
enum class Kind;
}

// The main window: home page, the reference and calculator tabs, the main menus and the hidden
// fields that mirror the case session for anyone who looks. The open case lives in the session;
// every handler calls the session and shows what it returns.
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
    // Where web addresses open (the browser unless a test gives another).
    void setAddressOpener(IAddressOpener &opener) { m_opener = &opener; }
    // Where the file dialogs come from (the platform's unless a test gives others).
    void setFileChooser(IFileChooser &chooser) { m_files = &chooser; }
    // Runs after every rebuild of the result list (the explanation of the selected line).
    void setAfterListRebuilt(std::function<void()> hook) { m_afterListRebuilt = std::move(hook); }

    // Arguments of the program's command line or of a second start: case files to open.
    void openArguments(const QStringList &arguments);

    // Window shown: data folder, database, language, lists, home page. Safe to run twice.
    void FormShow();
    void AnaSayfa1Click();
    void ListeAl_EFASABE();
    void ListeAl_ZE();

    // Appearance, language, reset and the teaching commands.
    void Style();
    void Lgate1Click();
    void Hakknda1Click();
    void DilDeitir1Click();
    void ProgramSfrla1Click();
    void SonGncellemeTarihi1Click();
    void Button1Click(); // "Git" of the sources page

    // Calculator tab (one handler per user action; each catches and reports the core's errors).
    void DirektHesaplama1Click();
    void AdmAdm1Click();
    void StringGrid2DblClick();
    void StringGrid3DblClick();
    void Ekle(qint64 kind);
    void Sil1Click();
    void mnSil1Click();
    void Yenile1Click();
    // How long typing in the estate field pauses before the money column follows, in ms.
    static constexpr int estateTypingPause = 600;
    // Shows the session's result list in the grid.
    void ListeAl_Turkce();
    // The step-by-step question flow ("Adım Adım Seç"), also run when the mode starts.
    void Button3Click();

    // Result list: the selected heir's explanation in Memo5, the result window (summary or with
    // explanations) and the Rapor copy of the list.
    void StringGrid1Click();
    void SonuGster1Click();
    void SonuGsterAklamal1Click();
    void Yazdr1Click();

    // Heirs who died before the division: the selected heir is marked dead (his own division opens
    // for his heirs), and a death is taken back after a question.
    void markDeadClick();
    void removeDeathClick();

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
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Home page or the tab control over it.
    void setPageControlVisible(bool visible);
    // Shows the tab control with exactly this one tab visible.
    void showOnlyTab(QWidget *tab);
    void hideCalculationTabs();
    void FormCreate();
    void buildMenus();
    void buildFileMenu();
    void buildHomePage();
    void buildCalculatorTab();
    void buildHiddenPanel();
    void applyLanguage(int code);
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
    void connectCalculator();
    // The modal window behind a member, created on first use.
    template<typename W>
    W *dialog(W *&member)
    {
        if (!member) {
            member = new W(this);
            wireDialog(member);
        }
        return member;
    }
    // Connects a newly created modal window and gives it the Turkish captions the others have.
    void wireDialog(QDialog *window);
    TeachingWindow *teachingWindow(const QString &objectName);
    void connectDataForm(QDialog *window);
    void connectResults();
    void connectSession();
    void showReport(ResultReport::Kind kind);
    void startMode(CalculationMode mode);
    // Shows the calculator tab for the session's mode (after a mode starts or a file opens).
    void showCalculator();
    void admitFromList(QTableWidget *grid);
    void recompute();

    // The divisions: the first deceased's (0), each dead heir's own, and the combined table.
    void connectDeaths();
    // The division the calculator shows, -1 for the combined table.
    int shownDivision() const;
    // The division every calculator action works on: the one shown, the first deceased's while the
    // combined table is shown.
    int workingDivision() const;
    // Lists the divisions anew, showing `select` when it is still there (else the first).
    void rebuildDivisionChoice(int select);
    // Whether showing the combined table reports a table too large to calculate (only when the
    // user chose it, not on every refresh).
    enum class TooLarge
    {
        Report,
        Keep
    };
    // Shows a division chosen by the program (after a death is added or taken back).
    void selectDivision(int division);
    void showDivision(TooLarge tooLarge = TooLarge::Report);
    // The combined table in its grid, its stages and notes in the memo.
    void fillCamiaGrid();
    // The lines under a dead heir's list: whose money it shows, which heirs are persons of other divisions.
    QStringList divisionNotes(int division);
    // The heir row of the selected line of the result list, 0 for none or the total line.
    qint64 selectedHeirId() const;
    // The person of the selected line, 0 for none.
    int selectedPerson() const;
    // The person whose later death the command takes back: the selected heir's, else the shown
    // division's deceased (0: none).
    int deathToRemove() const;
    void updateDeathCommands();
    // Asks before rows whose heirs are marked dead go (with their divisions); true to go on.
    bool confirmRemoval(const QList<qint64> &rowIds);
    // The heir rows of a division.
    QList<qint64> rowIds(int division) const;
    // Adds heirs to the shown division through the step windows, then asks which of them are
    // persons already in the case.
    void enterHeirs(const std::function<void(int division, IStepAsker &, QList<int> &added)> &entry);
    // Asks about each new person of the division that may be a person already in the case.
    void askLinks(int division, const QList<int> &added);
    void Edit1Enter();
    void Edit1Exit();
    // Hands the estate field's amount to the session; the list follows when the value changed.
    // While the user only pauses in typing, a text that is no amount yet is left without a word.
    enum class Refusal
    {
        Report,
        Quiet
    };
    void commitEstate(Refusal refusal = Refusal::Report);
    void mirrorSession();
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
    QStackedWidget *m_stack = nullptr;
    QWidget *m_home = nullptr;
    bool m_shownOnce = false;
    // Whether the Turkish captions were set; a window created later gets them too.
    bool m_turkishCaptions = false;
    std::function<void()> m_afterListRebuilt;

    // Controls under their window-design names.
    MoneyEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
              *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
              *CheckBox5 = nullptr, *CheckBox6 = nullptr;
    QWidget *Panel3 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label1 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr, *TabSheet5 = nullptr,
            *TabSheet6 = nullptr, *TabSheet9 = nullptr;
    QTabWidget *PageControl2 = nullptr;
    QWidget *TabSheet7 = nullptr, *TabSheet8 = nullptr;
    QTableWidget *StringGrid1 = nullptr, *StringGrid2 = nullptr, *StringGrid3 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QPushButton *Button2 = nullptr, *Button3 = nullptr;
    QPlainTextEdit *Memo5 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QPushButton *Button1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Yenile1 = nullptr, *Sil1 = nullptr, *mnSil1 = nullptr, *Yazdr1 = nullptr, *SonuGster1 = nullptr,
            *SonuGsterAklamal1 = nullptr;

    QMenu *AnaSayfa1 = nullptr, *HisseHesapla1 = nullptr, *Ayarlar1 = nullptr, *Grnm1 = nullptr;
    QAction *MirasHukuku1 = nullptr, *EshablVarzun1 = nullptr, *ASABE1 = nullptr, *ZevilErham1 = nullptr,
            *Kaynak1 = nullptr, *Lgate1 = nullptr, *Hakknda1 = nullptr;
    QAction *DirektHesaplama1 = nullptr, *AdmAdm1 = nullptr;
    QAction *DilDeitir1 = nullptr, *ProgramSfrla1 = nullptr, *SonGncellemeTarihi1 = nullptr;

    QComboBox *m_divisionChoice = nullptr;
    QTableWidget *m_camiaGrid = nullptr;
    QAction *m_markDeadAction = nullptr, *m_removeDeathAction = nullptr;
    DeathDialog *m_deathDialog = nullptr;
    PersonLinkDialog *m_linkDialog = nullptr;

    QTimer *m_estatePause = nullptr;
    TextBlock *m_settlementSummary = nullptr;
    TextBlock *m_listNotes = nullptr;
    SettlementPanel *m_settlementPanel = nullptr;
    QMenu *m_fileMenu = nullptr, *m_recentMenu = nullptr;
    QAction *m_newAction = nullptr, *m_openAction = nullptr, *m_saveAction = nullptr, *m_saveAsAction = nullptr,
            *m_pdfAction = nullptr, *m_quitAction = nullptr;

    TGirisF *GirisF = nullptr;
    THakkindaF *HakkindaF = nullptr;
    TOlenF *OlenF = nullptr;
    TAdimAdimF *AdimAdimF = nullptr;
    TSecimF *SecimF = nullptr;
    TBabaF *BabaF = nullptr;
    TDedeF *DedeF = nullptr;
    TAKardesF *AKardesF = nullptr;
    TKariF *KariF = nullptr;
    TKocaF *KocaF = nullptr;
    TKizF *KizF = nullptr;
    TOglunKiziF *OglunKiziF = nullptr;
    TABKKF *ABKKF = nullptr;
    TNineF *NineF = nullptr;
    TBKKF *BKKF = nullptr;
    TAnneF *AnneF = nullptr;
    TSonucF *SonucF = nullptr;
    TBilgiF *BilgiF = nullptr;
};
