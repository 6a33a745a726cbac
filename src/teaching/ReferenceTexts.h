#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A clickable heir name of the "Eshabül Varzun" page and the teaching window it opens.
struct HeirLink
{
    QString label;  // object name of the label
    QString text;   // its caption
    QString window; // object name of the teaching window
};

// A person named on the sources page.
struct SourcePerson
{
    QString name, title;
};

// The teaching texts of the main window's reference pages, the glossary, the about window and the
// sources page. The long texts are plain text with one empty line between paragraphs.
namespace ReferenceTexts {

QString mirasHukuku();            // page "İslam Miras Hukuku": eight numbered sections
QString eshabulVarzunHeading();   // "• ESHAB'I VARZUN"
QString eshabulVarzunIntro();     // introduction above the eleven heir names
const QList<HeirLink> &heirLinks(); // the eleven heir names in page order
QString asabe();                  // page "Asabe"
QString zevilErham();             // page "Zevi'l Erham"

QStringList glossaryLines();      // the 13 lines of "Lügatçe"
QString glossary();               // the same lines joined by carriage returns

// About window: the centred lines from the top; the link, the contact rows and the heading
// "Teknik Destek için" sit between them as the window places them.
QString aboutCaption();           // "Hakkında"
QString aboutCountry();           // "TÜRKİYE"
QString technicalSupportHeading();

// Sources page.
QString sourcesIntro();
QList<SourcePerson> sourcePersons();
QString institution();
QString lessonPrompt();
QString complaintLine();

} // namespace ReferenceTexts
