/*
 * Implements exact rational arithmetic on BigInt with fractions in lowest terms and a positive
 * denominator. Most operations cancel common factors before multiplying, so the numbers stay
 * small. floor and ceiling turn BigInt's truncating division into rounding down or up.
 */
#include "ExactFraction.h"

#include "storage/VarzunError.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

ExactFraction::ExactFraction(const BigInt &numerator, const BigInt &denominator)
{
    if (denominator.isZero())
        throw VarzunError(QCoreApplication::translate("Settlement", "Sıfıra bölme."));
    // The gcd is non-zero because the denominator is not. 4/-6 gives g = 2, then 2/-3, and the
    // sign flip below makes it -2/3.
    const BigInt g = BigInt::gcd(numerator, denominator);
    const bool flip = denominator.isNegative();
    m_num = g == BigInt(1) ? numerator : numerator / g;
    m_den = g == BigInt(1) ? denominator : denominator / g;
    if (flip) {
        m_num = -m_num;
        m_den = -m_den;
    }
}

ExactFraction ExactFraction::operator+(const ExactFraction &o) const
{
    if (isZero())
        return o;
    if (o.isZero())
        return *this;
    // Over the least common multiple of the denominators, so the numbers stay small.
    const BigInt g = BigInt::gcd(m_den, o.m_den);
    // 1/6 + 1/4: g = 2, left = 2, right = 3, giving 5/12. The constructor reduces any factor left
    // over.
    const BigInt left = o.m_den / g, right = m_den / g;
    return {m_num * left + o.m_num * right, m_den * left};
}

ExactFraction ExactFraction::operator-(const ExactFraction &o) const
{
    return *this + (-o);
}

ExactFraction ExactFraction::operator-() const
{
    ExactFraction f;
    f.m_num = -m_num;
    f.m_den = m_den;
    return f;
}

ExactFraction ExactFraction::operator*(const ExactFraction &o) const
{
    if (isZero() || o.isZero())
        return {};
    // Cancelling across first keeps the numbers as small as the result.
    const BigInt g1 = BigInt::gcd(m_num, o.m_den), g2 = BigInt::gcd(o.m_num, m_den);
    ExactFraction f;
    f.m_num = (m_num / g1) * (o.m_num / g2);
    f.m_den = (m_den / g2) * (o.m_den / g1);
    return f;
}

ExactFraction ExactFraction::operator/(const ExactFraction &o) const
{
    // Building the reciprocal through the constructor throws for a zero divisor and moves the sign
    // to the numerator.
    return *this * ExactFraction(o.m_den, o.m_num);
}

bool ExactFraction::operator<(const ExactFraction &o) const
{
    if (m_den == o.m_den)
        return m_num < o.m_num;
    // Both denominators are positive, so cross-multiplying keeps the order.
    return m_num * o.m_den < o.m_num * m_den;
}

BigInt ExactFraction::floor() const
{
    BigInt q, r;
    BigInt::divMod(m_num, m_den, q, r);
    // divMod truncates toward zero: -7/2 gives q = -3, r = -1, so the floor is -4.
    return r.isNegative() ? q - BigInt(1) : q;
}

BigInt ExactFraction::ceiling() const
{
    BigInt q, r;
    BigInt::divMod(m_num, m_den, q, r);
    // 7/2 gives q = 3, r = 1, so the ceiling is 4.
    return r.sign() > 0 ? q + BigInt(1) : q;
}

qint64 toInt64(const BigInt &value)
{
    if (!value.fitsInt64()) {
        throw VarzunError(
            QCoreApplication::translate("Settlement", "Bu terekenin tutarları hesaplanamayacak kadar büyüyor."),
            QCoreApplication::translate("Settlement", "64 bitlik tutar sınırı aşıldı: %1").arg(value.toString()));
    }
    return value.toInt64();
}
