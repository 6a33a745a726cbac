/*
 * Implements signed whole numbers of any size as a sign plus a magnitude of 32-bit digits, least
 * significant first and trimmed. The anonymous-namespace helpers do schoolbook addition,
 * subtraction and multiplication and long division on bare magnitudes. The operators use a 128-bit
 * path when the magnitudes are small enough (at most two digits for + and *, at most four for
 * division and gcd) and fall back to the digit routines otherwise. Every result passes through
 * fromMagnitude, which trims the magnitude and clears the sign of zero, so each value has a single
 * representation.
 */
#include "BigInt.h"

#include "storage/VarzunError.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <bit>

using namespace Qt::StringLiterals;

namespace {

using Magnitude = BigInt::Magnitude;
// Signed and unsigned 128-bit types (a GCC/Clang extension; __extension__ silences pedantic
// warnings) for the short paths.
__extension__ typedef __int128 Wide;
__extension__ typedef unsigned __int128 UWide;

// Drops high zero digits so the no-leading-zeros rule holds; an all-zero magnitude becomes empty,
// which is how zero is stored.
void trim(Magnitude &m)
{
    while (!m.isEmpty() && m.last() == 0)
        m.removeLast();
}

// Splits the value into 32-bit digits, low first: 2^32 + 5 gives {5, 1}, and 0 gives an empty
// magnitude.
Magnitude magnitudeOf(UWide value)
{
    Magnitude m;
    while (value != 0) {
        m.append(quint32(value));
        value >>= 32;
    }
    return m;
}

// The magnitude as an unsigned 128-bit number; only for magnitudes of at most four digits.
UWide wideOf(const Magnitude &m)
{
    UWide v = 0;
    // Reads from the top digit down, shifting up 32 bits each time: {5, 1} becomes (1 << 32) | 5.
    for (qsizetype i = m.size(); i-- > 0;)
        v = (v << 32) | m[i];
    return v;
}

// Relies on trimmed inputs, so more digits means a larger value; with equal lengths the first
// differing digit from the top decides.
int compareMagnitudes(const Magnitude &a, const Magnitude &b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (qsizetype i = a.size(); i-- > 0;) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

Magnitude addMagnitudes(const Magnitude &a, const Magnitude &b)
{
    const Magnitude &longer = a.size() >= b.size() ? a : b;
    const Magnitude &shorter = a.size() >= b.size() ? b : a;
    Magnitude out;
    // Has one spare digit for the final carry, trimmed away when it stays zero: {0xFFFFFFFF} + {1}
    // gives s = 2^32, so out is {0, 1}.
    out.resize(longer.size() + 1);
    quint64 carry = 0;
    for (qsizetype i = 0; i < longer.size(); ++i) {
        const quint64 s = quint64(longer[i]) + (i < shorter.size() ? shorter[i] : 0) + carry;
        out[i] = quint32(s);
        carry = s >> 32;
    }
    out[longer.size()] = quint32(carry);
    trim(out);
    return out;
}

// a − b for a ≥ b.
Magnitude subtractMagnitudes(const Magnitude &a, const Magnitude &b)
{
    Magnitude out;
    out.resize(a.size());
    qint64 borrow = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Example: {0, 1} (2^32) minus {1} gives d = -1, so the digit is 0xFFFFFFFF with a borrow;
        // the next digit is 1 - 0 - 1 = 0 and is trimmed.
        qint64 d = qint64(a[i]) - (i < b.size() ? qint64(b[i]) : 0) - borrow;
        borrow = d < 0 ? 1 : 0;
        if (d < 0)
            d += qint64(1) << 32;
        out[i] = quint32(d);
    }
    trim(out);
    return out;
}

Magnitude multiplyMagnitudes(const Magnitude &a, const Magnitude &b)
{
    if (a.isEmpty() || b.isEmpty())
        return {};
    Magnitude out;
    out.resize(a.size() + b.size());
    // Needs zero-filling because every row accumulates into out[i + j]. t never exceeds (2^32 -
    // 1)^2 + 2(2^32 - 1) = 2^64 - 1.
    std::fill(out.begin(), out.end(), 0u);
    for (qsizetype i = 0; i < a.size(); ++i) {
        quint64 carry = 0;
        for (qsizetype j = 0; j < b.size(); ++j) {
            const quint64 t = quint64(a[i]) * b[j] + out[i + j] + carry;
            out[i + j] = quint32(t);
            carry = t >> 32;
        }
        // Row i - 1 wrote no higher than index i + b.size() - 1, so this slot is still zero and
        // plain assignment is enough.
        out[i + b.size()] = quint32(carry);
    }
    trim(out);
    return out;
}

// Long division of magnitudes (Knuth's algorithm D): u = q·v + r with 0 ≤ r < v, v not zero.
void divideMagnitudes(const Magnitude &u, const Magnitude &v, Magnitude &q, Magnitude &r)
{
    q.clear();
    r.clear();
    // A smaller dividend gives quotient zero (empty) and the dividend itself as remainder.
    if (compareMagnitudes(u, v) < 0) {
        r = u;
        return;
    }
    const qsizetype n = v.size(), m = u.size();
    // For a one-digit divisor this is short division from the top. rest is always below v[0], so
    // (rest << 32) | u[i] fits 64 bits.
    if (n == 1) {
        q.resize(m);
        quint64 rest = 0;
        for (qsizetype i = m; i-- > 0;) {
            const quint64 cur = (rest << 32) | u[i];
            q[i] = quint32(cur / v[0]);
            rest = cur % v[0];
        }
        trim(q);
        if (rest != 0)
            r.append(quint32(rest));
        return;
    }
    // Normalise so that the divisor's top digit has its high bit set.
    const int s = std::countl_zero(v[n - 1]);
    Magnitude vn, un;
    vn.resize(n);
    un.resize(m + 1);
    for (qsizetype i = n - 1; i > 0; --i)
        vn[i] = s == 0 ? v[i] : (v[i] << s) | (v[i - 1] >> (32 - s));
    vn[0] = v[0] << s;
    un[m] = s == 0 ? 0 : u[m - 1] >> (32 - s);
    for (qsizetype i = m - 1; i > 0; --i)
        un[i] = s == 0 ? u[i] : (u[i] << s) | (u[i - 1] >> (32 - s));
    un[0] = u[0] << s;

    constexpr quint64 base = quint64(1) << 32;
    q.resize(m - n + 1);
    for (qsizetype j = m - n; j >= 0; --j) {
        const quint64 top = (quint64(un[j + n]) << 32) | un[j + n - 1];
        quint64 qhat = top / vn[n - 1];
        quint64 rhat = top % vn[n - 1];
        // Lowers qhat using the second divisor digit, which exists because n ≥ 2 here. Once rhat
        // reaches the base, the test can no longer hold, so the loop stops.
        while (qhat >= base || qhat * vn[n - 2] > ((rhat << 32) | un[j + n - 2])) {
            --qhat;
            rhat += vn[n - 1];
            if (rhat >= base)
                break;
        }
        // Multiply and subtract.
        qint64 borrow = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const quint64 p = qhat * vn[i];
            const qint64 t = qint64(un[i + j]) - borrow - qint64(p & 0xFFFFFFFFu);
            un[i + j] = quint32(quint64(t));
            // The borrow carries the product's high half. t >> 32 is -1 when t went negative, so
            // subtracting it adds that extra borrow.
            borrow = qint64(p >> 32) - (t >> 32);
        }
        const qint64 t = qint64(un[j + n]) - borrow;
        un[j + n] = quint32(quint64(t));
        q[j] = quint32(qhat);
        // A negative top means qhat·v exceeded the window. One add-back of v restores it, and the
        // carry out of the top digit wraps away the earlier borrow.
        if (t < 0) {
            // Added back: the estimate was one too large.
            --q[j];
            quint64 carry = 0;
            for (qsizetype i = 0; i < n; ++i) {
                const quint64 sum = quint64(un[i + j]) + vn[i] + carry;
                un[i + j] = quint32(sum);
                carry = sum >> 32;
            }
            un[j + n] = quint32(un[j + n] + carry);
        }
    }
    trim(q);
    r.resize(n);
    for (qsizetype i = 0; i < n; ++i)
        r[i] = s == 0 ? un[i] : (un[i] >> s) | (un[i + 1] << (32 - s));
    trim(r);
}

// Below 2^64: sums and products of two such fit 128 bits.
bool fitsWide(const Magnitude &m)
{
    return m.size() <= 2;
}

} // namespace

BigInt::BigInt(qint64 value)
{
    m_negative = value < 0;
    // The magnitude of the smallest qint64 is computed without overflow.
    const quint64 magnitude = m_negative ? quint64(0) - quint64(value) : quint64(value);
    m_mag = magnitudeOf(magnitude);
}

// All arithmetic results are built here, so zero never carries a negative sign and operator== can
// compare the fields directly.
BigInt BigInt::fromMagnitude(Magnitude magnitude, bool negative)
{
    BigInt b;
    trim(magnitude);
    b.m_mag = std::move(magnitude);
    b.m_negative = negative && !b.m_mag.isEmpty();
    return b;
}

bool BigInt::fitsInt64() const
{
    if (m_mag.size() < 2)
        return true;
    if (m_mag.size() > 2)
        return false;
    const quint64 v = (quint64(m_mag[1]) << 32) | m_mag[0];
    // A negative value may reach 2^63, which is the qint64 minimum; a positive value must stay
    // below it.
    return m_negative ? v <= quint64(1) << 63 : v < quint64(1) << 63;
}

qint64 BigInt::toInt64() const
{
    const quint64 v = quint64(wideOf(m_mag));
    // Negating through unsigned wrap-around turns a magnitude of 2^63 into the qint64 minimum
    // without signed overflow.
    return m_negative ? qint64(quint64(0) - v) : qint64(v);
}

BigInt BigInt::operator-() const
{
    return fromMagnitude(m_mag, !m_negative);
}

BigInt BigInt::operator+(const BigInt &o) const
{
    // Both values are below 2^64, so their signed 128-bit sum cannot overflow. For -5 + 3, s = -2,
    // which gives magnitude {2} and a negative sign.
    if (fitsWide(m_mag) && fitsWide(o.m_mag)) {
        const Wide a = m_negative ? -Wide(wideOf(m_mag)) : Wide(wideOf(m_mag));
        const Wide b = o.m_negative ? -Wide(wideOf(o.m_mag)) : Wide(wideOf(o.m_mag));
        const Wide s = a + b;
        return fromMagnitude(magnitudeOf(s < 0 ? UWide(-s) : UWide(s)), s < 0);
    }
    // Equal signs add the magnitudes. Unequal signs subtract the smaller magnitude from the
    // larger, and the result takes the sign of the larger.
    if (m_negative == o.m_negative)
        return fromMagnitude(addMagnitudes(m_mag, o.m_mag), m_negative);
    const int c = compareMagnitudes(m_mag, o.m_mag);
    if (c == 0)
        return {};
    return c > 0 ? fromMagnitude(subtractMagnitudes(m_mag, o.m_mag), m_negative)
                 : fromMagnitude(subtractMagnitudes(o.m_mag, m_mag), o.m_negative);
}

BigInt BigInt::operator-(const BigInt &o) const
{
    return *this + (-o);
}

BigInt BigInt::operator*(const BigInt &o) const
{
    if (fitsWide(m_mag) && fitsWide(o.m_mag)) {
        const UWide a = wideOf(m_mag), b = wideOf(o.m_mag);
        // A product of two values below 2^64 stays below 2^128. The sign is negative when exactly
        // one operand is negative.
        return fromMagnitude(magnitudeOf(a * b), m_negative != o.m_negative);
    }
    return fromMagnitude(multiplyMagnitudes(m_mag, o.m_mag), m_negative != o.m_negative);
}

void BigInt::divMod(const BigInt &dividend, const BigInt &divisor, BigInt &quotient, BigInt &remainder)
{
    if (divisor.isZero())
        throw VarzunError(QCoreApplication::translate("Settlement", "Sıfıra bölme."));
    Magnitude q, r;
    // Four digits fit 128 bits, and unsigned division truncates, which matches the signs applied
    // below.
    if (dividend.m_mag.size() <= 4 && divisor.m_mag.size() <= 4) {
        const UWide a = wideOf(dividend.m_mag), b = wideOf(divisor.m_mag);
        q = magnitudeOf(a / b);
        r = magnitudeOf(a % b);
    } else {
        divideMagnitudes(dividend.m_mag, divisor.m_mag, q, r);
    }
    // For -7 and 2 the magnitudes give 3 rem 1, so the quotient is -3 (the signs differ) and the
    // remainder -1 (the dividend's sign).
    quotient = fromMagnitude(std::move(q), dividend.m_negative != divisor.m_negative);
    remainder = fromMagnitude(std::move(r), dividend.m_negative);
}

BigInt BigInt::operator/(const BigInt &o) const
{
    BigInt q, r;
    divMod(*this, o, q, r);
    return q;
}

BigInt BigInt::operator%(const BigInt &o) const
{
    BigInt q, r;
    divMod(*this, o, q, r);
    return r;
}

std::strong_ordering BigInt::operator<=>(const BigInt &o) const
{
    // Zero is never negative, so comparing -1 with 0 is settled here.
    if (m_negative != o.m_negative)
        return m_negative ? std::strong_ordering::less : std::strong_ordering::greater;
    const int c = compareMagnitudes(m_mag, o.m_mag);
    // Among negative numbers, the larger magnitude is the smaller value.
    const int signedCompare = m_negative ? -c : c;
    return signedCompare < 0   ? std::strong_ordering::less
           : signedCompare > 0 ? std::strong_ordering::greater
                               : std::strong_ordering::equal;
}

BigInt BigInt::gcd(const BigInt &a, const BigInt &b)
{
    // Only the magnitudes are used, so the result is never negative. When b is zero, the loop is
    // skipped and |a| is returned.
    Magnitude x = a.m_mag, y = b.m_mag;
    while (!y.isEmpty()) {
        // Finishes in 128 bits once both values fit in four digits.
        if (x.size() <= 4 && y.size() <= 4) {
            // Euclid in 128 bits once both fit.
            UWide u = wideOf(x), v = wideOf(y);
            while (v != 0) {
                const UWide t = u % v;
                u = v;
                v = t;
            }
            return fromMagnitude(magnitudeOf(u), false);
        }
        Magnitude q, r;
        divideMagnitudes(x, y, q, r);
        x = std::move(y);
        // The Euclid step (x, y) ← (y, x mod y).
        y = std::move(r);
    }
    return fromMagnitude(std::move(x), false);
}

QString BigInt::toString() const
{
    if (isZero())
        return u"0"_s;
    // Nine decimal digits at a time, least significant group first.
    QStringList groups;
    Magnitude rest = m_mag;
    // 10^9 fits one digit, so each division takes the short single-digit path.
    const Magnitude billion{1000000000u};
    while (!rest.isEmpty()) {
        Magnitude q, r;
        divideMagnitudes(rest, billion, q, r);
        // An empty remainder is the zero group.
        groups.prepend(QString::number(r.isEmpty() ? 0u : r[0]));
        rest = std::move(q);
    }
    // Every group but the leading one is zero-padded: 10^9 gives "1" and "0", joined as
    // "1000000000".
    for (qsizetype i = 1; i < groups.size(); ++i)
        groups[i] = groups[i].rightJustified(9, u'0');
    return (m_negative ? u"-"_s : QString()) + groups.join(QString());
}
