#include "DataFolder.h"

#include "VarzunError.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace DataFolder {

QString path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/VarzunData"_s;
}

QString databaseFile()
{
    return path() + u"/Varzun4.mdb"_s;
}

QString styleFile()
{
    return path() + u"/Styles.txt"_s;
}

void ensureExists()
{
    const QString folder = path();
    const QFileInfo info(folder);
    if (info.isDir())
        return;
    if (info.exists())
        throw VarzunError(u"Veri klasörü oluşturulamadı: %1"_s.arg(QDir::toNativeSeparators(folder)),
                          u"Bu adda bir dosya var, klasör değil."_s);
    if (!QDir().mkpath(folder))
        throw VarzunError(u"Veri klasörü oluşturulamadı: %1"_s.arg(QDir::toNativeSeparators(folder)),
                          u"Klasör oluşturma izni yok ya da üst klasöre yazılamıyor."_s);
}

} // namespace DataFolder
