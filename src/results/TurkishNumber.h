#pragma once

#include <QString>

// The result list's number texts, computed exactly from integers so neither the machine's locale
// nor binary floating point changes a digit: thousands ".", decimals ",", exactly two decimals,
// rounded half away from zero, and no digit before the comma below 1 (",50").
namespace TurkishNumber {

// The most digits an estate value may have: 999.999.999.999.
inline constexpr int maxEstateDigits = 12;

// numerator/denominator × 100 with " %": 2/5 → "40,00 %". The denominator must be positive.
QString percent(qint64 numerator, qint64 denominator);

// numerator/denominator of the estate value, given as plain digits of any length:
// 2/5 of "1000" → "400,00". Throws VarzunError when the estate value is not plain digits.
QString money(qint64 numerator, qint64 denominator, const QString &estateDigits);

// Plain digits rendered with two decimals: "250000" → "250.000,00", "0" → ",00".
// Throws VarzunError when the text is not plain digits.
QString estate(const QString &digits);

// Hundredths (kuruş, or hundredths of a percent) rendered with two decimals: 100001 → "1.000,01",
// 50 → ",50".
QString hundredths(qint64 value);

// True for a non-empty text of the characters 0 to 9 only.
bool isDigits(const QString &text);

// A text given as an estate value in whole lira, as someone pastes it: "250000", "250.000",
// "250.000 TL", "₺250.000,00". Thousands are grouped by "." (or blanks), kuruş follow ",", the
// currency ("TL", "₺") may stand before or after the number.
struct LiraReading
{
    enum class Outcome
    {
        Lira,        // digits holds the value
        NotAnAmount, // the text is no amount at all
        HasKurus     // an amount, but with kuruş where whole lira are asked
    };
    Outcome outcome;
    QString digits; // plain digits without leading zeros ("0" for nothing)
};
LiraReading readLira(const QString &text);

// The short message for a text that was not taken as lira.
QString refusal(const QString &text, LiraReading::Outcome outcome);

// The message for an estate value longer than maxEstateDigits.
QString tooManyDigits();

} // namespace TurkishNumber
