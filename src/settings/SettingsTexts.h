#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The texts of the language chooser for one language code.
struct ChooserTexts
{
    QString prompt, english, turkish, arabic, goOn, cancel;
    int preselected; // 0 English, 1 Turkish, 2 Arabic
};

// Which property of a control a caption sets.
enum class CaptionTarget {
    Text,        // a label, button or radio button text, a menu command or a menu title
    WindowTitle, // the caption of the window itself (no control)
    TabText,     // the tab caption of a page, named by the page
};

// One caption set for the Turkish language code: the window's object name, the control's object
// name inside that window, and the text.
struct Caption
{
    QString window;
    QString control;
    CaptionTarget target;
    QString text;
};

// The fixed texts of the settings menu: language chooser, Turkish captions and the update note.
namespace SettingsTexts {

// The three title lines of the language chooser, in every language.
QStringList chooserTitles();
// The chooser's texts for the code held in the language field: empty or "0", "1", "2";
// any other text leaves the chooser as it is (no value).
std::optional<ChooserTexts> chooser(const QString &code);
// The captions set when the language code is 1, in the order they are applied.
const QList<Caption> &turkishCaptions();
// The same captions in the program's current language.
QList<Caption> captions();
// The message of "Son Güncelleme Tarihi": two lines joined by a carriage return.
QString updateNote();

// The main window's caption and the about window's title line for a version ("2.0"); the program
// shows them for its own version (ProgramVersion::text). In the program's current language.
QString mainWindowCaption(const QString &version);
QString aboutVersionLine(const QString &version);
// The same for the version this build declares.
QString mainWindowCaption();
QString aboutVersionLine();

} // namespace SettingsTexts
