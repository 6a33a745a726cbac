/*
 * Turns one division's derived heirs into the case that the suppositions engine divides, then
 * prices and reads that division. caseOf builds a SuppositionCase together with a person list that
 * runs parallel to its heirs. divide runs the engine on that case and, when outcomes are recorded,
 * runs it again on the case without them to show the change. price recomputes only the money for a
 * new net estate. readingNote and settledKinds read a finished result. withMissingDeceased returns
 * a copy of the family in which a missing deceased stands as dead.
 */
#include "CaseSuppositions.h"

#include "HeirPairs.h"
#include "MissingPerson.h"
#include "family/Family.h"
#include "family/HeirDerivation.h"
#include "storage/VarzunError.h"

#include <QCoreApplication>

// Indexes are positions in `persons`, which match the heirs of `supposed` one for one; a person of
// two kinds gives two indexes, and an unknown person gives an empty list.
QList<int> DivisionSuppositions::heirsOf(int person) const
{
    QList<int> out;
    for (qsizetype i = 0; i < persons.size(); ++i) {
        if (persons[i] == person)
            out << int(i);
    }
    return out;
}

namespace CaseSuppositions {

namespace {

// These are free functions with no QObject::tr, so the strings are looked up under the
// "CaseSuppositions" context.
QString tr(const char *text)
{
    return QCoreApplication::translate("CaseSuppositions", text);
}

} // namespace

// persons and unbornPerson are reset at the start, but listNotes is only appended to. persons gets
// one entry for each heir added to c.heirs, in the same order. It is filled even when the function
// returns nothing.
std::optional<SuppositionCase> caseOf(const Derivation &derivation, const Family &family,
                                      const SuppositionChoices &choices, QList<int> &persons, int &unbornPerson,
                                      QStringList &listNotes)
{
    SuppositionCase c;
    c.hunsaView = choices.hunsaView;
    persons.clear();
    unbornPerson = 0;
    // A birth recorded for this deceased: its children are the birth, not heirs of their own.
    const RecordedOutcome *birth = nullptr;
    // If more than one birth is recorded for this deceased, the last one in the list is used.
    for (const RecordedOutcome &o : choices.outcomes) {
        if (o.kind == OutcomeKind::Birth && o.deceased == derivation.deceased)
            birth = &o;
    }
    // The unborn child's kind comes from the recorded birth and the reserved count from the
    // choices; the children that were born are skipped below.
    if (birth) {
        c.unborn = UnbornChild{birth->unbornKind, choices.unbornReserved};
        c.birth = Birth{birth->sons, birth->daughters};
        unbornPerson = birth->person;
    }
    for (const DerivedHeir &h : derivation.heirs) {
        if (birth && birth->born.contains(h.person))
            continue;
        const Person *p = family.person(h.person);
        // An unborn heir becomes the case's one unborn child, divided under the male kind of his
        // pair, or under his own kind when he has no pair. A second unborn child, or one next to a
        // recorded birth, throws.
        if (h.unborn) {
            const HeirPairs::Pair *pair = HeirPairs::of(h.kind);
            if (c.unborn) {
                throw VarzunError(tr("Bir murisin mirasçıları arasında ana rahminde yalnız bir cenin "
                                     "işaretlenebilir; ikizler için ayrılacak çocuk sayısını seçiniz."));
            }
            c.unborn = UnbornChild{pair ? pair->male : h.kind, choices.unbornReserved};
            unbornPerson = h.person;
            continue;
        }
        SuppositionHeir s;
        s.kind = h.kind;
        s.answers = h.answers;
        if (h.missing) {
            s.uncertainty = Uncertainty::Missing;
            // Returned and JudgedDead carry over, and any other recorded outcome gives Unknown;
            // with nothing recorded, the fate keeps its default.
            if (const RecordedOutcome *o = choices.outcomeOf(h.person)) {
                s.fate = o->kind == OutcomeKind::Returned     ? MissingFate::Returned
                         : o->kind == OutcomeKind::JudgedDead ? MissingFate::JudgedDead
                                                              : MissingFate::Unknown;
            }
        } else if (h.readAsMan != 0) {
            const HeirPairs::Pair *pair = HeirPairs::ofMale(h.kind);
            // Hünsa is a supposition only when this heir is himself the one of unsettled sex, and
            // his pair is sex-neutral or its female kind is his reading as a woman. Otherwise he
            // stays an ordinary heir under his male kind, and only a note is added.
            if (h.readAsMan == h.person && pair && (pair->sexNeutral || pair->female == h.womanReadingKind)) {
                s.uncertainty = Uncertainty::Hunsa;
            } else {
                // A hünsa on the way to the heir (a hünsa's child), or of a kind without a female form:
                // the tree reads him as a man.
                const Person *way = family.person(h.readAsMan);
                // Either label falls back to the person's number when the family does not hold
                // that person.
                listNotes << tr("%1, cinsiyeti belirsiz %2 erkek sayılarak mirasçı bulundu.")
                                 .arg(p ? HeirDerivation::label(*p) : QString::number(h.person),
                                      way ? HeirDerivation::label(*way) : QString::number(h.readAsMan));
            }
        }
        c.heirs << s;
        persons << h.person;
    }
    if (!c.hasSuppositions())
        return std::nullopt;
    // This may throw, and it runs only when the case has at least one supposition.
    Suppositions::check(c);
    return c;
}

DivisionSuppositions divide(const SuppositionCase &supposed, const QList<int> &persons,
                            const FlatDivision::Options &options, qint64 netKurus)
{
    DivisionSuppositions out;
    out.supposed = supposed;
    out.persons = persons;
    out.net = netKurus;
    out.result = Suppositions::divide(supposed, options);
    out.money = Suppositions::money(out.result, netKurus);
    const SuppositionCase earlier = supposed.withoutOutcomes();
    // The cases differ only when outcomes are recorded; then the earlier, provisional result is
    // kept beside the current one.
    if (!(earlier == supposed)) {
        FlatDivision::Options o = options;
        // The second division takes the Hicariye answer the first one reached, so both read that
        // question the same way.
        if (out.result.hicariye)
            o.hicariye = out.result.hicariye;
        out.before = Suppositions::divide(earlier, o);
        out.beforeMoney = Suppositions::money(*out.before, netKurus);
        out.change = Suppositions::change(supposed, *out.before, out.result, netKurus);
    }
    return out;
}

// The fractions stay as they are; only the kuruş amounts follow the new net, and the change is
// recomputed only when an earlier result exists.
void price(DivisionSuppositions &d, qint64 netKurus)
{
    d.net = netKurus;
    d.money = Suppositions::money(d.result, netKurus);
    if (d.before) {
        d.beforeMoney = Suppositions::money(*d.before, netKurus);
        d.change = Suppositions::change(d.supposed, *d.before, d.result, netKurus);
    }
}

// Each kind of unknown is named once, however many heirs share it. For example, two missing heirs
// of unknown fate and one hünsa give "kayıp hayatta, hünsa erkek".
QString readingNote(const DivisionSuppositions &d)
{
    QStringList reading;
    if (d.supposed.unborn && !d.supposed.birth)
        reading << tr("cenin erkek");
    for (const SuppositionHeir &h : d.supposed.heirs) {
        if (h.uncertainty == Uncertainty::Missing && h.fate == MissingFate::Unknown) {
            reading << tr("kayıp hayatta");
            break;
        }
    }
    for (const SuppositionHeir &h : d.supposed.heirs) {
        if (h.uncertainty == Uncertainty::Hunsa) {
            reading << tr("hünsa erkek");
            break;
        }
    }
    return tr("Bu liste yalnız bir ihtimali gösterir (%1 sayılarak). Mirasçılara şimdi verilecek paylar, "
              "ayrılan kısım ve her ihtimalin tablosu varsayımlar bölümündedir.")
        .arg(reading.join(QStringLiteral(", ")));
}

// Only a final result under Ebu Hanife's view with at least one hünsa qualifies. The first
// supposition whose every heir line equals what that heir now receives wins, and its line kinds
// replace the heirs' own kinds. Example: if heir 1's line reads the female kind at exactly now[1],
// kinds[1] becomes that kind.
QList<qint64> settledKinds(const DivisionSuppositions &d)
{
    if (d.result.provisional || d.supposed.hunsaView != HunsaView::EbuHanife)
        return {};
    QList<qint64> kinds;
    for (const SuppositionHeir &h : d.supposed.heirs)
        kinds << h.kind;
    bool any = false;
    for (const SuppositionHeir &h : d.supposed.heirs)
        any = any || h.uncertainty == Uncertainty::Hunsa;
    if (!any)
        return {};
    // The supposition whose table gives every heir what he now receives.
    for (const Supposition &t : d.result.suppositions) {
        bool same = true;
        for (const SuppositionLine &l : t.lines) {
            // Lines with a negative heir index belong to no heir of the case and are skipped in
            // both passes.
            if (l.heir >= 0 && !(l.share == d.result.now[l.heir]))
                same = false;
        }
        if (!same)
            continue;
        for (const SuppositionLine &l : t.lines) {
            if (l.heir >= 0)
                kinds[l.heir] = l.kind;
        }
        return kinds;
    }
    return {};
}

// The family is returned unchanged when the deceased is not in it or is not missing. The judgment
// date stays default unless a JudgedDead outcome is recorded, and MissingPerson::asDeceased
// decides from it and from the day.
Family withMissingDeceased(const Family &family, int deceased, const SuppositionChoices &choices,
                           const GenealogyDate &day)
{
    Family out = family;
    Person *p = out.person(deceased);
    if (!p || !p->missing)
        return out;
    GenealogyDate judgment;
    if (const RecordedOutcome *o = choices.outcomeOf(deceased); o && o->kind == OutcomeKind::JudgedDead)
        judgment = o->date;
    *p = MissingPerson::asDeceased(*p, judgment, day);
    return out;
}

} // namespace CaseSuppositions
