#include "ScriptedPrompt.h"
#include "case/CaseSession.h"
#include "family/FamilyEdits.h"
#include "results/FamilyChart.h"
#include "settings/ProgramLanguage.h"
#include "storage/Td.h"
#include "ui/family/FamilyTreePrint.h"
#include "ui/results/QtReportPrinter.h"
#include "ui/results/TSonucF.h"

#include <QPrinter>

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The PDF's text as pdftotext reads it back.
QString pdfText(const QString &path)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// The report's PDF carries the drawn tree with every heir's share before its tables.
class FamilyTreePrintTest : public QObject
{
    Q_OBJECT

    int m_serial = 0;

    // A man who died in 2020 with a wife, a son, a daughter and a father (and `brothers` brothers), the
    // names by the family page, in a session of its own.
    struct TreeCase
    {
        Td db;
        ScriptedPrompt prompt;
        CaseSession session;
        static Td &opened(Td &db)
        {
            db.openInMemory();
            return db;
        }
        TreeCase(int serial, int brothers) : db(u"tree-print-"_s + QString::number(serial)), session(opened(db), prompt)
        {
            session.startMode(CalculationMode::Direct, {u"Kemal Ak"_s, {}, {}, {}, u"10.03.2020"_s, {}}, u"2400"_s);
            const int deceased = session.state().deceased;
            Family family = session.state().family;
            PersonFields man = FamilyEdits::fieldsOf(*family.person(deceased));
            man.sex = Sex::Male;
            family = FamilyEdits::editPerson(family, deceased, man);
            const auto add = [&](Relative relative, const QString &name) {
                PersonFields fields;
                fields.name = name;
                family = FamilyEdits::addRelative(family, deceased, relative, fields).family;
            };
            add(Relative::Spouse, u"Nur Ak"_s);
            add(Relative::Son, u"Can Ak"_s);
            add(Relative::Daughter, u"Ece Ak"_s);
            add(Relative::Father, u"Rıza Ak"_s);
            for (int i = 0; i < brothers; ++i)
                add(Relative::Brother, u"Kardeş %1"_s.arg(i + 1));
            session.changeFamily(u"Aile"_s, family);
        }
    };

private slots:
    // A tree that fits stays whole; a wider one is cut at the least legible scale into pages that
    // cover it, across and then down.
    void tilesCoverTheTree_data()
    {
        QTest::addColumn<QRectF>("scene");
        QTest::addColumn<int>("pages");
        QTest::addColumn<double>("scale");
        // A 4700 × 6500 area (A4 at 600 dpi, less its margins and heading).
        QTest::newRow("small tree, enlarged no more than the most") << QRectF(0, 0, 400, 300) << 1 << 8.0;
        QTest::newRow("fits the width at 4.7") << QRectF(-500, -200, 1000, 800) << 1 << 4.7;
        // 3000 wide at 3.5 is 10500: three pages across, one down.
        QTest::newRow("wide tree on three pages") << QRectF(-1500, -300, 3000, 1000) << 3 << 3.5;
        // 2000 × 2500 at 3.5: 7000 × 8750, two across and two down.
        QTest::newRow("wide and tall on four pages") << QRectF(0, 0, 2000, 2500) << 4 << 3.5;
    }

    void tilesCoverTheTree()
    {
        QFETCH(QRectF, scene);
        QFETCH(int, pages);
        QFETCH(double, scale);
        double s = 0;
        const QList<FamilyTreePrint::Tile> tiles = FamilyTreePrint::tiles(scene, QSizeF(4700, 6500), s);
        QCOMPARE(tiles.size(), pages);
        QCOMPARE(s, scale);
        double area = 0;
        for (qsizetype i = 0; i < tiles.size(); ++i) {
            QCOMPARE(tiles[i].index, int(i));
            QCOMPARE(tiles[i].count, pages);
            QVERIFY(scene.contains(tiles[i].source));
            QVERIFY(tiles[i].source.width() * s <= 4700 + 1e-6 && tiles[i].source.height() * s <= 6500 + 1e-6);
            area += tiles[i].source.width() * tiles[i].source.height();
        }
        QVERIFY(std::abs(area - scene.width() * scene.height()) < 1e-6);
    }

    void pdfHoldsEveryHeirAndShare_data()
    {
        QTest::addColumn<int>("brothers");
        QTest::addColumn<bool>("split");
        QTest::newRow("one page") << 0 << false;
        QTest::newRow("split across pages") << 24 << true;
    }

    void pdfHoldsEveryHeirAndShare()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QFETCH(int, brothers);
        QFETCH(bool, split);
        TreeCase c(++m_serial, brothers);
        CaseSession &session = c.session;
        QTemporaryDir dir;
        const QString path = dir.filePath(u"rapor.pdf"_s);
        FamilyTreePrint::writePdf(session.report(ResultReport::Kind::Summary), path,
                                  FamilyChart::of(session.state(), session.outcome()));
        const QString text = pdfText(path);
        QVERIFY(!text.isEmpty());
        // Wife 1/8 = 3/24 (300), father 1/6 = 4/24 (400), the son and the daughter the rest 17/24 as
        // 2 to 1: 34/72 and 17/72 (1.133,33 and 566,67), of 72: wife 9, father 12.
        const QStringList expected{
            u"Nur Ak"_s, u"9/72 · 12,50 % · 300,00"_s,    u"Rıza Ak"_s, u"12/72 · 16,67 % · 400,00"_s,
            u"Can Ak"_s, u"34/72 · 47,22 % · 1.133,33"_s, u"Ece Ak"_s,  u"17/72 · 23,61 % · 566,67"_s};
        const qsizetype tables = text.indexOf(u"İSLAM HUKUKUNA GÖRE MİRAS TAKSİMİ"_s);
        QVERIFY(tables > 0);
        for (const QString &words : expected) {
            const qsizetype at = text.indexOf(words);
            QVERIFY2(at >= 0, qPrintable(words + u"\n"_s + text.left(3000)));
            // On the tree, above the tables.
            QVERIFY2(at < tables, qPrintable(words));
        }
        QCOMPARE(text.contains(u"sayfaya bölündü"_s), split);
    }

    // The report in Arabic, written as the window writes its PDF: every heir's Arabic kind name with
    // his share and amount in Arabic digits, in the result's order, the lines against the right margin.
    void arabicPdfReadsBackInOrder()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        TreeCase c(++m_serial, 0);
        CaseSession &session = c.session;
        ProgramLanguage::apply(ProgramLanguage::Language::Arabic);
        session.languageChanged();
        const auto back = qScopeGuard([] { ProgramLanguage::apply(ProgramLanguage::Language::Turkish); });
        QTemporaryDir dir;
        const QString path = dir.filePath(u"rapor.pdf"_s);
        const QStringList lines = session.report(ResultReport::Kind::WithExplanations);
        FamilyTreePrint::writePdf(lines, path, FamilyChart::of(session.state(), session.outcome()));
        // pdftotext marks the runs of each direction: the words between the marks are the text (in
        // their compatibility decomposition, should a font give joined forms back).
        static const QRegularExpression marks(u"[\\x{200E}\\x{200F}\\x{061C}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"_s);
        const auto plain = [](QString text) { return text.remove(marks).normalized(QString::NormalizationForm_KC); };
        const QString text = plain(pdfText(path));
        QVERIFY(!text.isEmpty());
        const qsizetype tables = text.indexOf(lines.first().trimmed());
        QVERIFY2(tables > 0, qPrintable(lines.first()));

        // Wife 9/72 (300), father 12/72 (400), daughter 17/72 (566,67), son 34/72 (1.133,33).
        const QList<ResultRow> rows = session.result(0).rows;
        QCOMPARE(rows.size(), 4);
        qsizetype from = tables;
        for (const ResultRow &row : rows) {
            QVERIFY2(row.name.contains(QRegularExpression(u"\\p{Arabic}"_s)), qPrintable(row.name));
            for (const QString &words : {plain(row.name), ProgramLanguage::fraction(row.total(), row.denominator),
                                         ProgramLanguage::hundredths(row.kurus)}) {
                const qsizetype at = text.indexOf(words, from);
                QVERIFY2(at > 0, qPrintable(u"missing or out of order: "_s + words + u"\n"_s + text.mid(tables, 2000)));
                from = at + words.size();
            }
        }
        QVERIFY(text.contains(u"١٬١٣٣٫٣٣"_s));
        QVERIFY(text.contains(u"١٧/٧٢"_s));

        // Each line starts at the right margin: the short lines ("* الزوجة") stand in the page's right
        // part, where a left-to-right report has them at the left margin. pdftotext gives each Arabic
        // letter as a box of its own; a line is the boxes of one height.
        QProcess p;
        p.start(u"pdftotext"_s, {u"-bbox"_s, u"-f"_s, u"2"_s, path, u"-"_s});
        QVERIFY(p.waitForFinished(30000) && p.exitCode() == 0);
        const QString boxes = QString::fromUtf8(p.readAllStandardOutput());
        static const QRegularExpression page(u"<page width=\"([0-9.]+)\""_s);
        static const QRegularExpression word(u"<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\""_s);
        const double width = page.match(boxes).captured(1).toDouble();
        QVERIFY(width > 0);
        QMap<QString, std::pair<double, double>> extent; // by the line's top
        for (auto it = word.globalMatch(boxes); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const double left = m.captured(1).toDouble(), right = m.captured(3).toDouble();
            const auto line = extent.constFind(m.captured(2));
            extent.insert(m.captured(2), line == extent.cend()
                                             ? std::pair(left, right)
                                             : std::pair(std::min(line->first, left), std::max(line->second, right)));
        }
        int shortLines = 0;
        for (const auto &[left, right] : std::as_const(extent)) {
            if (right - left > width * 0.3)
                continue;
            ++shortLines;
            QVERIFY2(right > width * 0.7, qPrintable(u"a line from %1 to %2 of %3"_s.arg(left).arg(right).arg(width)));
        }
        QVERIFY(shortLines >= int(rows.size()));
    }

    // "Yazdır" of the report window prints the same tree before the report's lines.
    void printedReportCarriesTheTree()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        TreeCase c(++m_serial, 0);
        CaseSession &session = c.session;
        QTemporaryDir dir;
        const QString path = dir.filePath(u"yazdir.pdf"_s);
        TSonucF window;
        window.setPrompt(&c.prompt);
        window.setReport(ResultReport::Kind::Summary, session.report(ResultReport::Kind::Summary));
        window.setFamilyChart(FamilyChart::of(session.state(), session.outcome()));
        window.setPrinterFactory([path](QWidget *) -> std::unique_ptr<IReportPrinter> {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(path);
            printer->setResolution(600);
            return std::make_unique<QtReportPrinter>(std::move(printer));
        });
        window.Button1Click();
        QVERIFY2(c.prompt.messages.isEmpty(), qPrintable(c.prompt.messages.join(u'\n')));
        const QString text = pdfText(path);
        const qsizetype tables = text.indexOf(u"İSLAM HUKUKUNA GÖRE MİRAS TAKSİMİ"_s);
        QVERIFY2(tables > 0, qPrintable(text.left(2000)));
        // The son's share as worked above, on the tree before the tables.
        const qsizetype son = text.indexOf(u"34/72 · 47,22 % · 1.133,33"_s);
        QVERIFY2(son >= 0 && son < tables, qPrintable(text.left(3000)));
    }
};

QTEST_MAIN(FamilyTreePrintTest)
#include "tst_familytreeprint.moc"
