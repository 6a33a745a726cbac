// The main window's successive deaths: the list of divisions above the result list, the command
// that marks a heir as dead before the division and the one that takes it back, the question
// whether a dead heir's new heir is a person already in the case, and the combined table (câmia).
// The divisions, their persons and the table live in the core; the window asks and shows.

#include "TAnaF.h"

#include "DeathDialog.h"
#include "PersonLinkDialog.h"
#include "case/CaseSession.h"
#include "case/IUserPrompt.h"
#include "guided/IStepAsker.h"
#include "ui/guided/StepWindowAsker.h"
#include "ui/guided/TAdimAdimF.h"
#include "ui/guided/TOlenF.h"
#include "ui/results/GridColumns.h"
#include "results/TurkishNumber.h"
#include "storage/VarzunError.h"
#include "results/ResultTableModel.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The combo entry of the combined table; the divisions carry their index.
constexpr int camiaEntry = -1;

// In a dead heir's division the sex of the deceased follows from his kind: the question flow
// gets it without asking.
class KnownSexAsker : public IStepAsker
{
public:
    KnownSexAsker(IStepAsker &windows, int olen) : m_windows(windows), m_olen(olen) {}
    std::optional<int> askSex() override { return m_olen; }
    std::optional<QList<HeirAnswers>> askStep(const StepRequest &request) override
    {
        return m_windows.askStep(request);
    }

private:
    IStepAsker &m_windows;
    int m_olen;
};

} // namespace

void TAnaF::connectDeaths()
{
    // Both commands sit in the "Hisse Hesapla" menu and in the result list's popup menu.
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(m_markDeadAction);
    PopupMenu1->addAction(m_removeDeathAction);
    connect(m_markDeadAction, &QAction::triggered, this, &TAnaF::markDeadClick);
    connect(m_removeDeathAction, &QAction::triggered, this, &TAnaF::removeDeathClick);
    connect(HisseHesapla1, &QMenu::aboutToShow, this, &TAnaF::updateDeathCommands);
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TAnaF::updateDeathCommands);
    connect(m_divisionChoice, &QComboBox::currentIndexChanged, this, [this] { showDivision(); });
    // Deaths added or taken back, and heirs who now hold something or nothing: the list of
    // divisions follows the case.
    connect(&m_session, &CaseSession::changed, this, [this] {
        if (m_divisionChoice->count() != m_session.divisionCount() + (m_session.divisionCount() > 1 ? 1 : 0))
            rebuildDivisionChoice(shownDivision());
    });
    rebuildDivisionChoice(0);
    updateDeathCommands();
}

int TAnaF::shownDivision() const
{
    const int at = m_divisionChoice->currentIndex();
    return at < 0 ? 0 : m_divisionChoice->itemData(at).toInt();
}

int TAnaF::workingDivision() const
{
    const int d = shownDivision();
    return d > 0 && d < m_session.divisionCount() ? d : 0;
}

void TAnaF::rebuildDivisionChoice(int select)
{
    const QSignalBlocker block(m_divisionChoice);
    m_divisionChoice->clear();
    for (int d = 0; d < qMax(1, m_session.divisionCount()); ++d)
        m_divisionChoice->addItem(d < m_session.divisionCount() ? m_session.divisionTitle(d) : u"1. Muris"_s, d);
    if (m_session.divisionCount() > 1)
        m_divisionChoice->addItem(u"Câmia"_s, camiaEntry);
    m_divisionChoice->setCurrentIndex(qMax(0, m_divisionChoice->findData(select)));
}

void TAnaF::selectDivision(int division)
{
    rebuildDivisionChoice(division);
    showDivision(TooLarge::Keep);
}

void TAnaF::showDivision(TooLarge tooLarge)
{
    Memo5->clear();
    ListeAl_Turkce();
    if (shownDivision() == camiaEntry && tooLarge == TooLarge::Report && m_session.camiaFailure())
        m_prompt.showMessage(*m_session.camiaFailure());
}

void TAnaF::fillCamiaGrid()
{
    m_camiaGrid->clear();
    m_camiaGrid->setRowCount(0);
    if (!m_session.camia()) {
        // The divisions stay as they are; only the table cannot be shown.
        Memo5->setPlainText(m_session.camiaFailure().value_or(QString()));
        return;
    }
    const ResultTableModel &model = m_session.camiaModel();
    m_camiaGrid->setColumnCount(int(model.headers().size()));
    m_camiaGrid->setHorizontalHeaderLabels(model.headers());
    m_camiaGrid->setRowCount(int(model.lines().size()));
    for (int r = 0; r < model.lines().size(); ++r) {
        const QStringList &cells = model.lines()[r].cells;
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            if (c != 1)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_camiaGrid->setItem(r, c, item);
        }
    }
    GridColumns::fit(m_camiaGrid, 1, GridColumns::Names::Wrap);
    m_camiaGrid->setCurrentCell(0, 1);
    // How each later division joined the table, and what the table cannot say by itself.
    const CamiaOutcome &camia = *m_session.camia();
    QStringList memo{u"Câmia paydası: %1"_s.arg(camia.table.denominator)};
    memo << camia.stageTexts;
    if (!camia.notes.isEmpty())
        memo << QString() << camia.notes;
    Memo5->setPlainText(memo.join(u'\n'));
}

QStringList TAnaF::divisionNotes(int division)
{
    QStringList notes;
    if (division <= 0 || division >= m_session.divisionCount())
        return notes;
    const Division &d = m_session.division(division);
    // The estate field keeps the first estate; this list's money is the dead heir's whole estate.
    notes << u"Bu bölümün HİSSE sütunu vefat edenin bütün terekesinin paylaşımıdır: kendi malı (%1) ve önceki "
             u"terekelerden aldığı (%2); her kişinin toplamı Câmia tablosundadır."_s.arg(
                 TurkishNumber::estate(m_session.settlementInput(division).grossDigits),
                 TurkishNumber::hundredths(d.received));
    // Which heirs are persons of the earlier divisions.
    for (const ResultRow &r : d.result.rows) {
        for (int earlier = 0; earlier < division; ++earlier) {
            if (!m_session.division(earlier).rowsOfPerson(r.person).isEmpty()) {
                notes << u"%1 hesapta zaten olan %2. kişidir (%3)."_s.arg(r.name.simplified())
                             .arg(r.person)
                             .arg(m_session.personName(r.person));
                break;
            }
        }
    }
    return notes;
}

qint64 TAnaF::selectedHeirId() const
{
    const int row = StringGrid1->currentRow();
    const QTableWidgetItem *key = row >= 0 ? StringGrid1->item(row, 0) : nullptr;
    return key ? key->text().toLongLong() : 0;
}

int TAnaF::selectedPerson() const
{
    const int d = shownDivision();
    const qint64 id = selectedHeirId();
    if (d < 0 || d >= m_session.divisionCount() || id == 0)
        return 0;
    return m_session.division(d).personOfRow(id);
}

int TAnaF::deathToRemove() const
{
    // The selected heir's own death, else the death whose division is shown.
    const int d = shownDivision();
    if (d == camiaEntry)
        return 0;
    if (const int person = selectedPerson()) {
        const Person *p = m_session.state().family.person(person);
        if (p && p->laterDeathRank > 0)
            return person;
    }
    return d > 0 && d < m_session.divisionCount() ? m_session.division(d).deceased : 0;
}

void TAnaF::updateDeathCommands()
{
    const int person = selectedPerson();
    const Person *p = m_session.state().family.person(person);
    const bool alive = p && !p->isDead();
    m_markDeadAction->setEnabled(alive && m_session.mode() != CalculationMode::None);
    m_removeDeathAction->setEnabled(deathToRemove() > 0);
}

void TAnaF::markDeadClick()
{
    const int person = selectedPerson();
    const Person *p = m_session.state().family.person(person);
    if (!p)
        return;
    // The previous later death, for "aynı anda".
    QString previous;
    int rank = 0;
    for (const Person &q : m_session.state().family.persons) {
        if (q.laterDeathRank >= rank && q.laterDeathRank > 0) {
            rank = q.laterDeathRank;
            previous = q.name;
        }
    }
    const std::optional<DeathDialog::Answer> answer =
        dialog(m_deathDialog)->ask(u"%1 (%2. kişi)"_s.arg(p->name).arg(p->id), previous, m_prompt);
    if (!answer)
        return;
    int index = -1;
    if (!runAction([&] { index = m_session.markDead(person, answer->ownPropertyDigits, answer->simultaneous); }))
        return;
    if (index < 0) {
        m_prompt.showMessage(u"%1 vefat etmiş olarak işaretlendi; ancak hiçbir bölümde mirasçı olmadığından ve kendi "
                             u"malı olmadığından kendi bölümü yok."_s.arg(p->name));
        ListeAl_Turkce();
        return;
    }
    // His own heirs are entered next, in his division.
    selectDivision(index);
    StringGrid2->setFocus();
    if (m_session.mode() == CalculationMode::StepByStep)
        Button3Click();
}

void TAnaF::removeDeathClick()
{
    const int person = deathToRemove();
    if (person <= 0)
        return;
    const int own = m_session.divisionOf(person);
    const QString title = own >= 0 ? m_session.divisionTitle(own) : m_session.personName(person);
    const QString question = u"%1 için girilen vefat kaydı kaldırılsın mı?\n%2 bölümü ve orada girilen mirasçılar "
                             u"silinir."_s.arg(m_session.personName(person), title);
    if (!m_prompt.askYesNo(u"Vefat Kaydı"_s, question))
        return;
    // Back to the division that lists him: the first one that has him among its heirs.
    int lists = 0;
    for (int d = 0; d < m_session.divisionCount(); ++d) {
        if (!m_session.division(d).rowsOfPerson(person).isEmpty()) {
            lists = d;
            break;
        }
    }
    runAction([&] { m_session.removeDeath(person); });
    selectDivision(lists);
}

QList<qint64> TAnaF::rowIds(int division) const
{
    QList<qint64> ids;
    if (division < 0 || division >= m_session.divisionCount())
        return ids;
    for (const ResultRow &r : m_session.result(division).rows)
        ids << r.id;
    return ids;
}

bool TAnaF::confirmRemoval(const QList<qint64> &ids)
{
    // Removing a dead heir's own row takes his division with it.
    const int d = workingDivision();
    QStringList titles;
    for (int person : m_session.deadAmong(d, ids)) {
        // A person of an earlier division stays in the case.
        bool earlier = false;
        for (int other = 0; other < d; ++other)
            earlier = earlier || !m_session.division(other).rowsOfPerson(person).isEmpty();
        if (earlier)
            continue;
        const int own = m_session.divisionOf(person);
        titles << (own >= 0 ? m_session.divisionTitle(own) : m_session.personName(person));
    }
    if (titles.isEmpty())
        return true;
    return m_prompt.askYesNo(u"Sil"_s, u"Silinecek mirasçılardan taksimden önce vefat etmiş olarak işaretlenen var; "
                                       u"onun bölümü de silinir: %1.\nSilinsin mi?"_s.arg(titles.join(u", "_s)));
}

void TAnaF::enterHeirs(const std::function<void(int division, IStepAsker &, QList<int> &added)> &entry)
{
    const int d = workingDivision();
    StepWindowAsker windows(*dialog(OlenF), *dialog(AdimAdimF));
    const Person *dead = d > 0 ? m_session.state().family.person(m_session.division(d).deceased) : nullptr;
    KnownSexAsker known(windows, dead && dead->sex == Sex::Female ? 0 : 1);
    IStepAsker &asker = d > 0 ? static_cast<IStepAsker &>(known) : windows;
    QList<int> added;
    runAction([&] { entry(d, asker, added); });
    ListeAl_Turkce();
    askLinks(d, added);
}

void TAnaF::askLinks(int division, const QList<int> &added)
{
    if (division <= 0 || division >= m_session.divisionCount() || added.isEmpty())
        return;
    int identified = 0;
    for (int person : added) {
        if (division >= m_session.divisionCount())
            break;
        const Division &d = m_session.division(division);
        const QList<qint64> rows = d.rowsOfPerson(person);
        if (rows.isEmpty())
            continue;
        qint64 kind = 0;
        for (const EngineRow &r : d.rows) {
            if (CaseComputer::personOfKey(r.key) == person)
                kind = r.kind;
        }
        QList<PersonLinkDialog::Candidate> candidates;
        for (int c : m_session.linkCandidates(division, kind)) {
            if (c != person && !added.contains(c))
                candidates << PersonLinkDialog::Candidate{c, m_session.personName(c)};
        }
        if (candidates.isEmpty())
            continue;
        const PersonLinkDialog::Answer answer = dialog(m_linkDialog)->ask(m_session.personName(person), candidates);
        if (answer.choice == PersonLinkDialog::Answer::Choice::Cancelled) {
            // "Vazgeç" takes the entry back: none of the heirs it added stays.
            runAction([&] {
                for (int step = 0; step <= identified; ++step)
                    m_session.undo();
            });
            ListeAl_Turkce();
            return;
        }
        if (answer.choice == PersonLinkDialog::Answer::Choice::Linked &&
            runAction([&] { m_session.identify(division, person, answer.person); }))
            ++identified;
    }
    if (identified > 0)
        ListeAl_Turkce();
}
