#include "FlatCaseState.h"

#include "CaseDocument.h"
#include "family/CaseDocumentTree.h"

#include <QSet>

#include <algorithm>

namespace {

// The persons of a family renumbered: `order` first, in that order, then everybody else in the order
// they stand. Ties, marriages, killings and the lists' rows follow.
Family renumbered(const Family &family, const QList<int> &order, QHash<int, int> &newNumber)
{
    newNumber.clear();
    int next = 0;
    for (int id : order) {
        if (!newNumber.contains(id))
            newNumber.insert(id, ++next);
    }
    for (const Person &p : family.persons) {
        if (!newNumber.contains(p.id))
            newNumber.insert(p.id, ++next);
    }
    Family out;
    for (Person p : family.persons) {
        p.id = newNumber.value(p.id);
        for (ListedHeirship &l : p.listed)
            l.deceased = newNumber.value(l.deceased);
        out.persons << p;
    }
    std::sort(out.persons.begin(), out.persons.end(), [](const Person &a, const Person &b) { return a.id < b.id; });
    for (ParentTie t : family.parentTies) {
        t.parent = newNumber.value(t.parent);
        t.child = newNumber.value(t.child);
        out.parentTies << t;
    }
    for (Marriage m : family.marriages) {
        m.husband = newNumber.value(m.husband);
        m.wife = newNumber.value(m.wife);
        out.marriages << m;
    }
    for (Killing k : family.killings) {
        k.killer = newNumber.value(k.killer);
        k.victim = newNumber.value(k.victim);
        out.killings << k;
    }
    return out;
}

// A settlement naming heirs by their places in a list, named by persons instead.
SettlementInput byPersons(SettlementInput s, const QList<int> &persons)
{
    const auto personAt = [&persons](qint64 position) -> qint64 {
        return position >= 1 && position <= persons.size() ? persons[position - 1] : 0;
    };
    for (Bequest &b : s.bequests)
        b.heirId = personAt(b.heirId);
    QSet<qint64> consenting;
    for (qint64 position : std::as_const(s.consentingHeirs)) {
        if (const qint64 p = personAt(position))
            consenting << p;
    }
    s.consentingHeirs = consenting;
    return s;
}

} // namespace

namespace FlatCaseState {

CaseState of(const CaseDocument &document)
{
    const CaseTree tree = CaseDocumentTree::build(document);
    // The persons as the lists number them: the first division's heirs in entry order, then each
    // death's new heirs in turn; the deceased and the placeholders after them.
    QList<int> order = tree.firstHeirs;
    for (const QList<int> &heirs : tree.laterHeirs) {
        for (int p : heirs) {
            if (!order.contains(p))
                order << p;
        }
    }
    QHash<int, int> number;
    CaseState s;
    s.family = renumbered(tree.family, order, number);
    s.deceased = number.value(tree.firstDeceased);
    s.particulars = document.particulars;
    s.mode = document.mode;
    s.method = document.method;
    const auto renumber = [&number](const QList<int> &persons) {
        QList<int> out;
        for (int p : persons)
            out << number.value(p);
        return out;
    };
    s.estates[s.deceased] = DeceasedEstate{byPersons(document.settlement, renumber(tree.firstHeirs)),
                                           document.hicariyeAnswer};
    for (qsizetype k = 0; k < document.deaths.size() && k < tree.laterDeceased.size(); ++k) {
        const DeathDocument &death = document.deaths[k];
        SettlementInput settlement = death.settlement;
        settlement.grossDigits = death.ownPropertyDigits;
        s.estates[number.value(tree.laterDeceased[k])] =
            DeceasedEstate{byPersons(settlement, renumber(tree.laterHeirs[k])), death.hicariyeAnswer};
    }
    return s;
}

} // namespace FlatCaseState
