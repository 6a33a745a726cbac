/*
 * Holds the lesson table and the program's fixed addresses and contacts, and hands them out in the
 * forms the windows need. One static table, built on first use, pairs each lesson's translatable
 * title with a built-in list item and a search address. lessonTitles reads the titles in one of
 * two ways, and lessonAddress reads the addresses by list position, so a title and an address at
 * the same index belong to the same lesson. The program and contact functions return fixed values
 * and translate only the contact names.
 */
#include "Addresses.h"

#include <QCoreApplication>
#include <QList>

using namespace Qt::StringLiterals;

namespace Addresses {

namespace {

// One row of the lesson table. The order of the rows is the index lessonAddress takes and the
// position of each title in the lists lessonTitles returns.
struct Lesson
{
    const char *title;    // the list item for language code 1, translated for the others
    QString builtInTitle; // the window's own item, shown for every other code
    // Kept as text and turned into a QUrl only when lessonAddress is called. Two rows may hold the
    // same text, as the rows for lessons 13 and 14 do.
    QString address;
};

// No published recordings are tied to the program: each lesson opens a video-site search for its
// own topic, which leads to lectures on exactly that subject. The two parts of lesson 13 share one.
const QList<Lesson> &lessons()
{
    // Built once, on the first call, and kept for the life of the program, so the reference
    // returned below stays valid. It has 17 rows, the same as lessonCount in the header. In rows 1
    // to 9, builtInTitle starts with two spaces, which gives those titles the width of the
    // two-digit ones, as in "  5.Ders" against "10.Ders".
    static const QList<Lesson> table = {
        {QT_TRANSLATE_NOOP("Addresses", "1.Ders - İslam Miras Hukuku - I"), u"  1.Ders - İslam Miras Hukuku - I "_s,
         u"https://www.youtube.com/results?search_query=islam+miras+hukuku+ders+1"_s},
        {QT_TRANSLATE_NOOP("Addresses", "2.Ders - İslam Miras Hukuku - II"), u"  2.Ders - İslam Miras Hukuku - II"_s,
         u"https://www.youtube.com/results?search_query=islam+miras+hukuku+ders+2"_s},
        {QT_TRANSLATE_NOOP("Addresses", "3.Ders - İslam Miras Hukuku - III"), u"  3.Ders - İslam Miras Hukuku - III"_s,
         u"https://www.youtube.com/results?search_query=islam+miras+hukuku+ders+3"_s},
        {QT_TRANSLATE_NOOP("Addresses", "4.Ders - İslam Miras Hukuku - IV"), u"  4.Ders - İslam Miras Hukuku - IV"_s,
         u"https://www.youtube.com/results?search_query=islam+miras+hukuku+ders+4"_s},
        {QT_TRANSLATE_NOOP("Addresses", "5.Ders - Baba"), u"  5.Ders - Baba "_s,
         u"https://www.youtube.com/results?search_query=miras+hukuku+babanin+hissesi"_s},
        {QT_TRANSLATE_NOOP("Addresses", "6.Ders - Dede"), u"  6.Ders - Dede"_s,
         u"https://www.youtube.com/results?search_query=miras+hukuku+dedenin+hissesi"_s},
        {QT_TRANSLATE_NOOP("Addresses", "7.Ders - Ana Bir Kardeşler, Hanım, Koca"),
         u"  7.Ders - Ana Bir Kardeşler, Karı, Koca"_s,
         u"https://www.youtube.com/results?search_query=miras+hukuku+ana+bir+kardesler+hanim+koca"_s},
        {QT_TRANSLATE_NOOP("Addresses", "8.Ders - Kız"), u"  8.Ders - Kız"_s,
         u"https://www.youtube.com/results?search_query=miras+hukuku+kizin+hissesi"_s},
        {QT_TRANSLATE_NOOP("Addresses", "9.Ders - Oğlun Kızı"), u"  9.Ders - Oğlun Kızı"_s,
         u"https://www.youtube.com/results?search_query=miras+hukuku+oglun+kizi"_s},
        {QT_TRANSLATE_NOOP("Addresses", "10.Ders - Ana Baba Bir Kız Kardeşler"),
         u"10.Ders - Ana Baba Bir Kız Kardeşler"_s,
         u"https://www.youtube.com/results?search_query=miras+hukuku+ana+baba+bir+kiz+kardesler"_s},
        {QT_TRANSLATE_NOOP("Addresses", "11.Ders - Baba Bir Kız Kardeşler"), u"11.Ders - Baba Bir Kız Kardeşler"_s,
         u"https://www.youtube.com/results?search_query=miras+hukuku+baba+bir+kiz+kardesler"_s},
        {QT_TRANSLATE_NOOP("Addresses", "12.Ders - Anne, Babanne, Ananne"), u"12.Ders - Anne, Babanne, Ananne"_s,
         u"https://www.youtube.com/results?search_query=miras+hukuku+anne+babaanne+anneanne"_s},
        {QT_TRANSLATE_NOOP("Addresses", "13.Ders - Tashihu'l Mesail Nedir?"), u"13.Ders - Tashihu'l Mesail Nedir?"_s,
         u"https://www.youtube.com/results?search_query=miras+hukuku+tashihul+mesail"_s},
        {QT_TRANSLATE_NOOP("Addresses", "14.Ders - Tashihu'l Mesail Nedir?"), u"14.Ders - Tashihu'l Mesail Nedir?"_s,
         u"https://www.youtube.com/results?search_query=miras+hukuku+tashihul+mesail"_s},
        {QT_TRANSLATE_NOOP("Addresses", "15.Ders - Adile, Avdliye Nedir?"), u"15.Ders - Adile, Avdliye Nedir?"_s,
         u"https://www.youtube.com/results?search_query=miras+hukuku+adile+avliye"_s},
        {QT_TRANSLATE_NOOP("Addresses", "16.Ders - Reddiye Nedir?"), u"16.Ders - Reddiye Nedir?"_s,
         u"https://www.youtube.com/results?search_query=miras+hukuku+reddiye"_s},
        {QT_TRANSLATE_NOOP("Addresses", "17.Ders - Asabe Kimdir?"), u"17.Ders - Asabe Kimdir?"_s,
         u"https://www.youtube.com/results?search_query=miras+hukuku+asabe+kimdir"_s},
    };
    return table;
}

} // namespace

QStringList lessonTitles(int languageCode)
{
    QStringList titles;
    for (const Lesson &lesson : lessons())
        titles << (languageCode == 1 ? QString::fromUtf8(lesson.title) : lesson.builtInTitle);
    return titles;
}

QStringList lessonTitles()
{
    QStringList titles;
    for (const Lesson &lesson : lessons())
        titles << QCoreApplication::translate("Addresses", lesson.title);
    return titles;
}

QUrl lessonAddress(int index)
{
    // Any index outside 0 to 16, such as -1 or 17, returns a default, empty QUrl instead of
    // reading past the table.
    if (index < 0 || index >= lessons().size())
        return {};
    return QUrl(lessons()[index].address);
}

// The publisher fills in its own site and contacts here; until then these are reserved
// example names that reach nobody.
QUrl programAddress()
{
    return QUrl(u"https://varzun.example.org/"_s);
}

QString downloadAddress()
{
    return u"https://varzun.example.org/indir"_s;
}

Contact programContact()
{
    // Only the name goes through translation; the telephone and email strings come back the same
    // in every language.
    return {QCoreApplication::translate("Addresses", "Varzun Program Ekibi"), u"0 (000) 000 00 00"_s,
            u"iletisim@varzun.example.org"_s};
}

Contact technicalSupport()
{
    return {QCoreApplication::translate("Addresses", "Varzun Teknik Destek"), u"0 (000) 000 00 01"_s,
            u"destek@varzun.example.org"_s};
}

} // namespace Addresses
