/*
 * Helpers that put a Family into a form tests can compare. dateText and describe render the family
 * as text lines in the format described below. normalized reorders the family's lists and settles
 * the death flag, so that two Family values can be compared with ==. The export test runs
 * normalized on both families first, then compares their describe output to get a readable line
 * diff, and then compares the families themselves for full equality.
 */
#pragma once

#include "family/Family.h"

#include <QStringList>

#include <algorithm>

// A family as lines of text, so that a test states the family it expects by hand and a failure shows
// the lines that differ. Ties, marriages and killings are sorted: their order carries no meaning.
//   P<number> <xref> "<name>" <M|F|U> [b:<date>] [d:<date>|d:?] [Muslim|Other(<words>)] [note:<a|b>] [flags]
//   T <parent>-><child> blood|adoptive [outside]
//   M <husband>+<wife> standing|divorced|annulled [m:<date>] [e:<date>]
//   K <killer>-><victim>
inline QString dateText(const GenealogyDate &d)
{
    // Appends the time of day as @HH:MM with zero padding, and only when the date carries one. For
    // example, a minute of day of 870 gives 870 / 60 = 14 and 870 % 60 = 30, so "@14:30".
    QString s = d.gedcomText();
    if (d.minuteOfDay())
        s += QStringLiteral("@%1:%2")
                 .arg(*d.minuteOfDay() / 60, 2, 10, QChar(u'0'))
                 .arg(*d.minuteOfDay() % 60, 2, 10, QChar(u'0'));
    return s;
}

inline QStringList describe(const Family &f)
{
    QStringList out;
    for (const Person &p : f.persons) {
        // Persons keep the order of f.persons; only the ties, marriages and killings below are
        // sorted.
        QString s = QStringLiteral("P%1 %2 \"%3\" %4")
                        .arg(p.id)
                        .arg(p.xref, p.name,
                             p.sex == Sex::Male     ? QStringLiteral("M")
                             : p.sex == Sex::Female ? QStringLiteral("F")
                                                    : QStringLiteral("U"));
        if (!p.birth.isEmpty())
            s += QStringLiteral(" b:") + dateText(p.birth);
        // Uses isDead(), the same test normalized writes back into dead; d:? marks a death with no
        // date.
        if (p.isDead())
            s += QStringLiteral(" d:") + (p.death.isEmpty() ? QStringLiteral("?") : dateText(p.death));
        if (p.religion == Religion::Muslim)
            s += QStringLiteral(" Muslim");
        else if (p.religion == Religion::Other)
            s += QStringLiteral(" Other");
        // Printed on its own, so the text appears in parentheses even when the religion is neither
        // Muslim nor Other.
        if (!p.religionText.isEmpty())
            s += QStringLiteral("(%1)").arg(p.religionText);
        // Newlines become | so that the note stays on the person's one line.
        if (!p.note.isEmpty())
            s += QStringLiteral(" note:") + QString(p.note).replace(u'\n', u'|');
        if (p.laterDeathRank > 0)
            s += QStringLiteral(" rank:%1").arg(p.laterDeathRank);
        // Each set flag adds its name in this fixed order, so two persons with the same flags
        // print the same text.
        const std::pair<bool, const char *> flags[] = {{p.placeholder, "placeholder"},
                                                       {p.presumedAlive, "presumedAlive"},
                                                       {p.unborn, "unborn"},
                                                       {p.missing, "missing"},
                                                       {p.sexUnsettled, "sexUnsettled"}};
        for (const auto &[set, name] : flags) {
            if (set)
                s += u' ' + QString::fromLatin1(name);
        }
        out << s;
    }
    QStringList ties, marriages, killings;
    for (const ParentTie &t : f.parentTies) {
        ties << QStringLiteral("T %1->%2 %3%4")
                    .arg(t.parent)
                    .arg(t.child)
                    .arg(t.kind == ParentTieKind::Blood ? QStringLiteral("blood") : QStringLiteral("adoptive"),
                         t.outsideMarriage ? QStringLiteral(" outside") : QString());
    }
    for (const Marriage &m : f.marriages) {
        QString s = QStringLiteral("M %1+%2 %3")
                        .arg(m.husband)
                        .arg(m.wife)
                        .arg(m.state == MarriageState::Standing   ? QStringLiteral("standing")
                             : m.state == MarriageState::Divorced ? QStringLiteral("divorced")
                                                                  : QStringLiteral("annulled"));
        if (!m.date.isEmpty())
            s += QStringLiteral(" m:") + dateText(m.date);
        if (!m.ended.isEmpty())
            s += QStringLiteral(" e:") + dateText(m.ended);
        marriages << s;
    }
    for (const Killing &k : f.killings)
        killings << QStringLiteral("K %1->%2").arg(k.killer).arg(k.victim);
    // The sort is by text, so "T 10->2" comes before "T 2->3". Only the sameness of the two lists
    // matters, not numeric order.
    ties.sort();
    marriages.sort();
    killings.sort();
    return out + ties + marriages + killings;
}

// The family with its lists in one order and the death flag as isDead() says it, so that two readings
// of one family compare equal field by field.
inline Family normalized(Family f)
{
    // Families that differ only in a dead flag that isDead() overrides then compare equal.
    for (Person &p : f.persons)
        p.dead = p.isDead();
    // Ties sort by child, then parent, kind and the outside flag. This gives one total order, so
    // two lists holding the same ties in any order end up identical.
    auto tieKey = [](const ParentTie &t) { return std::tuple(t.child, t.parent, int(t.kind), t.outsideMarriage); };
    std::sort(f.parentTies.begin(), f.parentTies.end(),
              [&](const ParentTie &a, const ParentTie &b) { return tieKey(a) < tieKey(b); });
    // Only husband and wife form the key. The stable sort therefore keeps a couple's several
    // marriages, such as a divorce followed by a remarriage, in the order they were added.
    std::stable_sort(f.marriages.begin(), f.marriages.end(), [](const Marriage &a, const Marriage &b) {
        return std::pair(a.husband, a.wife) < std::pair(b.husband, b.wife);
    });
    std::sort(f.killings.begin(), f.killings.end(), [](const Killing &a, const Killing &b) {
        return std::pair(a.killer, a.victim) < std::pair(b.killer, b.victim);
    });
    return f;
}
