#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class BequestDialog;
class CaseSession;
class CreditorDialog;
class IUserPrompt;
class MoneyEdit;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// The calculator's page for what comes out of an estate before its division: the funeral costs,
// the debts, the bequests, the Hanafi view on sharing the third, and which heirs allow more. It
// shows one division at a time (the first deceased's, or a dead heir's own), with that division's
// heirs in the consent list. Every change goes to the session at once; changed() tells the main
// window to show the new list.
class SettlementPanel : public QWidget
{
    Q_OBJECT
public:
    SettlementPanel(CaseSession &session, IUserPrompt &prompt, QWidget *parent = nullptr);

    // From now on shows and edits this division's settlement, under its title.
    void showDivision(int division, const QString &title);
    // Shows the session's values (after a new case, an opened file, a changed list of heirs).
    void refresh();

signals:
    void changed();

protected:
    void changeEvent(QEvent *event) override;

private:
    // Sets every text of the page in the current language.
    void retranslate();
    void commitFuneral();
    void addCreditor();
    void removeCreditor();
    void addBequest();
    void removeBequest();
    void commitView();
    void commitConsent();
    // Runs one change of the session; reports a refusal, and announces a success.
    void apply(const std::function<void()> &change);

    // The division shown; the first deceased's when it is gone with its death.
    int division() const;

    CaseSession &m_session;
    int m_division = 0;
    IUserPrompt &m_prompt;
    QLabel *m_title = nullptr;
    QLabel *m_funeralLabel = nullptr;
    QLabel *m_debtsLabel = nullptr;
    QLabel *m_bequestsLabel = nullptr;
    QLabel *m_viewLabel = nullptr;
    QLabel *m_consentLabel = nullptr;
    QPushButton *m_addCreditor = nullptr;
    QPushButton *m_addBequest = nullptr;
    MoneyEdit *m_funeral = nullptr;
    QListWidget *m_creditors = nullptr;
    QListWidget *m_bequests = nullptr;
    QRadioButton *m_ebuHanife = nullptr;
    QRadioButton *m_imameyn = nullptr;
    QComboBox *m_consent = nullptr;
    QListWidget *m_consentingHeirs = nullptr;
    QPushButton *m_removeCreditor = nullptr;
    QPushButton *m_removeBequest = nullptr;
    CreditorDialog *m_creditorDialog = nullptr;
    BequestDialog *m_bequestDialog = nullptr;
    bool m_refreshing = false;
    // Whether the main window has named the division shown (it names it again in a new language).
    bool m_titled = false;
};
