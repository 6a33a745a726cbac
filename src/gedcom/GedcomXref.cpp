/*
 * Checks, completes and looks up GEDCOM record identifiers; findPerson runs typed text through
 * normalized before comparing it with each person's stored xref.
 */
#include "GedcomXref.h"

namespace GedcomXref {

bool isValid(QStringView xref)
{
    if (xref.size() < 3 || xref.size() > 22 || xref.front() != u'@' || xref.back() != u'@' || xref[1] == u'#')
        return false;
    for (const QChar c : xref.sliced(1, xref.size() - 2)) {
        if (c == u'@' || c.isSpace() || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString normalized(const QString &text)
{
    QString x = text.trimmed();
    if (x.isEmpty())
        return x;
    if (!x.startsWith(u'@'))
        x.prepend(u'@');
    // A lone "@" both starts and ends with "@", so the size test adds a second one: "@" → "@@",
    // which isValid refuses as too short.
    if (!x.endsWith(u'@') || x.size() == 1)
        x.append(u'@');
    return x;
}

const Person *findPerson(const Family &family, const QString &xref)
{
    const QString wanted = normalized(xref);
    if (wanted.isEmpty())
        return nullptr;
    const Person *folded = nullptr;
    int foldedMatches = 0;
    for (const Person &p : family.persons) {
        if (p.xref == wanted)
            return &p;
        if (p.xref.compare(wanted, Qt::CaseInsensitive) == 0) {
            folded = &p;
            ++foldedMatches;
        }
    }
    // A case-folded match counts only when it is the only one: "@i12@" finds "@I12@" unless
    // another person holds "@I12@" in different case.
    return foldedMatches == 1 ? folded : nullptr;
}

} // namespace GedcomXref
