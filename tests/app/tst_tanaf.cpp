#include "app/TAnaF.h"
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

using namespace Qt::StringLiterals;

// Start-up of the main window: database, hidden fields, heir lists and the page commands.
class TAnaFTest : public QObject
{
    Q_OBJECT

    static int visibleTabs(QTabWidget *tabs)
    {
        int n = 0;
        for (int i = 0; i < tabs->count(); ++i)
            n += tabs->isTabVisible(i) ? 1 : 0;
        return n;
    }

private slots:
    void startupShowsHomePageAndLists()
    {
        TempDataFolder tmp;
        ScriptedPrompt prompt;
        Td d(u"ui1"_s);
        TAnaF w(d, prompt);
        w.createDialogs();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(prompt.messages.isEmpty());
        QVERIFY(QFile::exists(DataFolder::databaseFile()));
        QVERIFY(w.findChild<QTabWidget *>(u"PageControl1"_s)->isHidden());
        QCOMPARE(w.Edit6->text(), u"1"_s);
        QCOMPARE(w.Label8->text(), Verses::forLanguage(1).replace(u'\r', u'\n'));
        for (QLineEdit *e : {w.Edit1, w.Edit2, w.Edit3, w.Edit4, w.Edit5})
            QCOMPARE(e->text(), u"0"_s);
        QVERIFY(w.CheckBox1->isChecked() && w.CheckBox6->isChecked());
        QVERIFY(w.RadioButton1->isChecked());

        auto *g2 = w.findChild<QTableWidget *>(u"StringGrid2"_s);
        auto *g3 = w.findChild<QTableWidget *>(u"StringGrid3"_s);
        QCOMPARE(g2->rowCount(), 25);
        QCOMPARE(g3->rowCount(), 55);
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
        QCOMPARE(g2->rowCount(), 25);
        QCOMPARE(g3->rowCount(), 55);
        QCOMPARE(w.Edit6->text(), u"1"_s);
        QVERIFY(prompt.messages.isEmpty());
    }

    void englishVerseForLanguageZero()
    {
        TempDataFolder tmp;
        tmp.storeLanguage(0);
        ScriptedPrompt prompt;
        Td d(u"ui2"_s);
        TAnaF w(d, prompt);
        w.show();
        QCOMPARE(w.Edit6->text(), u"0"_s);
        QVERIFY(w.Label8->text().startsWith(u"Those are limits set by Allah."_s));
    }

    void brokenDatabaseLeavesTheProgramUsable()
    {
        TempDataFolder tmp;
        DataFolder::ensureExists();
        QFile f(DataFolder::databaseFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a database");
        f.close();
        ScriptedPrompt prompt;
        Td d(u"ui3"_s);
        TAnaF w(d, prompt);
        w.show();
        QCOMPARE(prompt.messages.size(), 1);
        QVERIFY(prompt.messages.first().contains(u"Varzun4.mdb"_s));
        QCOMPARE(w.findChild<QTableWidget *>(u"StringGrid2"_s)->rowCount(), 25);
        w.MirasHukuku1->trigger();
        QVERIFY(!w.PageControl1->isHidden());
    }

    void pageCommandsShowExactlyOneTab()
    {
        TempDataFolder tmp;
        ScriptedPrompt prompt;
        Td d(u"ui4"_s);
        TAnaF w(d, prompt);
        w.show();
        const QList<QPair<QAction *, QWidget *>> commands = {{w.MirasHukuku1, w.TabSheet2},
                                                              {w.EshablVarzun1, w.TabSheet3},
                                                              {w.ASABE1, w.TabSheet4},
                                                              {w.ZevilErham1, w.TabSheet5},
                                                              {w.Kaynak1, w.TabSheet9}};
        for (const auto &[action, tab] : commands) {
            // Each command hides every other tab, the calculator's included.
            w.showOnlyTab(w.TabSheet6);
            action->trigger();
            QVERIFY(!w.PageControl1->isHidden());
            QCOMPARE(visibleTabs(w.PageControl1), 1);
            QCOMPARE(w.PageControl1->currentWidget(), tab);
            QVERIFY(w.PageControl1->isTabVisible(w.PageControl1->indexOf(tab)));
        }
        // Opening the "Ana Sayfa" menu returns to the home page.
        w.PageControl2->setCurrentIndex(1);
        emit w.AnaSayfa1->aboutToShow();
        QVERIFY(w.PageControl1->isHidden());
        QCOMPARE(visibleTabs(w.PageControl1), 0);
        QCOMPARE(w.PageControl2->currentIndex(), 0);
    }
};

QTEST_MAIN(TAnaFTest)
#include "tst_tanaf.moc"
