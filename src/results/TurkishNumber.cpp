#include "TurkishNumber.h"

#include "storage/VarzunError.h"

#include <QCoreApplication>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Decimal digit strings (most significant first) are the only big numbers: the estate value may
// be longer than any machine integer, and the products must stay exact.
std::string multiply(const std::string &a, const std::string &b)
{
    std::vector<quint64> acc(a.size() + b.size(), 0);
    for (size_t i = a.size(); i-- > 0;) {
        for (size_t j = b.size(); j-- > 0;)
            acc[i + j + 1] += quint64(a[i] - '0') * quint64(b[j] - '0');
    }
    for (size_t k = acc.size(); k-- > 1;) {
        acc[k - 1] += acc[k] / 10;
        acc[k] %= 10;
    }
    std::string out;
    for (quint64 d : acc)
        out.push_back(char('0' + d));
    return out;
}

std::string addOne(std::string s)
{
    for (size_t i = s.size(); i-- > 0;) {
        if (s[i] != '9') {
            ++s[i];
            return s;
        }
        s[i] = '0';
    }
    return '1' + s;
}

// The quotient rounded half away from zero (the operands are magnitudes). rest × 10 + 9 must fit
// 64 bits, which holds for every divisor below 10^18.
std::string divideRounded(const std::string &digits, quint64 divisor)
{
    if (divisor == 0 || divisor >= 1000000000000000000ULL)
        throw VarzunError(QCoreApplication::translate("TurkishNumber", "Pay oranı hesaplanamadı."),
                          QCoreApplication::translate("TurkishNumber", "Payda: %1").arg(divisor));
    std::string q;
    quint64 rest = 0;
    for (char ch : digits) {
        rest = rest * 10 + quint64(ch - '0');
        q.push_back(char('0' + rest / divisor));
        rest %= divisor;
    }
    // 2 × rest ≥ divisor, written so that it cannot overflow
    if (rest >= divisor - rest)
        q = addOne(q);
    return q;
}

// Hundredths as "1.234,50"; below 1 without the 0 (",50"), but nothing at all as "0,00", which a
// reader cannot take for a missing number.
QString renderHundredths(std::string cents, bool negative)
{
    const size_t first = cents.find_first_not_of('0');
    cents = first == std::string::npos ? std::string() : cents.substr(first);
    while (cents.size() < 3)
        cents.insert(cents.begin(), '0');
    std::string whole = cents.substr(0, cents.size() - 2);
    const std::string decimals = cents.substr(cents.size() - 2);
    if (whole == "0")
        whole.clear();
    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped.push_back('.');
        grouped.push_back(whole[i]);
    }
    if (whole.empty() && decimals == "00")
        return u"0,00"_s;
    return QString::fromLatin1((negative ? "-" : "") + grouped + ',' + decimals);
}

quint64 magnitude(qint64 v)
{
    return v < 0 ? quint64(0) - quint64(v) : quint64(v);
}

} // namespace

namespace TurkishNumber {

bool isDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar ch : text) {
        if (ch < u'0' || ch > u'9')
            return false;
    }
    return true;
}

QString percent(qint64 numerator, qint64 denominator)
{
    const bool negative = (numerator < 0) != (denominator < 0) && numerator != 0;
    const std::string hundredths =
        divideRounded(multiply(std::to_string(magnitude(numerator)), "10000"), magnitude(denominator));
    return renderHundredths(hundredths, negative) + u" %"_s;
}

QString money(qint64 numerator, qint64 denominator, const QString &estateDigits)
{
    if (!isDigits(estateDigits))
        throw VarzunError(
            QCoreApplication::translate("TurkishNumber", "Paylaşılacak terekenin değeri bir sayı değil: \"%1\"")
                .arg(estateDigits));
    const bool negative = (numerator < 0) != (denominator < 0) && numerator != 0;
    // cents = numerator × value × 100 / denominator, in one exact rounding
    const std::string scaled =
        multiply(multiply(estateDigits.toStdString(), std::to_string(magnitude(numerator))), "100");
    return renderHundredths(divideRounded(scaled, magnitude(denominator)), negative);
}

QString hundredths(qint64 value)
{
    return renderHundredths(std::to_string(magnitude(value)), value < 0);
}

QString estate(const QString &digits)
{
    if (!isDigits(digits))
        throw VarzunError(
            QCoreApplication::translate("TurkishNumber", "Paylaşılacak terekenin değeri bir sayı değil: \"%1\"")
                .arg(digits));
    return renderHundredths(digits.toStdString() + "00", false);
}

} // namespace TurkishNumber
