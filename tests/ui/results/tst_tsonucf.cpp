/*
 * Tests the result window, TSonucF. It checks its fixed layout and its text, whether the
 * particulars' colons line up on screen and on paper, and its printing through a swappable printer
 * factory. Real PDF output is read back with pdftotext, while RecordingPrinter captures drawn
 * lines and can be made to fail. A ScriptedPrompt catches any message the window shows, so a
 * failed print must give one message starting "Yazdırılamadı." and leave the window and its text
 * as they were.
 */
#include "RecordingPrinter.h"
#include "ScriptedPrompt.h"
#include "calc/Calculation.h"
#include "ui/results/QtReportPrinter.h"
#include "results/ReportPrinting.h"
#include "results/ResultList.h"
#include "results/ResultReport.h"
#include "ui/results/TSonucF.h"
#include "storage/Td.h"

#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include "Named.h"

using namespace Qt::StringLiterals;

// The result window: its text, its printing to a PDF file and a failing printer.
class TSonucFTest : public QObject
{
    Q_OBJECT

    static QStringList report(int n)
    {
        // Lines are numbered with two zero-padded digits, for example "Satır 07", so every line is
        // distinct and "Satır 1" never matches inside "Satır 10".
        QStringList lines;
        for (int i = 1; i <= n; ++i)
            lines << u"* Satır %1 Oğlunun Kızı (Oran :3/24)"_s.arg(i, 2, 10, QChar(u'0'));
        return lines;
    }

    static std::unique_ptr<QtReportPrinter> pdfPrinter(const QString &file)
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
        printer->setPageSize(QPageSize(QPageSize::A4));
        // 300 dots an inch: a 60-line report needs a second page.
        printer->setResolution(300);
        return std::make_unique<QtReportPrinter>(std::move(printer));
    }

    // The PDF's text, pages separated by form feeds.
    static QString pdfText(const QString &file)
    {
        // Returns an empty string if pdftotext fails or takes over 60 seconds, so callers check
        // for empty text before comparing.
        QProcess p;
        p.start(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, file, u"-"_s});
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return {};
        return QString::fromUtf8(p.readAllStandardOutput());
    }

private slots:
    void initTestCase()
    {
        // Every PDF test needs pdftotext, so the whole class is skipped when it is missing.
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
    }

    void windowShowsTheReport()
    {
        TSonucF w;
        QCOMPARE(w.windowTitle(), u"Sonuç Göster"_s);
        QCOMPARE(w.size(), QSize(602, 441));
        QVERIFY(w.isSizeGripEnabled());
        auto *memo = w.findChild<QPlainTextEdit *>(u"Memo1"_s);
        auto *button = w.findChild<QPushButton *>(u"Button1"_s);
        QVERIFY(memo && button);
        QCOMPARE(button->text(), u"Yazdır"_s);
        // The second setReport must replace the first, so "eski" must not remain.
        w.setReport(ResultReport::Kind::Summary, {u"eski"_s});
        const QStringList lines{u"****"_s, u"Adı Soyadı       : Ali"_s, QString(), u"* Kızı"_s};
        w.setReport(ResultReport::Kind::Summary, lines);
        QCOMPARE(memo->toPlainText().split(u'\n'), lines);
        QCOMPARE(w.reportLines(), lines);
    }

    // The particulars' colons stand in one column, in the window and on paper.
    void particularsColonsLineUp()
    {
        ScriptedPrompt prompt;
        const Particulars someone{u"Ali Veli"_s, u"12345678901"_s, u"Ayşe - Mehmet"_s,
                                  u"01.01.1950"_s, u"02.02.2020"_s, u"10:30"_s};
        // Builds the summary report with no per-heir lines and an empty CaseResult, so only the
        // particulars are laid out.
        const QStringList lines =
            ResultReport::lines([](qint64) { return std::optional<QStringList>(); }, CaseResult{}, someone,
                                ResultReport::Kind::Summary);
        TSonucF w;
        w.setPrompt(&prompt);
        w.setReport(ResultReport::Kind::Summary, lines);
        auto *memo = named<QPlainTextEdit>(&w, u"Memo1"_s);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        QList<int> colons;
        // Blocks 1 to 6 hold the six particulars; each must use a tab followed by ": ".
        for (int line = 1; line <= 6; ++line) {
            const QTextBlock block = memo->document()->findBlockByNumber(line);
            QVERIFY2(block.text().contains(u"\t: "_s), qPrintable(block.text()));
            QTextCursor at(block);
            // The colon's left edge on screen is measured, then compared with the tab's position
            // to show the colon stands after the label.
            at.setPosition(block.position() + int(block.text().indexOf(u':')));
            const int x = memo->cursorRect(at).left();
            // The colon stands clear of its label.
            at.setPosition(block.position() + int(block.text().indexOf(u'\t')));
            QVERIFY(x > memo->cursorRect(at).left());
            colons << x;
        }
        QCOMPARE(colons, QList<int>(6, colons.first()));

        RecordingPrinter device(3300);
        // BorrowedPrinter lets the window use device without owning it, so its recorded lines can
        // be read after printing.
        w.setPrinterFactory([&device](QWidget *) { return std::make_unique<BorrowedPrinter>(device); });
        QTest::mouseClick(named<QPushButton>(&w, u"Button1"_s), Qt::LeftButton);
        QList<int> printed;
        for (const RecordingPrinter::Line &l : std::as_const(device.lines)) {
            // On paper, the part from the colon on is drawn as its own piece starting with ": ",
            // and all six must share one x.
            if (l.text.startsWith(u": "_s))
                printed << l.x;
        }
        QCOMPARE(printed.size(), 6);
        QCOMPARE(printed, QList<int>(6, printed.first()));
        QVERIFY(prompt.messages.isEmpty());
    }

    void pdfPrintHasEveryLine()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"rapor.pdf"_s);
        const QStringList lines = report(60);
        auto printer = pdfPrinter(file);
        ReportPrinting::print(*printer, lines);
        const QString text = pdfText(file);
        QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
        QVERIFY(text.startsWith(u"İSLAM HUKUKUNA GÖRE MİRAS TAKSİMİ"_s));
        // Each line is searched for from the end of the previous match, so the check fails on
        // lines missing or out of order.
        qsizetype from = 0;
        for (const QString &line : lines) {
            const qsizetype at = text.indexOf(line, from);
            QVERIFY2(at >= 0, qPrintable(u"missing or out of order: "_s + line));
            from = at + line.size();
        }
        // Each form feed in pdftotext's output separates pages, so two or more mean the report ran
        // past one page.
        QVERIFY(text.count(u'\f') >= 2); // at least two pages
    }

    // Lines far wider than the page wrap at blanks; nothing is lost at the page's edge.
    void longLinesWrapOnPaper()
    {
        // Each line is about 300 characters of numbered words, so their order can be checked.
        QStringList lines;
        QStringList words;
        for (int l = 0; l < 40; ++l) {
            QStringList line;
            for (int i = 0; i < 34; ++i) {
                // Words such as "söz03x12" hold their line and place, so order can be checked.
                // Each is 8 characters, so a line is 34 × 8 + 33 = 305 characters, 309 with the
                // indent.
                words << u"söz%1x%2"_s.arg(l, 2, 10, QChar(u'0')).arg(i, 2, 10, QChar(u'0'));
                line << words.last();
            }
            // Odd lines start with four blanks so indented lines are wrapped too.
            lines << (l % 2 ? u"    "_s : QString()) + line.join(u' ');
        }
        QVERIFY(lines[0].size() >= 290);
        QTemporaryDir dir;
        const QString file = dir.filePath(u"uzun.pdf"_s);
        ScriptedPrompt prompt;
        TSonucF w;
        w.setPrompt(&prompt);
        w.setPrinterFactory([&file](QWidget *) { return std::unique_ptr<IReportPrinter>(pdfPrinter(file)); });
        w.setReport(ResultReport::Kind::Summary, lines);
        QTest::mouseClick(named<QPushButton>(&w, u"Button1"_s), Qt::LeftButton);
        QVERIFY(prompt.messages.isEmpty());

        const QString text = pdfText(file);
        QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
        // Splitting on whitespace and keeping only "söz" words drops the header and any other
        // printed text.
        QStringList printed = text.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
        printed.removeIf([](const QString &word) { return !word.startsWith(u"söz"_s); });
        // pdftotext reads only what lies on the page, so a cut line would lose its last words here.
        QCOMPARE(printed, words);
        QVERIFY(text.count(u'\f') >= 3); // the wrapped lines fill more pages than 40 lines would
    }

    void printButtonPrintsTheEditedText()
    {
        ScriptedPrompt prompt;
        TSonucF w;
        w.setPrompt(&prompt);
        RecordingPrinter device(3300);
        w.setPrinterFactory([&device](QWidget *) { return std::make_unique<BorrowedPrinter>(device); });
        // The three lines are typed after in the editor, so the print must take the editor's text,
        // not the lines given to setReport.
        w.setReport(ResultReport::Kind::Summary, report(3));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        named<QPlainTextEdit>(&w, u"Memo1"_s)->setFocus();
        named<QPlainTextEdit>(&w, u"Memo1"_s)->moveCursor(QTextCursor::End);
        QTest::keyClicks(named<QPlainTextEdit>(&w, u"Memo1"_s), u"notu"_s);
        QTest::mouseClick(named<QPushButton>(&w, u"Button1"_s), Qt::LeftButton);
        QVERIFY(prompt.messages.isEmpty());
        QVERIFY(device.ended);
        // The device records one more line than the report's three, with the edited last line at
        // index 3.
        QCOMPARE(device.lines.size(), 4);
        QCOMPARE(device.lines[3].text, report(3).last() + u"notu"_s);
    }

    void failingPrinterKeepsWindowAndText_data()
    {
        QTest::addColumn<int>("failOnPage");
        QTest::addColumn<bool>("failOnEnd");
        // The row names give the cases: failOnPage 0 stands for no printer, and -1 with failOnEnd
        // for a printer that fails only at the end.
        QTest::newRow("no printer") << 0 << false;
        QTest::newRow("printer fails at the end") << -1 << true;
    }

    void failingPrinterKeepsWindowAndText()
    {
        QFETCH(int, failOnPage);
        QFETCH(bool, failOnEnd);
        ScriptedPrompt prompt;
        TSonucF w;
        w.setPrompt(&prompt);
        // A new recording printer is built for each print and handed over to the window, so the
        // test keeps no reference to it.
        w.setPrinterFactory([&](QWidget *) {
            auto p = std::make_unique<RecordingPrinter>(3300);
            p->failOnPage = failOnPage;
            p->failOnEnd = failOnEnd;
            return std::unique_ptr<IReportPrinter>(std::move(p));
        });
        w.setReport(ResultReport::Kind::Summary, report(60));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(named<QPushButton>(&w, u"Button1"_s), Qt::LeftButton);
        QCOMPARE(prompt.messages.size(), 1);
        QVERIFY(prompt.messages[0].startsWith(u"Yazdırılamadı."_s));
        QVERIFY(w.isVisible());
        QCOMPARE(w.reportLines(), report(60));
    }

    void cancelledDialogPrintsNothing()
    {
        ScriptedPrompt prompt;
        TSonucF w;
        w.setPrompt(&prompt);
        int asked = 0;
        // Returning no printer acts as a cancelled print dialog: the factory is asked once and
        // nothing is printed or reported.
        w.setPrinterFactory([&asked](QWidget *) {
            ++asked;
            return std::unique_ptr<IReportPrinter>();
        });
        w.setReport(ResultReport::Kind::Summary, report(2));
        QTest::mouseClick(named<QPushButton>(&w, u"Button1"_s), Qt::LeftButton);
        QCOMPARE(asked, 1);
        QVERIFY(prompt.messages.isEmpty());
    }

    void unwritablePdfFileIsReported()
    {
        ScriptedPrompt prompt;
        TSonucF w;
        w.setPrompt(&prompt);
        w.setPrinterFactory(
            [](QWidget *) { return std::unique_ptr<IReportPrinter>(pdfPrinter(u"/nonexistent-folder/rapor.pdf"_s)); });
        w.setReport(ResultReport::Kind::Summary, report(2));
        QTest::mouseClick(named<QPushButton>(&w, u"Button1"_s), Qt::LeftButton);
        QCOMPARE(prompt.messages.size(), 1);
        QVERIFY(prompt.messages[0].startsWith(u"Yazdırılamadı."_s));
        // After the failure the report text is unchanged.
        QCOMPARE(w.reportLines(), report(2));
    }
};

QTEST_MAIN(TSonucFTest)
#include "tst_tsonucf.moc"
