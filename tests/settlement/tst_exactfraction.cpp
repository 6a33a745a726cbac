#include "settlement/ExactFraction.h"
#include "settlement/LargestRemainder.h"
#include "storage/VarzunError.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

__extension__ typedef __int128 Wide;

// A 128-bit number in decimal digits.
QString decimal(Wide v)
{
    if (v == 0)
        return u"0"_s;
    const bool negative = v < 0;
    QString digits;
    for (; v != 0; v /= 10)
        digits.prepend(QChar(u'0' + int(negative ? -(v % 10) : v % 10)));
    return negative ? u"-"_s + digits : digits;
}

// 2^exponent.
BigInt power2(int exponent)
{
    BigInt r(1);
    for (int i = 0; i < exponent; ++i)
        r = r * BigInt(2);
    return r;
}

// A number of `digits` 32-bit digits, from the generator; the top digit is never zero.
BigInt randomBig(QRandomGenerator &g, int digits, bool negative)
{
    BigInt r;
    const BigInt base = power2(32);
    for (int i = 0; i < digits; ++i)
        r = r * base + BigInt(qint64(i == 0 ? g.bounded(1u, 0xFFFFFFFFu) : g.generate()));
    return negative ? -r : r;
}

} // namespace

// The exact arithmetic under every amount: whole numbers of any size against 128-bit arithmetic
// where it reaches, the division's identity where it does not, and fractions that no longer
// overflow.
class ExactFractionTest : public QObject
{
    Q_OBJECT

private slots:
    // Every operation agrees with 128-bit arithmetic on numbers below 2^62, signs mixed.
    void agreesWithWideArithmetic()
    {
        QRandomGenerator g(20);
        for (int k = 0; k < 4000; ++k) {
            const qint64 a = qint64(g.generate64() >> 2) * (g.bounded(2) ? 1 : -1) >> g.bounded(60);
            qint64 b = qint64(g.generate64() >> 2) * (g.bounded(2) ? 1 : -1) >> g.bounded(60);
            if (b == 0)
                b = 7;
            const BigInt x(a), y(b);
            QCOMPARE((x + y).toString(), QString::number(a + b));
            QCOMPARE((x - y).toString(), QString::number(a - b));
            QCOMPARE((x * y).toString(), decimal(Wide(a) * Wide(b)));
            QCOMPARE((x / y).toInt64(), a / b);
            QCOMPARE((x % y).toInt64(), a % b);
            QCOMPARE(x < y, a < b);
            QCOMPARE(BigInt::gcd(x, y).toInt64(), std::gcd(a, b));
        }
    }

    // Beyond 128 bits: a = q·b + r with |r| < |b|, r of a's sign, for divisors of one to five
    // digits (the long division's every path, its rare correction step included).
    void longDivision()
    {
        QRandomGenerator g(22);
        for (int k = 0; k < 3000; ++k) {
            const BigInt a = randomBig(g, 1 + int(g.bounded(9u)), g.bounded(2));
            const BigInt b = randomBig(g, 1 + int(g.bounded(5u)), g.bounded(2));
            BigInt q, r;
            BigInt::divMod(a, b, q, r);
            QCOMPARE(q * b + r, a);
            const BigInt absR = r.isNegative() ? -r : r, absB = b.isNegative() ? -b : b;
            QVERIFY(absR < absB);
            QVERIFY(r.isZero() || r.isNegative() == a.isNegative());
        }
        // Two known hard cases of the long division, moved past the 128-bit short path: one that
        // adds the divisor back after a quotient digit guessed too high, one whose
        // multiply-and-subtract passes the signed range.
        const BigInt shift = power2(128);
        const BigInt u1 = (BigInt(3) + power2(64) * BigInt(0x80000000)) * shift;
        const BigInt v1 = (BigInt(1) + power2(64) * BigInt(0x20000000)) * shift;
        QCOMPARE(u1 / v1, BigInt(3));
        QCOMPARE(u1 % v1, power2(93) * shift);
        const BigInt u2 = (power2(32) * BigInt(0xfffe) + power2(64) * BigInt(0x80000000)) * shift;
        const BigInt v2 = (BigInt(0xffff) + power2(32) * BigInt(0x80000000)) * shift;
        QCOMPARE(u2 / v2, BigInt(0xffffffff));
        QCOMPARE(u2 % v2, (BigInt(0xffff) + power2(32) * BigInt(0x7fffffff)) * shift);

        const BigInt b = power2(64) - BigInt(1);
        const BigInt a = power2(128) - BigInt(1);
        QCOMPARE(a / b, power2(64) + BigInt(1));
        QCOMPARE(a % b, BigInt(0));
        const BigInt c = power2(96) * BigInt(0x7FFFFFFF) + power2(32);
        QCOMPARE((c * b + BigInt(5)) / b, c);
        QCOMPARE((c * b + BigInt(5)) % b, BigInt(5));
        QVERIFY_THROWS_EXCEPTION(VarzunError, a / BigInt(0));
    }

    void decimalText()
    {
        QCOMPARE(power2(128).toString(), u"340282366920938463463374607431768211456"_s);
        QCOMPARE((-power2(100)).toString(), u"-1267650600228229401496703205376"_s);
        QCOMPARE(BigInt(std::numeric_limits<qint64>::min()).toString(), u"-9223372036854775808"_s);
        QCOMPARE(BigInt(1000000000).toString(), u"1000000000"_s);
        QVERIFY(BigInt(std::numeric_limits<qint64>::min()).fitsInt64());
        QVERIFY(!(BigInt(std::numeric_limits<qint64>::max()) + BigInt(1)).fitsInt64());
    }

    // Fractions stay in lowest terms with a positive denominator; floors and ceilings round
    // toward minus and plus infinity.
    void fractions()
    {
        const ExactFraction a(6, -4);
        QCOMPARE(a.numerator(), BigInt(-3));
        QCOMPARE(a.denominator(), BigInt(2));
        QCOMPARE(a.floor(), BigInt(-2));
        QCOMPARE(a.ceiling(), BigInt(-1));
        QCOMPARE(ExactFraction(7, 2).floor(), BigInt(3));
        QCOMPARE(ExactFraction(7, 2).ceiling(), BigInt(4));
        QCOMPARE(ExactFraction(7, 2).remainder(), ExactFraction(1, 2));
        QCOMPARE(ExactFraction(1, 3) + ExactFraction(1, 6), ExactFraction(1, 2));
        QCOMPARE(ExactFraction(2, 3) * ExactFraction(9, 4), ExactFraction(3, 2));
        QCOMPARE(ExactFraction(2, 3) / ExactFraction(4, 9), ExactFraction(3, 2));
        QVERIFY(ExactFraction(1, 3) < ExactFraction(1, 2));
        QVERIFY_THROWS_EXCEPTION(VarzunError, ExactFraction(1, 0));

        // Sums over many ten-digit denominators pass 128 bits and stay exact: the parts of a
        // twelve-digit estate in kuruş by shares over the first primes above 10^9 add up to it.
        const qint64 estate = 99999999999900;
        const QList<qint64> primes{1000000007, 1000000009, 1000000021, 1000000033, 1000000087};
        ExactFraction whole, sumOfParts;
        QList<ExactFraction> parts;
        for (qint64 p : primes)
            whole += ExactFraction(1, p);
        for (qint64 p : primes) {
            parts << ExactFraction(estate) * ExactFraction(1, p) / whole;
            sumOfParts += parts.last();
        }
        QVERIFY(!whole.denominator().fitsInt64());
        QCOMPARE(sumOfParts, ExactFraction(estate));
        const LargestRemainder::Apportioned a5 = LargestRemainder::apportion(parts, estate);
        qint64 total = 0;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            total += a5.units[i];
            QVERIFY(ExactFraction(a5.units[i]) - parts[i] < ExactFraction(1));
            QVERIFY(parts[i] - ExactFraction(a5.units[i]) < ExactFraction(1));
        }
        QCOMPARE(total, estate);
        QVERIFY_THROWS_EXCEPTION(VarzunError, toInt64(power2(63)));
    }
};

QTEST_GUILESS_MAIN(ExactFractionTest)
#include "tst_exactfraction.moc"
