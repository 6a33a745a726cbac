#include "GedcomCharset.h"

#include <QList>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace GedcomCharsets {

namespace {

constexpr char16_t invalidChar = 0xFFFD;

// Windows-1252 at 0x80..0x9F; 0 where the code page defines nothing.
constexpr char16_t cp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Windows-1254 differs from 1252 in six Turkish letters and two letters it lacks.
char16_t cp1254(unsigned char b)
{
    switch (b) {
    case 0x8E:
    case 0x9E:
        return 0;
    case 0xD0:
        return 0x011E; // Ğ
    case 0xDD:
        return 0x0130; // İ
    case 0xDE:
        return 0x015E; // Ş
    case 0xF0:
        return 0x011F; // ğ
    case 0xFD:
        return 0x0131; // ı
    case 0xFE:
        return 0x015F; // ş
    default:
        return b >= 0x80 && b < 0xA0 ? cp1252High[b - 0x80] : char16_t(b);
    }
}

// ANSEL's letters and signs at 0xA0..0xCF (GEDCOM adds the boxes, the midline letters and the sharp s);
// 0 where the set defines nothing.
constexpr char16_t anselSpecial[48] = {
    0,      0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9, 0x00B7, 0x266D, 0x00AE, 0x00B1,
    0x01A0, 0x01AF, 0x02BC, 0,      0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA,
    0x0131, 0x00A3, 0x00F0, 0,      0x01A1, 0x01B0, 0x25A1, 0x25A0, 0x00B0, 0x2113, 0x2117, 0x00A9,
    0x266F, 0x00BF, 0x00A1, 0x00DF, 0x20AC, 0,      0,      0,      0,      0x0065, 0x006F, 0x00DF,
};

// ANSEL's diacritics at 0xE0..0xFE as Unicode combining marks; 0 where the set defines nothing.
constexpr char16_t anselMarks[31] = {
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307, 0x0308, 0x030C, 0x030A,
    0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310, 0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333,
    0x0332, 0x0326, 0x031C, 0x032E, 0xFE22, 0xFE23, 0x0338, 0,      0x0313,
};

QString normalizedName(QString name)
{
    name = name.trimmed().toUpper();
    name.remove(u'-').remove(u'_').remove(u' ');
    return name;
}

// Level-1 values of the header record that decide the character set, read from the raw bytes: the
// header is ASCII in every set that is split into lines as bytes.
struct HeaderFacts
{
    QString charset;
    QString language;
};

HeaderFacts headerFacts(QByteArrayView bytes)
{
    HeaderFacts facts;
    constexpr qsizetype scanLimit = 1 << 20;
    const QByteArrayView head = bytes.first(qMin(bytes.size(), scanLimit));
    qsizetype pos = 0;
    bool first = true;
    while (pos < head.size()) {
        qsizetype end = pos;
        while (end < head.size() && head[end] != '\n' && head[end] != '\r')
            ++end;
        const QByteArray line = head.sliced(pos, end - pos).toByteArray().trimmed();
        pos = end + 1;
        if (line.isEmpty())
            continue;
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.first() == "0" && !first)
            break;
        first = false;
        if (parts.size() >= 2 && parts[0] == "1") {
            const QByteArray tag = parts[1].toUpper();
            const QString value = QString::fromLatin1(parts.mid(2).join(' '));
            if (tag == "CHAR" && facts.charset.isEmpty())
                facts.charset = value;
            else if (tag == "LANG" && facts.language.isEmpty())
                facts.language = value;
        }
    }
    return facts;
}

bool validUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString ignored = decoder(bytes);
    return !decoder.hasError();
}

} // namespace

Result detect(QByteArrayView bytes)
{
    Result r;
    Detection &d = r.detection;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        d.byteOrderMark = true;
        d.charset = GedcomCharset::Utf8;
        return r;
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        d.byteOrderMark = true;
        d.charset = bytes[0] == '\xFF' ? GedcomCharset::Utf16LE : GedcomCharset::Utf16BE;
        return r;
    }
    if (bytes.size() >= 2 && bytes[1] == '\0' && bytes[0] != '\0') {
        d.charset = GedcomCharset::Utf16LE;
        return r;
    }
    if (bytes.size() >= 2 && bytes[0] == '\0' && bytes[1] != '\0') {
        d.charset = GedcomCharset::Utf16BE;
        return r;
    }
    const HeaderFacts facts = headerFacts(bytes);
    d.declared = facts.charset.trimmed();
    const QString name = normalizedName(d.declared);
    const bool turkish = facts.language.trimmed().startsWith(u"Turk"_s, Qt::CaseInsensitive) ||
                         facts.language.trimmed().startsWith(u"Türk"_s, Qt::CaseInsensitive);
    if (name.isEmpty()) {
        d.guessed = true;
        d.charset = validUtf8(bytes) ? GedcomCharset::Utf8 : turkish ? GedcomCharset::Cp1254 : GedcomCharset::Cp1252;
    } else if (name == u"UTF8"_s || name == u"UNICODE"_s || name == u"UTF16"_s) {
        // "UNICODE" without the zero bytes of UTF-16 can only be UTF-8.
        d.charset = GedcomCharset::Utf8;
    } else if (name == u"ANSEL"_s) {
        d.charset = GedcomCharset::Ansel;
    } else if (name == u"ANSI"_s) {
        // "ANSI" is the code page of the machine that wrote the file; a Turkish file's is 1254.
        d.charset = turkish ? GedcomCharset::Cp1254 : GedcomCharset::Cp1252;
    } else if (name == u"ASCII"_s || name == u"LATIN1"_s || name == u"ISO88591"_s || name == u"WINDOWS1252"_s ||
               name == u"CP1252"_s) {
        d.charset = GedcomCharset::Cp1252;
    } else if (name == u"WINDOWS1254"_s || name == u"CP1254"_s || name == u"ISO88599"_s || name == u"LATIN5"_s) {
        d.charset = GedcomCharset::Cp1254;
    } else {
        r.unsupported = true;
    }
    return r;
}

QString displayName(GedcomCharset charset)
{
    switch (charset) {
    case GedcomCharset::Utf8:
        return u"UTF-8"_s;
    case GedcomCharset::Utf16LE:
    case GedcomCharset::Utf16BE:
        return u"UTF-16"_s;
    case GedcomCharset::Ansel:
        return u"ANSEL"_s;
    case GedcomCharset::Cp1252:
        return u"Windows-1252"_s;
    case GedcomCharset::Cp1254:
        return u"Windows-1254 (Türkçe)"_s;
    }
    return {};
}

QString decodeAnsel(QByteArrayView bytes, bool &invalid)
{
    QString out;
    out.reserve(bytes.size());
    QString marks; // diacritics read, waiting for their letter
    bool combined = false;
    auto put = [&](QChar c) {
        out += c;
        if (!marks.isEmpty()) {
            out += marks;
            marks.clear();
            combined = true;
        }
    };
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            put(QChar(char16_t(b)));
        } else if (b >= 0xE0 && b <= 0xFE && anselMarks[b - 0xE0] != 0) {
            marks += QChar(anselMarks[b - 0xE0]);
        } else if (b >= 0xA0 && b <= 0xCF && anselSpecial[b - 0xA0] != 0) {
            put(QChar(anselSpecial[b - 0xA0]));
        } else if (b == 0x88 || b == 0x89) {
            // The start and end of text that sorting skips: no character of its own.
        } else if (b == 0x8D || b == 0x8E) {
            put(QChar(char16_t(b == 0x8D ? 0x200D : 0x200C)));
        } else {
            invalid = true;
            put(QChar(invalidChar));
        }
    }
    // Diacritics with no letter after them belong to nothing: damage, like a byte the set lacks.
    if (!marks.isEmpty())
        invalid = true;
    return combined ? out.normalized(QString::NormalizationForm_C) : out;
}

QString decode(QByteArrayView bytes, GedcomCharset charset, bool &invalid)
{
    bool ascii = true;
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return QString::fromLatin1(bytes);
    switch (charset) {
    case GedcomCharset::Utf8:
    case GedcomCharset::Utf16LE: // UTF-16 files are turned into UTF-8 before they are split into lines
    case GedcomCharset::Utf16BE: {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString s = decoder(bytes);
        if (decoder.hasError())
            invalid = true;
        return s;
    }
    case GedcomCharset::Ansel:
        return decodeAnsel(bytes, invalid);
    case GedcomCharset::Cp1252:
    case GedcomCharset::Cp1254: {
        QString s(bytes.size(), Qt::Uninitialized);
        QChar *out = s.data();
        for (const char ch : bytes) {
            const auto b = static_cast<unsigned char>(ch);
            char16_t u = charset == GedcomCharset::Cp1254 ? cp1254(b)
                         : b >= 0x80 && b < 0xA0          ? cp1252High[b - 0x80]
                                                          : char16_t(b);
            if (u == 0 && b != 0) {
                invalid = true;
                u = invalidChar;
            }
            *out++ = QChar(u);
        }
        return s;
    }
    }
    return {};
}

} // namespace GedcomCharsets
