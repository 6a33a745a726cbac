// The calculator page's successive deaths: the command that marks a heir as dead before the
// division and the one that takes it back, the question whether a dead heir's new heir is a
// person already in the case, and the heirs entered through the step windows. The divisions,
// their persons and the combined table live in the core; the page asks and shows.

#include "CalculatorPage.h"

#include "DeathDialog.h"
#include "DivisionsPane.h"
#include "MainDialogs.h"
#include "PersonLinkDialog.h"
#include "case/CaseSession.h"
#include "case/IUserPrompt.h"
#include "guided/IStepAsker.h"
#include "settings/ProgramLanguage.h"
#include "storage/VarzunError.h"
#include "ui/guided/StepWindowAsker.h"
#include "ui/guided/TAdimAdimF.h"
#include "ui/guided/TOlenF.h"
#include "ui/results/ResultGrid.h"

#include <QAction>
#include <QTableWidget>
#include <QUndoStack>

using namespace Qt::StringLiterals;

namespace {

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

int CalculatorPage::selectedPerson() const
{
    const int d = shownDivision();
    if (d < 0 || d >= m_session.divisionCount())
        return 0;
    return StringGrid1->currentPerson();
}

int CalculatorPage::deathToRemove() const
{
    // The selected heir's own death, else the death whose division is shown.
    const int d = shownDivision();
    if (d == DivisionsPane::camiaEntry)
        return 0;
    if (const int person = selectedPerson()) {
        const Person *p = m_session.state().family.person(person);
        if (p && p->laterDeathRank > 0)
            return person;
    }
    return d > 0 && d < m_session.divisionCount() ? m_session.division(d).deceased : 0;
}

void CalculatorPage::updateDeathCommands()
{
    const int person = selectedPerson();
    const Person *p = m_session.state().family.person(person);
    const bool alive = p && !p->isDead();
    m_markDeadAction->setEnabled(alive && m_session.mode() != CalculationMode::None);
    m_removeDeathAction->setEnabled(deathToRemove() > 0);
}

void CalculatorPage::markDeadClick()
{
    const int person = selectedPerson();
    const Person *p = m_session.state().family.person(person);
    if (!p)
        return;
    const Person marked = *p;
    // The previous later death, for "aynı anda".
    QString previous;
    int rank = 0;
    for (const Person &q : m_session.state().family.persons) {
        if (q.laterDeathRank >= rank && q.laterDeathRank > 0) {
            rank = q.laterDeathRank;
            previous = q.name;
        }
    }
    const std::optional<DeathDialog::Answer> answer = m_dialogs.death()->ask(
        tr("%1 (%2. kişi)").arg(marked.name, ProgramLanguage::integer(marked.id)), previous, m_prompt);
    if (!answer)
        return;
    int index = -1;
    if (!runAction([&] { index = m_session.markDead(person, answer->ownPropertyDigits, answer->simultaneous); }))
        return;
    if (index < 0) {
        m_prompt.showMessage(tr("%1 vefat etmiş olarak işaretlendi; ancak hiçbir bölümde mirasçı olmadığından ve "
                                "kendi malı olmadığından kendi bölümü yok.")
                                 .arg(marked.name));
        return;
    }
    // His own heirs are entered next, in his division.
    m_divisions->select(index);
    StringGrid2->setFocus();
    if (m_session.mode() == CalculationMode::StepByStep)
        Button3Click();
}

void CalculatorPage::removeDeathClick()
{
    const int person = deathToRemove();
    if (person <= 0)
        return;
    const int own = m_session.divisionOf(person);
    const QString title = own >= 0 ? m_session.divisionTitle(own) : m_session.personName(person);
    const QString question =
        tr("%1 için girilen vefat kaydı kaldırılsın mı?\n%2 bölümü ve orada girilen mirasçılar silinir.")
            .arg(m_session.personName(person), title);
    if (!m_prompt.askYesNo(tr("Vefat Kaydı"), question))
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
    m_divisions->select(lists);
}

QList<qint64> CalculatorPage::rowIds(int division) const
{
    QList<qint64> ids;
    if (division < 0 || division >= m_session.divisionCount())
        return ids;
    for (const ResultRow &r : m_session.result(division).rows)
        ids << r.id;
    return ids;
}

bool CalculatorPage::confirmRemoval(const QList<qint64> &ids)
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
    return m_prompt.askYesNo(tr("Sil"), tr("Silinecek mirasçılardan taksimden önce vefat etmiş olarak işaretlenen "
                                           "var; onun bölümü de silinir: %1.\nSilinsin mi?")
                                            .arg(titles.join(u", "_s)));
}

void CalculatorPage::enterHeirs(const std::function<void(int division, IStepAsker &, QList<int> &added)> &entry)
{
    const int d = workingDivision();
    StepWindowAsker windows(*m_dialogs.olen(), *m_dialogs.adimAdim());
    const Person *dead = d > 0 ? m_session.state().family.person(m_session.division(d).deceased) : nullptr;
    KnownSexAsker known(windows, dead && dead->sex == Sex::Female ? 0 : 1);
    IStepAsker &asker = d > 0 ? static_cast<IStepAsker &>(known) : windows;
    QList<int> added;
    runAction([&] { entry(d, asker, added); });
    askLinks(d, added);
}

void CalculatorPage::askLinks(int division, const QList<int> &added)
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
        const PersonLinkDialog::Answer answer = m_dialogs.personLink()->ask(m_session.personName(person), candidates);
        if (answer.choice == PersonLinkDialog::Answer::Choice::Cancelled) {
            // "Vazgeç" takes the entry back: none of the heirs it added stays. The steps go back
            // through the window's history, so "Yinele" can bring them again.
            runAction([&] {
                for (int step = 0; step <= identified; ++step)
                    m_undo.undo();
            });
            return;
        }
        if (answer.choice == PersonLinkDialog::Answer::Choice::Linked &&
            runAction([&] { m_session.identify(division, person, answer.person); }))
            ++identified;
    }
}
