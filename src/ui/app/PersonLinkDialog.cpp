#include "PersonLinkDialog.h"

#include "ui/settlement/EntryDialogParts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PersonLinkDialog::PersonLinkDialog(QWidget *parent) : QDialog(parent)
{
    auto *layout = beginEntryDialog(this, u"PersonLinkDialog"_s, u"Mirasçı Hesapta Var mı?"_s, 420);
    m_question = new QLabel;
    m_question->setObjectName(u"linkQuestion"_s);
    m_question->setWordWrap(true);
    layout->addWidget(m_question);
    auto *form = new QFormLayout;
    m_person = new QComboBox;
    m_person->setObjectName(u"personChoice"_s);
    m_person->setAccessibleName(u"Hesaptaki kişi"_s);
    auto *personLabel = new QLabel(u"&Kişi :"_s);
    personLabel->setBuddy(m_person);
    form->addRow(personLabel, m_person);
    layout->addLayout(form);
    addEntryButtons(this, layout);
}

PersonLinkDialog::Answer PersonLinkDialog::ask(const QString &heir, const QList<Candidate> &candidates)
{
    m_question->setText(u"Yeni mirasçı (%1) hesapta zaten bulunan kişilerden biri mi? Öyleyse onu seçiniz; "
                        u"paylarının toplamı bir arada gösterilir."_s.arg(heir));
    m_person->clear();
    m_person->addItem(u"Hayır, yeni bir kişi"_s, -1);
    for (qsizetype i = 0; i < candidates.size(); ++i)
        m_person->addItem(u"%1. %2"_s.arg(candidates[i].person).arg(candidates[i].name), int(i));
    m_person->setCurrentIndex(0);
    m_person->setFocus();
    if (exec() != QDialog::Accepted)
        return {};
    const int chosen = m_person->currentData().toInt();
    if (chosen < 0)
        return {Answer::Choice::NewPerson, {}};
    return {Answer::Choice::Linked, candidates[chosen].person};
}
