/*
 * Builds the paths of the program's data folder and its two fixed files from the user's generic
 * data location, and creates that folder when it is missing. The path functions only join strings
 * and never touch the disk; only ensureExists creates anything, and it throws when it cannot.
 */
#include "DataFolder.h"

#include "VarzunError.h"

#include <QCoreApplication>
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
    // Something other than a folder already holds the name, and mkpath cannot help with that. So
    // the error names that reason instead of a permission problem.
    if (info.exists())
        throw VarzunError(QCoreApplication::translate("Storage", "Veri klasörü oluşturulamadı: %1")
                              .arg(QDir::toNativeSeparators(folder)),
                          QCoreApplication::translate("Storage", "Bu adda bir dosya var, klasör değil."));
    // mkpath also creates any missing parents.
    if (!QDir().mkpath(folder))
        throw VarzunError(
            QCoreApplication::translate("Storage", "Veri klasörü oluşturulamadı: %1")
                .arg(QDir::toNativeSeparators(folder)),
            QCoreApplication::translate("Storage", "Klasör oluşturma izni yok ya da üst klasöre yazılamıyor."));
}

} // namespace DataFolder
