/*
 * A modal form for one debt of the deceased: the creditor's name and a whole-lira amount. ask()
 * clears the fields and runs the dialog. accept() closes it only when the money field yields a
 * non-zero amount, then stores the trimmed name and the lira digits.
 */
#include "CreditorDialog.h"

#include "EntryDialogParts.h"
#include "case/IUserPrompt.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CreditorDialog::CreditorDialog(QWidget *parent) : QDialog(parent)
{
    auto *layout = beginEntryDialog(this, u"CreditorDialog"_s, QString());
    auto *form = new QFormLayout;
    m_name = new QLineEdit;
    m_name->setObjectName(u"creditorName"_s);
    // m_prompt is null until ask() runs, so refusals made before then are dropped.
    m_amount = moneyField(u"creditorAmount"_s, QString(), this, [this](const QString &why) {
        if (m_prompt)
            m_prompt->showMessage(why);
    });
    m_nameLabel = new QLabel;
    m_amountLabel = new QLabel;
    m_nameLabel->setBuddy(m_name);
    m_amountLabel->setBuddy(m_amount);
    form->addRow(m_nameLabel, m_name);
    form->addRow(m_amountLabel, m_amount);
    layout->addLayout(form);
    m_hint = new QLabel;
    layout->addWidget(m_hint);
    addEntryButtons(this, layout);
    retranslate();
}

void CreditorDialog::retranslate()
{
    setWindowTitle(tr("Borç"));
    m_name->setAccessibleName(tr("Alacaklı"));
    m_amount->setAccessibleName(tr("Borç tutarı"));
    m_nameLabel->setText(tr("&Alacaklı :"));
    m_amountLabel->setText(tr("&Tutar :"));
    m_hint->setText(tr("Ödenmemiş mehir de murisin borcudur."));
    retranslateEntryButtons(this);
}

void CreditorDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

std::optional<Creditor> CreditorDialog::ask(IUserPrompt &prompt)
{
    m_prompt = &prompt;
    m_result.reset();
    m_name->clear();
    m_amount->clear();
    m_name->setFocus();
    exec();
    return m_result;
}

void CreditorDialog::accept()
{
    // A text that is no amount has been reported by the field itself.
    const std::optional<Money> amount = m_amount->amount();
    if (!amount || amount->isZero()) {
        // A missing amount has already been reported by MoneyEdit::amount(). Only a zero amount
        // gets this message, so nothing is reported twice.
        if (amount && m_prompt)
            m_prompt->showMessage(tr("Borcun tutarını lira olarak yazınız."));
        m_amount->setFocus();
        return;
    }
    // The name may be empty; only the amount is checked.
    m_result = Creditor{m_name->text().trimmed(), amount->liraDigits()};
    QDialog::accept();
}
