#pragma once

#include <QWidget>

#include <functional>

class BequestDialog;
class CaseSession;
class CreditorDialog;
class IUserPrompt;
class MoneyEdit;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// The calculator's page for what comes out of the estate before the division: the funeral costs,
// the debts, the bequests, the Hanafi view on sharing the third, and which heirs allow more. Every
// change goes to the case session at once; changed() tells the main window to show the new list.
class SettlementPanel : public QWidget
{
    Q_OBJECT
public:
    SettlementPanel(CaseSession &session, IUserPrompt &prompt, QWidget *parent = nullptr);

    // Shows the session's values (after a new case, an opened file, a changed list of heirs).
    void refresh();

signals:
    void changed();

private:
    void commitFuneral();
    void addCreditor();
    void removeCreditor();
    void addBequest();
    void removeBequest();
    void commitView();
    void commitConsent();
    // Runs one change of the session; reports a refusal, and announces a success.
    void apply(const std::function<void()> &change);

    CaseSession &m_session;
    IUserPrompt &m_prompt;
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
};
