#include "MainWindowHarness.h"
#include "ui/app/TAnaF.h"
#include "case/CaseSession.h"
#include "settings/ProgramSettings.h"
#include "ui/results/TBilgiF.h"
#include "ui/results/TSonucF.h"
#include "storage/Td.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "Named.h"
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

// The result list's explanation memo, the two result-window commands and the Rapor copy, driven
// through the main window as a user would.
class ResultCommandsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowHarness> m_h;
    int m_counter = 0;

    TAnaF &w() { return *m_h->window; }
    void startDirect(const QString &name, const QString &estate) { m_h->startDirect(estate, name); }
    void add(int code) { m_h->addFirstList(code); }
    void clickLine(int row) { MainWindowHarness::clickRow(mainControl<QTableWidget>(&w(), u"StringGrid1"_s), row); }

    QStringList memo() { return mainControl<QPlainTextEdit>(&w(), u"Memo5"_s)->toPlainText().split(u'\n', Qt::SkipEmptyParts); }

    // Runs the command and returns the lines the result window showed, closing it.
    QStringList reportOf(QAction *command)
    {
        QStringList shown;
        bool opened = false;
        QTimer::singleShot(0, this, [&] {
            TSonucF *s = childWindow<TSonucF>(&w(), u"SonucF"_s);
            opened = s->isVisible();
            shown = s->reportLines();
            s->reject();
        });
        command->trigger();
        if (!opened)
            qWarning("the result window did not open");
        return shown;
    }

    // Father and daughter, an estate of 1200: the lines are the father (0), the daughter (1), TOPLAM (2).
    const QStringList father{u"- Babası her zaman Eshab-ı Varzunden 1/6 hisse alır. Buradaki hissesi 1/6"_s,
                             u"- Babası ASABE olarak kalan 2/6 hissenin tümünü alır."_s,
                             u"- Toplam Hissesi Eshab-ı Varzunden :1/6 + Asabeden :2/6 = 3/6"_s};
    const QStringList daughter{u"- Kız 1 tane ise Eshab-ı Varzunden 1/2 hisse alır. Buradaki hissesi 3/6"_s,
                               u"- Toplam Hissesi Eshab-ı Varzunden :3/6 = 3/6"_s};

    void enterFatherAndDaughter()
    {
        startDirect(u"Ali Veli"_s, u"1200"_s);
        add(14);
        add(6);
        QCOMPARE(mainControl<QTableWidget>(&w(), u"StringGrid1"_s)->rowCount(), 3);
        QCOMPARE(mainControl<QTableWidget>(&w(), u"StringGrid1"_s)->item(0, 3)->text(), u"Babası"_s);
    }

private slots:
    void init()
    {
        m_h = std::make_unique<MainWindowHarness>(u"res%1"_s.arg(++m_counter));
        QVERIFY(m_h->isActive());
    }

    void cleanup()
    {
        QVERIFY(m_h->prompt->messages.isEmpty());
        m_h.reset();
    }

    void clickingALineExplainsIt()
    {
        enterFatherAndDaughter();
        // The rebuild after the last addition explains the line it keeps selected.
        const int selected = mainControl<QTableWidget>(&w(), u"StringGrid1"_s)->currentRow();
        QCOMPARE(memo(), selected == 0 ? father : daughter);
        clickLine(1);
        QCOMPARE(memo(), daughter);
        clickLine(0);
        QCOMPARE(memo(), father);
        QTest::keyClick(mainControl<QTableWidget>(&w(), u"StringGrid1"_s), Qt::Key_Down);
        QCOMPARE(memo(), daughter);
        // The total line has no heir: the memo is emptied.
        clickLine(2);
        QCOMPARE(mainControl<QPlainTextEdit>(&w(), u"Memo5"_s)->toPlainText(), QString());
    }

    // Every language explains, in the program's current language (Turkish here).
    void otherLanguagesExplainToo()
    {
        enterFatherAndDaughter();
        clickLine(0);
        w().settings().setLanguage(0);
        clickLine(1);
        QCOMPARE(memo(), daughter);
    }

    // Shift+F10 opens the popup menu at the selected line, as the Menu key does.
    void shiftF10OpensThePopupMenu()
    {
        enterFatherAndDaughter();
        auto *grid = mainControl<QTableWidget>(&w(), u"StringGrid1"_s);
        auto *menu = mainControl<QMenu>(&w(), u"PopupMenu1"_s);
        clickLine(1);
        QVERIFY(!menu->isVisible());
        QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(menu->isVisible());
        // At the selected line (the screen's edge may push it sideways).
        const QRect line = grid->visualRect(grid->currentIndex());
        QCOMPARE(menu->pos().y(), grid->viewport()->mapToGlobal(line.center()).y());
        // The menu works from the keyboard like the mouse's: its command shows the report.
        bool opened = false;
        QTimer::singleShot(0, this, [&] {
            auto *report = childWindow<TSonucF>(&w(), u"SonucF"_s);
            opened = report->isVisible();
            report->reject();
        });
        for (QAction *a : menu->actions()) {
            if (a->objectName() == u"SonuGster1"_s) {
                menu->setActiveAction(a);
                QTest::keyClick(menu, Qt::Key_Return);
            }
        }
        QVERIFY(opened);
        QVERIFY(!menu->isVisible());
    }

    void resultWindowShowsTheDivision()
    {
        enterFatherAndDaughter();
        const QString stars(44, u'*');
        const QString rule(124, u'-');
        const QStringList head{stars,
                               u"Adı Soyadı\t: Ali Veli"_s,
                               u"TC Kimlik No\t: "_s,
                               u"Anne-Baba Adı\t: "_s,
                               u"Doğum Tarihi\t: "_s,
                               u"Ölüm Tarihi\t: "_s,
                               u"Ölüm Saati\t: "_s,
                               QString(),
                               stars,
                               QString()};
        // Both hold half of the estate.
        const QString half = u"    (Oran :3/6)  (Yüzde :50,00 %)   (Hisse :600,00)"_s;

        clickLine(0);
        const QStringList summary = head + QStringList{u"* Babası"_s, half, rule, u"* Kızı"_s, half, rule};
        QCOMPARE(reportOf(mainControl<QAction>(&w(), u"SonuGster1"_s)), summary);
        QCOMPARE(childWindow<TSonucF>(&w(), u"SonucF"_s)->reportKind(), ResultReport::Kind::Summary);
        QCOMPARE(mainControl<QTableWidget>(&w(), u"StringGrid1"_s)->currentRow(), 0);

        const QStringList explained = head + QStringList{u"* Babası"_s, half} + father +
                                      QStringList{rule, u"* Kızı"_s, half} + daughter + QStringList{rule};
        QCOMPARE(reportOf(mainControl<QAction>(&w(), u"SonuGsterAklamal1"_s)), explained);
        QCOMPARE(childWindow<TSonucF>(&w(), u"SonucF"_s)->reportKind(), ResultReport::Kind::WithExplanations);
        // The list is left on the last heir line, with its explanation.
        QCOMPARE(mainControl<QTableWidget>(&w(), u"StringGrid1"_s)->currentRow(), 1);
        QCOMPARE(memo(), daughter);

        // Another language explains as well.
        w().settings().setLanguage(2);
        QCOMPARE(reportOf(mainControl<QAction>(&w(), u"SonuGsterAklamal1"_s)), explained);
    }

    // The deduction block is copied whole with "Kopyala" in its context menu or with Ctrl+C when
    // nothing in it is selected; a selection is copied as it is.
    void deductionBlockIsCopied()
    {
        enterFatherAndDaughter();
        m_h->session->setFuneral(u"200"_s);
        w().ListeAl_Turkce();
        auto *block = mainControl<QLabel>(&w(), u"settlementSummary"_s);
        QVERIFY(block->isVisible());
        const QString whole = block->text();
        QVERIFY2(whole.contains(u"- Teçhiz ve tekfin giderleri"_s) && whole.contains(u'\n'), qPrintable(whole));
        QClipboard *clipboard = QApplication::clipboard();

        // The context menu, opened from the keyboard as from the mouse.
        clipboard->clear();
        QStringList entries;
        QTimer::singleShot(0, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction *a : menu->actions())
                entries << a->text().remove(u'&');
            menu->setActiveAction(menu->actions().constFirst());
            QTest::keyClick(menu, Qt::Key_Return);
        });
        block->setFocus();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, block->rect().center(),
                                  block->mapToGlobal(block->rect().center()));
        QCoreApplication::sendEvent(block, &request);
        QCOMPARE(entries.value(0), u"Kopyala"_s);
        QCOMPARE(clipboard->text(), whole);

        // Ctrl+C with nothing selected, then with the first line selected.
        clipboard->clear();
        QVERIFY(!block->hasSelectedText());
        QTest::keyClick(block, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), whole);
        const QString firstTwo = whole.section(u'\n', 0, 1);
        block->setSelection(0, int(firstTwo.size()));
        QTest::keyClick(block, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), firstTwo);
    }

    void hiddenPrintCommandFillsRapor()
    {
        startDirect(QString(), u"0"_s);
        add(6);
        QVERIFY(!mainControl<QAction>(&w(), u"Yazdr1"_s)->isVisible());
        QVERIFY(!mainControl<QAction>(&w(), u"Yazdr1"_s)->isEnabled());
        w().Yazdr1Click();
        DbQuery &r = w().session().db().RaporT;
        r.setSql(u"SELECT * FROM Rapor ORDER BY rowid"_s);
        r.open();
        QStringList names;
        for (r.first(); !r.eof(); r.next())
            names << r.asText(u"Adi"_s) + u'|' + r.asText(u"TH"_s);
        r.close();
        QCOMPARE(names, (QStringList{u"Babası|1"_s, u"=========|=="_s, u"TOPLAM|1"_s}));
    }
};

QTEST_MAIN(ResultCommandsTest)
#include "tst_resultcommands.moc"
