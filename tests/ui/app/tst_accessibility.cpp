#include "MainWindowHarness.h"
#include "ModalScript.h"
#include "ui/guided/TAdimAdimF.h"
#include "ui/teaching/ClickableLabel.h"
#include "teaching/IAddressOpener.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Records the addresses the windows ask to open instead of starting a browser.
class RecordingOpener : public IAddressOpener
{
public:
    void openAddress(const QUrl &address) override { opened << address; }
    QList<QUrl> opened;
};

} // namespace

// Walks every window of the program and checks that each control a user can reach has a name a
// screen reader can say and a keyboard path to it (Tab reaches it, or a shortcut activates it).
class AccessibilityTest : public QObject
{
    Q_OBJECT

    static QWidget *windowNamed(TAnaF &main, const QString &name)
    {
        if (name == main.objectName())
            return &main;
        main.createDialogs();
        return main.findChild<QDialog *>(name, Qt::FindDirectChildrenOnly);
    }

    // Controls a user works with, whether or not their window lets Tab reach them.
    static bool isControl(const QWidget *w)
    {
        return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
               || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractItemView *>(w)
               || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QPlainTextEdit *>(w)
               || qobject_cast<const QTextEdit *>(w) || qobject_cast<const ClickableLabel *>(w)
               || qobject_cast<const QTabBar *>(w);
    }

    // The name assistive technology reads: the accessible name, else the visible text or buddy label.
    static QString spokenName(QWidget *w)
    {
        if (auto *bar = qobject_cast<QTabBar *>(w)) {
            // A tab bar is read tab by tab.
            for (int i = 0; i < bar->count(); ++i) {
                if (bar->tabText(i).trimmed().isEmpty())
                    return {};
            }
            return bar->count() > 0 ? u"tabs"_s : QString();
        }
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        return iface ? iface->text(QAccessible::Name).trimmed() : w->accessibleName();
    }

    // The step window is only ever shown with a question, which names its count field.
    static void askAQuestion(QWidget *window)
    {
        if (auto *step = qobject_cast<TAdimAdimF *>(window)) {
            StepRequest question;
            question.prompt = u"Oğullarının Sayısını Giriniz."_s;
            question.MurisID = 16;
            question.count = 1;
            step->prepare(question);
        }
    }

    static bool hasShortcut(const QWidget *w)
    {
        const auto *button = qobject_cast<const QAbstractButton *>(w);
        return button && !button->shortcut().isEmpty();
    }

    static QString describe(const QWidget *w)
    {
        return u"%1 (%2)"_s.arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
    }

private slots:
    void everyControlIsNamedAndReachable_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name :
             {u"AnaF"_s, u"GirisF"_s, u"HakkindaF"_s, u"OlenF"_s, u"AdimAdimF"_s, u"SecimF"_s, u"BabaF"_s,
              u"DedeF"_s, u"AKardesF"_s, u"KariF"_s, u"KocaF"_s, u"KizF"_s, u"OglunKiziF"_s, u"ABKKF"_s,
              u"NineF"_s, u"BKKF"_s, u"AnneF"_s, u"SonucF"_s, u"BilgiF"_s, u"DeathDialog"_s, u"PersonLinkDialog"_s})
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyControlIsNamedAndReachable()
    {
        QFETCH(QString, window);
        MainWindowHarness h(u"acc_"_s + window);
        QWidget *top = windowNamed(*h.window, window);
        QVERIFY2(top, qPrintable(window));
        askAQuestion(top);
        QStringList faults;
        int checked = 0;
        for (QWidget *w : top->findChildren<QWidget *>()) {
            // Another window's controls are its own row; parts of a control stand in for it.
            if (w->window() != top || !isControl(w) || w->focusProxy())
                continue;
            // Controls nobody can focus are state the program keeps, not something a user reaches.
            if (w->focusPolicy() == Qt::NoFocus && !qobject_cast<ClickableLabel *>(w))
                continue;
            ++checked;
            if (spokenName(w).isEmpty())
                faults << describe(w) + u" has no accessible name"_s;
            if (!(w->focusPolicy() & Qt::TabFocus) && !hasShortcut(w))
                faults << describe(w) + u" cannot be reached by keyboard"_s;
        }
        QVERIFY2(checked > 0, qPrintable(window));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Every text the calculator shows is readable through accessibility, in a label's name or its
    // description: the deduction block and the notes under the list keep their names and expose
    // their text.
    void everyShownTextIsReadable()
    {
        MainWindowHarness h(u"acc_texts"_s);
        QVERIFY(h.isActive());
        // 101 less 1 leaves 100 for three sons: 33,34 + 33,33 + 33,33, the extra kuruş noted
        // under the list; the block shows what was taken out.
        h.startDirect(u"101"_s);
        for (int i = 0; i < 3; ++i)
            h.addFirstList(16);
        h.session->setFuneral(u"1"_s);
        h.window->ListeAl_Turkce();
        auto *block = mainControl<QLabel>(h.window.get(), u"settlementSummary"_s);
        auto *notes = mainControl<QLabel>(h.window.get(), u"listNotes"_s);
        QVERIFY(block->isVisible() && notes->isVisible());
        const auto read = [](QWidget *w) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
            return iface ? iface->text(QAccessible::Name) + u'\n' + iface->text(QAccessible::Description) + u'\n' +
                               iface->text(QAccessible::Value)
                         : QString();
        };
        QCOMPARE(QAccessible::queryAccessibleInterface(block)->text(QAccessible::Name), u"Tereke hesabı"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(notes)->text(QAccessible::Name), u"Liste notları"_s);
        QVERIFY2(read(block).contains(u"= Mirasçılara kalan"_s), qPrintable(read(block)));
        QVERIFY2(read(notes).contains(u"Yuvarlama: 1. satıra"_s), qPrintable(read(notes)));
        QVERIFY2(read(block).contains(block->text()), qPrintable(read(block)));

        // Every label shown, whatever it says.
        QStringList faults;
        for (QLabel *label : h.window->findChildren<QLabel *>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            const QString shown = QString(label->text()).remove(u'&');
            if (!read(label).contains(shown))
                faults << label->objectName() + u": "_s + shown.left(40);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Tab and Shift+Tab carry the focus round every control that is shown, with no control
    // keeping it: the calculator tab, the reference pages and the windows a user fills in.
    void tabReachesEveryShownControl_data()
    {
        QTest::addColumn<QString>("view");
        for (const char *view : {"calculator", "heirs page", "sources page", "text page", "BilgiF", "SonucF", "GirisF",
                                 "HakkindaF", "OlenF", "AdimAdimF", "SecimF", "DeathDialog", "PersonLinkDialog"})
            QTest::newRow(view) << QString::fromLatin1(view);
    }
    void tabReachesEveryShownControl()
    {
        QFETCH(QString, view);
        MainWindowHarness h(u"acc_tab_"_s + QString(view).remove(u' '));
        QVERIFY(h.isActive());
        TAnaF &w = *h.window;
        QWidget *top = &w;
        if (view == u"calculator"_s) {
            h.startDirect(u"1000"_s);
            h.addFirstList(16);
        } else if (view == u"heirs page"_s) {
            mainControl<QAction>(&w, u"EshablVarzun1"_s)->trigger();
        } else if (view == u"sources page"_s) {
            mainControl<QAction>(&w, u"Kaynak1"_s)->trigger();
        } else if (view == u"text page"_s) {
            mainControl<QAction>(&w, u"MirasHukuku1"_s)->trigger();
        } else {
            auto *dialog = qobject_cast<QDialog *>(windowNamed(w, view));
            QVERIFY(dialog);
            askAQuestion(dialog);
            dialog->open();
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            dialog->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), dialog);
            top = dialog;
        }
        QList<QWidget *> expected;
        for (QWidget *c : top->findChildren<QWidget *>()) {
            if (c->window() != top || !c->isVisible() || !c->isEnabled() || c->focusProxy()
                || !(c->focusPolicy() & Qt::TabFocus) || c->objectName().startsWith(u"Scroll"_s))
                continue;
            // Tab enters a group of radio buttons at its checked button; the arrows move inside it.
            if (auto *radio = qobject_cast<QRadioButton *>(c); radio && !radio->isChecked())
                continue;
            expected << c;
        }
        QVERIFY(!expected.isEmpty());
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            QSet<QWidget *> reached;
            expected.first()->setFocus(Qt::TabFocusReason);
            for (int i = 0; i < 2 * expected.size() + 2; ++i) {
                QWidget *focus = QApplication::focusWidget();
                QVERIFY2(focus, qPrintable(view));
                reached.insert(focus);
                QTest::keyClick(focus, key);
            }
            for (QWidget *c : expected) {
                QVERIFY2(reached.contains(c), qPrintable(view + u": "_s + describe(c) + u" after "_s
                                                         + QKeySequence(key).toString()));
            }
        }
        if (top != &w)
            static_cast<QDialog *>(top)->reject();
    }

    // Escape closes every modal window, wherever its focus starts, except the selection window of
    // the question flow, which closes only through its button.
    void escapeClosesModalWindows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("closes");
        for (const QString &name :
             {u"GirisF"_s, u"HakkindaF"_s, u"OlenF"_s, u"AdimAdimF"_s, u"BabaF"_s, u"DedeF"_s, u"AKardesF"_s,
              u"KariF"_s, u"KocaF"_s, u"KizF"_s, u"OglunKiziF"_s, u"ABKKF"_s, u"NineF"_s, u"BKKF"_s, u"AnneF"_s,
              u"SonucF"_s, u"BilgiF"_s, u"DeathDialog"_s, u"PersonLinkDialog"_s})
            QTest::newRow(qPrintable(name)) << name << true;
        QTest::newRow("SecimF") << u"SecimF"_s << false;
    }
    void escapeClosesModalWindows()
    {
        QFETCH(QString, window);
        QFETCH(bool, closes);
        MainWindowHarness h(u"acc_esc_"_s + window);
        auto *dialog = qobject_cast<QDialog *>(windowNamed(*h.window, window));
        QVERIFY(dialog);
        askAQuestion(dialog);
        dialog->open();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(ModalScript::focusIn(dialog), Qt::Key_Escape);
        if (!closes) {
            QVERIFY(dialog->isVisible());
            dialog->close();
            return;
        }
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }

    // The menu bar and the entries of its menus open with Alt and a letter, one letter per entry.
    void mainMenusHaveMnemonics()
    {
        MainWindowHarness h(u"acc_menus"_s);
        const auto mnemonic = [](const QString &text) {
            const qsizetype at = text.indexOf(u'&');
            return at >= 0 && at + 1 < text.size() ? QString(text.at(at + 1)).toLower() : QString();
        };
        QStringList faults;
        QStringList barKeys;
        for (QAction *top : h.window->menuBar()->actions()) {
            barKeys << mnemonic(top->text());
            QStringList keys;
            for (QAction *entry : top->menu()->actions()) {
                if (entry->isSeparator() || !entry->isVisible())
                    continue;
                const QString key = mnemonic(entry->text());
                if (key.isEmpty() || keys.contains(key))
                    faults << top->text() + u" / "_s + entry->text();
                keys << key;
            }
        }
        // Dosya, Düzen, Ana Sayfa, Hisse Hesapla, Kişi, Ayarlar.
        QCOMPARE(barKeys.size(), 6);
        QVERIFY2(!barKeys.contains(QString()) && barKeys.removeDuplicates() == 0, qPrintable(barKeys.join(u',')));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The buttons of the main window answer Enter as well as Space when they hold the focus.
    void mainWindowButtonsAnswerEnterAndSpace()
    {
        MainWindowHarness h(u"acc_buttons"_s);
        QVERIFY(h.isActive());
        TAnaF &w = *h.window;
        RecordingOpener opener;
        w.setAddressOpener(opener);
        const auto press = [&w](QPushButton *button, Qt::Key key) {
            w.activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), &w);
            button->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), button);
            QTest::keyClick(button, key);
        };
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            const QString keyName = QKeySequence(key).toString();
            // "Git" on the sources page opens the selected lesson.
            mainControl<QAction>(&w, u"Kaynak1"_s)->trigger();
            const qsizetype opened = opener.opened.size();
            press(mainControl<QPushButton>(&w, u"Button1"_s), key);
            QVERIFY2(opener.opened.size() == opened + 1, qPrintable(u"Git: "_s + keyName));

            // "Adım Adım Seç" runs the question flow again: its first window opens and is cancelled.
            ModalScript script;
            script.expect(u"BilgiF"_s, [](QDialog *d) {
                QTest::mouseClick(d->findChild<QPushButton *>(u"Button1"_s), Qt::LeftButton);
            });
            script.expect(u"OlenF"_s, [](QDialog *d) { QTest::keyClick(ModalScript::focusIn(d), Qt::Key_Escape); });
            mainControl<QAction>(&w, u"AdmAdm1"_s)->trigger();
            QVERIFY(script.finished());
            script.expect(u"OlenF"_s, [](QDialog *d) { QTest::keyClick(ModalScript::focusIn(d), Qt::Key_Escape); });
            press(mainControl<QPushButton>(&w, u"Button3"_s), key);
            QVERIFY2(script.finished(), qPrintable(u"Adım Adım Seç: "_s + keyName));
            QVERIFY2(script.failures.isEmpty(), qPrintable(script.failures.join(u", "_s)));

            // "Ok" refreshes, which moves the focus to the result list.
            press(mainControl<QPushButton>(&w, u"Button2"_s), key);
            QVERIFY2(QApplication::focusWidget() == mainControl<QTableWidget>(&w, u"StringGrid1"_s), qPrintable(u"Ok: "_s + keyName));
        }
        QVERIFY(h.prompt->messages.isEmpty());
    }

    // Labels that act like links answer Enter and Space as they answer a click.
    void clickableLabelsWorkFromTheKeyboard()
    {
        MainWindowHarness h(u"acc_links"_s);
        QVERIFY(h.isActive());
        const QList<ClickableLabel *> labels = h.window->findChildren<ClickableLabel *>();
        QVERIFY(labels.size() > 1);
        mainControl<QAction>(h.window.get(), u"EshablVarzun1"_s)->trigger();
        for (ClickableLabel *label : labels) {
            QVERIFY2(label->focusPolicy() & Qt::TabFocus, qPrintable(label->objectName()));
            // A keyboard user sees which link holds the focus.
            if (label->isVisible()) {
                label->clearFocus();
                const QImage unfocused = label->grab().toImage();
                // Reached with the keyboard: Tab away from it and Shift+Tab back.
                label->setFocus();
                QTest::keyClick(label, Qt::Key_Tab);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
                QTRY_VERIFY(label->hasFocus());
                QVERIFY2(label->grab().toImage() != unfocused, qPrintable(label->objectName()));
            }
            // Only the signal is counted here: the windows the labels open are tested with their pages.
            QObject::disconnect(label, &ClickableLabel::clicked, nullptr, nullptr);
            QSignalSpy spy(label, &ClickableLabel::clicked);
            for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Space)})
                QTest::keyClick(label, Qt::Key(key));
            QCOMPARE(spy.count(), 3);
        }
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
