/*
 * Builds real cases in in-memory Td databases and checks two outputs of ResultReport. The first is
 * the text of ResultReport::lines, which takes an explanation callback, the list from
 * ListeAl_Turkce, the particulars and a report kind. Its expected text is the particulars block,
 * then for each heir a '*' name line, a ratio line, any explanation lines and a rule of 124
 * dashes. The second is the Rapor table that ResultReport::fillRapor fills in a given database,
 * read back in rowid order.
 */
#include "ScriptedPrompt.h"
#include "calc/Calculation.h"
#include "case/HeirRows.h"
#include "results/ResultList.h"
#include "results/ExplanationGenerator.h"
#include "results/ResultReport.h"
#include "storage/Td.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The result window's report text and the Rapor copy of the list, for real cases.
class ResultReportTest : public QObject
{
    Q_OBJECT

    static Particulars someone()
    {
        return {u"Ahmet Yılmaz"_s, u"12345678901"_s, u"Ayşe-Mehmet"_s, u"01.01.1950"_s, u"02.02.2020"_s, u"10:30"_s};
    }

    static QStringList head()
    {
        const QString stars(44, u'*');
        // The particulars between two 44-star lines: a label, a tab, then ': value', the form the
        // printer lines up in a column, with an empty line before the closing stars and another
        // after them.
        return {stars,
                u"Adı Soyadı\t: Ahmet Yılmaz"_s,
                u"TC Kimlik No\t: 12345678901"_s,
                u"Anne-Baba Adı\t: Ayşe-Mehmet"_s,
                u"Doğum Tarihi\t: 01.01.1950"_s,
                u"Ölüm Tarihi\t: 02.02.2020"_s,
                u"Ölüm Saati\t: 10:30"_s,
                QString(),
                stars,
                QString()};
    }

    struct Case
    {
        Td db;
        ScriptedPrompt prompt;
        // calc is declared after db and prompt, so both are built before it.
        Calculation calc{db, prompt};
        CaseResult table;

        // The connection name defaults to 'rep'; rapor keeps two Cases alive at once and names the
        // second 'rep2'. Rows are appended, shares calculated and the list taken with the given
        // estate and no answer columns, so table is ready when the constructor returns.
        Case(const QList<int> &kinds, const QString &estate, const QString &connection = u"rep"_s) : db(connection)
        {
            db.openInMemory();
            for (int k : kinds)
                HeirRows::append(db, k);
            calc.HisseleriYaz();
            table = ListeAl_Turkce(calc, estate, false);
        }
    };

private slots:
    void report_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("explained");
        QTest::newRow("summary") << int(ResultReport::Kind::Summary) << u"1"_s << false;
        QTest::newRow("with explanations") << int(ResultReport::Kind::WithExplanations) << u"1"_s << true;
        // Every language explains, in the program's current language (Turkish here); a code of no
        // language must not repeat some earlier explanation.
        QTest::newRow("with explanations, language 2") << int(ResultReport::Kind::WithExplanations) << u"2"_s << true;
        // Code 3 expects the same lines as the summary, with no explanation lines under any heir.
        QTest::newRow("with explanations, language 3") << int(ResultReport::Kind::WithExplanations) << u"3"_s << false;
    }

    // Father's father (kept out by the father), father and daughter; an estate of 1200.
    void report()
    {
        QFETCH(int, kind);
        QFETCH(QString, language);
        QFETCH(bool, explained);
        // Kinds 1, 6 and 14: the grandfather gets dashes, while father 1/6 + 2/6 = 3/6 and
        // daughter 3/6 each take 600 of 1200.
        Case c({1, 6, 14}, u"1200"_s);
        const QString rule(124, u'-');
        QStringList expected = head();
        // Ratio line: a four-blank indent, then Oran, Yüzde and Hisse in brackets, each '-' for an
        // heir with no share.
        expected << u"* Dede (Babasının Babası)"_s << u"    (Oran :-/-)  (Yüzde :-)   (Hisse :-)"_s;
        if (explained)
            expected << u"- Babası olduğu için Dedesi, Mahcub olur ve hisse alamaz."_s;
        expected << rule << u"* Babası"_s << u"    (Oran :3/6)  (Yüzde :50,00 %)   (Hisse :600,00)"_s;
        if (explained)
            expected << u"- Babası her zaman Eshab-ı Varzunden 1/6 hisse alır. Buradaki hissesi 1/6"_s
                     << u"- Babası ASABE olarak kalan 2/6 hissenin tümünü alır."_s
                     << u"- Toplam Hissesi Eshab-ı Varzunden :1/6 + Asabeden :2/6 = 3/6"_s;
        expected << rule << u"* Kızı"_s << u"    (Oran :3/6)  (Yüzde :50,00 %)   (Hisse :600,00)"_s;
        if (explained)
            expected << u"- Kız 1 tane ise Eshab-ı Varzunden 1/2 hisse alır. Buradaki hissesi 3/6"_s
                     << u"- Toplam Hissesi Eshab-ı Varzunden :3/6 = 3/6"_s;
        expected << rule;
        // The report gets explanations only through this callback, bound here to the case's
        // Calculation and the row's language code.
        const auto explain = [&c, &language](qint64 id) { return AciklamaTurkce(c.calc, id, language); };
        QCOMPARE(ResultReport::lines(explain, c.table, someone(), ResultReport::Kind(kind)), expected);
    }

    void reportWithoutHeirs()
    {
        Case c({}, u"0"_s);
        const auto explain = [&c](qint64 id) { return AciklamaTurkce(c.calc, id, u"1"_s); };
        // With no rows the report is the particulars block alone, without any rule.
        QCOMPARE(ResultReport::lines(explain, c.table, someone(), ResultReport::Kind::WithExplanations), head());
    }

    void rapor_data()
    {
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<QList<QStringList>>("records");
        // One '=' string per column read below; it sits only between heir records and the total.
        const QStringList separator{u"=="_s, u"========="_s, u"=="_s,   u"=="_s,       u"=="_s,
                                    u"=="_s, u"=="_s,        u"===="_s, u"========"_s, u"========="_s};
        QTest::newRow("one heir: heir, separator, total")
            << QList<int>{6}
            << QList<QStringList>{
                   {u"1"_s, u"Babası"_s, u"-"_s, u"1"_s, u"-"_s, u"-"_s, u"1"_s, u"1"_s, u"100,00 %"_s, u"0,00"_s},
                   separator,
                   {QString(), u"TOPLAM"_s, u"-"_s, u"1"_s, u"-"_s, u"-"_s, u"1"_s, QString(), u"100,00 %"_s,
                    u"0,00"_s}};
        // Without heirs there is no separator, and the total's denominator, percentage and money
        // stay empty.
        QTest::newRow("no heirs: the total line alone")
            << QList<int>{}
            << QList<QStringList>{
                   {QString(), u"TOPLAM"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s, QString(), QString(), QString()}};
    }

    void rapor()
    {
        QFETCH(QList<int>, kinds);
        QFETCH(QList<QStringList>, records);
        Case c(kinds, u"0"_s);
        // A first copy of a larger list must not survive the second fill.
        Case other({16, 14, 14}, u"0"_s, u"rep2"_s);
        QCOMPARE(other.table.rows.size(), 3);
        // other's list goes into c's database, not its own, so both fills land in the same Rapor
        // table and only c's records may remain.
        ResultReport::fillRapor(c.db, other.table);
        ResultReport::fillRapor(c.db, c.table);

        DbQuery &r = c.db.RaporT;
        // Ordered by rowid so the records compare in a fixed order.
        r.setSql(u"SELECT * FROM Rapor ORDER BY rowid"_s);
        r.open();
        QList<QStringList> got;
        for (r.first(); !r.eof(); r.next()) {
            QStringList rec;
            // Every column is read as text, so '-' and empty cells compare as written.
            for (const QString &col :
                 {u"ID"_s, u"Adi"_s, u"EF"_s, u"AS"_s, u"RED"_s, u"ZE"_s, u"TH"_s, u"PAYDA"_s, u"YUZDE"_s, u"HISSE"_s})
                rec << r.asText(col);
            got << rec;
        }
        r.close();
        QCOMPARE(got, records);
    }
};

QTEST_GUILESS_MAIN(ResultReportTest)
#include "tst_resultreport.moc"
