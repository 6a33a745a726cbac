/*
 * Holds the open inheritance case: the CaseState the user edits, the CaseOutcome computed from it,
 * an undo history of steps, and the table models that show the results. Each edit copies the
 * state, changes the copy and passes it to commit. commit computes the copy before replacing
 * anything, so a state whose computation throws never becomes the case, and only then records a
 * step holding the state before and after. Undo and redo re-adopt those stored states. m_position
 * counts the steps taken, and m_cleanPosition marks the saved one, or -1 when it can no longer be
 * reached; together they decide the modified mark. Hicariye answers obtained by a computation are
 * copied into the estates so they travel with the state.
 */
#include "CaseSession.h"

#include "HeirAdmission.h"
#include "HeirCatalogue.h"
#include "HeirSex.h"
#include "IUserPrompt.h"
#include "casefile/CaseDocument.h"
#include "casefile/CaseFile.h"
#include "casefile/FlatCaseState.h"
#include "civilcode/CivilCodeComparison.h"
#include "division/DivisionEngine.h"
#include "division/DivisionExplanation.h"
#include "family/HeirPlacement.h"
#include "family/PersonNames.h"
#include "guided/StepPrompt.h"
#include "results/ResultTableModel.h"
#include "settings/ProgramLanguage.h"
#include "settings/ProgramSettings.h"
#include "settlement/Money.h"
#include "settlement/SettlementTexts.h"
#include "storage/StartupData.h"
#include "storage/Td.h"
#include "storage/TransactionGuard.h"
#include "storage/VarzunError.h"
#include "suppositions/SuppositionReport.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The kind's name as a person placed by the lists is called: kept in the case, so always Turkish.
QString kindName(qint64 kind)
{
    // A kind the catalogue does not know gives an empty name, so place() would then name the
    // person by its prefix alone.
    const HeirKind *k = HeirCatalogue::find(kind);
    return k ? k->resultName.simplified() : QString();
}

// The kind's name in the program's language, for the names of the steps in the history.
QString shownKindName(qint64 kind)
{
    // Unlike kindName, this goes through HeirCatalogue::resultName, so the text follows the
    // program's language; an unknown kind gives an empty text.
    const HeirKind *k = HeirCatalogue::find(kind);
    return k ? HeirCatalogue::resultName(*k).simplified() : QString();
}

// The current day as a GenealogyDate, passed as the calculation date to each compute, derivation
// and comparison call in this file.
GenealogyDate today()
{
    const QDate d = QDate::currentDate();
    return GenealogyDate::fromDay(d.year(), d.month(), d.day());
}

const CaseResult &noResult()
{
    // A function-local static, so result() can return a reference for an out-of-range division
    // without it dangling.
    static const CaseResult none;
    return none;
}

} // namespace

// db and prompt are held by reference and shared with the owned CaseComputer, so both must outlive
// the session.
CaseSession::CaseSession(Td &db, IUserPrompt &prompt, QObject *parent)
    : QObject(parent), m_db(db), m_prompt(prompt), m_computer(std::make_unique<CaseComputer>(db, prompt))
{
}

CaseSession::~CaseSession() = default;

void CaseSession::openStorage()
{
    StartupData::ensureDatabase(m_db);
    // A new connection: the engine writes its rows afresh when the next case is computed; until
    // then the table keeps what it holds.
    m_computer->firstEngine().forgetRows();
}

void CaseSession::discardCase()
{
    // Nothing of the case may be saved or shown afterwards, and nothing is computed: the data the
    // engine works on is about to go.
    m_state = CaseState();
    m_outcome = CaseOutcome();
    m_guided = GuidedState();
    m_history.clear();
    // An empty history with both positions at 0 means the empty case counts as saved, which
    // matches setModified(false) below.
    m_position = m_cleanPosition = 0;
    m_computer->firstEngine().forgetRows();
    setFilePath({});
    setModified(false);
    // Runs after the outcome is reset, so the models no longer show any row of the discarded case.
    refreshModels();
    emit modeChanged(CalculationMode::None);
    emit changed();
    emit historyChanged();
    // historyReset is emitted after historyChanged, in the same order as in startMode, newCase and
    // load.
    emit historyReset();
}

const Division &CaseSession::division(int index) const
{
    // This throws rather than returning a fallback. result, divisionTitle and settlementInput
    // accept a bad index because they check the range themselves.
    if (index < 0 || index >= m_outcome.divisions.size())
        throw VarzunError(QCoreApplication::translate("CaseSession", "Bu bölüm hesapta yok."));
    return m_outcome.divisions[index];
}

const CaseResult &CaseSession::result(int division) const
{
    // Any index outside the outcome, including 0 before a case is computed, gives an empty
    // CaseResult.
    return division >= 0 && division < m_outcome.divisions.size() ? m_outcome.divisions[division].result : noResult();
}

const QString &CaseSession::divisionTitle(int division) const
{
    static const QString none;
    return division >= 0 && division < m_outcome.divisions.size() ? m_outcome.divisions[division].title : none;
}

SettlementInput CaseSession::settlementInput(int division) const
{
    // An unknown index falls back to the first deceased's settlement. The setters built on this
    // (setFuneral and the like) still throw afterwards in setSettlement, through division().
    if (division < 0 || division >= m_outcome.divisions.size())
        return m_state.estateOf(m_state.deceased).settlement;
    return m_state.estateOf(m_outcome.divisions[division].deceased).settlement;
}

QString CaseSession::personName(int person) const
{
    // storedName is the raw name kept in the case and used in step names; this is its shown form.
    return PersonNames::shown(storedName(person));
}

QString CaseSession::storedName(int person) const
{
    const Person *p = m_state.family.person(person);
    return p ? p->name : QString();
}

int CaseSession::deceasedOf(int division) const
{
    // Throws through division() for an index the outcome does not have.
    return this->division(division).deceased;
}

// --- models -------------------------------------------------------------------------------------

ResultTableModel &CaseSession::resultModel(int division)
{
    // Models are created lazily, filling every gap up to the index asked for. An index past the
    // divisions still gets a model, and refreshModels keeps it cleared.
    while (int(m_models.size()) <= division)
        m_models.push_back(std::make_unique<ResultTableModel>(this));
    ResultTableModel &model = *m_models[size_t(division)];
    // An empty model triggers refreshModels, which refills every model at once, not only this one.
    if (model.lines().isEmpty())
        refreshModels();
    return model;
}

ResultTableModel &CaseSession::camiaModel()
{
    // Created on first request and filled straight away; until then refreshModels skips the
    // combined table.
    if (!m_camiaModel) {
        m_camiaModel = std::make_unique<ResultTableModel>(this);
        refreshModels();
    }
    return *m_camiaModel;
}

void CaseSession::refreshModels()
{
    for (size_t d = 0; d < m_models.size(); ++d) {
        // Models for indexes past the current divisions, left over from a larger outcome, are
        // emptied instead of removed.
        if (int(d) >= divisionCount()) {
            m_models[d]->clear();
            continue;
        }
        const CaseResult &r = result(int(d));
        const ResultTable table = ResultList::table(r);
        QList<ResultTableLine> lines;
        for (qsizetype i = 0; i < table.lines.size(); ++i) {
            // The line at index rows.size() is taken as the total line after the heir rows; it
            // carries no row id and no person.
            const bool total = i == r.rows.size();
            lines << ResultTableLine{table.lines[i], total ? 0 : r.rows[i].id, total ? 0 : r.rows[i].person, total};
        }
        QList<bool> numeric(table.headers.size(), true);
        // Column 3 is marked as text and every other column as a number.
        numeric[3] = false;
        m_models[d]->setTable(table.headers, lines, numeric);
    }
    if (!m_camiaModel)
        return;
    // If the combined outcome is missing, for example with a single division, its model is
    // emptied.
    if (!m_outcome.camia) {
        m_camiaModel->clear();
        return;
    }
    const CamiaOutcome &c = *m_outcome.camia;
    QList<ResultTableLine> lines;
    // The totals are summed from the same values the rows show, so the total line matches them.
    // Percent and kurus are kept in hundredths.
    qint64 shares = 0, kurus = 0, percent = 0;
    for (qsizetype i = 0; i < c.persons.size(); ++i) {
        const qint64 share = c.table.shares.value(c.persons[i]);
        lines << ResultTableLine{{QString::number(c.persons[i]), personName(c.persons[i]),
                                  ProgramLanguage::integer(share), ProgramLanguage::integer(c.table.denominator),
                                  ProgramLanguage::percent(c.percentHundredths[i]),
                                  ProgramLanguage::hundredths(c.kurus[i])},
                                 0,
                                 c.persons[i],
                                 false};
        shares += share;
        kurus += c.kurus[i];
        percent += c.percentHundredths[i];
    }
    // The treasury line has no number and no person id, and its share counts in the totals like an
    // heir's.
    if (c.hasTreasury()) {
        lines << ResultTableLine{{QString(), CamiaOutcome::treasuryName(), ProgramLanguage::integer(c.table.treasury),
                                  ProgramLanguage::integer(c.table.denominator),
                                  ProgramLanguage::percent(c.treasuryPercentHundredths),
                                  ProgramLanguage::hundredths(c.treasuryKurus)},
                                 0,
                                 0,
                                 false};
        shares += c.table.treasury;
        kurus += c.treasuryKurus;
        percent += c.treasuryPercentHundredths;
    }
    // The combined total line is flagged as a total, like the division tables' last line.
    lines << ResultTableLine{{QString(), QCoreApplication::translate("CaseSession", "TOPLAM"),
                              ProgramLanguage::integer(shares), ProgramLanguage::integer(c.table.denominator),
                              ProgramLanguage::percent(percent), ProgramLanguage::hundredths(kurus)},
                             0,
                             0,
                             true};
    // Only the person column is shown as text; the columns are number, person, share, denominator,
    // percent and amount.
    m_camiaModel->setTable(
        {QCoreApplication::translate("CaseSession", "NO"), QCoreApplication::translate("CaseSession", "KİŞİ"),
         QCoreApplication::translate("CaseSession", "PAY"), QCoreApplication::translate("CaseSession", "PAYDA"),
         QCoreApplication::translate("CaseSession", "YÜZDE %"), QCoreApplication::translate("CaseSession", "HİSSE")},
        lines, {true, false, true, true, true, true});
}

// --- history ------------------------------------------------------------------------------------

void CaseSession::keepAnswers(CaseState &state) const
{
    // Copies each Hicariye answer from the last computation into the estate of the deceased given
    // by its key, so the answer becomes part of the state.
    for (auto it = m_outcome.hicariyeAnswers.cbegin(); it != m_outcome.hicariyeAnswers.cend(); ++it)
        state.estates[it.key()].hicariye = it.value();
}

void CaseSession::commit(const QString &name, const CaseState &next)
{
    // A fixed text is wrapped in a name function so both overloads record steps the same way.
    commit([name] { return name; }, next);
}

void CaseSession::commit(const StepName &name, const CaseState &next)
{
    // An unchanged state records no step and emits nothing, so repeated setters with the same
    // value leave the history alone.
    if (next == m_state)
        return;
    // Computed first: a state the derivation refuses never becomes the case.
    CaseOutcome outcome = m_computer->compute(next, today());
    // taken includes the answers the computation obtained, and it is what the step stores as
    // after, so redo restores them along with the edit.
    CaseState taken = next;
    for (auto it = outcome.hicariyeAnswers.cbegin(); it != outcome.hicariyeAnswers.cend(); ++it)
        taken.estates[it.key()].hicariye = it.value();
    // Drops every step past the current position: a new step after an undo discards the redo
    // branch.
    m_history.resize(m_position);
    if (m_cleanPosition > m_position)
        m_cleanPosition = -1; // the saved state can no longer be reached
    // The step keeps the state before, which undo adopts, and the state after, which redo adopts.
    m_history << Step{name, m_state, taken};
    m_position = m_history.size();
    m_state = taken;
    m_outcome = std::move(outcome);
    refreshModels();
    // Announced before the modified mark, so whoever mirrors the history has the step already.
    emit stepTaken(name());
    // The case counts as modified unless this step lands exactly on the saved position; with
    // m_cleanPosition at -1 it never does.
    setModified(m_position != m_cleanPosition);
    emit changed();
    emit historyChanged();
}

// Takes a state without recording a step; the caller adjusts m_position and the modified mark. As
// in commit, the computation comes first, so a state that throws leaves m_state unchanged.
void CaseSession::adopt(const CaseState &state)
{
    CaseOutcome outcome = m_computer->compute(state, today());
    m_state = state;
    for (auto it = outcome.hicariyeAnswers.cbegin(); it != outcome.hicariyeAnswers.cend(); ++it)
        m_state.estates[it.key()].hicariye = it.value();
    m_outcome = std::move(outcome);
    refreshModels();
    emit changed();
}

QString CaseSession::undoText() const
{
    // The step name is a function called each time, not stored text, so the undo and redo texts
    // follow the current language.
    return canUndo() ? m_history[m_position - 1].name() : QString();
}

QString CaseSession::redoText() const
{
    return canRedo() ? m_history[m_position].name() : QString();
}

QString CaseSession::stepName(qsizetype step) const
{
    return step >= 0 && step < m_history.size() ? m_history[step].name() : QString();
}

void CaseSession::undo()
{
    if (!canUndo())
        return;
    const CaseState before = m_history[m_position - 1].before;
    adopt(before);
    // The position moves only after adopt has returned, so a computation that throws leaves the
    // history and position as they were.
    --m_position;
    // modeChanged is emitted only when the undone step had changed the calculation mode.
    if (m_state.mode != m_history[m_position].after.mode)
        emit modeChanged(m_state.mode);
    setModified(m_position != m_cleanPosition);
    emit historyChanged();
}

void CaseSession::redo()
{
    if (!canRedo())
        return;
    const CaseState after = m_history[m_position].after;
    adopt(after);
    ++m_position;
    // m_position - 1 is now the step just redone; its before state gives the mode in force before
    // it.
    if (m_state.mode != m_history[m_position - 1].before.mode)
        emit modeChanged(m_state.mode);
    setModified(m_position != m_cleanPosition);
    emit historyChanged();
}

const CaseOutcome &CaseSession::recompute()
{
    // m_outcome is set first because keepAnswers reads its answers. New Hicariye answers mark the
    // case modified without adding a history step.
    m_outcome = m_computer->compute(m_state, today());
    if (!m_outcome.hicariyeAnswers.isEmpty()) {
        keepAnswers(m_state);
        setModified(true);
    }
    refreshModels();
    emit changed();
    return m_outcome;
}

void CaseSession::languageChanged()
{
    // Without a case there is nothing computed to speak again (and maybe no database to compute in).
    if (hasCase())
        m_outcome = m_computer->compute(m_state, today());
    refreshModels();
    emit changed();
    // Step names are functions evaluated in the current language, so listeners are told to read
    // them again.
    emit historyRenamed();
}

// --- the case -----------------------------------------------------------------------------------

void CaseSession::startMode(CalculationMode mode, const Particulars &particulars, const QString &estateDigits)
{
    SettlementInput estate;
    // An empty entry is taken as an estate of 0.
    estate.grossDigits = estateDigits.isEmpty() ? u"0"_s : estateDigits;
    startMode(mode, particulars, estate);
}

void CaseSession::startMode(CalculationMode mode, const Particulars &particulars, const SettlementInput &estate)
{
    Settlement::check(estate);
    CaseState s;
    s.mode = mode;
    // Only the kindred method carries over from the case being replaced; everything else starts
    // fresh.
    s.method = m_state.method;
    s.particulars = particulars;
    Person deceased;
    deceased.name = particulars.AdiSoyadi;
    deceased.dead = true;
    deceased.birth = GenealogyDate::parse(particulars.DogumTarihi);
    deceased.death = GenealogyDate::parse(particulars.OlumTarihi);
    // The deceased is the first person of the new family, and s.deceased keeps his id.
    s.deceased = s.family.add(deceased);
    SettlementInput settlement = estate;
    // Bequests and consents refer to persons of a case, and the new family holds only the
    // deceased, so they are cleared.
    settlement.bequests.clear();
    settlement.consent = ConsentMode::Nobody;
    settlement.consentingHeirs.clear();
    s.estates[s.deceased].settlement = settlement;
    m_guided.HesapTuru = int(mode);
    if (mode == CalculationMode::StepByStep)
        m_guided.AdimAdim = 0;
    // The history is cleared before adopt, so the new case starts with nothing to undo.
    m_history.clear();
    m_position = m_cleanPosition = 0;
    setFilePath({});
    adopt(s);
    // A case is worth keeping once something has been entered.
    setModified(!particulars.isEmpty() || settlement.grossDigits.toLongLong() != 0 || settlement.hasDeductions());
    if (m_modified)
        m_cleanPosition = -1;
    emit modeChanged(mode);
    emit historyChanged();
    emit historyReset();
}

QString CaseSession::place(CaseState &state, int deceased, qint64 kind, const HeirAnswers &answers, int linkTo,
                           int *added) const
{
    Family &family = state.family;
    const Person *found = family.person(deceased);
    // An unknown deceased gives the same refusal text that division() throws.
    if (!found)
        return QCoreApplication::translate("CaseSession", "Bu bölüm hesapta yok.");
    // A copy: placing adds persons, which moves the family's list.
    const Person deadCopy = *found;
    const Person *dead = &deadCopy;
    // Persons placed for a later deceased are named after him with an arrow before their kind
    // name; the first deceased's heirs get no prefix.
    const QString prefix = deceased == state.deceased ? QString() : dead->name + u" → "_s;
    // A dead heir's sex is known from his kind: the lists' own words for what it rules out.
    if (deceased != state.deceased && kind == 4 && dead->sex == Sex::Male)
        return QCoreApplication::translate("CaseSession", "Vefat eden %1 bir erkek; kocası olamaz.").arg(dead->name);
    if (deceased != state.deceased && kind == 5 && dead->sex == Sex::Female)
        return QCoreApplication::translate("CaseSession", "Vefat eden %1 bir kadın; hanımı olamaz.").arg(dead->name);
    // The EvAl answer makes the person's last tie adoptive instead of a blood tie.
    const ParentTieKind last = answers.EvAl ? ParentTieKind::Adoptive : ParentTieKind::Blood;
    // A person made an heir of this deceased by ties is no longer kept out of his division by an
    // earlier removal from its list.
    if (linkTo != 0) {
        if (Person *existing = family.person(linkTo))
            existing->listed.removeIf([deceased](const ListedHeirship &l) { return l.deceased == deceased; });
    }
    // With linkTo, an existing person is tied in and keeps his id; otherwise HeirPlacement::place
    // creates a person and returns the new id.
    int id = linkTo;
    try {
        if (linkTo != 0)
            HeirPlacement::link(family, deceased, kind, linkTo, prefix, last);
        else
            id = HeirPlacement::place(family, deceased, kind, prefix, last);
    } catch (const VarzunError &e) {
        // Placement refusals come back as the returned text, so callers can commit nothing and
        // show it.
        return e.message();
    }
    Person &p = *family.person(id);
    // A linked person keeps his own name; only a newly placed one is named after his kind.
    if (linkTo == 0)
        p.name = prefix + kindName(kind);
    // The answers as the family keeps them.
    const Religion side = dead->religion == Religion::Other ? Religion::Other : Religion::Muslim;
    if (!answers.Musluman)
        p.religion = side == Religion::Muslim ? Religion::Other : Religion::Muslim;
    // The killing is recorded at most once for this pair of persons.
    if (answers.OlumSebep && !family.killings.contains(Killing{id, deceased}))
        family.killings << Killing{id, deceased};
    // EvVer adds a dead placeholder adopter tied adoptively to the person. Placeholders are
    // skipped by linkCandidates and refused by markDead.
    if (answers.EvVer) {
        Person adopter;
        adopter.placeholder = true;
        adopter.dead = true;
        adopter.name = QCoreApplication::translate("CaseSession", "%1 → Evlat Edineni (vefat etmiş)").arg(p.name);
        const int a = family.add(adopter);
        family.parentTies << ParentTie{a, id, ParentTieKind::Adoptive, false};
    }
    // Where the ties do not give exactly the row entered (an heir adopted in, whom no tie makes an heir),
    // the list's row stands for this deceased.
    const Person *first = family.person(state.deceased);
    // The first deceased's death date anchors presence; without that person a default date is
    // used.
    const LifeAtDeath::Context context{state.deceased, first ? first->death : GenealogyDate(), today()};
    const Derivation derived = HeirDerivation::derive(family, deceased, context);
    const bool given = std::any_of(derived.heirs.cbegin(), derived.heirs.cend(), [&](const DerivedHeir &h) {
        // The person counts as given only if the ties yield him with the same kind and the same
        // answers.
        return h.person == id && h.kind == kind && h.answers == answers;
    });
    if (!given) {
        Person &q = *family.person(id);
        // Any earlier list entry for this deceased is replaced, so the person has at most one. It
        // holds the other kinds the ties already give him, plus the entered row.
        q.listed.removeIf([deceased](const ListedHeirship &l) { return l.deceased == deceased; });
        QList<ListedRow> rows;
        for (const DerivedHeir &h : derived.heirs) {
            if (h.person == id && h.kind != kind)
                rows << ListedRow{h.kind, h.answers};
        }
        rows << ListedRow{kind, answers};
        q.listed << ListedHeirship{deceased, rows};
    }
    if (added)
        *added = id;
    return {};
}

QString CaseSession::admit(int division, qint64 kind, const HeirAnswers &answers, int linkTo)
{
    const Division &d = this->division(division);
    // The counts come from the division as last computed, not from the copy about to change.
    const QString refusal = HeirAdmission::refusal(kind, [&d](qint64 k) { return d.countOfKind(k); });
    if (!refusal.isEmpty())
        return refusal;
    CaseState next = m_state;
    // Placement works on a copy, so a refusal returns before commit and records no step.
    if (const QString problem = place(next, d.deceased, kind, answers, linkTo); !problem.isEmpty())
        return problem;
    commit([kind] { return QCoreApplication::translate("CaseSession", "Mirasçı ekle: %1").arg(shownKindName(kind)); },
           next);
    return {};
}

QList<int> CaseSession::linkCandidates(int division, qint64 kind) const
{
    QList<int> out;
    // The first division, index 0, never offers candidates; only later deceased link to existing
    // persons.
    if (division < 1 || division >= divisionCount())
        return out;
    const Division &d = this->division(division);
    const HeirSex sex = HeirSexes::of(kind);
    const FamilyIndex index(m_state.family);
    const Person *dead = index.person(d.deceased);
    const LifeAtDeath::Context context{m_state.deceased, m_state.deceasedPerson()->death, today()};
    // A present heir is a candidate only as a sibling of another line (a paternal half-sister who is
    // in fact a full sister: the lists did not say whose children they were).
    const auto sibling = [](qint64 k) { return k >= 8 && k <= 13; };
    QHash<int, QList<qint64>> kindsOf;
    // A person can hold several rows in one division, so each id collects every kind it holds
    // there.
    for (const EngineRow &r : d.rows)
        kindsOf[CaseComputer::personOfKey(r.key)] << r.kind;
    for (const Person &p : m_state.family.persons) {
        // Placeholders, this division's deceased and the first deceased are never candidates.
        if (p.placeholder || p.id == d.deceased || p.id == m_state.deceased)
            continue;
        if (kindsOf.contains(p.id)) {
            const QList<qint64> &kinds = kindsOf[p.id];
            // A present heir stays a candidate only when the kind asked for is a sibling kind (8
            // to 13), he does not hold it already, and every kind he holds is a sibling kind. For
            // example, someone held as 12 may be offered for 10, but not someone also held as 14.
            if (!sibling(kind) || kinds.contains(kind) ||
                !std::all_of(kinds.cbegin(), kinds.cend(), [&](qint64 k) { return sibling(k); }))
                continue;
        }
        // The sexes are compared only when both the kind's and the person's are known.
        if (sex != HeirSex::Unknown && p.sex != Sex::Unknown && (p.sex == Sex::Male) != (sex == HeirSex::Male))
            continue;
        // Only persons living at this division's deceased's death are offered.
        if (LifeAtDeath::presence(p, *dead, context) != Presence::Living)
            continue;
        // Only where the ties can say it.
        Family trial = m_state.family;
        try {
            HeirPlacement::link(trial, d.deceased, kind, p.id);
        } catch (const VarzunError &) {
            continue;
        }
        out << p.id;
    }
    return out;
}

void CaseSession::identify(int division, int person, int existing)
{
    const Division &d = this->division(division);
    const auto row = std::find_if(d.rows.cbegin(), d.rows.cend(),
                                  [person](const EngineRow &r) { return CaseComputer::personOfKey(r.key) == person; });
    if (row == d.rows.cend() || !m_state.family.person(existing))
        throw VarzunError(QCoreApplication::translate("CaseSession", "Bu kişi bu bölümde yok."));
    CaseState next = m_state;
    // The entered person and his estate go, and his row's kind and answers are placed on the
    // existing person; a refusal throws and nothing is committed.
    HeirPlacement::remove(next.family, d.deceased, person);
    next.estates.remove(person);
    if (const QString problem = place(next, d.deceased, row->kind, row->answers, existing); !problem.isEmpty())
        throw VarzunError(problem);
    commit(
        [name = storedName(existing)] {
            return QCoreApplication::translate("CaseSession", "Kişiyi eşleştir: %1").arg(PersonNames::shown(name));
        },
        next);
}

void CaseSession::writeEntryRows(Td &entry, int division) const
{
    // The old rows are removed before the transaction opens; the appends are then committed
    // together after the loop.
    HeirRows::removeAll(entry);
    TransactionGuard guard(entry);
    for (const EngineRow &r : this->division(division).rows)
        HeirRows::append(entry, r.kind, r.answers);
    guard.commit();
}

QString CaseSession::placeEntered(CaseState &state, int division, Td &entry, qint64 before, QList<int> *added) const
{
    const int deceased = deceasedOf(division);
    DbQuery &t = entry.HisseT;
    t.close();
    // Only rows with an ID above before are read, in ID order, so rows already in the table are
    // not placed again.
    t.setSql(u"SELECT * FROM Hisse WHERE ID>"_s + QString::number(before) + u" ORDER BY ID"_s);
    t.open();
    QList<HisseRow> rows;
    for (t.first(); !t.eof(); t.next())
        rows << HisseRow::read(t);
    // All the rows are read and the query closed before any placement begins.
    t.close();
    for (const HisseRow &r : std::as_const(rows)) {
        int id = 0;
        const HeirAnswers answers{r.Musluman != 0, r.OlumSebep != 0, r.EvAl != 0, r.EvVer != 0};
        // The first refusal stops the loop. Persons placed so far stay in the caller's copy, which
        // the callers drop on a refusal.
        if (const QString problem = place(state, deceased, r.MurisID, answers, 0, &id); !problem.isEmpty())
            return problem;
        if (added)
            *added << id;
    }
    return {};
}

QString CaseSession::admitFromList(int division, qint64 kind, IStepAsker &asker, QList<int> *added)
{
    // Outside step-by-step mode the kind is placed at once with default answers and no questions.
    if (m_state.mode != CalculationMode::StepByStep) {
        const Division &d = this->division(division);
        const QString refusal = HeirAdmission::refusal(kind, [&d](qint64 k) { return d.countOfKind(k); });
        if (!refusal.isEmpty())
            return refusal;
        CaseState next = m_state;
        int id = 0;
        if (const QString problem = place(next, d.deceased, kind, {}, 0, &id); !problem.isEmpty())
            return problem;
        commit(
            [kind] { return QCoreApplication::translate("CaseSession", "Mirasçı ekle: %1").arg(shownKindName(kind)); },
            next);
        // The new id is reported only after commit has returned, so a commit that throws reports
        // no id.
        if (added)
            *added << id;
        return {};
    }
    // The step window stores its rows in a table of its own beside the division's present ones.
    Td entry(u"varzun-entry"_s);
    entry.openInMemory();
    writeEntryRows(entry, division);
    const QString refusal = HeirAdmission::refusal(entry, kind);
    if (!refusal.isEmpty())
        return refusal;
    // before is the larger of the outcome's highest row ID and the row count. For example, IDs up
    // to 7 with 5 rows give 7, so only rows the window adds are placed.
    qint64 before = 0;
    for (const DivisionOutcome::Row &r : this->division(division).outcome.rows)
        before = qMax(before, r.hisse.ID);
    before = qMax(before, qint64(this->division(division).rows.size()));
    // A false return ends with no refusal and no step.
    if (!StepPrompt::addHeirs(entry, m_guided, asker, int(kind)))
        return {};
    CaseState next = m_state;
    if (const QString problem = placeEntered(next, division, entry, before, added); !problem.isEmpty())
        return problem;
    commit([kind] { return QCoreApplication::translate("CaseSession", "Mirasçı ekle: %1").arg(shownKindName(kind)); },
           next);
    return {};
}

GuidedFlow::End CaseSession::runGuidedFlow(int division, IStepAsker &asker, QList<int> *added)
{
    const int deceased = deceasedOf(division);
    Td entry(u"varzun-entry"_s);
    entry.openInMemory();
    // The flow shares m_guided, so its answers persist in the session after it ends.
    GuidedFlow flow(entry, m_guided);
    flow.begin();
    // A dead heir's sex is known: the flow asks about his spouses only.
    const Person *dead = m_state.family.person(deceased);
    // For a later division whose deceased's sex is known, Olen is preset using the same coding as
    // below: 0 for female, 1 for male.
    if (division > 0 && dead && dead->sex != Sex::Unknown)
        m_guided.Olen = dead->sex == Sex::Female ? 0 : 1;
    const GuidedFlow::End end = flow.run(asker);
    // The division's heirs are entered anew: those of the list go (a person of the family otherwise
    // only stops being his heir), the confirmed steps' come.
    CaseState next = m_state;
    const Division &d = this->division(division);
    QList<int> present;
    for (const EngineRow &r : d.rows) {
        const int person = CaseComputer::personOfKey(r.key);
        if (!present.contains(person))
            present << person;
    }
    // Every present heir is removed first; removeFrom only unlists those who are heirs in another
    // division.
    for (int person : std::as_const(present))
        removeFrom(next, d, person);
    // Only for the first division, and not when the sex question was cancelled, does the answer
    // become the deceased's sex.
    if (division == 0 && end != GuidedFlow::End::SexCancelled && next.family.person(deceased))
        next.family.person(deceased)->sex = m_guided.Olen == 0 ? Sex::Female : Sex::Male;
    // Rows are taken from ID 0, so every row the flow entered is placed. On a refusal the message
    // is shown and nothing is committed.
    if (const QString problem = placeEntered(next, division, entry, 0, added); !problem.isEmpty()) {
        m_prompt.showMessage(problem);
        return end;
    }
    // The whole flow becomes one history step.
    commit([] { return QCoreApplication::translate("CaseSession", "Adım adım giriş"); }, next);
    return end;
}

QList<int> CaseSession::deadAmong(int division, const QList<qint64> &rowIds) const
{
    QList<int> out;
    if (division < 0 || division >= divisionCount())
        return out;
    const Division &d = this->division(division);
    for (qint64 id : rowIds) {
        const int person = d.personOfRow(id);
        const Person *p = m_state.family.person(person);
        // laterDeathRank above 0 marks a later death, and each such person is listed once even
        // when he holds several rows.
        if (p && p->laterDeathRank > 0 && !out.contains(person))
            out << person;
    }
    return out;
}

void CaseSession::dropBroughtIn(CaseState &next, int deceased) const
{
    const int index = divisionOf(deceased);
    // A person without a division of his own brought nobody in.
    if (index < 0)
        return;
    const Division &his = m_outcome.divisions[index];
    QList<int> persons;
    for (const EngineRow &r : his.rows) {
        const int p = CaseComputer::personOfKey(r.key);
        if (!persons.contains(p))
            persons << p;
    }
    for (int p : std::as_const(persons)) {
        // The first deceased and anyone who is an heir in another division stay in the family.
        if (p == m_state.deceased || !next.family.person(p) || heirElsewhere(p, deceased))
            continue;
        // This recurses first, so a dead heir of the dropped division takes his own division's
        // persons with him.
        dropBroughtIn(next, p);
        HeirPlacement::remove(next.family, deceased, p);
        next.estates.remove(p);
    }
}

bool CaseSession::heirElsewhere(int person, int deceased) const
{
    // The first deceased always belongs to the case, whatever the divisions list.
    if (person == m_state.deceased)
        return true;
    for (const Division &other : m_outcome.divisions) {
        if (other.deceased != deceased && !other.rowsOfPerson(person).isEmpty())
            return true;
    }
    return false;
}

void CaseSession::removeFrom(CaseState &next, const Division &d, int person) const
{
    if (!next.family.person(person))
        return;
    if (heirElsewhere(person, d.deceased)) {
        // He belongs to the family otherwise: he only stops being this deceased's heir.
        Person &p = *next.family.person(person);
        p.listed.removeIf([&d](const ListedHeirship &l) { return l.deceased == d.deceased; });
        // He gets an empty list entry for this deceased, replacing any earlier one, so he stays in
        // the family but holds no row in this division.
        p.listed << ListedHeirship{d.deceased, {}};
    } else {
        // Entered for this deceased alone: he leaves the family, and a dead heir takes with him the
        // persons his own division brought in.
        dropBroughtIn(next, person);
        HeirPlacement::remove(next.family, d.deceased, person);
        next.estates.remove(person);
    }
    // Bequests to him and his consent in this division go with him.
    DeceasedEstate &estate = next.estates[d.deceased];
    // Bequests to him lose their heir id (set to 0) but stay in the settlement.
    for (Bequest &b : estate.settlement.bequests) {
        if (b.heirId == person)
            b.heirId = 0;
    }
    estate.settlement.consentingHeirs.remove(person);
}

void CaseSession::remove(int division, qint64 rowId)
{
    // A row id of 0 or an unknown division does nothing and records no step.
    if (rowId == 0 || division < 0 || division >= divisionCount())
        return;
    const Division &d = this->division(division);
    const int person = d.personOfRow(rowId);
    if (person == 0)
        return;
    CaseState next = m_state;
    removeFrom(next, d, person);
    commit(
        [name = storedName(person)] {
            return QCoreApplication::translate("CaseSession", "Mirasçıyı sil: %1").arg(PersonNames::shown(name));
        },
        next);
}

// All removals become one step. Persons are deduplicated because one person can hold several rows.
void CaseSession::removeAll(int division)
{
    if (division < 0 || division >= divisionCount())
        return;
    const Division &d = this->division(division);
    CaseState next = m_state;
    QList<int> persons;
    for (const EngineRow &r : d.rows) {
        const int person = CaseComputer::personOfKey(r.key);
        if (!persons.contains(person))
            persons << person;
    }
    for (int person : std::as_const(persons))
        removeFrom(next, d, person);
    commit([] { return QCoreApplication::translate("CaseSession", "Bütün mirasçıları sil"); }, next);
}

int CaseSession::markDead(int person, const QString &ownPropertyDigits, bool simultaneous)
{
    const Person *p = m_state.family.person(person);
    if (!p || p->placeholder)
        throw VarzunError(QCoreApplication::translate("CaseSession", "Bu mirasçı hesapta yok."));
    if (person == m_state.deceased)
        throw VarzunError(
            QCoreApplication::translate("CaseSession", "Murisin kendisi sonradan vefat eden olarak işaretlenemez."));
    if (p->isDead()) {
        const int at = divisionOf(person);
        throw VarzunError(
            at >= 0 ? QCoreApplication::translate("CaseSession", "%1 zaten vefat etmiş olarak işaretli (%2).")
                          .arg(p->name, divisionTitle(at))
                    : QCoreApplication::translate("CaseSession", "%1 zaten vefat etmiş olarak işaretli.").arg(p->name));
    }
    const QString own = Money::fromLiraDigits(ownPropertyDigits.isEmpty() ? u"0"_s : ownPropertyDigits,
                                              QCoreApplication::translate("CaseSession", "Vefat edenin kendi malı"))
                            .liraDigits();
    // rank is the highest later-death rank so far, 0 when nobody has been marked.
    int rank = 0;
    for (const Person &q : m_state.family.persons)
        rank = qMax(rank, q.laterDeathRank);
    // Simultaneous needs an earlier death to share a rank with.
    if (simultaneous && rank == 0)
        throw VarzunError(QCoreApplication::translate(
                              "CaseSession", "%1 için \"aynı anda\" seçilemez: ondan önce vefat eden bir mirasçı yok.")
                              .arg(p->name));
    CaseState next = m_state;
    // In the order they happened; together with the previous one: the same rank, no order between them.
    next.family.person(person)->laterDeathRank = simultaneous ? rank : rank + 1;
    // His own heirs depend on whose child he is: a first deceased of unknown sex (no spouse entered, no
    // question asked) is taken as the lists take him, a man.
    Person &first = *next.family.person(next.deceased);
    if (first.sex == Sex::Unknown)
        first.sex = Sex::Male;
    // His own property becomes the gross estate of his division.
    next.estates[person].settlement.grossDigits = own;
    commit(
        [name = p->name] {
            return QCoreApplication::translate("CaseSession", "Vefat kaydı: %1").arg(PersonNames::shown(name));
        },
        next);
    // Looked up after commit, so the index refers to the new outcome.
    return divisionOf(person);
}

void CaseSession::removeDeath(int person)
{
    const Person *p = m_state.family.person(person);
    if (!p || p->laterDeathRank == 0)
        return;
    CaseState next = m_state;
    // The persons his division brought in go with it.
    dropBroughtIn(next, person);
    const int rank = p->laterDeathRank;
    next.family.person(person)->laterDeathRank = 0;
    // The deaths after his move up, unless another died with him.
    const bool shared = std::any_of(next.family.persons.cbegin(), next.family.persons.cend(),
                                    [rank](const Person &q) { return q.laterDeathRank == rank; });
    // Example: with ranks 1, 2 and 3, removing the only rank-2 death moves rank 3 to 2; if another
    // death shares rank 2, nothing moves.
    if (!shared) {
        for (Person &q : next.family.persons) {
            if (q.laterDeathRank > rank)
                --q.laterDeathRank;
        }
    }
    next.estates.remove(person);
    commit(
        [name = p->name] {
            return QCoreApplication::translate("CaseSession", "Vefat kaydını kaldır: %1").arg(PersonNames::shown(name));
        },
        next);
}

bool CaseSession::setEstate(const QString &digits)
{
    // The entry is normalized through Money before it is compared, and an empty entry counts as 0.
    const QString value = Money::fromLiraDigits(digits.isEmpty() ? u"0"_s : digits,
                                                QCoreApplication::translate("CaseSession", "Terekenin tamamı"))
                              .liraDigits();
    // An unchanged amount returns false and records no step.
    if (value == estateDigits())
        return false;
    CaseState next = m_state;
    next.estates[next.deceased].settlement.grossDigits = value;
    commit([] { return QCoreApplication::translate("CaseSession", "Terekenin tamamı"); }, next);
    return true;
}

void CaseSession::setMethod(Calculation::KindredMethod method)
{
    CaseState next = m_state;
    next.method = method;
    // Choosing the method already in force records nothing, because commit ignores an equal state.
    commit([] { return QCoreApplication::translate("CaseSession", "Zevi'l-erham yöntemi"); }, next);
}

void CaseSession::setParticulars(const Particulars &particulars)
{
    CaseState next = m_state;
    next.particulars = particulars;
    // The deceased person is updated too, so the family and the particulars agree.
    if (Person *d = next.family.person(next.deceased)) {
        d->name = particulars.AdiSoyadi;
        d->birth = GenealogyDate::parse(particulars.DogumTarihi);
        d->death = GenealogyDate::parse(particulars.OlumTarihi);
    }
    commit([] { return QCoreApplication::translate("CaseSession", "Murisin bilgileri"); }, next);
}

void CaseSession::setDivisionDate(const GenealogyDate &date)
{
    CaseState next = m_state;
    next.divisionDate = date;
    commit([] { return QCoreApplication::translate("CaseSession", "Taksim tarihi"); }, next);
}

void CaseSession::setSettlement(int division, const SettlementInput &settlement)
{
    const Division &d = this->division(division);
    Settlement::check(settlement);
    for (const Bequest &b : settlement.bequests) {
        // A bequest naming an heir must point to someone with a row in this division; a heirId of
        // 0 is not checked.
        if (b.heirId != 0 && d.rowsOfPerson(int(b.heirId)).isEmpty())
            throw VarzunError(QCoreApplication::translate("CaseSession", "Vasiyet edilen mirasçı listede yok: %1")
                                  .arg(b.beneficiary));
    }
    CaseState next = m_state;
    next.estates[d.deceased].settlement = settlement;
    commit([] { return QCoreApplication::translate("CaseSession", "Tereke ve vasiyet"); }, next);
}

void CaseSession::setFuneral(int division, const QString &digits)
{
    // The funeral, creditor, bequest, consent and view setters all change one field of the current
    // settlement and pass through setSettlement's checks.
    SettlementInput s = settlementInput(division);
    s.funeralDigits = Money::fromLiraDigits(digits.isEmpty() ? u"0"_s : digits,
                                            QCoreApplication::translate("CaseSession", "Teçhiz ve tekfin giderleri"))
                          .liraDigits();
    setSettlement(division, s);
}

void CaseSession::setCreditors(int division, const QList<Creditor> &creditors)
{
    SettlementInput s = settlementInput(division);
    s.creditors = creditors;
    setSettlement(division, s);
}

void CaseSession::setBequests(int division, const QList<Bequest> &bequests)
{
    SettlementInput s = settlementInput(division);
    s.bequests = bequests;
    setSettlement(division, s);
}

void CaseSession::setConsent(int division, ConsentMode mode, const QSet<qint64> &persons)
{
    SettlementInput s = settlementInput(division);
    s.consent = mode;
    // Only Selected keeps the persons given; any other mode stores an empty set.
    s.consentingHeirs = mode == ConsentMode::Selected ? persons : QSet<qint64>();
    setSettlement(division, s);
}

void CaseSession::setBequestView(int division, BequestView view)
{
    SettlementInput s = settlementInput(division);
    s.view = view;
    setSettlement(division, s);
}

void CaseSession::changeFamily(const QString &commandName, const Family &family)
{
    changeFamily([commandName] { return commandName; }, family);
}

void CaseSession::changeFamily(const StepName &commandName, const Family &family)
{
    // The whole family is replaced in one step; commit computes it before it is taken.
    CaseState next = m_state;
    next.family = family;
    commit(commandName, next);
}

void CaseSession::replaceState(const StepName &commandName, const CaseState &state)
{
    // Both overloads record the given state as a single step.
    commit(commandName, state);
}

void CaseSession::replaceState(const QString &commandName, const CaseState &state)
{
    commit(commandName, state);
}

// --- explanations and the report ----------------------------------------------------------------

std::optional<QStringList> CaseSession::explain(int division, qint64 rowId) const
{
    // Every language the program knows explains, in the program's current language.
    if (m_settings && !m_settings->explains())
        return std::nullopt;
    // An out-of-range division gives an empty list, while std::nullopt means explanations are
    // switched off.
    if (division < 0 || division >= divisionCount())
        return QStringList();
    const Division &d = this->division(division);
    QStringList lines = DivisionExplanation::lines(d.outcome, rowId);
    for (const ResultRow &r : d.result.rows) {
        // The settlement lines are appended for the result row carrying this row id.
        if (r.id == rowId)
            lines << SettlementTexts::heirLines(r.extraKurus, r.bearsBequest);
    }
    return lines;
}

QStringList CaseSession::report(ResultReport::Kind kind) const
{
    // Builds, for one division, the explanation callback the report functions take for each row.
    const auto explainIn = [this](int division) {
        return [this, division](qint64 rowId) { return explain(division, rowId); };
    };
    QStringList out = ResultReport::lines(explainIn(0), result(0), m_state.particulars, kind);
    // Heirs not yet known: the share now, the reserve and one table per supposition.
    const auto supposed = [this, &out](int d) {
        // Only divisions with suppositions add tables; a person id of 0 or less is shown with no
        // name.
        if (d < divisionCount() && m_outcome.divisions[d].suppositions) {
            out << QString() << SuppositionReport::lines(*m_outcome.divisions[d].suppositions, [this](int person) {
                return person > 0 ? personName(person) : QString();
            });
        }
    };
    supposed(0);
    // With a single division the report ends after the first table.
    if (divisionCount() < 2)
        return out;
    // Every later division, then the combined table.
    const QString rule(124, u'=');
    for (int d = 1; d < divisionCount(); ++d) {
        const Division &division = m_outcome.divisions[d];
        QString title = division.title;
        const SettlementInput s = settlementInput(d);
        // A positive own property is shown in the division's title.
        if (s.grossDigits.toLongLong() > 0)
            title = QCoreApplication::translate("CaseSession", "%1 (kendi malı: %2)")
                        .arg(title, ProgramLanguage::estate(s.grossDigits));
        out << QString() << rule << title << rule;
        // The settlement summary appears only when the division received something or has
        // deductions.
        if (division.received > 0 || s.hasDeductions())
            out << SettlementTexts::summary(division.result.settlementInput, division.result.settlement) << QString();
        out << ResultReport::heirBlocks(explainIn(d), division.result, kind);
        supposed(d);
    }
    out << QString() << rule
        << QCoreApplication::translate("CaseSession", "CÂMİA: her kişinin ilk terekeden toplam payı") << rule;
    if (!m_outcome.camia) {
        // Without a combined table, the failure text is added when one was recorded.
        if (m_outcome.camiaFailure)
            out << *m_outcome.camiaFailure;
        return out;
    }
    const CamiaOutcome &c = *m_outcome.camia;
    for (qsizetype i = 0; i < c.persons.size(); ++i) {
        out << u"* %1. %2"_s.arg(c.persons[i]).arg(personName(c.persons[i]));
        out << QCoreApplication::translate("CaseSession", "    (Pay :%1/%2)  (Yüzde :%3 %)   (Hisse :%4)")
                   .arg(ProgramLanguage::integer(c.table.shares.value(c.persons[i])),
                        ProgramLanguage::integer(c.table.denominator))
                   .arg(ProgramLanguage::hundredths(c.percentHundredths[i]), ProgramLanguage::hundredths(c.kurus[i]));
    }
    if (c.hasTreasury()) {
        out << u"* "_s + CamiaOutcome::treasuryName();
        out << QCoreApplication::translate("CaseSession", "    (Pay :%1/%2)  (Yüzde :%3 %)   (Hisse :%4)")
                   .arg(ProgramLanguage::integer(c.table.treasury), ProgramLanguage::integer(c.table.denominator))
                   .arg(ProgramLanguage::hundredths(c.treasuryPercentHundredths),
                        ProgramLanguage::hundredths(c.treasuryKurus));
    }
    out << c.stageTexts << c.notes;
    return out;
}

QStringList CaseSession::report(ResultReport::Kind kind, ResultReport::Comparison comparison) const
{
    QStringList out = report(kind);
    // The civil code comparison is added only when the case has a deceased person.
    if (comparison == ResultReport::Comparison::WithCivilCode && m_state.deceasedPerson())
        out << QString() << CivilCodeComparison::reportLines(CivilCodeComparison::compare(m_state, m_outcome, today()));
    return out;
}

void CaseSession::fillRapor()
{
    // Fills the report table in the session's database from the first division's result.
    ResultReport::fillRapor(m_db, result(0));
}

// --- files --------------------------------------------------------------------------------------

void CaseSession::newCase()
{
    m_guided = GuidedState();
    m_history.clear();
    m_position = m_cleanPosition = 0;
    setFilePath({});
    // The empty state is adopted through the same compute path as any other state.
    adopt(CaseState());
    setModified(false);
    emit modeChanged(CalculationMode::None);
    emit historyChanged();
    emit historyReset();
}

void CaseSession::save(const QString &path)
{
    QList<CaseHeir> first;
    for (const ResultRow &r : result(0).rows)
        first << CaseHeir{r.murisId, r.answers, r.fixed, r.residuary, r.radd, r.kindred, r.denominator};
    CaseFile::write(m_state, first, path);
    setFilePath(path);
    // The saved position becomes the current one, so undoing away from it marks the case modified
    // again.
    m_cleanPosition = m_position;
    setModified(false);
}

void CaseSession::open(const QString &path)
{
    const CaseFile::Contents contents = CaseFile::readContents(path);
    try {
        // Errors from load are rethrown with the file path added, keeping the original detail.
        load(contents.state, path);
    } catch (const VarzunError &e) {
        // A family the divisions cannot be derived from: the file is refused as any other.
        throw VarzunError(QCoreApplication::translate("CaseSession", "Dosya açılamadı: %1\n%2")
                              .arg(QDir::toNativeSeparators(path), e.message()),
                          e.detail());
    }
    // A file of the heir lists is read as a family and saved as one from now on: until then the
    // case on screen is not what the file holds.
    if (contents.lists && !m_modified) {
        // An unsaved list file stays modified until it is saved, because the saved position is
        // made unreachable.
        m_cleanPosition = -1;
        setModified(true);
    }
}

void CaseSession::load(const CaseDocument &document, const QString &path)
{
    load(stateOf(document), path);
}

void CaseSession::load(const CaseState &state, const QString &path)
{
    // Computed before anything of the open case changes: a case the derivation refuses is not taken.
    CaseOutcome outcome = m_computer->compute(state, today());
    m_state = state;
    for (auto it = outcome.hicariyeAnswers.cbegin(); it != outcome.hicariyeAnswers.cend(); ++it)
        m_state.estates[it.key()].hicariye = it.value();
    m_outcome = std::move(outcome);
    m_guided = GuidedState();
    m_guided.HesapTuru = int(state.mode);
    if (const Person *d = state.deceasedPerson())
        m_guided.Olen = d->sex == Sex::Female ? 0 : 1;
    m_history.clear();
    m_position = m_cleanPosition = 0;
    setFilePath(path);
    refreshModels();
    // An answer asked now (the file had none) is worth saving.
    setModified(!m_outcome.hicariyeAnswers.isEmpty());
    if (m_modified)
        m_cleanPosition = -1;
    emit modeChanged(state.mode);
    emit changed();
    emit historyChanged();
    emit historyReset();
}

CaseState CaseSession::stateOf(const CaseDocument &document)
{
    return FlatCaseState::of(document);
}

void CaseSession::setModified(bool modified)
{
    // Signals are emitted only on a real change, here and in setFilePath.
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void CaseSession::setFilePath(const QString &path)
{
    if (path == m_filePath)
        return;
    m_filePath = path;
    emit filePathChanged(path);
}
