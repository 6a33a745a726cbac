#include "ReportPrinting.h"

#include "IReportPrinter.h"
#include "storage/VarzunError.h"

using namespace Qt::StringLiterals;

namespace ReportPrinting {

QString title()
{
    return u"İSLAM HUKUKUNA GÖRE MİRAS TAKSİMİ"_s;
}

QList<Placement> layout(const QStringList &lines, int pageHeight)
{
    QList<Placement> out;
    out << Placement{0, left, titleTop, title()};
    int page = 0;
    int y = firstLineTop;
    for (const QString &line : lines) {
        // A page takes at least one line, so even a tiny page makes progress.
        const bool pageHasLines = !(page == 0 ? y == firstLineTop : y == nextPageTop);
        if (y + lineStep > pageHeight && pageHasLines) {
            ++page;
            y = nextPageTop;
        }
        out << Placement{page, left, y, line};
        y += lineStep;
    }
    return out;
}

void print(IReportPrinter &printer, const QStringList &lines)
{
    const QList<Placement> placements = layout(lines, printer.pageHeight());
    int page = -1;
    for (const Placement &p : placements) {
        if (p.page != page) {
            if (!printer.beginPage())
                throw VarzunError(u"Yazdırılamadı."_s, printer.errorText());
            page = p.page;
        }
        printer.drawLine(p.x, p.y, p.text);
    }
    if (!printer.end())
        throw VarzunError(u"Yazdırılamadı."_s, printer.errorText());
}

} // namespace ReportPrinting
