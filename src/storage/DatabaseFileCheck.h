#pragma once

#include <QString>

#include <optional>

// What can make an existing database file unusable, found out before the program changes a byte
// of it, and the one message that tells the user which file, what is wrong and the way out.
namespace DatabaseFileCheck {

enum class Problem
{
    None,
    Empty,       // 0 bytes
    NotDatabase, // no SQLite file, or one SQLite cannot read
    Foreign,     // another program's mark, or tables that are not the program's
    Damaged,     // the program's tables with columns missing, or pages that fail the integrity check
    Altered,     // the program's file with views, triggers, indexes, tables or columns it never makes
    Unreadable,  // no permission to read
    ReadOnly,    // the file, its folder or a journal beside it cannot be written
    Locked,      // another program holds a lock on it
    NotCreated,  // a missing file could not be created
};

// Plain file reads only: the size, the SQLite header and the mark in it (None, Empty,
// NotDatabase, Foreign or Unreadable). detail receives what was found.
Problem fromHeader(const QString &path, QString &detail);

// The mark (application_id) in the header of an SQLite file, read without the engine; nothing when
// the file cannot be read or does not begin with an SQLite header (detail says what was found).
std::optional<qint32> markOf(const QString &path, QString &detail);

// Whether SQLite could write the file: the file itself, its folder (for the journal files) and any
// journal already beside it. detail receives the first thing that cannot be written.
bool isWritable(const QString &path, QString &detail);

// The SQLite result code of a failed statement as a problem: Locked, ReadOnly or NotDatabase.
Problem fromEngineCode(int code);

// The message for a problem, naming the file.
QString message(Problem problem, const QString &path);

// Whether an engine result code means that another connection holds the file (SQLITE_BUSY or
// SQLITE_LOCKED, extended codes included).
bool isBusy(int engineCode);

// The message for a statement that waited in vain for a file another program holds, while the
// program works with it: which file, and that the action can be tried again with nothing lost.
QString busyMessage(const QString &path);

} // namespace DatabaseFileCheck
