/*
 * Drives the calculator tab of the main window through its real controls and checks what the
 * result grid, the estate fields and the prompt show afterwards. Each test gets a fresh
 * MainWindowHarness from init, and cleanup destroys it, so no case or queued prompt answer carries
 * over from one test to the next. The small helpers read the result grid StringGrid1, whose last
 * row is always the total line, so heir lines are counted and searched above it. Modal windows of
 * the question flow are answered in order by a ModalScript, whose expectations must be queued
 * before the command that opens them.
 */
#include "ui/app/TAnaF.h"
#include "calc/Calculation.h"
#include "ui/results/TBilgiF.h"
#include "storage/Td.h"
#include "MainWindowHarness.h"
#include "ModalScript.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "Named.h"
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

// The calculator tab driven as a user would: mode command, data form, double clicks, keys, popup commands.
class CalculatorTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowHarness> m_h;
    // Makes each harness name unique: the first test runs as calc1, the next as calc2, and so on.
    int m_counter = 0;
    // Borrowed from the harness created in init; it points at a destroyed object once cleanup has
    // reset m_h.
    ScriptedPrompt *m_prompt = nullptr;

    TAnaF &w() { return *m_h->window; }
    void startDirect(const QString &estate = u"0"_s) { m_h->startDirect(estate); }
    static void doubleClickRow(QTableWidget *grid, int row) { MainWindowHarness::doubleClickRow(grid, row); }
    void addFirstList(int code) { m_h->addFirstList(code); }

    // The grid keeps one extra row for the total line, so an empty case gives 1 row and 0 heir
    // lines.
    int heirLines() { return mainControl<QTableWidget>(&w(), u"StringGrid1"_s)->rowCount() - 1; }
    QString cell(int line, int column) { return mainControl<QTableWidget>(&w(), u"StringGrid1"_s)->item(line, column)->text(); }
    // Returns the row of the nth heir (counting from 0) whose column 1 holds the kind code, or -1
    // if there are fewer such heirs. The post-decrement counts matches down: lineOfKind(16, 1)
    // skips the first son line, since nth goes from 1 to 0 there, and returns the second.
    int lineOfKind(int code, int nth = 0)
    {
        for (int r = 0; r < heirLines(); ++r) {
            if (cell(r, 1) == QString::number(code) && nth-- == 0)
                return r;
        }
        return -1;
    }

private slots:
    void init()
    {
        // Pre-increment, so the first name is calc1, never calc0.
        m_h = std::make_unique<MainWindowHarness>(u"calc%1"_s.arg(++m_counter));
        m_prompt = m_h->prompt.get();
        QVERIFY(m_h->isActive());
    }

    void cleanup() { m_h.reset(); }

    void directModeOpensAnEmptyCase()
    {
        startDirect(u"250000"_s);
        // Edit5 keeps the raw digits and Edit1 shows the same amount grouped with dots and two
        // decimals after a comma.
        QCOMPARE(mainControl<QLineEdit>(&w(), u"Edit5"_s)->text(), u"250000"_s);
        QCOMPARE(mainControl<QLineEdit>(&w(), u"Edit1"_s)->text(), u"250.000,00"_s);
        QVERIFY(!mainControl<QTabWidget>(&w(), u"PageControl1"_s)->isHidden());
        QCOMPARE(mainControl<QTabWidget>(&w(), u"PageControl1"_s)->currentWidget(), mainControl<QWidget>(&w(), u"TabSheet6"_s));
        QCOMPARE(mainControl<QTabWidget>(&w(), u"PageControl1"_s)->tabText(mainControl<QTabWidget>(&w(), u"PageControl1"_s)->indexOf(mainControl<QWidget>(&w(), u"TabSheet6"_s))),
                 u"Hisse Hesapla - Direkt Hesaplama"_s);
        // The step-by-step button is shown only in question-flow mode; direct mode has 12 grid
        // columns against 16 there.
        QVERIFY(mainControl<QPushButton>(&w(), u"Button3"_s)->isHidden());
        QCOMPARE(mainControl<QTableWidget>(&w(), u"StringGrid1"_s)->columnCount(), 12);
        // Only the total line, with "-" in its number cells.
        QCOMPARE(mainControl<QTableWidget>(&w(), u"StringGrid1"_s)->rowCount(), 1);
        QCOMPARE(cell(0, 3), u"TOPLAM"_s);
        for (int c = 4; c <= 8; ++c)
            QCOMPARE(cell(0, c), u"-"_s);
        QVERIFY(m_prompt->messages.isEmpty());
    }

    void anEmptiedEstateCountsAsZero()
    {
        // A non-zero estate makes the next start ask whether to save; the queued Discard answers
        // that single question.
        startDirect(u"123"_s);
        // The first case had an estate value: leaving it asks first.
        m_prompt->queueSaveChoice(IUserPrompt::SaveChoice::Discard);
        // An empty estate string is taken as 0, in both the raw and the shown field.
        startDirect(QString());
        QCOMPARE(m_prompt->questions.size(), 1);
        QVERIFY(m_prompt->questions[0].startsWith(u"save|"_s));
        QCOMPARE(mainControl<QLineEdit>(&w(), u"Edit5"_s)->text(), u"0"_s);
        QCOMPARE(mainControl<QLineEdit>(&w(), u"Edit1"_s)->text(), u"0,00"_s);
        addFirstList(16);
        // Column 11 holds each heir's money, 0,00 here because the estate is zero.
        QCOMPARE(cell(0, 11), u"0,00"_s);
        QVERIFY(m_prompt->messages.isEmpty());
    }

    void threeSonsGetRisingIdentifiers()
    {
        startDirect();
        for (int i = 0; i < 3; ++i)
            addFirstList(16);
        QCOMPARE(heirLines(), 3);
        QList<qint64> ids;
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(cell(r, 3), u"Oğlu"_s);
            ids << cell(r, 0).toLongLong();
            QCOMPARE(cell(r, 8), u"1"_s);
            // Columns 8 and 9 are the share's numerator and denominator: three sons split
            // everything, 1/3 each.
            QCOMPARE(cell(r, 9), u"3"_s);
        }
        // Column 0 holds the line identifier, which rises in the order heirs are added.
        QVERIFY(ids[0] < ids[1] && ids[1] < ids[2]);
        QVERIFY(m_prompt->messages.isEmpty());
    }

    void refusalsShowTheirMessage()
    {
        startDirect();
        // Codes follow the first list: 5 adds a wife, 4 a husband, 16 a son, 14 a daughter, 7 the
        // mother.
        addFirstList(5); // wife
        addFirstList(4); // husband beside a wife
        QCOMPARE(m_prompt->messages, QStringList{u"Hanımı varken Kocasını Ekleyemezsiniz."_s});
        for (int i = 0; i < 3; ++i)
            addFirstList(5);
        // The refused husband added no line, so the wife and three more make four.
        QCOMPARE(heirLines(), 4);
        addFirstList(5);
        QCOMPARE(m_prompt->messages.last(), u"4 ten fazla Hanımı olamaz."_s);
        QCOMPARE(heirLines(), 4);
        // The second page of PageControl2 holds StringGrid3, whose row 8 adds the maternal
        // grandfather; the second double click is refused, leaving four wives plus one
        // grandfather.
        mainControl<QTabWidget>(&w(), u"PageControl2"_s)->setCurrentIndex(1);
        doubleClickRow(mainControl<QTableWidget>(&w(), u"StringGrid3"_s), 8); // "Dedesi (Anasının Babası)"
        doubleClickRow(mainControl<QTableWidget>(&w(), u"StringGrid3"_s), 8);
        QCOMPARE(m_prompt->messages.last(), u"Dede (Annenin Babası) zaten listede!"_s);
        QCOMPARE(heirLines(), 5);
    }

    void husbandTwiceIsRefused()
    {
        startDirect();
        addFirstList(4);
        addFirstList(4);
        QCOMPARE(m_prompt->messages, QStringList{u"Kocası zaten listede!"_s});
        addFirstList(5);
        QCOMPARE(m_prompt->messages.last(), u"Kocası varken Hanımını Ekleyemezsiniz."_s);
        // The second husband and the wife were both refused, leaving only the first husband.
        QCOMPARE(heirLines(), 1);
    }

    void percentAndMoneyAreExact()
    {
        // Two sons and a daughter share as residuaries: each son 2/5, the daughter 1/5.
        startDirect(u"1000"_s);
        addFirstList(16);
        addFirstList(14);
        addFirstList(16);
        addFirstList(7);
        // Rows are looked up again after each change because the grid is re-sorted.
        int son = lineOfKind(16);
        int daughter = lineOfKind(14);
        // Beside the mother's 1/6 the five parts of 5/6 are sixths: each son 2/6.
        QCOMPARE(cell(son, 8), u"2"_s);
        QCOMPARE(cell(son, 9), u"6"_s);
        // Deleting the mother leaves only residuaries, so the denominator drops from 6 to 5: each
        // son 2/5 = 40 % of 1000 = 400, the daughter 1/5 = 200.
        mainControl<QTableWidget>(&w(), u"StringGrid1"_s)->setCurrentCell(lineOfKind(7), 3);
        QTest::keyClick(mainControl<QTableWidget>(&w(), u"StringGrid1"_s), Qt::Key_Delete);
        son = lineOfKind(16);
        daughter = lineOfKind(14);
        QCOMPARE(cell(son, 8), u"2"_s);
        QCOMPARE(cell(son, 9), u"5"_s);
        QCOMPARE(cell(son, 10), u"40,00 %"_s);
        QCOMPARE(cell(son, 11), u"400,00"_s);
        QCOMPARE(cell(daughter, 10), u"20,00 %"_s);
        QCOMPARE(cell(daughter, 11), u"200,00"_s);
        // Lines by group, then kind, then entry: the daughter (kind 14) before the sons (kind 16).
        QVERIFY(daughter < son);
        QCOMPARE(cell(heirLines(), 3), u"TOPLAM"_s);
        // The total line sums the numerators: 2 + 1 + 2 = 5.
        QCOMPARE(cell(heirLines(), 8), u"5"_s);
    }

    void enterInTheResultListAddsTheFirstListsKind()
    {
        startDirect();
        // Row 15 of the first list StringGrid2 is the son's kind, the kind Enter then adds.
        mainControl<QTableWidget>(&w(), u"StringGrid2"_s)->setCurrentCell(15, 2); // "Oğlu"
        addFirstList(16);
        mainControl<QTableWidget>(&w(), u"StringGrid1"_s)->setFocus();
        QTest::keyClick(mainControl<QTableWidget>(&w(), u"StringGrid1"_s), Qt::Key_Return);
        QCOMPARE(heirLines(), 2);
        QCOMPARE(cell(1, 1), u"16"_s);
        // Enter on the first list itself adds one too.
        mainControl<QTableWidget>(&w(), u"StringGrid2"_s)->setFocus();
        QTest::keyClick(mainControl<QTableWidget>(&w(), u"StringGrid2"_s), Qt::Key_Return);
        QCOMPARE(heirLines(), 3);
    }

    void removingOneOrAll()
    {
        startDirect();
        addFirstList(4);  // husband 1/2
        addFirstList(11); // full sister 1/2: nothing is left for residuaries
        // With the husband's 1/2 and the sister's 1/2 nothing remains, so Edit9 shows 0.
        QCOMPARE(mainControl<QLineEdit>(&w(), u"Edit9"_s)->text(), u"0"_s);
        // Removing on the total line does nothing.
        mainControl<QTableWidget>(&w(), u"StringGrid1"_s)->setCurrentCell(heirLines(), 3);
        // The current cell is on the total line, so Sil1 finds no heir to remove and both lines
        // stay.
        mainControl<QAction>(&w(), u"Sil1"_s)->trigger();
        QCOMPARE(heirLines(), 2);
        // Del removes the selected heir.
        mainControl<QTableWidget>(&w(), u"StringGrid1"_s)->setCurrentCell(lineOfKind(11), 3);
        mainControl<QTableWidget>(&w(), u"StringGrid1"_s)->setFocus();
        QTest::keyClick(mainControl<QTableWidget>(&w(), u"StringGrid1"_s), Qt::Key_Delete);
        QCOMPARE(heirLines(), 1);
        QCOMPARE(cell(0, 1), u"4"_s);
        addFirstList(11);
        QCOMPARE(mainControl<QLineEdit>(&w(), u"Edit9"_s)->text(), u"0"_s);
        // Ctrl+Del empties the case without recomputing: the last run's note stays.
        mainControl<QTableWidget>(&w(), u"StringGrid1"_s)->setFocus();
        QTest::keyClick(mainControl<QTableWidget>(&w(), u"StringGrid1"_s), Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(mainControl<QTableWidget>(&w(), u"StringGrid1"_s)->rowCount(), 1);
        QCOMPARE(cell(0, 3), u"TOPLAM"_s);
        QCOMPARE(mainControl<QLineEdit>(&w(), u"Edit9"_s)->text(), u"0"_s);
        // A double click on a heir line removes it.
        addFirstList(16);
        addFirstList(14);
        doubleClickRow(mainControl<QTableWidget>(&w(), u"StringGrid1"_s), lineOfKind(14));
        QCOMPARE(heirLines(), 1);
        QCOMPARE(cell(0, 1), u"16"_s);
    }

    void popupMenuOfTheResultList()
    {
        // Each entry: caption or "-" for a separator, its shortcut, and whether it is shown and usable.
        QStringList entries;
        // Each action becomes "caption|shortcut|shown or hidden", with " disabled" added only for
        // disabled non-separators, so the whole menu is compared as one list in order.
        for (const QAction *a : mainControl<QMenu>(&w(), u"PopupMenu1"_s)->actions()) {
            const QString caption = a->isSeparator() ? u"-"_s : a->text();
            // PortableText keeps the shortcut text, such as Ctrl+Del, the same whatever the system
            // language.
            entries << u"%1|%2|%3%4"_s.arg(caption, a->shortcut().toString(QKeySequence::PortableText),
                                          a->isVisible() ? u"shown"_s : u"hidden"_s,
                                          a->isEnabled() || a->isSeparator() ? QString() : u" disabled"_s);
        }
        const QStringList expected = {
            u"Yenile||shown"_s,       u"-||shown"_s,  u"Sil|Del|shown"_s,
            u"-||shown"_s,            u"Tümünü Sil|Ctrl+Del|shown"_s,
            u"-||hidden"_s,           u"Yazdır||hidden disabled"_s,
            u"-||shown"_s,            u"Sonuç Göster||shown"_s,
            u"Sonuç Göster (Açıklamalı)||shown"_s,
            u"-||shown"_s,            u"Bu mirasçı taksimden önce &vefat etti||shown disabled"_s,
            u"Vefat &kaydını kaldır||shown disabled"_s,
        };
        QCOMPARE(entries, expected);
    }

    // Letters typed are dropped; what typing and pasting make of an amount is tested with every
    // amount field in tst_typedamounts.
    void estateFieldDropsLettersAndReadsPastes()
    {
        startDirect(u"500"_s);
        addFirstList(16);
        auto *estate = mainControl<QLineEdit>(&w(), u"Edit1"_s);
        // Entering the field selects its digits: typing replaces them, a stray click loses nothing.
        estate->setFocus();
        // QTRY waits because the selection on entering the field may not be made at once.
        QTRY_COMPARE(estate->selectedText(), u"500"_s);
        QCOMPARE(mainControl<QLineEdit>(&w(), u"Edit5"_s)->text(), u"500"_s);
        // The typed text replaces the selected "500"; the letters are dropped, leaving 123.
        QTest::keyClicks(mainControl<QLineEdit>(&w(), u"Edit1"_s), u"12ab3"_s);
        QCOMPARE(mainControl<QLineEdit>(&w(), u"Edit1"_s)->text(), u"123"_s);
        QApplication::clipboard()->setText(u"4x5"_s);
        mainControl<QLineEdit>(&w(), u"Edit1"_s)->paste();
        // The pasted "4x5" is refused whole, so the field keeps 123 and a message quoting the
        // pasted text follows.
        QCOMPARE(mainControl<QLineEdit>(&w(), u"Edit1"_s)->text(), u"123"_s);
        // A pasted text that is no amount is refused aloud.
        QTRY_COMPARE(m_prompt->messages.size(), 1);
        QVERIFY(m_prompt->messages.takeFirst().contains(u"\"4x5\""_s));
        QApplication::clipboard()->setText(u"45"_s);
        mainControl<QLineEdit>(&w(), u"Edit1"_s)->paste();
        // The cursor is at the end after typing, so the accepted paste "45" is appended.
        QCOMPARE(mainControl<QLineEdit>(&w(), u"Edit1"_s)->text(), u"12345"_s);
        QTest::keyClick(mainControl<QLineEdit>(&w(), u"Edit1"_s), Qt::Key_Return); // Enter refreshes with the new value
        QCOMPARE(mainControl<QLineEdit>(&w(), u"Edit5"_s)->text(), u"12345"_s);
        // Enter refreshes: the raw field takes the digits and the shown field is regrouped.
        QCOMPARE(mainControl<QLineEdit>(&w(), u"Edit1"_s)->text(), u"12.345,00"_s);
        QCOMPARE(cell(0, 11), u"12.345,00"_s);

        // An emptied field becomes 0 and keeps the hidden value at 0.
        estate->setFocus();
        QTRY_COMPARE(estate->selectedText(), u"12345"_s);
        // Backspace clears the whole selection; moving the focus away then turns the empty field
        // into 0.
        QTest::keyClick(estate, Qt::Key_Backspace);
        mainControl<QTableWidget>(&w(), u"StringGrid1"_s)->setFocus();
        QCOMPARE(mainControl<QLineEdit>(&w(), u"Edit1"_s)->text(), u"0,00"_s);
        QCOMPARE(mainControl<QLineEdit>(&w(), u"Edit5"_s)->text(), u"0"_s);

        // Twelve digits are the most an estate may have; a thirteenth is refused with a message.
        estate->setFocus();
        QTRY_COMPARE(estate->selectedText(), u"0"_s);
        // Twelve nines fill the field to its limit, so the thirteenth key is refused and the
        // message shows the limit grouped.
        QTest::keyClicks(mainControl<QLineEdit>(&w(), u"Edit1"_s), u"999999999999"_s);
        QTest::keyClick(mainControl<QLineEdit>(&w(), u"Edit1"_s), Qt::Key_9);
        QCOMPARE(mainControl<QLineEdit>(&w(), u"Edit1"_s)->text(), u"999999999999"_s);
        QTRY_VERIFY(!m_prompt->messages.isEmpty());
        QVERIFY(m_prompt->messages.last().contains(u"999.999.999.999"_s));
        QTest::keyClick(mainControl<QLineEdit>(&w(), u"Edit1"_s), Qt::Key_Return);
        QCOMPARE(cell(0, 11), u"999.999.999.999,00"_s);
    }

    void stepByStepModeRunsTheQuestionFlow()
    {
        // A woman leaving her husband and three sons, the second of them not a Muslim; every other
        // question is answered 0 with Enter until the flow reaches the full sisters, where it is cancelled.
        ModalScript script;
        // Sends each key to the widget ModalScript::focusIn picks in the dialog.
        auto keys = [](QDialog *d, const QList<Qt::Key> &sequence) {
            for (Qt::Key k : sequence)
                QTest::keyClick(ModalScript::focusIn(d), k);
        };
        script.expect(u"BilgiF"_s, [](QDialog *d) {
            QTest::mouseClick(d->findChild<QPushButton *>(u"Button1"_s), Qt::LeftButton);
        });
        script.expect(u"OlenF"_s, [](QDialog *d) {
            auto *woman = d->findChild<QRadioButton *>(u"RadioButton2"_s);
            // The click lands 8 pixels from the left edge, halfway down the radio button.
            QTest::mouseClick(woman, Qt::LeftButton, {}, QPoint(8, woman->height() / 2));
            QTest::mouseClick(d->findChild<QPushButton *>(u"Button1"_s), Qt::LeftButton);
        });
        // Each expectation answers one window of the flow in turn; the comments name the relative
        // that window asks about.
        script.expect(u"AdimAdimF"_s, [&](QDialog *d) { keys(d, {Qt::Key_1, Qt::Key_Return}); }); // husband
        script.expect(u"AdimAdimF"_s, [&](QDialog *d) { keys(d, {Qt::Key_Return}); });             // father
        script.expect(u"AdimAdimF"_s, [&](QDialog *d) { keys(d, {Qt::Key_Return}); });             // mother
        script.expect(u"AdimAdimF"_s, [&](QDialog *d) {
            // The sons' question: three sons, then keys in the list of sons to mark one of them,
            // then Enter.
            keys(d, {Qt::Key_3, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Return});
        });
        script.expect(u"SecimF"_s, [&](QDialog *d) { keys(d, {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return}); });
        // Escape on the daughters' question cancels the flow; the heirs already answered stay in
        // the grid.
        script.expect(u"AdimAdimF"_s, [&](QDialog *d) { keys(d, {Qt::Key_Escape}); }); // daughters: cancel
        mainControl<QAction>(&w(), u"AdmAdm1"_s)->trigger();
        QVERIFY2(script.failures.isEmpty(), qPrintable(script.failures.join(u", "_s)));
        QVERIFY(script.finished());
        // Step mode adds four columns to the 12 of direct mode.
        QCOMPARE(mainControl<QTableWidget>(&w(), u"StringGrid1"_s)->columnCount(), 16);
        QCOMPARE(heirLines(), 4);
        // Husband 1/4 = 2/8; the two Muslim sons share the rest: 3/8 each. The non-Muslim son gets nothing.
        const int husband = lineOfKind(4);
        QCOMPARE(cell(husband, 8) + u"/"_s + cell(husband, 9), u"2/8"_s);
        QCOMPARE(cell(lineOfKind(16, 0), 8) + u"/"_s + cell(lineOfKind(16, 0), 9), u"3/8"_s);
        // Column 12, headed MÜS, shows × for the non-Muslim son, whose share cell is then "-".
        QCOMPARE(cell(lineOfKind(16, 1), 12), u"×"_s);
        QCOMPARE(cell(lineOfKind(16, 1), 8), u"-"_s);
        QCOMPARE(cell(lineOfKind(16, 2), 12), u"√"_s);
        QCOMPARE(cell(lineOfKind(16, 2), 8), u"3"_s);
        QVERIFY(m_prompt->messages.isEmpty());
    }

    // The money column agrees with the estate field as soon as typing ends: on leaving the field,
    // and after a pause while the field keeps the focus.
    void moneyFollowsTheEstateField()
    {
        startDirect(u"1000"_s);
        addFirstList(16);
        addFirstList(16);
        auto *estate = mainControl<QLineEdit>(&w(), u"Edit1"_s);
        estate->setFocus();
        QTRY_COMPARE(estate->selectedText(), u"1000"_s);
        QTest::keyClicks(estate, u"3000"_s);
        mainControl<QTableWidget>(&w(), u"StringGrid2"_s)->setFocus();
        // Leaving the field formats it and recomputes: two sons share 3000, 1500 each.
        QCOMPARE(estate->text(), u"3.000,00"_s);
        QCOMPARE(cell(0, 11), u"1.500,00"_s);

        estate->setFocus();
        QTRY_COMPARE(estate->selectedText(), u"3000"_s);
        QTest::keyClicks(estate, u"50"_s);
        // Right after typing, the money still shows the old amount; only after a pause (QTRY) does
        // it follow, 50 / 2 = 25, while the field keeps the raw text and the focus.
        QCOMPARE(cell(0, 11), u"1.500,00"_s);
        QTRY_COMPARE(cell(0, 11), u"25,00"_s);
        QCOMPARE(estate->text(), u"50"_s);
        QVERIFY(estate->hasFocus());
        QVERIFY(m_prompt->messages.isEmpty());
    }

    void methodButtonsAndStepModeColumns()
    {
        ModalScript script;
        script.expect(u"BilgiF"_s, [](QDialog *d) {
            QTest::mouseClick(d->findChild<QPushButton *>(u"Button1"_s), Qt::LeftButton);
        });
        script.expect(u"OlenF"_s, [](QDialog *d) { QTest::keyClick(ModalScript::focusIn(d), Qt::Key_Escape); });
        // Cancelling at the deceased's window with Escape still leaves the main window in step
        // mode, with 16 columns and the step button shown.
        mainControl<QAction>(&w(), u"AdmAdm1"_s)->trigger();
        QVERIFY(script.finished());
        w().activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &w());
        QVERIFY(!mainControl<QPushButton>(&w(), u"Button3"_s)->isHidden());
        QCOMPARE(mainControl<QTableWidget>(&w(), u"StringGrid1"_s)->columnCount(), 16);
        QCOMPARE(mainControl<QTableWidget>(&w(), u"StringGrid1"_s)->horizontalHeaderItem(12)->text(), u"MÜS"_s);
        startDirect();
        QCOMPARE(mainControl<QTableWidget>(&w(), u"StringGrid1"_s)->columnCount(), 12);
        mainControl<QTabWidget>(&w(), u"PageControl2"_s)->setCurrentIndex(1);
        QTRY_VERIFY(mainControl<QRadioButton>(&w(), u"RadioButton2"_s)->isVisible());
        // The radio buttons are clicked near their left edge once the tab switch has made them
        // visible; each click sets the kindred method of the session at once.
        QTest::mouseClick(mainControl<QRadioButton>(&w(), u"RadioButton2"_s), Qt::LeftButton, {}, QPoint(8, mainControl<QRadioButton>(&w(), u"RadioButton2"_s)->height() / 2));
        QCOMPARE(w().session().method(), Calculation::KindredMethod::EbuYusuf);
        QTest::mouseClick(mainControl<QRadioButton>(&w(), u"RadioButton1"_s), Qt::LeftButton, {}, QPoint(8, mainControl<QRadioButton>(&w(), u"RadioButton1"_s)->height() / 2));
        QCOMPARE(w().session().method(), Calculation::KindredMethod::Muhammed);
    }
};

QTEST_MAIN(CalculatorTest)
#include "tst_calculator.moc"
