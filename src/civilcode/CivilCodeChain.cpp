/*
 * Divides the estate by the Code through the chain of later deaths. First every division is found
 * breadth first from the deceased, following each heir for whom passesOn holds. The code counts
 * how many divisions name each such heir. The divisions are then ordered so that a later deceased
 * comes only after every division that feeds him, and a cycle is refused. Finally the first estate
 * flows through the divisions in that order: a share either moves on to the heir's own division or
 * settles in a Holding. The holdings must sum to exactly one before the kuruş amounts are
 * apportioned.
 */
#include "CivilCodeChain.h"

#include "CivilCodeError.h"
#include "CivilCodeTexts.h"
#include "settings/ProgramLanguage.h"
#include "settlement/LargestRemainder.h"

#include <QCoreApplication>
#include <QHash>

using namespace Qt::StringLiterals;

namespace CivilCode {

// Linear search returning the first match, or nullptr; person 0 finds the state's holding when it
// has one.
const Holding *Outcome::holding(int person) const
{
    for (const Holding &h : holdings) {
        if (h.person == person)
            return &h;
    }
    return nullptr;
}

namespace {

// Whether an heir who holds a share passes it on to his own heirs: he died (after the deceased he
// inherits from, or he would not be his heir) and the request follows his death.
bool passesOn(const FamilyIndex &family, int id, const Request &request)
{
    const Person *p = family.person(id);
    // Living persons and placeholders never pass a share on; they always keep a holding.
    if (!p || !p->isDead() || p->placeholder)
        return false;
    switch (request.laterDeaths) {
    case LaterDeaths::PassOn:
        return true;
    case LaterDeaths::PassOnBeforeDivisionDate:
        // A person entered by rank passes on whatever his date. Otherwise only a death certainly
        // before the division date passes on, and an uncertain order keeps the row.
        return p->laterDeathRank > 0 || GenealogyDates::order(p->death, request.divisionDate) == TimeOrder::Before;
    case LaterDeaths::Keep:
        return false;
    }
    // Only reached for a value outside the enum.
    return false;
}

QString explained(const QList<Source> &sources)
{
    // A single source keeps its bare explanation; several sources each get their fraction prefixed
    // and are then joined.
    if (sources.size() == 1)
        return sources.first().explanation;
    QStringList texts;
    for (const Source &s : sources)
        texts << CivilCodeTexts::withFraction(s.explanation, s.share);
    return CivilCodeTexts::joinParts(texts);
}

} // namespace

Outcome divide(const Family &family, const Request &request)
{
    const FamilyIndex index(family);
    const int D = request.deceased;
    if (!index.person(D))
        throw CivilCodeError(QCoreApplication::translate("CivilCodeTexts",
                                                         "Kanun'a göre paylaştırılamıyor: %1 numaralı kişi ailede yok.")
                                 .arg(ProgramLanguage::integer(D)));
    if (request.netEstate < 0)
        throw VarzunError(QCoreApplication::translate("CivilCodeTexts", "Net tereke eksi olamaz."),
                          QString::number(request.netEstate));

    // Every division the estate passes through: the deceased's, and each later deceased's at his death.
    QHash<int, Division> divisions;
    QList<int> found{D};
    divisions.insert(D, divideAt(index, D, request.context));
    QHash<int, int> inheritsFrom; // how many divisions each later deceased takes from
    // Indexed loop because found grows while it is walked. inheritsFrom is raised once per
    // appearance of the heir in any division's heir list.
    for (qsizetype i = 0; i < found.size(); ++i) {
        for (const Heir &h : divisions[found[i]].heirs) {
            if (!passesOn(index, h.person, request))
                continue;
            ++inheritsFrom[h.person];
            if (!divisions.contains(h.person)) {
                divisions.insert(h.person, divideAt(index, h.person, request.context));
                found << h.person;
            }
        }
    }

    // In the order of the deaths: a later deceased's division runs once everything he inherited from
    // the earlier ones has reached him (those who inherit from him died after him).
    QList<int> order{D};
    // Every appearance lowers the count once, exactly as it was raised. A person joins order at
    // the moment his last feeding division has been placed.
    for (qsizetype i = 0; i < order.size(); ++i) {
        for (const Heir &h : divisions[order[i]].heirs) {
            if (passesOn(index, h.person, request) && --inheritsFrom[h.person] == 0)
                order << h.person;
        }
    }
    // A person never released sits in a cycle. For example, if A is among B's heirs and B among
    // A's, both counts stay at 1 and both are named in the error.
    if (order.size() != found.size()) {
        QStringList names;
        for (int id : found) {
            if (!order.contains(id))
                names << CivilCodeTexts::personName(index.person(id), id);
        }
        throw CivilCodeError(
            QCoreApplication::translate("CivilCodeTexts", "Kanun'a göre paylaştırılamıyor: ölüm sırası çelişkili (%1).")
                .arg(names.join(u", "_s)));
    }

    Outcome out;
    // Only the deceased starts with the whole estate; a later deceased's inflow is summed from
    // every division that passes to him.
    QHash<int, ExactFraction> inflow{{D, ExactFraction(1)}};
    QHash<int, ExactFraction> guaranteed;
    QHash<int, qsizetype> rows;
    Holding state;
    for (int X : order) {
        const Division &division = divisions[X];
        const QString whose = CivilCodeTexts::genitive(index.person(X), X);
        // For the deceased the reserved part is everything the will cannot take, 1 − disposable.
        // For a later deceased it is what was accumulated into guaranteed for him.
        Stage stage{division, inflow.value(X), X == D ? ExactFraction(1) - division.disposable : guaranteed.value(X)};
        out.stages << stage;
        for (const QString &n : division.notes)
            out.notes << (X == D ? n : CivilCodeTexts::inLaterDivision(whose) + n);
        for (const Heir &h : division.heirs) {
            // A later deceased's estate passes by the legal shares, so his heirs keep of what the first
            // deceased's will could not take from him their legal share of it.
            const ExactFraction share = stage.ofFirstEstate * h.share;
            // Shares are fractions of the first estate. For example, a stage holding 1/4 with an
            // heir's share of 1/2 gives 1/8, and that heir's reserved part is 1/2 of the stage's
            // reserved part.
            const ExactFraction reserved = X == D ? h.reserved : stage.reservedOfFirstEstate * h.share;
            if (passesOn(index, h.person, request)) {
                inflow[h.person] += share;
                guaranteed[h.person] += reserved;
                continue;
            }
            const Source source{X, share, reserved,
                                X == D ? h.explanation : CivilCodeTexts::throughLaterDeath(whose) + h.explanation};
            // Person 0 is the state: its sources go to a separate holding that is appended last.
            Holding *holding = &state;
            if (h.person != 0) {
                auto row = rows.constFind(h.person);
                if (row == rows.cend()) {
                    // rows stores an index rather than a pointer, since appending to out.holdings
                    // can move its elements.
                    row = rows.insert(h.person, out.holdings.size());
                    out.holdings << Holding{h.person, {}, {}, 0, {}, {}};
                    const Person *p = index.person(h.person);
                    // A dead non-placeholder reaching this point kept his share because passesOn
                    // was false, so a note says so once, when his row is created.
                    if (p && p->isDead() && !p->placeholder)
                        out.notes << CivilCodeTexts::keptByLaterDeceasedNote(CivilCodeTexts::personName(p, h.person));
                }
                holding = &out.holdings[*row];
            }
            holding->share += share;
            holding->reserved += reserved;
            holding->sources << source;
        }
    }
    // The state gets a row only if some division actually gave it something.
    if (!state.sources.isEmpty())
        out.holdings << state;

    ExactFraction total;
    QList<ExactFraction> amounts;
    for (Holding &h : out.holdings) {
        h.explanation = explained(h.sources);
        total += h.share;
        amounts << h.share * ExactFraction(request.netEstate);
    }
    // Exact comparison: any gap or excess in the chain is refused before amounts are made.
    if (!(total == ExactFraction(1)))
        throw VarzunError(
            QCoreApplication::translate("CivilCodeTexts", "Kanun'a göre paylar toplamı mirasın tamamını tutmuyor."),
            CivilCodeTexts::fraction(total));
    // Units are aligned with out.holdings, the state's row included.
    const LargestRemainder::Apportioned kurus = LargestRemainder::apportion(amounts, request.netEstate);
    for (qsizetype i = 0; i < out.holdings.size(); ++i)
        out.holdings[i].kurus = kurus.units[i];

    out.stateShare = state.share;
    out.disposable = divisions[D].disposable;
    if (request.bequests == Bequests::Some)
        out.notes << CivilCodeTexts::bequestNote(ExactFraction(1) - out.disposable, out.disposable);
    return out;
}

} // namespace CivilCode
