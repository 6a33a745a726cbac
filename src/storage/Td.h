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

    // Creates a new database file with the four empty tables. Throws VarzunError.
    void createDatabaseFile(const QString &path);
    // Closes any open connection and opens the file (WAL journal, synchronous=NORMAL).
    // A file that is not a database throws VarzunError naming the path.
    void openConnection(const QString &path);
    // A private database in memory with the same tables (the command-line tool, tests).
    void openInMemory();
    void closeConnection();
    bool isOpen() const;
    const QString &connectionName() const { return m_connection; }

    void beginTransaction();
    void commit();
    void rollback();

    DbQuery HisseT;
    DbQuery Q;
    DbQuery islemT;
    DbQuery AyarlarT;
    DbQuery RaporT;

    // Issues the next row identifier from HisseSEQ into the row being appended to HisseT.
    void HisseTNewRecord(DbQuery &dataSet);
    // Hisse_TP = Hisse_EF + Hisse_AS + Hisse_Red + Hisse_ZE of the current row.
    static void HisseTCalcFields(DbQuery &dataSet);
    static void islemTCalcFields(DbQuery &dataSet) { HisseTCalcFields(dataSet); }

private:
    void createTables(const QString &connection);
    void closeQueries();

    QString m_connection;
};
