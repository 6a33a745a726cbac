/*
 * Turns a file of the heir lists (a CaseDocument) into the family form the program works with.
 * `check` walks the later deaths in order and refuses any list whose persons, deaths, sexes or
 * links do not fit together. `of` runs `check`, has CaseDocumentTree build the family and
 * renumbers its persons so the listed heirs come first. It then rewrites each deceased's
 * settlement from places in a list to those person numbers.
 */
#include "FlatCaseState.h"

#include "CaseDocument.h"
#include "case/HeirCatalogue.h"
#include "case/HeirSex.h"
#include "family/CaseDocumentTree.h"
#include "storage/VarzunError.h"

#include <QCoreApplication>
#include <QSet>

using namespace Qt::StringLiterals;

#include <algorithm>

namespace {

// The persons of a family renumbered: `order` first, in that order, then everybody else in the order
// they stand. Ties, marriages, killings and the lists' rows follow.
Family renumbered(const Family &family, const QList<int> &order, QHash<int, int> &newNumber)
{
    // Numbers start at 1, and any id missing from the map later reads back as 0 through
    // QHash::value. For example, order [7,3,7] with persons 3,5,7,9 gives 7→1, 3→2, 5→3, 9→4.
    newNumber.clear();
    int next = 0;
    // Duplicates in `order` keep their first number, so a person listed twice does not use up two
    // numbers.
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
        // Each person's listed heirships point at a deceased, so they are renumbered along with
        // the id.
        p.id = newNumber.value(p.id);
        for (ListedHeirship &l : p.listed)
            l.deceased = newNumber.value(l.deceased);
        out.persons << p;
    }
    // Sorting by the new id puts the persons in the order the numbering gives them, with `order`
    // first.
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
    // Places count from 1. A place outside 1..size maps to 0, which is never a valid person
    // number.
    const auto personAt = [&persons](qint64 position) -> qint64 {
        return position >= 1 && position <= persons.size() ? persons[position - 1] : 0;
    };
    for (Bequest &b : s.bequests)
        b.heirId = personAt(b.heirId);
    // Consenting places that fall outside the list are dropped, while out-of-range bequests keep
    // heir 0.
    QSet<qint64> consenting;
    for (qint64 position : std::as_const(s.consentingHeirs)) {
        if (const qint64 p = personAt(position))
            consenting << p;
    }
    s.consentingHeirs = consenting;
    return s;
}

QString kindName(qint64 kind)
{
    // An unknown kind yields an empty name, not an error; the callers use this name only in
    // messages and labels.
    const HeirKind *k = HeirCatalogue::find(kind);
    return k ? k->resultName.simplified() : QString();
}

} // namespace

namespace FlatCaseState {

// Raises a VarzunError at the first problem it finds, so a list that passes has every link in
// range and in time.
void check(const CaseDocument &document)
{
    // The persons as the lists number them, with the name and sex their kind gives and the death
    // (1 for the first later death, ...) that ended their life, 0 while alive.
    struct Listed
    {
        QString name;
        HeirSex sex;
        int diedIn = 0;
    };
    // Index i holds person i+1. The first division's heirs take the first numbers, and each
    // death's unlinked heirs are appended after them.
    QList<Listed> persons;
    for (const CaseHeir &h : document.heirs)
        persons << Listed{kindName(h.kind), HeirSexes::of(h.kind)};
    // A death's display number is one higher than its place in the list, since the first division
    // is the first deceased; title(1) is shown as "2. Muris".
    const auto title = [&](int death) {
        const int dead = document.deaths[death - 1].deceasedPerson;
        return QCoreApplication::translate("FlatCaseState", "%1. Muris: %2 (%3. kişi)").arg(death + 1).arg(persons[dead - 1].name).arg(dead);
    };
    for (qsizetype k = 0; k < document.deaths.size(); ++k) {
        const DeathDocument &death = document.deaths[k];
        const int number = int(k) + 1;
        if (death.deceasedPerson < 1 || death.deceasedPerson > persons.size())
            throw VarzunError(QCoreApplication::translate("FlatCaseState", "Vefat eden ya da mirasçı olarak bağlanan %1. kişi hesapta yok.").arg(death.deceasedPerson));
        Listed &deadNow = persons[death.deceasedPerson - 1];
        // A person can die only once. The second death that names them is refused, and the message
        // cites the first.
        if (deadNow.diedIn > 0)
            throw VarzunError(QCoreApplication::translate("FlatCaseState", "%1 zaten vefat etmiş olarak işaretli (%2).").arg(deadNow.name, title(deadNow.diedIn)));
        deadNow.diedIn = number;
        // A copy: the list grows below.
        const Listed dead = deadNow;
        // A simultaneous death needs an earlier later death to be simultaneous with, so the first
        // entry cannot be one.
        if (death.simultaneous && k == 0) {
            throw VarzunError(
                QCoreApplication::translate("FlatCaseState", "%1 için \"aynı anda\" seçilemez: ondan önce vefat eden bir mirasçı yok.").arg(dead.name));
        }
        QSet<int> linked;
        const qsizetype before = persons.size();
        for (qsizetype i = 0; i < death.heirs.size(); ++i) {
            const qint64 kind = death.heirs[i].kind;
            // This is refused by the deceased's sex before any link is looked at, so a new
            // placeholder heir of that kind is stopped too.
            if (kind == 4 && dead.sex == HeirSex::Male)
                throw VarzunError(QCoreApplication::translate("FlatCaseState", "Vefat eden %1 bir erkek; kocası olamaz.").arg(dead.name));
            if (kind == 5 && dead.sex == HeirSex::Female)
                throw VarzunError(QCoreApplication::translate("FlatCaseState", "Vefat eden %1 bir kadın; hanımı olamaz.").arg(dead.name));
            const int q = death.heirPersons.value(i);
            // A missing or 0 link makes a new person named after the deceased and the kind. If
            // person 2 dies with links [1, 0] after three first heirs, person 4 is appended.
            if (q == 0) {
                persons << Listed{dead.name + u" → "_s + kindName(kind), HeirSexes::of(kind)};
                continue;
            }
            // Only persons who existed before this death may be linked, not the placeholders it
            // has just added.
            if (q < 1 || q > before)
                throw VarzunError(QCoreApplication::translate("FlatCaseState", "Vefat eden ya da mirasçı olarak bağlanan %1. kişi hesapta yok.").arg(q));
            const Listed &p = persons[q - 1];
            if (q == death.deceasedPerson)
                throw VarzunError(QCoreApplication::translate("FlatCaseState", "Vefat eden kişi kendisine mirasçı olamaz."));
            // Anyone whose own death came earlier in the sequence was already dead at this one.
            if (p.diedIn > 0 && p.diedIn <= number)
                throw VarzunError(QCoreApplication::translate("FlatCaseState", "%1, %2 sırasında hayatta değildi; mirasçı olamaz.").arg(p.name, title(number)));
            if (linked.contains(q))
                throw VarzunError(QCoreApplication::translate("FlatCaseState", "Bu kişi bu bölümde zaten bir mirasçı olarak var."));
            linked << q;
            const HeirSex sex = HeirSexes::of(kind);
            // An unknown sex on either side is allowed; only a clear contradiction is refused.
            if (sex != HeirSex::Unknown && p.sex != HeirSex::Unknown && sex != p.sex)
                throw VarzunError(u"%1, \"%2\" olamaz."_s.arg(p.name, kindName(kind)));
        }
    }
    // Those who die together, or in an unknown order, do not inherit from each other.
    for (qsizetype k = 1; k < document.deaths.size(); ++k) {
        if (!document.deaths[k].simultaneous)
            continue;
        // Only the immediately preceding death is compared. A person dying with that deceased must
        // not appear among its linked heirs.
        const QList<int> &previousHeirs = document.deaths[k - 1].heirPersons;
        const int dead = document.deaths[k].deceasedPerson;
        if (previousHeirs.contains(dead)) {
            throw VarzunError(QCoreApplication::translate("FlatCaseState", "%1, %2 ile aynı anda (ya da hangisinin önce öldüğü bilinmeden) vefat ettiğinden ona "
                              "mirasçı olamaz; önce onu %3 mirasçıları arasından çıkarınız.").arg(
                                  persons[dead - 1].name, persons[document.deaths[k - 1].deceasedPerson - 1].name,
                                  title(int(k))));
        }
    }
}

CaseState of(const CaseDocument &document)
{
    // Checking first means the tree is built only from a list whose links are all in range.
    check(document);
    const CaseTree tree = CaseDocumentTree::build(document);
    // The persons as the lists number them: the first division's heirs in entry order, then each
    // death's new heirs in turn; the deceased and the placeholders after them.
    QList<int> order = tree.firstHeirs;
    // A person who is an heir in more than one division keeps the number of their first
    // appearance.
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
    // The first deceased's settlement names heirs by their place in the first division's list, so
    // it is mapped through those heirs' new numbers.
    s.estates[s.deceased] = DeceasedEstate{byPersons(document.settlement, renumber(tree.firstHeirs)),
                                           document.hicariyeAnswer};
    // The loop stops at the shorter of the two lists, so a death without a matching deceased in
    // the tree gets no estate.
    for (qsizetype k = 0; k < document.deaths.size() && k < tree.laterDeceased.size(); ++k) {
        const DeathDocument &death = document.deaths[k];
        SettlementInput settlement = death.settlement;
        // The dead heir's own property replaces the gross in their settlement.
        settlement.grossDigits = death.ownPropertyDigits;
        s.estates[number.value(tree.laterDeceased[k])] =
            DeceasedEstate{byPersons(settlement, renumber(tree.laterHeirs[k])), death.hicariyeAnswer};
    }
    return s;
}

} // namespace FlatCaseState
