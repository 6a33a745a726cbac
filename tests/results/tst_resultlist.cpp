/*
 * Stores heir rows in an in-memory Td and in most slots runs Calculation::HisseleriYaz. It lists
 * the rows with ListeAl_Turkce, turns the CaseResult into a ResultTable through ResultList::table,
 * and compares whole lines of cell text. In the expected lines the cells are the entry ID, kind,
 * place in the list, label, EF, AS, RD, ZE, TH, denominator, percentage and money share, in
 * Turkish number format. The last line is the TOPLAM total. Passing true to ListeAl_Turkce adds
 * four answer columns.
 */
#include "calc/Calculation.h"
#include "case/HeirRows.h"
#include "results/ResultList.h"
#include "storage/Td.h"
#include "storage/VarzunError.h"
#include "ScriptedPrompt.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The result list's lines as texts: order, cells, dashes, totals and the answer columns.
class ResultListTest : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // The serial gives each Fixture its own connection name, list-1, list-2 and so on; calc is
        // declared after db and prompt, so both are built before calc is built from them.
        Fixture() : db(u"list-"_s + QString::number(++serial)), calc(db, prompt) { db.openInMemory(); }
        void sql(const QString &s)
        {
            // Runs a raw statement through the db's Q query, used below to store column values
            // that no calculation produced.
            db.Q.setSql(s);
            db.Q.execSql();
        }
        static inline int serial = 0;
        Td db;
        ScriptedPrompt prompt;
        Calculation calc;
    };

    // Turns the char16_t literals of an expected line into a QStringList comparable with a table
    // line.
    static QStringList cells(std::initializer_list<const char16_t *> texts)
    {
        QStringList out;
        for (const char16_t *t : texts)
            out << QString::fromUtf16(t);
        return out;
    }

private slots:
    void emptyTableHasOnlyTheTotalLine()
    {
        Fixture f;
        // Estate 0 and no rows: the only line is the total, with '-' for sums of nothing and empty
        // denominator, percentage and money cells.
        const CaseResult result = ListeAl_Turkce(f.calc, u"0"_s, false);
        const ResultTable t = ResultList::table(result);
        QCOMPARE(t.headers, cells({u"", u"", u"NO", u"VARİS TİPİ", u"EF", u"AS", u"RD", u"ZE", u"TH", u"PAYDA",
                                   u"YÜZDE %", u"HİSSE"}));
        QCOMPARE(t.widths, (QList<int>{1, 1, 30, 160, 30, 30, 30, 30, 30, 46, 55, 80}));
        QCOMPARE(t.lines.size(), 1);
        QCOMPARE(t.lines[0], cells({u"", u"", u"", u"TOPLAM", u"-", u"-", u"-", u"-", u"-", u"", u"", u""}));
    }

    void calculatedCaseInGroupOrder()
    {
        // Entered as sisters, husband, mother; listed by group: husband, mother, sisters.
        // 'Awl: 3 + 1 + 2 + 2 over 8.
        Fixture f;
        // Rows get IDs 1 to 4 in entry order, so the husband is ID 2 and the second sister ID 3,
        // though the list numbers them 1 and 4.
        for (int kind : {11, 4, 11, 7})
            HeirRows::append(f.db, kind);
        f.calc.HisseleriYaz();
        const CaseResult result = ListeAl_Turkce(f.calc, u"1000"_s, false);
        const ResultTable t = ResultList::table(result);
        QCOMPARE(t.lines.size(), 5);
        // Husband 3/8 of 1000 is 37,50 % and 375,00, with a comma as decimal sign; the total line
        // writes 1000 as 1.000,00.
        QCOMPARE(t.lines[0], cells({u"2", u"4", u"1", u"Kocası", u"3", u"-", u"-", u"-", u"3", u"8", u"37,50 %",
                                    u"375,00"}));
        QCOMPARE(t.lines[1], cells({u"4", u"7", u"2", u"Annesi", u"1", u"-", u"-", u"-", u"1", u"8", u"12,50 %",
                                    u"125,00"}));
        QCOMPARE(t.lines[2], cells({u"1", u"11", u"3", u"(AB) Kız Kardeşi", u"2", u"-", u"-", u"-", u"2", u"8",
                                    u"25,00 %", u"250,00"}));
        QCOMPARE(t.lines[3][0], u"3"_s);
        QCOMPARE(t.lines[4], cells({u"", u"", u"", u"TOPLAM", u"8", u"-", u"-", u"-", u"8", u"", u"100,00 %", u"1.000,00"}));
        QCOMPARE(result.totals.fixed, 8);
        // All 8 eighths come from fixed shares, so the residuary, radd and kindred totals add up
        // to zero.
        QCOMPARE(result.totals.residuary + result.totals.radd + result.totals.kindred, 0);
    }

    void classColumnsAndTheirSums()
    {
        // Father 1/6 + 2/6 residuary beside a daughter with 3/6, and a son's son's son who is
        // not a Muslim: he receives nothing and shows dashes.
        Fixture f;
        HeirRows::append(f.db, 6);
        HeirRows::append(f.db, 14);
        HeirAnswers notMuslim;
        notMuslim.Musluman = false;
        HeirRows::append(f.db, 18, notMuslim);
        f.calc.HisseleriYaz();
        // true adds the MÜS, ÖS, EA and EV columns after the twelve usual ones, 16 in all.
        const CaseResult result = ListeAl_Turkce(f.calc, u"600"_s, true);
        const ResultTable t = ResultList::table(result);
        QCOMPARE(t.headers.size(), 16);
        QCOMPARE(t.headers.mid(12), cells({u"MÜS", u"ÖS", u"EA", u"EV"}));
        // Father 1 + 2 = 3 over 6 and daughter 3 over 6 each take half of 600; both were appended
        // with default answers and show √ only under MÜS.
        QCOMPARE(t.lines[0], cells({u"1", u"6", u"1", u"Babası", u"1", u"2", u"-", u"-", u"3", u"6", u"50,00 %",
                                    u"300,00", u"√", u"×", u"×", u"×"}));
        QCOMPARE(t.lines[1], cells({u"2", u"14", u"2", u"Kızı", u"3", u"-", u"-", u"-", u"3", u"6", u"50,00 %",
                                    u"300,00", u"√", u"×", u"×", u"×"}));
        // A row that gets nothing shows '-' even under PAYDA, YÜZDE and HİSSE, and × under MÜS for
        // the notMuslim answer.
        QCOMPARE(t.lines[2], cells({u"3", u"18", u"3", u"Oğlunun Oğlunun Oğlu", u"-", u"-", u"-", u"-", u"-", u"-",
                                    u"-", u"-", u"×", u"×", u"×", u"×"}));
        // Total EF is 1 + 3 = 4, AS 2 and TH 6; the answer cells of the total line stay empty.
        QCOMPARE(t.lines[3], cells({u"", u"", u"", u"TOPLAM", u"4", u"2", u"-", u"-", u"6", u"", u"100,00 %",
                                    u"600,00", u"", u"", u"", u""}));
        QCOMPARE(result.totals.fixed, 4);
        QCOMPARE(result.totals.residuary, 2);
    }

    void rowsAsStoredWithoutCalculation()
    {
        // A denominator with nothing over it, an unknown kind, and TH 2 of 5 of an estate of 1000.
        Fixture f;
        // No HisseleriYaz here, so the list shows only what the SQL below stores.
        const qint64 a = HeirRows::append(f.db, 16);
        const qint64 b = HeirRows::append(f.db, 26, 2, 26, HeirAnswers{});
        f.sql(u"UPDATE Hisse SET Payda=5 WHERE ID="_s + QString::number(a));
        f.sql(u"UPDATE Hisse SET Hisse_EF=1, Hisse_Red=1, Payda=5 WHERE ID="_s + QString::number(b));
        const CaseResult result = ListeAl_Turkce(f.calc, u"1000"_s, false);
        const ResultTable t = ResultList::table(result);
        // With Payda 5 and nothing over it, the share columns show '-' but the percentage and
        // money print as zeros, unlike the row without a denominator in the previous slot.
        QCOMPARE(t.lines[0],
                 cells({u"1", u"16", u"1", u"Oğlu", u"-", u"-", u"-", u"-", u"-", u"5", u"0,00 %", u"0,00"}));
        // Kind 26 gets an empty label; only Hisse_EF and Hisse_Red are set, 1 each, yet TH shows
        // 2, which over 5 of 1000 gives 40,00 % and 400,00.
        QCOMPARE(t.lines[1], cells({u"2", u"26", u"2", u"", u"1", u"-", u"1", u"-", u"2", u"5", u"40,00 %",
                                    u"400,00"}));
    }

    void linesByGroupThenKind()
    {
        // Kind 102 belongs to group 80, so it is listed before kind 90 of group 90 although its
        // code is higher; rows of one kind keep their order of entry.
        Fixture f;
        for (int kind : {90, 102, 81, 102})
            HeirRows::append(f.db, kind);
        const CaseResult result = ListeAl_Turkce(f.calc, u"0"_s, false);
        const ResultTable t = ResultList::table(result);
        QStringList order;
        // Stops before the last line, the total, and keeps only ID, kind and list number.
        for (qsizetype i = 0; i + 1 < t.lines.size(); ++i)
            order << t.lines[i][0] + u":"_s + t.lines[i][1] + u":"_s + t.lines[i][2];
        // 81 comes first, then both 102 rows in entry order (IDs 2 and 4), then 90 with ID 1.
        QCOMPARE(order.join(u' '), u"3:81:1 2:102:2 4:102:3 1:90:4"_s);
    }

    void estateThatIsNoNumber()
    {
        Fixture f;
        HeirRows::append(f.db, 16);
        // The estate is checked whether or not a money cell is needed yet.
        QVERIFY_THROWS_EXCEPTION(VarzunError, ListeAl_Turkce(f.calc, u"12x"_s, false));
        f.calc.HisseleriYaz();
        // The same estate is rejected again once shares have been calculated.
        QVERIFY_THROWS_EXCEPTION(VarzunError, ListeAl_Turkce(f.calc, u"12x"_s, false));
    }
};

QTEST_GUILESS_MAIN(ResultListTest)
#include "tst_resultlist.moc"
