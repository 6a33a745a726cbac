/*
 * Tests the sex, step and selection windows one at a time, outside the flow. Each window is
 * prepared with a StepRequest or a line, shown, and driven with QTest keys and mouse clicks.
 * ModalScript answers the selection windows the step window opens, and ScriptedPrompt records its
 * messages. The checks cover count limits, the default lines and their headers, editing and
 * resetting lines, which boxes show for each kind, confirm and cancel paths, and accessible names.
 */
#include "ModalScript.h"
#include "ScriptedPrompt.h"
#include "ui/guided/TAdimAdimF.h"
#include "ui/guided/TOlenF.h"
#include "ui/guided/TSecimF.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The kind goes into MurisID; count and present default to 0, so the window starts with no lines
// unless a count is given.
StepRequest request(int kind, const QString &prompt, int count = 0, int present = 0)
{
    StepRequest r;
    r.prompt = prompt;
    r.MurisID = kind;
    r.count = count;
    r.present = present;
    return r;
}

// A missing cell reads as an empty string, so the list always has one entry per column.
QStringList rowTexts(QTableWidget *grid, int row)
{
    QStringList t;
    for (int c = 0; c < grid->columnCount(); ++c)
        t << (grid->item(row, c) ? grid->item(row, c)->text() : QString());
    return t;
}

// Types into the focused widget of the step window, one key per character.
void type(TAdimAdimF &w, const QString &text)
{
    // Each character is sent as its Latin-1 key; characters outside Latin-1 would become 0, so
    // only digits are typed here.
    for (QChar ch : text)
        QTest::keyClick(w.focusWidget(), ch.toLatin1());
}

// Unticks "Müslüman mı?" with the keyboard and confirms: Tab from "Devam" to the first box, Space, Enter.
void untickMuslim(QDialog *secim)
{
    // The focused widget is looked up before every key because Tab moves it.
    QTest::keyClick(ModalScript::focusIn(secim), Qt::Key_Tab);
    QTest::keyClick(ModalScript::focusIn(secim), Qt::Key_Space);
    QTest::keyClick(ModalScript::focusIn(secim), Qt::Key_Return);
}

} // namespace

// The sex, step and selection windows on their own: limits, lines, answers and keys.
class StepWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    // For each kind, a typed count is expected to be clamped: six wives give 4, and two fathers or
    // mother's fathers give 1. Sons accept 12, but typing 31 keeps only the 3, because the second
    // digit would pass the limit.
    void countLimits_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("count");
        QTest::newRow("six wives become four") << 5 << u"Hanımlarının Sayısını Giriniz."_s << u"6"_s << 4;
        QTest::newRow("two fathers become one") << 6 << u"Babası, Sağ ise 1, Ölü ise 0 ı seçiniz."_s << u"2"_s << 1;
        QTest::newRow("two mother's fathers become one")
            << 50 << u"Dedesinin (Anasının Babası) Sayısını Giriniz."_s << u"2"_s << 1;
        QTest::newRow("twelve sons") << 16 << u"Oğullarının Sayısını Giriniz."_s << u"12"_s << 12;
        QTest::newRow("thirty-one sons stop at three") << 16 << u"Oğullarının Sayısını Giriniz."_s << u"31"_s << 3;
    }

    void countLimits()
    {
        QFETCH(int, kind);
        QFETCH(QString, prompt);
        QFETCH(QString, typed);
        QFETCH(int, count);
        TAdimAdimF w;
        w.prepare(request(kind, prompt));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The prompt from the request is shown as the question.
        QCOMPARE(w.Label1->text(), prompt);
        // The count field has the focus with its text selected: typing replaces it.
        QCOMPARE(w.focusWidget(), w.SpinEdit1);
        type(w, typed);
        QCOMPARE(w.SpinEdit1->value(), count);
        // The grid has one line per counted heir, and count() reports the same number.
        QCOMPARE(w.StringGrid1->rowCount(), count);
        QCOMPARE(w.count(), count);
    }

    void threeSonsGiveThreeDefaultLines()
    {
        TAdimAdimF w;
        w.prepare(request(16, u"Oğullarının Sayısını Giriniz."_s));
        w.show();
        // Before any count is typed, the grid is disabled and empty.
        QVERIFY(!w.StringGrid1->isEnabled());
        QCOMPARE(w.StringGrid1->rowCount(), 0);
        type(w, u"3"_s);
        QVERIFY(w.StringGrid1->isEnabled());
        QCOMPARE(w.StringGrid1->rowCount(), 3);
        for (int r = 0; r < 3; ++r) {
            // Each default line holds the kind, the line number from 1, the heir's name, a tick in
            // the first answer column and crosses in the rest.
            QCOMPARE(rowTexts(w.StringGrid1, r),
                     (QStringList{u"16"_s, QString::number(r + 1), u"Oğlu"_s, u"√"_s, u"×"_s, u"×"_s, u"×"_s}));
        }
        QStringList headers;
        QList<int> widths;
        for (int c = 0; c < w.StringGrid1->columnCount(); ++c) {
            headers << w.StringGrid1->horizontalHeaderItem(c)->text();
            widths << w.StringGrid1->columnWidth(c);
        }
        QCOMPARE(headers, (QStringList{QString(), u"NO"_s, u"VARİS TİPİ"_s, u"MÜS"_s, u"ÖS"_s, u"EA"_s, u"EV"_s}));
        // Column 0 is 1 pixel wide, which keeps the kind cell narrow.
        QCOMPARE(widths, (QList<int>{1, 30, 200, 35, 35, 35, 35}));

        // The same window for the father: five columns.
        w.accept();
        // The request for the father carries count 1, so one line is built at once, with only five
        // columns.
        w.prepare(request(6, u"Babası, Sağ ise 1, Ölü ise 0 ı seçiniz."_s, 1));
        w.show();
        QCOMPARE(w.StringGrid1->columnCount(), 5);
        QCOMPARE(rowTexts(w.StringGrid1, 0), (QStringList{u"6"_s, u"1"_s, u"Babası"_s, u"√"_s, u"×"_s}));
    }

    void editingLinesAndResettingThem()
    {
        TAdimAdimF w;
        w.prepare(request(16, u"Oğullarının Sayısını Giriniz."_s));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        type(w, u"3"_s);
        ModalScript script;
        QString title;
        script.expect(u"SecimF"_s, [&](QDialog *d) {
            title = d->findChild<QLabel *>(u"Label6"_s)->text();
            untickMuslim(d);
        });
        script.expect(u"SecimF"_s, [&](QDialog *d) {
            d->findChild<QCheckBox *>(u"CheckBox4"_s)->click();
            QTest::mouseClick(d->findChild<QPushButton *>(u"Button1"_s), Qt::LeftButton);
        });
        // Line 2 by the keyboard: Tab to the lines, Down, Space.
        QTest::keyClick(w.SpinEdit1, Qt::Key_Tab);
        QCOMPARE(w.focusWidget(), w.StringGrid1);
        QTest::keyClick(w.StringGrid1, Qt::Key_Down);
        QTest::keyClick(w.StringGrid1, Qt::Key_Space);
        // Line 3 by the mouse: press and release, then the double click.
        const QRect cell = w.StringGrid1->visualItemRect(w.StringGrid1->item(2, 2));
        // A single click does not open a selection window; only the double click that follows
        // does, which script.shown checks as two windows in all.
        QTest::mouseClick(w.StringGrid1->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(w.StringGrid1->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(script.shown, (QStringList{u"SecimF"_s, u"SecimF"_s}));
        QVERIFY(script.failures.isEmpty());
        QVERIFY(title.contains(u"Oğlu"_s));
        QCOMPARE(rowTexts(w.StringGrid1, 0).mid(3), (QStringList{u"√"_s, u"×"_s, u"×"_s, u"×"_s}));
        QCOMPARE(rowTexts(w.StringGrid1, 1).mid(3), (QStringList{u"×"_s, u"×"_s, u"×"_s, u"×"_s}));
        QCOMPARE(rowTexts(w.StringGrid1, 2).mid(3), (QStringList{u"√"_s, u"×"_s, u"×"_s, u"√"_s}));
        QVERIFY(!w.answers()[1].Musluman);
        QVERIFY(w.answers()[2].EvVer);

        // A new count resets every line to the defaults.
        QTest::keyClick(w.StringGrid1, Qt::Key_Backtab);
        QCOMPARE(w.focusWidget(), w.SpinEdit1);
        QTest::keyClick(w.SpinEdit1, Qt::Key_Up);
        QCOMPARE(w.StringGrid1->rowCount(), 4);
        for (int r = 0; r < 4; ++r)
            QCOMPARE(rowTexts(w.StringGrid1, r).mid(3), (QStringList{u"√"_s, u"×"_s, u"×"_s, u"×"_s}));
        for (const HeirAnswers &a : w.answers())
            QVERIFY(a.Musluman && !a.OlumSebep && !a.EvAl && !a.EvVer);
    }

    void selectionBoxes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<bool>("adoptionTicked");
        // For each kind, the row lists the controls expected to be shown, the ones expected to be
        // hidden, and whether CheckBox3 is ticked.
        const QStringList four = {u"CheckBox1"_s, u"CheckBox2"_s, u"CheckBox3"_s, u"CheckBox4"_s};
        // The father's adoption boxes are hidden, not unticked: his lines carry no such answers.
        QTest::newRow("father") << 6 << QStringList{u"CheckBox1"_s, u"CheckBox2"_s, u"Label2"_s, u"Label5"_s}
                                << QStringList{u"CheckBox3"_s, u"CheckBox4"_s, u"Label3"_s, u"Label4"_s} << true;
        // For the mother's father all four boxes show, but CheckBox3 is expected unticked even
        // though the line's answers set every flag.
        QTest::newRow("mother's father") << 50 << QStringList(four + QStringList{u"Label2"_s, u"Label5"_s})
                                         << QStringList{u"Label3"_s, u"Label4"_s} << false;
        QTest::newRow("son") << 16
                             << QStringList(four + QStringList{u"Label2"_s, u"Label3"_s, u"Label4"_s, u"Label5"_s})
                             << QStringList{} << true;
    }

    void selectionBoxes()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, hidden);
        QFETCH(bool, adoptionTicked);
        TSecimF s;
        HeirAnswers all;
        all.EvAl = all.EvVer = all.OlumSebep = true;
        // The window is reused: a son's line first, so hiding is undone on every show.
        s.setLine(16, u"x"_s, all);
        s.show();
        // Button1 closes the window so it can be set up again.
        s.Button1->click();
        s.setLine(kind, u"Başlık"_s, all);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        for (const QString &name : visible)
            QVERIFY2(s.findChild<QWidget *>(name)->isVisible(), qPrintable(name));
        for (const QString &name : hidden)
            QVERIFY2(!s.findChild<QWidget *>(name)->isVisible(), qPrintable(name));
        QCOMPARE(s.CheckBox3->isChecked(), adoptionTicked);
        // Each box's caption follows its state: "Evet" when ticked, "Hayır" when not.
        QCOMPARE(s.CheckBox3->text(), adoptionTicked ? u"Evet"_s : u"Hayır"_s);
        QCOMPARE(s.CheckBox1->text(), u"Evet"_s);
        QCOMPARE(s.Label6->text(), u"Başlık"_s);
        // On show the focus rests on "Devam", so Return confirms at once.
        QCOMPARE(s.focusWidget(), s.Button1);
        // Space toggles a box and its caption; Esc does not close the window, "Devam" does.
        s.CheckBox1->setFocus();
        QTest::keyClick(s.CheckBox1, Qt::Key_Space);
        QCOMPARE(s.CheckBox1->text(), u"Hayır"_s);
        QVERIFY(!s.answers().Musluman);
        QTest::keyClick(&s, Qt::Key_Escape);
        QVERIFY(s.isVisible());
        // Return on the focused box still confirms the window, which is closed with Accepted.
        QTest::keyClick(s.CheckBox1, Qt::Key_Return);
        QVERIFY(!s.isVisible());
        QCOMPARE(s.result(), int(QDialog::Accepted));
    }

    void wivesTotalIsHeldToFour()
    {
        ScriptedPrompt prompt;
        TAdimAdimF w;
        w.setUserPrompt(&prompt);
        // Three wives are present; the list double click asks for more with count 1.
        w.prepare(request(5, u"Hanımı sayısını giriniz."_s, 1, 3));
        w.show();
        QCOMPARE(w.SpinEdit1->value(), 1);
        QVERIFY(prompt.messages.isEmpty());
        // Typing 2 would give 3 + 2 = 5 wives, above 4, so the value stays 1, the grid keeps one
        // line and one message is shown.
        type(w, u"2"_s);
        QCOMPARE(w.SpinEdit1->value(), 1);
        QCOMPARE(w.StringGrid1->rowCount(), 1);
        QCOMPARE(prompt.messages, QStringList{u"4 ten fazla Hanımı olamaz."_s});
        // Without wives present six are held to four silently.
        w.accept();
        // With no wives present, typing 6 is clamped to 4 and no second message appears.
        w.prepare(request(5, u"Hanımlarının Sayısını Giriniz."_s));
        w.show();
        type(w, u"6"_s);
        QCOMPARE(w.SpinEdit1->value(), 4);
        QCOMPARE(prompt.messages.size(), 1);
    }

    void confirmAndCancel()
    {
        TAdimAdimF w;
        int recomputes = 0;
        // Counts recomputes; confirming must not trigger one, while each cancel triggers exactly
        // one.
        w.setRecompute([&] { ++recomputes; });
        w.prepare(request(16, u"Oğullarının Sayısını Giriniz."_s));
        w.show();
        type(w, u"2"_s);
        // Return in the count field accepts with one answer per line.
        QTest::keyClick(w.SpinEdit1, Qt::Key_Return);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.answers().size(), 2);
        QCOMPARE(recomputes, 0);

        w.prepare(request(16, u"Oğullarının Sayısını Giriniz."_s));
        w.show();
        QCOMPARE(w.StringGrid1->rowCount(), 0); // a new show starts from the request
        // Escape rejects the window and triggers the first recompute.
        QTest::keyClick(w.SpinEdit1, Qt::Key_Escape);
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QCOMPARE(recomputes, 1);
        w.show();
        // Button2 cancels too and triggers the second recompute.
        QTest::mouseClick(w.Button2, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(recomputes, 2);
    }

    void sexWindow_data()
    {
        // Keys are stored as ints for the data table; olen -1 marks the cancelled row, where Olen
        // is not checked.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("olen");
        QTest::newRow("man") << QList<int>{Qt::Key_Return} << int(QDialog::Accepted) << 1;
        QTest::newRow("woman") << QList<int>{Qt::Key_Down, Qt::Key_Return} << int(QDialog::Accepted) << 0;
        QTest::newRow("cancelled") << QList<int>{Qt::Key_Escape} << int(QDialog::Rejected) << -1;
    }

    void sexWindow()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, result);
        QFETCH(int, olen);
        TOlenF w;
        QCOMPARE(w.windowTitle(), u"Adım Adım Seçim"_s);
        // The title bar offers no close button, so the window can only be left through its own
        // keys and buttons.
        QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
        // A woman chosen last time does not carry over: every show starts at "Ölen Kişi Erkek".
        w.show();
        // The window is left with the second option confirmed, so the next show can prove the
        // choice is reset.
        w.RadioButton2->setChecked(true);
        w.Button1->click();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.RadioButton1->isChecked());
        for (int k : keys)
            QTest::keyClick(w.focusWidget(), Qt::Key(k));
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), result);
        // Return keeps the first option, read as 1; Down then Return picks the second, read as 0.
        if (olen >= 0)
            QCOMPARE(w.Olen(), olen);
    }

    void everyControlHasNameAndAccessibleName()
    {
        TOlenF o;
        TAdimAdimF a;
        TSecimF s;
        // The controls each window must have, looked up by object name.
        const QList<QPair<QDialog *, QStringList>> windows = {
            {&o, {u"Label1"_s, u"RadioButton1"_s, u"RadioButton2"_s, u"Button1"_s, u"Button2"_s}},
            {&a, {u"Label1"_s, u"SpinEdit1"_s, u"SpinEdit2"_s, u"SpinEdit3"_s, u"StringGrid1"_s, u"Label6"_s,
                  u"Button1"_s, u"Button2"_s}},
            {&s, {u"Label6"_s, u"Label2"_s, u"Label3"_s, u"Label4"_s, u"Label5"_s, u"CheckBox1"_s, u"CheckBox2"_s,
                  u"CheckBox3"_s, u"CheckBox4"_s, u"Button1"_s}},
        };
        // The step window is prepared first so its count field takes the prompt as its accessible
        // name.
        a.prepare(request(16, u"Oğullarının Sayısını Giriniz."_s));
        for (const auto &[window, names] : windows) {
            for (const QString &name : names)
                QVERIFY2(window->findChild<QWidget *>(name), qPrintable(name));
            // What the keyboard can reach is named for screen readers.
            for (QWidget *w : window->findChildren<QWidget *>()) {
                // Unnamed widgets and the ones Qt names with a "qt_" prefix are skipped.
                if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"_s))
                    continue;
                // Any named widget that Tab can reach must have a non-empty accessible name.
                if (w->focusPolicy() & Qt::TabFocus)
                    QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
            }
        }
        QCOMPARE(a.SpinEdit1->accessibleName(), u"Oğullarının Sayısını Giriniz."_s);
        QCOMPARE(s.CheckBox1->accessibleName(), u"Müslüman mı?"_s);
        QCOMPARE(s.CheckBox4->accessibleName(), u"Evlatlık Verildi mı?"_s);
    }
};

QTEST_MAIN(StepWindowsTest)
#include "tst_stepwindows.moc"
