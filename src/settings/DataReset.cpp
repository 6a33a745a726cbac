#include "DataReset.h"

#include "storage/DataFolder.h"
#include "storage/Td.h"
#include "storage/VarzunError.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace DataReset {

namespace {

// "Varzun4.mdb.bozuk-20250131-142530", with a number added when that name is taken.
QString copyName(const QString &database)
{
    const QString base = database + u".bozuk-"_s + QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    QString name = base;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = base + u'-' + QString::number(n);
    return name;
}

} // namespace

void deleteDataFiles(Td &db)
{
    const bool working = db.isOpen() && !db.isReadOnly();
    db.closeConnection();
    const QString database = DataFolder::databaseFile();
    // A stale journal beside a new database file would be replayed into it, so the journals go too.
    const QStringList journals = {database + u"-wal"_s, database + u"-shm"_s, database + u"-journal"_s};
    QStringList files;
    QStringList failed;
    QStringList reasons;
    if (working || !QFileInfo::exists(database)) {
        files << database << journals;
    } else {
        // A file the program could not work with may still hold what the user needs: keep it, and
        // its journals under the matching names so that the copy opens as it was.
        const QString copy = copyName(database);
        QFile file(database);
        if (file.rename(copy)) {
            for (const QString &journal : journals) {
                if (QFileInfo::exists(journal) && !QFile::rename(journal, copy + journal.mid(database.size())))
                    files << journal;
            }
        } else {
            failed << QDir::toNativeSeparators(database);
            reasons << file.errorString();
        }
    }
    files << DataFolder::styleFile();
    for (const QString &path : std::as_const(files)) {
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink())
            continue;
        QFile file(path);
        if (info.isDir() || !file.remove()) {
            failed << QDir::toNativeSeparators(path);
            reasons << (info.isDir() ? QCoreApplication::translate("DataReset", "Bu adda bir klasör var.")
                                     : file.errorString());
        }
    }
    if (!failed.isEmpty())
        throw VarzunError(
            QCoreApplication::translate("DataReset", "Şu dosyalar silinemedi:\n%1").arg(failed.join(u'\n')),
            reasons.join(u'\n'));
}

} // namespace DataReset
