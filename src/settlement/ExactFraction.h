#pragma once

#include <QString>

// A 128-bit integer for the settlement's exact products: an estate of twelve digits in kuruş times
// a share's denominator already passes 64 bits.
__extension__ typedef __int128 WideInt;

// An exact non-negative-or-negative fraction of 128-bit integers, kept in lowest terms with a
// positive denominator. Every operation checks for overflow and then throws VarzunError.
class ExactFraction
{
public:
    ExactFraction() = default;
    ExactFraction(WideInt numerator, WideInt denominator = 1);

    WideInt numerator() const { return m_num; }
    WideInt denominator() const { return m_den; }

    ExactFraction operator+(const ExactFraction &o) const;
    ExactFraction operator-(const ExactFraction &o) const;
    ExactFraction operator*(const ExactFraction &o) const;
    ExactFraction operator/(const ExactFraction &o) const;
    ExactFraction &operator+=(const ExactFraction &o) { return *this = *this + o; }
    ExactFraction &operator-=(const ExactFraction &o) { return *this = *this - o; }

    bool operator==(const ExactFraction &o) const { return m_num == o.m_num && m_den == o.m_den; }
    bool operator<(const ExactFraction &o) const;
    bool operator>(const ExactFraction &o) const { return o < *this; }
    bool operator<=(const ExactFraction &o) const { return !(o < *this); }
    bool isZero() const { return m_num == 0; }

    // The largest whole number not above the fraction.
    WideInt floor() const;
    // What is left above the floor, in [0, 1).
    ExactFraction remainder() const { return *this - ExactFraction(floor()); }

    static ExactFraction min(const ExactFraction &a, const ExactFraction &b) { return b < a ? b : a; }

private:
    WideInt m_num = 0;
    WideInt m_den = 1;
};

// A 128-bit whole number known to fit 64 bits, or the settlement's overflow error.
qint64 toInt64(WideInt value);
