#pragma once

#include "DbQuery.h"
#include "HisseRow.h"

#include <QString>

// The data module: the one owner of the database connection. It creates the file and its
// tables, opens the connection once with its pragmas, and hands out the five query roles:
// HisseT (appends and passes over heir rows), islemT (counts that must not move HisseT),
// Q (the identifier sequence and every UPDATE/DELETE), AyarlarT and RaporT.
class Td
{
public:
    explicit Td(QString connectionName = QStringLiteral("varzun"));
    ~Td();
    Td(const Td &) = delete;
    Td &operator=(const Td &) = delete;

    // Creates a new database file with the four empty tables, stamped and marked as the program's.
    // The file is built under a temporary name and renamed into place, so an interrupted creation
    // leaves no file at the path. Throws VarzunError.
    void createDatabaseFile(const QString &path);
    // Closes any open connection, checks the file before changing anything and opens it (WAL
    // journal, synchronous=NORMAL). The program's own file is completed where tables are missing,
    // and a file of an earlier version is upgraded and marked. A file that cannot be written is
    // opened read-only without journal files (isReadOnly()). Any other file is left as it was and
    // throws VarzunError with a message naming it; the detail holds the engine's text.
    void openConnection(const QString &path);
    // A private database in memory with the same tables (the command-line tool, tests).
    void openInMemory();
    void closeConnection();
    bool isOpen() const;
    // Open on a file that could not be written: reads work, nothing may be changed.
    bool isReadOnly() const { return m_readOnly; }
    const QString &connectionName() const { return m_connection; }

    // Transactions nest: the outermost begins and commits the database transaction, inner ones
    // are savepoints that roll back only their own part.
    void beginTransaction();
    void commit();
    void rollback();

    DbQuery HisseT;
    DbQuery Q;
    DbQuery islemT;
    DbQuery AyarlarT;
    DbQuery RaporT;

    // Issues the next row identifier from HisseSEQ into the row being appended to HisseT. Refuses
    // once the sequence has reached the largest value of the 32-bit ID column.
    void HisseTNewRecord(DbQuery &dataSet);
    // Hisse_TP = Hisse_EF + Hisse_AS + Hisse_Red + Hisse_ZE of the current row.
    static void HisseTCalcFields(DbQuery &dataSet);
    static void islemTCalcFields(DbQuery &dataSet) { HisseTCalcFields(dataSet); }

private:
    enum class Access
    {
        ReadWrite,
        ReadOnly
    };
    struct Layout;
    void addConnection(const QString &path, Access access);
    Layout readLayout(const QString &path);
    void completeLayout(const QString &path, const Layout &layout);
    void closeQueries();

    QString m_connection;
    bool m_readOnly = false;
    int m_transactionDepth = 0;
};
