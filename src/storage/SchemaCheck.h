#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The layout of an SQLite file held against the layout the program's own CREATE statements make.
// Every file the program opens (the working database, a case file someone sent) is checked this
// way before a single row is read: a view in place of a table, a trigger, an index on an expression
// or a generated column could make an innocent-looking SELECT run for ever. What is read of the
// file's schema is bounded, so a file with a million objects is refused as quickly as one with two.
namespace SchemaCheck {

// A column as the engine describes it (PRAGMA table_xinfo).
struct Column
{
    QString name;
    QString type;
    QString defaultValue;
    bool notNull = false;
    int primaryKey = 0;
    int hidden = 0; // 2 and 3: generated columns
    friend bool operator==(const Column &, const Column &) = default;
};

struct Table
{
    QString name;
    QList<Column> columns;
    // Each index on the table as one line: its name, uniqueness, origin, whether it is partial, and
    // the key columns with their order and collation (an expression shows as a column without name).
    QStringList indexes;
};

using Layout = QList<Table>;

// The layout these statements (CREATE TABLE and CREATE INDEX) make, as the engine reads it back
// from a scratch database in memory.
Layout expected(const QStringList &statements);

// The layout less some columns and tables: what an earlier version wrote before they were added.
// Each entry is "table" for a whole table or "table.column".
Layout without(Layout layout, const QStringList &laterAdditions);

// Everything in which a file differs from the expected layout. Names and texts read from the file
// are cut to a readable length.
struct Findings
{
    QStringList missingTables;   // expected tables the file lacks
    QStringList missingColumns;  // "table.column" of expected tables present in the file
    QStringList strangers;       // objects the program never makes: views, triggers, other tables and indexes
    QStringList differences;     // columns of expected tables unlike the expected ones: added, retyped, reordered
    bool tooManyObjects = false; // the file holds more objects than were read

    bool isExact() const
    {
        return missingTables.isEmpty() && missingColumns.isEmpty() && strangers.isEmpty() && differences.isEmpty() &&
               !tooManyObjects;
    }
    // Strangers or differences: something the program did not write.
    bool isAltered() const { return !strangers.isEmpty() || !differences.isEmpty() || tooManyObjects; }
    // The findings as lines for the details of a message.
    QString detail() const;
};

// Reads the schema of the open connection within bounds and holds it against the expected layout.
// A failing statement throws VarzunError (with the engine's code: a locked file, a file that is no
// database).
Findings compare(const QString &connectionName, const Layout &expected);

} // namespace SchemaCheck
