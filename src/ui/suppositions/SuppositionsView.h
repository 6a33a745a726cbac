#pragma once

#include <QWidget>

#include <functional>

class CaseSession;
class QAction;
class IUserPrompt;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class QVBoxLayout;
class SuppositionChoicesPanel;

// Heirs not yet known in a division: marking its heirs missing or of unsettled sex, adding a child in
// the womb, the views (the settlement page's panel, also offered here), what each heir receives now
// with the reserve on a line of its own, one table per supposition (collapsed until asked for), and
// the outcome recorded with each heir's difference. It renders from the session on every change and
// calls one session action per user action.
class SuppositionsView : public QWidget
{
    Q_OBJECT
public:
    SuppositionsView(CaseSession &session, IUserPrompt &prompt, QWidget *parent = nullptr);

    // The division shown (0 the first deceased's).
    void setDivision(int division);
    int division() const { return m_division; }
    // The views panel, for the settlement page to hold instead (it leaves this view then).
    SuppositionChoicesPanel *takeChoicesPanel();
    // "Sonucu kaydet...": records a birth, a return or a judgment of death for the division shown;
    // enabled while something there is still unknown. For a menu of the main window.
    QAction *recordOutcomeAction() const { return m_recordAction; }

protected:
    void changeEvent(QEvent *event) override;

private:
    // The view's own texts in the current language.
    void retranslate();
    void refresh();
    void refreshMarks();
    void applyMark(int mark, bool on);
    void addUnborn();
    void recordOutcome();
    // Runs a session action; a refusal is reported and the view shows the case as it stays.
    void act(const std::function<void()> &action);

    CaseSession &m_session;
    IUserPrompt &m_prompt;
    int m_division = 0;
    bool m_refreshing = false;

    QGroupBox *m_marks = nullptr;
    QLabel *m_personLabel = nullptr;
    QLabel *m_unbornLabel = nullptr;
    QComboBox *m_person = nullptr;
    QCheckBox *m_missing = nullptr;
    QCheckBox *m_hunsa = nullptr;
    QComboBox *m_unbornKind = nullptr;
    QPushButton *m_addUnborn = nullptr;
    SuppositionChoicesPanel *m_choices = nullptr;
    QLabel *m_status = nullptr;
    QTableWidget *m_now = nullptr;
    QPlainTextEdit *m_notes = nullptr;
    QToolButton *m_toggle = nullptr;
    QWidget *m_tablesBox = nullptr;
    QVBoxLayout *m_tablesLayout = nullptr;
    QPushButton *m_record = nullptr;
    QAction *m_recordAction = nullptr;
    QTableWidget *m_differences = nullptr;
};
