#include "MainWindowHarness.h"
#include "ModalScript.h"
#include "Named.h"
#include "ui/app/TAnaF.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Undo and redo in the main window: each kind of change to a case is one step of the "Düzen" menu,
// named there, and Ctrl+Z / Ctrl+Shift+Z bring back exactly what the window showed before and after.
class UndoRedoTest : public QObject
{
    Q_OBJECT

    enum class Change
    {
        AddHeir,
        RemoveHeir,
        Estate,
        Funeral,
        Death,
        Method
    };

    std::unique_ptr<MainWindowHarness> m_h;
    std::unique_ptr<ModalScript> m_script;
    int m_counter = 0;

    QTableWidget *list() { return m_h->control<QTableWidget>(u"StringGrid1"_s); }
    QAction *undoAction() { return m_h->control<QAction>(u"undoAction"_s); }
    QAction *redoAction() { return m_h->control<QAction>(u"redoAction"_s); }

    // The visible cells of a grid (the result list's hidden first column holds the engine's row
    // number, which a new calculation may hand out anew).
    static QStringList cells(QTableWidget *grid)
    {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList line;
            for (int c = 0; c < grid->columnCount(); ++c) {
                if (!grid->isColumnHidden(c))
                    line << grid->item(r, c)->text();
            }
            out << line.join(u'|');
        }
        return out;
    }

    // Everything of the case the calculator shows, whichever division is in sight: each division's
    // list and notes (and the combined table), the estate field, the method and the settlement block.
    QStringList snapshot()
    {
        QStringList out;
        auto *divisions = m_h->control<QComboBox>(u"divisionChoice"_s);
        // Chosen as a user would, from the list of divisions (a list hidden with the focus would pass
        // it on to the estate field, which then shows its plain digits for editing).
        divisions->setFocus();
        const int shown = divisions->currentIndex();
        for (int i = 0; i < divisions->count(); ++i) {
            divisions->setCurrentIndex(i);
            out << u"division "_s + divisions->itemText(i);
            out << cells(list()->isVisible() ? list() : m_h->control<QTableWidget>(u"camiaGrid"_s));
            out << u"notes "_s + m_h->control<QLabel>(u"listNotes"_s)->text();
        }
        divisions->setCurrentIndex(shown);
        out << u"estate "_s + m_h->control<QLineEdit>(u"Edit1"_s)->text();
        out << u"Ebu Yusuf "_s + QString::number(m_h->control<QRadioButton>(u"RadioButton2"_s)->isChecked());
        out << u"summary "_s + m_h->control<QLabel>(u"settlementSummary"_s)->text();
        return out;
    }

    void selectLine(int line)
    {
        MainWindowHarness::clickRow(list(), line);
        list()->setFocus();
    }

    // The keys act on the window from the result list (a line edit would take Ctrl+Z for its text).
    void pressOnList(Qt::KeyboardModifiers modifiers)
    {
        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_Z, modifiers);
    }

    void make(Change change)
    {
        switch (change) {
        case Change::AddHeir:
            m_h->addFirstList(14);
            break;
        case Change::RemoveHeir:
            selectLine(0);
            QTest::keyClick(list(), Qt::Key_Delete);
            break;
        case Change::Estate: {
            auto *estate = m_h->control<QLineEdit>(u"Edit1"_s);
            estate->setFocus();
            estate->selectAll();
            QTest::keyClicks(estate, u"9000"_s);
            QTest::keyClick(estate, Qt::Key_Return);
            break;
        }
        case Change::Funeral: {
            auto *tabs = m_h->control<QTabWidget>(u"PageControl2"_s);
            tabs->setCurrentWidget(m_h->control(u"settlementPanel"_s));
            auto *funeral = m_h->control<QLineEdit>(u"funeralField"_s);
            funeral->setFocus();
            funeral->selectAll();
            QTest::keyClicks(funeral, u"300"_s);
            QTest::keyClick(funeral, Qt::Key_Return);
            tabs->setCurrentIndex(0);
            break;
        }
        case Change::Death:
            selectLine(1); // the son
            m_script->expect(u"DeathDialog"_s, [](QDialog *d) {
                QTest::keyClicks(named<QLineEdit>(d, u"ownProperty"_s), u"100"_s);
                QTest::mouseClick(named<QPushButton>(d, u"okButton"_s), Qt::LeftButton);
            });
            m_h->control<QAction>(u"markDeadAction"_s)->trigger();
            QVERIFY(m_script->finished());
            // The test platform has no window manager to give the focus back after the dialog.
            m_h->window->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), m_h->window.get());
            break;
        case Change::Method: {
            auto *tabs = m_h->control<QTabWidget>(u"PageControl2"_s);
            tabs->setCurrentIndex(1);
            auto *ebuYusuf = m_h->control<QRadioButton>(u"RadioButton2"_s);
            QTest::mouseClick(ebuYusuf, Qt::LeftButton, {}, QPoint(8, ebuYusuf->height() / 2));
            tabs->setCurrentIndex(0);
            break;
        }
        }
    }

private slots:
    void init()
    {
        m_h = std::make_unique<MainWindowHarness>(u"undo%1"_s.arg(++m_counter));
        m_script = std::make_unique<ModalScript>();
        QVERIFY(m_h->isActive());
    }

    void cleanup()
    {
        QVERIFY2(m_script->failures.isEmpty(), qPrintable(m_script->failures.join(u", "_s)));
        QVERIFY2(m_h->prompt->messages.isEmpty(), qPrintable(m_h->prompt->messages.join(u'\n')));
        m_script.reset();
        m_h.reset();
    }

    void eachChangeIsOneStep_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("step");
        QTest::newRow("a heir added by the list") << Change::AddHeir << u"Mirasçı ekle: "_s;
        QTest::newRow("a heir removed from the list") << Change::RemoveHeir << u"Mirasçıyı sil: "_s;
        QTest::newRow("the estate typed") << Change::Estate << u"Terekenin tamamı"_s;
        QTest::newRow("funeral costs on the settlement page") << Change::Funeral << u"Tereke ve vasiyet"_s;
        QTest::newRow("a heir died before the division") << Change::Death << u"Vefat kaydı: Oğlu"_s;
        QTest::newRow("the distant kindred's method") << Change::Method << u"Zevi'l-erham yöntemi"_s;
    }

    void eachChangeIsOneStep()
    {
        QFETCH(Change, change);
        QFETCH(QString, step);
        // A man leaves a daughter and a son and 1200.
        m_h->startDirect(u"1200"_s);
        m_h->addFirstList(14);
        m_h->addFirstList(16);
        const QStringList before = snapshot();

        make(change);
        const QStringList after = snapshot();
        if (change != Change::Method) // the method changes no share without distant kindred
            QVERIFY(after != before);
        QVERIFY2(undoAction()->isEnabled() && undoAction()->text().startsWith(u"&Geri Al "_s + step),
                 qPrintable(undoAction()->text()));
        QVERIFY(!redoAction()->isEnabled());
        QCOMPARE(redoAction()->text(), u"&Yinele"_s);

        pressOnList(Qt::ControlModifier);
        QCOMPARE(snapshot(), before);
        QVERIFY2(redoAction()->isEnabled() && redoAction()->text().startsWith(u"&Yinele "_s + step),
                 qPrintable(redoAction()->text()));
        // The step before it: the son added.
        QVERIFY2(undoAction()->text().startsWith(u"&Geri Al Mirasçı ekle: "_s), qPrintable(undoAction()->text()));

        pressOnList(Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(snapshot(), after);
        QVERIFY(!redoAction()->isEnabled());
    }

    // The menu itself: its place, its entries and their keys, nothing to undo before a case.
    void editMenu()
    {
        auto *menu = m_h->control<QMenu>(u"editMenu"_s);
        QCOMPARE(menu->title(), u"Dü&zen"_s);
        QCOMPARE(menu->actions(), (QList<QAction *>{undoAction(), redoAction()}));
        QCOMPARE(undoAction()->text(), u"&Geri Al"_s);
        QVERIFY(!undoAction()->isEnabled());
        QCOMPARE(undoAction()->shortcut(), QKeySequence(u"Ctrl+Z"_s));
        QVERIFY(redoAction()->shortcuts().contains(QKeySequence(u"Ctrl+Shift+Z"_s)));
        // A new case starts a new history.
        m_h->startDirect(u"1200"_s);
        m_h->addFirstList(14);
        QVERIFY(undoAction()->isEnabled());
        m_h->prompt->queueSaveChoice(IUserPrompt::SaveChoice::Discard);
        m_h->startDirect(u"600"_s);
        QVERIFY(!undoAction()->isEnabled());
        QCOMPARE(undoAction()->text(), u"&Geri Al"_s);
    }
};

QTEST_MAIN(UndoRedoTest)
#include "tst_undoredo.moc"
