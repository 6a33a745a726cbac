#pragma once

#include "settlement/Money.h"

#include <QLineEdit>

#include <optional>

// The field of every amount in the windows. Typing never changes an amount's value: the text is
// read as what it says ("100.000", "100000,00"), never as its digits run together. A key that can
// make no amount (a letter) is dropped; a pasted or dropped text is read as an amount ("250.000 TL"
// becomes 250000). Kuruş where the field holds whole lira, a third kuruş digit and a thirteenth
// digit of lira are refused at once with a message, the field keeping what it held; a text that is
// still no amount when the field is read ("1.00") is refused then, and the field shows the last
// amount it held again.
class MoneyEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit MoneyEdit(Money::Kurus kurus = Money::Kurus::Refused, QWidget *parent = nullptr);

    // The amount the field holds; for a text that is no amount, the refusal is reported and the
    // field goes back to the last amount it held (nothing is returned).
    std::optional<Money> amount();
    // The amount the text says now, without a word when it is none (while the user is typing).
    std::optional<Money> peek() const;
    // Shows an amount as it is edited: plain lira ("250000"), with kuruş where the field takes them.
    void setAmount(Money amount);

signals:
    // A key, a paste or a reading was refused; the message says why, in Turkish. It is sent once
    // the current event is over, so a message box never opens inside the field's own handling.
    void refused(const QString &message);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    class Validator;
    void refuse(const QString &message);

    Money::Kurus m_kurus;
    // The last text that was an amount: the field's value before an edit that is no amount.
    QString m_lastAmount;
};
