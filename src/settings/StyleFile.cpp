/*
 * Reads and writes the one-line style file at the path the data folder gives. Any failure to open
 * or write becomes a VarzunError carrying a translated message with the native path and Qt's error
 * text.
 */
#include "StyleFile.h"

#include "storage/DataFolder.h"
#include "storage/VarzunError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace StyleFile {

bool exists()
{
    return QFileInfo::exists(DataFolder::styleFile());
}

QString readFirstLine()
{
    QFile file(DataFolder::styleFile());
    // A folder of that name is refused before opening, so it fails as an unreadable file.
    if (QFileInfo(file).isDir() || !file.open(QIODevice::ReadOnly))
        throw VarzunError(QCoreApplication::translate("StyleFile", "Görünüm dosyası okunamadı: %1")
                              .arg(QDir::toNativeSeparators(file.fileName())),
                          file.errorString());
    QByteArray line = file.readLine();
    // Strips any trailing run of CR and LF, so "6\r\n" becomes "6"; an empty file gives empty
    // text.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

void write(const QString &line)
{
    QFile file(DataFolder::styleFile());
    const QByteArray bytes = line.toUtf8() + "\r\n";
    if (QFileInfo(file).isDir() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush())
        throw VarzunError(QCoreApplication::translate("StyleFile", "Görünüm dosyasına yazılamadı: %1")
                              .arg(QDir::toNativeSeparators(file.fileName())),
                          file.errorString());
}

} // namespace StyleFile
