#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class IReportPrinter;

// The printed form of the result report: the title at the top of the first page, then the lines
// one below the other at a fixed step, going on to a new page before a line would pass the foot
// of the page, so that no line is lost whatever the page height.
namespace ReportPrinting {

inline constexpr int left = 200;
inline constexpr int titleTop = 100;
inline constexpr int firstLineTop = 200; // first page, under the title
inline constexpr int nextPageTop = 100;  // later pages, where the title stood
inline constexpr int lineStep = 100;

QString title();

struct Placement
{
    int page; // 0 is the first page
    int x;
    int y;
    QString text;
};

// Title and lines placed on pages of the given height (device units).
QList<Placement> layout(const QStringList &lines, int pageHeight);

// Prints the report on the device. Throws VarzunError when the device cannot start, turn a
// page or finish; the lines themselves stay with the caller.
void print(IReportPrinter &printer, const QStringList &lines);

} // namespace ReportPrinting
