/*
 * Checks how amounts are read into kuruş, how refusals are worded and how amounts are written back
 * as text. Each data function builds named rows; the matching test function fetches one row per
 * run and compares. Free text is read two ways: as whole lira, where a nonzero kuruş part gives
 * HasKurus, and with kuruş allowed. Plain digit strings from files and options go through a
 * stricter reader, whose refusals also appear as VarzunError from fromLiraDigits. initTestCase
 * runs once before every other slot, so every row sees the same default locale.
 */
#include "settlement/Money.h"
#include "storage/VarzunError.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;
using Outcome = Money::Outcome;

// Amounts as users type and paste them, as files and the command line give them: read as what
// they say or refused with the reason, never read as another amount.
class MoneyTest : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls this slot once before the test functions, so anything that consults the default
    // locale sees US English here on every machine.
    void initTestCase()
    {
        // The machine's locale must change nothing.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // The kuruş column is the amount times 100 plus any kuruş, e.g. "250000" gives 250000 × 100 =
    // 25000000; it is checked only where the reading is an amount.
    void read_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Outcome>("whole"); // read as whole lira
        QTest::addColumn<Outcome>("exact"); // read with kuruş allowed
        QTest::addColumn<qint64>("kurus");  // the value where it was read
        QTest::newRow("plain digits") << u"250000"_s << Outcome::Amount << Outcome::Amount << qint64(25000000);
        QTest::newRow("grouped by points") << u"100.000"_s << Outcome::Amount << Outcome::Amount << qint64(10000000);
        QTest::newRow("zero kuruş") << u"100000,00"_s << Outcome::Amount << Outcome::Amount << qint64(10000000);
        QTest::newRow("grouped with zero kuruş")
            << u"100.000,00"_s << Outcome::Amount << Outcome::Amount << qint64(10000000);
        // A nonzero kuruş part is refused only when reading whole lira; with kuruş allowed the
        // same text gives 100000 × 100 + 50 = 10000050.
        QTest::newRow("kuruş") << u"100000,50"_s << Outcome::HasKurus << Outcome::Amount << qint64(10000050);
        // A single digit after the comma is tens of kuruş: 2500 × 100 + 70 = 250070.
        QTest::newRow("one kuruş digit is tens")
            << u"2500,7"_s << Outcome::HasKurus << Outcome::Amount << qint64(250070);
        // Zero kuruş is no kuruş, so the whole-lira reading accepts it as well.
        QTest::newRow("one kuruş digit zero") << u"75,0"_s << Outcome::Amount << Outcome::Amount << qint64(7500);
        QTest::newRow("comma with nothing after it")
            << u"2500,"_s << Outcome::Amount << Outcome::Amount << qint64(250000);
        QTest::newRow("with TL after") << u"250.000 TL"_s << Outcome::Amount << Outcome::Amount << qint64(25000000);
        QTest::newRow("lira sign and zero kuruş")
            << u"₺250.000,00"_s << Outcome::Amount << Outcome::Amount << qint64(25000000);
        QTest::newRow("lira sign and kuruş")
            << u"₺250.000,05"_s << Outcome::HasKurus << Outcome::Amount << qint64(25000005);
        QTest::newRow("TL before, lower case")
            << u"tl 1.250.000"_s << Outcome::Amount << Outcome::Amount << qint64(125000000);
        QTest::newRow("TL glued on") << u"250.000TL"_s << Outcome::Amount << Outcome::Amount << qint64(25000000);
        QTest::newRow("copied from a page")
            << u"  250.000 TL\n"_s << Outcome::Amount << Outcome::Amount << qint64(25000000);
        QTest::newRow("grouped by no-break blanks")
            << u"1\u00a0250\u00a0000 ₺"_s << Outcome::Amount << Outcome::Amount << qint64(125000000);
        // Empty text reads as an amount of zero here, while readLiraDigits refuses it.
        QTest::newRow("empty is nothing") << QString() << Outcome::Amount << Outcome::Amount << qint64(0);
        QTest::newRow("zero") << u"0,00 TL"_s << Outcome::Amount << Outcome::Amount << qint64(0);
        QTest::newRow("leading zeros count as nothing")
            << u"000000000000001234"_s << Outcome::Amount << Outcome::Amount << qint64(123400);
        // Twelve lira digits is the limit: 999999999999 × 100 = 99999999999900 fits; one more
        // digit is TooLarge even when leading zeros come first.
        QTest::newRow("twelve digits") << u"999.999.999.999"_s << Outcome::Amount << Outcome::Amount
                                       << qint64(99999999999900);
        QTest::newRow("twelve digits and kuruş")
            << u"999999999999,99"_s << Outcome::HasKurus << Outcome::Amount << qint64(99999999999999);
        QTest::newRow("thirteen digits") << u"1.000.000.000.000"_s << Outcome::TooLarge << Outcome::TooLarge
                                         << qint64(0);
        QTest::newRow("thirteen digits after zeros")
            << u"0001000000000000"_s << Outcome::TooLarge << Outcome::TooLarge << qint64(0);
        QTest::newRow("a letter among digits")
            << u"12a00"_s << Outcome::NotAnAmount << Outcome::NotAnAmount << qint64(0);
        QTest::newRow("a letter as a separator")
            << u"1a000"_s << Outcome::NotAnAmount << Outcome::NotAnAmount << qint64(0);
        QTest::newRow("words") << u"iki yüz bin"_s << Outcome::NotAnAmount << Outcome::NotAnAmount << qint64(0);
        QTest::newRow("currency alone") << u"TL"_s << Outcome::NotAnAmount << Outcome::NotAnAmount << qint64(0);
        // The point only groups and the comma only starts kuruş, so English-style text is refused
        // instead of being read as a different amount.
        QTest::newRow("English grouping")
            << u"250,000.00"_s << Outcome::NotAnAmount << Outcome::NotAnAmount << qint64(0);
        QTest::newRow("English decimals")
            << u"100000.50"_s << Outcome::NotAnAmount << Outcome::NotAnAmount << qint64(0);
        QTest::newRow("group of two") << u"250.00"_s << Outcome::NotAnAmount << Outcome::NotAnAmount << qint64(0);
        QTest::newRow("first group of four")
            << u"2500.000"_s << Outcome::NotAnAmount << Outcome::NotAnAmount << qint64(0);
        QTest::newRow("English fraction") << u"0.250"_s << Outcome::NotAnAmount << Outcome::NotAnAmount << qint64(0);
        QTest::newRow("trailing point") << u"250."_s << Outcome::NotAnAmount << Outcome::NotAnAmount << qint64(0);
        // Three digits after the comma could be an English grouping of 250000, so it is refused
        // rather than read as 250 lira.
        QTest::newRow("three kuruş digits")
            << u"250,000"_s << Outcome::NotAnAmount << Outcome::NotAnAmount << qint64(0);
        // With nothing before the comma the kuruş alone make the amount: 50.
        QTest::newRow("kuruş alone") << u",50"_s << Outcome::HasKurus << Outcome::Amount << qint64(50);
        QTest::newRow("a comma alone") << u","_s << Outcome::NotAnAmount << Outcome::NotAnAmount << qint64(0);
        QTest::newRow("mixed separators")
            << u"1.250 000"_s << Outcome::NotAnAmount << Outcome::NotAnAmount << qint64(0);
        QTest::newRow("negative") << u"-250"_s << Outcome::NotAnAmount << Outcome::NotAnAmount << qint64(0);
        QTest::newRow("two currencies") << u"₺250 TL"_s << Outcome::NotAnAmount << Outcome::NotAnAmount << qint64(0);
        QTest::newRow("other currency") << u"250 USD"_s << Outcome::NotAnAmount << Outcome::NotAnAmount << qint64(0);
        QTest::newRow("Arabic digits") << u"٣٠٠"_s << Outcome::NotAnAmount << Outcome::NotAnAmount << qint64(0);
    }

    // Reads every row in both modes: whole-lira kuruş are compared only on an amount, while the
    // kuruş-allowed reading must carry 0 whenever it is not an amount.
    void read()
    {
        QFETCH(QString, text);
        QFETCH(Outcome, whole);
        QFETCH(Outcome, exact);
        QFETCH(qint64, kurus);
        const Money::Reading asLira = Money::read(text);
        QCOMPARE(asLira.outcome, whole);
        if (asLira.isAmount())
            QCOMPARE(asLira.kurus, kurus);
        const Money::Reading withKurus = Money::read(text, Money::Kurus::Allowed);
        QCOMPARE(withKurus.outcome, exact);
        QCOMPARE(withKurus.kurus, exact == Outcome::Amount ? kurus : 0);
    }

    // Files and options give plain digits: leading zeros are no digits of the amount.
    void liraDigits_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("plain");
        QTest::newRow("plain") << u"1234"_s << Outcome::Amount << u"1234"_s;
        QTest::newRow("eighteen characters, four digits") << u"000000000000001234"_s << Outcome::Amount << u"1234"_s;
        QTest::newRow("zeros") << u"0000"_s << Outcome::Amount << u"0"_s;
        QTest::newRow("twelve") << u"999999999999"_s << Outcome::Amount << u"999999999999"_s;
        QTest::newRow("thirteen") << u"1000000000000"_s << Outcome::TooLarge << QString();
        QTest::newRow("grouped") << u"1.234"_s << Outcome::NotAnAmount << QString();
        QTest::newRow("empty") << QString() << Outcome::NotAnAmount << QString();
        // Unlike read, this reader takes no blanks, signs or grouping: a leading space is enough
        // to refuse it.
        QTest::newRow("blank before") << u" 5"_s << Outcome::NotAnAmount << QString();
    }

    // Where readLiraDigits refuses, fromLiraDigits must throw; where it accepts, both give the
    // same value and liraDigits drops the leading zeros. The second argument is the label that
    // begins the thrown message.
    void liraDigits()
    {
        QFETCH(QString, digits);
        QFETCH(Outcome, outcome);
        QFETCH(QString, plain);
        const Money::Reading r = Money::readLiraDigits(digits);
        QCOMPARE(r.outcome, outcome);
        if (!r.isAmount()) {
            QVERIFY_THROWS_EXCEPTION(VarzunError, Money::fromLiraDigits(digits, u"Borç"_s));
            return;
        }
        QCOMPARE(r.value().liraDigits(), plain);
        QCOMPARE(Money::fromLiraDigits(digits, u"Borç"_s), r.value());
    }

    // One wording for the twelve-digit rule, wherever the amount came from.
    void refusalsSayWhy()
    {
        // The TooLarge wording is fixed and names the largest amount; the thrown message is the
        // label, ": ", then Money::tooLarge().
        QCOMPARE(Money::refusal(u"1.000.000.000.000"_s, Outcome::TooLarge),
                 u"Bir tutar en çok 12 basamaklı olabilir (999.999.999.999)."_s);
        try {
            Money::fromLiraDigits(u"1000000000000"_s, u"Terekenin tamamı"_s);
            QFAIL("a thirteen-digit estate was taken");
        } catch (const VarzunError &e) {
            QCOMPARE(e.message(), u"Terekenin tamamı: "_s + Money::tooLarge());
        }
        // A HasKurus refusal quotes the text as the user typed it.
        QVERIFY(Money::refusal(u"100000,50"_s, Outcome::HasKurus).contains(u"\"100000,50\" kuruş içeriyor"_s));
        // A 200-character paste must give a refusal shorter than 120 characters, so it cannot
        // quote the input whole.
        const QString pasted(200, u'x');
        QVERIFY(Money::refusal(pasted, Outcome::NotAnAmount).size() < 120);
    }

    void texts_data()
    {
        // Each row gives kuruş, the displayed text and the whole-lira digits; amounts below one
        // lira show no lira digits before the comma.
        QTest::addColumn<qint64>("kurus");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lira");
        QTest::newRow("nothing") << qint64(0) << u"0,00"_s << u"0"_s;
        QTest::newRow("below one lira") << qint64(50) << u",50"_s << u"0"_s;
        QTest::newRow("grouped") << qint64(25000000) << u"250.000,00"_s << u"250000"_s;
        QTest::newRow("kuruş") << qint64(123450) << u"1.234,50"_s << u"1234"_s;
        QTest::newRow("largest") << qint64(99999999999999) << u"999.999.999.999,99"_s << u"999999999999"_s;
    }

    // text() groups lira by points and always adds two kuruş digits after a comma, e.g. 123450
    // gives "1.234,50"; liraDigits() drops the kuruş and gives "1234".
    void texts()
    {
        QFETCH(qint64, kurus);
        QFETCH(QString, text);
        QFETCH(QString, lira);
        QCOMPARE(Money::fromKurus(kurus).text(), text);
        QCOMPARE(Money::fromKurus(kurus).liraDigits(), lira);
        // What the program shows reads back as the same amount.
        QCOMPARE(Money::read(text, Money::Kurus::Allowed).kurus, kurus);
    }
};

// The macro supplies main without a GUI application; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(MoneyTest)
#include "tst_money.moc"
