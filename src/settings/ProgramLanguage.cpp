#include "ProgramLanguage.h"

#include "results/TurkishNumber.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace ProgramLanguage {

namespace {

struct State
{
    Language language = Language::Turkish;
    // Owned by the application once installed; removed and deleted on the next change.
    QTranslator *program = nullptr;
    QTranslator *qt = nullptr;
};

State &state()
{
    static State s;
    return s;
}

QLocale localeOf(Language language)
{
    switch (language) {
    case Language::English:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    case Language::Arabic:
        return QLocale(QLocale::Arabic, QLocale::Egypt);
    case Language::Turkish:
        break;
    }
    return QLocale(QLocale::Turkish, QLocale::Turkey);
}

void remove(QTranslator *&translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

// A translator loaded from `file` (a resource or a path), or nullptr when it could not be loaded.
QTranslator *load(const QString &file)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

// The integer's digits in the current non-Turkish locale, without grouping.
QString localDigits(quint64 magnitude)
{
    QLocale l = locale();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(magnitude);
}

} // namespace

std::optional<Language> fromCode(int code)
{
    switch (code) {
    case 0:
        return Language::English;
    case 1:
        return Language::Turkish;
    case 2:
        return Language::Arabic;
    default:
        return std::nullopt;
    }
}

std::optional<Language> fromCode(const QString &code)
{
    // Exactly one digit: the stored setting is read and trimmed before it gets here.
    if (code.size() != 1 || code.front() < u'0' || code.front() > u'9')
        return std::nullopt;
    return fromCode(code.front().digitValue());
}

int code(Language language)
{
    return int(language);
}

QString tag(Language language)
{
    switch (language) {
    case Language::English:
        return u"en"_s;
    case Language::Arabic:
        return u"ar"_s;
    case Language::Turkish:
        break;
    }
    return u"tr"_s;
}

std::optional<Language> fromTag(const QString &text)
{
    for (Language l : {Language::Turkish, Language::English, Language::Arabic}) {
        if (text.trimmed().compare(tag(l), Qt::CaseInsensitive) == 0)
            return l;
    }
    return std::nullopt;
}

QString nativeName(Language language)
{
    switch (language) {
    case Language::English:
        return u"English"_s;
    case Language::Arabic:
        return u"العربية"_s;
    case Language::Turkish:
        break;
    }
    return u"Türkçe"_s;
}

bool apply(Language language)
{
    State &s = state();
    remove(s.program);
    remove(s.qt);
    s.language = language;
    QLocale::setDefault(localeOf(language));
    bool loaded = true;
    if (language != Language::Turkish) {
        s.program = load(u":/i18n/varzun_%1.qm"_s.arg(tag(language)));
        loaded = s.program != nullptr;
    }
    // English is Qt's own source language.
    if (language != Language::English) {
        s.qt = load(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_%1.qm"_s.arg(tag(language)));
        loaded = loaded && s.qt != nullptr;
    }
    return loaded;
}

Language current()
{
    return state().language;
}

QLocale locale()
{
    return localeOf(current());
}

Qt::LayoutDirection direction()
{
    return current() == Language::Arabic ? Qt::RightToLeft : Qt::LeftToRight;
}

QStringList arabicTermsOnFirstUse(QStringList lines)
{
    if (current() != Language::English)
        return lines;
    // A bracketed term written in transliteration: " (ʿaṣaba)", " (increase, ʿawl)". A cited source is
    // no term and stays each time it is cited: it holds verse numbers or lists works apart by ';'
    // ("(al-Anfāl 75; al-Aḥzāb 6)", "(al-Bukhārī, Farāʾiḍ; Muslim, Farāʾiḍ)").
    static const QRegularExpression term(u" \\([^()0-9;]*[ʿḥāīūṣḍṭẓ][^()0-9;]*\\)"_s);
    QSet<QString> seen;
    for (QString &line : lines) {
        QString out;
        qsizetype from = 0;
        for (auto it = term.globalMatch(line); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out += line.mid(from, m.capturedStart() - from);
            if (!seen.contains(m.captured())) {
                seen.insert(m.captured());
                out += m.captured();
            }
            from = m.capturedEnd();
        }
        line = out + line.mid(from);
    }
    return lines;
}

QString integer(qint64 value)
{
    if (current() == Language::Turkish)
        return QString::number(value);
    const quint64 magnitude = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    return (value < 0 ? locale().negativeSign() : QString()) + localDigits(magnitude);
}

QString digits(const QString &text)
{
    if (current() != Language::Arabic)
        return text;
    const QString zero = locale().zeroDigit();
    QString out;
    for (QChar ch : text) {
        if (ch >= u'0' && ch <= u'9' && zero.size() == 1)
            out += QChar(zero.at(0).unicode() + (ch.unicode() - u'0'));
        else
            out += ch;
    }
    return out;
}

QString fraction(qint64 numerator, qint64 denominator)
{
    return integer(numerator) + u'/' + integer(denominator);
}

QString grouped(qint64 value)
{
    if (current() != Language::Turkish)
        return locale().toString(value);
    const quint64 magnitude = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    const QString digits = QString::number(magnitude);
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += u'.';
        out += digits[i];
    }
    return value < 0 ? u'-' + out : out;
}

QString hundredths(qint64 value)
{
    if (current() == Language::Turkish)
        return TurkishNumber::hundredths(value);
    const QLocale l = locale();
    const quint64 magnitude = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    const quint64 cents = magnitude % 100;
    // Grouped whole part, then the two decimals as digits of the same locale.
    QString text = l.toString(magnitude / 100) + l.decimalPoint() + localDigits(cents / 10) + localDigits(cents % 10);
    if (value < 0)
        text.prepend(l.negativeSign());
    return text;
}

QString percent(qint64 value)
{
    if (current() == Language::Turkish)
        return TurkishNumber::hundredths(value) + u" %"_s;
    return hundredths(value) + locale().percent();
}

QString estate(const QString &digits)
{
    // Twelve digits of lira are the most an amount holds; fifteen keep the kuruş inside 64 bits.
    if (current() == Language::Turkish || !TurkishNumber::isDigits(digits) || digits.size() > 15)
        return TurkishNumber::estate(digits);
    return hundredths(digits.toLongLong() * 100);
}

} // namespace ProgramLanguage
