/*
 * Keeps the recent-files list in a text file in the data folder. readAll parses the file, dropping
 * blank lines and repeats. store writes the list through QSaveFile, so a failed write leaves the
 * old file in place. add and remove edit the raw list, store it, then return load(), which drops
 * paths that no longer name a file and caps the result at maxEntries.
 */
#include "RecentFiles.h"

#include "storage/DataFolder.h"
#include "storage/VarzunError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace RecentFiles {

namespace {

QString listFile()
{
    return DataFolder::path() + u"/SonAcilanlar.txt"_s;
}

QStringList readAll()
{
    QFile file(listFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList paths;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QString path = line.trimmed();
        // A repeated path keeps only its first, newest, position, so a hand-edited file with
        // duplicates still gives each path once.
        if (!path.isEmpty() && !paths.contains(path))
            paths << path;
    }
    return paths;
}

void store(const QStringList &paths)
{
    DataFolder::ensureExists();
    QSaveFile file(listFile());
    if (file.open(QIODevice::WriteOnly)) {
        file.write((paths.join(u'\n') + u'\n').toUtf8());
        if (file.commit())
            return;
    }
    // Reached when either the open or the commit fails; the file's errorString gives the reason.
    throw VarzunError(u"Son açılan dosyaların listesi kaydedilemedi: %1"_s.arg(QDir::toNativeSeparators(listFile())),
                      file.errorString());
}

} // namespace

QStringList load()
{
    QStringList paths;
    for (const QString &path : readAll()) {
        if (QFileInfo(path).isFile())
            paths << path;
    }
    // Missing files are filtered out before the cap, so they do not take up any of the maxEntries
    // places.
    return paths.mid(0, maxEntries);
}

QStringList add(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList paths = readAll();
    paths.removeAll(absolute);
    paths.prepend(absolute);
    paths = paths.mid(0, maxEntries);
    store(paths);
    return load();
}

QStringList remove(const QString &path)
{
    QStringList paths = readAll();
    paths.removeAll(QFileInfo(path).absoluteFilePath());
    // The path as given is removed too, for an entry stored in a form other than the absolute one.
    paths.removeAll(path);
    store(paths);
    return load();
}

} // namespace RecentFiles
