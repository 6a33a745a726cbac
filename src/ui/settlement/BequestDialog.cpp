/*
 * A modal form for one bequest: who receives it, whether that is one of the listed heirs, and the
 * value as a lira amount or a fraction. ask() refills the heir list and runs the dialog. The
 * overridden accept() reads the value, reports a problem through the IUserPrompt given to ask(),
 * and keeps the dialog open. Only a valid entry is stored in m_result, so ask() returns nothing
 * after a cancel.
 */
#include "BequestDialog.h"

#include "EntryDialogParts.h"
#include "case/IUserPrompt.h"
#include "settlement/SettlementTexts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The first choice of the heir list: the beneficiary is no heir.
QString otherBeneficiary()
{
    // This item always sits at index 0 with data 0, which accept() reads as "no heir".
    return BequestDialog::tr("Hayır, başka biri");
}

} // namespace

BequestDialog::BequestDialog(QWidget *parent) : QDialog(parent)
{
    // The caption is empty here and retranslate() sets the window title.
    auto *layout = beginEntryDialog(this, u"BequestDialog"_s, QString());
    auto *form = new QFormLayout;
    m_name = new QLineEdit;
    m_name->setObjectName(u"beneficiaryName"_s);
    m_heir = new QComboBox;
    m_heir->setObjectName(u"beneficiaryHeir"_s);
    m_value = new QLineEdit;
    m_value->setObjectName(u"bequestValue"_s);
    m_nameLabel = new QLabel;
    m_heirLabel = new QLabel;
    m_valueLabel = new QLabel;
    // The buddies let each label's & shortcut move the focus to its field.
    m_nameLabel->setBuddy(m_name);
    m_heirLabel->setBuddy(m_heir);
    m_valueLabel->setBuddy(m_value);
    form->addRow(m_nameLabel, m_name);
    form->addRow(m_heirLabel, m_heir);
    form->addRow(m_valueLabel, m_value);
    layout->addLayout(form);
    m_hint = new QLabel;
    m_hint->setWordWrap(true);
    layout->addWidget(m_hint);
    addEntryButtons(this, layout);
    retranslate();
}

void BequestDialog::retranslate()
{
    setWindowTitle(tr("Vasiyet"));
    m_name->setAccessibleName(tr("Vasiyet edilen"));
    m_heir->setAccessibleName(tr("Mirasçılardan biri mi"));
    m_value->setAccessibleName(tr("Tutar veya oran"));
    m_value->setPlaceholderText(tr("100000 ya da 1/3"));
    m_nameLabel->setText(tr("&Kime :"));
    m_heirLabel->setText(tr("&Mirasçılardan biri mi :"));
    m_valueLabel->setText(tr("&Tutar veya oran :"));
    m_hint->setText(tr("Oran, teçhiz ve tekfin giderleri ile borçlar düşüldükten sonra kalanın kesridir."));
    // Only item 0 is this dialog's own text; the heirs' texts come from the caller and stay as
    // they are. Before the first ask() the list is empty.
    if (m_heir->count() > 0)
        m_heir->setItemText(0, otherBeneficiary());
    retranslateEntryButtons(this);
}

void BequestDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

std::optional<Bequest> BequestDialog::ask(const QList<HeirChoice> &heirs, IUserPrompt &prompt)
{
    // The prompt is kept as a pointer, so it must outlive the exec() that follows.
    m_prompt = &prompt;
    m_result.reset();
    m_name->clear();
    m_value->clear();
    m_heir->clear();
    // Each heir's id rides as item data, so accept() gets the id without matching texts.
    m_heir->addItem(otherBeneficiary(), qint64(0));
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
    // With no name typed but an heir chosen, the heir's list text names the beneficiary. With
    // neither, the beneficiary stays empty.
    if (b.beneficiary.isEmpty() && b.heirId != 0)
        b.beneficiary = m_heir->currentText();
    const QString value = m_value->text().trimmed();
    bool ok;
    // Any slash makes the value a fraction. Settlement::fractionProblem() fills the numerator and
    // denominator and returns an empty string when the fraction is acceptable.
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
                    amount.outcome == Money::Outcome::NotAnAmount ? tr(" Bir oran \"1/3\" gibi yazılır.") : QString();
                m_prompt->showMessage(Money::refusal(value, amount.outcome) + orFraction);
            }
            m_value->setFocus();
            return;
        }
        // A value that reads as an amount but is zero, such as "0", falls through to the general
        // message below.
        ok = !amount.value().isZero();
        b.amountDigits = amount.value().liraDigits();
    }
    if (!ok) {
        if (m_prompt) {
            m_prompt->showMessage(tr("Vasiyet, lira olarak bir tutar (250.000 gibi) ya da 0 ile 1 arasında bir kesir "
                                     "(\"1/3\" gibi) olmalı."));
        }
        m_value->setFocus();
        return;
    }
    // m_result is set only here, after both checks pass, so ask() returns nothing after a cancel.
    m_result = b;
    QDialog::accept();
}
