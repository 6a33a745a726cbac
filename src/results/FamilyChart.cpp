/*
 * Builds the data behind the family chart from the case state and its outcome. of() lays out the
 * family reachable through the first division's relations and mirrors it for right-to-left
 * writing. It then fills one ChartPerson per box with name, relation, marks, share or reason, and
 * the person's division. showCivilCode can afterwards replace those shares with civil code ones,
 * and spoken() joins a person's fields into one comma-separated text.
 */
#include "FamilyChart.h"

#include "ResultList.h"
#include "case/CaseState.h"
#include "civilcode/CivilCodeTexts.h"
#include "division/CaseDivisions.h"
#include "division/DivisionExplanation.h"
#include "family/PersonNames.h"
#include "settings/ProgramLanguage.h"

#include <QCoreApplication>
#include <QSet>

using namespace Qt::StringLiterals;

// The relation is dropped when it equals the name, which happens when the name fell back to it. A
// share, with its lines joined by commas, takes the place of the reason.
QString ChartPerson::spoken() const
{
    QStringList parts{name};
    if (!relation.isEmpty() && relation != name)
        parts << relation;
    if (!marks.isEmpty())
        parts << marks;
    if (!share.isEmpty())
        parts << QString(share).replace(u'\n', u", "_s);
    else if (!reason.isEmpty())
        parts << reason;
    if (!divisionTitle.isEmpty())
        parts << divisionTitle;
    return parts.join(u", "_s);
}

FamilyChart FamilyChart::of(const CaseState &state, const CaseOutcome &outcome)
{
    FamilyChart chart;
    // Only the first division supplies relations, rows and non-heirs; with no division the reach
    // set is empty and persons get no relation or share.
    const Division *first = outcome.divisions.isEmpty() ? nullptr : &outcome.divisions.first();
    QSet<int> reach;
    if (first) {
        for (auto it = first->derivation.relations.cbegin(); it != first->derivation.relations.cend(); ++it)
            reach.insert(it.key());
    }
    chart.layout = FamilyLayout::of(state.family, state.deceased, reach);
    // Right-to-left writing reads the tree from the right: the father's side stands there.
    if (ProgramLanguage::direction() == Qt::RightToLeft)
        chart.layout = chart.layout.mirrored();

    // A person may own several result rows, each giving one share line or one block of explanation
    // lines.
    QHash<int, QList<const ResultRow *>> rows;
    if (first) {
        for (const ResultRow &r : first->result.rows)
            rows[r.person] << &r;
    }
    QHash<int, const NotHeir *> others;
    if (first) {
        for (const NotHeir &o : first->derivation.others)
            others.insert(o.person, &o);
    }
    for (const LayoutBox &box : std::as_const(chart.layout.boxes)) {
        const Person *p = state.family.person(box.person);
        if (!p)
            continue;
        ChartPerson c;
        c.person = p->id;
        c.dead = p->isDead();
        c.placeholder = p->placeholder;
        QStringList marks;
        if (p->unborn)
            marks << QCoreApplication::translate("FamilyChart", "ana rahminde (cenin)");
        if (p->missing)
            marks << QCoreApplication::translate("FamilyChart", "kayıp");
        if (p->sexUnsettled)
            marks << QCoreApplication::translate("FamilyChart", "cinsiyeti belirsiz (hünsa)");
        c.marks = marks.join(u", "_s);
        // simplified() collapses the derivation's whitespace so the relation fits one label.
        c.relation = p->id == state.deceased ? QCoreApplication::translate("FamilyChart", "Muris")
                     : first                 ? first->derivation.relationOf(p->id).simplified()
                                             : QString();
        // The name falls back to the relation, then to the person's number, so a box is never
        // without a label.
        c.name = !p->name.isEmpty()      ? PersonNames::shown(p->name)
                 : !c.relation.isEmpty() ? c.relation
                                         : QCoreApplication::translate("FamilyChart", "%1. kişi").arg(p->id);
        if (p->id == state.deceased) {
            c.standing = ChartPerson::Standing::Deceased;
        } else if (rows.contains(p->id)) {
            QStringList shares, reasons;
            for (const ResultRow *r : rows.value(p->id)) {
                // Rows with a positive total give "total/denominator · percent · money"; the
                // person counts as Heir if at least one such row exists, otherwise as Barred, with
                // the zero rows' explanations as reason.
                if (r->total() > 0) {
                    shares << u"%1/%2 · %3 · %4"_s.arg(ResultList::numberCell(r->total()),
                                                       ResultList::numberCell(r->denominator), r->percent, r->money);
                } else {
                    reasons << DivisionExplanation::lines(first->outcome, r->id).join(u'\n');
                }
            }
            c.standing = shares.isEmpty() ? ChartPerson::Standing::Barred : ChartPerson::Standing::Heir;
            c.share = shares.join(u'\n');
            c.reason = reasons.join(u'\n').trimmed();
        } else if (const NotHeir *o = others.value(p->id)) {
            c.reason = o->reason;
        }
        if (p->id != state.deceased) {
            // Only a division index above 0 adds a title, because the first division is the one
            // whose data filled the box.
            c.division = outcome.indexOf(p->id);
            if (c.division > 0)
                c.divisionTitle = outcome.divisions[c.division].title;
        }
        // Keyed by person, so a person placed in two boxes keeps the entry built for the last one.
        chart.persons.insert(c.person, c);
    }
    return chart;
}

// Meant to run on a chart already built by of(). The deceased is skipped, and only Heir and Barred
// persons without a positive code share become NotHeir; other standings keep their reason.
void FamilyChart::showCivilCode(const CivilCodeComparison::Comparison &comparison)
{
    for (auto it = persons.begin(); it != persons.end(); ++it) {
        ChartPerson &c = it.value();
        if (c.standing == ChartPerson::Standing::Deceased)
            continue;
        const CivilCodeComparison::Row *row = comparison.row(c.person);
        if (row && row->code.numerator() > 0) {
            c.standing = ChartPerson::Standing::Heir;
            c.share = QCoreApplication::translate("FamilyChart", "TMK %1 · %2 % · %3")
                          .arg(CivilCodeTexts::fraction(row->code), ProgramLanguage::hundredths(row->codePercent),
                               ProgramLanguage::hundredths(row->codeKurus));
            c.reason.clear();
        } else if (c.standing == ChartPerson::Standing::Heir || c.standing == ChartPerson::Standing::Barred) {
            c.standing = ChartPerson::Standing::NotHeir;
            c.share.clear();
            // When the comparison failed, its message replaces the reason of every such person.
            c.reason = comparison.failure ? *comparison.failure
                                          : QCoreApplication::translate("FamilyChart", "Kanuna göre pay almaz.");
        }
    }
}
