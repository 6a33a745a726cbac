/*
 * Drives the main window TAnaF through start-up against a throwaway data folder: the database file
 * appears, hidden fields take their start values, the two heir grids fill, and the page tabs start
 * hidden. Each test builds the same chain in the same order: the temporary folder, a
 * ScriptedPrompt, a Td, a CaseSession over both, then the window over session and prompt. The
 * prompt's recorded messages show whether start-up complained. Later tests cover stored language
 * 0, a data file that is not a database, and the page commands that show one tab or, from the home
 * menu, none.
 */
#include "app/TAnaF.h"
#include "case/CaseSession.h"
#include "settings/Verses.h"
#include "storage/DataFolder.h"
#include "storage/Td.h"
#include "ScriptedPrompt.h"
#include "TempDataFolder.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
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
        // Counts tabs whose own visibility flag is set, whatever the state of the QTabWidget
        // itself, so a hidden widget with one tab flagged still counts 1.
        int n = 0;
        for (int i = 0; i < tabs->count(); ++i)
            n += tabs->isTabVisible(i) ? 1 : 0;
        return n;
    }

private slots:
    void startupShowsHomePageAndLists()
    {
        // Declared first so it outlives the window, session and Td built after it, which C++
        // destroys in reverse order.
        TempDataFolder tmp;
        ScriptedPrompt prompt;
        Td d(u"ui1"_s);
        CaseSession session(d, prompt);
        TAnaF w(session, prompt);
        w.createDialogs();
        w.show();
        // Waiting for the window to be exposed lets the show step run before any field is read.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // An empty message list means start-up reported no problem through the prompt.
        QVERIFY(prompt.messages.isEmpty());
        QVERIFY(QFile::exists(DataFolder::databaseFile()));
        QVERIFY(w.findChild<QTabWidget *>(u"PageControl1"_s)->isHidden());
        QCOMPARE(mainControl<QLineEdit>(&w, u"Edit6"_s)->text(), u"1"_s);
        // The expected text gets the same carriage-return-to-newline change, so the label must
        // hold the language-1 verse with its line breaks turned into newlines.
        QCOMPARE(mainControl<QLabel>(&w, u"Label8"_s)->text(), Verses::forLanguage(1).replace(u'\r', u'\n'));
        for (QLineEdit *e : {mainControl<QLineEdit>(&w, u"Edit1"_s), mainControl<QLineEdit>(&w, u"Edit2"_s), mainControl<QLineEdit>(&w, u"Edit3"_s), mainControl<QLineEdit>(&w, u"Edit4"_s), mainControl<QLineEdit>(&w, u"Edit5"_s)})
            QCOMPARE(e->text(), u"0"_s);
        QVERIFY(mainControl<QCheckBox>(&w, u"CheckBox1"_s)->isChecked() && mainControl<QCheckBox>(&w, u"CheckBox6"_s)->isChecked());
        QVERIFY(mainControl<QRadioButton>(&w, u"RadioButton1"_s)->isChecked());

        auto *g2 = w.findChild<QTableWidget *>(u"StringGrid2"_s);
        auto *g3 = w.findChild<QTableWidget *>(u"StringGrid3"_s);
        QCOMPARE(g2->rowCount(), 25);
        QCOMPARE(g3->rowCount(), 55);
        // In row 6 the hidden column 0 and the visible column 1 carry the same number.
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
        // The grids keep 25 and 55 rows after a second FormShow, so the show step does not append
        // to lists already filled.
        QCOMPARE(g2->rowCount(), 25);
        QCOMPARE(g3->rowCount(), 55);
        QCOMPARE(mainControl<QLineEdit>(&w, u"Edit6"_s)->text(), u"1"_s);
        QVERIFY(prompt.messages.isEmpty());
    }

    void englishVerseForLanguageZero()
    {
        TempDataFolder tmp;
        // The language is stored before the window is built, so start-up reads 0 and Edit6 shows
        // it.
        tmp.storeLanguage(0);
        ScriptedPrompt prompt;
        Td d(u"ui2"_s);
        CaseSession session(d, prompt);
        TAnaF w(session, prompt);
        w.show();
        QCOMPARE(mainControl<QLineEdit>(&w, u"Edit6"_s)->text(), u"0"_s);
        QVERIFY(mainControl<QLabel>(&w, u"Label8"_s)->text().startsWith(u"Those are limits set by Allah."_s));
    }

    void brokenDatabaseLeavesTheProgramUsable()
    {
        TempDataFolder tmp;
        // The folder must exist before the file can be opened for writing at the database path.
        DataFolder::ensureExists();
        QFile f(DataFolder::databaseFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a database");
        f.close();
        ScriptedPrompt prompt;
        Td d(u"ui3"_s);
        CaseSession session(d, prompt);
        TAnaF w(session, prompt);
        w.show();
        // Exactly one message, naming the database file; the grid still gets its 25 rows and a
        // page command still opens the tabs.
        QCOMPARE(prompt.messages.size(), 1);
        QVERIFY(prompt.messages.first().contains(u"Varzun4.mdb"_s));
        QCOMPARE(w.findChild<QTableWidget *>(u"StringGrid2"_s)->rowCount(), 25);
        mainControl<QAction>(&w, u"MirasHukuku1"_s)->trigger();
        QVERIFY(!mainControl<QTabWidget>(&w, u"PageControl1"_s)->isHidden());
    }

    void pageCommandsShowExactlyOneTab()
    {
        TempDataFolder tmp;
        ScriptedPrompt prompt;
        Td d(u"ui4"_s);
        CaseSession session(d, prompt);
        TAnaF w(session, prompt);
        w.show();
        auto *pages = mainControl<QTabWidget>(&w, u"PageControl1"_s);
        // Looks up both the action and its tab by object name; QString::fromUtf16 turns the
        // char16_t literals into names.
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
        // Emitting aboutToShow directly runs the menu's handler without opening a popup.
        emit mainControl<QMenu>(&w, u"AnaSayfa1"_s)->aboutToShow();
        QVERIFY(pages->isHidden());
        QCOMPARE(visibleTabs(pages), 0);
        QCOMPARE(mainControl<QTabWidget>(&w, u"PageControl2"_s)->currentIndex(), 0);
    }
};

QTEST_MAIN(TAnaFTest)
#include "tst_tanaf.moc"
