/*
 * Builds a modal form for one person's details, fills it from a starting answer in `ask`, and
 * copies the widgets back into `m_answer` in `tryAccept` only once both dates can be read. `ask`
 * blocks in `exec`: Ok goes through `tryAccept`, which keeps the window open and shows the reason
 * in the error label, while Cancel makes `ask` return nothing. Which boxes are enabled or visible
 * depends on the purpose and the two flags given to `ask`. `tryAccept` counts a disabled box as
 * unticked, so a tick left in `start` does not reach the answer. The static `readDate` serves both
 * date fields.
 */
#include "PersonEditDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A control with its name for tests and its name for a screen reader, labelled in the form.
template <typename W> W *control(W *w, const char *objectName, const QString &accessible)
{
    w->setObjectName(QString::fromLatin1(objectName));
    w->setAccessibleName(accessible);
    return w;
}

} // namespace

PersonEditDialog::PersonEditDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"PersonEditDialog"_s);
    setModal(true);
    auto *form = new QFormLayout;
    m_name = control(new QLineEdit, "nameEdit", tr("Adı soyadı"));
    m_sex = control(new QComboBox, "sexBox", tr("Cinsiyeti"));
    // Each row carries its enum value as int data, so `ask` finds the row with `findData` and
    // `tryAccept` casts `currentData` back; the order of the rows matters to neither.
    m_sex->addItem(tr("Erkek"), int(Sex::Male));
    m_sex->addItem(tr("Kadın"), int(Sex::Female));
    m_sex->addItem(tr("Bilinmiyor"), int(Sex::Unknown));
    m_birth = control(new QLineEdit, "birthEdit", tr("Doğum tarihi"));
    m_death = control(new QLineEdit, "deathEdit", tr("Ölüm tarihi"));
    for (QLineEdit *date : {m_birth, m_death})
        date->setPlaceholderText(tr("15.01.2024, 1950 ya da ABT 1950"));
    // The box has its own text, so it goes into the form with an empty label.
    m_dead = control(new QCheckBox(tr("Vefat etmiş")), "deadBox", tr("Vefat etmiş"));
    m_religion = control(new QComboBox, "religionBox", tr("Dini"));
    m_religion->addItem(tr("Belirtilmemiş (murisle aynı)"), int(Religion::Unspecified));
    m_religion->addItem(tr("Müslüman"), int(Religion::Muslim));
    m_religion->addItem(tr("Müslüman değil"), int(Religion::Other));
    m_causedDeath =
        control(new QCheckBox(tr("Murisin ölümüne sebep oldu")), "causedDeathBox", tr("Murisin ölümüne sebep oldu"));
    m_adopted =
        control(new QCheckBox(tr("Evlatlık (anne babasına evlatlık bağıyla bağlı)")), "adoptedBox", tr("Evlatlık"));
    m_shared = control(new QComboBox, "sharedParentsBox", tr("Ortak anne baba"));
    m_shared->addItem(tr("Anne ve baba bir"), int(SharedParents::Both));
    m_shared->addItem(tr("Yalnız baba bir"), int(SharedParents::FatherOnly));
    m_shared->addItem(tr("Yalnız anne bir"), int(SharedParents::MotherOnly));
    m_unborn = control(new QCheckBox(tr("Ana rahminde (cenin)")), "unbornBox", tr("Ana rahminde (cenin)"));
    m_missing = control(new QCheckBox(tr("Kayıp")), "missingBox", tr("Kayıp"));
    m_sexUnsettled =
        control(new QCheckBox(tr("Cinsiyeti belirsiz (hünsa)")), "sexUnsettledBox", tr("Cinsiyeti belirsiz (hünsa)"));
    m_note = control(new QPlainTextEdit, "noteEdit", tr("Not"));
    // Tab moves to the next control instead of typing a tab into the note.
    m_note->setTabChangesFocus(true);
    m_note->setMaximumHeight(70);
    m_error = new QLabel;
    m_error->setObjectName(u"errorLabel"_s);
    m_error->setWordWrap(true);
    m_error->setAccessibleName(tr("Hata"));
    // Unlike the labels made by `row`, this one is kept so that `ask` can hide it together with
    // its field.
    m_sharedLabel = new QLabel(tr("&Ortak anne baba:"));
    m_sharedLabel->setBuddy(m_shared);

    // The `&` in each label text gives an Alt shortcut, and the buddy sends that shortcut's focus
    // to the field.
    const auto row = [form](const QString &label, QWidget *field) {
        auto *l = new QLabel(label);
        l->setBuddy(field);
        form->addRow(l, field);
    };
    row(tr("&Adı soyadı:"), m_name);
    row(tr("&Cinsiyeti:"), m_sex);
    row(tr("&Doğum tarihi:"), m_birth);
    row(tr("Ö&lüm tarihi:"), m_death);
    form->addRow(QString(), m_dead);
    row(tr("D&ini:"), m_religion);
    form->addRow(QString(), m_causedDeath);
    form->addRow(QString(), m_adopted);
    form->addRow(m_sharedLabel, m_shared);
    form->addRow(QString(), m_unborn);
    form->addRow(QString(), m_missing);
    form->addRow(QString(), m_sexUnsettled);
    row(tr("&Not:"), m_note);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(u"buttons"_s);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Tamam"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(u"okButton"_s);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Vazgeç"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(u"cancelButton"_s);
    // Ok is routed through `tryAccept` rather than straight to `accept`, so an unreadable date can
    // keep the window open.
    connect(buttons, &QDialogButtonBox::accepted, this, &PersonEditDialog::tryAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A death date means he died.
    connect(m_death, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Only a non-blank text ticks the box; clearing the death date leaves the tick as it is.
        if (!text.trimmed().isEmpty())
            m_dead->setChecked(true);
    });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_error);
    layout->addWidget(buttons);
}

// Blank or space-only text is a valid empty date, not an error. Other text is trimmed first, so "
// 1950 " is parsed as "1950". A result that `GenealogyDate::parse` does not report as known gives
// nothing, and the message quoting the trimmed text is written only when `error` is given.
std::optional<GenealogyDate> PersonEditDialog::readDate(const QString &text, QString *error)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return GenealogyDate();
    const GenealogyDate d = GenealogyDate::parse(t);
    if (!d.isKnown()) {
        if (error)
            *error = tr("Tarih okunamadı: \"%1\". 15.01.2024, 01.2024, 1950 ya da ABT 1950 gibi yazın.").arg(t);
        return std::nullopt;
    }
    return d;
}

std::optional<PersonEditDialog::Answer> PersonEditDialog::ask(const QString &caption, Purpose purpose,
                                                              const Answer &start, bool canCauseDeath,
                                                              bool canBeAdopted)
{
    setWindowTitle(caption);
    // The answer starts as `start`, so any member that `tryAccept` does not set comes back as the
    // caller gave it.
    m_answer = start;
    m_name->setText(start.fields.name);
    // A value with no matching row gives index -1, which leaves the box blank.
    m_sex->setCurrentIndex(m_sex->findData(int(start.fields.sex)));
    // The sex can be changed only when editing; for a new relative the caller supplies it in
    // `start`.
    m_sex->setEnabled(purpose == Purpose::Edit);
    const auto dateText = [](const GenealogyDate &d) {
        // An exact day is shown in Turkish form such as 15.01.2024; any other known date is shown
        // in its genealogy form, such as "ABT 1950".
        return d.isEmpty() ? QString() : d.isExactDay() ? d.turkishText() : d.gedcomText();
    };
    m_birth->setText(dateText(start.fields.birth));
    m_death->setText(dateText(start.fields.death));
    // This runs after the death text is set, so it overrides the tick that the `textChanged`
    // handler just made. `tryAccept` still counts a death date as dead.
    m_dead->setChecked(start.fields.dead);
    m_religion->setCurrentIndex(m_religion->findData(int(start.fields.religion)));
    m_note->setPlainText(start.fields.note);
    // The deceased himself may be missing (his estate waits for the judgment), never unborn.
    m_unborn->setChecked(start.fields.unborn);
    // Being unborn and having an unsettled sex are offered only with `canCauseDeath`, so the
    // deceased himself never gets them.
    m_unborn->setEnabled(canCauseDeath);
    m_missing->setChecked(start.fields.missing);
    m_sexUnsettled->setChecked(start.fields.sexUnsettled);
    m_sexUnsettled->setEnabled(canCauseDeath);
    m_causedDeath->setChecked(start.causedDeath);
    m_causedDeath->setEnabled(canCauseDeath);
    m_adopted->setChecked(start.adopted);
    // Adoption is never asked for a new father or mother.
    m_adopted->setEnabled(canBeAdopted && purpose != Purpose::NewParent);
    m_shared->setCurrentIndex(m_shared->findData(int(start.shared)));
    // The shared-parents row shows only for a new sibling. When it is hidden, `tryAccept` still
    // copies the value that `start` put in it.
    m_shared->setVisible(purpose == Purpose::NewSibling);
    m_sharedLabel->setVisible(purpose == Purpose::NewSibling);
    // Clears a message left by an earlier call.
    m_error->clear();
    m_name->setFocus();
    // Blocks until `tryAccept` accepts or the user cancels.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return m_answer;
}

void PersonEditDialog::tryAccept()
{
    QString error;
    const std::optional<GenealogyDate> birth = readDate(m_birth->text(), &error);
    // The death date is read only when the birth date was read, so `error` holds the first
    // failure. For a birth of "abc", the message quotes "abc" and focus goes back to the birth
    // field.
    const std::optional<GenealogyDate> death = birth ? readDate(m_death->text(), &error) : std::nullopt;
    if (!birth || !death) {
        m_error->setText(error);
        (birth ? m_death : m_birth)->setFocus();
        return;
    }
    m_answer.fields.name = m_name->text().trimmed();
    m_answer.fields.sex = Sex(m_sex->currentData().toInt());
    m_answer.fields.birth = *birth;
    m_answer.fields.death = *death;
    // A death date counts as dead even when the box is unticked.
    m_answer.fields.dead = m_dead->isChecked() || !death->isEmpty();
    m_answer.fields.religion = Religion(m_religion->currentData().toInt());
    m_answer.fields.note = m_note->toPlainText();
    // A disabled box counts as unticked, even if `ask` ticked it from `start`.
    m_answer.fields.unborn = m_unborn->isEnabled() && m_unborn->isChecked();
    m_answer.fields.missing = m_missing->isChecked();
    m_answer.fields.sexUnsettled = m_sexUnsettled->isEnabled() && m_sexUnsettled->isChecked();
    m_answer.causedDeath = m_causedDeath->isEnabled() && m_causedDeath->isChecked();
    m_answer.adopted = m_adopted->isEnabled() && m_adopted->isChecked();
    m_answer.shared = SharedParents(m_shared->currentData().toInt());
    accept();
}
