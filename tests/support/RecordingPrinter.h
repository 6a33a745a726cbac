#pragma once

#include "results/IReportPrinter.h"

#include <QList>
#include <QString>

// A print device that keeps every call instead of printing, and fails on request. Its font is
// fixed-pitch: every character is charWidth units wide.
class RecordingPrinter : public IReportPrinter
{
public:
    struct Line
    {
        int page;
        int x;
        int y;
        QString text;
    };

    static constexpr int charWidth = 10;

    explicit RecordingPrinter(int height = 100000, int width = 100000) : m_height(height), m_width(width) {}

    int pageHeight() const override { return m_height; }
    int pageWidth() const override { return m_width; }
    int textWidth(const QString &text) const override { return int(text.size()) * charWidth; }
    bool beginPage() override
    {
        if (failOnPage == pages) {
            m_error = QStringLiteral("kağıt yok");
            return false;
        }
        ++pages;
        return true;
    }
    void drawLine(int x, int y, const QString &text) override { lines << Line{pages - 1, x, y, text}; }
    bool end() override
    {
        ended = true;
        if (failOnEnd)
            m_error = QStringLiteral("bağlantı koptu");
        return !failOnEnd;
    }
    QString errorText() const override { return m_error; }

    int failOnPage = -1; // the page (0 first) whose start fails
    bool failOnEnd = false;
    int pages = 0;
    bool ended = false;
    QList<Line> lines;

private:
    int m_height;
    int m_width;
    QString m_error;
};

// Hands a test-owned device to code that takes ownership of the printer it is given.
class BorrowedPrinter : public IReportPrinter
{
public:
    explicit BorrowedPrinter(IReportPrinter &target) : m_target(target) {}
    int pageHeight() const override { return m_target.pageHeight(); }
    int pageWidth() const override { return m_target.pageWidth(); }
    int textWidth(const QString &text) const override { return m_target.textWidth(text); }
    bool beginPage() override { return m_target.beginPage(); }
    void drawLine(int x, int y, const QString &text) override { m_target.drawLine(x, y, text); }
    bool end() override { return m_target.end(); }
    QString errorText() const override { return m_target.errorText(); }

private:
    IReportPrinter &m_target;
};
