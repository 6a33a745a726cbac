/*
 * Asks whether a new heir is one of the persons already in the case, and turns the choice into an
 * Answer. ask() writes the question and fills the combo with a first new-person entry, then one
 * entry per candidate whose item data is its index in the candidate list. After exec the data is
 * read back: a cancel gives the default Cancelled answer, -1 gives a new person, and any other
 * value gives that candidate's person number.
 */
#include "PersonLinkDialog.h"

#include "ui/settlement/EntryDialogParts.h"

#include "settings/ProgramLanguage.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PersonLinkDialog::PersonLinkDialog(QWidget *parent) : QDialog(parent)
{
    auto *layout = beginEntryDialog(this, u"PersonLinkDialog"_s, QString(), 420);
    m_question = new QLabel;
    m_question->setObjectName(u"linkQuestion"_s);
    m_question->setWordWrap(true);
    layout->addWidget(m_question);
    auto *form = new QFormLayout;
    m_person = new QComboBox;
    m_person->setObjectName(u"personChoice"_s);
    m_personLabel = new QLabel;
    m_personLabel->setBuddy(m_person);
    form->addRow(m_personLabel, m_person);
    layout->addLayout(form);
    addEntryButtons(this, layout);
    retranslate();
}

void PersonLinkDialog::retranslate()
{
    setWindowTitle(tr("Mirasçı Hesapta Var mı?"));
    m_person->setAccessibleName(tr("Hesaptaki kişi"));
    m_personLabel->setText(tr("&Kişi :"));
    if (auto *buttons = findChild<QDialogButtonBox *>()) {
        buttons->button(QDialogButtonBox::Ok)->setText(tr("Tamam"));
        buttons->button(QDialogButtonBox::Cancel)->setText(tr("Vazgeç"));
    }
}

void PersonLinkDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The question and the choices are written for each heir when the dialog opens.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

PersonLinkDialog::Answer PersonLinkDialog::ask(const QString &heir, const QList<Candidate> &candidates)
{
    m_question->setText(tr("Yeni mirasçı (%1) hesapta zaten bulunan kişilerden biri mi? Öyleyse onu seçiniz; "
                           "paylarının toplamı bir arada gösterilir.")
                            .arg(heir));
    m_person->clear();
    // Item data -1 marks the new-person choice; candidates use 0 and up, so the two never clash.
    m_person->addItem(tr("Hayır, yeni bir kişi"), -1);
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        // Each entry shows the person's number, a dot and the name; for example, person 4 is
        // listed as "4. " followed by the name.
        m_person->addItem(tr("%1. %2").arg(ProgramLanguage::integer(candidates[i].person), candidates[i].name), int(i));
    }
    // Starts on the new-person entry, so accepting without a change links nothing.
    m_person->setCurrentIndex(0);
    m_person->setFocus();
    // Any result other than Accepted, closing the window included, returns the default Answer:
    // Cancelled, with person 0.
    if (exec() != QDialog::Accepted)
        return {};
    const int chosen = m_person->currentData().toInt();
    if (chosen < 0)
        return {Answer::Choice::NewPerson, {}};
    // The item data is an index into the list passed in, and the answer carries that candidate's
    // person number, not the index.
    return {Answer::Choice::Linked, candidates[chosen].person};
}
