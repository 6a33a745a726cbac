/*
 * Tests the rules of the step window without showing the window. setKind picks a kind and how many
 * rows of it are already present. setCount clamps the requested count and returns a CountCheck
 * with the allowed count and any refusal text. cells, answers and setAnswers read and write the
 * answers of each line. The layout tests tie each kind's first line to its header list, its column
 * widths and its Selection value.
 */
#include "guided/StepLines.h"
#include "guided/StepRules.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The step window's rules without the window: count limits, line layouts, defaults and resets.
class StepLinesTest : public QObject
{
    Q_OBJECT
private slots:
    void countLimits_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("present");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("refusal");
        const QString wives = u"4 ten fazla Hanımı olamaz."_s;
        // A request above the limit with nothing present is clamped without a refusal; the refusal
        // appears only when rows already present use up the room.
        QTest::newRow("six wives become four") << 5 << 6 << 0 << 4 << QString();
        QTest::newRow("four wives") << 5 << 4 << 0 << 4 << QString();
        // 3 present plus 4 requested passes the limit of four, so only 1 is allowed and the
        // refusal text is returned.
        QTest::newRow("three wives present, four more") << 5 << 4 << 3 << 1 << wives;
        QTest::newRow("three wives present, one more") << 5 << 1 << 3 << 1 << QString();
        QTest::newRow("four wives present, one more") << 5 << 1 << 4 << 0 << wives;
        // Asking for 0 when the limit is already reached is not refused.
        QTest::newRow("four wives present, none more") << 5 << 0 << 4 << 0 << QString();
        // These single-heir kinds are capped at 1 silently, whatever count is requested.
        QTest::newRow("two fathers become one") << 6 << 2 << 0 << 1 << QString();
        QTest::newRow("two mothers") << 7 << 2 << 0 << 1 << QString();
        QTest::newRow("two husbands") << 4 << 2 << 0 << 1 << QString();
        QTest::newRow("two paternal grandfathers") << 1 << 2 << 0 << 1 << QString();
        QTest::newRow("two maternal grandmothers") << 3 << 5 << 0 << 1 << QString();
        QTest::newRow("two mother's fathers") << 50 << 2 << 0 << 1 << QString();
        QTest::newRow("kind 54 thrice") << 54 << 3 << 0 << 1 << QString();
        QTest::newRow("thirty sons") << 16 << 30 << 0 << 30 << QString();
        // Sons are capped at 30 per step; rows already present do not reduce this, as the next row
        // shows.
        QTest::newRow("thirty-one sons") << 16 << 31 << 0 << 30 << QString();
        QTest::newRow("sons beside sons present") << 16 << 5 << 10 << 5 << QString();
        QTest::newRow("uterine brothers") << 8 << 12 << 0 << 12 << QString();
        // A negative request becomes 0 with no refusal.
        QTest::newRow("negative count") << 14 << -1 << 0 << 0 << QString();
    }

    void countLimits()
    {
        QFETCH(int, kind);
        QFETCH(int, requested);
        QFETCH(int, present);
        QFETCH(int, count);
        QFETCH(QString, refusal);
        StepLines lines;
        // The present count must be given with the kind, before setCount, for the wives' limit to
        // apply.
        lines.setKind(kind, present);
        const StepRules::CountCheck check = lines.setCount(requested);
        QCOMPARE(check.count, count);
        QCOMPARE(check.refusal, refusal);
        QCOMPARE(lines.count(), count);
    }

    void layouts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("firstLine");
        QTest::addColumn<int>("selection");
        const int all = int(StepRules::Selection::AllQuestions);
        const int noAdoption = int(StepRules::Selection::NoAdoption);
        const int unlabelled = int(StepRules::Selection::AdoptionUnlabelled);
        // Cells are the kind, the line number, the name, then one √ or × per question. A new line
        // defaults to √ in the first answer column and × in the rest.
        QTest::newRow("son") << 16 << QStringList{u"16"_s, u"1"_s, u"Oğlu"_s, u"√"_s, u"×"_s, u"×"_s, u"×"_s} << all;
        QTest::newRow("father") << 6 << QStringList{u"6"_s, u"1"_s, u"Babası"_s, u"√"_s, u"×"_s} << noAdoption;
        QTest::newRow("paternal grandfather")
            << 1 << QStringList{u"1"_s, u"1"_s, u"Dedesi (Babasının Babası)"_s, u"√"_s, u"×"_s} << noAdoption;
        QTest::newRow("wife") << 5 << QStringList{u"5"_s, u"1"_s, u"Hanımı"_s, u"√"_s, u"×"_s} << noAdoption;
        QTest::newRow("mother's father")
            << 50 << QStringList{u"50"_s, u"1"_s, u"Dede (Anasının Babası)"_s, u"√"_s, u"×"_s} << unlabelled;
        QTest::newRow("kind 54")
            << 54 << QStringList{u"54"_s, u"1"_s, u"Dede (Ananın Anasının Babası)"_s, u"√"_s, u"×"_s} << unlabelled;
        QTest::newRow("uterine brother")
            << 8 << QStringList{u"8"_s, u"1"_s, u"(A)  Erkek Kardeşi"_s, u"√"_s, u"×"_s, u"×"_s, u"×"_s} << all;
        QTest::newRow("uterine paternal uncle")
            << 70 << QStringList{u"70"_s, u"1"_s, u"(A)  Amcası "_s, u"√"_s, u"×"_s, u"×"_s, u"×"_s} << all;
        QTest::newRow("uterine maternal aunt's daughter")
            << 101 << QStringList{u"101"_s, u"1"_s, u"(A) teyze Kızı"_s, u"√"_s, u"×"_s, u"×"_s, u"×"_s} << all;
    }

    void layouts()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, firstLine);
        QFETCH(int, selection);
        StepLines lines;
        lines.setKind(kind);
        lines.setCount(1);
        QCOMPARE(lines.cells(1), firstLine);
        // The number of headers and widths must match the number of cells for every kind.
        QCOMPARE(StepRules::headers(kind).size(), firstLine.size());
        QCOMPARE(StepRules::columnWidths(kind).size(), firstLine.size());
        QCOMPARE(int(StepRules::selection(kind)), selection);
    }

    void headersAndWidths()
    {
        QCOMPARE(StepRules::headers(16),
                 (QStringList{QString(), u"NO"_s, u"VARİS TİPİ"_s, u"MÜS"_s, u"ÖS"_s, u"EA"_s, u"EV"_s}));
        QCOMPARE(StepRules::columnWidths(16), (QList<int>{1, 30, 200, 35, 35, 35, 35}));
        QCOMPARE(StepRules::headers(7), (QStringList{QString(), u"NO"_s, u"VARİS TİPİ"_s, u"MÜS"_s, u"ÖS"_s}));
    }

    void newCountResetsTheLines()
    {
        StepLines lines;
        lines.setKind(16);
        lines.setCount(3);
        HeirAnswers a;
        a.Musluman = false;
        a.EvVer = true;
        lines.setAnswers(2, a);
        // Musluman false shows × in the first answer column, and EvVer true shows √ in the last.
        QCOMPARE(lines.cells(2), (QStringList{u"16"_s, u"2"_s, u"Oğlu"_s, u"×"_s, u"×"_s, u"×"_s, u"√"_s}));
        QCOMPARE(lines.cells(3).at(1), u"3"_s);
        // Setting the same count again still resets every line to its default answers.
        lines.setCount(3);
        QCOMPARE(lines.cells(2), (QStringList{u"16"_s, u"2"_s, u"Oğlu"_s, u"√"_s, u"×"_s, u"×"_s, u"×"_s}));
        // Lines outside the count are neither read nor written.
        lines.setAnswers(4, a);
        QCOMPARE(lines.count(), 3);

        // The five-column layout drops the adoption answers.
        lines.setKind(7);
        lines.setCount(1);
        a.Musluman = true;
        a.EvAl = true;
        lines.setAnswers(1, a);
        QVERIFY(!lines.answers(1).EvAl && !lines.answers(1).EvVer);
    }
};

QTEST_GUILESS_MAIN(StepLinesTest)
#include "tst_steplines.moc"
