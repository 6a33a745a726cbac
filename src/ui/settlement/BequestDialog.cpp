#include "BequestDialog.h"

#include "EntryDialogParts.h"
#include "settlement/SettlementTexts.h"
#include "case/IUserPrompt.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

BequestDialog::BequestDialog(QWidget *parent) : QDialog(parent)
{
    auto *layout = beginEntryDialog(this, u"BequestDialog"_s, u"Vasiyet"_s);
    auto *form = new QFormLayout;
    m_name = new QLineEdit;
    m_name->setObjectName(u"beneficiaryName"_s);
    m_name->setAccessibleName(u"Vasiyet edilen"_s);
    m_heir = new QComboBox;
    m_heir->setObjectName(u"beneficiaryHeir"_s);
    m_heir->setAccessibleName(u"Mirasçılardan biri mi"_s);
    m_value = new QLineEdit;
    m_value->setObjectName(u"bequestValue"_s);
    m_value->setAccessibleName(u"Tutar veya oran"_s);
    m_value->setPlaceholderText(u"100000 ya da 1/3"_s);
    auto *nameLabel = new QLabel(u"&Kime :"_s);
    auto *heirLabel = new QLabel(u"&Mirasçılardan biri mi :"_s);
    auto *valueLabel = new QLabel(u"&Tutar veya oran :"_s);
    nameLabel->setBuddy(m_name);
    heirLabel->setBuddy(m_heir);
    valueLabel->setBuddy(m_value);
    form->addRow(nameLabel, m_name);
    form->addRow(heirLabel, m_heir);
    form->addRow(valueLabel, m_value);
    layout->addLayout(form);
    auto *hint = new QLabel(u"Oran, teçhiz ve tekfin giderleri ile borçlar düşüldükten sonra kalanın kesridir."_s);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    addEntryButtons(this, layout);
}

std::optional<Bequest> BequestDialog::ask(const QList<HeirChoice> &heirs, IUserPrompt &prompt)
{
    m_prompt = &prompt;
    m_result.reset();
    m_name->clear();
    m_value->clear();
    m_heir->clear();
    m_heir->addItem(u"Hayır, başka biri"_s, qint64(0));
    for (const HeirChoice &h : heirs)
        m_heir->addItem(h.text, h.heirId);
    m_name->setFocus();
    exec();
    return m_result;
}

void BequestDialog::accept()
{
    Bequest b;
    b.heirId = m_heir->currentData().toLongLong();
    b.beneficiary = m_name->text().trimmed();
    if (b.beneficiary.isEmpty() && b.heirId != 0)
        b.beneficiary = m_heir->currentText();
    const QString value = m_value->text().trimmed();
    bool ok;
    if (value.contains(u'/')) {
        // A fraction says what is wrong with it: its terms' length or its size.
        const QString problem = Settlement::fractionProblem(value, b.numerator, b.denominator);
        if (!problem.isEmpty()) {
            if (m_prompt)
                m_prompt->showMessage(problem);
            m_value->setFocus();
            return;
        }
        ok = true;
    } else {
        // An amount is read as every amount field reads it: "100.000" is a hundred thousand.
        const Money::Reading amount = Money::read(value);
        if (!amount.isAmount()) {
            if (m_prompt) {
                const QString orFraction =
                    amount.outcome == Money::Outcome::NotAnAmount ? u" Bir oran \"1/3\" gibi yazılır."_s : QString();
                m_prompt->showMessage(Money::refusal(value, amount.outcome) + orFraction);
            }
            m_value->setFocus();
            return;
        }
        ok = !amount.value().isZero();
        b.amountDigits = amount.value().liraDigits();
    }
    if (!ok) {
        if (m_prompt) {
            m_prompt->showMessage(u"Vasiyet, lira olarak bir tutar (250.000 gibi) ya da 0 ile 1 arasında bir kesir "
                                  u"(\"1/3\" gibi) olmalı."_s);
        }
        m_value->setFocus();
        return;
    }
    m_result = b;
    QDialog::accept();
}
