#include "DeathDialog.h"

#include "case/IUserPrompt.h"
#include "ui/settlement/EntryDialogParts.h"
#include "settlement/Settlement.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

DeathDialog::DeathDialog(QWidget *parent) : QDialog(parent)
{
    auto *layout = beginEntryDialog(this, u"DeathDialog"_s, u"Taksimden Önce Vefat"_s, 420);
    m_heading = new QLabel;
    m_heading->setObjectName(u"deathHeading"_s);
    m_heading->setWordWrap(true);
    layout->addWidget(m_heading);
    auto *form = new QFormLayout;
    m_ownProperty = moneyField(u"ownProperty"_s, u"Kendi malı"_s, this, [this](const QString &why) {
        if (m_prompt)
            m_prompt->showMessage(why);
    });
    m_ownProperty->setPlaceholderText(u"yoksa boş bırakınız"_s);
    auto *ownLabel = new QLabel(u"&Kendi malı (TL) :"_s);
    ownLabel->setBuddy(m_ownProperty);
    form->addRow(ownLabel, m_ownProperty);
    layout->addLayout(form);
    auto *hint = new QLabel(u"Kendi malı yalnız onun mirasçılarına geçer; ilk terekeye katılmaz."_s);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    m_simultaneous = new QCheckBox;
    m_simultaneous->setObjectName(u"simultaneous"_s);
    m_simultaneous->setAccessibleName(u"Önceki vefat edenle aynı anda vefat etti"_s);
    layout->addWidget(m_simultaneous);
    addEntryButtons(this, layout);
}

std::optional<DeathDialog::Answer> DeathDialog::ask(const QString &person, const QString &previous, IUserPrompt &prompt)
{
    m_prompt = &prompt;
    m_result.reset();
    m_heading->setText(u"%1 taksimden önce vefat etti. Onun mirasçıları ayrı bir bölümde girilir."_s.arg(person));
    m_ownProperty->clear();
    m_simultaneous->setChecked(false);
    m_simultaneous->setVisible(!previous.isEmpty());
    m_simultaneous->setText(u"%1 ile &aynı anda ya da hangisinin önce öldüğü bilinmeden vefat etti"_s.arg(previous));
    m_ownProperty->setFocus();
    exec();
    return m_result;
}

void DeathDialog::accept()
{
    // An empty field is nothing; a text that is no amount has been reported by the field itself.
    const std::optional<Money> own = m_ownProperty->amount();
    if (!own) {
        m_ownProperty->setFocus();
        return;
    }
    m_result = Answer{own->liraDigits(), !m_simultaneous->isHidden() && m_simultaneous->isChecked()};
    QDialog::accept();
}
