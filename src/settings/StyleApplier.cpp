/*
 * Puts a look on the whole application through three global settings: the widget style, the
 * palette and the style sheet. A platform look returns to the style the application started with
 * and takes that style's standard palette. Every other look uses Fusion with a palette built from
 * the look's colours. The name of the last look applied is kept so that callers can ask which look
 * is on.
 */
#include "StyleApplier.h"

#include "VisualStyles.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

using namespace Qt::StringLiterals;

namespace StyleApplier {

namespace {

// Function-local static, empty until the first apply writes a look's name into it.
QString &current()
{
    static QString name;
    return name;
}

// The style the platform gave the application before any look was applied.
const QString &platformStyle()
{
    // Set on the first call only. apply calls this before it changes the style, so the name
    // recorded is the platform's own and not Fusion. When there is no style yet, Fusion stands in.
    static const QString name = QApplication::style() ? QApplication::style()->name() : u"fusion"_s;
    return name;
}

QPalette paletteOf(const StyleLook &look)
{
    const QColor window(QRgb(look.window));
    const QColor windowText(QRgb(look.windowText));
    const QColor button(QRgb(look.button));
    const QColor buttonText(QRgb(look.buttonText));
    // Lightness runs from 0 to 255, so 128 splits dark windows from light ones: Amakrits' 0x2f2a26
    // counts as dark, Light's 0xf5f5f5 does not.
    const bool dark = window.lightness() < 128;
    QPalette pal;
    pal.setColor(QPalette::Window, window);
    pal.setColor(QPalette::WindowText, windowText);
    pal.setColor(QPalette::Base, QColor(QRgb(look.base)));
    pal.setColor(QPalette::AlternateBase, QColor(QRgb(look.alternateBase)));
    pal.setColor(QPalette::Text, windowText);
    pal.setColor(QPalette::Button, button);
    pal.setColor(QPalette::ButtonText, buttonText);
    pal.setColor(QPalette::BrightText, Qt::red);
    pal.setColor(QPalette::Highlight, QColor(QRgb(look.highlight)));
    pal.setColor(QPalette::HighlightedText, QColor(QRgb(look.highlightedText)));
    pal.setColor(QPalette::Link, QColor(QRgb(look.link)));
    // darker with a factor below 100 brightens the colour, so on dark looks visited links and
    // placeholder text turn lighter, and on light looks they turn darker.
    pal.setColor(QPalette::LinkVisited, QColor(QRgb(look.link)).darker(dark ? 80 : 120));
    pal.setColor(QPalette::ToolTipBase, button);
    pal.setColor(QPalette::ToolTipText, buttonText);
    pal.setColor(QPalette::PlaceholderText, windowText.darker(dark ? 60 : 160));
    pal.setColor(QPalette::Light, button.lighter(130));
    pal.setColor(QPalette::Midlight, button.lighter(115));
    pal.setColor(QPalette::Mid, button.darker(130));
    pal.setColor(QPalette::Dark, button.darker(160));
    pal.setColor(QPalette::Shadow, QColor(0, 0, 0));
    // Disabled text is pushed toward the background, dimmed on dark windows and brightened on
    // light ones, for window, view and button texts alike.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, dark ? windowText.darker(170) : windowText.lighter(250));
    return pal;
}

} // namespace

void apply(const StyleLook &look)
{
    platformStyle(); // remember the platform's style before replacing it
    // Changing the style repolishes every widget of every window; a look that keeps the style skips it.
    const auto useStyle = [](const QString &name) {
        // The compare ignores case, so a style that reports its name as "fusion" is not set again
        // for "Fusion".
        if (QApplication::style()->name().compare(name, Qt::CaseInsensitive) != 0)
            QApplication::setStyle(name);
    };
    if (look.platformLook) {
        useStyle(platformStyle());
        QApplication::setPalette(QApplication::style()->standardPalette());
    } else {
        useStyle(u"Fusion"_s);
        QApplication::setPalette(paletteOf(look));
    }
    // Set for every look. A platform look's sheet is empty, which clears any sheet an earlier look
    // left behind.
    qApp->setStyleSheet(VisualStyles::styleSheet(look));
    current() = look.name;
}

QString currentName()
{
    return current();
}

} // namespace StyleApplier
