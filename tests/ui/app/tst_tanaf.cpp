/*
 * Qt Test cases for the main window's start-up and first use. Each test holds a TempDataFolder for
 * its whole run, builds a MainWindowParts whose four members are bound by reference as prompt, d,
 * session and w, and finds controls by object name. The tests cover the default fields and heir
 * lists, recovery from an unreadable database file, and the menu commands that switch pages. A
 * ModalScript answers the modal windows as they open, and the prompt's collected messages show
 * whether the program complained.
 */
#include "MainWindowHarness.h"
#include "ui/app/ProgramIdentity.h"
#include "ui/app/TAnaF.h"
#include "case/CaseSession.h"
#include "ui/results/TBilgiF.h"
#include "settings/SettingsTexts.h"
#include "settings/ProgramLanguage.h"
#include "settings/Verses.h"
#include "storage/DataFolder.h"
#include "storage/Td.h"
#include "ModalScript.h"
#include "ScriptedPrompt.h"
#include "TempDataFolder.h"
#include "ui/teaching/ClickableLabel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "Named.h"

using namespace Qt::StringLiterals;

// Start-up of the main window: database, hidden fields, heir lists and the page commands.
class TAnaFTest : public QObject
{
    Q_OBJECT

    static int visibleTabs(QTabWidget *tabs)
    {
        // Counts the tabs whose own visibility flag is set, which is separate from whether the tab
        // widget itself is hidden; for example, five tabs with one left visible give 1.
        int n = 0;
        for (int i = 0; i < tabs->count(); ++i)
            n += tabs->isTabVisible(i) ? 1 : 0;
        return n;
    }

private slots:
    // A test that starts in another language leaves the next one in Turkish.
    void cleanup()
    {
        // Runs after every test function and every data row, so the English row of
        // windowsOpenOnFirstUse cannot leave its language or layout direction behind for the next
        // test.
        ProgramLanguage::apply(ProgramLanguage::Language::Turkish);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void startupShowsHomePageAndLists()
    {
        TempDataFolder tmp;
        MainWindowParts parts(u"ui1"_s);
        auto &[prompt, d, session, w] = parts;
        // Only this test builds the dialogs up front; windowsOpenOnFirstUse checks that without
        // this call no dialog exists until one is opened.
        w.createDialogs();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(prompt.messages.isEmpty());
        QVERIFY(QFile::exists(DataFolder::databaseFile()));
        QVERIFY(w.findChild<QTabWidget *>(u"PageControl1"_s)->isHidden());
        // Edit6 mirrors the language code: 1 here with nothing stored, and 0 when language 0 is
        // stored or English is chosen.
        QCOMPARE(mainControl<QLineEdit>(&w, u"Edit6"_s)->text(), u"1"_s);
        // The verse text is compared with carriage returns turned into newlines, the form the
        // label is expected to show.
        QCOMPARE(mainControl<QLabel>(&w, u"Label8"_s)->text(), Verses::forLanguage(1).replace(u'\r', u'\n'));
        // All five amount fields start at zero.
        for (QLineEdit *e : {mainControl<QLineEdit>(&w, u"Edit1"_s), mainControl<QLineEdit>(&w, u"Edit2"_s), mainControl<QLineEdit>(&w, u"Edit3"_s), mainControl<QLineEdit>(&w, u"Edit4"_s), mainControl<QLineEdit>(&w, u"Edit5"_s)})
            QCOMPARE(e->text(), u"0"_s);
        QVERIFY(mainControl<QCheckBox>(&w, u"CheckBox1"_s)->isChecked() && mainControl<QCheckBox>(&w, u"CheckBox6"_s)->isChecked());
        QVERIFY(mainControl<QRadioButton>(&w, u"RadioButton1"_s)->isChecked());

        auto *g2 = w.findChild<QTableWidget *>(u"StringGrid2"_s);
        auto *g3 = w.findChild<QTableWidget *>(u"StringGrid3"_s);
        QCOMPARE(g2->rowCount(), 25);
        QCOMPARE(g3->rowCount(), 55);
        // Rows are zero-based, so row 6 is the seventh line and row 33 is the thirty-fourth,
        // matching the 34 in its second column; row 54 is the last of 55.
        QCOMPARE(g2->item(6, 0)->text(), u"7"_s);
        QCOMPARE(g2->item(6, 1)->text(), u"7"_s);
        QCOMPARE(g3->item(33, 0)->text(), u"102"_s);
        QCOMPARE(g3->item(33, 1)->text(), u"34"_s);
        QCOMPARE(g3->item(33, 2)->text(), u"(AB) Amcasının Kızı"_s);
        QCOMPARE(g3->item(54, 0)->text(), u"101"_s);
        QVERIFY(g2->isColumnHidden(0));
        QCOMPARE(g2->horizontalHeaderItem(2)->text(), u"VARİS LİSTESİ"_s);
        QCOMPARE(g3->horizontalHeaderItem(1)->text(), u"NO"_s);

        // Running the show step again leaves the same state.
        w.FormShow();
        // A second FormShow must not fill the lists again, so the counts stay at 25 and 55 rather
        // than doubling.
        QCOMPARE(g2->rowCount(), 25);
        QCOMPARE(g3->rowCount(), 55);
        QCOMPARE(mainControl<QLineEdit>(&w, u"Edit6"_s)->text(), u"1"_s);
        QVERIFY(prompt.messages.isEmpty());
    }

    void englishVerseForLanguageZero()
    {
        TempDataFolder tmp;
        tmp.storeLanguage(0);
        MainWindowParts parts(u"ui2"_s);
        auto &[prompt, d, session, w] = parts;
        w.show();
        QCOMPARE(mainControl<QLineEdit>(&w, u"Edit6"_s)->text(), u"0"_s);
        QVERIFY(mainControl<QLabel>(&w, u"Label8"_s)->text().startsWith(u"Those are limits set by Allah."_s));
    }

    void brokenDatabaseLeavesTheProgramUsable()
    {
        TempDataFolder tmp;
        // The folder must exist first because QFile::open does not create missing directories.
        DataFolder::ensureExists();
        QFile f(DataFolder::databaseFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a database");
        f.close();
        MainWindowParts parts(u"ui3"_s);
        auto &[prompt, d, session, w] = parts;
        w.show();
        // Exactly one message, naming the database file, then the start-up goes on: the heir list
        // is still filled and a page command still opens the pages.
        QCOMPARE(prompt.messages.size(), 1);
        QVERIFY(prompt.messages.first().contains(u"Varzun4.mdb"_s));
        QCOMPARE(w.findChild<QTableWidget *>(u"StringGrid2"_s)->rowCount(), 25);
        mainControl<QAction>(&w, u"MirasHukuku1"_s)->trigger();
        QVERIFY(!mainControl<QTabWidget>(&w, u"PageControl1"_s)->isHidden());
    }

    void pageCommandsShowExactlyOneTab()
    {
        TempDataFolder tmp;
        MainWindowParts parts(u"ui4"_s);
        auto &[prompt, d, session, w] = parts;
        w.show();
        auto *pages = mainControl<QTabWidget>(&w, u"PageControl1"_s);
        // Pairs each menu command with the tab it should bring up; fromUtf16 turns the char16_t
        // literals into QStrings for the name lookup.
        const auto command = [&w](const char16_t *action, const char16_t *tab) {
            return QPair<QAction *, QWidget *>(mainControl<QAction>(&w, QString::fromUtf16(action)),
                                               mainControl<QWidget>(&w, QString::fromUtf16(tab)));
        };
        const QList<QPair<QAction *, QWidget *>> commands = {
            command(u"MirasHukuku1", u"TabSheet2"), command(u"EshablVarzun1", u"TabSheet3"),
            command(u"ASABE1", u"TabSheet4"),       command(u"ZevilErham1", u"TabSheet5"),
            command(u"Kaynak1", u"TabSheet9")};
        for (const auto &[action, tab] : commands) {
            // Each command hides every other tab, the calculator's included.
            pages->setTabVisible(pages->indexOf(mainControl<QWidget>(&w, u"TabSheet6"_s)), true);
            action->trigger();
            QVERIFY(!pages->isHidden());
            QCOMPARE(visibleTabs(pages), 1);
            QCOMPARE(pages->currentWidget(), tab);
            QVERIFY(pages->isTabVisible(pages->indexOf(tab)));
        }
        // Opening the "Ana Sayfa" menu returns to the home page.
        mainControl<QTabWidget>(&w, u"PageControl2"_s)->setCurrentIndex(1);
        // Emitting aboutToShow runs the menu's handler without popping the menu up.
        emit mainControl<QMenu>(&w, u"AnaSayfa1"_s)->aboutToShow();
        QVERIFY(pages->isHidden());
        QCOMPARE(visibleTabs(pages), 0);
        QCOMPARE(mainControl<QTabWidget>(&w, u"PageControl2"_s)->currentIndex(), 0);
    }

    // What the desktop learns from the program: the entry it belongs to, its version, and the
    // drawn icon, which every window shows.
    void identityAndWindowIcon()
    {
        ProgramIdentity::apply();
        QCOMPARE(QGuiApplication::desktopFileName(), u"org.example.varzun"_s);
        QCOMPARE(QCoreApplication::applicationVersion(), QString::fromLatin1(VARZUN_PROJECT_VERSION));
        // The icon is rendered at 64 pixels so single pixels can be checked at known places.
        const QImage icon = QApplication::windowIcon().pixmap(64).toImage();
        QCOMPARE(icon.size(), QSize(64, 64));
        // The star fills the middle; the rounded corner of the panel leaves the very corner clear.
        QCOMPARE(icon.pixelColor(32, 32).alpha(), 255);
        QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);

        TempDataFolder tmp;
        MainWindowParts parts(u"ui5"_s);
        auto &[prompt, d, session, w] = parts;
        QCOMPARE(w.windowTitle(), SettingsTexts::mainWindowCaption());
        // Equal cache keys show that the window uses the same icon object as the application.
        QCOMPARE(w.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    }

    // The modal windows are created when they first open, and then look and work as if they had
    // been there from the start: the captions of the language in use reach a window created later.
    void windowsOpenOnFirstUse_data()
    {
        QTest::addColumn<int>("storedLanguage"); // -1: none stored, which means Turkish
        QTest::addColumn<bool>("chooseEnglish");
        QTest::addColumn<QString>("aboutTitle");
        QTest::newRow("Turkish") << -1 << false << u"Hakkımızda"_s;
        QTest::newRow("English") << 0 << false << u"About Us"_s;
        // Starts in Turkish and switches at run time, so the About window, created only after the
        // switch, must still come up with English captions.
        QTest::newRow("Turkish, then English chosen") << -1 << true << u"About Us"_s;
    }
    void windowsOpenOnFirstUse()
    {
        QFETCH(int, storedLanguage);
        QFETCH(bool, chooseEnglish);
        QFETCH(QString, aboutTitle);
        TempDataFolder tmp;
        if (storedLanguage >= 0)
            tmp.storeLanguage(storedLanguage);
        MainWindowParts parts(u"ui6"_s);
        auto &[prompt, d, session, w] = parts;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // No QDialog child exists before any window has been asked for.
        QVERIFY(w.findChildren<QDialog *>().isEmpty());

        // Each expect registers a handler for a window of that object name; finished() at the end
        // confirms that every expected window opened.
        ModalScript script;
        if (chooseEnglish) {
            mainControl<QAction>(&w, u"languageEnglish"_s)->trigger();
            QCOMPARE(mainControl<QLineEdit>(&w, u"Edit6"_s)->text(), u"0"_s);
        }
        QString shownTitle;
        script.expect(u"HakkindaF"_s, [&](QDialog *dialog) {
            shownTitle = dialog->windowTitle();
            // Rejecting closes the modal window, so the trigger call returns and the caption can
            // be compared.
            dialog->reject();
        });
        mainControl<QAction>(&w, u"Hakknda1"_s)->trigger();
        QCOMPARE(shownTitle, aboutTitle);

        // The data form hands its estate to the main window.
        script.expect(u"BilgiF"_s, [](QDialog *dialog) {
            auto *amount = named<QLineEdit>(dialog, u"Tutar"_s);
            amount->setFocus();
            amount->selectAll();
            // The field is cleared with Backspace after selecting all, so 2500 replaces the old
            // amount instead of being appended to it.
            QTest::keyClick(amount, Qt::Key_Backspace);
            QTest::keyClicks(amount, u"2500"_s);
            QTest::mouseClick(named<QPushButton>(dialog, u"Button1"_s), Qt::LeftButton);
        });
        mainControl<QAction>(&w, u"DirektHesaplama1"_s)->trigger();
        // Edit5, one of the five amount fields that start at zero, now holds the amount entered in
        // the data form.
        QCOMPARE(mainControl<QLineEdit>(&w, u"Edit5"_s)->text(), u"2500"_s);

        // A heir's name on the reference page opens its teaching window.
        script.expect(u"BabaF"_s, [](QDialog *dialog) { dialog->reject(); });
        mainControl<QAction>(&w, u"EshablVarzun1"_s)->trigger();
        // The label is searched for only inside TabSheet3, the page the command has just shown.
        auto *father = mainControl<QWidget>(&w, u"TabSheet3"_s)->findChild<ClickableLabel *>(u"Label10"_s);
        QVERIFY(father);
        QTest::mouseClick(father, Qt::LeftButton);

        QVERIFY(script.finished());
        // Failures the handlers recorded are joined into the failure text so a broken step is
        // named.
        QVERIFY2(script.failures.isEmpty(), qPrintable(script.failures.join(u", "_s)));
        QVERIFY(prompt.messages.isEmpty());
    }
};

// QTEST_MAIN supplies the main function and the QApplication; the moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(TAnaFTest)
#include "tst_tanaf.moc"
