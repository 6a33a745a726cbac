#include "StartupData.h"

#include "DataFolder.h"
#include "DatabaseFileCheck.h"
#include "Td.h"
#include "VarzunError.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace StartupData {

void ensureDatabase(Td &db)
{
    DataFolder::ensureExists();
    const QString file = DataFolder::databaseFile();
    if (!QFileInfo::exists(file))
        db.createDatabaseFile(file);
    db.openConnection(file);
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

} // namespace StartupData
