#pragma once

#include "family/Family.h"

#include <QString>

// Record identifiers of genealogy files ("@I12@"), as persons keep them and users type them.
namespace GedcomXref {

// An identifier as GEDCOM 5.5.1 allows it: between two "@", one to twenty characters with no "@",
// blank or control character, not beginning with "#" (which opens a date's calendar escape).
bool isValid(QStringView xref);

// The identifier a user typed, with the "@" added where he left them out: "I12" → "@I12@".
QString normalized(const QString &text);

// The person with this identifier: an exact match, else the one match ignoring case; none when there
// is no match or several.
const Person *findPerson(const Family &family, const QString &xref);

} // namespace GedcomXref
