/*
 * Each test gets a fresh main window, built in init over a temporary data folder, a scripted
 * prompt, a database and a session, with a recording opener in place so that address requests are
 * captured instead of launched. Controls are reached by object name through mainControl. Modal
 * windows are driven from a zero-delay timer, which runs inside the modal's own event loop once a
 * click or an action has opened it. Cleanup fails the test if any prompt message was left unread,
 * then destroys everything in reverse order of construction.
 */
#include "ui/app/TAnaF.h"
#include "case/CaseSession.h"
#include "storage/Td.h"
#include "teaching/Addresses.h"
#include "ui/teaching/ClickableLabel.h"
#include "teaching/ReferenceTexts.h"
#include "ui/teaching/THakkindaF.h"
#include "RecordingOpener.h"
#include "ScriptedPrompt.h"
#include "TempDataFolder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "Named.h"
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

// The reference pages, the heir names that open the teaching windows, the lessons list and the
// about window, reached through the main window.
class TeachingPagesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempDataFolder> m_tmp;
    // Held by unique_ptr so that init can rebuild them for every test and cleanup can destroy them
    // in a fixed order: the window before the session, and the session before the database and
    // prompt it was built on.
    std::unique_ptr<ScriptedPrompt> m_prompt;
    std::unique_ptr<Td> m_db;
    std::unique_ptr<CaseSession> m_session;
    std::unique_ptr<TAnaF> m_window;
    // The opener lives as long as the test object, so its list would carry over from one test to
    // the next; init clears it.
    RecordingOpener m_opener;

private slots:
    void init()
    {
        m_tmp = std::make_unique<TempDataFolder>();
        m_prompt = std::make_unique<ScriptedPrompt>();
        m_db = std::make_unique<Td>(u"pages"_s);
        m_session = std::make_unique<CaseSession>(*m_db, *m_prompt);
        m_window = std::make_unique<TAnaF>(*m_session, *m_prompt);
        // The dialogs are created before the opener is handed over and before the window is shown,
        // as the tests below click into those dialogs.
        m_window->createDialogs();
        m_window->setAddressOpener(m_opener);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Clearing after show drops anything recorded while the window was built, so each test
        // counts only its own opens.
        m_opener.opened.clear();
    }
    void cleanup()
    {
        // A message still in the prompt means a step showed text that its test did not expect;
        // tests that expect messages remove them before returning.
        QVERIFY(m_prompt->messages.isEmpty());
        m_window.reset();
        m_session.reset();
        m_db.reset();
        m_prompt.reset();
        m_tmp.reset();
    }

    // Each row gives the memo's object name, the reference text it must hold word for word, and
    // the tab page that must be its parent.
    void textPagesShowTheirTexts_data()
    {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("page");
        QTest::newRow("İslam Miras Hukuku") << u"Memo1"_s << ReferenceTexts::mirasHukuku() << u"TabSheet2"_s;
        QTest::newRow("Asabe") << u"Memo3"_s << ReferenceTexts::asabe() << u"TabSheet4"_s;
        QTest::newRow("Zevi'l Erham") << u"Memo4"_s << ReferenceTexts::zevilErham() << u"TabSheet5"_s;
    }
    void textPagesShowTheirTexts()
    {
        QFETCH(QString, memo);
        QFETCH(QString, text);
        QFETCH(QString, page);
        auto *edit = m_window->findChild<QPlainTextEdit *>(memo);
        QVERIFY(edit);
        QCOMPARE(edit->parentWidget()->objectName(), page);
        QVERIFY(edit->isReadOnly());
        QVERIFY(!edit->accessibleName().isEmpty());
        QCOMPARE(edit->toPlainText(), text);
        QCOMPARE(edit->font().pixelSize(), 13);
    }

    // Each row gives a label's object name on TabSheet3 and the object name of the modal window
    // that clicking it must open.
    void heirNamesOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("window");
        QTest::newRow("Baba") << u"Label10"_s << u"BabaF"_s;
        QTest::newRow("Dede") << u"Label11"_s << u"DedeF"_s;
        QTest::newRow("Nine") << u"Label24"_s << u"NineF"_s;
        QTest::newRow("Anne") << u"Label25"_s << u"AnneF"_s;
        QTest::newRow("Koca") << u"Label26"_s << u"KocaF"_s;
        QTest::newRow("Hanım") << u"Label27"_s << u"KariF"_s;
        QTest::newRow("Ana Bir Kardeşler") << u"Label28"_s << u"AKardesF"_s;
        QTest::newRow("AnaBaba Bir Kız Kardeşler") << u"Label29"_s << u"ABKKF"_s;
        QTest::newRow("Baba Bir Kız Kardeşler") << u"Label30"_s << u"BKKF"_s;
        QTest::newRow("Kız") << u"Label31"_s << u"KizF"_s;
        QTest::newRow("Oğlun Kızı") << u"Label32"_s << u"OglunKiziF"_s;
    }
    void heirNamesOpenTheirWindows()
    {
        QFETCH(QString, label);
        QFETCH(QString, window);
        // The action brings up the page that holds the labels, so the link is visible when it is
        // clicked.
        mainControl<QAction>(m_window.get(), u"EshablVarzun1"_s)->trigger();
        auto *link = mainControl<QWidget>(m_window.get(), u"TabSheet3"_s)->findChild<ClickableLabel *>(label);
        QVERIFY(link);
        QVERIFY(link->isVisible());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QString opened;
        // The timer fires inside the modal loop that the click below starts; if no modal window is
        // open then, opened stays "none" and the comparison fails.
        QTimer::singleShot(0, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            opened = modal ? modal->objectName() : u"none"_s;
            // The window opened from the main window shows solutions through the main window's prompt.
            if (auto *solution = modal ? modal->findChild<QPushButton *>(u"Button4"_s) : nullptr) {
                QTest::mouseClick(solution, Qt::LeftButton);
                solution->clearFocus(); // the daughter's window ignores Escape on a focused button
            }
            if (modal)
                QTest::keyClick(modal, Qt::Key_Escape);
            // Escape left the window open: the result is marked and the window is closed anyway,
            // so that the click returns and the comparison fails with a readable value.
            if (modal && modal->isVisible()) {
                opened = u"not closed by Escape"_s;
                modal->close();
            }
        });
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(opened, window);
        // AnneF is the only row that yields no solution message; every other window sends exactly
        // one message through the main window's prompt.
        if (window != u"AnneF"_s) {
            QCOMPARE(m_prompt->messages.size(), 1);
            QVERIFY(m_prompt->messages.takeFirst().startsWith(u"İlk önce hisseler dağıtılır."_s));
        }
        // Emptied here so that cleanup, which fails on any leftover message, passes for the AnneF
        // row as well.
        m_prompt->messages.clear();
    }

    void lessonsOpenTheirAddresses()
    {
        mainControl<QAction>(m_window.get(), u"Kaynak1"_s)->trigger();
        QComboBox *lessons = mainControl<QComboBox>(m_window.get(), u"ComboBox1"_s);
        QCOMPARE(lessons->objectName(), u"ComboBox1"_s);
        QCOMPARE(mainControl<QPushButton>(m_window.get(), u"Button1"_s)->text(), u"Git"_s);
        // Each click opens the address of the current index, so four clicks must record exactly
        // four opens, in this order.
        for (int index : {12, 13, 4, 0}) {
            lessons->setCurrentIndex(index);
            QTest::mouseClick(mainControl<QPushButton>(m_window.get(), u"Button1"_s), Qt::LeftButton);
        }
        QCOMPARE(m_opener.opened.size(), 4);
        QCOMPARE(m_opener.opened[0], m_opener.opened[1]); // lessons 13 and 14 share their address
        QCOMPARE(m_opener.opened[0], Addresses::lessonAddress(12));
        QCOMPARE(m_opener.opened[2], Addresses::lessonAddress(4));
        QCOMPARE(m_opener.opened[3], Addresses::lessonAddress(0));
        // With no lesson chosen (index -1) the button opens nothing, and the count stays at four.
        lessons->setCurrentIndex(-1);
        QTest::mouseClick(mainControl<QPushButton>(m_window.get(), u"Button1"_s), Qt::LeftButton);
        QCOMPARE(m_opener.opened.size(), 4);
    }

    void aboutWindowFromTheMenu()
    {
        QString caption;
        // If the active modal is not the about window, caption stays empty and the comparison
        // below fails.
        QTimer::singleShot(0, this, [&] {
            auto *about = qobject_cast<THakkindaF *>(QApplication::activeModalWidget());
            if (!about)
                return;
            caption = about->windowTitle();
            // Clicking the address label records the program address; since init cleared the list,
            // it must be the only entry.
            QTest::mouseClick(about->Label7, Qt::LeftButton);
            QTest::keyClick(about, Qt::Key_Escape);
        });
        mainControl<QAction>(m_window.get(), u"Hakknda1"_s)->trigger();
        QCOMPARE(caption, u"Hakkımızda"_s);
        QCOMPARE(m_opener.opened, QList<QUrl>{Addresses::programAddress()});
    }
};

QTEST_MAIN(TeachingPagesTest)
#include "tst_teachingpages.moc"
