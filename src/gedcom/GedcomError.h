#pragma once

#include "storage/VarzunError.h"

// Why a genealogy file was refused, so that callers and tests tell refusals apart by kind and never by
// their Turkish wording.
enum class GedcomFault
{
    Unreadable,         // the file cannot be opened or read
    TooLarge,           // more bytes than a family file can sensibly hold
    NotGedcom,          // does not begin with a header record
    UnsupportedCharset, // HEAD.CHAR names a character set the program does not read
    BadLevel,           // a level number missing, not a number, or deeper than the line before allows
    MissingTag,         // a line without a tag, or with a tag that is not one
    BadXref,            // a record identifier that is not one
    LineTooLong,
    ValueTooLong, // a text grown past its bound through CONC/CONT
    TooManyRecords,
    RecordTooLarge,  // one record of too many lines
    DuplicateRecord, // two records with one identifier
    MissingRecord,   // a pointer to a record that is not in the file
    WrongRecord,     // a pointer to a record of another kind (a family where a person belongs)
    SelfMarriage,    // a family record with one person as both partners
    AncestryCycle,   // a person who is his own ancestor
    Truncated,       // no trailer record: the file ends early
    InvalidFamily    // a family that cannot be written (ties to persons that do not exist, a cycle)
};

// A refused genealogy file: the Turkish message names the file and, where there is one, the line.
class GedcomError : public VarzunError
{
public:
    GedcomError(GedcomFault fault, int line, QString message, QString detail = {})
        : VarzunError(std::move(message), std::move(detail)), m_fault(fault), m_line(line)
    {
    }

    GedcomFault fault() const { return m_fault; }
    // The line of the file the refusal points to, from 1; 0 where it concerns the file as a whole.
    int line() const { return m_line; }

private:
    GedcomFault m_fault;
    int m_line;
};
