#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

// Database files as another program, an earlier version or a damaged disk would leave them,
// written and read past the data module, which refuses most of them.
namespace SqliteFile {

// Creates (or extends) the SQLite file at path with these statements.
void write(const QString &path, const QStringList &statements);
// The first column of every row of a SELECT or PRAGMA on the file.
QVariantList column(const QString &path, const QString &sql);
// The file's bytes; empty when it cannot be read.
QByteArray bytes(const QString &path);
// The names in a folder, sorted.
QStringList listing(const QString &folder);

// Another program holding the file: an exclusive lock taken on construction, released on destruction.
// Hold::WholeFile keeps everyone else from reading as well; on a file in WAL mode that another
// connection has open, Hold::Writes is what another program can take: nobody else may write.
class ExclusiveLock
{
public:
    enum class Hold
    {
        WholeFile,
        Writes
    };
    explicit ExclusiveLock(const QString &path, Hold hold = Hold::WholeFile);
    ~ExclusiveLock();
    ExclusiveLock(const ExclusiveLock &) = delete;
    ExclusiveLock &operator=(const ExclusiveLock &) = delete;
    void release();

private:
    bool m_held = false;
};

} // namespace SqliteFile
