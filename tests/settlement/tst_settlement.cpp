#include "settlement/Settlement.h"
#include "storage/VarzunError.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Heir rows as "numerator/denominator" (0/0 for no share); identifiers 1, 2, ... in this order.
QList<HeirShare> shares(const QStringList &texts)
{
    QList<HeirShare> out;
    for (const QString &t : texts) {
        const QStringList p = t.split(u'/');
        out << HeirShare{out.size() + 1, p[0].toLongLong(), p[1].toLongLong()};
    }
    return out;
}

Bequest amount(const QString &lira, qint64 heirId = 0)
{
    return {u"Vakıf"_s, heirId, lira, 0, 0};
}

Bequest fraction(qint64 numerator, qint64 denominator, qint64 heirId = 0)
{
    return {u"Dernek"_s, heirId, QString(), numerator, denominator};
}

// The wife, the daughter and the son of a man: 3/24, 7/24, 14/24, in the result list's order.
const QStringList wifeDaughterSon{u"3/24"_s, u"7/24"_s, u"14/24"_s};

} // namespace

Q_DECLARE_METATYPE(SettlementInput)
Q_DECLARE_METATYPE(QList<qint64>)

// Settling estates from the gross amount to the last kuruş: funeral costs, debts, bequests within
// the third and beyond it with the heirs' consent, and amounts that add up exactly.
class SettlementTest : public QObject
{
    Q_OBJECT

private slots:
    void cases_data()
    {
        QTest::addColumn<SettlementInput>("input");
        QTest::addColumn<QStringList>("heirShares");
        QTest::addColumn<QList<qint64>>("heirs");     // kuruş per heir row
        QTest::addColumn<QList<qint64>>("bequests");  // kuruş paid per bequest
        QTest::addColumn<qint64>("net");

        SettlementInput in;
        in.grossDigits = u"1000000"_s;
        in.funeralDigits = u"20000"_s;
        in.creditors = {{u"Banka"_s, u"180000"_s}};
        in.bequests = {amount(u"100000"_s)};
        QTest::newRow("wife, son, daughter: funeral, debts and a bequest within the third")
            << in << wifeDaughterSon << QList<qint64>{8750000, 20416667, 40833333} << QList<qint64>{10000000}
            << qint64(70000000);

        in = {};
        in.grossDigits = u"50000"_s;
        in.funeralDigits = u"5000"_s;
        in.creditors = {{u"Ahmet"_s, u"30000"_s}};
        in.bequests = {amount(u"10000"_s)};
        // Mother 1/3, father 2/3 of what the cut bequest leaves.
        QTest::newRow("father and mother: the bequest cut to the third")
            << in << QStringList{u"4/6"_s, u"2/6"_s} << QList<qint64>{666667, 333333} << QList<qint64>{500000}
            << qint64(1000000);

        // Husband 1/2 and full sister 1/2; a half of 1.200.000 to a charity; the third is 400.000.
        in = {};
        in.grossDigits = u"1200000"_s;
        in.bequests = {fraction(1, 2)};
        const QStringList husbandSister{u"1/2"_s, u"1/2"_s};
        QTest::newRow("a half to a charity, nobody consents")
            << in << husbandSister << QList<qint64>{40000000, 40000000} << QList<qint64>{40000000}
            << qint64(80000000);
        in.consent = ConsentMode::Everybody;
        QTest::newRow("a half to a charity, both consent")
            << in << husbandSister << QList<qint64>{30000000, 30000000} << QList<qint64>{60000000}
            << qint64(60000000);
        in.consent = ConsentMode::Selected;
        in.consentingHeirs = {1};
        // The husband bears half of the 200.000 beyond the third; the sister keeps her half of 800.000.
        QTest::newRow("a half to a charity, only the husband consents")
            << in << husbandSister << QList<qint64>{30000000, 40000000} << QList<qint64>{50000000}
            << qint64(70000000);

        // 24.000 of 240.000 to the daughter (row 2), an heir.
        in = {};
        in.grossDigits = u"240000"_s;
        in.bequests = {amount(u"24000"_s, 2)};
        QTest::newRow("a bequest to the daughter, nobody consents")
            << in << wifeDaughterSon << QList<qint64>{3000000, 7000000, 14000000} << QList<qint64>{0}
            << qint64(24000000);
        in.consent = ConsentMode::Everybody;
        QTest::newRow("a bequest to the daughter, all consent")
            << in << wifeDaughterSon << QList<qint64>{2700000, 6300000, 12600000} << QList<qint64>{2400000}
            << qint64(21600000);
        // The wife keeps her 3/24 of the whole; the son gives his 14/24 of the bequest and the
        // daughter her own 7/24 of it: 21.000 of the 24.000.
        in.consent = ConsentMode::Selected;
        in.consentingHeirs = {3};
        QTest::newRow("a bequest to the daughter, the son consents, the wife refuses")
            << in << wifeDaughterSon << QList<qint64>{3000000, 6300000, 12600000} << QList<qint64>{2100000}
            << qint64(21900000);

        // A half and a third to two strangers beside two sons, 1.200.000: the third is 400.000.
        in = {};
        in.grossDigits = u"1200000"_s;
        in.bequests = {fraction(1, 2), fraction(1, 3)};
        const QStringList twoSons{u"1/2"_s, u"1/2"_s};
        QTest::newRow("a half and a third, Ebu Hanife: the half counts as a third")
            << in << twoSons << QList<qint64>{40000000, 40000000} << QList<qint64>{20000000, 20000000}
            << qint64(80000000);
        in.view = BequestView::Imameyn;
        QTest::newRow("a half and a third, İmameyn: 3 to 2")
            << in << twoSons << QList<qint64>{40000000, 40000000} << QList<qint64>{24000000, 16000000}
            << qint64(80000000);

        in = {};
        in.grossDigits = u"50000"_s;
        in.bequests = {fraction(1, 1)};
        QTest::newRow("no heirs: a bequest of everything stands")
            << in << QStringList{u"0/0"_s} << QList<qint64>{0} << QList<qint64>{5000000} << qint64(0);
    }

    void cases()
    {
        QFETCH(SettlementInput, input);
        QFETCH(QStringList, heirShares);
        QFETCH(QList<qint64>, heirs);
        QFETCH(QList<qint64>, bequests);
        QFETCH(qint64, net);
        const SettlementResult r = Settlement::settle(input, shares(heirShares));
        QCOMPARE(r.heirAmounts, heirs);
        QList<qint64> paid;
        for (const BequestOutcome &b : r.bequests)
            paid << b.paid;
        QCOMPARE(paid, bequests);
        QCOMPARE(r.net, net);
        // Everything after the funeral costs and the debts is handed out exactly.
        qint64 heirSum = 0;
        for (qint64 a : r.heirAmounts)
            heirSum += a;
        QCOMPARE(heirSum, r.net);
        QCOMPARE(r.net + r.bequestsPaid + r.undistributed, r.remaining);
    }

    void debtsBeyondTheEstate()
    {
        SettlementInput in;
        in.grossDigits = u"1100"_s;
        in.funeralDigits = u"100"_s;
        in.creditors = {{u"A"_s, u"700"_s}, {u"B"_s, u"800"_s}};
        in.bequests = {amount(u"50"_s)};
        const SettlementResult r = Settlement::settle(in, shares({u"1/1"_s}));
        QVERIFY(r.debtsExceedEstate);
        // 1.000 shared 7 to 8.
        QCOMPARE(r.creditorsPaid, (QList<qint64>{46667, 53333}));
        QCOMPARE(r.remaining, 0);
        QCOMPARE(r.heirAmounts, QList<qint64>{0});
        QCOMPARE(r.bequests[0].paid, 0);
        QCOMPARE(r.net, 0);
    }

    void funeralBeyondTheEstate()
    {
        SettlementInput in;
        in.grossDigits = u"800"_s;
        in.funeralDigits = u"1000"_s;
        const SettlementResult r = Settlement::settle(in, shares({u"1/1"_s}));
        QCOMPARE(r.funeralUnpaid, 20000);
        QCOMPARE(r.remaining, 0);
        QCOMPARE(r.heirAmounts, QList<qint64>{0});
    }

    // Rounding as a column: the floors, then one kuruş each to the largest remainders, ties in the
    // list's order; the percentages likewise to 100,00 %.
    void rounding_data()
    {
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QStringList>("heirShares");
        QTest::addColumn<QList<qint64>>("amounts");
        QTest::addColumn<QList<qint64>>("percents");
        // Wife, father, mother, daughter, daughter, son (the list's order).
        const QStringList six{u"3/24"_s, u"4/24"_s, u"4/24"_s, u"13/96"_s, u"13/96"_s, u"26/96"_s};
        QTest::newRow("six heirs, 1.000") << u"1000"_s << six
                                          << QList<qint64>{12500, 16667, 16667, 13542, 13541, 27083}
                                          << QList<qint64>{1250, 1667, 1667, 1354, 1354, 2708};
        QTest::newRow("three sons, 100") << u"100"_s << QStringList{u"1/3"_s, u"1/3"_s, u"1/3"_s}
                                         << QList<qint64>{3334, 3333, 3333} << QList<qint64>{3334, 3333, 3333};
        // The 'awl to 27: wife 3, father 4, mother 4, two daughters 8 each.
        QTest::newRow("'awl to 27, 1.000")
            << u"1000"_s << QStringList{u"3/27"_s, u"4/27"_s, u"4/27"_s, u"8/27"_s, u"8/27"_s}
            << QList<qint64>{11111, 14815, 14815, 29630, 29629} << QList<qint64>{1111, 1482, 1481, 2963, 2963};
        QTest::newRow("twelve digits")
            << u"999999999999"_s << six
            << QList<qint64>{12499999999988, 16666666666650, 16666666666650, 13541666666653, 13541666666653,
                             27083333333306}
            << QList<qint64>{1250, 1667, 1667, 1354, 1354, 2708};
        QTest::newRow("an heir without a share") << u"10"_s << QStringList{u"1/3"_s, u"0/0"_s, u"2/3"_s}
                                                 << QList<qint64>{333, 0, 667} << QList<qint64>{3333, -1, 6667};
    }

    void rounding()
    {
        QFETCH(QString, gross);
        QFETCH(QStringList, heirShares);
        QFETCH(QList<qint64>, amounts);
        QFETCH(QList<qint64>, percents);
        SettlementInput in;
        in.grossDigits = gross;
        const SettlementResult r = Settlement::settle(in, shares(heirShares));
        QCOMPARE(r.heirAmounts, amounts);
        QCOMPARE(r.percentHundredths, percents);
        qint64 sum = 0, percentSum = 0;
        for (qsizetype i = 0; i < amounts.size(); ++i) {
            sum += r.heirAmounts[i];
            percentSum += qMax<qint64>(0, r.percentHundredths[i]);
        }
        QCOMPARE(sum, r.net);
        QCOMPARE(r.net, gross.toLongLong() * 100);
        QCOMPARE(percentSum, 10000);
    }

    void badInput_data()
    {
        QTest::addColumn<SettlementInput>("input");
        SettlementInput in;
        in.grossDigits = u"12a"_s;
        QTest::newRow("gross that is not a number") << in;
        in.grossDigits = u"1000000000000"_s;
        QTest::newRow("thirteen digits") << in;
        in.grossDigits = u"100"_s;
        in.bequests = {fraction(3, 2)};
        QTest::newRow("a fraction above 1") << in;
        in.bequests = {amount(u"10"_s, 9)};
        QTest::newRow("an heir row that is not there") << in;
    }

    void badInput()
    {
        QFETCH(SettlementInput, input);
        QVERIFY_THROWS_EXCEPTION(VarzunError, Settlement::settle(input, shares({u"1/1"_s})));
    }

    void fractions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("1/3") << u"1/3"_s << true;
        QTest::newRow(" 1 / 2 ") << u" 1 / 2 "_s << true;
        QTest::newRow("1/1") << u"1/1"_s << true;
        QTest::newRow("0/0") << u"0/0"_s << false;
        QTest::newRow("0/3") << u"0/3"_s << false;
        QTest::newRow("3/2") << u"3/2"_s << false;
        QTest::newRow("text") << u"yarım"_s << false;
        QTest::newRow("1/3/4") << u"1/3/4"_s << false;
    }

    void fractions()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        qint64 n = 0, d = 0;
        QCOMPARE(Settlement::parseFraction(text, n, d), valid);
    }
};

QTEST_GUILESS_MAIN(SettlementTest)
#include "tst_settlement.moc"
