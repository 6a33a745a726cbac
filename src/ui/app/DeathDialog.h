#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class IUserPrompt;
class MoneyEdit;
class QCheckBox;
class QLabel;

// Asks about a heir who died before the estate was divided: the amount he left of his own (plain
// lira, may stay empty), and whether he died together with the heir marked dead before him or in
// an unknown order with him.
class DeathDialog : public QDialog
{
    Q_OBJECT
public:
    struct Answer
    {
        QString ownPropertyDigits; // "0" when nothing was written
        bool simultaneous = false;
    };

    explicit DeathDialog(QWidget *parent = nullptr);

    // `person` names the dead heir; `previous` the heir marked dead before him (empty for the
    // first death, which leaves the second question off). Nothing when cancelled.
    std::optional<Answer> ask(const QString &person, const QString &previous, IUserPrompt &prompt);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    void accept() override;

    QLabel *m_heading = nullptr;
    QLabel *m_ownLabel = nullptr;
    QLabel *m_hint = nullptr;
    MoneyEdit *m_ownProperty = nullptr;
    QCheckBox *m_simultaneous = nullptr;
    IUserPrompt *m_prompt = nullptr;
    std::optional<Answer> m_result;
};
