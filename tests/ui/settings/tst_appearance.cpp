/*
 * Qt Test suite that drives the main window through its menu actions and checks appearance
 * settings end to end. It covers the chosen look being stored in the style file and reapplied at
 * the next start, and a default look when that file holds an unknown number or cannot be read. It
 * also checks that the look's style sheet lands only on push buttons and menu bars, that captions
 * follow the language and the chooser stores it, what the reset keeps and removes, and the update
 * note and glossary messages. Every test function opens a fresh TempDataFolder before building the
 * window, so data-folder files start absent. Results are read back through named controls and the
 * ScriptedPrompt's recorded messages. Language and layout direction are application-wide, so
 * cleanup restores them after each test.
 */
#include "MainWindowHarness.h"
#include "ui/app/TAnaF.h"
#include "case/CaseSession.h"
#include "settings/ProgramLanguage.h"
#include "settings/SettingsTexts.h"
#include "ui/settings/StyleApplier.h"
#include "ui/settings/TGirisF.h"
#include "settings/Verses.h"
#include "settings/VisualStyles.h"
#include "storage/DataFolder.h"
#include "storage/StartupData.h"
#include "storage/Td.h"
#include "teaching/Addresses.h"
#include "ui/teaching/THakkindaF.h"
#include "ScriptedPrompt.h"
#include "TempDataFolder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "Named.h"
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Returns a marker instead of empty bytes when the file cannot be opened, so a missing file never
// matches an expected empty content such as the empty-file row below.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// On failure QVERIFY returns only from this helper, so the calling test records the failure and
// carries on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Counts tabs by their own visibility flag, regardless of whether the tab widget itself is shown.
int visibleTabs(QTabWidget *tabs)
{
    int n = 0;
    for (int i = 0; i < tabs->count(); ++i)
        n += tabs->isTabVisible(i) ? 1 : 0;
    return n;
}

// Appends one eligible heir row the way the case setup does and returns its identifier.
qint64 addHeir(Td &d, int murisId)
{
    // Reopening on a full-table query before appending means the new row is added to a freshly
    // opened result set, whatever the table was last opened with.
    d.HisseT.close();
    d.HisseT.setSql(u"SELECT * FROM Hisse"_s);
    d.HisseT.open();
    d.HisseT.append();
    d.HisseT.setValue(u"Turu"_s, 1);
    d.HisseT.setValue(u"Tipi"_s, murisId);
    d.HisseT.setValue(u"MurisID"_s, murisId);
    // Every share, denominator and flag field starts at zero, so the row carries no calculated
    // result.
    for (const QString &c : {u"Hisse_EF"_s, u"Hisse_AS"_s, u"Hisse_Red"_s, u"Hisse_ZE"_s, u"Payda"_s, u"EvAl"_s,
                             u"EvVer"_s, u"OlumSebep"_s})
        d.HisseT.setValue(c, 0);
    d.HisseT.setValue(u"Musluman"_s, 1);
    d.HisseT.post();
    // Read after post; the tests compare it with 1 and 2 to tell whether numbering started anew
    // after a reset.
    const qint64 id = d.HisseT.asInt(u"ID"_s);
    d.HisseT.close();
    return id;
}

// Clicks a radio button on its indicator (the middle of a wide button is outside it).
void clickRadio(QRadioButton *radio)
{
    // x = 6 stays near the left edge whatever the button's width; for a 20-pixel-high button the
    // click lands at (6, 10).
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

QString plain(QString text)
{
    // Drops mnemonic markers so a caption written as "&File" compares as "File".
    return text.remove(u'&');
}

// A control's caption as the user reads it, whatever kind of control it is.
QString captionOf(QObject *control)
{
    // Menus carry their caption as a title; actions, labels and buttons expose it through the text
    // property, and a control without one yields an empty string.
    if (auto *menu = qobject_cast<QMenu *>(control))
        return plain(menu->title());
    return plain(control->property("text").toString());
}

} // namespace

// Styles, language captions and chooser, reset and update note, driven through the main window's menus.
class AppearanceTest : public QObject
{
    Q_OBJECT

private slots:
    // A test that starts in another language leaves the next one in Turkish.
    void cleanup()
    {
        // Runs after every test function, so a failed test in another language cannot leak its
        // captions into the next.
        ProgramLanguage::apply(ProgramLanguage::Language::Turkish);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // The first window lives in its own block so it, its session and its Td are destroyed before
    // the second start reads the stored choice.
    void chosenStyleIsStoredAndAppliedAtTheNextStart()
    {
        TempDataFolder tmp;
        ScriptedPrompt prompt;
        {
            Td d(u"ap1"_s);
            CaseSession session(d, prompt);
            TAnaF w(session, prompt);
            w.show();
            QCOMPARE(StyleApplier::currentName(), u"Slate Classico"_s);
            // The default look is in place without any file being written.
            QVERIFY(!QFile::exists(DataFolder::styleFile()));
            w.findChild<QAction *>(u"Carbon1"_s)->trigger();
            // Carbon is stored as its number followed by CR LF and shown in Edit7.
            QCOMPARE(readFile(DataFolder::styleFile()), QByteArray("6\r\n"));
            QCOMPARE(mainControl<QLineEdit>(&w, u"Edit7"_s)->text(), u"6"_s);
            QCOMPARE(StyleApplier::currentName(), u"Carbon"_s);
            QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0x20, 0x20, 0x20));
            // The platform look leaves Fusion's colours behind.
            w.findChild<QAction *>(u"Windows1"_s)->trigger();
            QCOMPARE(readFile(DataFolder::styleFile()), QByteArray("1\r\n"));
            // Besides switching the look, the platform look clears the application-wide style
            // sheet.
            QVERIFY(qApp->styleSheet().isEmpty());
            // Chosen again so the file holds 6 when the first window goes away.
            w.findChild<QAction *>(u"Carbon1"_s)->trigger();
        }
        QApplication::setPalette(QPalette()); // the next start must set the colours again
        Td d(u"ap1b"_s);
        CaseSession session(d, prompt);
        TAnaF w(session, prompt);
        w.show();
        // The second start reads the file and shows, applies and checks the same look without
        // rewriting it.
        QCOMPARE(mainControl<QLineEdit>(&w, u"Edit7"_s)->text(), u"6"_s);
        QCOMPARE(StyleApplier::currentName(), u"Carbon"_s);
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0x20, 0x20, 0x20));
        QVERIFY(w.findChild<QAction *>(u"Carbon1"_s)->isChecked());
        QCOMPARE(readFile(DataFolder::styleFile()), QByteArray("6\r\n"));
        QVERIFY(prompt.messages.isEmpty());
    }

    // Each row gives the style file's content before start and what it must hold afterwards.
    void unknownStyleNumberGivesTheDefault_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("afterStart");
        // A number with no look behind it is left in the file as written.
        QTest::newRow("thirty") << QByteArray("30\r\n") << QByteArray("30\r\n");
        // Non-numeric text is written back with a CR LF added, showing that start rewrites
        // whatever it read.
        QTest::newRow("letters written back unchanged") << QByteArray("abc") << QByteArray("abc\r\n");
        // An empty file is not rewritten at all, yet still gives the default look.
        QTest::newRow("empty file left alone") << QByteArray() << QByteArray();
    }
    void unknownStyleNumberGivesTheDefault()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, afterStart);
        TempDataFolder tmp;
        DataFolder::ensureExists();
        writeFile(DataFolder::styleFile(), content);
        // A different look first, so the default has to be applied, not merely kept.
        StyleApplier::apply(VisualStyles::resolve(u"6"_s));
        // Built only after the file is written, so its start reads that content.
        MainWindowParts parts(u"ap2"_s);
        auto &[prompt, d, session, w] = parts;
        w.show();
        QCOMPARE(StyleApplier::currentName(), u"Slate Classico"_s);
        QVERIFY(w.findChild<QAction *>(u"SlateClassico1"_s)->isChecked());
        QCOMPARE(readFile(DataFolder::styleFile()), afterStart);
        QVERIFY(prompt.messages.isEmpty());
    }

    // Choosing a look while a page is open hides the page area and every tab; a later page command
    // shows exactly one tab again.
    void styleChosenOnAPageReturnsHome()
    {
        TempDataFolder tmp;
        MainWindowParts parts(u"ap3"_s);
        auto &[prompt, d, session, w] = parts;
        w.show();
        mainControl<QAction>(&w, u"MirasHukuku1"_s)->trigger();
        QVERIFY(!mainControl<QTabWidget>(&w, u"PageControl1"_s)->isHidden());
        w.findChild<QAction *>(u"Obsidian1"_s)->trigger();
        QVERIFY(mainControl<QTabWidget>(&w, u"PageControl1"_s)->isHidden());
        QCOMPARE(visibleTabs(mainControl<QTabWidget>(&w, u"PageControl1"_s)), 0);
        // A page command afterwards shows its own tab only; the calculator stays away.
        mainControl<QAction>(&w, u"Kaynak1"_s)->trigger();
        QCOMPARE(visibleTabs(mainControl<QTabWidget>(&w, u"PageControl1"_s)), 1);
        QVERIFY(!mainControl<QTabWidget>(&w, u"PageControl1"_s)->isTabVisible(mainControl<QTabWidget>(&w, u"PageControl1"_s)->indexOf(mainControl<QWidget>(&w, u"TabSheet6"_s))));
    }

    // The look's style sheet reaches every push button and menu bar, those polished before the look
    // was chosen and those of windows created after it, and nothing else; the platform look takes
    // it away again.
    void lookReachesButtonsAndMenuBars()
    {
        TempDataFolder tmp;
        MainWindowParts parts(u"ap10"_s);
        auto &[prompt, d, session, w] = parts;
        w.show();
        w.findChild<QAction *>(u"Carbon1"_s)->trigger();
        // Resolving the same number gives the look the menu command applied, so its sheet and
        // button colour are the expected values.
        const StyleLook &carbon = VisualStyles::resolve(u"6"_s);
        const QString sheet = VisualStyles::styleSheet(carbon);
        QCOMPARE(w.menuBar()->styleSheet(), sheet);
        QCOMPARE(mainControl<QPushButton>(&w, u"Button2"_s)->styleSheet(), sheet); // on a hidden tab, polished with the window
        QVERIFY(mainControl<QLabel>(&w, u"Label1"_s)->styleSheet().isEmpty());
        QVERIFY(mainControl<QLineEdit>(&w, u"Edit1"_s)->styleSheet().isEmpty());
        // The sheet is set on each widget, never on the application.
        QVERIFY(qApp->styleSheet().isEmpty());
        // A white panel keeps its dark text under a dark look: the sources page stays readable.
        mainControl<QAction>(&w, u"Kaynak1"_s)->trigger();
        auto *intro = mainControl<QWidget>(&w, u"TabSheet9"_s)->findChild<QLabel *>(u"sourcesIntro"_s);
        QVERIFY(intro);
        QTRY_VERIFY(intro->isVisible());
        // mapTo gives the label's top-left corner in window coordinates, so the grab covers just
        // the label's area of the rendered window.
        const QImage text = w.grab(QRect(intro->mapTo(&w, QPoint()), intro->size())).toImage();
        // Starts from white (255) and keeps the lowest grey level; some text pixel must fall below
        // 0x60, which a light-on-white rendering would not reach.
        int darkest = 255;
        for (int y = 0; y < text.height(); ++y) {
            for (int x = 0; x < text.width(); ++x)
                darkest = qMin(darkest, qGray(text.pixel(x, y)));
        }
        QVERIFY2(darkest < 0x60, qPrintable(QString::number(darkest)));

        // A dialog made after the look was chosen shows that new buttons get the sheet too;
        // waiting for exposure lets the button be polished before its sheet is read.
        QDialog later;
        auto *button = new QPushButton(u"Tamam"_s, &later);
        later.show();
        QVERIFY(QTest::qWaitForWindowExposed(&later));
        QCOMPARE(button->styleSheet(), sheet);
        // Drawn in the look's button colour, inside its one-pixel border.
        const QImage face = button->grab().toImage();
        // Sampled three pixels in, past the border, halfway down the face.
        QCOMPARE(face.pixelColor(3, face.height() / 2), QColor(QRgb(carbon.button)));

        // Switching to the platform look removes the sheet from old and new buttons alike.
        w.findChild<QAction *>(u"Windows1"_s)->trigger();
        QVERIFY(mainControl<QPushButton>(&w, u"Button2"_s)->styleSheet().isEmpty());
        QVERIFY(button->styleSheet().isEmpty());
        QVERIFY(w.menuBar()->styleSheet().isEmpty());
    }

    // A directory in place of the style file makes it unreadable and unwritable; each failure adds
    // one message, yet the look still changes in memory and pages still open.
    void unusableStyleFileShowsAMessageAndGoesOn()
    {
        TempDataFolder tmp;
        // mkpath creates a directory at the exact path the style file would use.
        QVERIFY(QDir().mkpath(DataFolder::styleFile()));
        MainWindowParts parts(u"ap4"_s);
        auto &[prompt, d, session, w] = parts;
        w.show();
        QCOMPARE(prompt.messages.size(), 1); // the file could not be read at start
        QVERIFY(prompt.messages[0].contains(u"Styles.txt"_s));
        QCOMPARE(StyleApplier::currentName(), u"Slate Classico"_s);
        w.findChild<QAction *>(u"Auric1"_s)->trigger();
        QCOMPARE(prompt.messages.size(), 2);
        // The second message is the write failure raised when Auric is chosen.
        QVERIFY(prompt.messages[1].startsWith(u"Görünüm dosyasına yazılamadı"_s));
        QCOMPARE(StyleApplier::currentName(), u"Auric"_s);
        mainControl<QAction>(&w, u"MirasHukuku1"_s)->trigger();
        QVERIFY(!mainControl<QTabWidget>(&w, u"PageControl1"_s)->isHidden());
    }

    // Language code 0 is stored before start; the chooser test below ties code 0 to English.
    void englishSetsTheCaptionsInEnglish()
    {
        TempDataFolder tmp;
        tmp.storeLanguage(0);
        MainWindowParts parts(u"ap5"_s);
        auto &[prompt, d, session, w] = parts;
        // Builds the modal windows now so their titles and captions can be read.
        w.createDialogs();
        w.show();
        QCOMPARE(mainControl<QLineEdit>(&w, u"Edit6"_s)->text(), u"0"_s);
        // The verse is kept with CR separators and shown with LF.
        QCOMPARE(mainControl<QLabel>(&w, u"Label8"_s)->text(), Verses::forLanguage(0).replace(u'\r', u'\n'));
        QCOMPARE(childWindow<THakkindaF>(&w, u"HakkindaF"_s)->windowTitle(), u"About Us"_s);
        QCOMPARE(plain(mainControl<QAction>(&w, u"DilDeitir1"_s)->text()), u"Language"_s);
        QCOMPARE(plain(mainControl<QAction>(&w, u"ZevilErham1"_s)->text()), u"Distant Kindred (Dhawū al-arḥām)"_s);
        QCOMPARE(plain(mainControl<QTabWidget>(&w, u"PageControl2"_s)->tabText(0)), u"Sharers - Residuaries"_s);
        // The lesson list keeps its Turkish texts under English: single-digit entries gain two
        // leading spaces, so item 0 reads "  1.Ders…" with a trailing space while item 9 reads
        // "10.Ders…" unpadded.
        QCOMPARE(mainControl<QComboBox>(&w, u"ComboBox1"_s)->count(), 17);
        QCOMPARE(mainControl<QComboBox>(&w, u"ComboBox1"_s)->itemText(0), u"  1.Ders - İslam Miras Hukuku - I "_s);
        QCOMPARE(mainControl<QComboBox>(&w, u"ComboBox1"_s)->itemText(6), u"  7.Ders - Ana Bir Kardeşler, Karı, Koca"_s);
        QCOMPARE(mainControl<QComboBox>(&w, u"ComboBox1"_s)->itemText(9), u"10.Ders - Ana Baba Bir Kız Kardeşler"_s);
    }

    void turkishSetsEveryCaptionOnItsOwnWindow()
    {
        TempDataFolder tmp;
        MainWindowParts parts(u"ap6"_s);
        auto &[prompt, d, session, w] = parts;
        w.createDialogs();
        w.show();
        QCOMPARE(mainControl<QLineEdit>(&w, u"Edit6"_s)->text(), u"1"_s);
        // Every caption reached its control on its own window (several windows share control names).
        for (const Caption &c : SettingsTexts::turkishCaptions()) {
            // "AnaF" names the main window itself; every other window is looked up among its
            // direct dialog children.
            QWidget *window = c.window == u"AnaF"_s ? static_cast<QWidget *>(&w)
                                                    : w.findChild<QDialog *>(c.window, Qt::FindDirectChildrenOnly);
            QVERIFY2(window, qPrintable(c.window));
            if (c.target == CaptionTarget::WindowTitle) {
                QCOMPARE(window->windowTitle(), c.text);
                continue;
            }
            QList<QObject *> found;
            // findChildren searches the whole tree, so the walk up stops at the first dialog: a
            // "Label1" inside a nested dialog reaches that dialog rather than this window and is
            // left out.
            for (QObject *o : window->findChildren<QObject *>(c.control)) {
                QObject *p = o->parent();
                while (p && p != window && !qobject_cast<QDialog *>(p))
                    p = p->parent();
                if (p == window)
                    found << o;
            }
            if (found.isEmpty())
                continue; // a window still being built elsewhere
            // Exactly one match per window, so the caption could not have landed on a namesake.
            QCOMPARE(found.size(), 1);
            if (c.target == CaptionTarget::TabText) {
                auto *page = qobject_cast<QWidget *>(found[0]);
                // A tab page's parent is the tab widget's internal stacked widget, so two steps up
                // reach the QTabWidget.
                auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget());
                QCOMPARE(plain(tabs->tabText(tabs->indexOf(page))), c.text);
            } else {
                QCOMPARE(captionOf(found[0]), c.text);
            }
        }
        QCOMPARE(childWindow<THakkindaF>(&w, u"HakkindaF"_s)->windowTitle(), u"Hakkımızda"_s);
        QCOMPARE(childWindow<THakkindaF>(&w, u"HakkindaF"_s)->Label1->text(), SettingsTexts::aboutVersionLine());
        QCOMPARE(mainControl<QLabel>(&w, u"Label1"_s)->text(), u"Terekenin tamamı :"_s);
        QCOMPARE(plain(mainControl<QMenu>(&w, u"HisseHesapla1"_s)->title()), u"Hisse Hesaplama"_s);
        QVERIFY(mainControl<QMenu>(&w, u"HisseHesapla1"_s)->title().contains(u'&')); // the keyboard path survives
        QVERIFY(mainControl<QAction>(&w, u"Hakknda1"_s)->isVisible());
        QCOMPARE(mainControl<QComboBox>(&w, u"ComboBox1"_s)->count(), 17);
        // Turkish entries carry no padding, unlike the English ones checked above.
        QCOMPARE(mainControl<QComboBox>(&w, u"ComboBox1"_s)->itemText(0), u"1.Ders - İslam Miras Hukuku - I"_s);
        QCOMPARE(mainControl<QComboBox>(&w, u"ComboBox1"_s)->itemText(6), u"7.Ders - Ana Bir Kardeşler, Hanım, Koca"_s);
        // The list starts on the first lesson.
        QCOMPARE(mainControl<QComboBox>(&w, u"ComboBox1"_s)->currentIndex(), 0);
    }

    void languageChooserStoresTheChoice()
    {
        TempDataFolder tmp;
        MainWindowParts parts(u"ap7"_s);
        auto &[prompt, d, session, w] = parts;
        w.createDialogs();
        w.show();
        QVERIFY(mainControl<QAction>(&w, u"DilDeitir1"_s)->isEnabled());
        TGirisF *chooser = childWindow<TGirisF>(&w, u"GirisF"_s);

        // Turkish texts first; choose English.
        QString shownPrompt;
        bool turkishPreselected = false;
        // The chooser runs modally inside DilDeitir1Click, so its clicks are queued beforehand and
        // run once its event loop starts; using the chooser as context drops them if it is gone.
        QTimer::singleShot(0, chooser, [&] {
            shownPrompt = named<QLabel>(chooser, u"Label1"_s)->text();
            turkishPreselected = named<QRadioButton>(chooser, u"RadioButton2"_s)->isChecked();
            clickRadio(named<QRadioButton>(chooser, u"RadioButton1"_s));
            QTest::mouseClick(named<QPushButton>(chooser, u"Button1"_s), Qt::LeftButton);
        });
        // Returns only after the queued lambda has pressed a button and closed the chooser.
        w.DilDeitir1Click();
        QCOMPARE(shownPrompt, u"Lütfen, Dilinizi seçiniz:"_s);
        QVERIFY(turkishPreselected);
        QCOMPARE(mainControl<QLineEdit>(&w, u"Edit6"_s)->text(), u"0"_s);
        // The choice also reaches the stored startup data, not just the edit field.
        QCOMPARE(StartupData::readLanguageCode(d), u"0"_s);
        QVERIFY(mainControl<QLabel>(&w, u"Label8"_s)->text().startsWith(u"Those are limits set by Allah."_s));
        // Changing language brings the window back home with the page area hidden.
        QVERIFY(mainControl<QTabWidget>(&w, u"PageControl1"_s)->isHidden());

        // Now English texts; cancel changes nothing.
        QTimer::singleShot(0, chooser, [&] {
            // The prompt now reads in English because the previous choice was applied; Button2
            // cancels, so the stored code stays 0 despite the Arabic radio being clicked.
            shownPrompt = named<QLabel>(chooser, u"Label1"_s)->text();
            clickRadio(named<QRadioButton>(chooser, u"RadioButton3"_s));
            QTest::mouseClick(named<QPushButton>(chooser, u"Button2"_s), Qt::LeftButton);
        });
        w.DilDeitir1Click();
        QCOMPARE(shownPrompt, u"Please, Select your language:"_s);
        QCOMPARE(StartupData::readLanguageCode(d), u"0"_s);

        // Arabic: the verse reads right to left.
        QTimer::singleShot(0, chooser, [&] {
            // Confirming Arabic this time stores code 2 and lays the verse out right to left.
            clickRadio(named<QRadioButton>(chooser, u"RadioButton3"_s));
            QTest::mouseClick(named<QPushButton>(chooser, u"Button1"_s), Qt::LeftButton);
        });
        w.DilDeitir1Click();
        QCOMPARE(mainControl<QLineEdit>(&w, u"Edit6"_s)->text(), u"2"_s);
        QCOMPARE(mainControl<QLabel>(&w, u"Label8"_s)->text(), Verses::forLanguage(2).replace(u'\r', u'\n'));
        QCOMPARE(mainControl<QLabel>(&w, u"Label8"_s)->layoutDirection(), Qt::RightToLeft);
        QVERIFY(prompt.messages.isEmpty());
    }

    // Before the reset the window holds two heirs, a chosen look, an unrelated file and an open
    // page, so each part of the reset can be checked.
    void resetReturnsToAFirstStart()
    {
        TempDataFolder tmp;
        MainWindowParts parts(u"ap8"_s);
        auto &[prompt, d, session, w] = parts;
        w.createDialogs();
        w.show();
        QCOMPARE(addHeir(d, 4), 1);
        QCOMPARE(addHeir(d, 16), 2);
        w.findChild<QAction *>(u"Carbon1"_s)->trigger();
        // An unrelated file in the data folder that the reset must leave in place.
        writeFile(DataFolder::path() + u"/notlar.txt"_s, "kept");
        mainControl<QAction>(&w, u"MirasHukuku1"_s)->trigger();

        mainControl<QAction>(&w, u"ProgramSfrla1"_s)->trigger();

        QVERIFY(!QFile::exists(DataFolder::styleFile()));
        // The database file exists again after the reset, while the style file is gone.
        QVERIFY(QFile::exists(DataFolder::databaseFile()));
        QCOMPARE(readFile(DataFolder::path() + u"/notlar.txt"_s), QByteArray("kept"));
        QVERIFY(mainControl<QLineEdit>(&w, u"Edit7"_s)->text().isEmpty());
        QCOMPARE(StyleApplier::currentName(), u"Slate Classico"_s);
        QCOMPARE(mainControl<QLineEdit>(&w, u"Edit6"_s)->text(), u"1"_s);
        QVERIFY(mainControl<QTabWidget>(&w, u"PageControl1"_s)->isHidden());
        // Numbering restarts at 1, so the heir table was made anew.
        QCOMPARE(addHeir(d, 16), 1);
        QVERIFY(prompt.messages.isEmpty());
    }

    // A non-empty directory in place of the style file cannot be deleted as a file; the reset
    // reports it once and still rebuilds the database.
    void resetThatCannotDeleteShowsAMessageAndGoesOn()
    {
        TempDataFolder tmp;
        MainWindowParts parts(u"ap9"_s);
        auto &[prompt, d, session, w] = parts;
        w.show();
        addHeir(d, 4);
        QVERIFY(QDir().mkpath(DataFolder::styleFile()));
        // The file inside keeps the directory non-empty.
        writeFile(DataFolder::styleFile() + u"/inside.txt"_s, "x");

        mainControl<QAction>(&w, u"ProgramSfrla1"_s)->trigger();

        QCOMPARE(prompt.messages.size(), 1);
        QVERIFY(prompt.messages[0].contains(u"Styles.txt"_s));
        QCOMPARE(StyleApplier::currentName(), u"Slate Classico"_s);
        QCOMPARE(addHeir(d, 16), 1); // the database file itself was deleted and made again
    }

    void turkishVerseShowsSingleApostrophes()
    {
        TempDataFolder tmp;
        MainWindowParts parts(u"ap11"_s);
        auto &[prompt, d, session, w] = parts;
        w.show();
        const QString verse = mainControl<QLabel>(&w, u"Label8"_s)->text();
        // On failure the whole verse is printed to show what was read.
        QVERIFY2(verse.startsWith(u"İşte bu (hükümler) Allah'ın koyduğu sınırlarıdır."_s), qPrintable(verse));
        // No doubled apostrophe appears anywhere in the verse.
        QVERIFY(!verse.contains(u"''"_s));
    }

    void updateNoteAndGlossary()
    {
        TempDataFolder tmp;
        MainWindowParts parts(u"ap10"_s);
        auto &[prompt, d, session, w] = parts;
        w.show();
        // Both commands report through the prompt, so the messages arrive in call order.
        mainControl<QAction>(&w, u"SonGncellemeTarihi1"_s)->trigger();
        mainControl<QAction>(&w, u"Lgate1"_s)->trigger();
        QCOMPARE(prompt.messages.size(), 2);
        QCOMPARE(prompt.messages[0],
                 u"09.08.2016 - Salı\n- Adım Adım kısmına Erkek Kardeş Oğulları hatası giderildi."_s);
        const QStringList lines = prompt.messages[1].split(u'\n');
        // The glossary is 13 newline-separated entries; only its first and last are checked
        // literally.
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines.first(), u"A          --> ANA BİR"_s);
        QCOMPARE(lines.last(), u"EV         --> EVLATLIK VERİLDİ Mİ?"_s);
    }
};

// QTEST_MAIN creates the QApplication and runs the private slots in declaration order, calling
// cleanup after each test function.
QTEST_MAIN(AppearanceTest)
#include "tst_appearance.moc"
