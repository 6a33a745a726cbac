#pragma once

#include <QWidget>

class CaseSession;
class IUserPrompt;
class QComboBox;
class QLabel;

// The views a case takes on heirs not yet known, for the settlement page: how many children are
// reserved for an unborn child, and whose view decides a hünsa's share. Each choice is one step of the
// session; the panel shows the session's values whenever the case changes.
class SuppositionChoicesPanel : public QWidget
{
    Q_OBJECT
public:
    SuppositionChoicesPanel(CaseSession &session, IUserPrompt &prompt, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    // The panel's texts in the current language.
    void retranslate();
    void refresh();

    CaseSession &m_session;
    IUserPrompt &m_prompt;
    QComboBox *m_reserved = nullptr;
    QComboBox *m_view = nullptr;
    QLabel *m_reservedLabel = nullptr;
    QLabel *m_viewLabel = nullptr;
    bool m_refreshing = false;
};
