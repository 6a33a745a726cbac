#include "Td.h"

#include "DatabaseFileCheck.h"
#include "Schema.h"
#include "SchemaCheck.h"
#include "TransactionGuard.h"
#include "VarzunError.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <limits>

using namespace Qt::StringLiterals;
using Problem = DatabaseFileCheck::Problem;

namespace {

// How long a statement waits for a lock another program holds before it gives up.
constexpr int busyTimeoutMs = 1000;

void execOrThrow(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw engineError(db.connectionName(), sql, q.lastError());
}

// A transaction the engine refused: a file another program holds is named like any busy statement.
[[noreturn]] void failTransaction(const QSqlDatabase &db, const QString &message, const QString &sql,
                                  const QSqlError &error)
{
    const VarzunError e = engineError(db.connectionName(), sql, error);
    if (DatabaseFileCheck::isBusy(e.engineCode()))
        throw e;
    throw VarzunError(message, e.detail(), e.engineCode());
}

// The layout a working database may hold: the four tables and the indexes of the later versions.
const SchemaCheck::Layout &expectedLayout()
{
    static const SchemaCheck::Layout layout =
        SchemaCheck::expected(Schema::createStatements() + Schema::upgradeStatements(1));
    return layout;
}

// Settings that keep a file from running anything it brings along: functions with side effects in
// its schema are refused. Set before the first statement reads the schema.
const QString defensiveSettings = u"PRAGMA trusted_schema=OFF"_s;

// Everything a new file holds: the four tables, the later steps, the stamp and the mark.
QStringList newFileStatements()
{
    QStringList statements = Schema::createStatements();
    statements << Schema::upgradeStatements(1);
    statements << u"PRAGMA user_version=%1"_s.arg(Schema::version);
    statements << u"PRAGMA application_id=%1"_s.arg(Schema::applicationId);
    return statements;
}

[[noreturn]] void refuse(Problem problem, const QString &path, const QString &detail)
{
    throw VarzunError(DatabaseFileCheck::message(problem, path), detail);
}

// A statement that failed while the file was checked or completed: locked, read-only or unreadable.
[[noreturn]] void refuse(const QSqlError &error, const QString &path, const QString &sql)
{
    refuse(DatabaseFileCheck::fromEngineCode(error.nativeErrorCode().toInt()), path,
           u"SQL: %1\n%2"_s.arg(sql, error.text()));
}

QStringList readColumn(QSqlQuery &q, const QString &path, const QString &sql)
{
    if (!q.exec(sql))
        refuse(q.lastError(), path, sql);
    QStringList values;
    while (q.next())
        values << q.value(0).toString();
    if (q.lastError().isValid())
        refuse(q.lastError(), path, sql);
    return values;
}

} // namespace

// What the check found in the program's own file.
struct Td::Layout
{
    QStringList missingTables;
    int stamp = 0;
    bool marked = false;
};

Td::Td(QString connectionName)
    : HisseT(connectionName, u"SELECT * FROM Hisse"_s), Q(connectionName, u"SELECT * FROM HisseSEQ"_s),
      islemT(connectionName, u"SELECT * FROM Hisse"_s), AyarlarT(connectionName, u"SELECT * FROM Ayarlar"_s),
      RaporT(connectionName, u"SELECT * FROM Rapor"_s), m_connection(std::move(connectionName))
{
    HisseT.setNewRecordHook([this](DbQuery &q) { HisseTNewRecord(q); });
    HisseT.setCalcFieldsHook(&Td::HisseTCalcFields);
    islemT.setCalcFieldsHook(&Td::islemTCalcFields);
}

Td::~Td()
{
    closeConnection();
}

void Td::createDatabaseFile(const QString &path)
{
    const QString building = path + u".yeni"_s;
    const auto removeBuilding = [&building] {
        for (const QString &suffix : {QString(), u"-journal"_s, u"-wal"_s, u"-shm"_s})
            QFile::remove(building + suffix);
    };
    removeBuilding(); // left by a creation that was cut short
    const QString name = m_connection + u"-create"_s;
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(building);
        if (db.open()) {
            try {
                // All or nothing: a file with some of the tables is never left behind.
                execOrThrow(db, u"BEGIN"_s);
                for (const QString &sql : newFileStatements())
                    execOrThrow(db, sql);
                execOrThrow(db, u"COMMIT"_s);
            } catch (const VarzunError &e) {
                failure = e.detail();
            }
            db.close();
        } else {
            failure = db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (failure.isEmpty()) {
        QFile file(building);
        if (!file.rename(path))
            failure = file.errorString();
    }
    if (!failure.isEmpty()) {
        removeBuilding();
        refuse(Problem::NotCreated, path, failure);
    }
}

void Td::addConnection(const QString &path, Access access)
{
    bool opened = false;
    QString reason;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connection);
        if (access == Access::ReadOnly) {
            // Immutable: SQLite takes no lock and makes no journal file, so nothing at all is written.
            db.setConnectOptions(u"QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"_s);
            db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + u"?immutable=1"_s);
        } else {
            db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=%1"_s.arg(busyTimeoutMs));
            db.setDatabaseName(path);
        }
        opened = db.open();
        reason = db.lastError().text();
        if (opened) {
            QSqlQuery q(db);
            if (!q.exec(defensiveSettings)) {
                opened = false;
                reason = q.lastError().text();
            }
        }
    }
    if (!opened) {
        closeConnection();
        refuse(Problem::NotDatabase, path, reason);
    }
}

Td::Layout Td::readLayout(const QString &path)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    // SQLite reads lazily: the first statement also tells whether the file is a database at all
    // and whether another program holds it locked.
    const qint64 mark = readColumn(q, path, u"PRAGMA application_id"_s).value(0).toLongLong();
    Layout layout;
    layout.stamp = readColumn(q, path, u"PRAGMA user_version"_s).value(0).toInt();
    layout.marked = mark == Schema::applicationId;
    if (mark != 0 && !layout.marked)
        refuse(Problem::Foreign, path, u"application_id: %1"_s.arg(mark));

    // Nothing is read from the tables before their layout is known to be the program's own.
    SchemaCheck::Findings findings;
    try {
        findings = SchemaCheck::compare(m_connection, expectedLayout());
    } catch (const VarzunError &e) {
        refuse(DatabaseFileCheck::fromEngineCode(e.engineCode()), path, e.detail());
    }
    // A file without the mark is taken for the program's own when every table in it is one of the
    // four: what an earlier version made, completely or cut short.
    if (!layout.marked && (!findings.strangers.isEmpty() || findings.tooManyObjects))
        refuse(Problem::Foreign, path, findings.detail());
    if (!findings.missingColumns.isEmpty())
        refuse(Problem::Damaged, path, findings.detail());
    if (findings.isAltered())
        refuse(Problem::Altered, path, findings.detail());
    layout.missingTables = findings.missingTables;

    const QStringList check = readColumn(q, path, u"PRAGMA quick_check"_s);
    if (check != QStringList{u"ok"_s})
        refuse(Problem::Damaged, path, u"PRAGMA quick_check:\n%1"_s.arg(check.join(u'\n')));
    return layout;
}

void Td::completeLayout(const QString &path, const Layout &layout)
{
    // A stamp of 0 on a file with tables: an earlier version cut short before it stamped the file.
    const QStringList upgrade = Schema::upgradeStatements(std::max(layout.stamp, 1));
    if (layout.missingTables.isEmpty() && upgrade.isEmpty() && layout.marked)
        return;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    const auto run = [&](const QString &sql) {
        if (!q.exec(sql))
            refuse(q.lastError(), path, sql);
    };
    // Only the missing tables, all in one transaction with the stamp and the mark: rows in the
    // tables already there stay as they are.
    TransactionGuard guard(*this);
    const QStringList creates = Schema::createStatements();
    const QStringList names = Schema::tableNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (layout.missingTables.contains(names[i]))
            run(creates[i]);
    }
    for (const QString &sql : upgrade)
        run(sql);
    if (layout.stamp < Schema::version)
        run(u"PRAGMA user_version=%1"_s.arg(Schema::version));
    run(u"PRAGMA application_id=%1"_s.arg(Schema::applicationId));
    guard.commit();
}

void Td::openConnection(const QString &path)
{
    closeConnection();
    QString detail;
    const Problem problem = DatabaseFileCheck::fromHeader(path, detail);
    if (problem != Problem::None)
        refuse(problem, path, detail);
    const bool writable = DatabaseFileCheck::isWritable(path, detail);
    addConnection(path, writable ? Access::ReadWrite : Access::ReadOnly);
    try {
        const Layout layout = readLayout(path);
        if (!writable) {
            m_readOnly = true;
            return;
        }
        // Only now is anything written: the journal mode, then whatever the file lacks.
        {
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            QSqlQuery q(db);
            for (const QString &sql : {u"PRAGMA journal_mode=WAL"_s, u"PRAGMA synchronous=NORMAL"_s}) {
                if (!q.exec(sql))
                    refuse(q.lastError(), path, sql);
            }
        }
        completeLayout(path, layout);
    } catch (const VarzunError &) {
        closeConnection();
        throw;
    }
}

void Td::openInMemory()
{
    closeConnection();
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connection);
    db.setDatabaseName(u":memory:"_s);
    if (!db.open())
        throw VarzunError(QCoreApplication::translate("Storage", "Bellekte veritabanı açılamadı."),
                          db.lastError().text());
    for (const QString &sql : newFileStatements())
        execOrThrow(db, sql);
}

void Td::closeQueries()
{
    HisseT.close();
    Q.close();
    islemT.close();
    AyarlarT.close();
    RaporT.close();
    for (DbQuery *q : {&HisseT, &Q, &islemT, &AyarlarT, &RaporT})
        q->releaseStatements();
}

void Td::closeConnection()
{
    closeQueries();
    m_readOnly = false;
    m_transactionDepth = 0;
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

bool Td::isOpen() const
{
    return QSqlDatabase::contains(m_connection) && QSqlDatabase::database(m_connection, false).isOpen();
}

void Td::beginTransaction()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (m_transactionDepth == 0) {
        // IMMEDIATE takes the write lock at once, waiting out another program's hold on the file (the
        // busy timeout); a transaction that had read first would be refused at its first write
        // without waiting.
        const QString begin = m_readOnly ? u"BEGIN"_s : u"BEGIN IMMEDIATE"_s;
        QSqlQuery q(db);
        if (!q.exec(begin))
            failTransaction(db, QCoreApplication::translate("Storage", "Veritabanı işlemi başlatılamadı."), begin,
                            q.lastError());
    } else {
        execOrThrow(db, u"SAVEPOINT varzun_"_s + QString::number(m_transactionDepth));
    }
    ++m_transactionDepth;
}

void Td::commit()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (m_transactionDepth > 1) {
        execOrThrow(db, u"RELEASE varzun_"_s + QString::number(m_transactionDepth - 1));
    } else if (!db.commit()) {
        failTransaction(db, QCoreApplication::translate("Storage", "Veritabanı değişiklikleri kaydedilemedi."),
                        u"COMMIT"_s, db.lastError());
    }
    m_transactionDepth = std::max(m_transactionDepth - 1, 0);
}

void Td::rollback()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (m_transactionDepth > 1) {
        const QString savepoint = u"varzun_"_s + QString::number(m_transactionDepth - 1);
        QSqlQuery q(db);
        q.exec(u"ROLLBACK TO "_s + savepoint);
        q.exec(u"RELEASE "_s + savepoint);
    } else {
        db.rollback();
    }
    m_transactionDepth = std::max(m_transactionDepth - 1, 0);
}

void Td::HisseTNewRecord(DbQuery &dataSet)
{
    Q.close();
    Q.setSql(u"SELECT * FROM HisseSEQ"_s);
    Q.open();
    Q.first();
    const qint64 last = Q.asInt(u"IDNo"_s); // no row yet reads as 0
    if (last >= std::numeric_limits<qint32>::max()) {
        Q.close();
        throw VarzunError(QCoreApplication::translate(
                              "Storage", "Yeni varis eklenemiyor: varislere verilen kimlik numaraları en büyük değere "
                                         "(2.147.483.647) ulaştı. \"Programı Sıfırla\" komutu veritabanını boşaltır ve "
                                         "numaraları yeniden 1'den başlatır."),
                          u"HisseSEQ.IDNo = %1"_s.arg(last));
    }
    Q.edit(); // on the empty table this appends the single row
    Q.setValue(u"ID"_s, 1);
    Q.setValue(u"IDNo"_s, last + 1);
    Q.post();
    dataSet.setValue(u"ID"_s, last + 1);
    Q.close();
}

void Td::HisseTCalcFields(DbQuery &dataSet)
{
    if (!dataSet.hasColumn(u"Hisse_EF"_s))
        return; // a role reading another table
    dataSet.setCalculated(u"Hisse_TP"_s, dataSet.asInt(u"Hisse_EF"_s) + dataSet.asInt(u"Hisse_AS"_s) +
                                             dataSet.asInt(u"Hisse_Red"_s) + dataSet.asInt(u"Hisse_ZE"_s));
}
