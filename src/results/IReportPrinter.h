#pragma once

#include <QString>

// Where a printed report goes, in the device's own units: the platform printer in the program,
// a recording page in the tests. A failing device answers false and says why in errorText().
class IReportPrinter
{
public:
    virtual ~IReportPrinter() = default;

    // Height and width of one page's printable area, in device units.
    virtual int pageHeight() const = 0;
    virtual int pageWidth() const = 0;
    // The width the text takes in the report's font, in device units.
    virtual int textWidth(const QString &text) const = 0;
    // The first call starts the job on its first page; every later call starts a new page.
    virtual bool beginPage() = 0;
    // One line of text whose top is at y.
    virtual void drawLine(int x, int y, const QString &text) = 0;
    // Finishes the job.
    virtual bool end() = 0;
    virtual QString errorText() const = 0;
};
