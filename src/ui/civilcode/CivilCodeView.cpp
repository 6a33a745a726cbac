/*
 * Builds a widget that shows the comparison held by CivilCodeTableModel: a bold title, a summary
 * label, a table that selects whole rows, a read-only explanation of the current row, the
 * comparison's notes and an include-in-report check box. The model's reset drives the refresh.
 * Just before the reset, the current row's person id is saved in m_selectedPerson. After it,
 * showComparison refills the summary and notes, selects that person's row again and calls
 * showExplanation. The check box and m_includeAction mirror each other, and each toggle of the
 * action emits reportComparisonChanged with the value reportComparison reads from the action.
 */
#include "CivilCodeView.h"

#include "civilcode/CivilCodeTableModel.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Text = CivilCodeComparison::ViewText;

namespace {

// Makes a QPlainTextEdit that cannot be edited but whose text can be selected with keyboard and
// mouse. Tab moves the focus on instead of being typed, so the edit keeps to the tab order the
// constructor sets.
QPlainTextEdit *readOnlyText(QWidget *parent, const QString &name)
{
    auto *edit = new QPlainTextEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    // Read-only text still takes the keyboard focus, so a screen reader and the arrow keys reach it.
    edit->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    edit->setTabChangesFocus(true);
    return edit;
}

// Makes an empty label bound to buddy, so a mnemonic in the text retranslate later gives it moves
// the focus to that widget.
QLabel *buddyLabel(QWidget *parent, const QString &name, QWidget *buddy)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// The model is the view's child and reads from session. The widgets are built, laid out and
// connected first; then retranslate and showComparison fill them once, so the view is complete
// before any model reset.
CivilCodeView::CivilCodeView(CaseSession &session, QWidget *parent)
    : QWidget(parent), m_model(new CivilCodeTableModel(session, this))
{
    setObjectName(u"CivilCodeView"_s);
    m_title = new QLabel(this);
    m_title->setObjectName(u"TmkTitle"_s);
    // The label's own font is copied, so only the weight changes and family and size stay.
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);

    m_summary = new QLabel(this);
    m_summary->setObjectName(u"TmkSummary"_s);
    m_summary->setWordWrap(true);

    m_table = new QTableView(this);
    m_table->setObjectName(u"TmkTable"_s);
    m_table->setModel(m_model);
    // One whole row is the unit of selection, and cells are never edited. With tab navigation off,
    // Tab leaves the table instead of walking its cells.
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    m_explanation = readOnlyText(this, u"TmkExplanation"_s);
    // The explanation is capped at 90 pixels, so the spare height goes to the table and the notes.
    m_explanation->setMaximumHeight(90);
    m_notes = readOnlyText(this, u"TmkNotes"_s);

    m_includeAction = new QAction(this);
    m_includeAction->setObjectName(u"TmkInReportAction"_s);
    m_includeAction->setCheckable(true);
    m_include = new QCheckBox(this);
    m_include->setObjectName(u"TmkInReport"_s);
    // The box drives the action and the action drives the box back. setChecked on a control
    // already in that state emits nothing, so the round stops after one pass. A click on the box
    // and a menu holding the same action each reach listeners once, through the action's side.
    connect(m_include, &QCheckBox::toggled, m_includeAction, &QAction::setChecked);
    connect(m_includeAction, &QAction::toggled, this, [this](bool on) {
        m_include->setChecked(on);
        emit reportComparisonChanged(reportComparison());
    });

    auto *layout = new QVBoxLayout(this);
    m_tableLabel = buddyLabel(this, u"TmkTableLabel"_s, m_table);
    m_explanationLabel = buddyLabel(this, u"TmkExplanationLabel"_s, m_explanation);
    m_notesLabel = buddyLabel(this, u"TmkNotesLabel"_s, m_notes);
    layout->addWidget(m_title);
    layout->addWidget(m_summary);
    layout->addWidget(m_tableLabel);
    // Stretch factors 3 and 1: the table takes three parts of the spare height and the notes one.
    layout->addWidget(m_table, 3);
    layout->addWidget(m_explanationLabel);
    layout->addWidget(m_explanation);
    layout->addWidget(m_notesLabel);
    layout->addWidget(m_notes, 1);
    layout->addWidget(m_include);
    // The tab order is table, explanation, notes, check box; the labels take no focus and are
    // skipped.
    setTabOrder(m_table, m_explanation);
    setTabOrder(m_explanation, m_notes);
    setTabOrder(m_notes, m_include);

    // The current index still points into the old rows here, so the person id has to be read
    // before the reset. When nothing is current it is -1, and showComparison then falls back to
    // row 0.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        const QModelIndex current = m_table->currentIndex();
        m_selectedPerson = current.isValid() ? current.data(CivilCodeTableModel::PersonRole).toInt() : -1;
    });
    connect(m_model, &QAbstractItemModel::modelReset, this, &CivilCodeView::showComparison);
    // The selection model exists once setModel has run. Each change of current row rewrites the
    // explanation.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &CivilCodeView::showExplanation);
    retranslate();
    showComparison();
}

void CivilCodeView::retranslate()
{
    // The window title also serves as the accessible name and as the visible title.
    setWindowTitle(CivilCodeComparison::viewText(Text::Title));
    setAccessibleName(windowTitle());
    m_title->setText(windowTitle());
    m_table->setAccessibleName(CivilCodeComparison::viewText(Text::TableName));
    m_explanation->setAccessibleName(CivilCodeComparison::viewText(Text::ExplanationName));
    m_notes->setAccessibleName(CivilCodeComparison::viewText(Text::NotesName));
    m_includeAction->setText(CivilCodeComparison::viewText(Text::IncludeInReport));
    // The check box copies the action's caption so both read the same, while its accessible name
    // is set apart.
    m_include->setText(m_includeAction->text());
    m_include->setAccessibleName(CivilCodeComparison::viewText(Text::IncludeInReportName));
    m_tableLabel->setText(CivilCodeComparison::viewText(Text::TableLabel));
    m_explanationLabel->setText(CivilCodeComparison::viewText(Text::ExplanationLabel));
    m_notesLabel->setText(CivilCodeComparison::viewText(Text::NotesLabel));
}

void CivilCodeView::changeEvent(QEvent *event)
{
    // The base class handles the event first; only the view's fixed texts depend on the language
    // here.
    QWidget::changeEvent(event);
    // The table, the summary and the notes follow the session's own refresh.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

ResultReport::Comparison CivilCodeView::reportComparison() const
{
    // The action, not the check box, holds the state, so a menu entry and the box give the same
    // answer.
    return m_includeAction->isChecked() ? ResultReport::Comparison::WithCivilCode : ResultReport::Comparison::Without;
}

// The summary and the notes, and the person selected before the change selected again.
void CivilCodeView::showComparison()
{
    // Read after the reset, so this is the comparison the table's rows now show.
    const CivilCodeComparison::Comparison &c = m_model->comparison();
    m_summary->setText(CivilCodeComparison::summary(c));
    m_notes->setPlainText(c.notes.join(u'\n'));
    // Row 0 is used unless a row carries the saved person. Total lines are skipped even if their
    // person role matches. For example, with saved person 7 and rows for persons 3 and 7, row 1 is
    // chosen.
    int row = 0;
    for (int r = 0; r < m_model->rowCount(); ++r) {
        if (m_model->index(r, 0).data(CivilCodeTableModel::PersonRole).toInt() == m_selectedPerson &&
            !m_model->index(r, 0).data(CivilCodeTableModel::TotalLineRole).toBool()) {
            row = r;
            break;
        }
    }
    // An empty model gets no current index, which leaves showExplanation with an invalid index and
    // an empty text.
    if (m_model->rowCount() > 0)
        m_table->setCurrentIndex(m_model->index(row, CivilCodeComparison::NameColumn));
    // Called directly because an empty table gives no currentRowChanged, and the old explanation
    // must still be cleared.
    showExplanation();
}

// Builds "name: explanation" for the current row. The name is read from NameColumn whatever cell
// is current, and the explanation from the current cell's ExplanationRole. An empty explanation is
// shown as the NotAnHeir text. An invalid index or a total line leaves the box empty.
void CivilCodeView::showExplanation()
{
    const QModelIndex current = m_table->currentIndex();
    QString text;
    if (current.isValid() && !current.data(CivilCodeTableModel::TotalLineRole).toBool()) {
        const QString name = m_model->index(current.row(), CivilCodeComparison::NameColumn).data().toString();
        const QString explanation = current.data(CivilCodeTableModel::ExplanationRole).toString();
        text = name + u": "_s + (explanation.isEmpty() ? CivilCodeComparison::viewText(Text::NotAnHeir) : explanation);
    }
    m_explanation->setPlainText(text);
}
