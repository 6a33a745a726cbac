#pragma once

#include "ScriptedPrompt.h"
#include "TempDataFolder.h"
#include "app/TAnaF.h"
#include "results/TBilgiF.h"
#include "storage/Td.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>

// A main window on a fresh temporary data folder with a scripted prompt, and the moves a user
// makes on the calculator tab: start the direct mode through the data form, double-click kinds.
// As in the program, each modal window is created when it first opens.
class MainWindowHarness
{
public:
    explicit MainWindowHarness(const QString &connectionName)
        : prompt(std::make_unique<ScriptedPrompt>()), db(std::make_unique<Td>(connectionName)),
          window(std::make_unique<TAnaF>(*db, *prompt))
    {
        window->show();
        window->activateWindow();
    }

    ~MainWindowHarness()
    {
        window.reset();
        db.reset();
    }

    bool isActive() { return QTest::qWaitForWindowActive(window.get()); }

    // "Direkt Hesaplama", the data form answered with a name and an estate value.
    void startDirect(const QString &estate, const QString &name = {})
    {
        QTimer::singleShot(0, window.get(), [this, name, estate] {
            TBilgiF *f = window->BilgiF;
            QVERIFY(f->isVisible());
            QTest::keyClicks(f->AdiSoyadi, name);
            f->Tutar->setFocus();
            f->Tutar->selectAll();
            QTest::keyClick(f->Tutar, Qt::Key_Backspace);
            QTest::keyClicks(f->Tutar, estate);
            QTest::mouseClick(f->Button1, Qt::LeftButton);
        });
        window->DirektHesaplama1->trigger();
        // The test platform has no window manager to give the focus back after the modal form.
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window.get());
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

    // Double-clicks a kind in the first list (code k stands in row k-1).
    void addFirstList(int code) { doubleClickRow(window->StringGrid2, code - 1); }

    TempDataFolder tmp;
    std::unique_ptr<ScriptedPrompt> prompt;
    std::unique_ptr<Td> db;
    std::unique_ptr<TAnaF> window;
};
