/*
 * Sets the Hanafi division of a case beside the Code's. hanafiShares reads the Hanafi fractions
 * from the case outcome. compare runs CivilCode::divide on the same family with the date-bounded
 * later-death rule and merges both into rows: Hanafi order first, then Code-only heirs, then the
 * state. Each column is rounded as a whole to hundredths of a percent and to kuruş. headers,
 * cells, totalCells and reportLines turn a Comparison into table cells and report text. A failed
 * division, a failed combined table or a VarzunError during the work leaves a failure text and no
 * rows.
 */
#include "CivilCodeComparison.h"

#include "CivilCodeChain.h"
#include "CivilCodeTexts.h"
#include "case/CaseState.h"
#include "division/CaseDivisions.h"
#include "settings/ProgramLanguage.h"
#include "settlement/LargestRemainder.h"
#include "storage/VarzunError.h"

#include <QCoreApplication>
#include <QHash>

using namespace Qt::StringLiterals;

namespace CivilCodeComparison {

// Linear search returning the first row for the person, or nullptr; 0 finds the state's row.
const Row *Comparison::row(int person) const
{
    for (const Row &r : rows) {
        if (r.person == person)
            return &r;
    }
    return nullptr;
}

QString stateName()
{
    return QCoreApplication::translate("CivilCodeComparison", "Hazine");
}

QString viewText(ViewText which)
{
    switch (which) {
    case ViewText::Title:
        return QCoreApplication::translate("CivilCodeComparison", "Hanefi / Kanun (TMK)");
    case ViewText::TableLabel:
        return QCoreApplication::translate("CivilCodeComparison", "&Paylar:");
    case ViewText::TableName:
        return QCoreApplication::translate("CivilCodeComparison", "Hanefi ve Kanun'a göre paylar");
    case ViewText::ExplanationLabel:
        return QCoreApplication::translate("CivilCodeComparison", "&Açıklama:");
    case ViewText::ExplanationName:
        return QCoreApplication::translate("CivilCodeComparison", "Seçili kişinin Kanun'a göre payının açıklaması");
    case ViewText::NotesLabel:
        return QCoreApplication::translate("CivilCodeComparison", "&Notlar:");
    case ViewText::NotesName:
        return QCoreApplication::translate("CivilCodeComparison", "Karşılaştırmanın notları");
    case ViewText::IncludeInReport:
        return QCoreApplication::translate("CivilCodeComparison", "Karşılaştırmayı &rapora ekle");
    case ViewText::IncludeInReportName:
        return QCoreApplication::translate("CivilCodeComparison", "Karşılaştırmayı rapora ekle");
    case ViewText::NoCase:
        return QCoreApplication::translate("CivilCodeComparison", "Karşılaştırılacak bir hesap yok.");
    case ViewText::NotAnHeir:
        return QCoreApplication::translate("CivilCodeComparison", "Kanun'a göre mirasçı değil.");
    }
    // Only reached for a value outside the enum.
    return {};
}

QString summary(const Comparison &comparison)
{
    // A failure wins over everything. Without rows the text says there is nothing to compare.
    if (comparison.failure)
        return *comparison.failure;
    if (comparison.rows.isEmpty())
        return viewText(ViewText::NoCase);
    return QCoreApplication::translate("CivilCodeComparison",
                                       "Paylar terekenin tamamının kesri; tutarlar teçhiz giderleri ve borçlar "
                                       "çıktıktan sonra kalan %1 üzerinden. Vasiyetle tasarruf edilebilecek kısım: %2.")
        .arg(ProgramLanguage::hundredths(comparison.net), CivilCodeTexts::fraction(comparison.disposable));
}

namespace {

// The Hanafi shares of the first estate per person: the first division's rows, or the combined table
// when heirs died before the division; what nobody takes is the treasury's.
struct HanafiShares
{
    QList<int> persons;
    QHash<int, ExactFraction> shares;
    ExactFraction state;
};

HanafiShares hanafiShares(const CaseOutcome &outcome)
{
    HanafiShares out;
    // Zero shares are skipped so they never create a person. A person's first non-zero share fixes
    // his place, and later shares for him are added.
    const auto add = [&out](int person, const ExactFraction &share) {
        if (share.isZero())
            return;
        if (!out.shares.contains(person))
            out.persons << person;
        out.shares[person] += share;
    };
    // The combined table, when present, replaces the first division's rows entirely.
    if (outcome.camia) {
        const CamiaResult &table = outcome.camia->table;
        for (PersonId p : table.persons) {
            // Entries whose denominator is not above zero contribute nothing, which avoids
            // building a fraction over zero.
            if (table.denominator > 0)
                add(p, ExactFraction(table.shares.value(p), table.denominator));
        }
    } else {
        // compare calls this only after checking that outcome.divisions is not empty.
        for (const ResultRow &r : outcome.divisions.first().result.rows) {
            if (r.denominator > 0)
                add(r.person, ExactFraction(r.total(), r.denominator));
        }
    }
    ExactFraction taken;
    for (const ExactFraction &s : std::as_const(out.shares))
        taken += s;
    // Nobody inherits, or the treasury's part of the combined table: the rest is the state's.
    if (taken > ExactFraction(1))
        throw VarzunError(
            QCoreApplication::translate("CivilCodeComparison", "Hanefi paylar toplamı mirasın tamamını aşıyor."),
            CivilCodeTexts::fraction(taken));
    // Whatever remains below one goes to the state. For example, shares of 1/2 and 1/3 leave 1/6
    // for the state.
    out.state = ExactFraction(1) - taken;
    return out;
}

// A column of fractions of a whole, rounded as a whole to `scale` units of it: the total is the
// column's exact sum rounded half up, so a column making the whole makes exactly `scale`.
QList<qint64> roundColumn(const QList<ExactFraction> &parts, qint64 scale)
{
    QList<ExactFraction> scaled;
    ExactFraction sum;
    for (const ExactFraction &p : parts) {
        scaled << p * ExactFraction(scale);
        sum += scaled.last();
    }
    // Adding 1/2 before taking the floor rounds half up: an exact sum of 2.5 gives 3. Three parts
    // of 1/3 at scale 10000 sum to exactly 10000, so their units total 10000.
    const qint64 total = toInt64((sum + ExactFraction(1, 2)).floor());
    return LargestRemainder::apportion(scaled, total).units;
}

// The person's relation to the first deceased, or to a later deceased through whom he came.
QString relationOf(const CaseState &state, const CaseOutcome &outcome, int person)
{
    // Divisions are tried in order and the first that knows the person wins. The first division's
    // relation is used bare, and a later one's is prefixed with that deceased's genitive name.
    for (qsizetype k = 0; k < outcome.divisions.size(); ++k) {
        const Division &d = outcome.divisions[k];
        const QString relation = d.derivation.relationOf(person);
        if (relation.isEmpty())
            continue;
        if (k == 0)
            return relation;
        return QCoreApplication::translate("CivilCodeTexts", "%1 %2", "a relation: the possessor, then the relation")
            .arg(CivilCodeTexts::genitive(state.family.person(d.deceased), d.deceased), relation);
    }
    return {};
}

QString percentText(qint64 hundredths)
{
    // The value is hundredths of a percent, formatted by ProgramLanguage and followed by a percent
    // sign.
    return ProgramLanguage::hundredths(hundredths) + u" %"_s;
}

} // namespace

Comparison compare(const CaseState &state, const CaseOutcome &outcome, const GenealogyDate &today)
{
    Comparison out;
    const Person *deceased = state.deceasedPerson();
    // No deceased or no divisions gives a default Comparison, for which isEmpty is true.
    if (!deceased || outcome.divisions.isEmpty())
        return out;
    for (const Division &d : outcome.divisions) {
        if (d.outcome.failure) {
            // The first failing division's reason is reported, and nothing else is computed.
            out.failure = *d.outcome.failure;
            return out;
        }
    }
    if (outcome.camiaFailure) {
        out.failure = *outcome.camiaFailure;
        return out;
    }
    const SettlementInput &settlement = state.estateOf(state.deceased).settlement;
    // Amounts divide what the first division's settlement left after its deductions.
    out.net = outcome.divisions.first().result.settlement.remaining;

    try {
        const HanafiShares hanafi = hanafiShares(outcome);
        CivilCode::Request request;
        request.deceased = state.deceased;
        request.context = {state.deceased, deceased->death, today};
        // The same later deaths as the case's divisions: those entered in order, and those certainly
        // before the division date.
        request.laterDeaths = CivilCode::LaterDeaths::PassOnBeforeDivisionDate;
        request.divisionDate = state.divisionDate;
        // Any bequest only adds a note about the Code's bounds; it does not change the shares.
        request.bequests = settlement.bequests.isEmpty() ? CivilCode::Bequests::None : CivilCode::Bequests::Some;
        const CivilCode::Outcome code = CivilCode::divide(state.family, request);

        // By person: a large family has thousands of heirs under the Code.
        QHash<int, const CivilCode::Holding *> holdings;
        // The pointers refer into code.holdings, which is not modified while they are used.
        for (const CivilCode::Holding &h : code.holdings)
            holdings.insert(h.person, &h);
        QList<int> persons = hanafi.persons;
        for (const CivilCode::Holding &h : code.holdings) {
            // Heirs only the Code names are appended in the Code's holding order; the state and
            // zero shares are left out.
            if (h.person != 0 && !h.share.isZero() && !hanafi.shares.contains(h.person))
                persons << h.person;
        }
        for (int p : std::as_const(persons)) {
            Row r;
            r.person = p;
            // The person may be missing from the family; the name then comes from the id alone.
            const Person *who = state.family.person(p);
            r.name = CivilCodeTexts::personName(who, p);
            r.xref = who ? who->xref : QString();
            r.relation = relationOf(state, outcome, p);
            r.hanafi = hanafi.shares.value(p);
            // A person without a Code holding keeps zero Code and reserved shares and an empty
            // explanation.
            if (const CivilCode::Holding *h = holdings.value(p)) {
                r.code = h->share;
                r.reserved = h->reserved;
                r.explanation = h->explanation;
            }
            out.rows << r;
        }
        const CivilCode::Holding *codeState = holdings.value(0);
        // The state gets a row only when either side gives it a non-zero share.
        if (!hanafi.state.isZero() || (codeState && !codeState->share.isZero())) {
            Row r;
            r.name = stateName();
            r.hanafi = hanafi.state;
            if (codeState) {
                r.code = codeState->share;
                r.reserved = codeState->reserved;
                r.explanation = codeState->explanation;
            }
            out.rows << r;
        }

        QList<ExactFraction> hanafiColumn, codeColumn, reservedColumn;
        for (const Row &r : std::as_const(out.rows)) {
            hanafiColumn << r.hanafi;
            codeColumn << r.code;
            reservedColumn << r.reserved;
        }
        // Each column is rounded on its own. A column that makes the whole totals exactly 10000;
        // the reserved column, usually less than the whole, totals its own sum rounded half up.
        const QList<qint64> hanafiPercent = roundColumn(hanafiColumn, 10000);
        const QList<qint64> codePercent = roundColumn(codeColumn, 10000);
        const QList<qint64> reservedPercent = roundColumn(reservedColumn, 10000);
        // The scale is the net in kuruş, so a net of 0 gives zero amounts in every row.
        const QList<qint64> hanafiKurus = roundColumn(hanafiColumn, out.net);
        const QList<qint64> codeKurus = roundColumn(codeColumn, out.net);
        const QList<qint64> reservedKurus = roundColumn(reservedColumn, out.net);
        for (qsizetype i = 0; i < out.rows.size(); ++i) {
            Row &r = out.rows[i];
            r.hanafiPercent = hanafiPercent[i];
            r.codePercent = codePercent[i];
            r.reservedPercent = reservedPercent[i];
            r.hanafiKurus = hanafiKurus[i];
            r.codeKurus = codeKurus[i];
            r.reservedKurus = reservedKurus[i];
        }

        out.disposable = code.disposable;
        out.notes << code.notes;
        // An heir the lists gave rows that no tie says: the Code follows the ties, so it gives him nothing.
        QStringList listed;
        for (const Row &r : std::as_const(out.rows)) {
            const Person *who = state.family.person(r.person);
            // The person has lists of his own but a zero Code share, because the Code goes only by
            // the family ties.
            if (who && !who->listed.isEmpty() && r.code.isZero())
                listed << r.name;
        }
        if (!listed.isEmpty())
            out.notes << CivilCodeTexts::listedNote(listed);
        if (settlement.hasDeductions())
            out.notes << CivilCodeTexts::amountsNote(ProgramLanguage::hundredths(out.net));
    } catch (const VarzunError &e) {
        out.rows.clear();
        out.notes.clear();
        out.failure = e.message();
    }
    return out;
}

QStringList headers()
{
    return {QCoreApplication::translate("CivilCodeComparison", "KİŞİ"),
            QCoreApplication::translate("CivilCodeComparison", "AD"),
            QCoreApplication::translate("CivilCodeComparison", "YAKINLIK"),
            QCoreApplication::translate("CivilCodeComparison", "HANEFİ"),
            QCoreApplication::translate("CivilCodeComparison", "HANEFİ %"),
            QCoreApplication::translate("CivilCodeComparison", "HANEFİ HİSSE"),
            QCoreApplication::translate("CivilCodeComparison", "KANUN (TMK)"),
            QCoreApplication::translate("CivilCodeComparison", "KANUN %"),
            QCoreApplication::translate("CivilCodeComparison", "KANUN HİSSE"),
            QCoreApplication::translate("CivilCodeComparison", "SAKLI PAY"),
            QCoreApplication::translate("CivilCodeComparison", "SAKLI %"),
            QCoreApplication::translate("CivilCodeComparison", "SAKLI HİSSE"),
            QCoreApplication::translate("CivilCodeComparison", "FARK"),
            QCoreApplication::translate("CivilCodeComparison", "FARK HİSSE")};
}

QStringList cells(const Row &row)
{
    return {row.isState() ? QString() : ProgramLanguage::integer(row.person),
            row.name,
            row.relation,
            CivilCodeTexts::fraction(row.hanafi),
            percentText(row.hanafiPercent),
            ProgramLanguage::hundredths(row.hanafiKurus),
            CivilCodeTexts::fraction(row.code),
            percentText(row.codePercent),
            ProgramLanguage::hundredths(row.codeKurus),
            CivilCodeTexts::fraction(row.reserved),
            percentText(row.reservedPercent),
            ProgramLanguage::hundredths(row.reservedKurus),
            CivilCodeTexts::fraction(row.difference()),
            ProgramLanguage::hundredths(row.differenceKurus())};
}

QStringList totalCells(const Comparison &comparison)
{
    // The sum row keeps person 0, and its difference cells come out of the summed code and Hanafi
    // fields.
    Row sum;
    for (const Row &r : comparison.rows) {
        sum.hanafi += r.hanafi;
        sum.code += r.code;
        sum.reserved += r.reserved;
        sum.hanafiPercent += r.hanafiPercent;
        sum.codePercent += r.codePercent;
        sum.reservedPercent += r.reservedPercent;
        sum.hanafiKurus += r.hanafiKurus;
        sum.codeKurus += r.codeKurus;
        sum.reservedKurus += r.reservedKurus;
    }
    QStringList out = cells(sum);
    // The sum row has person 0, as the state does, so its person cell is cleared and its name
    // becomes the total label.
    out[PersonColumn].clear();
    out[NameColumn] = QCoreApplication::translate("CivilCodeComparison", "TOPLAM");
    return out;
}

QStringList reportLines(const Comparison &comparison)
{
    const QString rule(124, u'=');
    QStringList out;
    out << rule << QCoreApplication::translate("CivilCodeComparison", "HANEFİ / KANUN (TMK): her kişinin payı") << rule;
    if (comparison.failure) {
        out << *comparison.failure;
        return out;
    }
    out << summary(comparison) << QString();
    for (const Row &r : comparison.rows) {
        out << (r.relation.isEmpty() ? u"* "_s + r.name : u"* %1 — %2"_s.arg(r.name, r.relation));
        // The nine-argument arg fills %1 to %9. The second arg call then fills the lowest
        // remaining placeholder, %10.
        out << QCoreApplication::translate("CivilCodeComparison",
                                           "    (Hanefi :%1  %2  %3)  (Kanun :%4  %5  %6)  (Saklı pay :%7  %8)  "
                                           "(Fark :%9  %10)")
                   .arg(CivilCodeTexts::fraction(r.hanafi), percentText(r.hanafiPercent),
                        ProgramLanguage::hundredths(r.hanafiKurus), CivilCodeTexts::fraction(r.code),
                        percentText(r.codePercent), ProgramLanguage::hundredths(r.codeKurus),
                        CivilCodeTexts::fraction(r.reserved), ProgramLanguage::hundredths(r.reservedKurus),
                        CivilCodeTexts::fraction(r.difference()))
                   .arg(ProgramLanguage::hundredths(r.differenceKurus()));
        if (!r.explanation.isEmpty())
            out << u"    "_s + r.explanation;
        out << QString(124, u'-');
    }
    out << comparison.notes;
    return out;
}

} // namespace CivilCodeComparison
