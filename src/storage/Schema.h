#pragma once

#include <QStringList>

// The database layout: the four CREATE statements exactly as the program has always issued them,
// in creation order, the upgrade steps that followed, the version stamp kept in PRAGMA user_version
// and the mark kept in PRAGMA application_id that tells the program's own files from any other.
namespace Schema {

// Version 1: the four tables. Version 2: indexes on the columns every count and share statement
// selects by, so a large family costs time in proportion to its size.
inline constexpr int version = 2;

// "VRZN": PRAGMA application_id of the working database (and of any other file the program keeps).
inline constexpr qint32 applicationId = 0x56525A4E;

QStringList createStatements();

// The four table names in creation order, and the columns each CREATE statement gives its table.
QStringList tableNames();
QStringList columnsOf(const QString &table);

// The statements that bring a file whose tables stand at version `from` (at least 1) to `version`,
// in order; nothing for a file already there or newer.
QStringList upgradeStatements(int from);

} // namespace Schema
