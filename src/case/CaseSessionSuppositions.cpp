// The session's actions on heirs not yet known: the marks, the views and the outcomes recorded.
#include "CaseSession.h"

#include "HeirAdmission.h"
#include "family/PersonNames.h"
#include "storage/VarzunError.h"
#include "suppositions/HeirPairs.h"
#include "suppositions/SuppositionTexts.h"
#include "suppositions/Suppositions.h"

#include <QCoreApplication>

void CaseSession::setMark(int person, Mark mark, bool on)
{
    // A missing person and a placeholder are refused alike. The throw comes before any copy is
    // made, so m_state does not change.
    const Person *p = m_state.family.person(person);
    if (!p || p->placeholder)
        throw VarzunError(tr("Bu kişi hesapta yok."));
    // Every change goes to a copy, and commit gets the whole new state. A refusal thrown partway
    // through therefore leaves the current case as it was.
    CaseState next = m_state;
    Person &q = *next.family.person(person);
    const char *name = nullptr; // the step's name, translated when it is shown
    switch (mark) {
    case Mark::Unborn:
        // Only turning the mark on is refused for the first deceased, so clearing it on him still
        // goes through.
        if (on && person == m_state.deceased)
            throw VarzunError(tr("Murisin kendisi cenin olarak işaretlenemez."));
        q.unborn = on;
        name = on ? QT_TR_NOOP("Cenin olarak işaretle") : QT_TR_NOOP("Cenin işaretini kaldır");
        break;
    case Mark::Missing:
        q.missing = on;
        // Clearing the missing mark drops that person's Returned and JudgedDead records, so none
        // outlive the mark. Birth records are kept.
        if (!on)
            next.suppositions.outcomes.removeIf(
                [person](const RecordedOutcome &o) { return o.person == person && o.kind != OutcomeKind::Birth; });
        name = on ? QT_TR_NOOP("Kayıp olarak işaretle") : QT_TR_NOOP("Kayıp işaretini kaldır");
        break;
    case Mark::SexUnsettled:
        q.sexUnsettled = on;
        name = on ? QT_TR_NOOP("Hünsa olarak işaretle") : QT_TR_NOOP("Hünsa işaretini kaldır");
        break;
    }
    commit([name] { return tr(name); }, next);
}

// Problems are returned as text rather than thrown, and an empty text means success. The catalogue
// ids 16, 17, 10, 12 and 8 are Oğlu, Oğlunun Oğlu and the (AB), (B) and (A) Erkek Kardeşi.
QString CaseSession::admitUnborn(int division, qint64 kind, int *added)
{
    static const QList<qint64> kinds{16, 17, 10, 12, 8};
    if (!kinds.contains(kind))
        return SuppositionTexts::unbornKind();
    const Division &d = this->division(division);
    // A division holds at most one supposed unborn. Further children of the same birth are covered
    // by the reserved count that setUnbornReserved sets.
    if (d.suppositions && d.suppositions->supposed.unborn)
        return tr("Bu murisin mirasçıları arasında zaten bir cenin var; ikizler için ayrılacak çocuk sayısını "
                  "seçiniz.");
    const QString refusal = HeirAdmission::refusal(kind, [&d](qint64 k) { return d.countOfKind(k); });
    if (!refusal.isEmpty())
        return refusal;
    CaseState next = m_state;
    int person = 0;
    // Any text from place returns before commit, so the copy is thrown away and the case stays
    // unchanged.
    if (const QString problem = place(next, d.deceased, kind, {}, 0, &person); !problem.isEmpty())
        return problem;
    Person *p = next.family.person(person);
    if (!p)
        return tr("Bu kişi hesapta yok.");
    p->unborn = true;
    // The sex stays unknown until recordBirth sets it from the sons and daughters born.
    p->sex = Sex::Unknown;
    commit([] { return tr("Cenin ekle"); }, next);
    // added may be null, and it is written only when the unborn was actually added.
    if (added)
        *added = person;
    return {};
}

void CaseSession::setUnbornReserved(int count)
{
    // Only 1 to 4 inclusive are accepted, so 0 and 5 both throw.
    if (count < 1 || count > 4)
        throw VarzunError(SuppositionTexts::reservedCount());
    CaseState next = m_state;
    next.suppositions.unbornReserved = count;
    commit([] { return tr("Cenin için ayrılacak çocuk sayısı"); }, next);
}

void CaseSession::setHunsaView(HunsaView view)
{
    CaseState next = m_state;
    next.suppositions.hunsaView = view;
    commit([] { return tr("Hünsa için görüş"); }, next);
}

// The birth can be recorded only once, for a division whose supposed unborn has no birth yet. Zero
// children means a stillbirth, and both counts together are capped at Suppositions::maxBirth.
void CaseSession::recordBirth(int division, int sons, int daughters)
{
    const Division &d = this->division(division);
    if (!d.suppositions || !d.suppositions->supposed.unborn || d.suppositions->supposed.birth)
        throw VarzunError(tr("Bu murisin mirasçıları arasında doğumu beklenen bir cenin yok."));
    if (sons < 0 || daughters < 0 || sons + daughters > Suppositions::maxBirth)
        throw VarzunError(SuppositionTexts::birthSize(Suppositions::maxBirth));
    const int unborn = d.suppositions->unbornPerson;
    const HeirPairs::Pair *pair = HeirPairs::ofMale(d.suppositions->supposed.unborn->kind);
    CaseState next = m_state;
    Person *child = next.family.person(unborn);
    if (!child || !pair)
        throw VarzunError(tr("Bu kişi hesapta yok."));
    RecordedOutcome o;
    o.kind = OutcomeKind::Birth;
    o.person = unborn;
    o.deceased = d.deceased;
    o.unbornKind = pair->male;
    o.sons = sons;
    o.daughters = daughters;
    child->unborn = false;
    if (sons + daughters == 0) {
        // Born dead: he never was an heir; he stays in the tree as a child who died.
        child->dead = true;
    } else {
        // The unborn person takes the first sex: male if any son was born. For example, with sons
        // 2 and daughters 1 he becomes male, k=1 makes a male twin (1 < 2) and k=2 a female one,
        // so born holds three ids.
        child->sex = sons > 0 ? Sex::Male : Sex::Female;
        o.born << unborn;
        // The other children of the birth: persons with the same parents.
        QList<ParentTie> ties;
        // The ties are collected before the loop appends to parentTies. The loop below then reads
        // a separate list, never the one it is adding to.
        for (const ParentTie &t : std::as_const(next.family.parentTies)) {
            if (t.child == unborn)
                ties << t;
        }
        for (int k = 1; k < sons + daughters; ++k) {
            Person twin;
            twin.name = child->name;
            twin.sex = k < sons ? Sex::Male : Sex::Female;
            twin.religion = child->religion;
            const int id = next.family.add(twin);
            // Each twin gets a copy of every parent tie of the unborn with the child replaced, so
            // all the children of the birth share his parents.
            for (ParentTie t : std::as_const(ties)) {
                t.child = id;
                next.family.parentTies << t;
            }
            o.born << id;
        }
    }
    // The Birth record stays even when the missing mark is cleared or removeOutcome is called,
    // since both of those keep Birth kinds.
    next.suppositions.outcomes << o;
    commit([stillborn = sons + daughters == 0] { return stillborn ? tr("Doğum kaydı: ölü doğdu") : tr("Doğum kaydı"); },
           next);
}

namespace {

// The state with a missing person's outcome in place of any earlier one; refused for a person who is
// not marked missing.
CaseState withOutcome(const CaseState &state, OutcomeKind kind, int person, const GenealogyDate &date)
{
    // The missing mark is required only here, so a person without it cannot get a Returned or
    // JudgedDead record.
    const Person *p = state.family.person(person);
    if (!p || !p->missing)
        throw VarzunError(QCoreApplication::translate("CaseSession", "Bu kişi kayıp olarak işaretli değil."));
    CaseState next = state;
    // Every earlier record of the person is removed, of any kind. So recording a return replaces a
    // judged death and the reverse, leaving one record per person.
    next.suppositions.outcomes.removeIf([person](const RecordedOutcome &o) { return o.person == person; });
    RecordedOutcome o;
    o.kind = kind;
    o.person = person;
    o.date = date;
    next.suppositions.outcomes << o;
    return next;
}

} // namespace

void CaseSession::recordReturn(int person)
{
    // withOutcome runs as an argument, before commit. When it throws, no step is committed.
    commit([name = storedName(person)] { return tr("Kayıp döndü: %1").arg(PersonNames::shown(name)); },
           withOutcome(m_state, OutcomeKind::Returned, person, {}));
}

void CaseSession::recordJudgedDead(int person, const GenealogyDate &date)
{
    commit([name = storedName(person)] { return tr("Ölümüne hükmedildi: %1").arg(PersonNames::shown(name)); },
           withOutcome(m_state, OutcomeKind::JudgedDead, person, date));
}

// No person check is made here, and a step is committed even when no record matched.
void CaseSession::removeOutcome(int person)
{
    CaseState next = m_state;
    next.suppositions.outcomes.removeIf(
        [person](const RecordedOutcome &o) { return o.person == person && o.kind != OutcomeKind::Birth; });
    commit([] { return tr("Sonuç kaydını kaldır"); }, next);
}
