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
#include "guided/StepWindowAsker.h"
#include "guided/TAdimAdimF.h"
#include "guided/TOlenF.h"
#include "results/GridColumns.h"
#include "results/TurkishNumber.h"
#include "storage/VarzunError.h"
#include "succession/SuccessiveDeaths.h"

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
    // Deaths added, taken back or dropped with their heir's row: the list of divisions follows.
    connect(&m_session.deaths(), &SuccessiveDeaths::changed, this, [this] { rebuildDivisionChoice(shownDivision()); });
    rebuildDivisionChoice(0);
    updateDeathCommands();
}

int TAnaF::shownDivision() const
{
    const int at = m_divisionChoice->currentIndex();
    return at < 0 ? 0 : m_divisionChoice->itemData(at).toInt();
}

CaseSession &TAnaF::division()
{
    const int d = shownDivision();
    SuccessiveDeaths &deaths = m_session.deaths();
    return d > 0 && d < deaths.divisionCount() ? deaths.division(d) : m_session;
}

void TAnaF::rebuildDivisionChoice(int select)
{
    const SuccessiveDeaths &deaths = m_session.deaths();
    const QSignalBlocker block(m_divisionChoice);
    m_divisionChoice->clear();
    for (int d = 0; d < deaths.divisionCount(); ++d)
        m_divisionChoice->addItem(deaths.divisionTitle(d), d);
    if (deaths.divisionCount() > 1)
        m_divisionChoice->addItem(u"Câmia"_s, camiaEntry);
    m_divisionChoice->setCurrentIndex(qMax(0, m_divisionChoice->findData(select)));
}

void TAnaF::selectDivision(int division)
{
    {
        const QSignalBlocker block(m_divisionChoice);
        m_divisionChoice->setCurrentIndex(qMax(0, m_divisionChoice->findData(division)));
    }
    showDivision(TooLarge::Keep);
}

void TAnaF::showDivision(TooLarge tooLarge)
{
    Memo5->clear();
    ListeAl_Turkce();
    if (shownDivision() == camiaEntry && tooLarge == TooLarge::Report && m_camiaError)
        reportError(*m_camiaError);
}

void TAnaF::fillCamiaGrid()
{
    m_camiaGrid->clear();
    m_camiaGrid->setRowCount(0);
    m_camiaError.reset();
    CamiaOutcome camia;
    try {
        camia = m_session.deaths().camia();
    } catch (const VarzunError &e) {
        // The divisions stay as they are; only the table cannot be shown.
        m_camiaError = e;
        Memo5->setPlainText(e.message());
        return;
    }
    const QStringList headers{u"NO"_s, u"KİŞİ"_s, u"PAY"_s, u"PAYDA"_s, u"YÜZDE %"_s, u"HİSSE"_s};
    m_camiaGrid->setColumnCount(int(headers.size()));
    m_camiaGrid->setHorizontalHeaderLabels(headers);
    const CamiaResult &table = camia.table;
    QList<QStringList> lines;
    qint64 shares = 0, kurus = 0, percent = 0;
    for (qsizetype i = 0; i < camia.persons.size(); ++i) {
        const std::optional<SuccessiveDeaths::Person> p = m_session.deaths().person(camia.persons[i]);
        const qint64 share = table.shares.value(camia.persons[i]);
        lines << QStringList{p ? QString::number(p->number) : QString(),
                             p ? p->name : QString(),
                             QString::number(share),
                             QString::number(table.denominator),
                             TurkishNumber::hundredths(camia.percentHundredths[i]) + u" %"_s,
                             TurkishNumber::hundredths(camia.kurus[i])};
        shares += share;
        kurus += camia.kurus[i];
        percent += camia.percentHundredths[i];
    }
    // What estates nobody inherits left to the treasury.
    if (camia.hasTreasury()) {
        lines << QStringList{QString(),
                             SuccessiveDeaths::treasuryName(),
                             QString::number(table.treasury),
                             QString::number(table.denominator),
                             TurkishNumber::hundredths(camia.treasuryPercentHundredths) + u" %"_s,
                             TurkishNumber::hundredths(camia.treasuryKurus)};
        shares += table.treasury;
        kurus += camia.treasuryKurus;
        percent += camia.treasuryPercentHundredths;
    }
    lines << QStringList{QString(),
                         u"TOPLAM"_s,
                         QString::number(shares),
                         QString::number(table.denominator),
                         TurkishNumber::hundredths(percent) + u" %"_s,
                         TurkishNumber::hundredths(kurus)};
    m_camiaGrid->setRowCount(int(lines.size()));
    for (int r = 0; r < lines.size(); ++r) {
        for (int c = 0; c < lines[r].size(); ++c) {
            auto *item = new QTableWidgetItem(lines[r][c]);
            if (c != 1)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_camiaGrid->setItem(r, c, item);
        }
    }
    GridColumns::fit(m_camiaGrid, 1, GridColumns::Names::Wrap);
    m_camiaGrid->setCurrentCell(0, 1);
    // How each later division joined the table, and what the table cannot say by itself.
    QStringList memo{u"Câmia paydası: %1"_s.arg(table.denominator)};
    memo << camia.stageTexts;
    if (!camia.notes.isEmpty())
        memo << QString() << camia.notes;
    Memo5->setPlainText(memo.join(u'\n'));
}

QStringList TAnaF::divisionNotes(int division)
{
    QStringList notes;
    if (division <= 0)
        return notes;
    const SuccessiveDeaths &deaths = m_session.deaths();
    // The estate field keeps the first estate; this list's money is the dead heir's whole estate.
    notes << u"Bu bölümün HİSSE sütunu vefat edenin bütün terekesinin paylaşımıdır: kendi malı (%1) ve önceki "
             u"terekelerden aldığı (%2); her kişinin toplamı Câmia tablosundadır."_s.arg(
                 TurkishNumber::estate(deaths.death(division).ownPropertyDigits),
                 TurkishNumber::hundredths(deaths.division(division).received()));
    // Which heirs are persons already in the case.
    for (const ResultRow &r : deaths.division(division).result().rows) {
        const std::optional<PersonRef> link = deaths.linkOf(division, r.id);
        const std::optional<SuccessiveDeaths::Person> p = link ? deaths.person(*link) : std::nullopt;
        if (p)
            notes << u"%1 hesapta zaten olan %2. kişidir (%3)."_s.arg(r.name.simplified()).arg(p->number).arg(p->name);
    }
    return notes;
}

qint64 TAnaF::selectedHeirId() const
{
    const int row = StringGrid1->currentRow();
    const QTableWidgetItem *key = row >= 0 ? StringGrid1->item(row, 0) : nullptr;
    return key ? key->text().toLongLong() : 0;
}

int TAnaF::deathToRemove()
{
    // The selected heir's own death, else the death whose division is shown.
    const int d = shownDivision();
    if (d == camiaEntry)
        return 0;
    SuccessiveDeaths &deaths = m_session.deaths();
    if (const qint64 id = selectedHeirId()) {
        if (const int died = deaths.deathOf(deaths.personOf(d, id)))
            return died;
    }
    return d;
}

void TAnaF::updateDeathCommands()
{
    const int d = shownDivision();
    const qint64 id = selectedHeirId();
    SuccessiveDeaths &deaths = m_session.deaths();
    const bool alive = d != camiaEntry && id != 0 && deaths.deathOf(deaths.personOf(d, id)) == 0;
    m_markDeadAction->setEnabled(alive && division().mode() != CalculationMode::None);
    m_removeDeathAction->setEnabled(deathToRemove() > 0);
}

void TAnaF::markDeadClick()
{
    const int d = shownDivision();
    const qint64 id = selectedHeirId();
    if (d == camiaEntry || id == 0)
        return;
    SuccessiveDeaths &deaths = m_session.deaths();
    const PersonRef ref = deaths.personOf(d, id);
    const std::optional<SuccessiveDeaths::Person> person = deaths.person(ref);
    if (!person)
        return;
    QString previous;
    if (deaths.divisionCount() > 1) {
        if (const auto last = deaths.person(deaths.death(deaths.divisionCount() - 1).deceased))
            previous = last->name;
    }
    const std::optional<DeathDialog::Answer> answer =
        dialog(m_deathDialog)->ask(u"%1 (%2. kişi)"_s.arg(person->name).arg(person->number), previous, m_prompt);
    if (!answer)
        return;
    int index = 0;
    if (!runAction([&] { index = deaths.markDead(ref, answer->ownPropertyDigits, answer->simultaneous); }))
        return;
    // His own heirs are entered next, in his division.
    selectDivision(index);
    StringGrid2->setFocus();
    if (division().mode() == CalculationMode::StepByStep)
        Button3Click();
}

void TAnaF::removeDeathClick()
{
    const int k = deathToRemove();
    if (k <= 0)
        return;
    SuccessiveDeaths &deaths = m_session.deaths();
    const SuccessiveDeaths::Death death = deaths.death(k);
    const std::optional<SuccessiveDeaths::Person> person = deaths.person(death.deceased);
    const QString question =
        u"%1 için girilen vefat kaydı kaldırılsın mı?\n%2 bölümü ve orada girilen mirasçılar "
        u"silinir."_s.arg(person ? person->name : deaths.divisionTitle(k), deaths.divisionTitle(k));
    if (!m_prompt.askYesNo(u"Vefat Kaydı"_s, question))
        return;
    runAction([&] { deaths.removeDeath(k); });
    // Back to the division that lists him; it comes before his own, so its number stands.
    selectDivision(death.deceased.division);
}

QSet<qint64> TAnaF::heirIds(const CaseSession &session)
{
    QSet<qint64> ids;
    for (const ResultRow &r : session.result().rows)
        ids << r.id;
    return ids;
}

bool TAnaF::confirmRemoval(const QSet<qint64> &heirIds)
{
    // Removing a dead heir's own row takes his division with it.
    const int d = shownDivision();
    SuccessiveDeaths &deaths = m_session.deaths();
    QList<int> dying;
    for (qint64 id : heirIds) {
        if (deaths.linkOf(d, id))
            continue; // a person of an earlier division stays in the case
        if (const int died = deaths.deathOf({d, id}))
            dying << died;
    }
    if (dying.isEmpty())
        return true;
    std::sort(dying.begin(), dying.end());
    QStringList titles;
    for (int died : std::as_const(dying))
        titles << deaths.divisionTitle(died);
    return m_prompt.askYesNo(u"Sil"_s, u"Silinecek mirasçılardan taksimden önce vefat etmiş olarak işaretlenen var; "
                                       u"onun bölümü de silinir: %1.\nSilinsin mi?"_s.arg(titles.join(u", "_s)));
}

void TAnaF::enterHeirs(const std::function<void(CaseSession &, IStepAsker &)> &entry)
{
    const int d = shownDivision();
    CaseSession &session = division();
    const QSet<qint64> before = heirIds(session);
    StepWindowAsker windows(*dialog(OlenF), *dialog(AdimAdimF));
    KnownSexAsker known(windows, session.guided().Olen);
    IStepAsker &asker = d > 0 ? static_cast<IStepAsker &>(known) : windows;
    runAction([&] {
        entry(session, asker);
        // The question flow starts its heirs afresh: links and deaths of rows gone go too.
        m_session.deaths().forgetRemovedHeirs();
    });
    ListeAl_Turkce();
    askLinks(d, before);
}

void TAnaF::askLinks(int division, const QSet<qint64> &before)
{
    if (division <= 0)
        return;
    SuccessiveDeaths &deaths = m_session.deaths();
    // In entry order: the identifiers rise as heirs are added.
    QList<ResultRow> rows = deaths.division(division).result().rows;
    std::sort(rows.begin(), rows.end(), [](const ResultRow &a, const ResultRow &b) { return a.id < b.id; });
    bool linked = false;
    for (const ResultRow &r : std::as_const(rows)) {
        if (before.contains(r.id))
            continue;
        const QList<SuccessiveDeaths::Person> candidates = deaths.linkCandidates(division, r.murisId);
        if (candidates.isEmpty())
            continue;
        const PersonLinkDialog::Answer answer = dialog(m_linkDialog)->ask(r.name.simplified(), candidates);
        if (answer.choice == PersonLinkDialog::Answer::Choice::Cancelled) {
            // "Vazgeç" takes the entry back: none of the heirs it added stays.
            runAction([&] {
                for (const ResultRow &added : std::as_const(rows)) {
                    if (!before.contains(added.id))
                        deaths.division(division).remove(added.id);
                }
                deaths.forgetRemovedHeirs();
            });
            ListeAl_Turkce();
            return;
        }
        if (answer.choice == PersonLinkDialog::Answer::Choice::Linked)
            linked = runAction([&] { deaths.link(division, r.id, answer.person); }) || linked;
    }
    if (linked)
        ListeAl_Turkce();
}
