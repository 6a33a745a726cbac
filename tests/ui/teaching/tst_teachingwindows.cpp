/*
 * Builds each teaching window from a factory row, gives it a scripted prompt and a recording
 * opener, and checks its texts, size, solution buttons and lesson link against the
 * TeachingExamples entry found by the window's object name. The example data drives the checks:
 * the number of examples decides which of the three solution buttons must exist, and hasSolutions
 * decides whether clicking them yields prompt messages. Two more tests reuse the same rows, one to
 * measure the example boxes and one to check Escape. A last test covers the about window on its
 * own.
 */
#include "settings/SettingsTexts.h"
#include "teaching/Addresses.h"
#include "ui/teaching/TABKKF.h"
#include "ui/teaching/TAKardesF.h"
#include "ui/teaching/TAnneF.h"
#include "ui/teaching/TBabaF.h"
#include "ui/teaching/TBKKF.h"
#include "ui/teaching/TDedeF.h"
#include "ui/teaching/THakkindaF.h"
#include "ui/teaching/TKariF.h"
#include "ui/teaching/TKizF.h"
#include "ui/teaching/TKocaF.h"
#include "ui/teaching/TNineF.h"
#include "ui/teaching/TOglunKiziF.h"
#include "teaching/TeachingExamples.h"
#include "ui/teaching/ClickableLabel.h"
#include "RecordingOpener.h"
#include "ScriptedPrompt.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

using WindowFactory = std::function<TeachingWindow *()>;
// Registered so that a QTest data column can carry the factory.
Q_DECLARE_METATYPE(WindowFactory)

namespace {

template<typename W>
WindowFactory make()
{
    // Each call returns a new window by raw pointer; every test wraps it at once in a unique_ptr,
    // which then owns it.
    return [] { return new W; };
}

} // namespace

// The eleven teaching windows and the about window, driven through their own controls.
class TeachingWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void windows_data()
    {
        QTest::addColumn<WindowFactory>("factory");
        QTest::addColumn<int>("lesson");
        // The lesson column is one-based and is turned into an index for lessonAddress below;
        // windows that share a number, such as wife, husband and uterine siblings on 7, must open
        // the same address.
        QTest::newRow("father") << make<TBabaF>() << 5;
        QTest::newRow("grandfather") << make<TDedeF>() << 6;
        QTest::newRow("uterine siblings") << make<TAKardesF>() << 7;
        QTest::newRow("wife") << make<TKariF>() << 7;
        QTest::newRow("husband") << make<TKocaF>() << 7;
        QTest::newRow("daughter") << make<TKizF>() << 8;
        QTest::newRow("son's daughter") << make<TOglunKiziF>() << 9;
        QTest::newRow("full sister") << make<TABKKF>() << 10;
        QTest::newRow("grandmothers") << make<TNineF>() << 12;
        QTest::newRow("consanguine sister") << make<TBKKF>() << 11;
        QTest::newRow("mother") << make<TAnneF>() << 12;
    }
    void windows()
    {
        QFETCH(WindowFactory, factory);
        QFETCH(int, lesson);
        std::unique_ptr<TeachingWindow> w(factory());
        // The window's object name is the key into TeachingExamples; a window without an entry
        // fails at the next check instead of being dereferenced further down.
        const TeachingWindowText *text = TeachingExamples::find(w->objectName());
        QVERIFY(text);
        ScriptedPrompt prompt;
        RecordingOpener opener;
        // The services are set before show, so every click below goes to this prompt and this
        // opener.
        w->setServices(&prompt, &opener);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));

        QCOMPARE(w->windowTitle(), u"ESHABÜL VARZUN"_s);
        // A fixed size: the window's own, wider where its examples' names need it.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        // The height is exact, while the width may range from 846 to 900 pixels.
        QCOMPARE(w->height(), 524);
        QVERIFY(w->width() >= 846 && w->width() <= 900);
        QCOMPARE(w->findChild<QLabel *>(u"title"_s)->text(), text->title);
        QCOMPARE(w->findChild<QLabel *>(u"caseCount"_s)->text(), TeachingExamples::caseCountLine(*text));
        for (int i = 0; i < text->cases.size(); ++i)
            QCOMPARE(w->findChild<QLabel *>(u"case%1"_s.arg(i + 1))->text(), text->cases[i]);
        // Push buttons may take focus by clicking but never by Tab.
        for (QPushButton *b : w->findChildren<QPushButton *>())
            QVERIFY2(!(b->focusPolicy() & Qt::TabFocus), qPrintable(b->objectName()));

        // The tables: denominator underlined, the note under them, one "Çözüm" per example.
        QPushButton *const solutions[] = {w->Button4, w->Button5, w->Button6};
        // All three slots are checked whatever the count: a window with two examples must have
        // Button4 and Button5 set and Button6 null, and only the first two are clicked.
        for (int i = 0; i < 3; ++i) {
            const bool present = i < text->examples.size();
            QCOMPARE(solutions[i] != nullptr, present);
            if (!present)
                continue;
            const WorkedExample &ex = text->examples[i];
            auto *denominator = w->findChild<QLabel *>(u"denominator%1"_s.arg(i + 1));
            QCOMPARE(denominator->text(), QString::number(ex.denominator));
            QVERIFY(denominator->font().underline());
            QCOMPARE(w->findChild<QLabel *>(u"note%1"_s.arg(i + 1))->text(), TeachingExamples::note(ex));
            QCOMPARE(solutions[i]->text(), u"Çözüm"_s);
            QTest::mouseClick(solutions[i], Qt::LeftButton);
        }
        // The mother's window shows its examples without solutions.
        if (text->hasSolutions) {
            // One message per example, in the order the buttons were clicked.
            QCOMPARE(prompt.messages.size(), text->examples.size());
            for (int i = 0; i < text->examples.size(); ++i)
                QCOMPARE(prompt.messages[i], TeachingExamples::solution(text->examples[i]));
        } else {
            QVERIFY(prompt.messages.isEmpty());
        }

        // Button1 opens the address at lesson - 1; the father's lesson 5, for example, opens
        // lessonAddress(4), and it must be the only address recorded.
        QTest::mouseClick(w->Button1, Qt::LeftButton);
        QCOMPARE(opener.opened, QList<QUrl>{Addresses::lessonAddress(lesson - 1)});
    }

    // Each example is one block: its table, note and "Çözüm" inside its own box, the boxes apart
    // from each other, and together they fill the window's height down to the "Video İzle" row.
    void examplesReadAsBlocks_data()
    {
        // The same rows are reused; the lesson column is simply not fetched.
        windows_data();
    }
    void examplesReadAsBlocks()
    {
        QFETCH(WindowFactory, factory);
        std::unique_ptr<TeachingWindow> w(factory());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const TeachingWindowText *text = TeachingExamples::find(w->objectName());
        // Maps a widget's rectangle into window coordinates, so that labels, buttons and boxes
        // with different parents can be compared.
        const auto onWindow = [&w](const QWidget *c) { return QRect(c->mapTo(w.get(), QPoint(0, 0)), c->size()); };
        QList<QRect> boxes;
        for (int i = 0; i < text->examples.size(); ++i) {
            auto *box = w->findChild<QWidget *>(u"example%1"_s.arg(i + 1));
            QVERIFY(box);
            const QRect area = onWindow(box);
            // Everything of the example, texts measured where they are drawn, stands inside its box.
            QList<const QWidget *> parts;
            for (const QLabel *label : box->findChildren<QLabel *>()) {
                const QRect r = onWindow(label);
                // The text is measured rather than the whole label: a right-aligned label's text
                // begins at its right edge minus the text width, so right 300 and width 40 give a
                // left of 260.
                const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
                const int left = label->alignment() & Qt::AlignRight ? r.right() - textWidth : r.left();
                QVERIFY2(area.contains(QRect(left, r.top(), textWidth, r.height())), qPrintable(label->text()));
            }
            // Example i's solution is Button4, Button5 or Button6, i.e. the number i + 4.
            QPushButton *solution = w->findChild<QPushButton *>(u"Button%1"_s.arg(i + 4));
            QVERIFY(box->isAncestorOf(solution));
            QVERIFY(area.contains(onWindow(solution)));
            // Down to just above the "Video İzle" row.
            QVERIFY2(area.bottom() >= onWindow(w->Button1).top() - 20,
                     qPrintable(u"example %1 ends at %2"_s.arg(i + 1).arg(area.bottom())));
            boxes << area;
        }
        // Neighbouring blocks keep a clear gap, so no share reads on into the next table.
        for (int i = 1; i < boxes.size(); ++i)
            QVERIFY(boxes[i].left() - boxes[i - 1].right() >= 8);
    }

    void escapeClosesFromAnywhere_data()
    {
        windows_data();
    }
    void escapeClosesFromAnywhere()
    {
        QFETCH(WindowFactory, factory);
        std::unique_ptr<TeachingWindow> w(factory());
        ScriptedPrompt prompt;
        // No link is clicked in this test, so no opener is given.
        w->setServices(&prompt, nullptr);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Activated so that the key events below reach this window.
        w->activateWindow();
        // A clicked button holds the focus; the daughter's window then ignores Escape.
        QTest::mouseClick(w->Button4, Qt::LeftButton);
        // The click leaves the focus on Button4, since the buttons keep click focus even without
        // tab focus.
        QCOMPARE(w->focusWidget(), w->Button4);
        QTest::keyClick(w->Button4, Qt::Key_Escape);
        const bool daughter = w->objectName() == u"KizF"_s;
        // Every window except KizF closes on this Escape; KizF must still be visible.
        QCOMPARE(w->isVisible(), daughter);
        if (!daughter)
            return;
        // With no button focused, Escape sent to the window itself closes KizF too.
        w->Button4->clearFocus();
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }

    void aboutWindow()
    {
        // Built on its own, without a main window, with only an opener attached.
        THakkindaF w;
        RecordingOpener opener;
        w.setAddressOpener(&opener);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), u"Hakkında"_s);
        // Equal minimum and maximum sizes fix the window at 396 by 339.
        QCOMPARE(w.minimumSize(), QSize(396, 339));
        QCOMPARE(w.maximumSize(), QSize(396, 339));
        QCOMPARE(w.Label1->text(), SettingsTexts::aboutVersionLine());
        QVERIFY(w.Label1->font().bold());
        QCOMPARE(w.Label7->text(), Addresses::programAddress().toString());
        QCOMPARE(w.Label7->cursor().shape(), Qt::PointingHandCursor);
        // A click and a Return on the focused label each open the program address once, which
        // gives two identical entries.
        QTest::mouseClick(w.Label7, Qt::LeftButton);
        w.Label7->setFocus();
        QTest::keyClick(w.Label7, Qt::Key_Return);
        QCOMPARE(opener.opened, (QList<QUrl>{Addresses::programAddress(), Addresses::programAddress()}));
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(TeachingWindowsTest)
#include "tst_teachingwindows.moc"
