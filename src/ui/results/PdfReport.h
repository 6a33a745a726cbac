#pragma once

#include <QString>
#include <QStringList>

// The result report straight to a PDF file, laid out as on paper, without the print dialog.
namespace PdfReport {

// Prints the lines into a temporary PDF beside the target and renames it over the target when it
// is complete. Throws VarzunError naming the file and the reason; the target is then untouched.
void write(const QStringList &lines, const QString &path);

} // namespace PdfReport
