/*
 * Pins TurkishNumber's percent, money and estate texts to exact strings, and checks that malformed
 * digit strings throw VarzunError. Each *_data function declares named columns and adds rows. Its
 * slot of the same name then runs once per row, fetches the columns by name and compares the
 * formatter's output with the expected text. The value streamed into each position of a row must
 * match the type of the column declared at that position.
 */
#include "results/TurkishNumber.h"
#include "storage/VarzunError.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

// Percent, money and estate texts: exact from integers, Turkish separators, half away from zero,
// nothing at all as "0,00" and below one without the 0 (",50").
class TurkishNumberTest : public QObject
{
    Q_OBJECT
private slots:
    // initTestCase runs once before every other slot. With the default locale set to US English,
    // any dependence on QLocale would show up as '.' decimals and ',' groups, so the expected
    // Turkish forms prove the output ignores the locale.
    void initTestCase()
    {
        // The machine's locale must change nothing.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void percent_data()
    {
        QTest::addColumn<qint64>("numerator");
        QTest::addColumn<qint64>("denominator");
        QTest::addColumn<QString>("text");
        QTest::newRow("2/5") << qint64(2) << qint64(5) << u"40,00 %"_s;
        QTest::newRow("1/5") << qint64(1) << qint64(5) << u"20,00 %"_s;
        QTest::newRow("whole") << qint64(1) << qint64(1) << u"100,00 %"_s;
        QTest::newRow("nothing over a denominator") << qint64(0) << qint64(5) << u"0,00 %"_s;
        QTest::newRow("1/3 rounds down") << qint64(1) << qint64(3) << u"33,33 %"_s;
        QTest::newRow("2/3 rounds up") << qint64(2) << qint64(3) << u"66,67 %"_s;
        // 1/32 is exactly 3.125 %, with a 5 in the third decimal. Half away from zero gives 3,13,
        // where rounding half to even would give 3,12.
        QTest::newRow("1/32 is 3.125") << qint64(1) << qint64(32) << u"3,13 %"_s;
        // 1/20000 is exactly 0.005 %, half a hundredth, which rounds up to 0.01. Because it is
        // below one, it is written without the leading 0.
        QTest::newRow("exactly half a hundredth") << qint64(1) << qint64(20000) << u",01 %"_s;
        // 1/20001 lies just under half a hundredth and rounds to zero, which keeps its leading 0
        // unlike the nonzero values below one.
        QTest::newRow("just below half") << qint64(1) << qint64(20001) << u"0,00 %"_s;
        QTest::newRow("below one") << qint64(1) << qint64(200) << u",50 %"_s;
        // 68448 × 3.125 / 100 = 2139, so this is the same exact 3.125 % case as 1/32, reached
        // through a larger denominator.
        QTest::newRow("'awl denominator") << qint64(2139) << qint64(68448) << u"3,13 %"_s;
        // 2147483647 × 10000 is far above 2^31, so these rows exercise products that do not fit in
        // 32 bits. The ratio is 100.00005 %, which rounds to 100,00.
        QTest::newRow("32-bit values") << qint64(2147483647) << qint64(2147483646) << u"100,00 %"_s;
    }

    void percent()
    {
        QFETCH(qint64, numerator);
        QFETCH(qint64, denominator);
        QFETCH(QString, text);
        QCOMPARE(TurkishNumber::percent(numerator, denominator), text);
    }

    void money_data()
    {
        QTest::addColumn<qint64>("numerator");
        QTest::addColumn<qint64>("denominator");
        QTest::addColumn<QString>("estate");
        QTest::addColumn<QString>("text");
        QTest::newRow("2/5 of 1000") << qint64(2) << qint64(5) << u"1000"_s << u"400,00"_s;
        QTest::newRow("1/5 of 1000") << qint64(1) << qint64(5) << u"1000"_s << u"200,00"_s;
        QTest::newRow("estate 0") << qint64(1) << qint64(2) << u"0"_s << u"0,00"_s;
        QTest::newRow("half of 1") << qint64(1) << qint64(2) << u"1"_s << u",50"_s;
        // 25 × 1/8 = 3.125 lira, rounded half away from zero to 3,13.
        QTest::newRow("3.125 rounds up") << qint64(1) << qint64(8) << u"25"_s << u"3,13"_s;
        // 1.005 has no exact binary form; a double would give 1,00.
        QTest::newRow("1.005 rounds up") << qint64(1) << qint64(200) << u"201"_s << u"1,01"_s;
        // 1234567 × 3 / 8 = 462962.625, which rounds to ,63 and groups by thousands with dots.
        QTest::newRow("thousands") << qint64(3) << qint64(8) << u"1234567"_s << u"462.962,63"_s;
        QTest::newRow("twelve digits") << qint64(1) << qint64(7) << u"1000000000000"_s
                                       << u"142.857.142.857,14"_s;
        // 999999999999 × 2 / 3 = 666666666666 exactly, so the hundredths come out as ,00 with no
        // rounding.
        QTest::newRow("twelve nines by thirds") << qint64(2) << qint64(3) << u"999999999999"_s
                                                << u"666.666.666.666,00"_s;
        // The estate is larger than a qint64 can hold (about 9.22 × 10^18), yet the expected half
        // is exact to the last digit.
        QTest::newRow("twenty digits") << qint64(1) << qint64(2) << u"12345678901234567890"_s
                                       << u"6.172.839.450.617.283.945,00"_s;
        // Leading zeros in the estate digits do not appear in the result.
        QTest::newRow("leading zeros") << qint64(1) << qint64(1) << u"0001000"_s << u"1.000,00"_s;
    }

    void money()
    {
        QFETCH(qint64, numerator);
        QFETCH(qint64, denominator);
        QFETCH(QString, estate);
        QFETCH(QString, text);
        QCOMPARE(TurkishNumber::money(numerator, denominator, estate), text);
    }

    void estate_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("text");
        QTest::newRow("250000") << u"250000"_s << u"250.000,00"_s;
        QTest::newRow("0") << u"0"_s << u"0,00"_s;
        QTest::newRow("000") << u"000"_s << u"0,00"_s;
        QTest::newRow("1") << u"1"_s << u"1,00"_s;
        QTest::newRow("1234") << u"1234"_s << u"1.234,00"_s;
        QTest::newRow("123") << u"123"_s << u"123,00"_s;
        QTest::newRow("007") << u"007"_s << u"7,00"_s;
        QTest::newRow("twelve digits") << u"123456789012"_s << u"123.456.789.012,00"_s;
    }

    void estate()
    {
        QFETCH(QString, digits);
        QFETCH(QString, text);
        QCOMPARE(TurkishNumber::estate(digits), text);
    }

    void textThatIsNoNumberIsRefused()
    {
        // Each bad text is refused by both estate and money: empty, a letter, a dot separator, a
        // minus sign, a leading blank and an Arabic-Indic digit.
        for (const QString &bad : {QString(), u"12a"_s, u"1.000"_s, u"-5"_s, u" 5"_s, u"٣"_s}) {
            QVERIFY_THROWS_EXCEPTION(VarzunError, TurkishNumber::estate(bad));
            QVERIFY_THROWS_EXCEPTION(VarzunError, TurkishNumber::money(1, 2, bad));
        }
    }
};

// QTEST_GUILESS_MAIN builds main around a QCoreApplication. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TurkishNumberTest)
#include "tst_turkishnumber.moc"
