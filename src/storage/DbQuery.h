#pragma once

#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QSqlError;
class VarzunError;

// The error for a statement the engine refused on a connection: a file another program holds (after
// the connection's busy timeout) is named with the way out, anything else is "Veritabanı işlemi
// yapılamadı.". The detail holds the SQL and the engine's text, the error the engine's code.
VarzunError engineError(const QString &connectionName, const QString &sql, const QSqlError &error);

// One query role of the data module: it holds an SQL text, opens it as a static snapshot
// (so the record count is exact and a count on another role never moves this one's row),
// walks the rows, reads and writes columns by name, appends or edits one row and posts it,
// and executes statements without a result. Every prepare and exec is checked; a failure
// throws VarzunError carrying the SQL text and the driver's message.
class DbQuery
{
public:
    using Hook = std::function<void(DbQuery &)>;

    DbQuery(QString connectionName, QString initialSql);

    void setSql(const QString &sql);
    const QString &sql() const { return m_sql; }

    void open();    // runs the SELECT and keeps its rows
    // The number of rows the SELECT would give, counted by the engine without fetching them;
    // the query stays closed.
    qint64 countRecords();
    void execSql(); // UPDATE, DELETE, INSERT, CREATE ...: no result set
    void close();
    bool isOpen() const { return m_open; }
    // Drops the prepared statements this role keeps; the data module calls it before it closes
    // the connection.
    void releaseStatements();

    void first();
    void next();
    bool eof() const;
    int recordCount() const { return int(m_rows.size()); }

    bool hasColumn(const QString &column) const;
    bool isNull(const QString &column) const;
    qint64 asInt(const QString &column) const; // NULL reads as 0
    QString asText(const QString &column) const; // NULL reads as ""
    void setValue(const QString &column, const QVariant &value);

    // A new row (the new-row hook fills its defaults first) or the current row in edit mode;
    // edit on an empty result appends instead. post() writes it to the query's table. Appending to
    // a closed query reads no rows: the new row is then the only one it holds.
    void append();
    void edit();
    void post();

    // Calculated columns: the hook sets them with setCalculated() for every fetched or posted row
    // before one of them is read.
    void setCalculated(const QString &column, const QVariant &value);
    void setNewRecordHook(Hook hook) { m_onNewRecord = std::move(hook); }
    void setCalcFieldsHook(Hook hook) { m_onCalcFields = std::move(hook); }

private:
    enum class State { Browse, Inserting, Editing };
    struct Row
    {
        qint64 rowid = -1;
        QList<QVariant> values;
        bool calculated = false; // the calculated columns hold this row's values
    };

    QSqlQuery &prepared(const QString &sql);
    void execPrepared(QSqlQuery &q, const QString &sql);
    void run(const QString &sql, bool wantRows);
    void setColumns(QStringList columns);
    int findColumn(const QString &column) const; // -1 when there is none
    int columnIndex(const QString &column) const;
    // The index of a column to read, after the calculated columns of the current row are filled in
    // where one of them is asked for.
    int readIndex(const QString &column) const;
    void calculateCurrent() const;
    QString tableName() const;
    const Row *current() const;
    Row *current();
    void loadColumns(const QString &table);

    QString m_connection;
    QString m_sql;
    bool m_open = false;
    QStringList m_columns;   // table columns first, then calculated ones
    int m_tableColumnCount = 0;
    QList<Row> m_rows;
    int m_pos = 0;
    State m_state = State::Browse;
    Row m_buffer;
    QList<bool> m_touched;
    Hook m_onNewRecord;
    Hook m_onCalcFields;
    QHash<QString, QSqlQuery> m_prepared; // by SQL text
    QHash<QString, QStringList> m_tableColumns; // by table, for appends
    struct KnownColumn
    {
        QString name; // as asked
        int index;
    };
    mutable QList<KnownColumn> m_known;
};
