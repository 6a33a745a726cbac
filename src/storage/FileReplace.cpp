/*
 * Puts a finished temporary file in place of a target with POSIX calls, so readers see either the
 * old file or the new one, and turns system error numbers into messages for the user. replace
 * gives the temporary file the target's permission bits, flushes it to disk, renames it over the
 * target and then flushes the folder. A failed open, flush or rename throws through fail, with
 * reasonFor's text and strerror's.
 */
#include "FileReplace.h"

#include "VarzunError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace FileReplace {

namespace {

[[noreturn]] void fail(int error)
{
    throw VarzunError(reasonFor(error), QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

// Numbers not listed get the general "could not be written" text.
QString reasonFor(int errorNumber)
{
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("Storage", "Bu klasöre yazma izniniz yok.");
    case EROFS:
        return QCoreApplication::translate("Storage", "Disk salt okunur.");
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("Storage", "Diskte yer kalmadı.");
    case EISDIR:
        return QCoreApplication::translate("Storage", "Bu ad bir klasörün adı.");
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("Storage", "Klasör bulunamadı.");
    default:
        return QCoreApplication::translate("Storage", "Dosya yazılamadı.");
    }
}

void replace(const QString &temporaryPath, const QString &targetPath)
{
    const QByteArray temporary = QFile::encodeName(temporaryPath);
    // A temporary file is private to its owner; the kept file gets the target's permissions, or
    // those of any new file.
    struct stat existing;
    mode_t mode;
    if (::stat(QFile::encodeName(targetPath).constData(), &existing) == 0) {
        // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type.
        mode = existing.st_mode & 07777;
    } else {
        // umask can only be read by setting it, so it is set to 0 and restored at once; for
        // example, a mask of 022 gives 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::chmod(temporary.constData(), mode);
    const int fd = ::open(temporary.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        fail(errno);
    if (::fsync(fd) != 0) {
        // errno is saved before close, which may overwrite it.
        const int error = errno;
        ::close(fd);
        fail(error);
    }
    ::close(fd);
    const QFileInfo target(targetPath);
    // The target is renamed by its absolute path, which rename replaces in one step within a file
    // system.
    if (std::rename(temporary.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        fail(errno);
    // The new name itself is made durable with its folder.
    const int dir = ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace FileReplace
