#pragma once

#include <QString>
#include <QStringList>

// The case files opened or saved last, newest first, kept as "SonAcilanlar.txt" in the data folder
// (one path a line, UTF-8), so the "Son Açılanlar" menu survives a restart.
namespace RecentFiles {

inline constexpr int maxEntries = 5;

// The stored list without paths that no longer exist; an unreadable file gives an empty list.
QStringList load();
// Puts the path at the top (once), keeps the newest entries and stores the list atomically.
// Throws VarzunError naming the file when it cannot be written.
QStringList add(const QString &path);
// Takes a path out of the list and stores it.
QStringList remove(const QString &path);

} // namespace RecentFiles
