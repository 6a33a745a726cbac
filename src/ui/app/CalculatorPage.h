#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class CaseSession;
class DivisionsPane;
class IStepAsker;
class IUserPrompt;
class MainDialogs;
class MoneyEdit;
class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTimer;
class QUndoStack;
class ResultGrid;
class ResultTableModel;
class SettlementPanel;
class TextBlock;
class VarzunError;
enum class CalculationMode;
namespace ResultReport {
enum class Kind;
enum class Comparison;
}

// The calculator page ("Hisse Hesapla"): the heir lists to choose from, the divisions with the
// result list of the one shown and the selected heir's explanation, the estate field, and beside
// the lists the settlement page and any page the main window adds there. The page renders from
// the session's result models and its change signal; every user action is one session call (one
// step of the case's history), and nothing of the case is kept in a widget.
class CalculatorPage : public QWidget
{
    Q_OBJECT
public:
    CalculatorPage(CaseSession &session, IUserPrompt &prompt, MainDialogs &dialogs, QUndoStack &undo,
                   QWidget *parent = nullptr);
    ~CalculatorPage() override;

    // How long typing in the estate field pauses before the money column follows, in ms.
    static constexpr int estateTypingPause = 600;

    // The tab control beside the result list (the heir lists, the settlement page): pages that
    // work beside the lists are added here.
    QTabWidget *sideTabs() const { return PageControl2; }
    // The commands on later deaths, for the main window's menu.
    QAction *markDeadAction() const { return m_markDeadAction; }
    QAction *removeDeathAction() const { return m_removeDeathAction; }
    // The division every calculator action works on (the first deceased's while the combined table
    // is shown).
    int workingDivision() const;
    // Shows this division (a later deceased chosen elsewhere, on the family page).
    void showDivision(int division);
    // Whether the report carries the Civil Code's comparison, and which.
    void setReportComparison(ResultReport::Comparison comparison) { m_reportComparison = comparison; }
    ResultReport::Comparison reportComparison() const { return m_reportComparison; }

    // A new mode: the data form asks for the particulars and the estate (the caller has asked about
    // unsaved changes). Then, once the page is in sight, beginEntry() puts the focus on the first
    // list and starts the step-by-step mode's questions.
    void enterCase(CalculationMode mode);
    void beginEntry();
    // The fields as a window just shown has them: the estate field at "0", the heir lists filled.
    void resetFields();
    // A new, opened or reset case: the first division, the first list, the case's method.
    void showCase();
    // Back to the first side page (the home page is shown).
    void showFirstSidePage();
    // The two heir lists from the catalogue.
    void fillHeirLists();
    // Shows the session's result list in the grid with its notes and explanation.
    void ListeAl_Turkce();
    void updateDeathCommands();

    // One handler per user action; each catches and reports the core's errors.
    void StringGrid2DblClick();
    void StringGrid3DblClick();
    void Ekle(qint64 kind);
    void Sil1Click();
    void mnSil1Click();
    void Yenile1Click();
    // The step-by-step question flow ("Adım Adım Seç"), also run when the mode starts.
    void Button3Click();
    void StringGrid1Click();
    void SonuGster1Click();
    void SonuGsterAklamal1Click();
    void Yazdr1Click();
    void markDeadClick();
    void removeDeathClick();

signals:
    // The division shown or the case changed: what mirrors the working division follows.
    void shown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The page's own texts in the current language.
    void retranslate();
    void buildLists();
    void buildCommands();
    void reportError(const VarzunError &error);
    bool runAction(const std::function<void()> &action);
    void showReport(ResultReport::Kind kind);
    void admitFromList(QTableWidget *grid);
    void recompute();
    int shownDivision() const;
    // The person of the selected line, 0 for none.
    int selectedPerson() const;
    // The person whose later death the command takes back: the selected heir's, else the shown
    // division's deceased (0: none).
    int deathToRemove() const;
    // Asks before rows whose heirs are marked dead go (with their divisions); true to go on.
    bool confirmRemoval(const QList<qint64> &rowIds);
    QList<qint64> rowIds(int division) const;
    // Adds heirs to the shown division through the step windows, then asks which of them are
    // persons already in the case.
    void enterHeirs(const std::function<void(int division, IStepAsker &, QList<int> &added)> &entry);
    void askLinks(int division, const QList<int> &added);
    void Edit1Enter();
    void Edit1Exit();
    // Hands the estate field's amount to the session. While the user only pauses in typing, a
    // text that is no amount yet is left without a word.
    enum class Refusal
    {
        Report,
        Quiet
    };
    void commitEstate(Refusal refusal = Refusal::Report);

    CaseSession &m_session;
    IUserPrompt &m_prompt;
    MainDialogs &m_dialogs;
    QUndoStack &m_undo;

    // Controls under their window-design names.
    DivisionsPane *m_divisions = nullptr;
    ResultGrid *StringGrid1 = nullptr;
    QTableWidget *StringGrid2 = nullptr, *StringGrid3 = nullptr;
    MoneyEdit *Edit1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    QPushButton *Button2 = nullptr, *Button3 = nullptr;
    QPlainTextEdit *Memo5 = nullptr;
    QTabWidget *PageControl2 = nullptr;
    QWidget *TabSheet7 = nullptr, *TabSheet8 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Yenile1 = nullptr, *Sil1 = nullptr, *mnSil1 = nullptr, *Yazdr1 = nullptr, *SonuGster1 = nullptr,
            *SonuGsterAklamal1 = nullptr;
    QAction *m_markDeadAction = nullptr, *m_removeDeathAction = nullptr;
    TextBlock *m_settlementSummary = nullptr;
    TextBlock *m_listNotes = nullptr;
    SettlementPanel *m_settlementPanel = nullptr;
    ResultReport::Comparison m_reportComparison{};
    QTimer *m_estatePause = nullptr;
    ResultTableModel *m_noCase = nullptr;
};
