#include "RecordingPrinter.h"
#include "results/ReportPrinting.h"
#include "storage/VarzunError.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Where the printed report's lines go on the pages, and what a failing device does.
class ReportPrintingTest : public QObject
{
    Q_OBJECT

    static QStringList numbered(int n)
    {
        QStringList lines;
        for (int i = 1; i <= n; ++i)
            lines << u"Satır %1 ığüşöçİ"_s.arg(i);
        return lines;
    }

private slots:
    void layout_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("pageHeight");
        QTest::addColumn<QList<int>>("linesPerPage");
        QTest::addColumn<int>("lastY");
        // A tall page keeps the single-page layout: line i at 200 + 100 i.
        QTest::newRow("60 lines on a tall page") << 60 << 100000 << QList<int>{60} << 6100;
        // 3300 high: the first page holds y 200..3200 (31 lines), the next ones y 100..3200 (32).
        QTest::newRow("60 lines on a 300 dpi page") << 60 << 3300 << QList<int>{31, 29} << 2900;
        QTest::newRow("100 lines on four pages") << 100 << 3300 << QList<int>{31, 32, 32, 5} << 500;
        QTest::newRow("line that just fits") << 2 << 400 << QList<int>{2} << 300;
        QTest::newRow("no lines: title alone") << 0 << 3300 << QList<int>{} << 100;
        QTest::newRow("page lower than one line") << 3 << 150 << QList<int>{1, 1, 1} << 100;
    }

    void layout()
    {
        QFETCH(int, lineCount);
        QFETCH(int, pageHeight);
        QFETCH(QList<int>, linesPerPage);
        QFETCH(int, lastY);
        const QStringList lines = numbered(lineCount);
        const QList<ReportPrinting::Placement> placed = ReportPrinting::layout(lines, pageHeight);

        QCOMPARE(placed.size(), lineCount + 1);
        QCOMPARE(placed[0].text, u"İSLAM HUKUKUNA GÖRE MİRAS TAKSİMİ"_s);
        QCOMPARE(placed[0].page, 0);
        QCOMPARE(placed[0].x, 200);
        QCOMPARE(placed[0].y, 100);
        QList<int> perPage;
        for (int i = 1; i < placed.size(); ++i) {
            const auto &p = placed[i];
            QCOMPARE(p.text, lines[i - 1]); // every line, once, in order
            QCOMPARE(p.x, 200);
            if (p.page == perPage.size())
                perPage << 0;
            QCOMPARE(p.page, perPage.size() - 1);
            ++perPage.last();
            const int top = p.page == 0 ? 200 : 100;
            QCOMPARE(p.y, top + 100 * (perPage.last() - 1));
            if (perPage.last() > 1)
                QVERIFY(p.y + 100 <= pageHeight);
        }
        QCOMPARE(perPage, linesPerPage);
        QCOMPARE(placed.last().y, lastY);
    }

    void printsEveryPlacement()
    {
        RecordingPrinter printer(3300);
        ReportPrinting::print(printer, numbered(60));
        QCOMPARE(printer.pages, 2);
        QVERIFY(printer.ended);
        QCOMPARE(printer.lines.size(), 61);
        QCOMPARE(printer.lines[0].text, u"İSLAM HUKUKUNA GÖRE MİRAS TAKSİMİ"_s);
        QCOMPARE(printer.lines[31].page, 0);
        QCOMPARE(printer.lines[32].page, 1);
        QCOMPARE(printer.lines[32].y, 100);
        QCOMPARE(printer.lines[60].text, u"Satır 60 ığüşöçİ"_s);
    }

    void failingDevice_data()
    {
        QTest::addColumn<int>("failOnPage");
        QTest::addColumn<bool>("failOnEnd");
        QTest::addColumn<QString>("detail");
        QTest::newRow("printer not ready") << 0 << false << u"kağıt yok"_s;
        QTest::newRow("second page refused") << 1 << false << u"kağıt yok"_s;
        QTest::newRow("job not finished") << -1 << true << u"bağlantı koptu"_s;
    }

    void failingDevice()
    {
        QFETCH(int, failOnPage);
        QFETCH(bool, failOnEnd);
        QFETCH(QString, detail);
        RecordingPrinter printer(3300);
        printer.failOnPage = failOnPage;
        printer.failOnEnd = failOnEnd;
        try {
            ReportPrinting::print(printer, numbered(60));
            QFAIL("a failing printer must throw");
        } catch (const VarzunError &e) {
            QCOMPARE(e.message(), u"Yazdırılamadı."_s);
            QCOMPARE(e.detail(), detail);
        }
    }
};

QTEST_GUILESS_MAIN(ReportPrintingTest)
#include "tst_reportprinting.moc"
