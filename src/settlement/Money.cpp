#include "Money.h"

#include "results/TurkishNumber.h"
#include "settings/ProgramLanguage.h"
#include "storage/VarzunError.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The integer part with its grouping: plain digits, or one to three digits followed by groups of
// exactly three, all joined by the same separator ("." or a blank). Empty when the text is no
// such number.
QString ungrouped(const QString &text)
{
    if (TurkishNumber::isDigits(text))
        return text;
    const QChar separator = text.contains(u'.') ? u'.' : u' ';
    const QStringList groups = text.split(separator);
    // "0.250" is no grouped lira value (it reads like a fraction written the English way).
    if (groups.first().size() > 3 || groups.first().startsWith(u'0'))
        return {};
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (!TurkishNumber::isDigits(groups[i]) || (i > 0 && groups[i].size() != 3))
            return {};
    }
    return groups.join(QString());
}

// Plain digits as lira, leading zeros not counted.
Money::Reading lira(QString digits)
{
    while (digits.size() > 1 && digits.front() == u'0')
        digits.remove(0, 1);
    if (digits.size() > Money::maxLiraDigits)
        return {Money::Outcome::TooLarge, 0};
    return {Money::Outcome::Amount, digits.toLongLong() * 100};
}

} // namespace

QString Money::liraDigits() const
{
    return QString::number(m_kurus / 100);
}

QString Money::text() const
{
    return TurkishNumber::hundredths(m_kurus);
}

Money::Reading Money::read(const QString &text, Kurus kurus)
{
    const Reading none{Outcome::NotAnAmount, 0};
    QString number = text.trimmed();
    if (number.isEmpty())
        return {Outcome::Amount, 0};
    // One currency mark, before or after the number.
    for (const QString &mark : {u"₺"_s, u"TL"_s}) {
        if (number.startsWith(mark, Qt::CaseInsensitive))
            number = number.mid(mark.size()).trimmed();
        else if (number.endsWith(mark, Qt::CaseInsensitive))
            number.chop(mark.size());
        else
            continue;
        break;
    }
    number = number.trimmed();
    // The kuruş: one or two digits after the comma; a comma with nothing after it adds nothing.
    QString decimals;
    if (const qsizetype comma = number.indexOf(u','); comma >= 0) {
        decimals = number.mid(comma + 1);
        number.truncate(comma);
        if (decimals.size() > 2 || (!decimals.isEmpty() && !TurkishNumber::isDigits(decimals)))
            return none;
        // ",50" is how the program itself writes an amount below one lira.
        if (number.isEmpty() && !decimals.isEmpty())
            number = u"0"_s;
    }
    // Blanks of any width may group thousands as well as points.
    for (QChar &ch : number) {
        if (ch.isSpace())
            ch = u' ';
    }
    const QString digits = ungrouped(number);
    if (digits.isEmpty())
        return none;
    Reading r = lira(digits);
    if (!r.isAmount())
        return r;
    const qint64 k = decimals.isEmpty() ? 0 : decimals.leftJustified(2, u'0').toLongLong();
    if (k != 0 && kurus == Kurus::Refused)
        return {Outcome::HasKurus, 0};
    r.kurus += k;
    return r;
}

Money::Reading Money::readLiraDigits(const QString &digits)
{
    if (!TurkishNumber::isDigits(digits))
        return {Outcome::NotAnAmount, 0};
    return lira(digits);
}

Money Money::fromLiraDigits(const QString &digits, const QString &what)
{
    const Reading r = readLiraDigits(digits);
    if (r.outcome == Outcome::TooLarge)
        throw VarzunError(u"%1: %2"_s.arg(what, tooLarge()));
    if (!r.isAmount()) {
        const QString shown = digits.size() > 60 ? digits.left(60) + u"…"_s : digits;
        throw VarzunError(
            QCoreApplication::translate("Money", "%1 lira olarak yalnız rakamlarla yazılır: \"%2\"").arg(what, shown));
    }
    return r.value();
}

QString Money::refusal(const QString &text, Outcome outcome)
{
    // Long pasted texts are shown by their start only.
    const QString shown = text.size() > 40 ? text.left(40) + u"…"_s : text;
    switch (outcome) {
    case Outcome::HasKurus:
        return QCoreApplication::translate("Money", "\"%1\" kuruş içeriyor; bu tutar tam lira olarak girilir.").arg(shown);
    case Outcome::TooLarge:
        return tooLarge();
    case Outcome::Amount:
    case Outcome::NotAnAmount:
        break;
    }
    return QCoreApplication::translate("Money",
                                       "\"%1\" bir tutar olarak okunamadı; tutarı rakamla yazınız (örneğin 250.000).")
        .arg(shown);
}

QString Money::tooLarge()
{
    return QCoreApplication::translate("Money", "Bir tutar en çok %1 basamaklı olabilir (%2).")
        .arg(ProgramLanguage::integer(maxLiraDigits), ProgramLanguage::grouped(999999999999));
}
