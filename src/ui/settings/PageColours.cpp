#include "PageColours.h"

#include <QColor>
#include <QEvent>
#include <QFrame>
#include <QWidget>

#include <cmath>

namespace PageColours {

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The plainest red that reads at 4.5:1 on the background (the guidelines' minimum for text).
QColor readableRed(const QColor &background)
{
    const bool dark = luminance(background) < 0.18;
    for (int step = 0; step <= 20; ++step) {
        // Light looks take red from 0xd0 down to black; dark looks from pure red up to white.
        const QColor red = dark ? QColor(255, step * 255 / 20, step * 255 / 20) : QColor(0xd0 - step * 0xd0 / 20, 0, 0);
        if (contrast(red, background) >= 4.5)
            return red;
    }
    return dark ? QColor(Qt::white) : QColor(Qt::black);
}

// Keeps a warning text readable: sets its red now and again after every palette change.
class WarningColour : public QObject
{
public:
    explicit WarningColour(QWidget *text) : QObject(text) { apply(text); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A new look reaches the text as a palette change passed down from its window.
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
            apply(static_cast<QWidget *>(watched));
        return false;
    }

private:
    static void apply(QWidget *text)
    {
        QPalette pal = text->palette();
        const QColor red = readableRed(pal.color(QPalette::Window));
        // Setting the colour is itself a palette change; an unchanged colour ends the round.
        if (pal.color(QPalette::WindowText) == red && pal.isBrushSet(QPalette::Active, QPalette::WindowText))
            return;
        pal.setColor(QPalette::WindowText, red);
        text->setPalette(pal);
    }
};

} // namespace

// Palettes, set once: a page's children take its colours; a look changes only the rest.
void whitePage(QWidget *page)
{
    page->setAutoFillBackground(true);
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x20));
    page->setPalette(pal);
}

void block(QFrame *frame)
{
    // The border follows the page's own white, not the look.
    frame->setFrameShape(QFrame::StyledPanel);
}

void textColour(QWidget *text, const QColor &colour)
{
    QPalette pal = text->palette();
    pal.setColor(QPalette::WindowText, colour);
    text->setPalette(pal);
}

void warningText(QWidget *text)
{
    text->installEventFilter(new WarningColour(text));
}

} // namespace PageColours
