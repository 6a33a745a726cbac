#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QtReportPrinter;

// The result report straight to a PDF file, laid out as on paper, without the print dialog.
namespace PdfReport {

// Prints the lines into a temporary PDF beside the target and renames it over the target when it
// is complete. Throws VarzunError naming the file and the reason; the target is then untouched.
void write(const QStringList &lines, const QString &path);

// The same with pages printed before the lines (the family tree above the tables): `before` draws
// them on the device and throws VarzunError when it cannot.
void write(const QStringList &lines, const QString &path, const std::function<void(QtReportPrinter &)> &before);

} // namespace PdfReport
