#include "MainWindowHarness.h"
#include "ModalScript.h"
#include "WindowTexts.h"

#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

using namespace Qt::StringLiterals;

// Every name and number of the lists and the about window shows whole at the windows' default
// sizes: font metrics of each text against the width its cell or label has on screen.
class VisibleTextsTest : public QObject
{
    Q_OBJECT

    // The texts of a grid's shown columns that do not fit their cells, and columns beyond the view.
    static QStringList cutCells(QTableWidget *grid)
    {
        QStringList faults;
        const QStyle *style = grid->style();
        // A cell's text keeps a margin on either side and the grid line takes one pixel.
        const int cellMargin = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 1;
        const int headerMargin = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid->horizontalHeader());
        const QFontMetrics cellFont(grid->font());
        const QFontMetrics headerFont(grid->horizontalHeader()->font());
        if (grid->horizontalScrollBar()->isVisible())
            faults << grid->objectName() + u": horizontal scroll bar"_s;
        for (int c = 0; c < grid->columnCount(); ++c) {
            if (grid->isColumnHidden(c))
                continue;
            const int width = grid->columnWidth(c);
            const int right = grid->columnViewportPosition(c) + width;
            if (grid->columnViewportPosition(c) < 0 || right > grid->viewport()->width())
                faults << u"%1: column %2 ends at %3 beyond %4"_s.arg(grid->objectName())
                              .arg(c)
                              .arg(right)
                              .arg(grid->viewport()->width());
            if (const QTableWidgetItem *h = grid->horizontalHeaderItem(c)) {
                if (headerFont.horizontalAdvance(h->text()) + headerMargin > width)
                    faults << u"%1: header \"%2\" in %3 px"_s.arg(grid->objectName(), h->text()).arg(width);
            }
            for (int r = 0; r < grid->rowCount(); ++r) {
                const QTableWidgetItem *item = grid->item(r, c);
                if (!item || cellFont.horizontalAdvance(item->text()) + cellMargin <= width)
                    continue;
                // A list that wraps may put a name on more lines: each word must fit, and the lines the row.
                bool whole = grid->wordWrap();
                for (const QString &word : item->text().split(u' ', Qt::SkipEmptyParts))
                    whole = whole && cellFont.horizontalAdvance(word) + cellMargin <= width;
                const QRect lines =
                    cellFont.boundingRect(QRect(0, 0, width - cellMargin, 10000), Qt::TextWordWrap, item->text());
                if (!whole || lines.height() > grid->rowHeight(r))
                    faults << u"%1: \"%2\" in %3 px"_s.arg(grid->objectName(), item->text()).arg(width);
            }
        }
        return faults;
    }

    // Labels of a window whose text is wider than the label, or that stand outside the window.
    static QStringList cutLabels(QWidget *window)
    {
        QStringList faults;
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            const QRect onWindow(label->mapTo(window, QPoint(0, 0)), label->size());
            if (needed > label->contentsRect().width() || !window->rect().contains(onWindow))
                faults << u"\"%1\" needs %2 px, has %3 at %4,%5"_s.arg(label->text())
                              .arg(needed)
                              .arg(label->contentsRect().width())
                              .arg(onWindow.left())
                              .arg(onWindow.right());
        }
        return faults;
    }

private slots:
    void cleanup()
    {
        ProgramLanguage::apply(ProgramLanguage::Language::Turkish);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // Every page of the main window in each language, a case with a son and a daughter open: no label,
    // button, heading or tab cut, and the lists' cells whole.
    void everyPageWholeInEachLanguage_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Türkçe") << u"languageTurkish"_s;
        QTest::newRow("English") << u"languageEnglish"_s;
        QTest::newRow("العربية") << u"languageArabic"_s;
    }

    void everyPageWholeInEachLanguage()
    {
        QFETCH(QString, command);
        MainWindowHarness h(u"vis5"_s);
        QVERIFY(h.isActive());
        TAnaF &w = *h.window;
        h.control<QAction>(command)->trigger();
        QCoreApplication::processEvents();
        // The home page with the verse, then a case.
        QStringList faults = cutTexts(&w);
        h.startDirect(u"250000"_s);
        h.addFirstList(16);
        h.addFirstList(14);
        int pages = 0;
        // Each page of each page control in turn (the reference pages too, shown one at a time from
        // the menus), the nested ones as their page comes up.
        const std::function<void(QTabWidget *)> visit = [&](QTabWidget *tabs) {
            for (int i = 0; i < tabs->count(); ++i) {
                const bool hidden = !tabs->isTabVisible(i);
                if (hidden && tabs->objectName() != u"PageControl1"_s)
                    continue;
                tabs->setTabVisible(i, true);
                const auto hideAgain = qScopeGuard([&] { tabs->setTabVisible(i, !hidden); });
                tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
                ++pages;
                for (const QString &f : cutTexts(&w))
                    faults << tabs->tabText(i) + u": "_s + f;
                for (QTableWidget *grid : tabs->widget(i)->findChildren<QTableWidget *>()) {
                    if (grid->isVisible())
                        faults << cutCells(grid);
                }
                for (QTabWidget *inner : tabs->widget(i)->findChildren<QTabWidget *>()) {
                    if (inner->isVisible() && inner->parentWidget() != tabs)
                        visit(inner);
                }
            }
        };
        for (QTabWidget *tabs : w.findChildren<QTabWidget *>()) {
            if (tabs->isVisible() && !tabs->parentWidget()->findChildren<QTabWidget *>().isEmpty() &&
                tabs->window() == &w && !qobject_cast<QTabWidget *>(tabs->parentWidget()->parentWidget()))
                visit(tabs);
        }
        QVERIFY(pages >= 10);
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void heirListsShowWholeNames()
    {
        MainWindowHarness h(u"vis1"_s);
        QVERIFY(h.isActive());
        h.startDirect(u"0"_s);
        TAnaF &w = *h.window;
        auto *tabs = mainControl<QTabWidget>(&w, u"PageControl2"_s);
        QStringList faults;
        for (int page = 0; page < 2; ++page) {
            tabs->setCurrentIndex(page);
            auto *grid = mainControl<QTableWidget>(&w, page == 0 ? u"StringGrid2"_s : u"StringGrid3"_s);
            QTRY_VERIFY(grid->isVisible());
            QVERIFY(grid->rowCount() > 20);
            faults << cutCells(grid);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The step-by-step list with its sixteen columns, the longest name and the largest amounts.
    void stepByStepResultListFits()
    {
        MainWindowHarness h(u"vis2"_s);
        QVERIFY(h.isActive());
        TAnaF &w = *h.window;
        ModalScript script;
        script.expect(u"BilgiF"_s, [](QDialog *d) {
            auto *tutar = named<QLineEdit>(d, u"Tutar"_s);
            tutar->selectAll();
            QTest::keyClicks(tutar, u"999999999999"_s);
            QTest::mouseClick(named<QPushButton>(d, u"Button1"_s), Qt::LeftButton);
        });
        script.expect(u"OlenF"_s, [](QDialog *d) { QTest::keyClick(ModalScript::focusIn(d), Qt::Key_Escape); });
        // One of the kind, all four answers as they stand.
        const auto oneOfKind = [](QDialog *d) {
            QTest::keyClick(ModalScript::focusIn(d), Qt::Key_1);
            QTest::keyClick(ModalScript::focusIn(d), Qt::Key_Return);
        };
        script.expect(u"AdimAdimF"_s, oneOfKind);
        script.expect(u"AdimAdimF"_s, oneOfKind);
        mainControl<QAction>(&w, u"AdmAdm1"_s)->trigger();
        w.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &w);
        // The grandfather through the father's mother, and a son's son's son beside him.
        auto *tabs = mainControl<QTabWidget>(&w, u"PageControl2"_s);
        tabs->setCurrentIndex(1);
        auto *kindred = mainControl<QTableWidget>(&w, u"StringGrid3"_s);
        QTRY_VERIFY(kindred->isVisible());
        MainWindowHarness::doubleClickRow(kindred, 9);
        tabs->setCurrentIndex(0);
        MainWindowHarness::doubleClickRow(mainControl<QTableWidget>(&w, u"StringGrid2"_s), 17);
        QVERIFY2(script.failures.isEmpty(), qPrintable(script.failures.join(u", "_s)));
        QVERIFY(script.finished());

        auto *grid = mainControl<QTableWidget>(&w, u"StringGrid1"_s);
        QCOMPARE(grid->columnCount(), 16);
        QCOMPARE(grid->rowCount(), 3);
        QStringList names{grid->item(0, 3)->text(), grid->item(1, 3)->text()};
        names.sort();
        QCOMPARE(names, (QStringList{u"Dedesi (Babanın Anasının Babası)"_s, u"Oğlunun Oğlunun Oğlu"_s}));
        QTRY_VERIFY(grid->isVisible());
        const QStringList faults = cutCells(grid);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Every tab of the main window shows whole at the size the window opens with, the deduction
    // block shown beside the list: no scroll arrows hide a page, no tab name is cut, and nothing
    // makes the window wider than it opened.
    void everyTabShowsAtTheDefaultSize()
    {
        MainWindowHarness h(u"vis4"_s);
        QVERIFY(h.isActive());
        TAnaF &w = *h.window;
        const QSize opened = w.size();
        ModalScript script;
        // No heir yet: the block holds its longest line (what is left goes to the treasury).
        script.expect(u"BilgiF"_s, [](QDialog *d) {
            MainWindowHarness::typeAmounts(
                d, {{u"Tutar"_s, u"250.000"_s}, {u"Techiz"_s, u"10.000"_s}, {u"Borc"_s, u"15.000"_s}});
            QTest::mouseClick(named<QPushButton>(d, u"Button1"_s), Qt::LeftButton);
        });
        mainControl<QAction>(&w, u"DirektHesaplama1"_s)->trigger();
        QVERIFY(script.finished());
        QTRY_VERIFY(mainControl<QLabel>(&w, u"settlementSummary"_s)->isVisible());
        QCoreApplication::processEvents();

        QStringList faults;
        int tabsSeen = 0;
        for (QTabWidget *tabs : w.findChildren<QTabWidget *>()) {
            if (!tabs->isVisible())
                continue;
            const QTabBar *bar = tabs->tabBar();
            for (const QToolButton *arrow : bar->findChildren<QToolButton *>()) {
                if (arrow->isVisible())
                    faults << tabs->objectName() + u": scroll arrows"_s;
            }
            if (!tabs->rect().contains(QRect(bar->mapTo(tabs, QPoint(0, 0)), bar->size())))
                faults << tabs->objectName() + u": tab bar beyond its pages"_s;
            for (int i = 0; i < bar->count(); ++i) {
                if (!bar->isTabVisible(i))
                    continue;
                ++tabsSeen;
                const QString text = bar->tabText(i).remove(u'&');
                const QRect tab = bar->tabRect(i);
                if (!bar->rect().contains(tab))
                    faults << u"%1: \"%2\" outside the bar"_s.arg(tabs->objectName(), text);
                if (bar->fontMetrics().horizontalAdvance(text) > tab.width())
                    faults << u"%1: \"%2\" cut to %3 px"_s.arg(tabs->objectName(), text).arg(tab.width());
            }
        }
        // The calculator tab, the family, comparison and suppositions pages beside it, and the three
        // pages beside the list.
        QCOMPARE(tabsSeen, 7);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QCOMPARE(w.size(), opened);
    }

    void aboutWindowShowsWholeRows()
    {
        MainWindowHarness h(u"vis3"_s);
        h.window->createDialogs();
        QWidget *about = childWindow<QDialog>(h.window.get(), u"HakkindaF"_s);
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        const QStringList faults = cutLabels(about);
        about->hide();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(VisibleTextsTest)
#include "tst_visibletexts.moc"
