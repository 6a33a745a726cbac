/*
 * Builds the page for heirs not yet known in one division: marking an heir missing or of unsettled
 * sex, adding an unborn child, and showing what the session's suppositions give. refresh rebuilds
 * it from the session on each CaseSession::changed and on setDivision. It fills the heir list for
 * the marks, the status, the table of what is given now with the reserve row in bold, the notes,
 * one collapsible table per supposition, and the differences an outcome brought. User actions go
 * through act, which reports a VarzunError and refreshes; recordOutcome uses an OutcomeDialog to
 * ask which outcome to record.
 */
#include "SuppositionsView.h"

#include "OutcomeDialog.h"
#include "SuppositionChoicesPanel.h"
#include "case/CaseSession.h"
#include "case/IUserPrompt.h"
#include "settings/ProgramLanguage.h"
#include "storage/VarzunError.h"
#include "suppositions/SuppositionReport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Local codes for the two checkboxes; applyMark turns them into CaseSession::Mark.
enum Mark
{
    MissingMark,
    HunsaMark
};

// A read-only table that selects whole rows and shows no row numbers; its first column takes the
// spare width.
QTableWidget *makeTable(QWidget *parent, const QString &name, int columns)
{
    auto *t = new QTableWidget(parent);
    t->setObjectName(name);
    t->setColumnCount(columns);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->setVisible(false);
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    return t;
}

// Replaces the table's rows with those given. Cells after the first column are right-aligned, and
// row boldRow is bold; the default -1 bolds none.
void fill(QTableWidget *t, const QList<QStringList> &rows, int boldRow = -1)
{
    t->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            auto *item = new QTableWidgetItem(rows[r][c]);
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (r == boldRow) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            t->setItem(r, c, item);
        }
    }
}

} // namespace

SuppositionsView::SuppositionsView(CaseSession &session, IUserPrompt &prompt, QWidget *parent)
    : QWidget(parent), m_session(session), m_prompt(prompt)
{
    setObjectName(QStringLiteral("SuppositionsView"));
    auto *layout = new QVBoxLayout(this);

    // The marks of the division's heirs, and a child in the womb.
    auto *marks = m_marks = new QGroupBox(this);
    auto *marksLayout = new QVBoxLayout(marks);
    auto *personRow = new QHBoxLayout;
    m_person = new QComboBox(marks);
    m_person->setObjectName(QStringLiteral("MarkPerson"));
    auto *personLabel = m_personLabel = new QLabel(marks);
    personLabel->setBuddy(m_person);
    m_missing = new QCheckBox(marks);
    m_missing->setObjectName(QStringLiteral("MarkMissing"));
    m_hunsa = new QCheckBox(marks);
    m_hunsa->setObjectName(QStringLiteral("MarkHunsa"));
    personRow->addWidget(personLabel);
    personRow->addWidget(m_person, 1);
    personRow->addWidget(m_missing);
    personRow->addWidget(m_hunsa);
    auto *unbornRow = new QHBoxLayout;
    m_unbornKind = new QComboBox(marks);
    m_unbornKind->setObjectName(QStringLiteral("UnbornKind"));
    // The kinds an unborn child can be, their names set with the other texts.
    for (const int kind : {16, 17, 10, 12, 8})
        m_unbornKind->addItem(QString(), kind);
    auto *unbornLabel = m_unbornLabel = new QLabel(marks);
    unbornLabel->setBuddy(m_unbornKind);
    m_addUnborn = new QPushButton(marks);
    m_addUnborn->setObjectName(QStringLiteral("AddUnborn"));
    unbornRow->addWidget(unbornLabel);
    unbornRow->addWidget(m_unbornKind, 1);
    unbornRow->addWidget(m_addUnborn);
    marksLayout->addLayout(personRow);
    marksLayout->addLayout(unbornRow);
    layout->addWidget(marks);

    // Built with the same session and prompt. It stays in this layout unless takeChoicesPanel
    // hands it out.
    m_choices = new SuppositionChoicesPanel(session, prompt, this);
    layout->addWidget(m_choices);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("SuppositionStatus"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    // Three columns: heir, share and amount.
    m_now = makeTable(this, QStringLiteral("NowTable"), 3);
    layout->addWidget(m_now, 1);
    m_notes = new QPlainTextEdit(this);
    m_notes->setObjectName(QStringLiteral("SuppositionNotes"));
    m_notes->setReadOnly(true);
    layout->addWidget(m_notes);

    // One table per supposition, collapsed until asked for.
    m_toggle = new QToolButton(this);
    m_toggle->setObjectName(QStringLiteral("SuppositionsToggle"));
    m_toggle->setCheckable(true);
    // Starts closed, matching the hidden tables box.
    m_toggle->setChecked(false);
    m_toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toggle->setArrowType(Qt::RightArrow);
    // Strong focus lets the toggle be reached with Tab as well as by clicking.
    m_toggle->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(m_toggle);
    m_tablesBox = new QWidget(this);
    m_tablesBox->setObjectName(QStringLiteral("SuppositionTables"));
    m_tablesLayout = new QVBoxLayout(m_tablesBox);
    m_tablesLayout->setContentsMargins(0, 0, 0, 0);
    m_tablesBox->setVisible(false);
    layout->addWidget(m_tablesBox);

    m_record = new QPushButton(this);
    m_record->setObjectName(QStringLiteral("RecordOutcome"));
    layout->addWidget(m_record);
    // Runs recordOutcome just like the button; refresh enables and disables both together.
    m_recordAction = new QAction(this);
    m_recordAction->setObjectName(QStringLiteral("RecordOutcomeAction"));
    m_differences = makeTable(this, QStringLiteral("DifferencesTable"), 3);
    layout->addWidget(m_differences);

    // Tab moves through the marks row in its visual order.
    setTabOrder(m_person, m_missing);
    setTabOrder(m_missing, m_hunsa);
    setTabOrder(m_hunsa, m_unbornKind);
    setTabOrder(m_unbornKind, m_addUnborn);

    // Choosing another heir only updates the two checkboxes.
    connect(m_person, &QComboBox::currentIndexChanged, this, &SuppositionsView::refreshMarks);
    // clicked comes only from the user, so the setChecked calls in refreshMarks write no mark.
    connect(m_missing, &QCheckBox::clicked, this, [this](bool on) { applyMark(MissingMark, on); });
    connect(m_hunsa, &QCheckBox::clicked, this, [this](bool on) { applyMark(HunsaMark, on); });
    connect(m_addUnborn, &QPushButton::clicked, this, &SuppositionsView::addUnborn);
    // Opens or closes the tables and turns the arrow to match.
    connect(m_toggle, &QToolButton::toggled, this, [this](bool open) {
        m_tablesBox->setVisible(open);
        m_toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    });
    connect(m_record, &QPushButton::clicked, this, &SuppositionsView::recordOutcome);
    connect(m_recordAction, &QAction::triggered, this, &SuppositionsView::recordOutcome);
    // Every change of the session rebuilds the page.
    connect(&m_session, &CaseSession::changed, this, &SuppositionsView::refresh);
    retranslate();
    refresh();
}

void SuppositionsView::retranslate()
{
    m_marks->setTitle(tr("Henüz bilinmeyen mirasçılar"));
    m_person->setAccessibleName(tr("İşaretlenecek mirasçı"));
    m_personLabel->setText(tr("&Mirasçı:"));
    m_missing->setText(tr("&kayıp"));
    m_missing->setAccessibleName(tr("Kayıp"));
    m_hunsa->setText(tr("cinsiyeti &belirsiz (hünsa)"));
    m_hunsa->setAccessibleName(tr("Cinsiyeti belirsiz (hünsa)"));
    m_unbornKind->setAccessibleName(tr("Ceninin türü"));
    // Names the kinds by position, in the order the constructor added their data.
    const QStringList kinds{tr("Çocuğu"), tr("Oğlunun çocuğu"), tr("Ana baba bir kardeşi"), tr("Baba bir kardeşi"),
                            tr("Ana bir kardeşi")};
    for (int i = 0; i < kinds.size(); ++i)
        m_unbornKind->setItemText(i, kinds[i]);
    m_unbornLabel->setText(tr("Ana rahminde (&cenin):"));
    m_addUnborn->setText(tr("Cenin &ekle"));
    m_now->setAccessibleName(tr("Şimdi verilecek paylar ve ayrılan"));
    m_now->setHorizontalHeaderLabels({tr("Varis"), tr("Pay"), tr("Hisse")});
    m_notes->setAccessibleName(tr("Açıklamalar"));
    m_toggle->setText(tr("&Varsayımların tabloları"));
    m_toggle->setAccessibleName(tr("Varsayımların tablolarını göster"));
    m_record->setText(tr("So&nucu kaydet..."));
    m_record->setAccessibleName(tr("Doğumu, dönüşü ya da ölüm kararını kaydet"));
    m_recordAction->setText(tr("So&nucu kaydet..."));
    m_differences->setAccessibleName(tr("Sonucun getirdiği farklar"));
    m_differences->setHorizontalHeaderLabels({tr("Varis"), tr("Fark (pay)"), tr("Fark (hisse)")});
}

void SuppositionsView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The status, the notes and the tables of the suppositions follow the session's own refresh.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

SuppositionChoicesPanel *SuppositionsView::takeChoicesPanel()
{
    // Removed from the layout and forgotten here. removeWidget does not reparent, so the panel
    // stays this view's child until the caller places it elsewhere. A second call returns nullptr.
    if (m_choices)
        layout()->removeWidget(m_choices);
    return std::exchange(m_choices, nullptr);
}

void SuppositionsView::setDivision(int division)
{
    // Stored unchecked; refresh compares it with the session's division count.
    m_division = division;
    refresh();
}

void SuppositionsView::act(const std::function<void()> &action)
{
    try {
        action();
    } catch (const VarzunError &e) {
        m_prompt.showMessage(e.message());
        // After a refusal, refresh puts the checkboxes and choices back to the session's values.
        refresh();
    }
}

void SuppositionsView::applyMark(int mark, bool on)
{
    const int person = m_person->currentData().toInt();
    // 0 means no heir is chosen, as with an empty box, whose currentData is invalid and converts
    // to 0.
    if (person == 0)
        return;
    act([&] {
        m_session.setMark(person, mark == MissingMark ? CaseSession::Mark::Missing : CaseSession::Mark::SexUnsettled,
                          on);
    });
}

void SuppositionsView::addUnborn()
{
    // admitUnborn returns the text of a refusal, and an empty text when the child was admitted.
    const QString refusal = m_session.admitUnborn(m_division, m_unbornKind->currentData().toLongLong());
    if (!refusal.isEmpty())
        m_prompt.showMessage(refusal);
}

void SuppositionsView::recordOutcome()
{
    // A division that no longer exists, or one without suppositions, leaves nothing to record.
    if (m_division >= m_session.divisionCount())
        return;
    const Division &d = m_session.division(m_division);
    if (!d.suppositions)
        return;
    const DivisionSuppositions &s = *d.suppositions;
    // A birth can be recorded only while an unborn child is supposed and no birth has been
    // recorded yet.
    const bool birth = s.supposed.unborn && !s.supposed.birth;
    QList<QPair<int, QString>> missing;
    // s.persons is indexed like s.supposed.heirs and gives heir i's person number. Only missing
    // heirs whose fate is still unknown are offered.
    for (qsizetype i = 0; i < s.supposed.heirs.size(); ++i) {
        const SuppositionHeir &h = s.supposed.heirs[i];
        if (h.uncertainty == Uncertainty::Missing && h.fate == MissingFate::Unknown)
            missing << qMakePair(s.persons[i], SuppositionReport::heirName(
                                                   s, int(i), [this](int p) { return m_session.personName(p); }));
    }
    OutcomeDialog dialog(birth, missing, this);
    // Cancelling records nothing.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const OutcomeDialog::Answer a = dialog.answer();
    // Each kind goes to its own session call; a refusal is reported by act.
    act([&] {
        switch (a.kind) {
        case OutcomeDialog::Kind::Birth:
            m_session.recordBirth(m_division, a.sons, a.daughters);
            break;
        case OutcomeDialog::Kind::Returned:
            m_session.recordReturn(a.person);
            break;
        case OutcomeDialog::Kind::JudgedDead:
            m_session.recordJudgedDead(a.person, a.date);
            break;
        }
    });
}

void SuppositionsView::refreshMarks()
{
    // Null when no heir is chosen or the number names no person; both boxes are then disabled and
    // unticked.
    const Person *p = m_session.state().family.person(m_person->currentData().toInt());
    m_missing->setEnabled(p);
    m_hunsa->setEnabled(p);
    m_missing->setChecked(p && p->missing);
    m_hunsa->setChecked(p && p->sexUnsettled);
}

void SuppositionsView::refresh()
{
    // A refresh started while one is running is ignored.
    if (m_refreshing)
        return;
    m_refreshing = true;
    const bool hasDivision = m_division < m_session.divisionCount();
    // The division's heirs, for the marks.
    const int chosen = m_person->currentData().toInt();
    // clear and addItem send currentIndexChanged, which only runs refreshMarks; the earlier choice
    // is kept in chosen.
    m_person->clear();
    if (hasDivision) {
        const Division &d = m_session.division(m_division);
        QList<int> seen;
        for (const DerivedHeir &h : d.derivation.heirs) {
            // A person who appears more than once among the derived heirs is listed once. Unborn
            // heirs are not listed; the womb row deals with them.
            if (seen.contains(h.person) || h.unborn)
                continue;
            seen << h.person;
            const QString name = m_session.personName(h.person);
            const QString relation = d.derivation.relationOf(h.person);
            // An empty name, or one equal to the relation, shows the relation alone; otherwise the
            // entry reads "name — relation".
            m_person->addItem(name.isEmpty() || name == relation ? relation : name + QStringLiteral(" — ") + relation,
                              h.person);
        }
        // The heir chosen before stays chosen if still listed; otherwise the box keeps the first
        // entry.
        if (const int at = m_person->findData(chosen); at >= 0)
            m_person->setCurrentIndex(at);
    }
    refreshMarks();

    const DivisionSuppositions *s = hasDivision && m_session.division(m_division).suppositions
                                        ? &*m_session.division(m_division).suppositions
                                        : nullptr;
    // Off when there is no division or an unborn child is already supposed in it.
    m_addUnborn->setEnabled(hasDivision && !(s && s->supposed.unborn));
    // A person number of 0 or less gets an empty name.
    const auto name = [this](int p) { return p > 0 ? m_session.personName(p) : QString(); };
    // Old tables go.
    while (QLayoutItem *item = m_tablesLayout->takeAt(0)) {
        // Deletes the table or title, then the layout item; takeAt returns null once the layout is
        // empty.
        delete item->widget();
        delete item;
    }
    // Without suppositions the page is emptied, and recording and the tables toggle are switched
    // off.
    if (!s) {
        m_status->setText(tr("Bu taksimde henüz bilinmeyen mirasçı yok."));
        m_now->setRowCount(0);
        m_notes->clear();
        m_differences->setRowCount(0);
        m_differences->setVisible(false);
        m_record->setEnabled(false);
        m_recordAction->setEnabled(false);
        m_toggle->setEnabled(false);
        // The guard is lowered before the early return so later refreshes run.
        m_refreshing = false;
        return;
    }
    m_status->setText(s->result.provisional
                          ? tr("Geçici taksim: her mirasçıya şimdi en az payı verilir, kalan ayrılır. Sonuç belli "
                               "olunca kaydediniz.")
                          : tr("Kesin taksim."));
    const SuppositionReport::Table now = SuppositionReport::now(*s, name);
    QList<QStringList> rows;
    int reserveRow = -1;
    // The reserve line's row index is kept so fill can bold it. A negative kurus leaves the amount
    // cell empty.
    for (const SuppositionReport::Line &l : now.lines) {
        if (l.reserve)
            reserveRow = int(rows.size());
        rows << QStringList{l.name, l.share, l.kurus >= 0 ? ProgramLanguage::hundredths(l.kurus) : QString()};
    }
    fill(m_now, rows, reserveRow);

    QStringList notes;
    for (qsizetype i = 0; i < s->result.explanations.size(); ++i)
        notes << s->result.explanations[i];
    // Notes come in this order: explanations, the result's notes, the list notes, then the
    // sentences of a recorded change.
    notes << s->result.notes << s->listNotes;
    if (s->change)
        notes << s->change->sentences;
    m_notes->setPlainText(notes.join(QLatin1Char('\n')));

    const QList<SuppositionReport::Table> tables = SuppositionReport::suppositions(*s, name);
    for (qsizetype k = 0; k < tables.size(); ++k) {
        auto *title = new QLabel(tables[k].title, m_tablesBox);
        // Tables are named SuppositionTable0, SuppositionTable1 and so on, with two columns: heir
        // and share.
        auto *table = makeTable(m_tablesBox, QStringLiteral("SuppositionTable%1").arg(k), 2);
        table->setAccessibleName(tables[k].title);
        table->setHorizontalHeaderLabels({tr("Varis"), tr("Pay")});
        QList<QStringList> lines;
        for (const SuppositionReport::Line &l : tables[k].lines)
            lines << QStringList{l.name, l.share};
        fill(table, lines);
        m_tablesLayout->addWidget(title);
        m_tablesLayout->addWidget(table);
    }
    // With no supposition tables, the toggle cannot be opened.
    m_toggle->setEnabled(!tables.isEmpty());

    // The same test recordOutcome uses: a birth is awaited, or some missing heir's fate is still
    // unknown.
    bool open = s->supposed.unborn && !s->supposed.birth;
    for (const SuppositionHeir &h : s->supposed.heirs)
        open = open || (h.uncertainty == Uncertainty::Missing && h.fate == MissingFate::Unknown);
    m_record->setEnabled(open);
    m_recordAction->setEnabled(open);

    // The differences table is shown only once an outcome has brought a change.
    m_differences->setVisible(bool(s->change));
    if (s->change) {
        QList<QStringList> diff;
        for (const SuppositionReport::Line &l : SuppositionReport::differences(*s, name).lines) {
            // Amounts are signed with + or the minus sign. -250 kuruş becomes "−" before
            // hundredths(250), and 0 gets no sign.
            const QString money = l.kurus > 0   ? QStringLiteral("+") + ProgramLanguage::hundredths(l.kurus)
                                  : l.kurus < 0 ? QStringLiteral("−") + ProgramLanguage::hundredths(-l.kurus)
                                                : ProgramLanguage::hundredths(0);
            diff << QStringList{l.name, l.share, money};
        }
        fill(m_differences, diff);
    } else {
        m_differences->setRowCount(0);
    }
    m_refreshing = false;
}
