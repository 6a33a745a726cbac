#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The character sets genealogy files are written in, and their bytes turned into text. GEDCOM lines
// are ASCII in everything but their values, so a file is split into lines as bytes and only the values
// are decoded.
enum class GedcomCharset
{
    Utf8,
    Utf16LE,
    Utf16BE,
    Ansel,  // ANSI Z39.47 with GEDCOM's additions: diacritics precede their letter
    Cp1252, // Windows' Western code page, as "ANSI", "ASCII" and Latin-1 files are written
    Cp1254  // Windows' Turkish code page
};

namespace GedcomCharsets {

// How the character set of a file was found.
struct Detection
{
    GedcomCharset charset = GedcomCharset::Utf8;
    bool byteOrderMark = false;
    // HEAD.CHAR as the file declares it; empty when it declares none.
    QString declared;
    // Neither a byte-order mark nor HEAD.CHAR said it: the bytes were judged.
    bool guessed = false;
};

// The character set of a whole file: a byte-order mark decides, then the zero bytes of UTF-16 text,
// then HEAD.CHAR (with HEAD.LANG Turkish, "ANSI" is the Turkish code page). Without any of them, text
// that is valid UTF-8 is UTF-8 and anything else the Western code page. A declared set the program does
// not read gives `unsupported` with its name in `declared`.
struct Result
{
    Detection detection;
    bool unsupported = false;
};
Result detect(QByteArrayView bytes);

// The name of a character set in the program's messages ("UTF-8", "ANSEL", "Windows-1252").
QString displayName(GedcomCharset charset);

// One line's bytes as text. Bytes the set does not define become U+FFFD and set `invalid`.
QString decode(QByteArrayView bytes, GedcomCharset charset, bool &invalid);

// ANSEL: ASCII as it is, the special letters from the table, and each run of diacritics (which
// precede their base letter in ANSEL) put after the letter they belong to, composed to NFC. Diacritics
// at the end, with no letter to stand on, are dropped and set `invalid`.
QString decodeAnsel(QByteArrayView bytes, bool &invalid);

} // namespace GedcomCharsets
