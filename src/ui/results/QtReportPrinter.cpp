#include "QtReportPrinter.h"

#include "results/ReportPrinting.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPrinter>

using namespace Qt::StringLiterals;

QtReportPrinter::QtReportPrinter(std::unique_ptr<QPrinter> printer) : m_printer(std::move(printer))
{
    m_font.setPixelSize(ReportPrinting::lineStep * 4 / 5);
    // Latin text without shaping: no "ﬁ" ligature in "tekfin", so a PDF's text reads and searches
    // as it was typed. Scripts that need shaping (the Arabic of a verse) are shaped all the same.
    m_font.setStyleStrategy(QFont::PreferNoShaping);
}

QtReportPrinter::~QtReportPrinter()
{
    if (m_painter.isActive())
        m_painter.end();
}

int QtReportPrinter::pageHeight() const
{
    return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).height();
}

int QtReportPrinter::pageWidth() const
{
    return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).width();
}

int QtReportPrinter::textWidth(const QString &text) const
{
    // Measured for the printer itself, so the widths hold before the first page is started.
    return QFontMetrics(m_font, m_printer.get()).horizontalAdvance(text);
}

bool QtReportPrinter::beginPage()
{
    if (!m_started) {
        if (!m_painter.begin(m_printer.get())) {
            m_error =
                QCoreApplication::translate("QtReportPrinter", "Yazıcı hazır değil: %1")
                    .arg(m_printer->printerName().isEmpty() ? m_printer->outputFileName() : m_printer->printerName());
            return false;
        }
        m_started = true;
        m_painter.setFont(m_font);
        return true;
    }
    if (!m_printer->newPage()) {
        m_error = QCoreApplication::translate("QtReportPrinter", "Yazıcı yeni sayfaya geçemedi.");
        return false;
    }
    return true;
}

bool QtReportPrinter::drawPicture(const std::function<void(QPainter &, const QRect &)> &paint)
{
    if (!beginPage())
        return false;
    m_painter.save();
    paint(m_painter, QRect(0, 0, pageWidth(), pageHeight()));
    m_painter.restore();
    return true;
}

void QtReportPrinter::drawLine(int x, int y, const QString &text)
{
    m_painter.drawText(x, y + m_painter.fontMetrics().ascent(), text);
}

bool QtReportPrinter::end()
{
    if (m_painter.isActive())
        m_painter.end();
    if (m_printer->printerState() == QPrinter::Error) {
        m_error = QCoreApplication::translate("QtReportPrinter", "Yazıcı işi tamamlayamadı.");
        return false;
    }
    return true;
}
