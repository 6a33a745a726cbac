/*
 * Divides an inheritance case whose heirs are not all known under every supposition still open,
 * then settles what each heir receives now and what is held back. divide() runs check(), then
 * lists the hünsa heirs whose sex matters and the missing heirs whose fate is unknown. It builds
 * one circumstance for each supposed birth combined with each alive/dead pattern of the missing
 * heirs. Each circumstance is divided by one shared FlatDivision engine under every combination of
 * the hünsas' sexes, and those results are resolved into one by the case's hünsa view. From the
 * resolved groups come the least share per heir, the reserve, the guarantors, the explanations and
 * the notes. money() turns a result into kuruş, and change() compares two results of the same
 * case.
 */
#include "Suppositions.h"

#include "HeirPairs.h"
#include "SuppositionTexts.h"
#include "case/HeirCatalogue.h"
#include "settings/ProgramLanguage.h"
#include "settlement/LargestRemainder.h"
#include "storage/VarzunError.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <bit>
#include <optional>

using namespace Qt::StringLiterals;
namespace Texts = SuppositionTexts;

namespace {

// How many children of the womb a supposition takes. Beyond: one more than reserved for, divided only to
// find the heirs whose share could still fall.
struct Children
{
    int sons = 0;
    int daughters = 0;
    bool beyond = false;
};

// One part of a supposition's name, with the uncertainty it settles (the unborn child is -1, a missing
// heir his index).
struct Label
{
    // Unborn labels use -1 and missing heirs use indices 0 or above, so joined()'s default of -2
    // never drops a label.
    int dimension;
    QString text;
};

// Everything supposed except the hünsas' sexes.
struct Circumstance
{
    // Empty when the case has no unborn child; a recorded birth gives exactly one value here.
    std::optional<Children> children;
    // Indexed like the list of missing heirs passed around; run() finds a heir's entry with
    // missing.indexOf(i).
    QList<bool> alive; // per missing heir still unknown
    QList<Label> labels;
    // Copied from children->beyond so groups can be filtered without unwrapping the optional.
    bool beyond = false;
};

// One division's shares over the case's heirs (zero where absent) and the children.
struct Shares
{
    // Indexed like c.heirs; run() leaves absent heirs at the default fraction, which this file
    // uses as zero.
    QList<ExactFraction> heirs;
    // True only for heirs handed to the engine, so a zero share can be told apart from an absent
    // heir.
    QList<bool> present;
    // Kept parallel with childKinds: sons first, then daughters, in the order run() appended them.
    QList<ExactFraction> children;
    QList<qint64> childKinds;
};

// A circumstance divided with every choice of the hünsas' sexes, and what the view makes of them.
struct Group
{
    Circumstance circumstance;
    QList<Shares> bySex; // index: bit j set for hünsa j counted as a woman
    Shares resolved;
    // Stays -1 unless the view is Ebu Hanife and there is at least one hünsa; it then indexes
    // bySex.
    int chosen = -1; // Ebu Hanife's choice
};

// Yusuf's class split and its explanation count only heirs passing this test; the others keep
// their averaged share.
bool eligible(const HeirAnswers &a)
{
    return a.Musluman && !a.OlumSebep && !a.EvAl;
}

QString capitalised(const QString &text)
{
    // Returns empty text as it is, so left(1) is never taken of nothing.
    if (text.isEmpty())
        return text;
    // Turkish capitals with the Turkish İ; the other languages their own.
    return ProgramLanguage::locale().toUpper(text.left(1)) + text.mid(1);
}

// Passing a missing heir's index leaves out his own alive/dead label, so his explanation names
// only the other circumstances.
QString joined(const QList<Label> &labels, int without = -2)
{
    QStringList parts;
    for (const Label &l : labels) {
        if (l.dimension != without)
            parts << l.text;
    }
    return parts.join(u", "_s);
}

ExactFraction sum(const QList<ExactFraction> &values)
{
    // Starts from the default-constructed fraction, so an empty list sums to zero.
    ExactFraction s;
    for (const ExactFraction &v : values)
        s += v;
    return s;
}

// The hünsa heirs whose sex changes the division.
QList<int> hunsaHeirs(const SuppositionCase &c)
{
    QList<int> out;
    for (int i = 0; i < c.heirs.size(); ++i) {
        const SuppositionHeir &h = c.heirs[i];
        // A hünsa of a sex-neutral pair divides the same either way, so he is not doubled;
        // divide() only notes him.
        if (h.uncertainty == Uncertainty::Hunsa && !HeirPairs::ofMale(h.kind)->sexNeutral)
            out << i;
    }
    return out;
}

QList<int> missingHeirs(const SuppositionCase &c)
{
    QList<int> out;
    for (int i = 0; i < c.heirs.size(); ++i) {
        // Returned heirs are then always present and judged-dead heirs always absent, so neither
        // doubles the circumstances.
        if (c.heirs[i].uncertainty == Uncertainty::Missing && c.heirs[i].fate == MissingFate::Unknown)
            out << i;
    }
    return out;
}

QList<Children> childrenSupposed(const SuppositionCase &c)
{
    if (!c.unborn)
        return {};
    // A recorded birth is a fact, so it yields one entry and takes no supposition label.
    if (c.birth)
        return {{c.birth->sons, c.birth->daughters, false}};
    // For reserved n=2 and a kind with both sexes: 1 son, 1 daughter, 2 sons, 2 daughters, then 3
    // sons and 3 daughters marked beyond, six in all. For n=1 the middle pair is skipped, leaving
    // four.
    const int n = c.unborn->reserved;
    QList<Children> out;
    // Here only the count matters, so the children are counted in the sons field.
    if (HeirPairs::ofMale(c.unborn->kind)->sexNeutral) {
        out << Children{1, 0, false};
        if (n > 1)
            out << Children{n, 0, false};
        out << Children{n + 1, 0, true};
        return out;
    }
    out << Children{1, 0, false} << Children{0, 1, false};
    if (n > 1)
        out << Children{n, 0, false} << Children{0, n, false};
    out << Children{n + 1, 0, true} << Children{0, n + 1, true};
    return out;
}

QString childrenLabel(const SuppositionCase &c, const Children &ch)
{
    if (HeirPairs::ofMale(c.unborn->kind)->sexNeutral)
        return Texts::unbornChildren(ch.sons + ch.daughters);
    // Every supposed birth is of one sex, so whichever count is nonzero names it.
    return ch.sons > 0 ? Texts::unbornSons(ch.sons) : Texts::unbornDaughters(ch.daughters);
}

QList<Circumstance> circumstances(const SuppositionCase &c, const QList<int> &missing)
{
    QList<Circumstance> out;
    QList<std::optional<Children>> births;
    for (const Children &ch : childrenSupposed(c))
        births << ch;
    // A single empty entry makes the loop below run once when there is no unborn child.
    if (births.isEmpty())
        births << std::nullopt;
    const bool pendingBirth = c.unborn && !c.birth;
    for (const std::optional<Children> &ch : births) {
        // Bit j of dead marks missing heir j as dead. With two missing heirs, 0 is both alive, 1
        // the first dead, 2 the second dead and 3 both dead. Six births and one missing heir give
        // 6 × 2 = 12 circumstances.
        for (int dead = 0; dead < (1 << missing.size()); ++dead) {
            Circumstance s;
            s.children = ch;
            s.beyond = ch && ch->beyond;
            // Labels only a pending birth; a recorded birth is shared by every circumstance, so it
            // adds nothing to the name.
            if (ch && pendingBirth)
                s.labels << Label{-1, childrenLabel(c, *ch)};
            for (int j = 0; j < missing.size(); ++j) {
                const bool alive = !(dead & (1 << j));
                s.alive << alive;
                const QString name = Suppositions::heirName(c, missing[j]);
                s.labels << Label{missing[j], alive ? Texts::missingAlive(name) : Texts::missingDead(name)};
            }
            out << s;
        }
    }
    return out;
}

// Builds the engine's heir list for one circumstance and one sex pattern, then maps the engine's
// shares back to case heirs or children.
Shares run(FlatDivision &engine, const SuppositionCase &c, const Circumstance &s, const QList<int> &missing,
           const QList<int> &hunsas, int sexes)
{
    QList<FlatDivision::Heir> list;
    // Runs parallel to list so that shares[p] can be routed back after the engine returns.
    QList<int> origin; // heir index, or -1 for a child
    Shares out;
    out.heirs.resize(c.heirs.size());
    out.present.fill(false, c.heirs.size());
    for (int i = 0; i < c.heirs.size(); ++i) {
        const SuppositionHeir &h = c.heirs[i];
        if (h.uncertainty == Uncertainty::Missing) {
            if (h.fate == MissingFate::JudgedDead)
                continue;
            // An unknown missing heir takes part only in the circumstances where he is supposed
            // alive.
            if (h.fate == MissingFate::Unknown && !s.alive[missing.indexOf(i)])
                continue;
        }
        qint64 kind = h.kind;
        // Bit j of sexes set means hünsa j is divided as the female form of his pair.
        if (const int j = int(hunsas.indexOf(i)); j >= 0 && (sexes & (1 << j)))
            kind = HeirPairs::ofMale(kind)->female;
        list << FlatDivision::Heir{kind, h.answers};
        origin << i;
        out.present[i] = true;
    }
    if (s.children) {
        const HeirPairs::Pair *pair = HeirPairs::ofMale(c.unborn->kind);
        for (int k = 0; k < s.children->sons + s.children->daughters; ++k) {
            const qint64 kind = k < s.children->sons ? pair->male : pair->female;
            // Children of the womb carry default answers, so their eligibility is whatever the
            // engine makes of the default.
            list << FlatDivision::Heir{kind, {}};
            origin << -1;
            out.childKinds << kind;
        }
    }
    const QList<ExactFraction> shares = engine.divide(list);
    for (qsizetype p = 0; p < list.size(); ++p) {
        if (origin[p] >= 0)
            out.heirs[origin[p]] = shares[p];
        else
            out.children << shares[p];
    }
    return out;
}

// Turns one division into a named table; an empty name means the case had nothing to suppose.
Supposition table(const SuppositionCase &c, const Shares &sh, const QString &name, const QList<int> &hunsas, int sexes)
{
    Supposition t;
    // An empty name becomes the final-division title.
    t.name = name.isEmpty() ? Texts::finalDivision() : capitalised(name);
    for (int i = 0; i < c.heirs.size(); ++i) {
        if (!sh.present[i])
            continue;
        qint64 kind = c.heirs[i].kind;
        // The line records the kind actually divided, so a hünsa shows as his male or female form.
        if (const int j = int(hunsas.indexOf(i)); j >= 0 && (sexes & (1 << j)))
            kind = HeirPairs::ofMale(kind)->female;
        t.lines << SuppositionLine{i, kind, sh.heirs[i]};
    }
    for (qsizetype k = 0; k < sh.children.size(); ++k)
        t.lines << SuppositionLine{-1, sh.childKinds[k], sh.children[k]};
    return t;
}

QString sexesName(const SuppositionCase &c, const QList<int> &hunsas, int sexes)
{
    QStringList parts;
    for (int j = 0; j < hunsas.size(); ++j) {
        const QString name = Suppositions::heirName(c, hunsas[j]);
        parts << ((sexes & (1 << j)) ? Texts::hunsaFemale(name) : Texts::hunsaMale(name));
    }
    return parts.join(u", "_s);
}

// Starts from a copy of the first result so that present and childKinds carry over. Every result
// comes from one circumstance, so all have the same children list. Example: 1/2 as a man and 1/4
// as a woman give 3/8.
Shares averaged(const QList<Shares> &all)
{
    Shares out = all.first();
    const ExactFraction n(all.size());
    for (qsizetype i = 0; i < out.heirs.size(); ++i) {
        ExactFraction s;
        for (const Shares &sh : all)
            s += sh.heirs[i];
        out.heirs[i] = s / n;
    }
    for (qsizetype k = 0; k < out.children.size(); ++k) {
        ExactFraction s;
        for (const Shares &sh : all)
            s += sh.children[k];
        out.children[k] = s / n;
    }
    return out;
}

// Ebu Hanife: the sexes under which the hünsas together receive least; among equals the one that counts
// more of them as women, then the first.
int leastForHunsas(const QList<Shares> &bySex, const QList<int> &hunsas)
{
    // sexes equals 0 seeds the best value. Ties go to the pattern with more women, then the
    // earlier one. Example: one hünsa receiving 1/2 as a man and 1/3 as a woman gives 1.
    int best = 0;
    ExactFraction bestTotal;
    for (int sexes = 0; sexes < bySex.size(); ++sexes) {
        ExactFraction total;
        for (int i : hunsas)
            total += bySex[sexes].heirs[i];
        if (sexes == 0 || total < bestTotal ||
            (total == bestTotal && std::popcount(unsigned(sexes)) > std::popcount(unsigned(best)))) {
            best = sexes;
            bestTotal = total;
        }
    }
    return best;
}

// Ebu Yusuf: every heir the average of his results, except that among residuary children or siblings
// of a hünsa's pair the class's (averaged) share is split counting a man two, a woman one and a hünsa
// one and a half. Where nobody of his class stands beside him this is the average too.
Shares yusuf(const SuppositionCase &c, const QList<Shares> &bySex, const QList<int> &hunsas)
{
    // Begins with Muhammed's average and then rewrites the shares only inside residuary classes
    // that hold a hünsa.
    Shares out = averaged(bySex);
    QList<qint64> classes;
    for (int i : hunsas) {
        const HeirPairs::Pair *pair = HeirPairs::ofMale(c.heirs[i].kind);
        // Classes are keyed by the pair's male kind, and each is listed once even when several
        // hünsas share it.
        if (pair->residuaryClass && !classes.contains(pair->male))
            classes << pair->male;
    }
    for (qint64 cls : std::as_const(classes)) {
        // Weights doubled: a man 4, a woman 2, a hünsa 3.
        QList<std::pair<int, qint64>> heirs;      // heir index, weight
        QList<std::pair<qsizetype, qint64>> kids; // child index, weight
        ExactFraction total;
        qint64 weights = 0;
        for (int i = 0; i < c.heirs.size(); ++i) {
            const SuppositionHeir &h = c.heirs[i];
            const HeirPairs::Pair *pair = HeirPairs::of(h.kind);
            if (!out.present[i] || !eligible(h.answers) || !pair || pair->male != cls)
                continue;
            // Example: a son (4) and a hünsa (3) sharing an averaged class total T get 4T/7 and
            // 3T/7. The total is redistributed, not changed.
            const qint64 w = hunsas.contains(i) ? 3 : h.kind == pair->male ? 4 : 2;
            heirs << std::pair{i, w};
            weights += w;
            total += out.heirs[i];
        }
        for (qsizetype k = 0; k < out.children.size(); ++k) {
            const HeirPairs::Pair *pair = HeirPairs::of(out.childKinds[k]);
            if (!pair || pair->male != cls)
                continue;
            const qint64 w = out.childKinds[k] == pair->male ? 4 : 2;
            kids << std::pair{k, w};
            weights += w;
            total += out.children[k];
        }
        // Skips a class where no member is present and eligible, leaving the averages untouched.
        if (weights == 0)
            continue;
        for (const auto &[i, w] : heirs)
            out.heirs[i] = total * ExactFraction(w, weights);
        for (const auto &[k, w] : kids)
            out.children[k] = total * ExactFraction(w, weights);
    }
    return out;
}

// The share of a residuary class (for the explanation) in the resolved shares.
std::optional<std::pair<QString, ExactFraction>> yusufClassOf(const SuppositionCase &c, const Shares &resolved,
                                                              const QList<int> &hunsas, int heir)
{
    // Yields a class only when the heir is eligible in a residuary pair that holds a hünsa; the
    // other heirs get the plain average sentence.
    const HeirPairs::Pair *pair = HeirPairs::of(c.heirs[heir].kind);
    if (!pair || !pair->residuaryClass || !eligible(c.heirs[heir].answers))
        return std::nullopt;
    bool withHunsa = false;
    for (int i : hunsas)
        withHunsa = withHunsa || HeirPairs::ofMale(c.heirs[i].kind) == pair;
    if (!withHunsa)
        return std::nullopt;
    // After yusuf() the members' resolved shares still add up to the class's averaged total, so
    // summing them recovers it.
    ExactFraction total;
    for (int i = 0; i < c.heirs.size(); ++i) {
        const HeirPairs::Pair *p = HeirPairs::of(c.heirs[i].kind);
        if (p == pair && resolved.present[i] && eligible(c.heirs[i].answers))
            total += resolved.heirs[i];
    }
    for (qsizetype k = 0; k < resolved.children.size(); ++k) {
        if (HeirPairs::of(resolved.childKinds[k]) == pair)
            total += resolved.children[k];
    }
    return std::pair{QCoreApplication::translate("HeirPairs", pair->neutralName.toUtf8().constData()), total};
}

QString results(const QList<std::pair<QString, ExactFraction>> &values)
{
    QStringList parts;
    for (const auto &[label, share] : values)
        parts << (label.isEmpty() ? Suppositions::fractionText(share)
                                  : label + u' ' + Suppositions::fractionText(share));
    return parts.join(u"; "_s);
}

// The hünsa view's sentences for one heir in one group.
QStringList hunsaSentences(const SuppositionCase &c, const Group &g, const QList<int> &hunsas, int heir,
                           const QString &prefix)
{
    QStringList out;
    // Nothing is said when there are no hünsas or when the heir is absent from this circumstance.
    if (hunsas.isEmpty() || !g.resolved.present[heir])
        return out;
    const QString name = Suppositions::heirName(c, heir);
    const auto f = Suppositions::fractionText;
    bool differs = false;
    for (const Shares &sh : g.bySex)
        differs = differs || !(sh.heirs[heir] == g.bySex.first().heirs[heir]);
    const bool isHunsa = hunsas.contains(heir);
    // Heirs whose share is the same under every sex pattern, and who are not hünsas themselves,
    // need no sentence.
    if (!differs && !isHunsa)
        return out;
    switch (c.hunsaView) {
    case HunsaView::EbuHanife:
        if (hunsas.size() == 1) {
            // With one hünsa, bySex[0] counts him as a man and bySex[1] as a woman.
            const bool female = g.chosen == 1;
            if (isHunsa)
                out << prefix + Texts::hanifeHunsa(name, f(g.bySex[0].heirs[heir]), f(g.bySex[1].heirs[heir]),
                                                   f(g.resolved.heirs[heir]), female);
            else
                out << prefix + Texts::hanifeOther(name, female, f(g.resolved.heirs[heir]),
                                                   f(g.bySex[female ? 0 : 1].heirs[heir]));
        } else if (isHunsa) {
            // With several hünsas, only the hünsas get a sentence, and it names the chosen
            // combination of sexes.
            out << prefix + Texts::hanifeSeveral(sexesName(c, hunsas, g.chosen));
        }
        break;
    case HunsaView::EbuYusuf:
        // Yusuf gets the class sentence when yusufClassOf applies; otherwise he falls through to
        // the averaging sentence under his own name.
        if (const auto cls = yusufClassOf(c, g.resolved, hunsas, heir)) {
            out << prefix + Texts::yusufClass(cls->first, f(cls->second), name, f(g.resolved.heirs[heir]));
            break;
        }
        [[fallthrough]];
    case HunsaView::Muhammed: {
        QStringList terms;
        for (const Shares &sh : g.bySex)
            terms << f(sh.heirs[heir]);
        out << prefix +
                   Texts::average(c.hunsaView == HunsaView::Muhammed ? Texts::imamMuhammed() : Texts::imamEbuYusuf(),
                                  name, terms.join(u" + "_s), int(g.bySex.size()), f(g.resolved.heirs[heir]));
        break;
    }
    }
    return out;
}

} // namespace

namespace Suppositions {

QString fractionText(const ExactFraction &f)
{
    // Whole values print as plain integers, such as 0 or 1.
    if (f.denominator() == 1)
        return QString::number(toInt64(f.numerator()));
    return ProgramLanguage::fraction(toInt64(f.numerator()), toInt64(f.denominator()));
}

QString heirName(const SuppositionCase &c, int heir)
{
    const SuppositionHeir &h = c.heirs.at(heir);
    QString name;
    // A hünsa is named by his pair's neutral name, since his sex is not settled.
    if (h.uncertainty == Uncertainty::Hunsa && HeirPairs::ofMale(h.kind)) {
        name = QCoreApplication::translate("HeirPairs", HeirPairs::ofMale(h.kind)->neutralName.toUtf8().constData()) +
               QCoreApplication::translate("Suppositions", " (hünsa)");
    } else {
        const HeirKind *k = HeirCatalogue::find(h.kind);
        name = k ? HeirCatalogue::resultName(*k).simplified() : QString::number(h.kind);
        if (h.uncertainty == Uncertainty::Missing)
            name += QCoreApplication::translate("Suppositions", " (kayıp)");
    }
    // Example: two unknown missing sons at indices 2 and 3 become "[3. sıra]" and "[4. sıra]",
    // one-based.
    const auto same = std::count_if(c.heirs.cbegin(), c.heirs.cend(), [&h](const SuppositionHeir &o) {
        return o.kind == h.kind && o.uncertainty == h.uncertainty;
    });
    if (same > 1)
        name += QCoreApplication::translate("Suppositions", " [%1. sıra]").arg(heir + 1);
    return name;
}

void check(const SuppositionCase &c)
{
    int missing = 0;
    int hunsas = 0;
    for (int i = 0; i < c.heirs.size(); ++i) {
        const SuppositionHeir &h = c.heirs[i];
        // Unknown kinds are refused first, so the find() dereferenced below cannot be null.
        if (!HeirCatalogue::find(h.kind))
            throw VarzunError(Texts::unknownKind(h.kind));
        if (h.uncertainty == Uncertainty::Hunsa) {
            if (!HeirPairs::ofMale(h.kind)) {
                const HeirKind *k = HeirCatalogue::find(h.kind);
                throw VarzunError(Texts::notAPair(HeirCatalogue::resultName(*k).simplified()));
            }
            if (!HeirPairs::ofMale(h.kind)->sexNeutral)
                ++hunsas;
        }
        // A fate is accepted only on a missing heir.
        if (h.uncertainty == Uncertainty::Missing)
            ++missing;
        else if (h.fate != MissingFate::Unknown)
            throw VarzunError(Texts::fateWithoutMissing(heirName(c, i)));
    }
    // Each missing heir and each hünsa doubles the runs. Four missing heirs, three hünsas and six
    // supposed births would need 6 × 16 × 8 = 768 engine divisions.
    if (missing > maxMissing)
        throw VarzunError(Texts::tooManyMissing(maxMissing));
    if (hunsas > maxHunsa)
        throw VarzunError(Texts::tooManyHunsa(maxHunsa));
    if (c.unborn) {
        static const QList<qint64> kinds{16, 17, 10, 12, 8};
        if (!kinds.contains(c.unborn->kind))
            throw VarzunError(Texts::unbornKind());
        // Reserved must lie between 1 and 4; childrenSupposed() builds its list from it.
        if (c.unborn->reserved < 1 || c.unborn->reserved > 4)
            throw VarzunError(Texts::reservedCount());
    }
    if (c.birth) {
        if (!c.unborn)
            throw VarzunError(Texts::birthWithoutUnborn());
        if (c.birth->sons < 0 || c.birth->daughters < 0 || c.birth->sons + c.birth->daughters > maxBirth)
            throw VarzunError(Texts::birthSize(maxBirth));
    }
}

SuppositionResult divide(const SuppositionCase &c, const FlatDivision::Options &options)
{
    // Runs first, so the helpers below can dereference HeirPairs and HeirCatalogue results without
    // checking.
    check(c);
    const QList<int> hunsas = hunsaHeirs(c);
    const QList<int> missing = missingHeirs(c);
    const bool pendingBirth = c.unborn && !c.birth;
    const auto f = fractionText;

    SuppositionResult out;
    out.provisional = pendingBirth || !missing.isEmpty();
    // One engine serves every run, and its Hicariye answer is read only after all of them.
    FlatDivision engine(options);
    QList<Group> groups;
    for (const Circumstance &s : circumstances(c, missing)) {
        Group g;
        g.circumstance = s;
        for (int sexes = 0; sexes < (1 << hunsas.size()); ++sexes) {
            g.bySex << run(engine, c, s, missing, hunsas, sexes);
            // Beyond circumstances get no table; they serve only to find guarantors.
            if (!s.beyond) {
                QStringList name{joined(s.labels)};
                name << sexesName(c, hunsas, sexes);
                // Drops empty parts, so a case with no labels and no hünsas gets an empty name and
                // the final-division title.
                name.removeAll(QString());
                out.suppositions << table(c, g.bySex.last(), name.join(u", "_s), hunsas, sexes);
            }
        }
        if (hunsas.isEmpty()) {
            g.resolved = g.bySex.first();
        } else if (c.hunsaView == HunsaView::EbuHanife) {
            g.chosen = leastForHunsas(g.bySex, hunsas);
            g.resolved = g.bySex[g.chosen];
        } else if (c.hunsaView == HunsaView::Muhammed) {
            g.resolved = averaged(g.bySex);
        } else {
            g.resolved = yusuf(c, g.bySex, hunsas);
        }
        groups << g;
    }
    out.hicariye = engine.hicariyeAnswer();

    // Holds pointers into groups, which is not changed after this point.
    QList<const Group *> open; // the groups the reserve covers
    for (const Group &g : std::as_const(groups)) {
        if (!g.circumstance.beyond)
            open << &g;
    }

    // Now: the least of every heir's results; the missing heir still unknown receives nothing yet.
    out.now.resize(c.heirs.size());
    for (int i = 0; i < c.heirs.size(); ++i) {
        // An unknown missing heir keeps the default zero; his whole share stays in the reserve.
        if (missing.contains(i))
            continue;
        // Example: 1/4 if the child is a son and 1/3 if a daughter gives 1/4 now.
        ExactFraction least = open.first()->resolved.heirs[i];
        for (const Group *g : std::as_const(open))
            least = ExactFraction::min(least, g->resolved.heirs[i]);
        out.now[i] = least;
    }
    // Only a recorded birth pays children now; pending children's shares stay in the reserve.
    if (c.birth) {
        const Shares &first = open.first()->resolved;
        for (qsizetype k = 0; k < first.children.size(); ++k) {
            ExactFraction least = first.children[k];
            for (const Group *g : std::as_const(open))
                least = ExactFraction::min(least, g->resolved.children[k]);
            out.children << SuppositionLine{-1, first.childKinds[k], least};
        }
    }
    // The whole that is divided: the estate, unless nobody inherits in any supposition.
    ExactFraction whole;
    // The largest amount any open circumstance gives out. Example: the heirs receiving 2/3 now
    // against a whole of 1 leaves a reserve of 1/3.
    for (const Group *g : std::as_const(open))
        whole = std::max(whole, sum(g->resolved.heirs) + sum(g->resolved.children));
    ExactFraction given = sum(out.now);
    for (const SuppositionLine &l : std::as_const(out.children))
        given += l.share;
    out.reserve = whole - given;

    // A guarantor from every heir whose share would fall if more children were born than reserved for.
    out.guarantor.fill(false, c.heirs.size());
    // A heir whose share in a beyond circumstance falls below what he now receives would have to
    // give some back, so he owes a guarantor.
    for (const Group &g : std::as_const(groups)) {
        if (!g.circumstance.beyond)
            continue;
        for (int i = 0; i < c.heirs.size(); ++i) {
            if (!out.now[i].isZero() && g.resolved.heirs[i] < out.now[i])
                out.guarantor[i] = true;
        }
    }

    // Why each heir receives what he receives now.
    out.explanations.resize(c.heirs.size());
    for (int i = 0; i < c.heirs.size(); ++i) {
        QStringList &lines = out.explanations[i];
        const QString name = heirName(c, i);
        // A missing heir's sentence lists his shares in the circumstances where he is alive,
        // naming only the other uncertainties.
        if (missing.contains(i)) {
            QList<std::pair<QString, ExactFraction>> alive;
            for (const Group *g : std::as_const(open)) {
                if (g->resolved.present[i])
                    alive << std::pair{joined(g->circumstance.labels, i), g->resolved.heirs[i]};
            }
            lines << Texts::missingHeld(name, results(alive));
        } else if (open.size() > 1) {
            QList<std::pair<QString, ExactFraction>> all;
            QStringList excluded;
            bool same = true;
            for (const Group *g : std::as_const(open)) {
                const ExactFraction &s = g->resolved.heirs[i];
                all << std::pair{joined(g->circumstance.labels), s};
                same = same && s == open.first()->resolved.heirs[i];
                if (s.isZero())
                    excluded << joined(g->circumstance.labels);
            }
            if (same && out.now[i].isZero())
                lines << Texts::nothingInAny(name);
            else if (same)
                lines << Texts::sameInEvery(name, f(out.now[i]));
            else if (!excluded.isEmpty())
                lines << Texts::excludedInSome(name,
                                               excluded.join(QCoreApplication::translate("Suppositions", " ya da ")));
            else
                lines << Texts::leastOf(name, results(all), f(out.now[i]));
        }
        // Each group's hünsa sentences are prefixed by that circumstance's name; the prefix is
        // empty when there is no name.
        for (const Group *g : std::as_const(open)) {
            const QString where = joined(g->circumstance.labels);
            lines << hunsaSentences(c, *g, hunsas, i, where.isEmpty() ? QString() : capitalised(where) + u": "_s);
        }
        if (out.guarantor[i])
            lines << Texts::guarantor(name);
    }

    // About the whole case.
    if (pendingBirth) {
        // A pending birth's note states the reserve against the number of children reserved for.
        out.notes << (c.unborn->reserved == 1 ? Texts::unbornOne(f(out.reserve))
                                              : Texts::unbornMany(c.unborn->reserved, f(out.reserve)));
    } else if (c.birth) {
        out.notes << (c.birth->sons + c.birth->daughters == 0 ? Texts::stillborn()
                                                              : Texts::born(c.birth->sons, c.birth->daughters));
    }
    if (!missing.isEmpty())
        out.notes << Texts::missingReserve(f(out.reserve));
    for (int i = 0; i < c.heirs.size(); ++i) {
        const SuppositionHeir &h = c.heirs[i];
        if (h.fate == MissingFate::Returned)
            out.notes << Texts::returned(heirName(c, i));
        else if (h.fate == MissingFate::JudgedDead)
            out.notes << Texts::judgedDead(heirName(c, i));
        else if (h.uncertainty == Uncertainty::Hunsa && !hunsas.contains(i))
            out.notes << Texts::maternalHunsa(heirName(c, i));
    }
    if (!hunsas.isEmpty()) {
        out.notes << (c.hunsaView == HunsaView::EbuHanife  ? Texts::viewHanife()
                      : c.hunsaView == HunsaView::EbuYusuf ? Texts::viewYusuf()
                                                           : Texts::viewMuhammed());
    }
    // A zero whole means nobody inherits in any open circumstance.
    if (whole.isZero())
        out.notes << Texts::nobodyInherits();
    return out;
}

// Lays out the shares as one column, in the order now, children, reserve, and apportions it over
// netKurus. Example: now 1/2 and 1/4 with a reserve of 1/4 over 1001 kuruş give amounts 1001/2,
// 1001/4 and 1001/4, which apportion turns into whole units.
SuppositionMoney money(const SuppositionResult &result, qint64 netKurus)
{
    QList<ExactFraction> parts;
    for (const ExactFraction &s : result.now)
        parts << s;
    for (const SuppositionLine &l : result.children)
        parts << l.share;
    parts << result.reserve;
    SuppositionMoney out;
    QList<qint64> units(parts.size(), 0);
    // When every part is zero, the units stay zero and apportion is not called.
    if (!(sum(parts).isZero())) {
        QList<ExactFraction> amounts;
        for (const ExactFraction &p : std::as_const(parts))
            amounts << p * ExactFraction(netKurus);
        units = LargestRemainder::apportion(amounts, netKurus).units;
    }
    out.now = units.mid(0, result.now.size());
    out.children = units.mid(result.now.size(), result.children.size());
    // The reserve is the last part appended above.
    out.reserve = units.last();
    return out;
}

SuppositionChange change(const SuppositionCase &c, const SuppositionResult &before, const SuppositionResult &after,
                         qint64 netKurus)
{
    // Both results must have one share per heir of this case.
    if (before.now.size() != c.heirs.size() || after.now.size() != c.heirs.size())
        throw VarzunError(Texts::notSameCase());
    const SuppositionMoney m0 = money(before, netKurus);
    const SuppositionMoney m1 = money(after, netKurus);
    SuppositionChange out;
    for (int i = 0; i < c.heirs.size(); ++i) {
        // A positive difference is paid out of the reserve; a negative one is given back.
        const ExactFraction d = after.now[i] - before.now[i];
        out.heirs << d;
        out.heirsKurus << m1.now[i] - m0.now[i];
        const QString name = heirName(c, i);
        if (d.isZero())
            out.sentences << Texts::noChange(name);
        else if (d > ExactFraction())
            out.sentences << Texts::receivesMore(name, fractionText(d));
        else
            out.sentences << Texts::givesBack(name, fractionText(ExactFraction() - d));
    }
    for (qsizetype k = 0; k < after.children.size(); ++k) {
        // Children not paid in the earlier result receive their whole share as the change.
        const bool had = k < before.children.size();
        out.children << (had ? after.children[k].share - before.children[k].share : after.children[k].share);
        out.childrenKurus << (had ? m1.children[k] - m0.children[k] : m1.children[k]);
        const HeirKind *kind = HeirCatalogue::find(after.children[k].kind);
        out.sentences << Texts::childReceives(kind ? HeirCatalogue::resultName(*kind).simplified() : QString(),
                                              fractionText(out.children.last()));
    }
    // If anything is still held, the sentence says so. Otherwise a reserve that existed before,
    // with nobody paid now and no children, is reported as going to the treasury.
    if (!after.reserve.isZero())
        out.sentences << Texts::stillHeld(fractionText(after.reserve));
    else if (!before.reserve.isZero() && sum(after.now).isZero() && after.children.isEmpty())
        out.sentences << Texts::reserveToTreasury();
    return out;
}

} // namespace Suppositions
