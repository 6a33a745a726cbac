/*
 * Writes the report lines to a PDF by printing into a temporary file beside the target, then
 * handing it to FileReplace to take the target's place. Any failure is rethrown as one VarzunError
 * carrying the target's path: a directory as target, a folder it cannot create the temporary in,
 * or a VarzunError from `before`, the printing or the replace.
 */
#include "PdfReport.h"

#include "QtReportPrinter.h"
#include "results/ReportPrinting.h"
#include "storage/FileReplace.h"
#include "storage/VarzunError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace PdfReport {

void write(const QStringList &lines, const QString &path)
{
    write(lines, path, {});
}

void write(const QStringList &lines, const QString &path, const std::function<void(QtReportPrinter &)> &before)
{
    const auto fail = [&path](const QString &reason, const QString &detail) {
        throw VarzunError(QCoreApplication::translate("PdfReport", "PDF dosyası kaydedilemedi: %1\n%2")
                              .arg(QDir::toNativeSeparators(path), reason),
                          detail);
    };
    const QFileInfo target(path);
    if (target.isDir())
        fail(FileReplace::reasonFor(EISDIR), {});
    // The leading dot and the XXXXXX pattern give a hidden, unique name in the target's own
    // folder, so the final replace stays within that folder.
    QTemporaryFile temporary(target.absolutePath() + u"/."_s + target.fileName() + u".XXXXXX"_s);
    if (!temporary.open())
        fail(QCoreApplication::translate("PdfReport", "Klasöre yazılamıyor."), temporary.errorString());
    // Only the file's name is used from here on. The printer writes to that name, and the
    // QTemporaryFile object removes whatever is left there when write returns.
    temporary.close();

    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(temporary.fileName());
    // The report's line step is laid out for this resolution (about 12 points a line).
    printer->setResolution(600);
    printer->setDocName(ReportPrinting::title());
    // The device takes ownership of the printer; its destructor ends the painter if one is still
    // active.
    QtReportPrinter device(std::move(printer));
    try {
        if (before)
            before(device);
        ReportPrinting::print(device, lines);
        FileReplace::replace(temporary.fileName(), path);
    } catch (const VarzunError &e) {
        // The inner message becomes the reason under the path line, and its detail is passed on
        // unchanged.
        fail(e.message(), e.detail());
    }
}

} // namespace PdfReport
