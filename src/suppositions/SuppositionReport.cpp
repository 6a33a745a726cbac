/*
 * Turns a DivisionSuppositions into the tables and plain-text lines of the report. now,
 * suppositions and differences each build a Table of named Lines from the result, its money and
 * the recorded change. lines strings them together in a fixed order: the shares given now with
 * their explanations and notes, then the differences when an outcome was recorded, then the
 * supposition tables without money. Each heir row is named through heirName, which takes the
 * person's name from the caller's PersonName function.
 */
#include "SuppositionReport.h"

#include "case/HeirCatalogue.h"
#include "settings/ProgramLanguage.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace SuppositionReport {

namespace {

QString tr(const char *text)
{
    // Each text of this file is looked up under the "SuppositionReport" translation context.
    return QCoreApplication::translate("SuppositionReport", text);
}

QString kindName(qint64 kind)
{
    const HeirKind *k = HeirCatalogue::find(kind);
    // A kind missing from the catalogue is shown by its number, so a line always has a name.
    return k ? HeirCatalogue::resultName(*k).simplified() : QString::number(kind);
}

QString signedKurus(qint64 kurus)
{
    // Uses the Unicode minus sign, and zero carries no sign: 1250 gives "+" before
    // hundredths(1250), and -1250 gives the minus before hundredths(1250).
    return kurus > 0   ? u"+"_s + ProgramLanguage::hundredths(kurus)
           : kurus < 0 ? u"−"_s + ProgramLanguage::hundredths(-kurus)
                       : ProgramLanguage::hundredths(0);
}

QString signedShare(const ExactFraction &f)
{
    // The fraction text is built from the magnitude with the sign put in front; a zero share
    // prints as a bare "0".
    if (f < ExactFraction())
        return u"−"_s + Suppositions::fractionText(ExactFraction() - f);
    return f.isZero() ? u"0"_s : u"+"_s + Suppositions::fractionText(f);
}

} // namespace

QString heirName(const DivisionSuppositions &d, int heir, const PersonName &personName)
{
    const QString kind = Suppositions::heirName(d.supposed, heir);
    // Without a PersonName function only the kind's name is used.
    const QString person = personName ? personName(d.persons.value(heir)) : QString();
    // Persons entered by the lists carry their kind's name: nothing to add.
    const bool kindName = std::any_of(HeirCatalogue::kinds().cbegin(), HeirCatalogue::kinds().cend(),
                                      [&person](const HeirKind &k) { return k.resultName.simplified() == person; });
    // The person's name follows a dash only when it is not empty and is not itself the name of a
    // catalogue kind.
    return person.isEmpty() || kindName ? kind : kind + u" — "_s + person;
}

Table now(const DivisionSuppositions &d, const PersonName &personName)
{
    Table t;
    t.title = d.result.provisional ? tr("Şimdi verilecek paylar") : tr("Kesin taksim");
    // One line per heir of the case; a money or person entry past the end of its list reads as 0
    // through QList::value.
    for (qsizetype i = 0; i < d.result.now.size(); ++i) {
        t.lines << Line{heirName(d, int(i), personName),
                        Suppositions::fractionText(d.result.now[i]),
                        d.money.now.value(i),
                        d.persons.value(i),
                        int(i),
                        false};
    }
    // Children already born have no heir row or person here, so they get person 0 and heir -1.
    for (qsizetype k = 0; k < d.result.children.size(); ++k) {
        t.lines << Line{kindName(d.result.children[k].kind) + tr(" (doğan)"),
                        Suppositions::fractionText(d.result.children[k].share),
                        d.money.children.value(k),
                        0,
                        -1,
                        false};
    }
    // While the division is provisional, the reserve is listed even when it is zero; otherwise it
    // is listed only when something is still held.
    if (d.result.provisional || !d.result.reserve.isZero())
        t.lines << Line{tr("Ayrılan (sonuç belli olana kadar bekletilir)"),
                        Suppositions::fractionText(d.result.reserve),
                        d.money.reserve,
                        0,
                        -1,
                        true};
    return t;
}

QList<Table> suppositions(const DivisionSuppositions &d, const PersonName &personName)
{
    QList<Table> out;
    // Once an outcome is recorded, d.before holds the division as it stood, and the supposition
    // tables come from it rather than from the final result.
    const QList<Supposition> &tables = d.before ? d.before->suppositions : d.result.suppositions;
    for (const Supposition &s : tables) {
        Table t;
        t.title = s.name;
        for (const SuppositionLine &l : s.lines) {
            // A negative heir marks the unborn child's own line, which is named by its kind.
            QString name = l.heir >= 0 ? heirName(d, l.heir, personName) : kindName(l.kind) + tr(" (cenin)");
            // When a supposition takes the heir as another kind than the one entered, such as a
            // hünsa in the female form, that kind follows in brackets.
            if (l.heir >= 0 && l.kind != d.supposed.heirs[l.heir].kind)
                name += u" ["_s + kindName(l.kind) + u']';
            // Money -1 marks these lines, so lines() prints no Hisse part for them.
            t.lines << Line{name,   Suppositions::fractionText(l.share),
                            -1,     l.heir >= 0 ? d.persons.value(l.heir) : 0,
                            l.heir, false};
        }
        out << t;
    }
    return out;
}

Table differences(const DivisionSuppositions &d, const PersonName &personName)
{
    Table t;
    // Without a recorded change, the table has no title and no lines.
    if (!d.change)
        return t;
    t.title = tr("Sonucun getirdiği farklar");
    const SuppositionChange &c = *d.change;
    for (qsizetype i = 0; i < c.heirs.size(); ++i) {
        t.lines << Line{heirName(d, int(i), personName),
                        signedShare(c.heirs[i]),
                        c.heirsKurus.value(i),
                        d.persons.value(i),
                        int(i),
                        false};
    }
    for (qsizetype k = 0; k < c.children.size(); ++k) {
        // A child's name comes from the result's children in the same order; value() gives a
        // default entry where the change has more children than the result.
        t.lines << Line{kindName(d.result.children.value(k).kind) + tr(" (doğan)"),
                        signedShare(c.children[k]),
                        c.childrenKurus.value(k),
                        0,
                        -1,
                        false};
    }
    return t;
}

QStringList lines(const DivisionSuppositions &d, const PersonName &personName)
{
    QStringList out;
    out << tr("HENÜZ BİLİNMEYEN MİRASÇILAR: VARSAYIMLAR");
    // Prints a blank line and the title, then one line per entry. The Hisse part appears only when
    // money is asked for and the line's kuruş is not negative.
    const auto block = [&out](const Table &t, bool money) {
        out << QString() << t.title;
        for (const Line &l : t.lines) {
            QString text = u"* %1    (Pay :%2)"_s.arg(l.name, l.share);
            if (money && l.kurus >= 0)
                text += u"   (Hisse :%1)"_s.arg(ProgramLanguage::hundredths(l.kurus));
            out << text;
        }
    };
    const Table n = now(d, personName);
    block(n, true);
    // Why each heir receives what he receives now.
    for (qsizetype i = 0; i < d.result.explanations.size(); ++i) {
        if (d.result.explanations[i].isEmpty())
            continue;
        out << u"  "_s + heirName(d, int(i), personName) + u':';
        for (const QString &e : d.result.explanations[i])
            out << u"    "_s + e;
    }
    if (!d.result.notes.isEmpty())
        out << QString() << d.result.notes;
    if (d.change) {
        const Table diff = differences(d, personName);
        out << QString() << diff.title;
        for (const Line &l : diff.lines) {
            // Differences always show the kuruş with a sign, since each says what an heir still
            // receives or gives back.
            out << u"* %1    (Pay :%2)   (Hisse :%3)"_s.arg(l.name, l.share, signedKurus(l.kurus));
        }
        out << d.change->sentences;
    }
    // The supposition tables come last and carry shares only.
    for (const Table &t : suppositions(d, personName))
        block(t, false);
    return out;
}

} // namespace SuppositionReport
