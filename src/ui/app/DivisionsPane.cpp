/*
 * Keeps a combo box of the case's divisions in step with the session, and switches the pane
 * between the page's result list and its own combined-table grid. Each entry carries its division
 * index as item data, followed by camiaEntry (-1) when there are two or more divisions.
 * shownDivision reads that data, and workingDivision maps the table and any stale index to 0.
 * rebuild refills the combo with its signals blocked, so callers run showChosen and emit
 * shownChanged themselves, as select does. notes and camiaText compose the texts shown under a
 * dead heir's list and the combined table.
 */
#include "DivisionsPane.h"

#include "case/CaseSession.h"
#include "case/IUserPrompt.h"
#include "results/ResultTableModel.h"
#include "settings/ProgramLanguage.h"
#include "ui/results/GridColumns.h"
#include "ui/results/ResultGrid.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The list grid belongs to the page and is only placed in this layout; the combined-table grid is
// made here, hidden.
DivisionsPane::DivisionsPane(CaseSession &session, IUserPrompt &prompt, ResultGrid &list, QWidget *parent)
    : QWidget(parent), m_session(session), m_prompt(prompt), m_list(list)
{
    setObjectName(u"divisionsPane"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *divisionRow = new QHBoxLayout;
    m_divisionLabel = new QLabel;
    m_divisionLabel->setObjectName(u"divisionLabel"_s);
    m_divisionChoice = new QComboBox;
    m_divisionChoice->setObjectName(u"divisionChoice"_s);
    m_divisionLabel->setBuddy(m_divisionChoice);
    divisionRow->addWidget(m_divisionLabel);
    divisionRow->addWidget(m_divisionChoice, 1);
    layout->addLayout(divisionRow);
    layout->addWidget(&m_list, 1);
    m_camiaGrid = new ResultGrid(u"camiaGrid"_s, QString());
    m_camiaGrid->setVisible(false);
    layout->addWidget(m_camiaGrid, 1);
    // After each refill the names column is fitted, and if no row is current, column 1 of the
    // first row becomes current.
    connect(m_camiaGrid, &ResultGrid::refilled, this, [this] {
        GridColumns::fit(m_camiaGrid, 1, GridColumns::Names::Wrap);
        if (m_camiaGrid->rowCount() > 0 && m_camiaGrid->currentRow() < 0)
            m_camiaGrid->setCurrentCell(0, 1);
    });

    // A choice made in the combo updates the visible grid before the page hears of it through
    // shownChanged.
    connect(m_divisionChoice, &QComboBox::currentIndexChanged, this, [this] {
        showChosen();
        emit shownChanged();
        // Only when the user chose the table, not on every change of the case.
        if (shownDivision() == camiaEntry && m_session.camiaFailure())
            m_prompt.showMessage(*m_session.camiaFailure());
    });
    // Deaths added or taken back, and heirs who now hold something or nothing: the list of
    // divisions follows the case.
    // The divisions' titles follow the language the case is computed in.
    connect(&m_session, &CaseSession::changed, this, [this] {
        // The expected entry count is the number of divisions, plus one for the table when there
        // are at least two; for example, 3 divisions give 4 entries. A mismatch rebuilds the list
        // and keeps the shown entry; otherwise only the titles are rewritten.
        if (m_divisionChoice->count() != m_session.divisionCount() + (m_session.divisionCount() > 1 ? 1 : 0))
            rebuild(shownDivision());
        else
            retitle();
        // Runs after either branch because rebuild blocks the combo's signals, and the grid may
        // need to attach or drop the table's model.
        showChosen();
    });
    retranslate();
    // Starts on the first division; rebuild's blocker keeps the connections above from firing
    // during construction.
    rebuild(0);
    showChosen();
}

void DivisionsPane::retranslate()
{
    m_divisionLabel->setText(tr("&Bölüm :"));
    m_divisionChoice->setAccessibleName(tr("Bölüm"));
    m_camiaGrid->setAccessibleName(tr("Câmia tablosu"));
}

void DivisionsPane::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

QString DivisionsPane::entryTitle(int entry) const
{
    if (entry == camiaEntry)
        return tr("Câmia");
    // An entry past the session's divisions, which rebuild adds when there are none, gets the
    // fixed first-deceased title.
    return entry < m_session.divisionCount() ? m_session.divisionTitle(entry) : tr("1. Muris");
}

void DivisionsPane::retitle()
{
    for (int i = 0; i < m_divisionChoice->count(); ++i)
        m_divisionChoice->setItemText(i, entryTitle(m_divisionChoice->itemData(i).toInt()));
}

int DivisionsPane::shownDivision() const
{
    const int at = m_divisionChoice->currentIndex();
    // An empty combo reports index -1, which counts as division 0.
    return at < 0 ? 0 : m_divisionChoice->itemData(at).toInt();
}

int DivisionsPane::workingDivision() const
{
    const int d = shownDivision();
    // Maps camiaEntry (-1), and any index the session no longer has, to 0; for example, shown 2
    // with only 2 divisions gives 0.
    return d > 0 && d < m_session.divisionCount() ? d : 0;
}

void DivisionsPane::rebuild(int select)
{
    // Blocked so that clearing and refilling does not fire currentIndexChanged, which would emit
    // shownChanged or show the table's failure message for a change the user did not make.
    const QSignalBlocker block(m_divisionChoice);
    m_divisionChoice->clear();
    // At least one entry is listed even when there are no divisions, so the combo is never left
    // empty.
    for (int d = 0; d < qMax(1, m_session.divisionCount()); ++d)
        m_divisionChoice->addItem(entryTitle(d), d);
    if (m_session.divisionCount() > 1)
        m_divisionChoice->addItem(entryTitle(camiaEntry), camiaEntry);
    // findData returns -1 for a division that is gone, and qMax then falls back to the first
    // entry.
    m_divisionChoice->setCurrentIndex(qMax(0, m_divisionChoice->findData(select)));
}

void DivisionsPane::select(int division)
{
    rebuild(division);
    showChosen();
    emit shownChanged();
}

void DivisionsPane::showChosen()
{
    const bool camia = shownDivision() == camiaEntry;
    m_list.setVisible(!camia);
    m_camiaGrid->setVisible(camia);
    // The table is made only while it is shown.
    m_camiaGrid->follow(camia ? &m_session.camiaModel() : nullptr);
}

QString DivisionsPane::camiaText() const
{
    // Without a combined result, the failure text is returned, or an empty text when there is no
    // failure.
    if (!m_session.camia()) {
        // The divisions stay as they are; only the table cannot be shown.
        return m_session.camiaFailure().value_or(QString());
    }
    // How each later division joined the table, and what the table cannot say by itself.
    const CamiaOutcome &camia = *m_session.camia();
    // The denominator comes first, then one line per stage, then the notes after an empty
    // separator line.
    QStringList memo{tr("Câmia paydası: %1").arg(ProgramLanguage::integer(camia.table.denominator))};
    memo << camia.stageTexts;
    if (!camia.notes.isEmpty())
        memo << QString() << camia.notes;
    return memo.join(u'\n');
}

QStringList DivisionsPane::notes(int division) const
{
    QStringList notes;
    // The first division, and any index outside the session, get no notes.
    if (division <= 0 || division >= m_session.divisionCount())
        return notes;
    const Division &d = m_session.division(division);
    // The estate field keeps the first estate; this list's money is the dead heir's whole estate.
    notes << tr("Bu bölümün HİSSE sütunu vefat edenin bütün terekesinin paylaşımıdır: kendi malı (%1) ve önceki "
                "terekelerden aldığı (%2); her kişinin toplamı Câmia tablosundadır.")
                 .arg(ProgramLanguage::estate(m_session.settlementInput(division).grossDigits),
                      ProgramLanguage::hundredths(d.received));
    // Which heirs are persons of the earlier divisions.
    for (const ResultRow &r : d.result.rows) {
        // Only earlier divisions are searched, and the break keeps one note per heir row even when
        // the person appears in several of them.
        for (int earlier = 0; earlier < division; ++earlier) {
            if (!m_session.division(earlier).rowsOfPerson(r.person).isEmpty()) {
                notes << tr("%1 hesapta zaten olan %2. kişidir (%3).")
                             .arg(r.name.simplified(), ProgramLanguage::integer(r.person),
                                  m_session.personName(r.person));
                break;
            }
        }
    }
    return notes;
}
