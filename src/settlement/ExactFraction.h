#pragma once

#include "BigInt.h"

// An exact fraction of whole numbers of any size, kept in lowest terms with a positive
// denominator: the settlement's amounts, shares and scalings never round and never overflow.
class ExactFraction
{
public:
    ExactFraction() = default;
    ExactFraction(const BigInt &numerator,
                  const BigInt &denominator = BigInt(1)); // NOLINT: a whole number is a fraction
    ExactFraction(qint64 numerator, qint64 denominator = 1) : ExactFraction(BigInt(numerator), BigInt(denominator)) {}

    const BigInt &numerator() const { return m_num; }
    const BigInt &denominator() const { return m_den; }

    ExactFraction operator+(const ExactFraction &o) const;
    ExactFraction operator-(const ExactFraction &o) const;
    ExactFraction operator-() const;
    ExactFraction operator*(const ExactFraction &o) const;
    ExactFraction operator/(const ExactFraction &o) const;
    ExactFraction &operator+=(const ExactFraction &o) { return *this = *this + o; }
    ExactFraction &operator-=(const ExactFraction &o) { return *this = *this - o; }

    bool operator==(const ExactFraction &o) const { return m_num == o.m_num && m_den == o.m_den; }
    bool operator<(const ExactFraction &o) const;
    bool operator>(const ExactFraction &o) const { return o < *this; }
    bool operator<=(const ExactFraction &o) const { return !(o < *this); }
    bool operator>=(const ExactFraction &o) const { return !(*this < o); }
    bool isZero() const { return m_num.isZero(); }
    bool isNegative() const { return m_num.isNegative(); }

    // The largest whole number not above the fraction.
    BigInt floor() const;
    // The smallest whole number not below the fraction.
    BigInt ceiling() const;
    // What is left above the floor, in [0, 1).
    ExactFraction remainder() const { return *this - ExactFraction(floor()); }

    static ExactFraction min(const ExactFraction &a, const ExactFraction &b) { return b < a ? b : a; }
    static ExactFraction max(const ExactFraction &a, const ExactFraction &b) { return a < b ? b : a; }

private:
    BigInt m_num;
    BigInt m_den = BigInt(1);
};

// A whole number known to be a kuruş amount or a count, or the settlement's error when it does not
// fit 64 bits.
qint64 toInt64(const BigInt &value);
