#pragma once

#include <QString>

// Replacing a file the user keeps without ever leaving it half written: the new content is
// completed in a temporary file in the same folder, flushed to disk, and renamed over the target
// (a rename within one folder is atomic), then the folder itself is flushed.
namespace FileReplace {

// Flushes the temporary file and renames it over the target. Throws VarzunError whose message is
// the reason in Turkish and whose detail is the system's text; the target is then untouched.
void replace(const QString &temporaryPath, const QString &targetPath);

// A failed file operation's system error number in the program's words.
QString reasonFor(int errorNumber);

} // namespace FileReplace
