/*
 * Shows in the current language the names the program stored in Turkish. A name is split at " → "
 * and each part that is a catalogue kind's Turkish result name becomes that kind's name as shown
 * now. A trailing " (vefat etmiş)" is taken off for the lookup and put back translated. Turkish or
 * empty names come back unchanged.
 */
#include "PersonNames.h"

#include "case/HeirCatalogue.h"
#include "settings/ProgramLanguage.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace PersonNames {

namespace {

// The kinds by the Turkish names they are placed under.
const QHash<QString, qint64> &kindsByName()
{
    // Built once, on the first call, from the catalogue; keys are simplified, and a later kind
    // with the same name replaces an earlier one.
    static const QHash<QString, qint64> kinds = [] {
        QHash<QString, qint64> out;
        for (const HeirKind &k : HeirCatalogue::kinds())
            out.insert(k.resultName.simplified(), k.MurisID);
        return out;
    }();
    return kinds;
}

QString shownPart(QString part)
{
    static const QString dead = u" (vefat etmiş)"_s;
    const bool placeholder = part.endsWith(dead);
    if (placeholder)
        part.chop(dead.size());
    // A part that names no kind, such as a name the user typed, stays exactly as written.
    if (const auto it = kindsByName().constFind(part); it != kindsByName().cend()) {
        if (const HeirKind *k = HeirCatalogue::find(it.value()))
            part = HeirCatalogue::resultName(*k).simplified();
    }
    return placeholder ? part + QCoreApplication::translate("HeirPlacement", " (vefat etmiş)") : part;
}

} // namespace

QString shown(const QString &stored)
{
    if (ProgramLanguage::current() == ProgramLanguage::Language::Turkish || stored.isEmpty())
        return stored;
    QStringList parts = stored.split(u" → "_s);
    for (QString &part : parts)
        part = shownPart(part);
    return parts.join(u" → "_s);
}

} // namespace PersonNames
