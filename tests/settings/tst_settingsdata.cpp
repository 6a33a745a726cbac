/*
 * Tests the settings data. A stored number picks one of 29 numbered looks, falling back to Slate
 * Classico, and each look is checked for readable colour contrast. The style file is written as a
 * single CRLF-ended line. DataReset deletes only the program's own files and reports those it
 * could not delete. Also covered: the language chooser texts, the version captions and the single
 * settings row that holds the language code. File tests create a TempDataFolder and call
 * DataFolder::ensureExists before writing, so every DataFolder path points into a scratch folder
 * for that test only.
 */
#include "ProgramVersion.h"
#include "settings/DataReset.h"
#include "settings/LanguageSetting.h"
#include "settings/SettingsTexts.h"
#include "settings/StyleFile.h"
#include "settings/VisualStyles.h"
#include "storage/DataFolder.h"
#include "storage/Td.h"
#include "storage/VarzunError.h"
#include "TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// QVERIFY here returns only from writeFile on failure, while the failure is still recorded for the
// running test.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A missing file reads as "<missing>", so comparisons fail with a visible text instead of
    // matching an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Relative luminance of a 0xRRGGBB colour.
double luminance(quint32 rgb)
{
    double sum = 0;
    // The weights run blue, green, red because i = 0 takes the low byte, which is blue in
    // 0xRRGGBB.
    const double weights[] = {0.0722, 0.7152, 0.2126}; // blue, green, red
    for (int i = 0; i < 3; ++i) {
        // For example, a channel of 0x80 gives 128/255 ≈ 0.502. That is above 0.03928, so it is
        // linearised as ((0.502 + 0.055)/1.055)^2.4 ≈ 0.216.
        const double c = double((rgb >> (8 * i)) & 0xff) / 255.0;
        sum += weights[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}

double contrast(quint32 a, quint32 b)
{
    const double la = luminance(a), lb = luminance(b);
    // These are the relative luminance and contrast ratio formulas of WCAG. The +0.05 keeps black
    // finite, so white on black gives 1.05/0.05 = 21 and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// The style table and file, the reset's file rules, the chooser texts and the stored language code.
class SettingsDataTest : public QObject
{
    Q_OBJECT

private slots:
    void styleNumbers_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("command");
        // Command strings are compared character for character, exactly as the table holds them.
        QTest::newRow("Windows") << u"1"_s << u"Windows"_s << u"Windows1"_s;
        QTest::newRow("Carbon") << u"6"_s << u"Carbon"_s << u"Carbon1"_s;
        QTest::newRow("Luna") << u"17"_s << u"Luna"_s << u"Lna1"_s;
        QTest::newRow("TabletDark") << u"28"_s << u"TabletDark"_s << u"abletDark1"_s;
        QTest::newRow("Turquoise Gray") << u"29"_s << u"Turquoise Gray"_s << u"urquoiseGray1"_s;
        // Only a bare decimal from 1 to 29 selects a look. 30, letters, empty, 0, "06" and " 6"
        // all fall back to Slate Classico.
        QTest::newRow("thirty") << u"30"_s << u"Slate Classico"_s << u"SlateClassico1"_s;
        QTest::newRow("letters") << u"abc"_s << u"Slate Classico"_s << u"SlateClassico1"_s;
        QTest::newRow("empty") << QString() << u"Slate Classico"_s << u"SlateClassico1"_s;
        QTest::newRow("zero") << u"0"_s << u"Slate Classico"_s << u"SlateClassico1"_s;
        QTest::newRow("leading zero") << u"06"_s << u"Slate Classico"_s << u"SlateClassico1"_s;
        QTest::newRow("leading blank") << u" 6"_s << u"Slate Classico"_s << u"SlateClassico1"_s;
    }
    void styleNumbers()
    {
        QFETCH(QString, stored);
        QFETCH(QString, name);
        QFETCH(QString, command);
        const StyleLook &look = VisualStyles::resolve(stored);
        QCOMPARE(look.name, name);
        QCOMPARE(look.command, command);
    }

    void tableIsCompleteAndReadable()
    {
        const QList<StyleLook> &all = VisualStyles::all();
        // The table has 29 looks, numbered 1 to 29 by position.
        QCOMPARE(all.size(), 29);
        QSet<QString> names, commands;
        for (int i = 0; i < all.size(); ++i) {
            const StyleLook &look = all[i];
            QCOMPARE(look.number, i + 1);
            names << look.name;
            commands << look.command;
            // Only the look named Windows is the platform look, and it gets no style sheet.
            QCOMPARE(look.platformLook, look.name == u"Windows"_s);
            if (look.platformLook) {
                QVERIFY(VisualStyles::styleSheet(look).isEmpty());
                continue;
            }
            // Each of the four text/background pairs needs a contrast ratio of at least 4.5.
            QVERIFY2(contrast(look.windowText, look.window) >= 4.5, qPrintable(look.name));
            QVERIFY2(contrast(look.windowText, look.base) >= 4.5, qPrintable(look.name));
            QVERIFY2(contrast(look.buttonText, look.button) >= 4.5, qPrintable(look.name));
            QVERIFY2(contrast(look.highlightedText, look.highlight) >= 4.5, qPrintable(look.name));
            // Looks named dark are dark, looks named light are light.
            for (const QString &word : {u"Dark"_s, u"Night"_s, u"Black"_s, u"Carbon"_s, u"Obsidian"_s, u"Graphite"_s})
                if (look.name.contains(word))
                    QVERIFY2(luminance(look.window) < 0.05, qPrintable(look.name));
            for (const QString &word : {u"Light"_s, u"Classico"_s, u"Silver"_s, u"Luna"_s})
                if (look.name.contains(word))
                    QVERIFY2(luminance(look.window) > 0.6, qPrintable(look.name));
            // A '%' left in the sheet would be an unfilled QString::arg placeholder.
            const QString sheet = VisualStyles::styleSheet(look);
            QVERIFY(sheet.contains(u"QPushButton{"_s));
            QVERIFY(!sheet.contains(u'%'));
        }
        // The sets drop duplicates, so 29 entries means every name and every command is distinct.
        QCOMPARE(names.size(), 29);
        QCOMPARE(commands.size(), 29);
    }

    void styleFileLines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("firstLine");
        // readFirstLine strips CR LF or LF, ignores later lines, returns even a non-number as it
        // is, and gives an empty string for an empty file.
        QTest::newRow("number with CR LF") << QByteArray("6\r\n") << u"6"_s;
        QTest::newRow("number without line end") << QByteArray("26") << u"26"_s;
        QTest::newRow("unix line end and more lines") << QByteArray("30\nabc\n") << u"30"_s;
        QTest::newRow("letters") << QByteArray("abc\r\n7\r\n") << u"abc"_s;
        QTest::newRow("empty file") << QByteArray() << QString();
    }
    void styleFileLines()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, firstLine);
        TempDataFolder tmp;
        DataFolder::ensureExists();
        writeFile(DataFolder::styleFile(), content);
        QVERIFY(StyleFile::exists());
        QCOMPARE(StyleFile::readFirstLine(), firstLine);
    }

    void styleFileIsOneLineWithCrLf()
    {
        TempDataFolder tmp;
        DataFolder::ensureExists();
        // In a fresh data folder no style file exists yet.
        QVERIFY(!StyleFile::exists());
        // write replaces the whole file, leftover line included, with one line ended by CR LF, and
        // writes letters unchecked.
        writeFile(DataFolder::styleFile(), "12\r\nleftover line\r\n");
        StyleFile::write(u"6"_s);
        QCOMPARE(readFile(DataFolder::styleFile()), QByteArray("6\r\n"));
        StyleFile::write(u"abc"_s);
        QCOMPARE(readFile(DataFolder::styleFile()), QByteArray("abc\r\n"));
    }

    void unusableStyleFileThrows()
    {
        // A folder in place of the file cannot be read or written, even by root.
        TempDataFolder tmp;
        // mkpath makes a directory at the style file's path, and exists() is still true, so it
        // tests only that the path is present.
        QVERIFY(QDir().mkpath(DataFolder::styleFile()));
        QVERIFY(StyleFile::exists());
        QVERIFY_THROWS_EXCEPTION(VarzunError, StyleFile::readFirstLine());
        // try/catch is used instead of QVERIFY_THROWS_EXCEPTION so the message can be checked for
        // the file name.
        try {
            StyleFile::write(u"6"_s);
            QFAIL("writing into a folder succeeded");
        } catch (const VarzunError &e) {
            QVERIFY(e.message().contains(u"Styles.txt"_s));
        }
    }

    void resetDeletesOnlyTheProgramsFiles()
    {
        TempDataFolder tmp;
        // Td takes a connection name, here "reset1", distinct from the one in the other reset
        // test.
        Td d(u"reset1"_s);
        DataFolder::ensureExists();
        d.createDatabaseFile(DataFolder::databaseFile());
        d.openConnection(DataFolder::databaseFile());
        writeFile(DataFolder::styleFile(), "6\r\n");
        // The "-wal" file sits beside the database and must be deleted with it.
        writeFile(DataFolder::databaseFile() + u"-wal"_s, "stale journal");
        const QString folder = DataFolder::path();
        // A foreign file, a Styles.txt in a subfolder and a Styles.txt outside the data folder
        // must all survive.
        writeFile(folder + u"/notlar.txt"_s, "kept");
        QVERIFY(QDir().mkpath(folder + u"/yedek"_s));
        writeFile(folder + u"/yedek/Styles.txt"_s, "5\r\n");
        writeFile(tmp.root() + u"/Styles.txt"_s, "4\r\n");

        DataReset::deleteDataFiles(d);

        // The reset leaves the connection closed.
        QVERIFY(!d.isOpen());
        QVERIFY(!QFile::exists(DataFolder::databaseFile()));
        QVERIFY(!QFile::exists(DataFolder::databaseFile() + u"-wal"_s));
        QVERIFY(!QFile::exists(DataFolder::styleFile()));
        QCOMPARE(readFile(folder + u"/notlar.txt"_s), QByteArray("kept"));
        QCOMPARE(readFile(folder + u"/yedek/Styles.txt"_s), QByteArray("5\r\n"));
        QCOMPARE(readFile(tmp.root() + u"/Styles.txt"_s), QByteArray("4\r\n"));

        // Nothing left to delete is no error.
        DataReset::deleteDataFiles(d);
    }

    void resetReportsWhatItCouldNotDelete()
    {
        TempDataFolder tmp;
        Td d(u"reset2"_s);
        DataFolder::ensureExists();
        d.createDatabaseFile(DataFolder::databaseFile());
        // A non-empty folder sits where the style file should be, so it cannot be deleted as a
        // file.
        QVERIFY(QDir().mkpath(DataFolder::styleFile()));
        writeFile(DataFolder::styleFile() + u"/inside.txt"_s, "x");
        try {
            DataReset::deleteDataFiles(d);
            QFAIL("a folder named like the style file was deleted");
        } catch (const VarzunError &e) {
            // Only the failed path is reported. The database was deleted, so its name must not
            // appear.
            QVERIFY(e.message().contains(u"Styles.txt"_s));
            QVERIFY(!e.message().contains(u"Varzun4.mdb"_s));
        }
        // The other file was still deleted, and the folder was left as it was.
        QVERIFY(!QFile::exists(DataFolder::databaseFile()));
        // The folder and its content survive the failed deletion.
        QVERIFY(QFile::exists(DataFolder::styleFile() + u"/inside.txt"_s));
    }

    void chooserTexts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("changes");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("goOn");
        QTest::addColumn<int>("preselected");
        // An empty code counts as English, and the preselected entry equals the language code. An
        // unknown code yields no texts, so the chooser changes nothing.
        QTest::newRow("empty counts as English") << QString() << true << u"Please, Select your language:"_s
                                                 << u"Next"_s << 0;
        QTest::newRow("English") << u"0"_s << true << u"Please, Select your language:"_s << u"Next"_s << 0;
        QTest::newRow("Turkish") << u"1"_s << true << u"Lütfen, Dilinizi seçiniz:"_s << u"İleri"_s << 1;
        QTest::newRow("Arabic") << u"2"_s << true << u"من فضلك، اختيار لغتك."_s << u"التالي"_s << 2;
        QTest::newRow("unknown code") << u"7"_s << false << QString() << QString() << 0;
    }
    void chooserTexts()
    {
        QFETCH(QString, code);
        QFETCH(bool, changes);
        QFETCH(QString, prompt);
        QFETCH(QString, goOn);
        QFETCH(int, preselected);
        const std::optional<ChooserTexts> texts = SettingsTexts::chooser(code);
        QCOMPARE(texts.has_value(), changes);
        if (!changes)
            return;
        QCOMPARE(texts->prompt, prompt);
        QCOMPARE(texts->goOn, goOn);
        QCOMPARE(texts->preselected, preselected);
    }

    // The caption and the about window's title line carry the build's version (project(VERSION));
    // for version 2.0 the caption is the one the program has always shown, two blanks included.
    void versionTexts()
    {
        // Two blanks stand before "Programı".
        QCOMPARE(SettingsTexts::mainWindowCaption(u"2.0"_s), u"İSLAM MİRAS HUKUKU - VARZUN  Programı ver 2.0"_s);
        QCOMPARE(SettingsTexts::aboutVersionLine(u"2.0"_s), u"VARZUN PROGRAMI Ver 2.0"_s);
        QCOMPARE(SettingsTexts::mainWindowCaption(u"2.1"_s), u"İSLAM MİRAS HUKUKU - VARZUN  Programı ver 2.1"_s);

        // VARZUN_PROJECT_VERSION comes from the build, and the argument-free overloads must use
        // the same version.
        const QString version = QString::fromLatin1(VARZUN_PROJECT_VERSION);
        QCOMPARE(QString::fromLatin1(ProgramVersion::text), version);
        QCOMPARE(SettingsTexts::mainWindowCaption(), SettingsTexts::mainWindowCaption(version));
        QCOMPARE(SettingsTexts::aboutVersionLine(), SettingsTexts::aboutVersionLine(version));
        // The Turkish captions set the same texts.
        int found = 0;
        for (const Caption &c : SettingsTexts::turkishCaptions()) {
            // The main window title and the about window's Label1 must match the generated texts.
            // Exactly two matching entries are expected in total.
            if (c.window == u"AnaF"_s && c.target == CaptionTarget::WindowTitle) {
                QCOMPARE(c.text, SettingsTexts::mainWindowCaption(version));
                ++found;
            }
            if (c.window == u"HakkindaF"_s && c.control == u"Label1"_s) {
                QCOMPARE(c.text, SettingsTexts::aboutVersionLine(version));
                ++found;
            }
        }
        QCOMPARE(found, 2);
    }

    void languageCodeIsStoredInTheSingleRow()
    {
        Td d(u"lang1"_s);
        // An in-memory database keeps the test off the disk.
        d.openInMemory();
        QCOMPARE(LanguageSetting::store(d, 0), u"0"_s);
        // store returns the code it stored as text, and a second store overwrites the first
        // instead of adding a row.
        QCOMPARE(LanguageSetting::store(d, 2), u"2"_s);
        d.AyarlarT.setSql(u"SELECT * FROM Ayarlar"_s);
        d.AyarlarT.open();
        // One row holding the last value, 2.
        QCOMPARE(d.AyarlarT.recordCount(), 1);
        QCOMPARE(d.AyarlarT.asInt(u"Dil"_s), 2);
        d.AyarlarT.close();
    }
};

QTEST_GUILESS_MAIN(SettingsDataTest)
#include "tst_settingsdata.moc"
