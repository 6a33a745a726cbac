#include "CreditorDialog.h"

#include "EntryDialogParts.h"
#include "case/IUserPrompt.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CreditorDialog::CreditorDialog(QWidget *parent) : QDialog(parent)
{
    auto *layout = beginEntryDialog(this, u"CreditorDialog"_s, u"Borç"_s);
    auto *form = new QFormLayout;
    m_name = new QLineEdit;
    m_name->setObjectName(u"creditorName"_s);
    m_name->setAccessibleName(u"Alacaklı"_s);
    m_amount = moneyField(u"creditorAmount"_s, u"Borç tutarı"_s, this, [this](const QString &why) {
        if (m_prompt)
            m_prompt->showMessage(why);
    });
    auto *nameLabel = new QLabel(u"&Alacaklı :"_s);
    auto *amountLabel = new QLabel(u"&Tutar :"_s);
    nameLabel->setBuddy(m_name);
    amountLabel->setBuddy(m_amount);
    form->addRow(nameLabel, m_name);
    form->addRow(amountLabel, m_amount);
    layout->addLayout(form);
    auto *hint = new QLabel(u"Ödenmemiş mehir de murisin borcudur."_s);
    layout->addWidget(hint);
    addEntryButtons(this, layout);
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
        if (amount && m_prompt)
            m_prompt->showMessage(u"Borcun tutarını lira olarak yazınız."_s);
        m_amount->setFocus();
        return;
    }
    m_result = Creditor{m_name->text().trimmed(), amount->liraDigits()};
    QDialog::accept();
}
