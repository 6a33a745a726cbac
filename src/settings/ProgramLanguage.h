#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// The language the program speaks: its own texts through Qt's translation system (the Turkish texts
// are the source texts, English and Arabic come from the translations embedded in the core) and
// Qt's own texts (message-box buttons, dialogs) from the system's Qt translations. Every program
// that links the core asks here which language is current and how numbers are written in it.
namespace ProgramLanguage {

// Numbered as the code kept in Ayarlar.Dil.
enum class Language
{
    English = 0,
    Turkish = 1,
    Arabic = 2
};

// The language of a stored code ("0", "1", "2", or the number), or no value for anything else
// (" 1" included).
std::optional<Language> fromCode(const QString &code);
std::optional<Language> fromCode(int code);
int code(Language language);
// The short tag of a language ("tr", "en", "ar") and back, as a command line names it.
QString tag(Language language);
std::optional<Language> fromTag(const QString &tag);
// The language's own name: "Türkçe", "English", "العربية".
QString nativeName(Language language);

// Makes the language current on the running application: removes the translations installed for
// the previous one, installs the program's and Qt's own, and makes the language's locale the
// default. Turkish needs no program translation. False when a translation could not be loaded
// (the language is current all the same: what is missing stays in the source language).
bool apply(Language language);
// The language made current last; Turkish before any apply.
Language current();
// The current language's locale and writing direction.
QLocale locale();
Qt::LayoutDirection direction();

// English texts give a term of inheritance law its Arabic name beside it, "residuary (ʿaṣaba)", on
// first use in a text: later uses of the same bracketed Arabic term in these lines are dropped. Other
// languages are returned as they are.
QStringList arabicTermsOnFirstUse(QStringList lines);

// Numbers inside sentences, from exact integers. In Turkish they are written as the Turkish texts
// always wrote them; in the other languages with the language's own digits and separators.
// A whole number without grouping: 12 → "12", in Arabic "١٢".
QString integer(qint64 value);
// numerator/denominator: "2/6", in Arabic "٢/٦".
// Digits the program already holds as text ("24") written with the language's digits; every
// other character is kept. In Turkish and English the text itself.
QString digits(const QString &text);
QString fraction(qint64 numerator, qint64 denominator);
// A whole number grouped by thousands: Turkish "250.000", English "250,000", Arabic "٢٥٠٬٠٠٠".
QString grouped(qint64 value);
// Hundredths (kuruş) with two decimals: Turkish "1.234,50" (",50" below one), English
// "1,234.50", Arabic "١٬٢٣٤٫٥٠".
QString hundredths(qint64 value);
// A percentage held in hundredths: Turkish "40,00 %", English "40.00%", Arabic "٤٠٫٠٠٪".
QString percent(qint64 hundredths);
// Whole lira held as plain digits, with two decimals: Turkish "250.000,00", English "250,000.00".
// Throws VarzunError when the text is not plain digits (or, outside Turkish, more than fifteen).
QString estate(const QString &digits);

} // namespace ProgramLanguage
