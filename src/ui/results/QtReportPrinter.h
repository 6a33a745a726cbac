#pragma once

#include "results/IReportPrinter.h"

#include <QFont>
#include <QPainter>

#include <functional>
#include <memory>

class QPrinter;

// The report on a platform printer or a PDF file: text drawn with a painter in the printer's
// device units, with a font sized to the line step so lines never overlap. In a right-to-left
// language every line stands against the right margin.
class QtReportPrinter : public IReportPrinter
{
public:
    explicit QtReportPrinter(std::unique_ptr<QPrinter> printer);
    ~QtReportPrinter() override;

    int pageHeight() const override;
    int pageWidth() const override;
    int textWidth(const QString &text) const override;
    bool beginPage() override;
    void drawLine(int x, int y, const QString &text) override;
    bool end() override;
    QString errorText() const override { return m_error; }

    QPrinter &printer() { return *m_printer; }
    // The direction the lines are written in: the program's language's when the printer was made.
    Qt::LayoutDirection direction() const { return m_direction; }

    // A page of its own with a picture on it (the family tree before the report's lines): `paint`
    // draws in device units within the page's printable area. False, with errorText(), when the page
    // cannot be started.
    bool drawPicture(const std::function<void(QPainter &painter, const QRect &area)> &paint);

private:
    std::unique_ptr<QPrinter> m_printer;
    Qt::LayoutDirection m_direction;
    QPainter m_painter;
    QFont m_font;
    bool m_started = false;
    QString m_error;
};
