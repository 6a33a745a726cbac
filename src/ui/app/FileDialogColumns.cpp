/*
 * Rewrites three columns of a QFileSystemModel seen through this proxy, for the display role only:
 * the size of files, the type of folders and case files, and the modification time, all formatted
 * in the default QLocale. Every other role or column, and each case not handled here, falls
 * through to the source model's own text.
 */
#include "FileDialogColumns.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// The columns of Qt's file list.
enum Column
{
    Size = 1,
    Type = 2,
    Modified = 3
};

} // namespace

QString FileDialogColumns::caseFileType()
{
    return tr("Varzun miras dosyası");
}

QVariant FileDialogColumns::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    // A source model other than QFileSystemModel is passed through unchanged.
    if (role != Qt::DisplayRole || !files || index.column() < Size || index.column() > Modified)
        return QIdentityProxyModel::data(index, role);
    const QFileInfo info = files->fileInfo(mapToSource(index));
    const QLocale locale;
    switch (index.column()) {
    case Size:
        if (info.isFile())
            return locale.formattedDataSize(info.size());
        break;
    case Type:
        if (info.isDir())
            return tr("Klasör");
        // The suffix is compared case-insensitively, so both .varzun and .VARZUN get the case-file
        // name.
        if (info.suffix().compare(u"varzun"_s, Qt::CaseInsensitive) == 0)
            return caseFileType();
        break;
    case Modified:
        if (info.lastModified().isValid())
            return locale.toString(info.lastModified(), QLocale::ShortFormat);
        break;
    }
    return QIdentityProxyModel::data(index, role);
}
