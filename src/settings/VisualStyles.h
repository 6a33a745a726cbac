#pragma once

#include <QList>
#include <QString>

// One of the 29 named looks of the "Görünüm" menu: its number in the style file, its name (also the
// menu caption), the object name of its menu command, and its colours as 0xRRGGBB. "Windows" keeps
// the platform's own style and palette; every other look is drawn by Fusion with these colours.
struct StyleLook
{
    int number;
    QString name;
    QString command;
    bool platformLook;
    quint32 window, windowText, base, alternateBase, button, buttonText, highlight, highlightedText, link, border;
    int radius; // corner radius of push buttons, in pixels
};

namespace VisualStyles {

// The number of "Slate Classico", used for an empty or unknown style number.
constexpr int defaultNumber = 26;

// The 29 looks in menu order; the number of entry i is i + 1.
const QList<StyleLook> &all();
// The look a stored text names: exactly "1" to "29", anything else gives the default.
const StyleLook &resolve(const QString &text);
// The small application style sheet of a look (empty for the platform look).
QString styleSheet(const StyleLook &look);

} // namespace VisualStyles
