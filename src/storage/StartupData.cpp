/*
 * Prepares the data folder and database for start-up, and reads the language setting in three
 * ways. The first goes through the open Td connection, the second does so only if that connection
 * survived a failure, and the third reads the file directly on a private read-only connection.
 * Each of them turns an absent or non-numeric setting into "1".
 */
#include "StartupData.h"

#include "DataFolder.h"
#include "DatabaseFileCheck.h"
#include "Td.h"
#include "VarzunError.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace StartupData {

void ensureDatabase(Td &db)
{
    DataFolder::ensureExists();
    const QString file = DataFolder::databaseFile();
    // Only a missing file is created. An existing file, whatever its state, is left for
    // openConnection to check.
    if (!QFileInfo::exists(file))
        db.createDatabaseFile(file);
    db.openConnection(file);
    // isWritable is called here only for its detail text explaining why the file cannot be
    // written. isReadOnly has already decided the outcome.
    if (db.isReadOnly()) {
        QString detail;
        DatabaseFileCheck::isWritable(file, detail);
        throw VarzunError(DatabaseFileCheck::message(DatabaseFileCheck::Problem::ReadOnly, file), detail);
    }
}

QString readLanguageCode(Td &db)
{
    db.AyarlarT.close();
    db.AyarlarT.setSql(u"SELECT * FROM Ayarlar"_s);
    db.AyarlarT.open();
    db.AyarlarT.first();
    QString code = db.AyarlarT.eof() ? QString() : db.AyarlarT.asText(u"Dil"_s).trimmed();
    db.AyarlarT.close();
    // toInt serves only as a test: " 2 " trims to "2" and passes, while "x" or "2.5" falls back to
    // "1".
    bool ok = false;
    code.toInt(&ok);
    if (code.isEmpty() || !ok)
        code = u"1"_s;
    return code;
}

QString readLanguageCodeOrDefault(Td &db) noexcept
{
    try {
        if (db.isOpen())
            return readLanguageCode(db);
    } catch (...) {
        // The problem has been reported already; the default language serves.
    }
    return u"1"_s;
}

QString peekLanguageCode() noexcept
{
    try {
        const QString file = DataFolder::databaseFile();
        if (!QFileInfo(file).isFile())
            return u"1"_s;
        // A fresh UUID keeps this connection's name apart from the data module's and from any
        // earlier peek.
        const QString connection = u"varzun-language-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
        QString code;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, connection);
            db.setDatabaseName(file);
            db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(u"SELECT Dil FROM Ayarlar LIMIT 1"_s) && q.next())
                    code = q.value(0).toString().trimmed();
                q.finish();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(connection);
        bool ok = false;
        code.toInt(&ok);
        return ok ? code : u"1"_s;
    } catch (...) {
        return u"1"_s;
    }
}

} // namespace StartupData
