#include "FamilyEdits.h"

#include "HeirDerivation.h"
#include "HeirPlacement.h"
#include "LifeAtDeath.h"
#include "storage/VarzunError.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const Person &at(const Family &f, int id)
{
    const Person *p = f.person(id);
    if (!p)
        throw VarzunError(QCoreApplication::translate("FamilyEdits", "%1. kişi ailede yok.").arg(id));
    return *p;
}

// The blood parents of this sex (a child outside marriage has no father by these rules, but a
// genealogy file may still tie him to one, and that tie counts as a father here all the same).
QList<int> bloodParents(const Family &f, int child, Sex sex)
{
    QList<int> out;
    for (const ParentTie &t : f.parentTies) {
        if (t.child != child || t.kind != ParentTieKind::Blood)
            continue;
        const Person *p = f.person(t.parent);
        if (p && p->sex == sex)
            out << t.parent;
    }
    return out;
}

// A marriage still standing at the end of the husband's life or today: not ended, and the partner
// did not die before him (a wife who died while he lives is no longer his wife).
bool standing(const Family &f, const Marriage &m, int of)
{
    if (m.state != MarriageState::Standing)
        return false;
    const Person *self = f.person(of);
    const Person *partner = f.person(m.husband == of ? m.wife : m.husband);
    if (!self || !partner || partner->placeholder)
        return false;
    if (!partner->isDead())
        return true;
    if (!self->isDead())
        return false;
    const LifeAtDeath::Context context{self->id, self->death, {}};
    return LifeAtDeath::deathOrder(*partner, *self, context) != TimeOrder::Before;
}

// The tree's rules over the persons a change touched: one blood father and one blood mother, at most
// four standing wives and one standing husband, marriages between a man and a woman, and nobody his
// own ancestor. The rest of the family (an imported tree may have faults far from the case) is left
// to the derivation, which refuses only what decides a division.
void check(const Family &f, const QSet<int> &touched, bool tiesAdded)
{
    for (int id : touched) {
        const Person *p = f.person(id);
        if (!p)
            continue;
        if (bloodParents(f, id, Sex::Male).size() > 1)
            throw VarzunError(QCoreApplication::translate("FamilyEdits", "%1 için ikinci bir baba girilemez.")
                                  .arg(HeirDerivation::label(*p)));
        if (bloodParents(f, id, Sex::Female).size() > 1)
            throw VarzunError(QCoreApplication::translate("FamilyEdits", "%1 için ikinci bir anne girilemez.")
                                  .arg(HeirDerivation::label(*p)));
        int wives = 0, husbands = 0;
        for (const Marriage &m : f.marriages) {
            if (m.husband != id && m.wife != id)
                continue;
            const Person *h = f.person(m.husband), *w = f.person(m.wife);
            if ((h && h->sex == Sex::Female) || (w && w->sex == Sex::Male))
                throw VarzunError(
                    QCoreApplication::translate("FamilyEdits", "%1 evli olduğu için bu cinsiyette olamaz.")
                        .arg(HeirDerivation::label(*p)));
            if (standing(f, m, id))
                ++(m.husband == id ? wives : husbands);
        }
        if (wives > 4)
            throw VarzunError(QCoreApplication::translate(
                                  "FamilyEdits",
                                  "%1 için beşinci bir hanım girilemez: bir erkeğin aynı anda en çok dört hanımı olur.")
                                  .arg(HeirDerivation::label(*p)));
        if (husbands > 1)
            throw VarzunError(
                QCoreApplication::translate(
                    "FamilyEdits", "%1 için ikinci bir koca girilemez: evliliği sürerken ikinci bir kocası olamaz.")
                    .arg(HeirDerivation::label(*p)));
    }
    if (tiesAdded && HeirPlacement::hasCycle(f))
        throw VarzunError(QCoreApplication::translate("FamilyEdits", "Bu bağla bir kişi kendi atası olur."));
}

void apply(Person &p, const PersonFields &fields)
{
    p.name = fields.name.trimmed();
    p.sex = fields.sex;
    p.unborn = fields.unborn;
    p.missing = fields.missing;
    p.sexUnsettled = fields.sexUnsettled;
    p.birth = fields.birth;
    // A death entered by rank (after the first deceased, without a date) stays as it was while the
    // person stays dead; a person no longer dead loses it.
    const bool wasDead = p.isDead();
    p.death = fields.death;
    if (!fields.dead && fields.death.isEmpty()) {
        p.dead = false;
        p.laterDeathRank = 0;
    } else if (!wasDead) {
        p.dead = true;
    }
    p.religion = fields.religion;
    p.note = fields.note;
}

// A parent put in to connect a new brother or sister: dead before everybody, named by his place.
int placeholderParent(Family &f, int child, Sex sex)
{
    Person p;
    p.sex = sex;
    p.placeholder = true;
    p.dead = true;
    p.name = (sex == Sex::Male ? QCoreApplication::translate("FamilyEdits", "%1 → Babası (vefat etmiş)")
                               : QCoreApplication::translate("FamilyEdits", "%1 → Annesi (vefat etmiş)"))
                 .arg(at(f, child).name.isEmpty() ? HeirDerivation::label(at(f, child)) : at(f, child).name);
    const int id = f.add(p);
    f.parentTies << ParentTie{id, child, ParentTieKind::Blood, false};
    return id;
}

} // namespace

namespace FamilyEdits {

Added addRelative(const Family &family, int person, Relative relative, const PersonFields &fields, SharedParents shared)
{
    Family f = family;
    const Person &base = at(f, person);
    const Person baseCopy = base;
    Person p;
    apply(p, fields);
    p.sex = relative == Relative::Father || relative == Relative::Son || relative == Relative::Brother ? Sex::Male
            : relative == Relative::Spouse ? (baseCopy.sex == Sex::Male ? Sex::Female : Sex::Male)
                                           : Sex::Female;
    if (relative == Relative::Spouse && baseCopy.sex == Sex::Unknown)
        throw VarzunError(QCoreApplication::translate("FamilyEdits", "%1 için eş girmeden önce cinsiyeti belirtilmeli.")
                              .arg(HeirDerivation::label(baseCopy)));
    QSet<int> touched{person};
    const int id = f.add(p);
    touched.insert(id);
    switch (relative) {
    case Relative::Father:
    case Relative::Mother: {
        // A placeholder standing as that parent is the person now entered.
        const QList<int> before = bloodParents(f, person, p.sex);
        f.parentTies << ParentTie{id, person, ParentTieKind::Blood, false};
        if (before.size() == 1 && at(f, before.first()).placeholder)
            HeirPlacement::merge(f, before.first(), id);
        break;
    }
    case Relative::Son:
    case Relative::Daughter:
        f.parentTies << ParentTie{person, id, ParentTieKind::Blood, false};
        break;
    case Relative::Spouse: {
        Marriage m;
        m.husband = baseCopy.sex == Sex::Male ? person : id;
        m.wife = baseCopy.sex == Sex::Male ? id : person;
        f.marriages << m;
        break;
    }
    case Relative::Brother:
    case Relative::Sister: {
        // The shared parents: those standing, else placeholders put in for them.
        for (const Sex sex : {Sex::Male, Sex::Female}) {
            const bool shares =
                shared == SharedParents::Both ||
                (sex == Sex::Male ? shared == SharedParents::FatherOnly : shared == SharedParents::MotherOnly);
            if (!shares)
                continue;
            const QList<int> parents = bloodParents(f, person, sex);
            const int parent = parents.isEmpty() ? placeholderParent(f, person, sex) : parents.first();
            f.parentTies << ParentTie{parent, id, ParentTieKind::Blood, false};
        }
        break;
    }
    }
    check(f, touched, relative != Relative::Spouse);
    return {f, id};
}

PersonFields fieldsOf(const Person &person)
{
    return {person.name,     person.sex,  person.birth,   person.death,       person.isDead(),
            person.religion, person.note, person.unborn, person.missing, person.sexUnsettled};
}

Family editPerson(const Family &family, int person, const PersonFields &fields)
{
    Family f = family;
    at(f, person);
    Person &p = *f.person(person);
    if (fieldsOf(p) == fields)
        return f;
    apply(p, fields);
    p.placeholder = false;
    // The rules of the person himself, and of those whose count he is part of.
    QSet<int> touched{person};
    for (const ParentTie &t : f.parentTies) {
        if (t.parent == person)
            touched.insert(t.child);
    }
    for (const Marriage &m : f.marriages) {
        if (m.husband == person || m.wife == person)
            touched.insert(m.husband == person ? m.wife : m.husband);
    }
    check(f, touched, false);
    return f;
}

Family setCausedDeath(const Family &family, int killer, int victim, bool caused)
{
    Family f = family;
    at(f, killer);
    at(f, victim);
    if (killer == victim)
        throw VarzunError(
            QCoreApplication::translate("FamilyEdits", "Bir kişi kendi ölümüne sebep olan olarak girilemez."));
    f.killings.removeIf([&](const Killing &k) { return k.killer == killer && k.victim == victim; });
    if (caused)
        f.killings << Killing{killer, victim};
    return f;
}

Family setAdopted(const Family &family, int child, bool adopted)
{
    Family f = family;
    at(f, child);
    for (ParentTie &t : f.parentTies) {
        if (t.child == child)
            t.kind = adopted ? ParentTieKind::Adoptive : ParentTieKind::Blood;
    }
    // Ties made blood again may give him a second blood father or mother.
    check(f, {child}, !adopted);
    return f;
}

bool isAdopted(const Family &family, int child)
{
    bool any = false;
    for (const ParentTie &t : family.parentTies) {
        if (t.child != child)
            continue;
        if (t.kind != ParentTieKind::Adoptive)
            return false;
        any = true;
    }
    return any;
}

Family remove(const Family &family, int person, int deceased)
{
    Family f = family;
    at(f, person);
    if (person == deceased)
        throw VarzunError(QCoreApplication::translate("FamilyEdits", "Muris silinemez."));
    f.remove(person);
    return f;
}

Family merge(const Family &family, int placeholder, int person)
{
    Family f = family;
    if (placeholder == person)
        return f;
    HeirPlacement::merge(f, placeholder, person);
    QSet<int> touched{person};
    for (const ParentTie &t : f.parentTies) {
        if (t.parent == person)
            touched.insert(t.child);
    }
    check(f, touched, true);
    return f;
}

QString commandName(Relative relative)
{
    switch (relative) {
    case Relative::Father:
        return QCoreApplication::translate("FamilyEdits", "Baba Ekle");
    case Relative::Mother:
        return QCoreApplication::translate("FamilyEdits", "Anne Ekle");
    case Relative::Spouse:
        return QCoreApplication::translate("FamilyEdits", "Eş Ekle");
    case Relative::Son:
        return QCoreApplication::translate("FamilyEdits", "Oğul Ekle");
    case Relative::Daughter:
        return QCoreApplication::translate("FamilyEdits", "Kız Ekle");
    case Relative::Brother:
        return QCoreApplication::translate("FamilyEdits", "Erkek Kardeş Ekle");
    case Relative::Sister:
        return QCoreApplication::translate("FamilyEdits", "Kız Kardeş Ekle");
    }
    return {};
}

QString editName()
{
    return QCoreApplication::translate("FamilyEdits", "Düzenle");
}

QString removeName()
{
    return QCoreApplication::translate("FamilyEdits", "Sil");
}

QString mergeName()
{
    return QCoreApplication::translate("FamilyEdits", "Birleştir");
}

} // namespace FamilyEdits
