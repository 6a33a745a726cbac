#pragma once

#include <QRegularExpression>
#include <QString>

using namespace Qt::StringLiterals;

// The first letter only Turkish writes, or the first of a few common Turkish words, in a text that
// should be English or Arabic; nothing when there is none.
inline QString turkishLeftIn(const QString &text)
{
    static const QRegularExpression letters(u"[ğĞşŞıİçÇöÖüÜ]"_s);
    static const QRegularExpression words(
        u"\\b(ve|ile|için|olduğu|olur|hisse|hissesi|alır|alamaz|göre|varsa|yoksa|Buradaki|ASABE|Mahcub)\\b"_s,
        QRegularExpression::UseUnicodePropertiesOption);
    if (const auto m = letters.match(text); m.hasMatch())
        return m.captured();
    if (const auto m = words.match(text); m.hasMatch())
        return m.captured();
    return {};
}
