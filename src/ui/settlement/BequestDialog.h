#pragma once

#include "settlement/Settlement.h"

#include <QDialog>

#include <optional>

class IUserPrompt;
class QComboBox;
class QLabel;
class QLineEdit;

// Asks for one bequest: to whom (a name, and which heir of the list it is, if one), and an amount
// in lira or a fraction of what the funeral costs and the debts leave ("1/3").
class BequestDialog : public QDialog
{
    Q_OBJECT
public:
    // One heir row the beneficiary may be: its identifier and how the list names it.
    struct HeirChoice
    {
        qint64 heirId;
        QString text;
    };

    explicit BequestDialog(QWidget *parent = nullptr);

    // Shows the dialog; the bequest entered, or nothing when it was cancelled. A value that is not
    // an amount or a fraction is reported through the prompt and the dialog stays open.
    std::optional<Bequest> ask(const QList<HeirChoice> &heirs, IUserPrompt &prompt);

protected:
    void changeEvent(QEvent *event) override;

private:
    void accept() override;
    // Sets every text of the dialog in the current language.
    void retranslate();

    QLabel *m_nameLabel = nullptr;
    QLabel *m_heirLabel = nullptr;
    QLabel *m_valueLabel = nullptr;
    QLabel *m_hint = nullptr;
    QLineEdit *m_name = nullptr;
    QComboBox *m_heir = nullptr;
    QLineEdit *m_value = nullptr;
    IUserPrompt *m_prompt = nullptr;
    std::optional<Bequest> m_result;
};
