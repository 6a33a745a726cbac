#pragma once

#include "settlement/Settlement.h"

#include <QDialog>

#include <optional>

class IUserPrompt;
class MoneyEdit;
class QLabel;
class QLineEdit;

// Asks for one debt of the deceased: the creditor's name and the amount in lira.
class CreditorDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CreditorDialog(QWidget *parent = nullptr);

    // The debt entered, or nothing when cancelled.
    std::optional<Creditor> ask(IUserPrompt &prompt);

protected:
    void changeEvent(QEvent *event) override;

private:
    void accept() override;
    // Sets every text of the dialog in the current language.
    void retranslate();

    QLabel *m_nameLabel = nullptr;
    QLabel *m_amountLabel = nullptr;
    QLabel *m_hint = nullptr;
    QLineEdit *m_name = nullptr;
    MoneyEdit *m_amount = nullptr;
    IUserPrompt *m_prompt = nullptr;
    std::optional<Creditor> m_result;
};
