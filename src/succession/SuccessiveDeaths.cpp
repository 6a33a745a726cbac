/*
 * Keeps the first case session and one private in-memory session per later death, in death order,
 * with links telling which heir rows of a later division are persons already in the case.
 * persons() numbers everyone by walking the divisions and their rows in entry order, skipping
 * linked rows. markDead, link and removeDeath keep deaths, divisions and links consistent and emit
 * changed. updateEstates feeds each later session what its deceased received through EstateFlow,
 * and camia() joins shares and money into one outcome.
 */
#include "SuccessiveDeaths.h"

#include "case/CaseSession.h"
#include "case/HeirCatalogue.h"
#include "results/TurkishNumber.h"
#include "settlement/LargestRemainder.h"
#include "settlement/Settlement.h"
#include "storage/Td.h"
#include "storage/VarzunError.h"

#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

// A later death's own division: a case session on a private in-memory database, and which of its
// heir rows are persons already in the case.
struct SuccessiveDeaths::Division
{
    // Declared before session, so the session is destroyed before the database it was built on.
    std::unique_ptr<Td> db;
    std::unique_ptr<CaseSession> session;
    // Keyed by the heir row id in this division; an unlinked row is a new person brought in by it.
    QHash<qint64, PersonRef> links; // heir row → the person it is
};

namespace {

// Gives each division's Td a distinct connection name; it only rises, even after removals.
int serial = 0;

// Empty when the catalogue has no such kind.
QString kindName(qint64 kind)
{
    const HeirKind *k = HeirCatalogue::find(kind);
    return k ? k->resultName.simplified() : QString();
}

[[noreturn]] void refuse(const QString &message)
{
    throw VarzunError(message);
}

} // namespace

// Parented to the first session, so it is deleted with it.
SuccessiveDeaths::SuccessiveDeaths(CaseSession &first, IUserPrompt &prompt)
    : QObject(&first), m_first(first), m_prompt(prompt)
{
    // Whatever changes an earlier estate or a link changes what the later deceased received.
    connect(&m_first, &CaseSession::resultChanged, this, &SuccessiveDeaths::updateEstates);
    connect(this, &SuccessiveDeaths::changed, this, &SuccessiveDeaths::updateEstates);
}

SuccessiveDeaths::~SuccessiveDeaths() = default;

CaseSession &SuccessiveDeaths::division(int index)
{
    // Index 0 is the first session; index k is m_divisions[k-1], bounds-checked by at().
    return index == 0 ? m_first : *m_divisions.at(size_t(index - 1))->session;
}

const CaseSession &SuccessiveDeaths::division(int index) const
{
    return index == 0 ? m_first : *m_divisions.at(size_t(index - 1))->session;
}

const SuccessiveDeaths::Death &SuccessiveDeaths::death(int index) const
{
    // Deaths are numbered from 1, matching the division indices.
    return m_deaths.at(index - 1);
}

QString SuccessiveDeaths::divisionTitle(int index) const
{
    if (index == 0)
        return u"1. Muris"_s;
    // The person's number tells two sons apart.
    const std::optional<Person> p = person(m_deaths.at(index - 1).deceased);
    // Example: division 1 shows as "2. Muris", because the title uses index + 1.
    return p ? u"%1. Muris: %2 (%3. kişi)"_s.arg(index + 1).arg(p->name).arg(p->number)
             : u"%1. Muris: ?"_s.arg(index + 1);
}

QList<SuccessiveDeaths::Person> SuccessiveDeaths::persons() const
{
    QList<Person> out;
    // Numbers are handed out during this walk, so a person's number depends on every earlier
    // division's rows, and adding or removing a row renumbers everyone after it.
    for (int d = 0; d < divisionCount(); ++d) {
        // Entry order: the identifiers rise as heirs are added.
        QList<ResultRow> rows = division(d).result().rows;
        std::sort(rows.begin(), rows.end(), [](const ResultRow &a, const ResultRow &b) { return a.id < b.id; });
        QString prefix;
        if (d > 0) {
            // Looks the deceased up among the persons numbered so far; "?" when he is not among
            // them.
            const auto dead = std::find_if(out.cbegin(), out.cend(),
                                           [&](const Person &p) { return p.ref == m_deaths[d - 1].deceased; });
            prefix = (dead != out.cend() ? dead->name : u"?"_s) + u" → "_s;
        }
        for (const ResultRow &r : rows) {
            // A linked row is an existing person, so it gets no new number.
            if (d > 0 && m_divisions[size_t(d - 1)]->links.contains(r.id))
                continue;
            Person p;
            p.number = int(out.size()) + 1;
            p.ref = {d, r.id};
            p.kind = r.murisId;
            p.name = prefix + kindName(r.murisId);
            p.sex = HeirSexes::of(r.murisId);
            out << p;
        }
    }
    // diedIn is 0 for the living, otherwise the division his death opened.
    for (Person &p : out)
        p.diedIn = deathOf(p.ref);
    return out;
}

std::optional<SuccessiveDeaths::Person> SuccessiveDeaths::person(const PersonRef &ref) const
{
    // Rebuilds the whole list on each call, so every lookup walks every division.
    for (const Person &p : persons()) {
        if (p.ref == ref)
            return p;
    }
    return std::nullopt;
}

std::optional<SuccessiveDeaths::Person> SuccessiveDeaths::personNumbered(int number) const
{
    const QList<Person> all = persons();
    if (number < 1 || number > all.size())
        return std::nullopt;
    return all[number - 1];
}

int SuccessiveDeaths::deathOf(const PersonRef &ref) const
{
    // Returns the division his death opened (1 for the first death), or 0 when he is alive.
    for (qsizetype i = 0; i < m_deaths.size(); ++i) {
        if (m_deaths[i].deceased == ref)
            return int(i) + 1;
    }
    return 0;
}

PersonRef SuccessiveDeaths::personOf(int division, qint64 heirId) const
{
    // A linked row resolves to the person it was linked to; any other row is its own person, named
    // by division and row id.
    if (division > 0) {
        const auto &links = m_divisions.at(size_t(division - 1))->links;
        if (links.contains(heirId))
            return links.value(heirId);
    }
    return {division, heirId};
}

int SuccessiveDeaths::markDead(const PersonRef &ref, const QString &ownPropertyDigits, bool simultaneous)
{
    const std::optional<Person> p = person(ref);
    if (!p)
        refuse(u"Bu mirasçı hesapta yok."_s);
    if (p->diedIn > 0)
        refuse(u"%1 zaten vefat etmiş olarak işaretli (%2)."_s.arg(p->name, divisionTitle(p->diedIn)));
    // An empty field is taken as 0; the amount is parsed and kept as its digits.
    const QString own =
        Money::fromLiraDigits(ownPropertyDigits.isEmpty() ? u"0"_s : ownPropertyDigits, u"Vefat edenin kendi malı"_s)
            .liraDigits();
    if (simultaneous && m_deaths.isEmpty()) {
        refuse(u"%1 için \"aynı anda\" seçilemez: ondan önce vefat eden bir mirasçı yok."_s.arg(p->name));
    }
    if (simultaneous) {
        // Those who die together, or in an unknown order, do not inherit from each other.
        const int previous = int(m_deaths.size());
        // The previous division is the latest one; if the new deceased is an heir there, the two
        // cannot have died together.
        for (const ResultRow &r : division(previous).result().rows) {
            if (personOf(previous, r.id) == ref) {
                refuse(u"%1, %2 ile aynı anda (ya da hangisinin önce öldüğü bilinmeden) vefat ettiğinden ona mirasçı "
                       u"olamaz; önce onu %3 mirasçıları arasından çıkarınız."_s.arg(
                           p->name, person(m_deaths.last().deceased)->name, divisionTitle(previous)));
            }
        }
    }
    auto d = std::make_unique<Division>();
    d->db = std::make_unique<Td>(u"varzun-division-%1"_s.arg(++serial));
    d->db->openInMemory();
    d->session = std::make_unique<CaseSession>(*d->db, m_prompt);
    CaseSession &s = *d->session;
    // The new division takes the first session's method, and its step-by-step mode; every other
    // mode becomes Direct.
    s.setMethod(m_first.method());
    SettlementInput estate;
    estate.grossDigits = own;
    s.startMode(m_first.mode() == CalculationMode::StepByStep ? CalculationMode::StepByStep : CalculationMode::Direct,
                Particulars{p->name, {}, {}, {}, {}, {}}, estate);
    // Olen gets 0 for a female deceased and 1 otherwise, an unknown sex included.
    s.guided().Olen = p->sex == HeirSex::Female ? 0 : 1;
    // Only becoming modified, not returning to unmodified, counts as a change of the whole.
    connect(&s, &CaseSession::modifiedChanged, this, [this](bool modified) {
        if (modified)
            emit changed();
    });
    connect(&s, &CaseSession::resultChanged, this, &SuccessiveDeaths::updateEstates);
    // The death and its division are appended together, so m_deaths[i] and m_divisions[i] describe
    // the same death.
    m_deaths << Death{ref, own, simultaneous};
    m_divisions.push_back(std::move(d));
    emit changed();
    // Returns the new division's index, which equals the number of deaths.
    return divisionCount() - 1;
}

void SuccessiveDeaths::removeDeath(int index)
{
    // An out-of-range index is ignored.
    if (index < 1 || index > m_deaths.size())
        return;
    m_deaths.removeAt(index - 1);
    m_divisions.erase(m_divisions.begin() + (index - 1));
    // The first death has nobody before it to die with.
    if (!m_deaths.isEmpty())
        m_deaths.first().simultaneous = false;
    // Later divisions move down by one; persons of the removed one are gone with it.
    for (auto &d : m_divisions) {
        // Example: removing death 2 drops links to persons of division 2 and turns division 3
        // references into division 2.
        for (auto it = d->links.begin(); it != d->links.end();) {
            if (it->division == index) {
                it = d->links.erase(it);
                continue;
            }
            if (it->division > index)
                --it->division;
            ++it;
        }
    }
    for (Death &death : m_deaths) {
        if (death.deceased.division > index)
            --death.deceased.division;
    }
    // Drops deaths and links whose person vanished with the removed division, possibly calling
    // removeDeath again.
    forgetRemovedHeirs();
    emit changed();
}

void SuccessiveDeaths::forgetRemovedHeirs()
{
    // A death whose person is no longer in the case goes, and with it the persons it brought in.
    for (int i = 1; i <= m_deaths.size(); ++i) {
        // Removing a death renumbers the rest, so the scan stops here and the recursive
        // removeDeath starts it afresh.
        if (!person(m_deaths[i - 1].deceased)) {
            removeDeath(i);
            return;
        }
    }
    for (int i = 0; i < int(m_divisions.size()); ++i) {
        QHash<qint64, PersonRef> &links = m_divisions[size_t(i)]->links;
        const QList<ResultRow> &rows = m_divisions[size_t(i)]->session->result().rows;
        for (auto it = links.begin(); it != links.end();) {
            // A link goes when its heir row was deleted from the session or the person it names no
            // longer exists.
            const bool rowThere =
                std::any_of(rows.cbegin(), rows.cend(), [&](const ResultRow &r) { return r.id == it.key(); });
            if (!rowThere || !person(it.value()))
                it = links.erase(it);
            else
                ++it;
        }
    }
}

// Throws VarzunError unless the person may inherit in this division: he must exist, not be its
// deceased, be alive at it, not have died together with its deceased, and match the heir kind's
// sex when both sexes are known.
void SuccessiveDeaths::check(const PersonRef &ref, int division, qint64 kind) const
{
    const std::optional<Person> p = person(ref);
    if (!p)
        refuse(u"Bu kişi hesapta yok."_s);
    if (ref == m_deaths.at(division - 1).deceased)
        refuse(u"Vefat eden kişi kendisine mirasçı olamaz."_s);
    // Dying in this division or an earlier one bars him; diedIn 0 means alive.
    if (p->diedIn > 0 && p->diedIn <= division)
        refuse(u"%1, %2 sırasında hayatta değildi; mirasçı olamaz."_s.arg(p->name, divisionTitle(division)));
    // Persons who died together with this one do not inherit from him.
    if (p->diedIn == division + 1 && m_deaths.at(division).simultaneous) {
        refuse(u"%1 ile %2 aynı anda (ya da hangisinin önce öldüğü bilinmeden) vefat ettiler; birbirlerine mirasçı "
               u"olamazlar."_s.arg(p->name, person(m_deaths.at(division - 1).deceased)->name));
    }
    // An unknown sex on either side lets the match pass.
    const HeirSex sex = HeirSexes::of(kind);
    if (sex != HeirSex::Unknown && p->sex != HeirSex::Unknown && sex != p->sex)
        refuse(u"%1, \"%2\" olamaz."_s.arg(p->name, kindName(kind)));
}

QList<SuccessiveDeaths::Person> SuccessiveDeaths::linkCandidates(int division, qint64 kind) const
{
    QList<Person> out;
    // Outside the later divisions there is nothing to link, so the list is empty.
    if (division < 1 || division > m_deaths.size())
        return out;
    const auto &links = m_divisions.at(size_t(division - 1))->links;
    for (const Person &p : persons()) {
        if (p.ref.division >= division)
            continue; // brought in by this division or a later one
        // Persons already linked in this division are skipped, so nobody is offered twice.
        if (std::find(links.cbegin(), links.cend(), p.ref) != links.cend())
            continue;
        // check's refusal serves as a filter: a refused person is simply left out.
        try {
            check(p.ref, division, kind);
            out << p;
        } catch (const VarzunError &) {
        }
    }
    return out;
}

void SuccessiveDeaths::link(int division, qint64 heirId, const PersonRef &ref)
{
    if (division < 1 || division > m_deaths.size())
        refuse(u"Bu bölümde kişi bağlanamaz."_s);
    Division &d = *m_divisions.at(size_t(division - 1));
    const QList<ResultRow> &rows = d.session->result().rows;
    const auto row = std::find_if(rows.cbegin(), rows.cend(), [&](const ResultRow &r) { return r.id == heirId; });
    if (row == rows.cend())
        refuse(u"Bu mirasçı bu bölümde yok."_s);
    // Only persons from earlier divisions can be linked.
    if (ref.division >= division)
        refuse(u"Bu kişi bu vefattan önce hesapta değildi."_s);
    // Linking the same row to the same person again passes; another row already holding this
    // person is refused.
    for (auto it = d.links.cbegin(); it != d.links.cend(); ++it) {
        if (it.value() == ref && it.key() != heirId)
            refuse(u"Bu kişi bu bölümde zaten bir mirasçı olarak var."_s);
    }
    // check is given the row's heir kind, so the sex rule compares that kind with the person.
    check(ref, division, row->murisId);
    d.links.insert(heirId, ref);
    emit changed();
}

void SuccessiveDeaths::unlink(int division, qint64 heirId)
{
    // changed is emitted only when a link was actually removed.
    if (division >= 1 && division <= m_deaths.size() && m_divisions[size_t(division - 1)]->links.remove(heirId))
        emit changed();
}

std::optional<PersonRef> SuccessiveDeaths::linkOf(int division, qint64 heirId) const
{
    if (division < 1 || division > m_deaths.size())
        return std::nullopt;
    const auto &links = m_divisions.at(size_t(division - 1))->links;
    if (!links.contains(heirId))
        return std::nullopt;
    return links.value(heirId);
}

QString SuccessiveDeaths::admissionRefusal(int division, qint64 kind) const
{
    if (division < 1 || division > m_deaths.size())
        return {};
    const std::optional<Person> dead = person(m_deaths[division - 1].deceased);
    if (!dead)
        return {};
    // Kind 4 is refused for a male deceased and kind 5 for a female one; an empty text means no
    // refusal.
    if (kind == 4 && dead->sex == HeirSex::Male)
        return u"Vefat eden %1 bir erkek; kocası olamaz."_s.arg(dead->name);
    if (kind == 5 && dead->sex == HeirSex::Female)
        return u"Vefat eden %1 bir kadın; hanımı olamaz."_s.arg(dead->name);
    return {};
}

// Only rows with a positive share enter, and the denominator comes from the last such row, staying
// 0 when none qualifies.
QList<DivisionShares> SuccessiveDeaths::shares() const
{
    QList<DivisionShares> out;
    for (int d = 0; d < divisionCount(); ++d) {
        DivisionShares s;
        if (d > 0)
            s.deceased = m_deaths[d - 1].deceased;
        for (const ResultRow &r : division(d).result().rows) {
            if (r.denominator > 0 && r.total() > 0) {
                s.shares << DivisionShares::Share{personOf(d, r.id), r.total()};
                s.denominator = r.denominator;
            }
        }
        out << s;
    }
    return out;
}

QList<EstateFlow::Division> SuccessiveDeaths::estates() const
{
    QList<EstateFlow::Division> out;
    for (int d = 0; d < divisionCount(); ++d) {
        const CaseSession &session = division(d);
        EstateFlow::Division e;
        if (d > 0)
            e.deceased = m_deaths[d - 1].deceased;
        for (const ResultRow &r : session.result().rows) {
            const bool share = r.denominator > 0 && r.total() > 0;
            // Every row enters, even without a share, so EstateFlow can match heir ids to bequests
            // and the settlement's heir amounts by position.
            e.heirs << EstateFlow::Heir{r.id, personOf(d, r.id), share ? r.total() : 0, share ? r.denominator : 0};
        }
        e.settlement = session.settlementInput();
        // A later division's gross is its deceased's own property, not the session's; EstateFlow
        // adds what he received.
        if (d > 0)
            e.settlement.grossDigits = m_deaths[d - 1].ownPropertyDigits;
        out << e;
    }
    return out;
}

void SuccessiveDeaths::updateEstates()
{
    // m_updating blocks a nested call while setReceived runs, since each session's resultChanged
    // is connected back here; with no deaths there is nothing to pass on.
    if (m_updating || m_deaths.isEmpty())
        return;
    m_updating = true;
    // The guard clears the flag even when an exception leaves the block.
    const auto done = qScopeGuard([this] { m_updating = false; });
    try {
        const EstateFlow::Result flow = EstateFlow::run(estates());
        // Division 0 receives nothing; flow.received[d] is what death d's deceased got from the
        // earlier estates.
        for (int d = 1; d < divisionCount(); ++d)
            division(d).setReceived(flow.received.value(d));
    } catch (const VarzunError &) {
        // The divisions keep what they showed; the combined table reports the error when asked for.
    }
}

CamiaOutcome SuccessiveDeaths::camia() const
{
    CamiaOutcome out;
    // Unlike updateEstates, errors from combine or run reach the caller here.
    out.table = Camia::combine(shares());
    out.flow = EstateFlow::run(estates());
    const QList<Person> everyone = persons();
    const auto number = [&everyone](const PersonRef &r) {
        for (const Person &p : everyone) {
            if (p.ref == r)
                return p.number;
        }
        return 0;
    };
    // The living: a share of the table or an amount that reached them, in their numbers' order.
    out.persons = out.table.persons;
    // People who received money but hold no share of the table, such as a person given only a
    // bequest, are added.
    for (auto it = out.flow.living.cbegin(); it != out.flow.living.cend(); ++it) {
        if (it.value() > 0 && !out.persons.contains(it.key()))
            out.persons << it.key();
    }
    // A person missing from the numbering gets 0 and sorts first.
    std::sort(out.persons.begin(), out.persons.end(),
              [&number](const PersonRef &a, const PersonRef &b) { return number(a) < number(b); });

    for (const CamiaStage &st : std::as_const(out.table.stages)) {
        const QString head =
            u"%1: payı %2, meselesi %3: "_s.arg(divisionTitle(st.division)).arg(st.holding).arg(st.mesele);
        const QString raised =
            u"ilk mesele %1 ile, mirasçılarının payları %2 ile çarpıldı."_s.arg(st.multiplier).arg(st.heirsMultiplier);
        switch (st.relation) {
        case CamiaStage::Relation::Nothing:
            out.stageTexts << u"%1: ilk terekeden payı yok; meselesi tabloya bir şey katmaz."_s.arg(
                divisionTitle(st.division));
            break;
        case CamiaStage::Relation::NoHeirs:
            out.stageTexts << u"%1: payı %2; ona mirasçı olan yok, payı Beytülmal'e (Hazine'ye) kalır."_s
                                  .arg(divisionTitle(st.division))
                                  .arg(st.holding);
            break;
        case CamiaStage::Relation::Temasul:
            out.stageTexts << head + u"temâsül (payı meselesine bölünür); tablo olduğu gibi kalır, mirasçılarının "
                                     u"payları %1 ile çarpıldı."_s.arg(st.heirsMultiplier);
            break;
        case CamiaStage::Relation::Tevafuk:
            out.stageTexts << head + u"%1 ile tevâfuk; "_s.arg(st.common) + raised;
            break;
        case CamiaStage::Relation::Tebayun:
            out.stageTexts << head + u"tebâyün; "_s + raised;
            break;
        }
    }

    // The amounts are what each estate actually paid; the percentages are the table's shares of
    // the first estate, rounded as one column with the treasury's.
    QList<ExactFraction> percents;
    for (const PersonRef &p : std::as_const(out.persons)) {
        out.kurus << out.flow.living.value(p);
        // Example: share 3 over denominator 8 gives 3 × 10000/8 = 3750 hundredths, that is 37.50%.
        percents << (out.table.denominator > 0
                         ? ExactFraction(out.table.shares.value(p)) * ExactFraction(10000, out.table.denominator)
                         : ExactFraction());
    }
    // The treasury comes last, so the column rounds to 10000 together with it.
    percents << (out.table.denominator > 0
                     ? ExactFraction(out.table.treasury) * ExactFraction(10000, out.table.denominator)
                     : ExactFraction());
    // With no denominator every entry is zero and so is the target.
    const QList<qint64> rounded = LargestRemainder::apportion(percents, out.table.denominator > 0 ? 10000 : 0).units;
    out.percentHundredths = rounded.mid(0, out.persons.size());
    // The last rounded entry is the treasury's, appended after the persons.
    out.treasuryPercentHundredths = rounded.last();
    out.treasuryKurus = out.flow.treasury;

    bool laterDeductions = false;
    for (int d = 1; d < divisionCount(); ++d) {
        // The stored digits are read as a number; any positive own property raises the note.
        out.ownProperty = out.ownProperty || m_deaths[d - 1].ownPropertyDigits.toLongLong() > 0;
        laterDeductions = laterDeductions || division(d).settlementInput().hasDeductions();
    }
    if (out.ownProperty) {
        out.notes << u"Vefat eden mirasçılardan kendi malını bırakan var: bu mal yalnız onun mirasçılarına geçer. "
                     u"Kişilerin alacağı, ilk terekenin kesirleriyle gösterilemez; tutarlar sütununa bakınız."_s;
    }
    if (laterDeductions) {
        out.notes << u"Vefat eden mirasçılardan terekesinden teçhiz gideri, borç ya da vasiyet çıkan var: tutarlar "
                     u"sütunu bunlar çıktıktan sonra kalanı gösterir, kesirler yalnız miras paylarını."_s;
    }
    return out;
}

void SuccessiveDeaths::clear()
{
    if (m_deaths.isEmpty())
        return;
    m_deaths.clear();
    m_divisions.clear();
    emit changed();
}

QString SuccessiveDeaths::treasuryName()
{
    return u"Beytülmal (Hazine)"_s;
}
