/*
 * Runs families of distant kindred through Calculation::HisseleriYaz using a CaseFixture, and
 * again through HesapCommandLine with --json. Every eligible row is checked against per-head
 * shares written as column fractions. parseShare turns the expected text into a Share. checkRows
 * compares each row by cross-multiplying with its Payda and also checks the invariants of a
 * finished run. rowsFromCommandLine rebuilds HisseRow values from the JSON "varisler" array so
 * that the same checks apply. A separate test expects a VarzunError when the common denominator
 * would exceed 2,147,483,647, with every share left at zero.
 */
#include "CaseFixture.h"
#include "app/hesap/HesapCommandLine.h"
#include "calc/Calculation.h"
#include "storage/HisseRow.h"
#include "storage/VarzunError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QTextStream>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

using Method = Calculation::KindredMethod;

// A share written column by column: "Z1/6+R5/6" is Hisse_ZE 1/6 and Hisse_Red 5/6 of the
// estate, every other column 0. E Hisse_EF, A Hisse_AS, R Hisse_Red, Z Hisse_ZE.
struct Share
{
    // Set when the expected text is "-": the kind must get no share at all.
    bool nothing = false;
    // Letters not listed count as 0 of the estate when rows are compared.
    QMap<QChar, std::pair<qint64, qint64>> columns; // letter -> numerator, denominator
};

Share parseShare(const QString &text)
{
    Share s;
    if (text == u"-"_s) {
        s.nothing = true;
        return s;
    }
    // The anchored pattern accepts only one letter, a numerator, '/' and a denominator. Any other
    // part stops the whole test run through qFatal. A repeated letter keeps its last value.
    static const QRegularExpression part(u"^([EARZ])(\\d+)/(\\d+)$"_s);
    for (const QString &p : text.split(u'+')) {
        const auto m = part.match(p);
        if (!m.hasMatch())
            qFatal("bad share %s", qPrintable(text));
        s.columns[m.captured(1).at(0)] = {m.captured(2).toLongLong(), m.captured(3).toLongLong()};
    }
    return s;
}

bool eligible(const HisseRow &r)
{
    // Only Muslim rows with EvAl and OlumSebep both 0 may inherit; the data marks ineligible heirs
    // with flags such as g, a and s.
    return r.Musluman == 1 && r.EvAl == 0 && r.OlumSebep == 0;
}

QString show(const HisseRow &r)
{
    return u"kind %1: EF %2, AS %3, Red %4, ZE %5 / %6"_s.arg(r.MurisID)
        .arg(r.Hisse_EF)
        .arg(r.Hisse_AS)
        .arg(r.Hisse_Red)
        .arg(r.Hisse_ZE)
        .arg(r.Payda);
}

// Every row against the expected per-head shares, and the invariants of a finished run: one
// common denominator, the whole estate handed out, lowest terms, nothing for the ineligible.
void checkRows(const QList<HisseRow> &rows, const QString &expected)
{
    QMap<qint64, Share> byKind;
    bool nobodyInherits = true;
    static const QRegularExpression item(u"^(\\d+):(.+)$"_s);
    for (const QString &e : expected.split(u' ', Qt::SkipEmptyParts)) {
        const auto m = item.match(e);
        QVERIFY2(m.hasMatch(), qPrintable(e));
        byKind[m.captured(1).toLongLong()] = parseShare(m.captured(2));
        nobodyInherits = nobodyInherits && byKind.last().nothing;
    }

    qint64 common = 0, total = 0, divisor = 0;
    for (const HisseRow &r : rows) {
        const QString where = show(r);
        // The total column must equal the sum of the four share columns, for every row, eligible
        // or not.
        QCOMPARE(r.Hisse_TP, r.Hisse_EF + r.Hisse_AS + r.Hisse_Red + r.Hisse_ZE);
        if (!eligible(r)) {
            QVERIFY2(r.Hisse_TP == 0 && r.Payda == 0, qPrintable(u"ineligible, "_s + where));
            continue;
        }
        // Every eligible row needs an entry in the expected text, so an unexpected kind cannot
        // pass silently.
        QVERIFY2(byKind.contains(r.MurisID), qPrintable(u"no expectation for "_s + where));
        const Share e = byKind.value(r.MurisID);
        if (e.nothing) {
            QVERIFY2(r.Hisse_TP == 0 && r.Payda == 0, qPrintable(where));
            continue;
        }
        QVERIFY2(r.Payda > 0, qPrintable(where));
        const std::pair<QChar, qint64> got[] = {
            {u'E', r.Hisse_EF}, {u'A', r.Hisse_AS}, {u'R', r.Hisse_Red}, {u'Z', r.Hisse_ZE}};
        for (const auto &[letter, numerator] : got) {
            // Cross-multiplying compares fractions without dividing. Z2/12 against Hisse_ZE 2 over
            // Payda 12 checks 2*12 == 2*12; Z1/6 against the same row checks 2*6 == 1*12.
            const auto [n, d] = e.columns.value(letter, {0, 1});
            // numerator / Payda == n / d
            QVERIFY2(numerator * d == n * r.Payda,
                     qPrintable(u"%1: column %2 should be %3/%4"_s.arg(where, letter).arg(n).arg(d)));
        }
        // The first row with a share fixes the common denominator; every later row must use the
        // same Payda.
        if (common == 0)
            common = r.Payda;
        QVERIFY2(r.Payda == common, qPrintable(u"denominator %1, "_s.arg(common) + where));
        total += r.Hisse_TP;
        // gcd(0, v) is v, so the running divisor starts from the first value and ends at the gcd
        // of every number written.
        for (qint64 v : {r.Hisse_EF, r.Hisse_AS, r.Hisse_Red, r.Hisse_ZE, r.Payda})
            divisor = std::gcd(divisor, v);
    }
    // The whole estate is handed out, in lowest terms; only without any heir nothing is.
    QCOMPARE(total, nobodyInherits ? 0 : common);
    if (!nobodyInherits)
        QCOMPARE(divisor, 1);
}

// The same family through the command-line calculator's JSON.
QList<HisseRow> rowsFromCommandLine(const QString &heirs, Method method)
{
    // The heir tokens follow the option flags, one argument per token; Muhammed is run without any
    // method flag.
    QStringList arguments{u"--json"_s};
    if (method == Method::EbuYusuf)
        arguments << u"--yusuf"_s;
    arguments << heirs.split(u' ', Qt::SkipEmptyParts);
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int code = HesapCommandLine().run(arguments, outStream, errStream);
    // Both streams write into strings, so they are flushed before those strings are read.
    outStream.flush();
    errStream.flush();
    // A non-zero exit only logs a warning. The JSON is still read, and output that does not parse
    // gives no rows, which the expectation check then reports.
    if (code != 0)
        qWarning() << "varzun-hesap" << arguments << code << err;
    QList<HisseRow> rows;
    for (const QJsonValue &v : QJsonDocument::fromJson(out.toUtf8()).object()[u"varisler"_s].toArray()) {
        const QJsonObject h = v.toObject();
        // Only the fields that eligible() and checkRows read are filled; the rest keep their
        // defaults.
        HisseRow r;
        r.MurisID = h[u"MurisID"_s].toInteger();
        r.Musluman = h[u"Musluman"_s].toInteger();
        r.EvAl = h[u"EvAl"_s].toInteger();
        r.OlumSebep = h[u"OlumSebep"_s].toInteger();
        r.Hisse_EF = h[u"Hisse_EF"_s].toInteger();
        r.Hisse_AS = h[u"Hisse_AS"_s].toInteger();
        r.Hisse_Red = h[u"Hisse_Red"_s].toInteger();
        r.Hisse_ZE = h[u"Hisse_ZE"_s].toInteger();
        r.Hisse_TP = h[u"Hisse_TP"_s].toInteger();
        r.Payda = h[u"Payda"_s].toInteger();
        rows << r;
    }
    return rows;
}

} // namespace

// The distant kindred end to end: each family is entered as rows of Hisse, run through
// HisseleriYaz under the method it names (M Imam Muhammed, Y Imam Ebu Yusuf, MY both alike),
// and every head's share is compared, column by column, with shares worked out by hand.
class DistantKindredTest : public QObject
{
    Q_OBJECT

private slots:
    void family_data();
    void family();
    void beyondTheColumnsStopsTheRun();
};

void DistantKindredTest::family_data()
{
    // heirs: KOD[xADET][:flags] as the command line takes them. expected: "kind:share" per kind
    // for the share of each head, "-" for nothing.
    QTest::addColumn<QString>("methods");
    // heirs is the heir list passed to the command line; methods holds one letter per run.
    QTest::addColumn<QString>("heirs");
    QTest::addColumn<QString>("expected");

    // Who inherits: fixed-share heirs and residuaries first, then the first group probed.
    QTest::newRow("daughter takes the return before a daughter's son")
        << u"MY"_s << u"14 30"_s << u"14:E1/2+R1/2 30:-"_s;
    QTest::newRow("full brother's son before a daughter's son") << u"MY"_s << u"24 30"_s << u"24:A1/1 30:-"_s;
    QTest::newRow("daughter's son before uncles and cousins") << u"MY"_s << u"74 30 90"_s << u"30:Z1/1 74:- 90:-"_s;
    QTest::newRow("mother's father before a full sister's son") << u"MY"_s << u"65 50"_s << u"50:Z1/1 65:-"_s;
    // By M the estate is split as a 1/6 fixed share plus a 5/6 return; by Y the whole estate is
    // one share. Both add up to 1.
    QTest::newRow("uterine brother's son before a paternal uncle") << u"M"_s << u"70 60"_s << u"60:Z1/6+R5/6 70:-"_s;
    QTest::newRow("uterine brother's son before a paternal uncle (Y)") << u"Y"_s << u"70 60"_s << u"60:Z1/1 70:-"_s;

    // Descendants
    QTest::newRow("only a daughter's son") << u"MY"_s << u"30"_s << u"30:Z1/1"_s;
    // The male takes twice the female: 2/3 and 1/3.
    QTest::newRow("daughter's son and daughter") << u"MY"_s << u"30 31"_s << u"30:Z2/3 31:Z1/3"_s;
    QTest::newRow("wife and one daughter's daughter") << u"MY"_s << u"5 31"_s << u"5:E1/4 31:Z3/4"_s;
    QTest::newRow("wife, daughter's son, two daughter's daughters")
        << u"MY"_s << u"5 30 31x2"_s << u"5:E4/16 30:Z6/16 31:Z3/16"_s;
    QTest::newRow("daughter's daughter before a son's daughter's son") << u"MY"_s << u"32 31"_s << u"31:Z1/1 32:-"_s;
    QTest::newRow("son's daughter's son before a daughter's son's son") << u"MY"_s << u"34 32"_s << u"32:Z1/1 34:-"_s;
    QTest::newRow("son's daughter's son and daughter") << u"MY"_s << u"33 32"_s << u"32:Z2/3 33:Z1/3"_s;
    // Each head's share is checked, so two heirs of kind 33 each get 1/2.
    QTest::newRow("two son's daughter's daughters") << u"MY"_s << u"33x2"_s << u"33:Z1/2"_s;
    QTest::newRow("daughter's son's daughter, daughter's daughter's son")
        << u"M"_s << u"35 36"_s << u"35:Z2/3 36:Z1/3"_s;
    QTest::newRow("daughter's son's daughter, daughter's daughter's son (Y)")
        << u"Y"_s << u"35 36"_s << u"35:Z1/3 36:Z2/3"_s;
    QTest::newRow("one of each of the daughters' grandchildren")
        << u"M"_s << u"34 35 36 37"_s << u"34:Z1/3 35:Z1/3 36:Z1/6 37:Z1/6"_s;
    QTest::newRow("one of each of the daughters' grandchildren (Y)")
        << u"Y"_s << u"34 35 36 37"_s << u"34:Z1/3 35:Z1/6 36:Z1/3 37:Z1/6"_s;
    QTest::newRow("daughter's daughter's son and daughter") << u"MY"_s << u"37 36"_s << u"36:Z2/3 37:Z1/3"_s;
    QTest::newRow("non-Muslim daughter's son beside a daughter's daughter")
        << u"MY"_s << u"30:g 31"_s << u"30:- 31:Z1/1"_s;

    // No distant relative
    QTest::newRow("one wife, no distant relative") << u"MY"_s << u"5"_s << u"5:E1/1"_s;
    QTest::newRow("two wives, no distant relative") << u"MY"_s << u"5x2"_s << u"5:E1/2"_s;
    QTest::newRow("husband, no distant relative") << u"MY"_s << u"4"_s << u"4:E1/1"_s;
    QTest::newRow("no distant relative and no spouse") << u"MY"_s << u"30:g 74:a 90:s"_s << u"30:- 74:- 90:-"_s;

    // Distant grandparents
    QTest::newRow("mother's father and a second-degree grandparent") << u"MY"_s << u"51 50"_s << u"50:Z1/1 51:-"_s;
    QTest::newRow("the four second-degree grandparents")
        << u"MY"_s << u"51 52 53 54"_s << u"51:Z2/5 52:Z1/5 53:Z1/5 54:Z1/5"_s;
    QTest::newRow("mother's father's father and mother") << u"MY"_s << u"53 52"_s << u"52:Z2/3 53:Z1/3"_s;
    QTest::newRow("mother's father's parents, mother's mother's father")
        << u"MY"_s << u"52 53 54"_s << u"52:Z2/5 53:Z2/5 54:Z1/5"_s;
    QTest::newRow("a single father's mother's father") << u"MY"_s << u"51"_s << u"51:Z1/1"_s;
    QTest::newRow("wife and mother's father") << u"MY"_s << u"5 50"_s << u"5:E1/4 50:Z3/4"_s;

    // Siblings' children by Imam Ebu Yusuf
    QTest::newRow("full brother's daughter, full sister's son, uterine sister's son")
        << u"Y"_s << u"64 65 62"_s << u"64:Z1/3 65:Z2/3 62:-"_s;
    QTest::newRow("consanguine siblings' children beside uterine ones")
        << u"Y"_s << u"60 67 68 69 63"_s << u"67:Z1/4 68:Z1/2 69:Z1/4 60:- 63:-"_s;
    QTest::newRow("uterine siblings' children only")
        << u"Y"_s << u"60 61 62 63"_s << u"60:Z1/3 61:Z1/6 62:Z1/3 63:Z1/6"_s;
    QTest::newRow("husband and consanguine brother's daughter (Y)") << u"Y"_s << u"4 67"_s << u"4:E1/2 67:Z1/2"_s;

    // Siblings' children by Imam Muhammed: fixed fractions, the residuary share, the return
    QTest::newRow("one uterine brother's son") << u"M"_s << u"60"_s << u"60:Z1/6+R5/6"_s;
    // Each child gets 1/6 fixed plus 1/3 return; two heads make 1/3 + 2/3 = 1.
    QTest::newRow("two uterine siblings' children") << u"M"_s << u"60 63"_s << u"60:Z1/6+R1/3 63:Z1/6+R1/3"_s;
    // The wife's 1/4 is 3/12 and kind 60's 1/6 is 2/12; the remaining 7/12 returns to kind 60
    // alone.
    QTest::newRow("wife and one uterine brother's son") << u"M"_s << u"5 60"_s << u"5:E3/12 60:Z2/12+R7/12"_s;
    QTest::newRow("wife and one uterine brother's son (Y)") << u"Y"_s << u"5 60"_s << u"5:E1/4 60:Z3/4"_s;
    QTest::newRow("full sister's son, uterine sister's daughter")
        << u"M"_s << u"65 63"_s << u"65:Z1/2+R1/4 63:Z1/6+R1/12"_s;
    // The fixed 2/3 and the returned 1/3 are each split 2:1 between son and daughter.
    QTest::newRow("full sister's son and daughter") << u"M"_s << u"65 66"_s << u"65:Z4/9+R2/9 66:Z2/9+R1/9"_s;
    QTest::newRow("full sister's daughter, consanguine sister's son")
        << u"M"_s << u"66 68"_s << u"66:Z1/2+R1/4 68:Z1/6+R1/12"_s;
    // The two sons of kind 68 share 1/6 and its return 1/12, getting 1/12 + 1/24 each. With 1/2 +
    // 1/4 for kind 65 the total is 1.
    QTest::newRow("full sister's child, two consanguine sister's sons")
        << u"M"_s << u"65 68x2"_s << u"65:Z1/2+R1/4 68:Z1/12+R1/24"_s;
    // Kind 65 heads get 1/3 + 1/6 each, so the two of them take the whole estate.
    QTest::newRow("two full sister's sons, consanguine sisters' children")
        << u"M"_s << u"65x2 68 69"_s << u"65:Z1/3+R1/6 68:- 69:-"_s;
    QTest::newRow("full brother's daughter and full sister's son") << u"M"_s << u"64 65"_s << u"64:A2/3 65:A1/3"_s;
    QTest::newRow("full brother's daughter, consanguine sister's son, uterine brother's son")
        << u"M"_s << u"64 68 60"_s << u"60:Z1/6 64:A5/6 68:-"_s;
    QTest::newRow("consanguine brother's daughter, full sister's son") << u"M"_s << u"67 65"_s << u"65:Z1/2 67:A1/2"_s;
    QTest::newRow("consanguine sister's son and daughter") << u"M"_s << u"68 69"_s << u"68:Z4/9+R2/9 69:Z2/9+R1/9"_s;
    QTest::newRow("one consanguine sister's daughter") << u"M"_s << u"69"_s << u"69:Z1/2+R1/2"_s;
    QTest::newRow("consanguine brother's daughter, uterine brother's son")
        << u"M"_s << u"67 60"_s << u"60:Z1/6 67:A5/6"_s;
    QTest::newRow("husband and consanguine brother's daughter") << u"M"_s << u"4 67"_s << u"4:E1/2 67:A1/2"_s;
    QTest::newRow("wife and one full sister's son") << u"M"_s << u"5 65"_s << u"5:E1/4 65:Z1/2+R1/4"_s;
    QTest::newRow("non-Muslim full brother's daughter beside a full sister's son")
        << u"M"_s << u"64:g 65"_s << u"64:- 65:Z1/2+R1/2"_s;
    // The fractions overfill the estate beside a spouse: the spouse keeps its share.
    QTest::newRow("wife, two full sister's sons, two uterine brother's sons")
        << u"M"_s << u"5 65x2 60x2"_s << u"5:E1/4 65:Z1/4 60:Z1/8"_s;
    // By Y the wife keeps 1/4 and the two kind-65 heads take 3/8 each, which is 3/4; kind 60 gets
    // nothing.
    QTest::newRow("wife, two full sister's sons, two uterine brother's sons (Y)")
        << u"Y"_s << u"5 65x2 60x2"_s << u"5:E1/4 65:Z3/8 60:-"_s;
    // Husband 1/2, plus 3/8 and 1/8, make up the whole estate.
    QTest::newRow("husband, full sister's son, uterine brother's son")
        << u"M"_s << u"4 65 60"_s << u"4:E1/2 65:Z3/8 60:Z1/8"_s;
    QTest::newRow("husband, full sister's son, uterine brother's son (Y)")
        << u"Y"_s << u"4 65 60"_s << u"4:E1/2 65:Z1/2 60:-"_s;

    // Uncles and aunts
    QTest::newRow("uterine paternal uncle and aunt") << u"MY"_s << u"70 73"_s << u"70:Z2/3 73:Z1/3"_s;
    QTest::newRow("uterine paternal uncle, full paternal aunt") << u"M"_s << u"70 71"_s << u"70:- 71:Z1/1"_s;
    QTest::newRow("uterine paternal uncle, full paternal aunt (Y)") << u"Y"_s << u"70 71"_s << u"70:Z2/3 71:Z1/3"_s;
    QTest::newRow("uterine paternal uncle and aunt, full maternal uncle and aunt")
        << u"MY"_s << u"70 73 74 77"_s << u"70:Z4/9 73:Z2/9 74:Z2/9 77:Z1/9"_s;
    QTest::newRow("uterine paternal uncle, consanguine paternal aunt, maternal uncle and aunt")
        << u"M"_s << u"70 72 75 79"_s << u"70:- 72:Z2/3 75:Z1/3 79:-"_s;
    QTest::newRow("uterine paternal uncle, consanguine paternal aunt, maternal uncle and aunt (Y)")
        << u"Y"_s << u"70 72 75 79"_s << u"70:Z4/9 72:Z2/9 75:Z2/9 79:Z1/9"_s;
    QTest::newRow("full paternal aunt, two full maternal uncles, full maternal aunt")
        << u"MY"_s << u"71 74x2 77"_s << u"71:Z2/3 74:Z2/15 77:Z1/15"_s;
    QTest::newRow("uterine paternal aunt, uterine maternal uncle, consanguine maternal aunt")
        << u"M"_s << u"73 76 78"_s << u"73:Z2/3 76:- 78:Z1/3"_s;
    // Kind 73 takes 2/3; the other 1/3 is split 2:1 into 2/9 and 1/9.
    QTest::newRow("uterine paternal aunt, uterine maternal uncle, consanguine maternal aunt (Y)")
        << u"Y"_s << u"73 76 78"_s << u"73:Z2/3 76:Z2/9 78:Z1/9"_s;
    QTest::newRow("consanguine maternal uncle, full maternal aunt") << u"M"_s << u"75 77"_s << u"75:- 77:Z1/1"_s;
    QTest::newRow("consanguine maternal uncle, full maternal aunt (Y)") << u"Y"_s << u"75 77"_s << u"75:Z2/3 77:Z1/3"_s;
    QTest::newRow("full maternal uncle, consanguine maternal aunt") << u"M"_s << u"74 78"_s << u"74:Z1/1 78:-"_s;
    QTest::newRow("full maternal uncle, consanguine maternal aunt (Y)") << u"Y"_s << u"74 78"_s << u"74:Z2/3 78:Z1/3"_s;
    QTest::newRow("a uterine paternal uncle alone") << u"MY"_s << u"70"_s << u"70:Z1/1"_s;
    QTest::newRow("full paternal aunt, uterine paternal uncle and aunt")
        << u"M"_s << u"70 73 71"_s << u"71:Z1/1 70:- 73:-"_s;
    QTest::newRow("full paternal aunt, uterine paternal uncle and aunt (Y)")
        << u"Y"_s << u"70 73 71"_s << u"70:Z2/3 71:Z1/3 73:-"_s;
    QTest::newRow("paternal aunt, uterine maternal uncle, two consanguine maternal aunts")
        << u"M"_s << u"71 76 78x2"_s << u"71:Z2/3 76:- 78:Z1/6"_s;
    // Beside a wife the maternal third (1 of 4) divides by the single aunt: nothing is raised.
    QTest::newRow("wife, paternal aunt, uterine maternal uncle, consanguine maternal aunt")
        << u"M"_s << u"5 71 76 78"_s << u"5:E1/4 71:Z1/2 76:- 78:Z1/4"_s;
    QTest::newRow("uterine paternal uncle, consanguine maternal uncle, full maternal aunt")
        << u"Y"_s << u"70 75 77"_s << u"70:Z2/3 75:Z2/9 77:Z1/9"_s;
    // Beside a wife the thirds of 3/4 are exact; the maternal 1/4 is raised by the head count 3.
    QTest::newRow("wife, uterine paternal uncle, consanguine maternal uncle, full maternal aunt")
        << u"Y"_s << u"5 70 75 77"_s << u"5:E1/4 70:Z1/2 75:Z1/6 77:Z1/12"_s;
    QTest::newRow("non-Muslim full paternal aunt, uterine paternal uncle and aunt")
        << u"M"_s << u"71:g 70 73"_s << u"71:- 70:Z2/3 73:Z1/3"_s;
    QTest::newRow("wife, uterine paternal uncle, full maternal uncle")
        << u"MY"_s << u"5 70 74"_s << u"5:E2/8 70:Z4/8 74:Z2/8"_s;

    // Paternal uncles' daughters
    QTest::newRow("full and consanguine paternal uncle's daughters") << u"MY"_s << u"103 102"_s << u"102:Z1/1 103:-"_s;
    QTest::newRow("three consanguine paternal uncle's daughters") << u"MY"_s << u"103x3"_s << u"103:Z1/3"_s;
    QTest::newRow("full paternal uncle's daughter, full maternal aunt") << u"MY"_s << u"102 77"_s << u"77:Z1/1 102:-"_s;

    // Cousins
    QTest::newRow("full maternal uncle's son, consanguine maternal aunt's son")
        << u"M"_s << u"90 98"_s << u"90:Z1/1 98:-"_s;
    QTest::newRow("full maternal uncle's son, consanguine maternal aunt's son (Y)")
        << u"Y"_s << u"90 98"_s << u"90:Z2/3 98:Z1/3"_s;
    QTest::newRow("consanguine maternal uncle's son, full maternal aunt's son and daughter")
        << u"M"_s << u"92 96 97"_s << u"92:- 96:Z2/3 97:Z1/3"_s;
    QTest::newRow("consanguine maternal uncle's son, full maternal aunt's son and daughter (Y)")
        << u"Y"_s << u"92 96 97"_s << u"92:Z2/3 96:Z2/9 97:Z1/9"_s;
    QTest::newRow("full maternal uncle's and aunt's son and daughter")
        << u"MY"_s << u"90 91 96 97"_s << u"90:Z4/9 91:Z2/9 96:Z2/9 97:Z1/9"_s;
    QTest::newRow("uterine paternal uncle's son, full paternal aunt's daughter")
        << u"M"_s << u"80 83"_s << u"80:- 83:Z1/1"_s;
    QTest::newRow("uterine paternal uncle's son, full paternal aunt's daughter (Y)")
        << u"Y"_s << u"80 83"_s << u"80:Z2/3 83:Z1/3"_s;
    QTest::newRow("full paternal aunt's son and daughter") << u"MY"_s << u"82 83"_s << u"82:Z2/3 83:Z1/3"_s;
    QTest::newRow("uterine paternal uncle's son, consanguine and uterine paternal aunt's sons")
        << u"M"_s << u"80 84 86"_s << u"80:- 84:Z1/1 86:-"_s;
    QTest::newRow("uterine paternal uncle's son, consanguine and uterine paternal aunt's sons (Y)")
        << u"Y"_s << u"80 84 86"_s << u"80:Z2/3 84:Z1/3 86:-"_s;
    QTest::newRow("uterine paternal aunt's son, full maternal aunt's son")
        << u"MY"_s << u"86 96"_s << u"86:Z2/3 96:Z1/3"_s;
    QTest::newRow("two uterine paternal uncle's sons, two full maternal uncle's sons")
        << u"MY"_s << u"80x2 90x2"_s << u"80:Z1/3 90:Z1/6"_s;
    // The eight kinds get 8, 4, 4, 2, 4, 2, 2 and 1 twenty-sevenths, 27 in all.
    QTest::newRow("son and daughter of four uterine lines")
        << u"MY"_s << u"80 81 86 87 94 95 100 101"_s
        << u"80:Z8/27 81:Z4/27 86:Z4/27 87:Z2/27 94:Z4/27 95:Z2/27 100:Z2/27 101:Z1/27"_s;
    QTest::newRow("uterine paternal uncle's children, full paternal aunt's son, maternal cousins")
        << u"M"_s << u"80 81 82 94 96 97"_s << u"80:- 81:- 82:Z2/3 94:- 96:Z2/9 97:Z1/9"_s;
    QTest::newRow("uterine paternal uncle's children, full paternal aunt's son, maternal cousins (Y)")
        << u"Y"_s << u"80 81 82 94 96 97"_s << u"80:Z8/27 81:Z4/27 82:Z2/9 94:Z2/9 96:Z2/27 97:Z1/27"_s;
    QTest::newRow("a single uterine paternal uncle's son") << u"MY"_s << u"80"_s << u"80:Z1/1"_s;
    QTest::newRow("two sons each of a full maternal uncle and aunt")
        << u"MY"_s << u"90x2 96x2"_s << u"90:Z1/3 96:Z1/6"_s;
    QTest::newRow("non-Muslim, adopted and killer paternal aunts' children")
        << u"MY"_s << u"82:g 83:a 84:s 80"_s << u"80:Z1/1 82:- 83:- 84:-"_s;
    QTest::newRow("full paternal uncle's daughter beside cousins")
        << u"MY"_s << u"80 90 102"_s << u"102:Z1/1 80:- 90:-"_s;
    QTest::newRow("wife beside cousins of both sides") << u"MY"_s << u"5 80 90"_s << u"5:E1/4 80:Z1/2 90:Z1/4"_s;
    QTest::newRow("wife beside maternal cousins") << u"MY"_s << u"5 90 96"_s << u"5:E1/4 90:Z1/2 96:Z1/4"_s;

    // Large families: exact beyond 65,535
    QTest::newRow("101 consanguine maternal uncle's sons, 103 full maternal aunt's sons")
        << u"M"_s << u"92x101 96x103"_s << u"92:- 96:Z1/103"_s;
    // The 101 heads of kind 92 take 202/303 = 2/3 together, and the 103 heads of kind 96 take
    // 103/309 = 1/3.
    QTest::newRow("101 consanguine maternal uncle's sons, 103 full maternal aunt's sons (Y)")
        << u"Y"_s << u"92x101 96x103"_s << u"92:Z2/303 96:Z1/309"_s;
    // Together the heads get 14/21 = 2/3, 22/99 = 2/9 and 13/117 = 1/9, which adds up to the whole
    // estate.
    QTest::newRow("5, 7, 11 and 13 sons of four lines")
        << u"M"_s << u"80x5 82x7 90x11 96x13"_s << u"80:- 82:Z2/21 90:Z2/99 96:Z1/117"_s;
    QTest::newRow("5, 7, 11 and 13 sons of four lines (Y)")
        << u"Y"_s << u"80x5 82x7 90x11 96x13"_s << u"80:Z4/45 82:Z2/63 90:Z2/99 96:Z1/117"_s;
    // The denominators 477, 531, 549 and 603 are 9 times 53, 59, 61 and 67. Their common
    // denominator, 115,020,441, still fits below 2,147,483,647.
    QTest::newRow("53, 59, 61 and 67 sons of four lines, just within the columns")
        << u"Y"_s << u"80x53 82x59 90x61 96x67"_s << u"80:Z4/477 82:Z2/531 90:Z2/549 96:Z1/603"_s;
}

void DistantKindredTest::family()
{
    QFETCH(QString, methods);
    QFETCH(QString, heirs);
    QFETCH(QString, expected);

    for (QChar m : methods) {
        // Any letter other than Y runs Muhammed, so "MY" runs the same family twice.
        const Method method = m == u'Y' ? Method::EbuYusuf : Method::Muhammed;
        const QByteArray label = m == u'Y' ? "Ebu Yusuf" : "Muhammed";

        // A fresh fixture per method keeps one run's rows from affecting the other.
        CaseFixture f;
        f.add(heirs);
        f.calc.method = method;
        f.calc.HisseleriYaz();
        checkRows(f.rows(), expected);
        // A failed QVERIFY inside checkRows only leaves that helper, so the failure is detected
        // here and the method is named before returning.
        if (QTest::currentTestFailed()) {
            qWarning("by %s", label.constData());
            return;
        }
        // Distant kindred never take more than the spouse leaves: 'awl has nothing to do.
        QCOMPARE(f.calc.Edit2, u"0"_s);
        QVERIFY(f.prompt.messages.isEmpty());

        // The command-line run must give the same shares as the direct run, checked with the same
        // rules.
        checkRows(rowsFromCommandLine(heirs, method), expected);
        if (QTest::currentTestFailed()) {
            qWarning("by %s, through varzun-hesap", label.constData());
            return;
        }
    }
}

void DistantKindredTest::beyondTheColumnsStopsTheRun()
{
    // Ebu Yusuf, 71, 73, 79 and 83 sons of four cousins' lines: the raises by 3, 3, 142, 146, 158
    // and 166 need a denominator of 4,893,830,064. The run is refused and leaves no share.
    CaseFixture f;
    f.add(u"80x71 82x73 90x79 96x83"_s);
    f.calc.method = Method::EbuYusuf;
    try {
        f.calc.HisseleriYaz();
        // Reached only if HisseleriYaz returns without throwing.
        QFAIL("the run should have been refused");
    } catch (const VarzunError &e) {
        // The message must name the limit, written with dots as thousands separators.
        QVERIFY2(e.message().contains(u"2.147.483.647"_s), qPrintable(e.message()));
    }
    const QList<HisseRow> rows = f.rows();
    // All 306 heir rows are still there after the refusal, each with a zero total and denominator.
    QCOMPARE(rows.size(), 71 + 73 + 79 + 83);
    for (const HisseRow &r : rows)
        QVERIFY2(r.Hisse_TP == 0 && r.Payda == 0, qPrintable(show(r)));

    // By Imam Muhammed only the full lines inherit and the same family fits.
    f.calc.method = Method::Muhammed;
    f.calc.HisseleriYaz();
    checkRows(f.rows(), u"80:- 82:Z2/219 90:Z2/711 96:Z1/747"_s);
}

QTEST_GUILESS_MAIN(DistantKindredTest)
#include "tst_distantkindred.moc"
