#pragma once

#include <QString>
#include <QVarLengthArray>

#include <compare>

// A signed whole number of any size for the settlement's exact fractions: shares over large
// denominators, twelve-digit estates in kuruş and bequest fractions of ten-digit terms multiply
// past any fixed width, and an exact amount must never fail to compute. Numbers that fit 64 bits,
// the common case, take a short path in every operation.
class BigInt
{
public:
    BigInt() = default;
    BigInt(qint64 value); // NOLINT: a whole number is a BigInt

    bool isZero() const { return m_mag.isEmpty(); }
    bool isNegative() const { return m_negative; }
    int sign() const { return isZero() ? 0 : (m_negative ? -1 : 1); }
    bool fitsInt64() const;
    // The value, when fitsInt64().
    qint64 toInt64() const;

    BigInt operator-() const;
    BigInt operator+(const BigInt &o) const;
    BigInt operator-(const BigInt &o) const;
    BigInt operator*(const BigInt &o) const;
    // Division truncates toward zero, the remainder takes the dividend's sign (as for int).
    BigInt operator/(const BigInt &o) const;
    BigInt operator%(const BigInt &o) const;
    BigInt &operator+=(const BigInt &o) { return *this = *this + o; }
    BigInt &operator-=(const BigInt &o) { return *this = *this - o; }

    bool operator==(const BigInt &o) const { return m_negative == o.m_negative && m_mag == o.m_mag; }
    std::strong_ordering operator<=>(const BigInt &o) const;

    // Quotient and remainder at once; throws VarzunError for a zero divisor.
    static void divMod(const BigInt &dividend, const BigInt &divisor, BigInt &quotient, BigInt &remainder);
    // The greatest common divisor, never negative; gcd(0, 0) is 0.
    static BigInt gcd(const BigInt &a, const BigInt &b);

    // Decimal digits with a leading '-' for a negative number.
    QString toString() const;

    // 32-bit digits, least significant first, without leading zeros (none at all for zero).
    using Magnitude = QVarLengthArray<quint32, 4>;

private:
    static BigInt fromMagnitude(Magnitude magnitude, bool negative);

    bool m_negative = false;
    Magnitude m_mag;
};
