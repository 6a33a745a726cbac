#pragma once

#include "ScriptedPrompt.h"
#include "TempDataFolder.h"
#include "case/CaseSession.h"
#include "storage/Td.h"
#include "ui/app/TAnaF.h"
#include "ui/results/TBilgiF.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "Named.h"
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

// The parts of a main window on the data folder the test has prepared, made but not shown: for tests
// of what the window does as it starts (the stored language and look, the captions, the first start).
struct MainWindowParts
{
    explicit MainWindowParts(const QString &connectionName)
        : db(connectionName), session(db, prompt), window(session, prompt)
    {
    }
    ScriptedPrompt prompt;
    Td db;
    CaseSession session;
    TAnaF window;
};

// A main window on a fresh temporary data folder with a scripted prompt, and the moves a user
// makes on the calculator tab: start the direct mode through the data form, double-click kinds.
// As in the program, each modal window is created when it first opens.
class MainWindowHarness
{
public:
    explicit MainWindowHarness(const QString &connectionName)
        : prompt(std::make_unique<ScriptedPrompt>()), db(std::make_unique<Td>(connectionName)),
          session(std::make_unique<CaseSession>(*db, *prompt)), window(std::make_unique<TAnaF>(*session, *prompt))
    {
        window->show();
        window->activateWindow();
    }

    ~MainWindowHarness()
    {
        window.reset();
        session.reset();
        db.reset();
    }

    bool isActive() { return QTest::qWaitForWindowActive(window.get()); }

    // "Direkt Hesaplama", the data form answered with a name and an estate value.
    void startDirect(const QString &estate, const QString &name = {})
    {
        QTimer::singleShot(0, window.get(), [this, name, estate] {
            TBilgiF *f = childWindow<TBilgiF>(window.get(), u"BilgiF"_s);
            QVERIFY(f->isVisible());
            QTest::keyClicks(named<QLineEdit>(f, u"AdiSoyadi"_s), name);
            auto *amount = named<QLineEdit>(f, u"Tutar"_s);
            amount->setFocus();
            amount->selectAll();
            QTest::keyClick(amount, Qt::Key_Backspace);
            QTest::keyClicks(amount, estate);
            QTest::mouseClick(named<QPushButton>(f, u"Button1"_s), Qt::LeftButton);
        });
        mainControl<QAction>(window.get(), u"DirektHesaplama1"_s)->trigger();
        // The test platform has no window manager to give the focus back after the modal form.
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window.get());
    }

    // Types amounts into named fields of a window (the data form's "Tutar", "Techiz", "Borc"),
    // each replacing what the field held.
    static void typeAmounts(QWidget *window, const QList<std::pair<QString, QString>> &amounts)
    {
        for (const auto &[field, amount] : amounts) {
            auto *edit = named<QLineEdit>(window, field);
            edit->selectAll();
            QTest::keyClicks(edit, amount);
        }
    }

    static QPoint centreOf(QTableWidget *grid, int row)
    {
        QTableWidgetItem *item = grid->item(row, 2);
        grid->scrollToItem(item);
        return grid->visualItemRect(item).center();
    }

    static void clickRow(QTableWidget *grid, int row)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centreOf(grid, row));
    }

    static void doubleClickRow(QTableWidget *grid, int row)
    {
        const QPoint at = centreOf(grid, row);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    }

    // One of the main window's own controls, by name.
    template <typename T = QWidget> T *control(const QString &name) const { return mainControl<T>(window.get(), name); }

    // Double-clicks a kind in the first list (code k stands in row k-1).
    void addFirstList(int code) { doubleClickRow(mainControl<QTableWidget>(window.get(), u"StringGrid2"_s), code - 1); }

    TempDataFolder tmp;
    std::unique_ptr<ScriptedPrompt> prompt;
    std::unique_ptr<Td> db;
    std::unique_ptr<CaseSession> session;
    std::unique_ptr<TAnaF> window;
};
