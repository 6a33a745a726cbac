/*
 * Checks ReportPrinting::layout and ReportPrinting::print against a page whose measure gives every
 * character 10 units, so each position can be worked out by hand. The layout tests expect the
 * title on page 0 at x 200, y 100, body rows 100 units apart from y 200 on the first page and y
 * 100 on later pages, and wrapping inside x 200..800 with continuation indents and tab columns.
 * The printing tests use a RecordingPrinter. One checks every drawn line and page, and the others
 * make the device fail and expect a VarzunError.
 */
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
        // Each line carries dotless and dotted i and other Turkish letters, so a placement that
        // lost or changed a character would not compare equal; numbering from 1 makes lines[i - 1]
        // the text of placement i.
        QStringList lines;
        for (int i = 1; i <= n; ++i)
            lines << u"Satır %1 ığüşöçİ"_s.arg(i);
        return lines;
    }

    // A page of the given size whose font is fixed-pitch, 10 units a character.
    static ReportPrinting::Page page(int height, int width = 100000)
    {
        // Width is text.size() * 10 whatever the letters, so with the default width of 100000 no
        // row wraps and only the height decides the layout.
        return {height, width, [](const QString &text) { return int(text.size()) * 10; }};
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
        // 31 + 32 + 32 leave 5 lines for the fourth page, the last at 100 + 100 * 4 = 500.
        QTest::newRow("100 lines on four pages") << 100 << 3300 << QList<int>{31, 32, 32, 5} << 500;
        // Two lines at y 200 and 300 end exactly at 400, the height, so nothing moves to a second
        // page.
        QTest::newRow("line that just fits") << 2 << 400 << QList<int>{2} << 300;
        // With no lines only the title is placed, so the last y is the title's 100 and the page
        // count list stays empty.
        QTest::newRow("no lines: title alone") << 0 << 3300 << QList<int>{} << 100;
        // A page too low for any row still takes one line each, at 200 on the first page and 100
        // after, so the layout moves on; the fit check below only covers a page's second and later
        // lines.
        QTest::newRow("page lower than one line") << 3 << 150 << QList<int>{1, 1, 1} << 100;
    }

    void layout()
    {
        QFETCH(int, lineCount);
        QFETCH(int, pageHeight);
        QFETCH(QList<int>, linesPerPage);
        QFETCH(int, lastY);
        const QStringList lines = numbered(lineCount);
        const QList<ReportPrinting::Placement> placed = ReportPrinting::layout(lines, page(pageHeight));

        // One placement per line plus the title, which comes first.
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
            // A new page must be exactly the next number: a count is opened when the page equals
            // the pages seen so far, and the check below then fails on a skipped page or a return
            // to an earlier one.
            if (p.page == perPage.size())
                perPage << 0;
            QCOMPARE(p.page, perPage.size() - 1);
            ++perPage.last();
            // 200 on the first page leaves room for the title at 100; later pages start at 100.
            const int top = p.page == 0 ? 200 : 100;
            QCOMPARE(p.y, top + 100 * (perPage.last() - 1));
            if (perPage.last() > 1)
                QVERIFY(p.y + 100 <= pageHeight);
        }
        QCOMPARE(perPage, linesPerPage);
        QCOMPARE(placed.last().y, lastY);
    }

    // Rows of a page 1000 units wide: the text runs from x 200 to 800, 60 characters of 10 units.
    void wrapping_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("pageHeight");
        QTest::addColumn<QStringList>("placed"); // page:x:y:text after the title
        QStringList words;
        // Twelve words of 9 characters; join(a, b) takes words a..b, 1-based, with single blanks,
        // so n words make 10n - 1 characters.
        for (int i = 1; i <= 12; ++i)
            words << u"kelime-%1"_s.arg(i, 2, 10, QChar(u'0')); // 9 characters each
        const auto join = [&words](int from, int to) { return words.mid(from - 1, to - from + 1).join(u' '); };
        const QString all = join(1, 12);

        QTest::newRow("a line that fits stays whole")
            << QStringList{join(1, 6)} << 100000 << QStringList{u"0:200:200:"_s + join(1, 6)};
        // Six words take 59 characters; continuation rows start 4 characters in and hold 56.
        QTest::newRow("breaks at the last blank that fits")
            << QStringList{all, u"son"_s} << 100000
            << QStringList{u"0:200:200:"_s + join(1, 6), u"0:240:300:"_s + join(7, 11), u"0:240:400:"_s + join(12, 12),
                           u"0:200:500:son"_s};
        // With four leading blanks the first row holds 4 + 49 characters (a sixth word would make
        // 63 > 60); continuation rows start at 240 + 40 = 280, under the text, leaving 52
        // characters, so five words again.
        QTest::newRow("an indented line continues under its own text")
            << QStringList{u"    "_s + all} << 100000
            << QStringList{u"0:200:200:    "_s + join(1, 5), u"0:280:300:"_s + join(6, 10),
                           u"0:280:400:"_s + join(11, 12)};
        // Word 7 would begin at column 64, past 60, so the break falls among the five blanks and
        // none of them starts the next row at 240.
        QTest::newRow("blanks at a break are dropped")
            << QStringList{join(1, 6) + u"     "_s + join(7, 7)} << 100000
            << QStringList{u"0:200:200:"_s + join(1, 6), u"0:240:300:"_s + join(7, 7)};
        // With no blank to break at, the 75 x's are cut at 60 and the 15 left start a continuation
        // row at 240.
        QTest::newRow("a word wider than the page is cut")
            << QStringList{QString(75, u'x')} << 100000
            << QStringList{u"0:200:200:"_s + QString(60, u'x'), u"0:240:300:"_s + QString(15, u'x')};
        // An empty string is still placed with its own y of 300, so later lines do not move up.
        QTest::newRow("an empty line keeps its row")
            << QStringList{u"a"_s, QString(), u"b"_s} << 100000
            << QStringList{u"0:200:200:a"_s, u"0:200:300:"_s, u"0:200:400:b"_s};
        // Page 400 high: rows at 200 and 300 on the first page, 100 to 300 on the next.
        QTest::newRow("continuation rows go on to the next page")
            << QStringList{u"bir"_s, all} << 400
            << QStringList{u"0:200:200:bir"_s, u"0:200:300:"_s + join(1, 6), u"1:240:100:"_s + join(7, 11),
                           u"1:240:200:"_s + join(12, 12)};
        // The widest label is 13 characters; the texts after the tabs start 2 blanks past it.
        QTest::newRow("texts after a tab line up")
            << QStringList{u"Adı\t: Ali"_s, u"Anne-Baba Adı\t: Ayşe - Mehmet"_s, u"* Kızı"_s} << 100000
            << QStringList{u"0:200:200:Adı"_s, u"0:350:200:: Ali"_s, u"0:200:300:Anne-Baba Adı"_s,
                           u"0:350:300:: Ayşe - Mehmet"_s, u"0:200:400:* Kızı"_s};
        // Only 'Adı' (3 characters) is a label here, so the column is at 200 + (3 + 2) * 10 = 250
        // with room for 55 characters, five words; its continuation rows start 4 characters
        // further, at 290, with room for 51.
        QTest::newRow("a long text after a tab wraps in its column")
            << QStringList{u"Adı\t"_s + all} << 100000
            << QStringList{u"0:200:200:Adı"_s, u"0:250:200:"_s + join(1, 5), u"0:290:300:"_s + join(6, 10),
                           u"0:290:400:"_s + join(11, 12)};
    }

    void wrapping()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, pageHeight);
        QFETCH(QStringList, placed);
        const QList<ReportPrinting::Placement> got = ReportPrinting::layout(lines, page(pageHeight, 1000));
        QStringList texts;
        for (qsizetype i = 1; i < got.size(); ++i)
            texts << u"%1:%2:%3:%4"_s.arg(got[i].page).arg(got[i].x).arg(got[i].y).arg(got[i].text);
        QCOMPARE(texts, placed);
        // Every placement, the title included, must end by x 800; the 33-character title ends at
        // 200 + 330.
        for (const auto &p : got)
            QVERIFY2(p.x + int(p.text.size()) * 10 <= 800, qPrintable(p.text));
    }

    void printsEveryPlacement()
    {
        RecordingPrinter printer(3300);
        ReportPrinting::print(printer, numbered(60));
        QCOMPARE(printer.pages, 2);
        QVERIFY(printer.ended);
        // These match the layout row of 60 lines on a 3300-high page: entry 0 is the title, entry
        // 31 is the 31st line and the last on page 0, and entry 32 opens page 1 at y 100.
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
        // Each row sets the page the RecordingPrinter is told to fail on (-1 in the row that fails
        // at the end instead) and the detail the thrown error must carry.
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
        // print must throw for each failure, since returning normally reaches QFAIL; the message
        // is 'Yazdırılamadı.' every time and only the detail tells the failures apart.
        try {
            ReportPrinting::print(printer, numbered(60));
            QFAIL("a failing printer must throw");
        } catch (const VarzunError &e) {
            QCOMPARE(e.message(), u"Yazdırılamadı."_s);
            QCOMPARE(e.detail(), detail);
        }
    }
};

// Runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(ReportPrintingTest)
#include "tst_reportprinting.moc"
