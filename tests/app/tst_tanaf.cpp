#include "app/ProgramIdentity.h"
#include "app/TAnaF.h"
#include "results/TBilgiF.h"
#include "settings/SettingsTexts.h"
#include "settings/TGirisF.h"
#include "settings/Verses.h"
#include "storage/DataFolder.h"
#include "storage/Td.h"
#include "ModalScript.h"
#include "ScriptedPrompt.h"
#include "TempDataFolder.h"
#include "teaching/ClickableLabel.h"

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

    // What the desktop learns from the program: the entry it belongs to, its version, and the
    // drawn icon, which every window shows.
    void identityAndWindowIcon()
    {
        ProgramIdentity::apply();
        QCOMPARE(QGuiApplication::desktopFileName(), u"org.example.varzun"_s);
        QCOMPARE(QCoreApplication::applicationVersion(), QString::fromLatin1(VARZUN_PROJECT_VERSION));
        const QImage icon = QApplication::windowIcon().pixmap(64).toImage();
        QCOMPARE(icon.size(), QSize(64, 64));
        // The star fills the middle; the rounded corner of the panel leaves the very corner clear.
        QCOMPARE(icon.pixelColor(32, 32).alpha(), 255);
        QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);

        TempDataFolder tmp;
        ScriptedPrompt prompt;
        Td d(u"ui5"_s);
        TAnaF w(d, prompt);
        QCOMPARE(w.windowTitle(), SettingsTexts::mainWindowCaption());
        QCOMPARE(w.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    }

    // The modal windows are created when they first open, and then look and work as if they had
    // been there from the start: the Turkish captions, once set, reach a window created later.
    void windowsOpenOnFirstUse_data()
    {
        QTest::addColumn<int>("storedLanguage"); // -1: none stored, which means Turkish
        QTest::addColumn<bool>("chooseEnglish");
        QTest::addColumn<QString>("aboutTitle");
        QTest::newRow("Turkish") << -1 << false << u"Hakkımızda"_s;
        QTest::newRow("English") << 0 << false << u"Hakkında"_s;
        QTest::newRow("Turkish, then English chosen") << -1 << true << u"Hakkımızda"_s;
    }
    void windowsOpenOnFirstUse()
    {
        QFETCH(int, storedLanguage);
        QFETCH(bool, chooseEnglish);
        QFETCH(QString, aboutTitle);
        TempDataFolder tmp;
        if (storedLanguage >= 0)
            tmp.storeLanguage(storedLanguage);
        ScriptedPrompt prompt;
        Td d(u"ui6"_s);
        TAnaF w(d, prompt);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.findChildren<QDialog *>().isEmpty());

        ModalScript script;
        if (chooseEnglish) {
            script.expect(u"GirisF"_s, [](QDialog *dialog) {
                auto *chooser = static_cast<TGirisF *>(dialog);
                chooser->RadioButton1->setChecked(true);
                QTest::mouseClick(chooser->Button1, Qt::LeftButton);
            });
            w.DilDeitir1->trigger();
            QCOMPARE(w.Edit6->text(), u"0"_s);
        }
        QString shownTitle;
        script.expect(u"HakkindaF"_s, [&](QDialog *dialog) {
            shownTitle = dialog->windowTitle();
            dialog->reject();
        });
        w.Hakknda1->trigger();
        QCOMPARE(shownTitle, aboutTitle);

        // The data form hands its estate to the main window.
        script.expect(u"BilgiF"_s, [](QDialog *dialog) {
            auto *form = static_cast<TBilgiF *>(dialog);
            form->Tutar->setFocus();
            form->Tutar->selectAll();
            QTest::keyClick(form->Tutar, Qt::Key_Backspace);
            QTest::keyClicks(form->Tutar, u"2500"_s);
            QTest::mouseClick(form->Button1, Qt::LeftButton);
        });
        w.DirektHesaplama1->trigger();
        QCOMPARE(w.Edit5->text(), u"2500"_s);

        // A heir's name on the reference page opens its teaching window.
        script.expect(u"BabaF"_s, [](QDialog *dialog) { dialog->reject(); });
        w.EshablVarzun1->trigger();
        auto *father = w.TabSheet3->findChild<ClickableLabel *>(u"Label10"_s);
        QVERIFY(father);
        QTest::mouseClick(father, Qt::LeftButton);

        QVERIFY(script.finished());
        QVERIFY2(script.failures.isEmpty(), qPrintable(script.failures.join(u", "_s)));
        QVERIFY(prompt.messages.isEmpty());
    }
};

QTEST_MAIN(TAnaFTest)
#include "tst_tanaf.moc"
