#pragma once

#include "GedcomCharset.h"
#include "family/Family.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// What a genealogy file held that the program read past or had to judge: counted, never listed one by
// one, and said to the user in a few Turkish lines.
struct GedcomWarnings
{
    // Tags the program has no use for (sources, places, pictures ...), each counted once with all
    // that stands under it; by tag, for the message's most frequent ones.
    int ignoredTags = 0;
    QMap<QString, int> ignoredByTag;
    // Values with bytes the character set does not define, read with U+FFFD in their place.
    int invalidCharacterValues = 0;
    // The file named no character set; the one it was read in was judged from its bytes.
    bool charsetGuessed = false;
    // Dates kept as unknown: phrases, calendars other than the Gregorian and the Julian, text that is no
    // date.
    int unreadableDates = 0;
    // Child links that are no parent tie (foster, step, guardianship, sealing).
    int droppedTies = 0;
    // Child links of a kind the program does not know, read as blood ties.
    int unknownRelations = 0;
    // Family records with a second husband or wife, of whom only the first was taken.
    int extraPartners = 0;
    // Persons with a burial but no death, read as died at a time nobody knows.
    int buriedWithoutDeath = 0;
    // The program's own tags with a value it could not read.
    int unreadableOwnTags = 0;
    // The program's person numbers were there but not for everybody or not distinct: persons were
    // numbered in file order instead.
    bool numbersIgnored = false;

    // The warnings in Turkish, one line each, for the user; empty when there is nothing to say.
    QStringList messages(GedcomCharset charset) const;
};

// A family read from a genealogy file, with what the reader has to say about it.
struct GedcomImport
{
    Family family;
    GedcomWarnings warnings;
    GedcomCharsets::Detection charset;
    // The program that wrote the file (HEAD.SOUR) and the GEDCOM version it declares.
    QString sourceProgram;
    QString version;

    // The warnings in Turkish, one line each, to show after the import.
    QStringList warningMessages() const { return warnings.messages(charset.charset); }
};

// Reads GEDCOM 5.5 and 5.5.1 files as genealogy programs write them into a Family. Persons are
// numbered in file order from 1 (or by the program's own numbers when a file it wrote carries them
// for everybody), each keeping his identifier in Person::xref. Families with both partners are
// marriages unless they say otherwise; a child of a family is tied to each partner by blood unless the
// file says the tie is an adoption (PEDI, ADOP, _FREL/_MREL) or no parent tie at all (foster, step).
// The whole file is checked before anything is returned: a damaged file is refused with a GedcomError
// naming the file and the line, never read in part. Bounded in what it takes: the file's size, a
// line's length, a text's length, the number of records and the lines of one record.
namespace GedcomReader {

// What one file may bring at most. The bounds are far above any family's file and keep a hostile or
// broken one from taking the machine's memory.
struct Limits
{
    qsizetype fileBytes = qsizetype(128) << 20;
    qsizetype lineBytes = qsizetype(1) << 20;
    qsizetype valueBytes = qsizetype(4) << 20; // one text with its CONC and CONT lines
    int records = 500000;
    int recordLines = 100000;
};

// Reads the file at `path`; the messages name it.
GedcomImport readFile(const QString &path, const Limits &limits = {});
// Reads a file's bytes; `fileName` is the name the messages give it (none when empty).
GedcomImport read(const QByteArray &bytes, const QString &fileName = {}, const Limits &limits = {});

} // namespace GedcomReader
