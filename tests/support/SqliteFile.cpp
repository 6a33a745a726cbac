/*
 * Reads and writes SQLite files directly through Qt's SQL module. Each helper opens a connection
 * under a fixed name and removes it before returning. Failures go through QTest::qFail, which
 * records the failure and lets the function carry on. ExclusiveLock keeps its connection open
 * until release or destruction.
 */
#include "SqliteFile.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

namespace SqliteFile {

namespace {

// Runs the work on a connection of its own, closed again before the function returns.
template<typename Work>
void withConnection(const QString &path, Work work)
{
    const QString name = u"sqlite-file-fixture"_s;
    {
        // The inner block destroys db before removeDatabase, so no handle to the named connection
        // is still alive when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(path);
        if (!db.open())
            QTest::qFail(qPrintable(db.lastError().text()), __FILE__, __LINE__);
        else
            work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

void write(const QString &path, const QStringList &statements)
{
    withConnection(path, [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        for (const QString &sql : statements) {
            // A failing statement is reported and the remaining statements still run, in order.
            if (!q.exec(sql))
                QTest::qFail(qPrintable(sql + u": "_s + q.lastError().text()), __FILE__, __LINE__);
        }
    });
}

QVariantList column(const QString &path, const QString &sql)
{
    QVariantList values;
    withConnection(path, [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        if (!q.exec(sql))
            QTest::qFail(qPrintable(sql + u": "_s + q.lastError().text()), __FILE__, __LINE__);
        // After a failed exec, next() is false at once, so the list comes back empty.
        while (q.next())
            values << q.value(0);
    });
    return values;
}

QByteArray bytes(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file gives the same empty array as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList listing(const QString &folder)
{
    // Hidden entries are included and . and .. are left out, sorted by name.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

namespace {
const QString lockConnection = u"sqlite-file-lock"_s;
}

ExclusiveLock::ExclusiveLock(const QString &path, Hold hold)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, lockConnection);
    db.setDatabaseName(path);
    QSqlQuery q(db);
    m_held = db.open() && (hold == Hold::Writes || q.exec(u"PRAGMA locking_mode=EXCLUSIVE"_s)) &&
             q.exec(u"BEGIN EXCLUSIVE"_s);
    if (!m_held)
        QTest::qFail(qPrintable(u"no lock: "_s + q.lastError().text()), __FILE__, __LINE__);
}

ExclusiveLock::~ExclusiveLock()
{
    release();
}

void ExclusiveLock::release()
{
    // A second call, such as the destructor after an explicit release, finds no connection and
    // returns.
    if (!QSqlDatabase::contains(lockConnection))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(lockConnection, false);
        // The rollback ends the exclusive transaction, dropping the lock before the connection
        // closes.
        QSqlQuery(db).exec(u"ROLLBACK"_s);
        db.close();
    }
    QSqlDatabase::removeDatabase(lockConnection);
    m_held = false;
}

} // namespace SqliteFile
