#include "CaseDivisions.h"

#include "DivisionEngine.h"
#include "family/LifeAtDeath.h"
#include "family/PersonNames.h"
#include "settlement/ExactFraction.h"
#include "settlement/LargestRemainder.h"
#include "storage/Td.h"
#include "storage/VarzunError.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

struct CaseComputer::Slot
{
    std::unique_ptr<Td> db;
    std::unique_ptr<DivisionEngine> engine;
};

int Division::personOfRow(qint64 rowId) const
{
    const DivisionOutcome::Row *r = outcome.rowById(rowId);
    return r ? CaseComputer::personOfKey(r->key) : 0;
}

QList<qint64> Division::rowsOfPerson(int person) const
{
    QList<qint64> ids;
    for (const DivisionOutcome::Row &r : outcome.rows) {
        if (CaseComputer::personOfKey(r.key) == person)
            ids << r.hisse.ID;
    }
    return ids;
}

int Division::countOfKind(qint64 kind) const
{
    return int(std::count_if(rows.cbegin(), rows.cend(), [kind](const EngineRow &r) { return r.kind == kind; }));
}

int CaseOutcome::indexOf(int deceased) const
{
    for (qsizetype i = 0; i < divisions.size(); ++i) {
        if (divisions[i].deceased == deceased)
            return int(i);
    }
    return -1;
}

const Division *CaseOutcome::divisionOf(int deceased) const
{
    const int i = indexOf(deceased);
    return i < 0 ? nullptr : &divisions[i];
}

QString CamiaOutcome::treasuryName()
{
    return QCoreApplication::translate("CaseDivisions", "Beytülmal (Hazine)");
}

namespace CaseDivisions {

QString title(int index, const Person *deceased)
{
    if (index == 0)
        return u"1. Muris"_s;
    // The person's number tells two sons apart.
    return deceased ? QCoreApplication::translate("CaseDivisions", "%1. Muris: %2 (%3. kişi)").arg(index + 1).arg(PersonNames::shown(deceased->name)).arg(deceased->id)
                    : u"%1. Muris: ?"_s.arg(index + 1);
}

} // namespace CaseDivisions

namespace {

int serial = 0;

// Whether a relative who died after a deceased died before the estate was divided: entered so in
// order (a rank), or dead by a date certainly before the division's.
bool diedBeforeTheDivision(const Person &p, const GenealogyDate &divisionDate)
{
    if (p.laterDeathRank > 0)
        return true;
    if (p.placeholder || !p.death.isKnown() || !divisionDate.isKnown())
        return false;
    return GenealogyDates::order(p.death, divisionDate) == TimeOrder::Before;
}

QString stageText(const CamiaStage &st, const QString &title)
{
    // Each relation is one whole sentence, so that a translation can order its words freely.
    switch (st.relation) {
    case CamiaStage::Relation::Nothing:
        return QCoreApplication::translate("CaseDivisions",
                                           "%1: ilk terekeden payı yok; meselesi tabloya bir şey katmaz.")
            .arg(title);
    case CamiaStage::Relation::NoHeirs:
        return QCoreApplication::translate("CaseDivisions",
                                           "%1: payı %2; ona mirasçı olan yok, payı Beytülmal'e (Hazine'ye) kalır.")
            .arg(title)
            .arg(st.holding);
    case CamiaStage::Relation::Temasul:
        return QCoreApplication::translate("CaseDivisions",
                                           "%1: payı %2, meselesi %3: temâsül (payı meselesine bölünür); tablo olduğu "
                                           "gibi kalır, mirasçılarının payları %4 ile çarpıldı.")
            .arg(title)
            .arg(st.holding)
            .arg(st.mesele)
            .arg(st.heirsMultiplier);
    case CamiaStage::Relation::Tevafuk:
        return QCoreApplication::translate("CaseDivisions",
                                           "%1: payı %2, meselesi %3: %4 ile tevâfuk; ilk mesele %5 ile, mirasçılarının "
                                           "payları %6 ile çarpıldı.")
            .arg(title)
            .arg(st.holding)
            .arg(st.mesele)
            .arg(st.common)
            .arg(st.multiplier)
            .arg(st.heirsMultiplier);
    case CamiaStage::Relation::Tebayun:
        return QCoreApplication::translate("CaseDivisions",
                                           "%1: payı %2, meselesi %3: tebâyün; ilk mesele %4 ile, mirasçılarının payları "
                                           "%5 ile çarpıldı.")
            .arg(title)
            .arg(st.holding)
            .arg(st.mesele)
            .arg(st.multiplier)
            .arg(st.heirsMultiplier);
    }
    return {};
}

// The combined table: the fraction table of the divisions' shares, and the money as it flowed.
CamiaOutcome camiaOf(const QList<Division> &divisions, const EstateFlow::Result &flow, const CaseState &state)
{
    QList<DivisionShares> shares;
    for (qsizetype k = 0; k < divisions.size(); ++k) {
        const Division &d = divisions[k];
        DivisionShares s;
        s.deceased = k == 0 ? 0 : d.deceased;
        for (const DivisionOutcome::Row &r : d.outcome.rows) {
            if (r.hisse.Payda > 0 && r.hisse.Hisse_TP > 0) {
                s.shares << DivisionShares::Share{CaseComputer::personOfKey(r.key), r.hisse.Hisse_TP};
                s.denominator = r.hisse.Payda;
            }
        }
        shares << s;
    }
    CamiaOutcome out;
    out.table = Camia::combine(shares);
    out.flow = flow;
    // The living: a share of the table or an amount that reached them, in their numbers' order.
    out.persons = out.table.persons;
    for (auto it = flow.living.cbegin(); it != flow.living.cend(); ++it) {
        if (it.value() > 0 && !out.persons.contains(it.key()))
            out.persons << it.key();
    }
    std::sort(out.persons.begin(), out.persons.end());
    for (const CamiaStage &st : std::as_const(out.table.stages))
        out.stageTexts << stageText(st, divisions[st.division].title);

    // The amounts are what each estate actually paid; the percentages are the table's shares of the
    // first estate, rounded as one column with the treasury's.
    QList<ExactFraction> percents;
    const qint64 denominator = out.table.denominator;
    for (PersonId p : std::as_const(out.persons)) {
        out.kurus << flow.living.value(p);
        percents << (denominator > 0 ? ExactFraction(out.table.shares.value(p)) * ExactFraction(10000, denominator)
                                     : ExactFraction());
    }
    percents << (denominator > 0 ? ExactFraction(out.table.treasury) * ExactFraction(10000, denominator)
                                 : ExactFraction());
    const QList<qint64> rounded = LargestRemainder::apportion(percents, denominator > 0 ? 10000 : 0).units;
    out.percentHundredths = rounded.mid(0, out.persons.size());
    out.treasuryPercentHundredths = rounded.last();
    out.treasuryKurus = flow.treasury;

    bool laterDeductions = false;
    for (qsizetype k = 1; k < divisions.size(); ++k) {
        const SettlementInput s = state.estateOf(divisions[k].deceased).settlement;
        out.ownProperty = out.ownProperty || s.grossDigits.toLongLong() > 0;
        laterDeductions = laterDeductions || s.hasDeductions();
    }
    if (out.ownProperty) {
        out.notes << QCoreApplication::translate("CaseDivisions", "Vefat eden mirasçılardan kendi malını bırakan var: bu mal yalnız onun mirasçılarına geçer. "
                     "Kişilerin alacağı, ilk terekenin kesirleriyle gösterilemez; tutarlar sütununa bakınız.");
    }
    if (laterDeductions) {
        out.notes << QCoreApplication::translate("CaseDivisions", "Vefat eden mirasçılardan terekesinden teçhiz gideri, borç ya da vasiyet çıkan var: tutarlar "
                     "sütunu bunlar çıktıktan sonra kalanı gösterir, kesirler yalnız miras paylarını.");
    }
    return out;
}

} // namespace

CaseComputer::CaseComputer(Td &working, IUserPrompt &prompt) : m_working(working), m_prompt(prompt) {}

void CaseComputer::divideSupposed(Division &d, DivisionEngine &engine, const SuppositionCase &supposed,
                                  const QList<int> &persons, const CaseState &state, const DeceasedEstate &estate)
{
    // The suppositions first: the engine's rows are one of them (the unborn child a son, the missing
    // alive, the hünsa a man), so a Hicariye question they ask is the only one the engine could ask.
    FlatDivision::Options options;
    options.method = state.method;
    options.hicariye = estate.hicariye;
    options.prompt = &m_prompt;
    DivisionSuppositions s = CaseSuppositions::divide(supposed, persons, options, 0);
    // Ebu Hanife settles a hünsa on his lesser share: the list is the division on that sex.
    const QList<qint64> kinds = CaseSuppositions::settledKinds(s);
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        const qint64 was = supposed.heirs[i].kind;
        if (kinds[i] == was)
            continue;
        for (EngineRow &r : d.rows) {
            if (r.key == rowKey(persons[i], was)) {
                r.kind = kinds[i];
                r.key = rowKey(persons[i], kinds[i]);
            }
        }
    }
    d.outcome = engine.run(d.rows, state.method, s.result.hicariye ? s.result.hicariye : estate.hicariye);
    // An answer a supposition asked for is kept with the case, so it is not asked again.
    if (s.result.hicariye && !d.outcome.hicariyeAnswer)
        d.outcome.hicariyeAnswer = s.result.hicariye;
    bool hunsa = false;
    for (const SuppositionHeir &h : supposed.heirs)
        hunsa = hunsa || h.uncertainty == Uncertainty::Hunsa;
    if (s.result.provisional || (hunsa && supposed.hunsaView != HunsaView::EbuHanife))
        s.listNotes << CaseSuppositions::readingNote(s);
    d.suppositions = std::move(s);
}

CaseComputer::~CaseComputer() = default;

DivisionEngine &CaseComputer::firstEngine()
{
    if (!m_first)
        m_first = std::make_unique<DivisionEngine>(m_working, m_prompt);
    return *m_first;
}

DivisionEngine &CaseComputer::engineFor(int deceased, bool first)
{
    if (first) {
        DivisionEngine &e = firstEngine();
        if (m_firstDeceased != deceased) {
            // Another case: its rows are written afresh.
            e.forgetRows();
            m_firstDeceased = deceased;
        }
        return e;
    }
    std::shared_ptr<Slot> &slot = m_slots[deceased];
    if (!slot) {
        slot = std::make_shared<Slot>();
        slot->db = std::make_unique<Td>(u"varzun-division-%1"_s.arg(++serial));
        slot->db->openInMemory();
        slot->engine = std::make_unique<DivisionEngine>(*slot->db, m_prompt);
    }
    return *slot->engine;
}

CaseOutcome CaseComputer::compute(const CaseState &state, const GenealogyDate &today)
{
    CaseOutcome out;
    const Person *first = state.family.person(state.deceased);
    if (!first) {
        // No case: the working table is emptied as the lists are.
        firstEngine().writeRows({});
        m_slots.clear();
        return out;
    }
    // A missing deceased's estate waits for the judgment of his death (or the day he turned ninety);
    // then he is divided as dead on that day.
    std::optional<Family> judged;
    if (first->missing) {
        try {
            judged = CaseSuppositions::withMissingDeceased(state.family, state.deceased, state.suppositions,
                                                           state.divisionDate.isKnown() ? state.divisionDate : today);
        } catch (const VarzunError &e) {
            Division d;
            d.deceased = state.deceased;
            d.title = CaseDivisions::title(0, first);
            d.derivation.deceased = state.deceased;
            d.outcome.failure = e.message();
            d.result = ResultList::build({}, {}, state.estateOf(state.deceased).settlement, false);
            firstEngine().writeRows({});
            m_slots.clear();
            out.divisions << d;
            return out;
        }
        first = judged->person(state.deceased);
    }
    const Family &family = judged ? *judged : state.family;
    const FamilyIndex index(family);
    const LifeAtDeath::Context context{state.deceased, first->death, today};

    // The deceased in the order they are divided: each next one is a dead heir found so far whom no
    // other found one certainly died before (deaths in an unknown order inherit nothing from each
    // other, so their order among themselves does not matter).
    QList<int> pending;
    QSet<int> found{state.deceased};
    int current = state.deceased;
    while (true) {
        Division d;
        d.deceased = current;
        d.title = CaseDivisions::title(int(out.divisions.size()), index.person(current));
        d.derivation = HeirDerivation::derive(index, current, context);
        for (const DerivedHeir &h : std::as_const(d.derivation.heirs))
            d.rows << EngineRow{rowKey(h.person, h.kind), h.kind, h.answers};
        const DeceasedEstate estate = state.estateOf(current);
        QList<int> supposedPersons;
        int unbornPerson = 0;
        QStringList readingNotes;
        const std::optional<SuppositionCase> supposed = CaseSuppositions::caseOf(
            d.derivation, family, state.suppositions, supposedPersons, unbornPerson, readingNotes);
        if (supposed) {
            // A missing heir judged dead was not there at this death.
            d.rows.removeIf([&](const EngineRow &r) {
                const RecordedOutcome *o = state.suppositions.outcomeOf(personOfKey(r.key));
                const Person *p = family.person(personOfKey(r.key));
                return o && o->kind == OutcomeKind::JudgedDead && p && p->missing;
            });
        }
        DivisionEngine &engine = engineFor(current, out.divisions.isEmpty());
        if (supposed)
            divideSupposed(d, engine, *supposed, supposedPersons, state, estate);
        else
            d.outcome = engine.run(d.rows, state.method, estate.hicariye);
        if (d.suppositions) {
            d.suppositions->unbornPerson = unbornPerson;
            d.suppositions->listNotes = readingNotes + d.suppositions->listNotes;
        }
        if (d.outcome.hicariyeAnswer && d.outcome.hicariyeAnswer != estate.hicariye)
            out.hicariyeAnswers.insert(current, *d.outcome.hicariyeAnswer);

        // His heirs who died before the division, holding a share of his or property of their own (or
        // entered as dying in order), have divisions of their own.
        for (const DivisionOutcome::Row &r : std::as_const(d.outcome.rows)) {
            const int person = personOfKey(r.key);
            const Person *p = index.person(person);
            if (!p || found.contains(person) || !diedBeforeTheDivision(*p, state.divisionDate))
                continue;
            const bool holds = r.hisse.Hisse_TP > 0;
            const bool own = state.estateOf(person).settlement.grossDigits.toLongLong() > 0;
            if (holds || own || p->laterDeathRank > 0) {
                pending << person;
                found << person;
            }
        }
        out.divisions << d;
        if (pending.isEmpty())
            break;
        const auto firstToDie = std::find_if(pending.cbegin(), pending.cend(), [&](int candidate) {
            return std::none_of(pending.cbegin(), pending.cend(), [&](int other) {
                return other != candidate && LifeAtDeath::deathOrder(*index.person(other), *index.person(candidate),
                                                                     context) == TimeOrder::Before;
            });
        });
        current = firstToDie == pending.cend() ? pending.first() : *firstToDie;
        pending.removeOne(current);
    }
    // Databases of deceased who no longer have a division go.
    for (auto it = m_slots.begin(); it != m_slots.end();) {
        if (!found.contains(it.key()))
            it = m_slots.erase(it);
        else
            ++it;
    }

    // The money, estate by estate as it passes, and each list with the money of its whole estate.
    QList<EstateFlow::Division> estates;
    for (qsizetype k = 0; k < out.divisions.size(); ++k) {
        const Division &d = out.divisions[k];
        EstateFlow::Division f;
        f.deceased = k == 0 ? 0 : d.deceased;
        for (const DivisionOutcome::Row &r : d.outcome.rows) {
            const int person = personOfKey(r.key);
            f.heirs << EstateFlow::Heir{person, person, r.hisse.Hisse_TP, r.hisse.Payda};
        }
        f.settlement = state.estateOf(d.deceased).settlement;
        estates << f;
    }
    const EstateFlow::Result flow = EstateFlow::run(estates);
    for (qsizetype k = 0; k < out.divisions.size(); ++k) {
        Division &d = out.divisions[k];
        d.received = flow.received.value(k);
        QList<HisseRow> rows;
        QList<int> persons;
        bool answerColumns = state.mode == CalculationMode::StepByStep;
        for (const DivisionOutcome::Row &r : std::as_const(d.outcome.rows)) {
            rows << r.hisse;
            persons << personOfKey(r.key);
            answerColumns = answerColumns || r.hisse.Musluman == 0 || r.hisse.OlumSebep == 1 || r.hisse.EvAl == 1 ||
                            r.hisse.EvVer == 1;
        }
        const CalculationNotes notes{d.outcome.Edit2, d.outcome.Edit3, d.outcome.Edit4,
                                     d.outcome.Edit8, d.outcome.Edit9, d.outcome.Edit10};
        d.result = ResultList::build(rows, notes, state.estateOf(d.deceased).settlement, answerColumns, d.received,
                                     persons);
        if (d.suppositions) {
            CaseSuppositions::price(*d.suppositions, d.result.settlement.net);
            d.result.listNotes << d.suppositions->listNotes;
        }
    }
    if (out.divisions.size() > 1) {
        try {
            out.camia = camiaOf(out.divisions, flow, state);
        } catch (const VarzunError &e) {
            if (e.kind() != VarzunError::Kind::TooLarge)
                throw;
            out.camiaFailure = e.message();
        }
    }
    return out;
}
