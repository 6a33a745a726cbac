#pragma once

#include <QString>

// The style file "Styles.txt" of the data folder: one line, the style number as text, ended by CR LF.
namespace StyleFile {

// True when the file exists (a folder of that name counts, so that reading it reports the fault).
bool exists();
// The first line without its line end. Throws VarzunError when the file exists but cannot be read.
QString readFirstLine();
// Creates or overwrites the file with this single line. Throws VarzunError naming the path and the reason.
void write(const QString &line);

} // namespace StyleFile
