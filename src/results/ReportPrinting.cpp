#include "ReportPrinting.h"

#include "IReportPrinter.h"
#include "storage/VarzunError.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace ReportPrinting {

namespace {

// What a continuation row is indented by, beyond the indentation of the line it continues.
const QString continuationIndent = u"    "_s;

// One piece of a printed line: where it starts, counted from the left margin, its text, and
// whether it begins a row of its own (the text after a tab shares the row of its label).
struct Row
{
    int x;
    QString text;
    bool newRow = true;
};

qsizetype leadingBlanks(const QString &text)
{
    qsizetype n = 0;
    while (n < text.size() && text[n] == u' ')
        ++n;
    return n;
}

// The longest start of the text that fits the width: up to a blank when there is one, else as many
// characters as fit (a single word wider than the page), and never nothing.
qsizetype fittingLength(const QString &text, int width, const Page &page)
{
    const qsizetype indent = leadingBlanks(text);
    qsizetype atBlank = 0;
    for (qsizetype i = indent; i < text.size(); ++i) {
        if (text[i] == u' ' && text[i - 1] != u' ') {
            if (page.textWidth(text.left(i)) > width)
                break;
            atBlank = i;
        }
    }
    if (atBlank > 0)
        return atBlank;
    qsizetype n = 1;
    while (n < text.size() && page.textWidth(text.left(n + 1)) <= width)
        ++n;
    // A surrogate pair stays whole.
    if (n < text.size() && text[n - 1].isHighSurrogate())
        ++n;
    return n;
}

// Breaks one piece of a line into rows that fit between x and the right margin, which is as wide
// as the left one (x counts from the left margin).
QList<Row> wrap(const QString &text, int x, const Page &page)
{
    const int right = page.width - 2 * left;
    QList<Row> rows;
    QString rest = text;
    int rowX = x;
    // Continuation rows stand under the line's own text, one indent further in.
    const int continuationX = x + page.textWidth(text.left(leadingBlanks(text)) + continuationIndent);
    do {
        const int width = right - rowX;
        if (page.textWidth(rest) <= width) {
            rows << Row{rowX, rest};
            break;
        }
        const qsizetype n = fittingLength(rest, width, page);
        rows << Row{rowX, rest.left(n)};
        rest = rest.mid(n);
        rest.remove(0, leadingBlanks(rest));
        rowX = continuationX;
    } while (!rest.isEmpty());
    return rows;
}

// Where the text after a tab starts: just past the widest text before a tab, so the texts after
// the tabs (the colons of the particulars) line up.
int tabColumn(const QStringList &lines, const Page &page)
{
    int widest = 0;
    for (const QString &line : lines) {
        const qsizetype tab = line.indexOf(u'\t');
        if (tab >= 0)
            widest = qMax(widest, page.textWidth(line.left(tab)));
    }
    return widest + page.textWidth(u"  "_s);
}

// The rows of one report line; a tab splits it into the label and the text in the tab column.
QList<Row> rowsOf(const QString &line, int column, const Page &page)
{
    const qsizetype tab = line.indexOf(u'\t');
    if (tab < 0)
        return wrap(line, 0, page);
    QList<Row> rows = wrap(line.mid(tab + 1).replace(u'\t', u' '), column, page);
    rows.first().newRow = false;
    rows.prepend(Row{0, line.left(tab)});
    return rows;
}

} // namespace

QString title()
{
    return QCoreApplication::translate("ReportPrinting", "İSLAM HUKUKUNA GÖRE MİRAS TAKSİMİ");
}

QList<Placement> layout(const QStringList &lines, const Page &page)
{
    QList<Placement> out;
    out << Placement{0, left, titleTop, title()};
    const int column = tabColumn(lines, page);
    int pageNo = 0;
    int y = firstLineTop;
    for (const QString &line : lines) {
        for (const Row &row : rowsOf(line, column, page)) {
            if (!row.newRow) {
                out << Placement{pageNo, left + row.x, y - lineStep, row.text};
                continue;
            }
            // A page takes at least one row, so even a tiny page makes progress.
            const bool pageHasRows = !(pageNo == 0 ? y == firstLineTop : y == nextPageTop);
            if (y + lineStep > page.height && pageHasRows) {
                ++pageNo;
                y = nextPageTop;
            }
            out << Placement{pageNo, left + row.x, y, row.text};
            y += lineStep;
        }
    }
    return out;
}

void print(IReportPrinter &printer, const QStringList &lines)
{
    const Page page{printer.pageHeight(), printer.pageWidth(),
                    [&printer](const QString &text) { return printer.textWidth(text); }};
    const QList<Placement> placements = layout(lines, page);
    int pageNo = -1;
    for (const Placement &p : placements) {
        if (p.page != pageNo) {
            if (!printer.beginPage())
                throw VarzunError(QCoreApplication::translate("ReportPrinting", "Yazdırılamadı."), printer.errorText());
            pageNo = p.page;
        }
        printer.drawLine(p.x, p.y, p.text);
    }
    if (!printer.end())
        throw VarzunError(QCoreApplication::translate("ReportPrinting", "Yazdırılamadı."), printer.errorText());
}

} // namespace ReportPrinting
