#include "settlement/ExactFraction.h"
#include "settlement/Settlement.h"
#include "settlement/SettlementTexts.h"
#include "storage/VarzunError.h"

#include <QRandomGenerator>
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

// "n" or "n/d" kuruş.
ExactFraction exactOf(const QString &text)
{
    const QStringList p = text.split(u'/');
    return ExactFraction(p[0].toLongLong(), p.value(1, u"1"_s).toLongLong());
}

// What holds for every settlement: the funeral costs paid, the creditors, the bequests, the heirs and
// the treasury make up the gross estate; nothing is negative; no bequest is paid more than it asks,
// and all of them no more than remains after the debts.
void checkInvariants(const SettlementResult &r)
{
    qint64 heirs = 0;
    for (qint64 a : r.heirAmounts) {
        QVERIFY2(a >= 0, qPrintable(QString::number(a)));
        heirs += a;
    }
    qint64 bequests = 0;
    for (const BequestOutcome &b : r.bequests) {
        QVERIFY(b.paid >= 0);
        QVERIFY(b.paid <= b.asked);
        bequests += b.paid;
    }
    QCOMPARE(bequests, r.bequestsPaid);
    QVERIFY(r.bequestsPaid <= r.remaining);
    QVERIFY(r.net >= 0);
    QVERIFY(r.undistributed >= 0);
    QCOMPARE(heirs, r.net);
    QCOMPARE(r.funeralPaid() + r.creditorsTotal() + r.bequestsPaid + heirs + r.undistributed, r.gross);
    QCOMPARE(r.net + r.bequestsPaid + r.undistributed, r.remaining);
}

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
        QTest::addColumn<QStringList>("exact");       // each heir's exact amount in kuruş

        SettlementInput in;
        in.grossDigits = u"1000000"_s;
        in.funeralDigits = u"20000"_s;
        in.creditors = {{u"Banka"_s, u"180000"_s}};
        in.bequests = {amount(u"100000"_s)};
        QTest::newRow("wife, son, daughter: funeral, debts and a bequest within the third")
            << in << wifeDaughterSon << QList<qint64>{8750000, 20416667, 40833333} << QList<qint64>{10000000}
            << qint64(70000000) << QStringList{u"8750000"_s, u"61250000/3"_s, u"122500000/3"_s};

        in = {};
        in.grossDigits = u"50000"_s;
        in.funeralDigits = u"5000"_s;
        in.creditors = {{u"Ahmet"_s, u"30000"_s}};
        in.bequests = {amount(u"10000"_s)};
        // Mother 1/3, father 2/3 of what the cut bequest leaves.
        QTest::newRow("father and mother: the bequest cut to the third")
            << in << QStringList{u"4/6"_s, u"2/6"_s} << QList<qint64>{666667, 333333} << QList<qint64>{500000}
            << qint64(1000000) << QStringList{u"2000000/3"_s, u"1000000/3"_s};

        // Husband 1/2 and full sister 1/2; a half of 1.200.000 to a charity; the third is 400.000.
        in = {};
        in.grossDigits = u"1200000"_s;
        in.bequests = {fraction(1, 2)};
        const QStringList husbandSister{u"1/2"_s, u"1/2"_s};
        QTest::newRow("a half to a charity, nobody consents")
            << in << husbandSister << QList<qint64>{40000000, 40000000} << QList<qint64>{40000000}
            << qint64(80000000) << QStringList{u"40000000"_s, u"40000000"_s};
        in.consent = ConsentMode::Everybody;
        QTest::newRow("a half to a charity, both consent")
            << in << husbandSister << QList<qint64>{30000000, 30000000} << QList<qint64>{60000000}
            << qint64(60000000) << QStringList{u"30000000"_s, u"30000000"_s};
        in.consent = ConsentMode::Selected;
        in.consentingHeirs = {1};
        // The husband bears half of the 200.000 beyond the third; the sister keeps her half of 800.000.
        QTest::newRow("a half to a charity, only the husband consents")
            << in << husbandSister << QList<qint64>{30000000, 40000000} << QList<qint64>{50000000}
            << qint64(70000000) << QStringList{u"30000000"_s, u"40000000"_s};

        // 24.000 of 240.000 to the daughter (row 2), an heir.
        in = {};
        in.grossDigits = u"240000"_s;
        in.bequests = {amount(u"24000"_s, 2)};
        QTest::newRow("a bequest to the daughter, nobody consents")
            << in << wifeDaughterSon << QList<qint64>{3000000, 7000000, 14000000} << QList<qint64>{0}
            << qint64(24000000) << QStringList{u"3000000"_s, u"7000000"_s, u"14000000"_s};
        in.consent = ConsentMode::Everybody;
        QTest::newRow("a bequest to the daughter, all consent")
            << in << wifeDaughterSon << QList<qint64>{2700000, 6300000, 12600000} << QList<qint64>{2400000}
            << qint64(21600000) << QStringList{u"2700000"_s, u"6300000"_s, u"12600000"_s};
        // The wife keeps her 3/24 of the whole; the son gives his 14/24 of the bequest and the
        // daughter her own 7/24 of it: 21.000 of the 24.000.
        in.consent = ConsentMode::Selected;
        in.consentingHeirs = {3};
        QTest::newRow("a bequest to the daughter, the son consents, the wife refuses")
            << in << wifeDaughterSon << QList<qint64>{3000000, 6300000, 12600000} << QList<qint64>{2100000}
            << qint64(21900000) << QStringList{u"3000000"_s, u"6300000"_s, u"12600000"_s};

        // A half and a third to two strangers beside two sons, 1.200.000: the third is 400.000.
        in = {};
        in.grossDigits = u"1200000"_s;
        in.bequests = {fraction(1, 2), fraction(1, 3)};
        const QStringList twoSons{u"1/2"_s, u"1/2"_s};
        QTest::newRow("a half and a third, Ebu Hanife: the half counts as a third")
            << in << twoSons << QList<qint64>{40000000, 40000000} << QList<qint64>{20000000, 20000000}
            << qint64(80000000) << QStringList{u"40000000"_s, u"40000000"_s};
        in.view = BequestView::Imameyn;
        QTest::newRow("a half and a third, İmameyn: 3 to 2")
            << in << twoSons << QList<qint64>{40000000, 40000000} << QList<qint64>{24000000, 16000000}
            << qint64(80000000) << QStringList{u"40000000"_s, u"40000000"_s};

        in = {};
        in.grossDigits = u"50000"_s;
        in.bequests = {fraction(1, 1)};
        QTest::newRow("no heirs: a bequest of everything stands")
            << in << QStringList{u"0/0"_s} << QList<qint64>{0} << QList<qint64>{5000000} << qint64(0)
            << QStringList{u"0"_s};

        // The brother is the only heir: a bequest to him has nobody to allow it and stands nowhere,
        // so it takes no part when the stranger's 600 (beyond the third of 333,33, which the
        // brother allows) is paid: the stranger 600, the brother 400.
        in = {};
        in.grossDigits = u"1000"_s;
        in.bequests = {fraction(1, 2, 1), amount(u"600"_s)};
        in.consent = ConsentMode::Selected;
        in.consentingHeirs = {1};
        QTest::newRow("a bequest to the only heir is void")
            << in << QStringList{u"1/1"_s} << QList<qint64>{40000} << QList<qint64>{0, 60000} << qint64(40000)
            << QStringList{u"40000"_s};

        // Sister (row 1) and husband (row 2); 3/10 to a stranger and the whole 1.000 to the husband,
        // the sister allowing it. 300 and 1.000 ask 1.300 of 1.000: each gives in proportion,
        // 3.000/13 and 10.000/13 lira; the husband has no say in his own bequest and the stranger's
        // is within the third, so his reckoning is the sister's. The 230,769… rounds up.
        in = {};
        in.grossDigits = u"1000"_s;
        in.bequests = {fraction(3, 10), amount(u"1000"_s, 2)};
        in.consent = ConsentMode::Selected;
        in.consentingHeirs = {1};
        QTest::newRow("bequests beyond the whole, the husband's allowed by the sister")
            << in << QStringList{u"1/2"_s, u"1/2"_s} << QList<qint64>{0, 0} << QList<qint64>{23077, 76923}
            << qint64(0) << QStringList{u"0"_s, u"0"_s};

        // 7 lira: a sixth to a stranger is 1,1666… and is paid 1,16; the heirs share the 5,84 that is
        // actually left: three wives a quarter (48,66… each), the sister three quarters (4,38).
        in = {};
        in.grossDigits = u"7"_s;
        in.bequests = {fraction(1, 6)};
        QTest::newRow("the heirs divide the net actually left")
            << in << QStringList{u"1/12"_s, u"1/12"_s, u"1/12"_s, u"9/12"_s} << QList<qint64>{49, 49, 48, 438}
            << QList<qint64>{116} << qint64(584) << QStringList{u"146/3"_s, u"146/3"_s, u"146/3"_s, u"438"_s};

        // Twelve digits: K = 79.462.570.902.500 kuruş; a half (39.731.285.451.250), 47.558.644.016.200
        // and 5.567.565.818.600 ask 92.857.495.286.050 in all, so each gets claim × K / that sum:
        // 33.999.948.819.335,85…, 40.698.191.465.560,56…, 4.764.430.617.603,59…; the two units
        // the floors leave go to the largest remainders.
        in = {};
        in.grossDigits = u"794625709025"_s;
        in.bequests = {fraction(1, 2), amount(u"475586440162"_s), amount(u"55675658186"_s)};
        in.consent = ConsentMode::Everybody;
        QTest::newRow("twelve-digit bequests beyond the whole")
            << in << QStringList{u"1/3"_s, u"1/3"_s, u"1/3"_s} << QList<qint64>{0, 0, 0}
            << QList<qint64>{33999948819336, 40698191465560, 4764430617604} << qint64(0)
            << QStringList{u"0"_s, u"0"_s, u"0"_s};
        // Ten-digit terms: 1.234.567.891/9.876.543.211 of 999.999.999.999 lira, within the third, is
        // 12.499.999.894.940,625 kuruş, paid 12.499.999.894.940; the two sons share the rest.
        in = {};
        in.grossDigits = u"999999999999"_s;
        in.bequests = {fraction(1234567891, 9876543211)};
        QTest::newRow("ten-digit fraction terms")
            << in << QStringList{u"1/2"_s, u"1/2"_s} << QList<qint64>{43750000052480, 43750000052480}
            << QList<qint64>{12499999894940} << qint64(87500000104960)
            << QStringList{u"43750000052480"_s, u"43750000052480"_s};
    }

    void cases()
    {
        QFETCH(SettlementInput, input);
        QFETCH(QStringList, heirShares);
        QFETCH(QList<qint64>, heirs);
        QFETCH(QList<qint64>, bequests);
        QFETCH(qint64, net);
        QFETCH(QStringList, exact);
        const SettlementResult r = Settlement::settle(input, shares(heirShares));
        QCOMPARE(r.heirAmounts, heirs);
        QList<qint64> paid;
        for (const BequestOutcome &b : r.bequests)
            paid << b.paid;
        QCOMPARE(paid, bequests);
        QCOMPARE(r.net, net);
        checkInvariants(r);
        // Each heir within a kuruş of his exact amount.
        for (qsizetype i = 0; i < heirs.size(); ++i) {
            const ExactFraction off = ExactFraction(r.heirAmounts[i]) - exactOf(exact[i]);
            QVERIFY2(off < ExactFraction(1) && ExactFraction(-1) < off, qPrintable(exact[i]));
        }
    }

    // Thousands of random settlements: shares of up to six heirs, funeral costs, debts, bequests to
    // strangers and to heirs, any consent and either view. Whatever the amounts, every kuruş is
    // accounted for and nothing is negative; without bequests each heir gets his share of the net
    // within a kuruş.
    void randomSettlementsKeepEveryKurus()
    {
        QRandomGenerator g(2020);
        for (int k = 0; k < 3000; ++k) {
            const int count = 1 + int(g.bounded(6u));
            QList<HeirShare> heirs;
            qint64 denominator = 1 + g.bounded(30);
            qint64 left = denominator;
            for (int i = 0; i < count; ++i) {
                const qint64 n = i + 1 == count ? left : qint64(g.bounded(quint64(left + 1)));
                heirs << HeirShare{i + 1, n, n > 0 ? denominator : 0};
                left -= n;
            }
            SettlementInput in;
            const auto digits = [&g](int most) { return QString::number(g.bounded(qint64(1), qint64(most))); };
            in.grossDigits = g.bounded(10) == 0 ? u"999999999999"_s : digits(100000);
            if (g.bounded(3) == 0)
                in.funeralDigits = digits(2000);
            for (int c = int(g.bounded(3u)); c > 0; --c)
                in.creditors << Creditor{u"A"_s, digits(20000)};
            for (int b = int(g.bounded(4u)); b > 0; --b) {
                const qint64 to = g.bounded(3) == 0 ? 1 + g.bounded(count) : 0;
                if (g.bounded(2) == 0) {
                    const qint64 d = 1 + g.bounded(qint64(9999999999));
                    in.bequests << fraction(1 + g.bounded(d), d, to);
                } else {
                    in.bequests << amount(digits(100000), to);
                }
            }
            in.consent = ConsentMode(g.bounded(3));
            for (int i = 1; i <= count; ++i) {
                if (g.bounded(2) == 0)
                    in.consentingHeirs << i;
            }
            in.view = g.bounded(2) == 0 ? BequestView::EbuHanife : BequestView::Imameyn;
            const SettlementResult r = Settlement::settle(in, heirs);
            checkInvariants(r);
            if (QTest::currentTestFailed()) {
                qWarning() << "case" << k << in.grossDigits << in.bequests.size() << int(in.consent);
                return;
            }
            // Without bequests every heir's exact amount is his share of the net.
            if (in.bequests.isEmpty() && r.net > 0) {
                for (qsizetype i = 0; i < heirs.size(); ++i) {
                    const ExactFraction exact = heirs[i].numerator == 0
                                                    ? ExactFraction()
                                                    : ExactFraction(r.net) *
                                                          ExactFraction(heirs[i].numerator, heirs[i].denominator);
                    const ExactFraction off = ExactFraction(r.heirAmounts[i]) - exact;
                    QVERIFY(off < ExactFraction(1) && ExactFraction(-1) < off);
                }
            }
        }
    }

    // Why a bequest was paid less than it asked, as the block says it: the third when an heir did
    // not allow more, an heir's refusal of a bequest to an heir, or the whole remaining estate
    // being too small although everybody allowed it.
    void reductionTexts_data()
    {
        QTest::addColumn<SettlementInput>("input");
        QTest::addColumn<QStringList>("heirShares");
        QTest::addColumn<QStringList>("reasons"); // per bequest, the text after its amounts
        const QString third = u" (üçte bire indirildi)"_s;
        const QString heir = u" (mirasçıya vasiyet; mirasçıların izni kadar)"_s;
        const QString whole = u" (vasiyetler kalanı aştığından oranla indirildi)"_s;
        SettlementInput in;
        in.grossDigits = u"1000"_s;
        in.bequests = {fraction(1, 2), amount(u"800"_s)};
        QTest::newRow("nobody allows") << in << QStringList{u"1/1"_s} << QStringList{third, third};
        in.consent = ConsentMode::Everybody;
        QTest::newRow("everybody allows, the whole is too small")
            << in << QStringList{u"1/1"_s} << QStringList{whole, whole};
        in = {};
        in.grossDigits = u"1000"_s;
        in.bequests = {amount(u"100"_s, 1), amount(u"2000"_s)};
        in.consent = ConsentMode::Selected;
        in.consentingHeirs = {1};
        // The daughter allows; the son does not, so the stranger is held to the third in his part
        // and the bequest to the daughter stands only in hers. The bequest beyond the estate was
        // asked more than there is.
        QTest::newRow("the daughter allows, the son does not")
            << in << QStringList{u"1/3"_s, u"2/3"_s} << QStringList{heir, third};
        in.consentingHeirs = {1, 2};
        QTest::newRow("both allow") << in << QStringList{u"1/3"_s, u"2/3"_s} << QStringList{whole, whole};
    }

    void reductionTexts()
    {
        QFETCH(SettlementInput, input);
        QFETCH(QStringList, heirShares);
        QFETCH(QStringList, reasons);
        const SettlementResult r = Settlement::settle(input, shares(heirShares));
        checkInvariants(r);
        const QStringList lines = SettlementTexts::summary(input, r);
        for (qsizetype j = 0; j < reasons.size(); ++j) {
            const QString prefix = u"    Vasiyet %1 ("_s.arg(j + 1);
            const auto line = std::find_if(lines.cbegin(), lines.cend(),
                                           [&prefix](const QString &l) { return l.startsWith(prefix); });
            QVERIFY(line != lines.cend());
            QVERIFY2(line->endsWith(reasons[j]), qPrintable(*line));
        }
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
        checkInvariants(r);
        // A bequest to an heir is one whether or not anything is left for it.
        in.bequests = {amount(u"50"_s, 1)};
        QVERIFY(Settlement::settle(in, shares({u"1/1"_s})).bequests[0].toHeir);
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
        QTest::newRow("ten-digit terms") << u"9999999999/9999999999"_s << true;
        QTest::newRow("an eleven-digit denominator") << u"9999999999/10000000000"_s << false;
        QTest::newRow("leading zeros") << u"0001/00000000003"_s << true;
    }

    void fractions()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        qint64 n = 0, d = 0;
        QCOMPARE(Settlement::parseFraction(text, n, d), valid);
    }

    // A fraction is refused for what is wrong with it: its terms' length or its size.
    void fractionProblems()
    {
        qint64 n = 0, d = 0;
        QCOMPARE(Settlement::fractionProblem(u"9999999999/10000000000"_s, n, d),
                 u"Vasiyet oranının payı ve paydası en çok 10 basamaklı olabilir: 9999999999/10000000000"_s);
        QCOMPARE(Settlement::fractionProblem(u"3/2"_s, n, d),
                 u"Vasiyet oranı 0 ile 1 arasında bir kesir olmalı (\"1/3\" gibi): 3/2"_s);
        QCOMPARE(Settlement::fractionProblem(u"2/6"_s, n, d), QString());
        QCOMPARE(n, 2);
        QCOMPARE(d, 6);
    }
};

QTEST_GUILESS_MAIN(SettlementTest)
#include "tst_settlement.moc"
