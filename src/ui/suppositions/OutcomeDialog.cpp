/*
 * Collects one outcome for a division's suppositions. Three radio buttons choose a birth, a
 * missing person's return or a judgment of death, and updateEnabled opens only the fields that
 * choice uses: the two counts, the person, or the person and the date. Ok goes through
 * acceptChecked, which keeps the dialog open for a date that is not an exact day. After exec
 * returns Accepted, the caller reads answer(), which packs the chosen kind and field values into
 * an Answer.
 */
#include "OutcomeDialog.h"

#include "suppositions/Suppositions.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

OutcomeDialog::OutcomeDialog(bool birth, const QList<QPair<int, QString>> &missing, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OutcomeDialog"));
    setWindowTitle(tr("Sonucu kaydet"));
    auto *layout = new QVBoxLayout(this);
    m_birth = new QRadioButton(tr("&Doğum"), this);
    m_birth->setObjectName(QStringLiteral("OutcomeBirth"));
    m_returned = new QRadioButton(tr("Kayıp &döndü"), this);
    m_returned->setObjectName(QStringLiteral("OutcomeReturned"));
    m_dead = new QRadioButton(tr("Kaybın ölümüne &hükmedildi"), this);
    m_dead->setObjectName(QStringLiteral("OutcomeJudgedDead"));
    // A birth can be chosen only when a child waits; a return or a death only when there are
    // missing persons to pick from.
    m_birth->setEnabled(birth);
    m_returned->setEnabled(!missing.isEmpty());
    m_dead->setEnabled(!missing.isEmpty());
    (birth ? m_birth : m_returned)->setChecked(true);

    auto *form = new QFormLayout;
    m_sons = new QSpinBox(this);
    m_sons->setObjectName(QStringLiteral("BornSons"));
    // Each count runs from 0 to Suppositions::maxBirth; both at 0 record a stillbirth, as the
    // label below says.
    m_sons->setRange(0, Suppositions::maxBirth);
    m_sons->setAccessibleName(tr("Doğan erkek çocuk sayısı"));
    m_daughters = new QSpinBox(this);
    m_daughters->setObjectName(QStringLiteral("BornDaughters"));
    m_daughters->setRange(0, Suppositions::maxBirth);
    m_daughters->setAccessibleName(tr("Doğan kız çocuk sayısı"));
    m_person = new QComboBox(this);
    m_person->setObjectName(QStringLiteral("OutcomePerson"));
    m_person->setAccessibleName(tr("Kayıp kişi"));
    // Each entry shows the name and keeps the person's number as data, which answer() returns.
    for (const auto &[id, name] : missing)
        m_person->addItem(name, id);
    m_date = new QLineEdit(this);
    m_date->setObjectName(QStringLiteral("JudgmentDate"));
    m_date->setPlaceholderText(tr("YYYY-AA-GG"));
    m_date->setAccessibleName(tr("Ölüm kararının tarihi"));
    // Each row's label is its field's buddy, so the label's mnemonic moves focus to that field.
    const auto row = [&](const QString &text, QWidget *w) {
        auto *label = new QLabel(text, this);
        label->setBuddy(w);
        form->addRow(label, w);
    };
    row(tr("&Erkek:"), m_sons);
    row(tr("&Kız:"), m_daughters);
    row(tr("&Kişi:"), m_person);
    row(tr("&Tarih:"), m_date);
    auto *stillborn = new QLabel(tr("Erkek ve kız sıfır ise çocuk ölü doğmuştur."), this);
    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("OutcomeError"));
    m_error->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("OutcomeButtons"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OutcomeOk"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Kaydet"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Vazgeç"));
    layout->addWidget(m_birth);
    layout->addWidget(m_returned);
    layout->addWidget(m_dead);
    layout->addLayout(form);
    layout->addWidget(stillborn);
    layout->addWidget(m_error);
    layout->addWidget(buttons);
    for (QRadioButton *b : {m_birth, m_returned, m_dead})
        connect(b, &QRadioButton::toggled, this, &OutcomeDialog::updateEnabled);
    // Ok goes to acceptChecked rather than straight to accept, so a bad date keeps the dialog
    // open.
    connect(buttons, &QDialogButtonBox::accepted, this, &OutcomeDialog::acceptChecked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Sets the fields for the button checked at the start.
    updateEnabled();
}

void OutcomeDialog::updateEnabled()
{
    m_sons->setEnabled(m_birth->isChecked());
    m_daughters->setEnabled(m_birth->isChecked());
    m_person->setEnabled(!m_birth->isChecked());
    // The person combo serves both a return and a death, but only a death takes a date.
    m_date->setEnabled(m_dead->isChecked());
}

void OutcomeDialog::acceptChecked()
{
    // An empty date passes. Any other text must parse to an exact day, or else the message shows
    // and focus goes back to the date.
    if (m_dead->isChecked() && !m_date->text().trimmed().isEmpty() &&
        !GenealogyDate::parse(m_date->text().trimmed()).isExactDay()) {
        m_error->setText(tr("Tarih YYYY-AA-GG biçiminde yazılır."));
        m_date->setFocus();
        return;
    }
    accept();
}

OutcomeDialog::Answer OutcomeDialog::answer() const
{
    Answer a;
    a.kind = m_birth->isChecked() ? Kind::Birth : m_returned->isChecked() ? Kind::Returned : Kind::JudgedDead;
    // The counts and the person are filled whatever the kind, and the caller uses only those its
    // kind needs. With no missing persons, the empty combo gives person 0.
    a.sons = m_sons->value();
    a.daughters = m_daughters->value();
    a.person = m_person->currentData().toInt();
    // The date is parsed only for a death; otherwise it stays a default GenealogyDate.
    if (a.kind == Kind::JudgedDead)
        a.date = GenealogyDate::parse(m_date->text().trimmed());
    return a;
}
