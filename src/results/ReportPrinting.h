#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class IReportPrinter;

// The printed form of the result report: the title at the top of the first page, then the lines
// one below the other at a fixed step, going on to a new page before a line would pass the foot
// of the page, so that no line is lost whatever the page height. A line wider than the page
// goes on in further rows, broken at a blank and indented. A line with a tab puts the text after
// the tab in a column that starts where the widest text before a tab ends (the particulars'
// labels and their colons).
namespace ReportPrinting {

inline constexpr int left = 200;
inline constexpr int titleTop = 100;
inline constexpr int firstLineTop = 200; // first page, under the title
inline constexpr int nextPageTop = 100;  // later pages, where the title stood
inline constexpr int lineStep = 100;

QString title();

// The printable area of one page and the width a text takes on it, in device units.
struct Page
{
    int height;
    int width;
    std::function<int(const QString &)> textWidth;
};

struct Placement
{
    int page; // 0 is the first page
    int x;
    int y;
    QString text;
};

// Title and lines placed on the pages.
QList<Placement> layout(const QStringList &lines, const Page &page);

// Prints the report on the device. Throws VarzunError when the device cannot start, turn a
// page or finish; the lines themselves stay with the caller.
void print(IReportPrinter &printer, const QStringList &lines);

} // namespace ReportPrinting
