#pragma once

#include "family/Family.h"

#include <QByteArray>
#include <QHash>
#include <QString>

// Writes a Family as GEDCOM 5.5.1 in UTF-8 that GedcomReader reads back into the same family: the
// persons with their numbers and dates, every parent tie, marriage and killing, and the program's own
// facts in its own tags. Parent ties are grouped into family records the way genealogy programs expect
// them: a married couple's children under their marriage, other parents in records of their own that
// say the partners were not married. Texts longer than GEDCOM's 255-character lines go on with CONC
// and CONT lines.
namespace GedcomWriter {

// The identifier each person gets in a written file, by person number: his own where it is a valid
// identifier no one before him has, else "@I<number>@". A caller may keep them in Person::xref, so
// that the next export gives the same identifiers.
QHash<int, QString> xrefs(const Family &family);

// The whole file. A family that cannot be written as one (two persons with one number, a tie to a
// number that is no person, a person married to himself, a person who is his own ancestor) is refused
// with a GedcomError of fault InvalidFamily.
QByteArray write(const Family &family);

// Writes the file atomically: complete in a temporary file beside the target, then renamed over it.
// On any failure the target is untouched and a VarzunError names the file and the reason in Turkish.
void writeFile(const Family &family, const QString &path);

// The longest line written, in bytes with its line ending, as GEDCOM 5.5.1 allows.
inline constexpr int maxLineBytes = 255;

} // namespace GedcomWriter
