/*
 * Runs the modal question asked when a heir dies before the division: a heading naming him, an
 * optional own-property amount, and a check box for a death together with the previously marked
 * heir. ask() clears the stored answer and the fields, writes this death's texts, runs the dialog,
 * and returns whatever accept() stored. A cancel leaves the answer empty. The amount field reports
 * unreadable input through the prompt handed to the latest ask(), which the dialog keeps as a
 * pointer.
 */
#include "DeathDialog.h"

#include "case/IUserPrompt.h"
#include "settlement/Settlement.h"
#include "ui/settlement/EntryDialogParts.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

DeathDialog::DeathDialog(QWidget *parent) : QDialog(parent)
{
    auto *layout = beginEntryDialog(this, u"DeathDialog"_s, QString(), 420);
    m_heading = new QLabel;
    m_heading->setObjectName(u"deathHeading"_s);
    m_heading->setWordWrap(true);
    layout->addWidget(m_heading);
    auto *form = new QFormLayout;
    // The field's refusal text goes to the prompt of the latest ask(); before the first ask()
    // m_prompt is null and the message is dropped.
    m_ownProperty = moneyField(u"ownProperty"_s, QString(), this, [this](const QString &why) {
        if (m_prompt)
            m_prompt->showMessage(why);
    });
    m_ownLabel = new QLabel;
    m_ownLabel->setBuddy(m_ownProperty);
    form->addRow(m_ownLabel, m_ownProperty);
    layout->addLayout(form);
    m_hint = new QLabel;
    m_hint->setWordWrap(true);
    layout->addWidget(m_hint);
    m_simultaneous = new QCheckBox;
    m_simultaneous->setObjectName(u"simultaneous"_s);
    layout->addWidget(m_simultaneous);
    addEntryButtons(this, layout);
    retranslate();
}

void DeathDialog::retranslate()
{
    setWindowTitle(tr("Taksimden Önce Vefat"));
    m_ownProperty->setAccessibleName(tr("Kendi malı"));
    m_ownProperty->setPlaceholderText(tr("yoksa boş bırakınız"));
    m_ownLabel->setText(tr("&Kendi malı (TL) :"));
    m_hint->setText(tr("Kendi malı yalnız onun mirasçılarına geçer; ilk terekeye katılmaz."));
    m_simultaneous->setAccessibleName(tr("Önceki vefat edenle aynı anda vefat etti"));
    // The OK and Cancel buttons are those addEntryButtons put in; no member holds them, so they
    // are found by type.
    if (auto *buttons = findChild<QDialogButtonBox *>()) {
        buttons->button(QDialogButtonBox::Ok)->setText(tr("Tamam"));
        buttons->button(QDialogButtonBox::Cancel)->setText(tr("Vazgeç"));
    }
}

void DeathDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The heading and the check box are written for each death when the dialog opens.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

std::optional<DeathDialog::Answer> DeathDialog::ask(const QString &person, const QString &previous, IUserPrompt &prompt)
{
    m_prompt = &prompt;
    // Cleared first so that a cancel or a closed window returns nothing rather than the previous
    // death's answer.
    m_result.reset();
    m_heading->setText(tr("%1 taksimden önce vefat etti. Onun mirasçıları ayrı bir bölümde girilir.").arg(person));
    m_ownProperty->clear();
    m_simultaneous->setChecked(false);
    // For the first death there is no earlier heir, so the box is hidden, and accept() then counts
    // it as unticked.
    m_simultaneous->setVisible(!previous.isEmpty());
    m_simultaneous->setText(tr("%1 ile &aynı anda ya da hangisinin önce öldüğü bilinmeden vefat etti").arg(previous));
    m_ownProperty->setFocus();
    exec();
    return m_result;
}

void DeathDialog::accept()
{
    // An empty field is nothing; a text that is no amount has been reported by the field itself.
    const std::optional<Money> own = m_ownProperty->amount();
    // Returning without QDialog::accept keeps exec() running, so the user can correct the amount
    // before the answer is stored.
    if (!own) {
        m_ownProperty->setFocus();
        return;
    }
    // Only a shown, ticked box counts as simultaneous; for example, ask(name, "", prompt) always
    // gives false here.
    m_result = Answer{own->liraDigits(), !m_simultaneous->isHidden() && m_simultaneous->isChecked()};
    QDialog::accept();
}
