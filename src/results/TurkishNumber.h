#pragma once

#include <QString>

// The result list's number texts, computed exactly from integers so neither the machine's locale
// nor binary floating point changes a digit: thousands ".", decimals ",", exactly two decimals,
// rounded half away from zero, and no digit before the comma below 1 (",50") except for nothing at
// all ("0,00").
namespace TurkishNumber {

// numerator/denominator × 100 with " %": 2/5 → "40,00 %". The denominator must be positive.
QString percent(qint64 numerator, qint64 denominator);

// numerator/denominator of the estate value, given as plain digits of any length:
// 2/5 of "1000" → "400,00". Throws VarzunError when the estate value is not plain digits.
QString money(qint64 numerator, qint64 denominator, const QString &estateDigits);

// Plain digits rendered with two decimals: "250000" → "250.000,00", "0" → "0,00".
// Throws VarzunError when the text is not plain digits.
QString estate(const QString &digits);

// Hundredths (kuruş, or hundredths of a percent) rendered with two decimals: 100001 → "1.000,01",
// 50 → ",50".
QString hundredths(qint64 value);

// True for a non-empty text of the characters 0 to 9 only.
bool isDigits(const QString &text);

} // namespace TurkishNumber
