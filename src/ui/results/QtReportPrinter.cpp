#include "QtReportPrinter.h"

#include "results/ReportPrinting.h"
#include "settings/ProgramLanguage.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPrinter>

using namespace Qt::StringLiterals;

QtReportPrinter::QtReportPrinter(std::unique_ptr<QPrinter> printer)
    : m_printer(std::move(printer)), m_direction(ProgramLanguage::direction())
{
    m_font.setPixelSize(ReportPrinting::lineStep * 4 / 5);
    // No ligatures: no "ﬁ" in "tekfin", so a PDF's text reads and searches as it was typed. Arabic
    // letters are still joined; only lam and alef stay two letters rather than their ligature, whose
    // single glyph a PDF reader would give back as a word apart ("ا لا بن" for "الابن").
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
        m_painter.setLayoutDirection(m_direction);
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
    if (m_direction == Qt::LeftToRight) {
        m_painter.drawText(x, y + m_painter.fontMetrics().ascent(), text);
        return;
    }
    // Right to left: the line's indent counts from the page's right edge, and the line reads from there.
    const QRect line(0, y, pageWidth() - x, m_painter.fontMetrics().height());
    m_painter.drawText(line, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextSingleLine, text);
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
