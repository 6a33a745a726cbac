#include "ExactFraction.h"

#include "storage/VarzunError.h"

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void overflow()
{
    throw VarzunError(u"Bu terekenin tutarları hesaplanamayacak kadar büyüyor."_s,
                      u"128 bitlik ara sonuç sınırı aşıldı."_s);
}

WideInt mul(WideInt a, WideInt b)
{
    WideInt r;
    if (__builtin_mul_overflow(a, b, &r))
        overflow();
    return r;
}

WideInt add(WideInt a, WideInt b)
{
    WideInt r;
    if (__builtin_add_overflow(a, b, &r))
        overflow();
    return r;
}

WideInt gcd(WideInt a, WideInt b)
{
    if (a < 0)
        a = -a;
    if (b < 0)
        b = -b;
    while (b != 0) {
        const WideInt t = a % b;
        a = b;
        b = t;
    }
    return a;
}

} // namespace

ExactFraction::ExactFraction(WideInt numerator, WideInt denominator)
{
    if (denominator == 0)
        throw VarzunError(u"Sıfıra bölme."_s);
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const WideInt g = gcd(numerator, denominator);
    m_num = g > 1 ? numerator / g : numerator;
    m_den = g > 1 ? denominator / g : denominator;
}

ExactFraction ExactFraction::operator+(const ExactFraction &o) const
{
    // Over the least common multiple of the denominators, so the products stay small.
    const WideInt g = gcd(m_den, o.m_den);
    const WideInt left = o.m_den / g, right = m_den / g;
    return {add(mul(m_num, left), mul(o.m_num, right)), mul(m_den, left)};
}

ExactFraction ExactFraction::operator-(const ExactFraction &o) const
{
    return *this + ExactFraction(-o.m_num, o.m_den);
}

ExactFraction ExactFraction::operator*(const ExactFraction &o) const
{
    // Cross-cancelling first keeps the products within range wherever the result is.
    const WideInt g1 = gcd(m_num, o.m_den), g2 = gcd(o.m_num, m_den);
    const WideInt a = g1 > 1 ? m_num / g1 : m_num, d = g1 > 1 ? o.m_den / g1 : o.m_den;
    const WideInt c = g2 > 1 ? o.m_num / g2 : o.m_num, b = g2 > 1 ? m_den / g2 : m_den;
    return {mul(a, c), mul(b, d)};
}

ExactFraction ExactFraction::operator/(const ExactFraction &o) const
{
    return *this * ExactFraction(o.m_den, o.m_num);
}

bool ExactFraction::operator<(const ExactFraction &o) const
{
    return (*this - o).m_num < 0;
}

WideInt ExactFraction::floor() const
{
    WideInt q = m_num / m_den;
    if (m_num % m_den != 0 && m_num < 0)
        --q;
    return q;
}

qint64 toInt64(WideInt value)
{
    if (value > WideInt(std::numeric_limits<qint64>::max()) || value < WideInt(std::numeric_limits<qint64>::min()))
        overflow();
    return qint64(value);
}
