#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// Every address and contact the program shows: the 17 video lessons, the program's web and
// download addresses and the two contact rows of the about window and the sources page.
namespace Addresses {

constexpr int lessonCount = 17;

// The items of the lessons list: the Turkish titles for language code 1, the window's built-in
// items (same titles, other spacing) for any other code.
QStringList lessonTitles(int languageCode);
// The titles in the program's current language.
QStringList lessonTitles();
// The video address of the lesson at this position of the list (0 to 16); an empty address otherwise.
QUrl lessonAddress(int index);

QUrl programAddress();
QString downloadAddress();

struct Contact
{
    QString name, telephone, email;
};
Contact programContact();
Contact technicalSupport();

} // namespace Addresses
