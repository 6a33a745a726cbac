#include "DataReset.h"

#include "storage/DataFolder.h"
#include "storage/Td.h"
#include "storage/VarzunError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace DataReset {

void deleteDataFiles(Td &db)
{
    db.closeConnection();
    const QString database = DataFolder::databaseFile();
    // A stale journal beside a new database file would be replayed into it, so the journals go too.
    const QStringList files = {database, database + u"-wal"_s, database + u"-shm"_s, database + u"-journal"_s,
                               DataFolder::styleFile()};
    QStringList failed;
    QStringList reasons;
    for (const QString &path : files) {
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink())
            continue;
        QFile file(path);
        if (info.isDir() || !file.remove()) {
            failed << QDir::toNativeSeparators(path);
            reasons << (info.isDir() ? u"Bu adda bir klasör var."_s : file.errorString());
        }
    }
    if (!failed.isEmpty())
        throw VarzunError(u"Şu dosyalar silinemedi:\n%1"_s.arg(failed.join(u'\n')), reasons.join(u'\n'));
}

} // namespace DataReset
