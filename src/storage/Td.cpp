#include "Td.h"

#include "Schema.h"
#include "VarzunError.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

void execOrThrow(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw VarzunError(u"Veritabanı işlemi yapılamadı."_s, u"SQL: %1\n%2"_s.arg(sql, q.lastError().text()));
}

} // namespace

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

void Td::createTables(const QString &connection)
{
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    for (const QString &sql : Schema::createStatements())
        execOrThrow(db, sql);
    execOrThrow(db, u"PRAGMA user_version=%1"_s.arg(Schema::version));
}

void Td::createDatabaseFile(const QString &path)
{
    const QString name = m_connection + u"-create"_s;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(path);
        try {
            if (!db.open())
                throw VarzunError(u"Veritabanı dosyası oluşturulamadı: %1"_s.arg(QDir::toNativeSeparators(path)),
                                  db.lastError().text());
            createTables(name);
        } catch (const VarzunError &e) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw VarzunError(u"Veritabanı dosyası oluşturulamadı: %1"_s.arg(QDir::toNativeSeparators(path)),
                              e.detail());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void Td::openConnection(const QString &path)
{
    closeConnection();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connection);
        db.setDatabaseName(path);
        bool ok = db.open();
        QString reason = db.lastError().text();
        if (ok) {
            // SQLite opens lazily: the first statement tells whether the file is a database at all.
            QSqlQuery probe(db);
            ok = probe.exec(u"PRAGMA journal_mode=WAL"_s) && probe.exec(u"PRAGMA synchronous=NORMAL"_s) &&
                 probe.exec(u"SELECT count(*) FROM sqlite_master"_s);
            if (!ok)
                reason = probe.lastError().text();
        }
        if (!ok) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_connection);
            throw VarzunError(u"Veritabanı dosyası açılamadı: %1"_s.arg(QDir::toNativeSeparators(path)), reason);
        }
    }
}

void Td::openInMemory()
{
    closeConnection();
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connection);
    db.setDatabaseName(u":memory:"_s);
    if (!db.open())
        throw VarzunError(u"Bellekte veritabanı açılamadı."_s, db.lastError().text());
    createTables(m_connection);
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
    if (!db.transaction())
        throw VarzunError(u"Veritabanı işlemi başlatılamadı."_s, db.lastError().text());
}

void Td::commit()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.commit())
        throw VarzunError(u"Veritabanı değişiklikleri kaydedilemedi."_s, db.lastError().text());
}

void Td::rollback()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    db.rollback();
}

void Td::HisseTNewRecord(DbQuery &dataSet)
{
    Q.close();
    Q.setSql(u"SELECT * FROM HisseSEQ"_s);
    Q.open();
    Q.first();
    Q.edit(); // on the empty table this appends the single row
    const qint64 next = Q.asInt(u"IDNo"_s) + 1;
    Q.setValue(u"ID"_s, 1);
    Q.setValue(u"IDNo"_s, next);
    Q.post();
    dataSet.setValue(u"ID"_s, next);
    Q.close();
}

void Td::HisseTCalcFields(DbQuery &dataSet)
{
    if (!dataSet.hasColumn(u"Hisse_EF"_s))
        return; // a role reading another table
    dataSet.setCalculated(u"Hisse_TP"_s, dataSet.asInt(u"Hisse_EF"_s) + dataSet.asInt(u"Hisse_AS"_s) +
                                             dataSet.asInt(u"Hisse_Red"_s) + dataSet.asInt(u"Hisse_ZE"_s));
}
