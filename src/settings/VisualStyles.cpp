/*
 * Defines the table of numbered looks, maps a stored style number to one of them, and turns a look
 * into the Qt style sheet for push buttons and the menu bar. Colours are held as 0xRRGGBB
 * integers: hex prints them for the sheet, and mix blends two of them to derive the hover and
 * disabled shades. The platform look carries zero colours. Its sheet is empty, and apply takes its
 * palette from the platform style instead.
 */
#include "VisualStyles.h"

using namespace Qt::StringLiterals;

namespace VisualStyles {

namespace {

QString hex(quint32 rgb)
{
    // Keeps the low 24 bits and pads to six hex digits, so 0x0033cc prints as "#0033cc", not
    // "#33cc".
    return u"#%1"_s.arg(rgb & 0xffffff, 6, 16, QLatin1Char('0'));
}

// Blends two colours channel by channel; share is the part of b, in percent.
quint32 mix(quint32 a, quint32 b, int share)
{
    quint32 out = 0;
    // Shifts 0, 8 and 16 take blue, green and red, and the top byte is left zero; the division
    // truncates. For Amakrits' hover, mix(0x3c342e, 0xf0e6da, 12) gives red (60·88 + 240·12)/100 =
    // 81, green 73 and blue 66, so 0x514942.
    for (int shift = 0; shift <= 16; shift += 8) {
        const int ca = int((a >> shift) & 0xff);
        const int cb = int((b >> shift) & 0xff);
        out |= quint32((ca * (100 - share) + cb * share) / 100) << shift;
    }
    return out;
}

} // namespace

// Built once. Each look's number equals its position plus one, from 1 to 29, and resolve relies on
// this when it picks the default look by index.
const QList<StyleLook> &all()
{
    // {no, name, command, platform, window, windowText, base, alternateBase, button, buttonText,
    //  highlight, highlightedText, link, border, radius}
    static const QList<StyleLook> table = {
        {1, u"Windows"_s, u"Windows1"_s, true, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {2, u"Amakrits"_s, u"Amakrits1"_s, false, 0x2f2a26, 0xe8e0d5, 0x241f1b, 0x2c2622, 0x3c342e, 0xf0e6da,
         0xd9822b, 0x1a1410, 0xf0a050, 0x5a4a3c, 2},
        {3, u"Amethyst Kamri"_s, u"AmethystKamri1"_s, false, 0xece7f1, 0x2b2233, 0xffffff, 0xf4f0f8, 0xddd3e8,
         0x2b2233, 0x7b4fa0, 0xffffff, 0x6a3d9a, 0xa892c0, 4},
        {4, u"Aqua Graphite"_s, u"AquaGraphite1"_s, false, 0x33363a, 0xe6e9ec, 0x26292c, 0x2e3135, 0x42464b,
         0xeef1f3, 0x2fa8c8, 0x0d1a1f, 0x5cc8e4, 0x55595f, 3},
        {5, u"Auric"_s, u"Auric1"_s, false, 0x2a2a2c, 0xefe6cf, 0x1f1f21, 0x28282a, 0x3a3833, 0xf3e3b5, 0xc9a227,
         0x1a1500, 0xe0be50, 0x6b5c2e, 3},
        {6, u"Carbon"_s, u"Carbon1"_s, false, 0x202020, 0xe0e0e0, 0x161616, 0x1d1d1d, 0x303030, 0xe8e8e8, 0x3a6ea8,
         0xffffff, 0x7fb0ec, 0x444444, 2},
        {7, u"Charcoal Dark Slate"_s, u"CharcoalDarkSlate1"_s, false, 0x2e3338, 0xdfe3e6, 0x24282c, 0x2b3034,
         0x3b4147, 0xe6eaed, 0x4f6d8c, 0xffffff, 0x8fb3d6, 0x4c535a, 3},
        {8, u"Cobalt XEMedia"_s, u"CobaltXEMedia1"_s, false, 0x1d2a3c, 0xdce6f2, 0x142030, 0x1a2738, 0x27384f,
         0xe3ecf7, 0x2f6fd0, 0xffffff, 0x6aa6ff, 0x38506e, 3},
        {9, u"Cyan Dusk"_s, u"CyanDusk1"_s, false, 0x243338, 0xd8eef0, 0x1a272b, 0x213035, 0x2e4248, 0xe0f4f6,
         0x13808d, 0xffffff, 0x4fd0dd, 0x3e585e, 3},
        {10, u"Cyan Night"_s, u"CyanNight1"_s, false, 0x141d26, 0xd0e6f0, 0x0e151c, 0x131c25, 0x1e2b37, 0xd8ecf5,
         0x0b7fa0, 0xffffff, 0x40c4ea, 0x2c3e4e, 3},
        {11, u"Emerald Light Slate"_s, u"EmeraldLightSlate1"_s, false, 0xe6ebe8, 0x1f2a24, 0xffffff, 0xf0f4f1,
         0xd3ddd7, 0x1f2a24, 0x23834f, 0xffffff, 0x1e7d4a, 0x9db3a6, 3},
        {12, u"Glossy"_s, u"Glossy1"_s, false, 0x1c1c1c, 0xf0f0f0, 0x111111, 0x1a1a1a, 0x333333, 0xffffff, 0x2f6bb8,
         0xffffff, 0x79aef0, 0x555555, 6},
        {13, u"Golden Graphite"_s, u"GoldenGraphite1"_s, false, 0x353331, 0xece4d4, 0x2a2826, 0x32302d, 0x45423e,
         0xf1e5c8, 0xd4a017, 0x1b1400, 0xe7bf4e, 0x615a4c, 3},
        {14, u"Iceberg Classico"_s, u"IcebergClassico1"_s, false, 0xe8f0f6, 0x1c2b38, 0xffffff, 0xf2f7fb, 0xd5e3ee,
         0x1c2b38, 0x2f75ae, 0xffffff, 0x23679f, 0x9fbad0, 2},
        {15, u"Lavender Classico"_s, u"LavenderClassico1"_s, false, 0xece9f3, 0x272337, 0xffffff, 0xf5f3f9,
         0xdcd7ea, 0x272337, 0x6a5aa8, 0xffffff, 0x5b4c9e, 0xaaa2c8, 2},
        {16, u"Light"_s, u"Light1"_s, false, 0xf5f5f5, 0x1e1e1e, 0xffffff, 0xf7f7f7, 0xececec, 0x1e1e1e, 0x2a74c0,
         0xffffff, 0x1a66b8, 0xc4c4c4, 3},
        {17, u"Luna"_s, u"Lna1"_s, false, 0xece9d8, 0x000000, 0xffffff, 0xf6f5ee, 0xf4f3ee, 0x000000, 0x316ac5,
         0xffffff, 0x0033cc, 0x7f9db9, 3},
        {18, u"Metropolis UI Black"_s, u"MetropolisUIBlack1"_s, false, 0x111111, 0xf2f2f2, 0x000000, 0x0b0b0b,
         0x1f1f1f, 0xffffff, 0x1172a3, 0xffffff, 0x4fc3f7, 0x3a3a3a, 0},
        {19, u"Metropolis UI Blue"_s, u"MetropolisUIBlue1"_s, false, 0x1f4e79, 0xffffff, 0x183d5f, 0x1c4569,
         0x2a5f91, 0xffffff, 0xf0a30a, 0x000000, 0x9fd1ff, 0x3e73a6, 0},
        {20, u"Metropolis UI Dark"_s, u"MetropolisUIDark1"_s, false, 0x2d2d30, 0xf1f1f1, 0x1e1e1e, 0x252526,
         0x3e3e42, 0xf1f1f1, 0x007acc, 0xffffff, 0x3ea6ff, 0x555558, 0},
        {21, u"Metropolis UI Green"_s, u"MetropolisUIGreen1"_s, false, 0x1e5631, 0xffffff, 0x174426, 0x1a4b2b,
         0x2a7040, 0xffffff, 0xf0a30a, 0x000000, 0xa8f0b8, 0x3c8a55, 0},
        {22, u"Obsidian"_s, u"Obsidian1"_s, false, 0x282b30, 0xdde1e6, 0x1e2125, 0x25282c, 0x363a40, 0xe6e9ed,
         0x4f74a0, 0xffffff, 0x8ab4e0, 0x4a4f56, 2},
        {23, u"Ruby Graphite"_s, u"RubyGraphite1"_s, false, 0x33302f, 0xece2e0, 0x282524, 0x302c2b, 0x443e3d,
         0xf3e6e3, 0xb0223a, 0xffffff, 0xe26a7d, 0x5e5150, 3},
        {24, u"Sapphire Kamri"_s, u"SapphireKamri1"_s, false, 0xe3e9f2, 0x14213a, 0xffffff, 0xeef2f8, 0xccd8ea,
         0x14213a, 0x1f4fa8, 0xffffff, 0x1f4fa8, 0x8ea3c7, 4},
        {25, u"Silver"_s, u"Silver1"_s, false, 0xe3e3e6, 0x1a1a1a, 0xffffff, 0xefeff1, 0xd2d2d7, 0x1a1a1a, 0x5d6c80,
         0xffffff, 0x2a5a8a, 0xa4a4ab, 3},
        {26, u"Slate Classico"_s, u"SlateClassico1"_s, false, 0xdfe3e8, 0x1e2630, 0xffffff, 0xeef1f4, 0xcdd4dc,
         0x1e2630, 0x4a6a8c, 0xffffff, 0x2c5a8a, 0x95a2b1, 2},
        {27, u"Smokey Quartz Kamri"_s, u"SmokeyQuartzKamri1"_s, false, 0xdcd6d0, 0x2a2420, 0xf7f4f1, 0xece7e2,
         0xcbc2b9, 0x2a2420, 0x7d6552, 0xffffff, 0x6b4e38, 0xa3958a, 4},
        {28, u"TabletDark"_s, u"abletDark1"_s, false, 0x262626, 0xececec, 0x1a1a1a, 0x222222, 0x363636, 0xf0f0f0,
         0xb35f00, 0xffffff, 0xffa640, 0x4a4a4a, 4},
        {29, u"Turquoise Gray"_s, u"urquoiseGray1"_s, false, 0xe4e8e8, 0x1f2828, 0xffffff, 0xeff3f3, 0xcfd9d9,
         0x1f2828, 0x137a73, 0xffffff, 0x127a73, 0x93aaa8, 3},
    };
    return table;
}

const StyleLook &resolve(const QString &text)
{
    // Only the exact decimal texts count: " 6", "06" or "6.0" are not style numbers.
    for (const StyleLook &look : all()) {
        // Compares the text with the decimal form of each number in turn, so only "1" to "29"
        // match.
        if (text == QString::number(look.number))
            return look;
    }
    // Any other text falls back to the default look, which is found by its position rather than by
    // a search.
    return all()[defaultNumber - 1];
}

QString styleSheet(const StyleLook &look)
{
    // The platform look gets no sheet, so buttons and the menu bar keep the platform style's own
    // drawing.
    if (look.platformLook)
        return {};
    // Hover moves the button colour 12% toward its text. Disabled text moves 55% from the text
    // colour toward the button colour. For Light, each channel mixes 0x1e and 0xec to (30·45 +
    // 236·55)/100 = 143, giving "#8f8f8f".
    const quint32 hover = mix(look.button, look.buttonText, 12);
    const quint32 disabled = mix(look.buttonText, look.button, 55);
    // The single multi-argument arg fills %1 to %8 in order and replaces every occurrence of each.
    // The button colours and the highlight pair therefore serve both the button rules and the menu
    // bar rules.
    return u"QPushButton{background:%1;color:%2;border:1px solid %3;border-radius:%4px;padding:3px 12px}"
           u"QPushButton:hover{background:%5}"
           u"QPushButton:pressed{background:%6;color:%7}"
           u"QPushButton:disabled{color:%8}"
           u"QMenuBar{background:%1;color:%2}"
           u"QMenuBar::item:selected{background:%6;color:%7}"_s.arg(hex(look.button), hex(look.buttonText),
                                                                    hex(look.border), QString::number(look.radius),
                                                                    hex(hover), hex(look.highlight),
                                                                    hex(look.highlightedText), hex(disabled));
}

} // namespace VisualStyles
