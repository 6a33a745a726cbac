/*
 * Checks that GenealogyDate reads GEDCOM-style and everyday date text into a known flag and a
 * range from the earliest to the latest day. It also checks the GEDCOM text each date writes back,
 * and that this text parses to an equal date. GenealogyDates::order is tested to answer Before or
 * After only where the ranges are apart or minutes of one day decide, and Unknown otherwise.
 * LifeAtDeath::presence is tested to classify a person at another's death from birth and death
 * dates, a dead flag without a date, ranks of later deaths and the placeholder flag.
 */
#include "family/GenealogyDate.h"
#include "family/LifeAtDeath.h"

#include <QDate>
#include <QTest>

using namespace Qt::StringLiterals;

// TimeOrder and Presence are QTest column types, so they must be registered as metatypes.
Q_DECLARE_METATYPE(TimeOrder)
Q_DECLARE_METATYPE(Presence)

namespace {

qint64 day(int y, int m, int d)
{
    // Julian day numbers are the unit that earliestDay and latestDay are compared in.
    return QDate(y, m, d).toJulianDay();
}

} // namespace

// Dates as genealogy files and users write them, read into day ranges and ordered only where the ranges
// do not overlap.
class TestGenealogyDate : public QObject
{
    Q_OBJECT
private slots:
    void ranges_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("known");
        QTest::addColumn<qint64>("earliest");
        QTest::addColumn<qint64>("latest");
        QTest::addColumn<QString>("gedcom");
        // Open bounds fill the open side of BEF, TO and AFT. Unknown dates are not checked against
        // them.
        const qint64 open0 = GenealogyDate::openStart, open1 = GenealogyDate::openEnd;
        QTest::newRow("day") << u"15 MAR 1950"_s << true << day(1950, 3, 15) << day(1950, 3, 15) << u"15 MAR 1950"_s;
        QTest::newRow("month") << u"MAR 1950"_s << true << day(1950, 3, 1) << day(1950, 3, 31) << u"MAR 1950"_s;
        // A lower-case month is read, and 2000 is a leap year, so February ends on the 29th.
        QTest::newRow("leap February") << u"feb 2000"_s << true << day(2000, 2, 1) << day(2000, 2, 29) << u"FEB 2000"_s;
        QTest::newRow("year") << u"1950"_s << true << day(1950, 1, 1) << day(1950, 12, 31) << u"1950"_s;
        QTest::newRow("about") << u"ABT 1950"_s << true << day(1950, 1, 1) << day(1950, 12, 31) << u"ABT 1950"_s;
        QTest::newRow("estimated") << u"est 1950"_s << true << day(1950, 1, 1) << day(1950, 12, 31) << u"EST 1950"_s;
        // BEF 1950 ends on the last day of 1949 and excludes 1950 itself; AFT MAR 1950 likewise
        // starts on the first day of April.
        QTest::newRow("before") << u"BEF 1950"_s << true << open0 << day(1949, 12, 31) << u"BEF 1950"_s;
        QTest::newRow("after") << u"AFT MAR 1950"_s << true << day(1950, 4, 1) << open1 << u"AFT MAR 1950"_s;
        QTest::newRow("between") << u"BET 1950 AND JUN 1952"_s << true << day(1950, 1, 1) << day(1952, 6, 30)
                                 << u"BET 1950 AND JUN 1952"_s;
        QTest::newRow("from to") << u"FROM 3 JAN 1950 TO 1951"_s << true << day(1950, 1, 3) << day(1951, 12, 31)
                                 << u"FROM 3 JAN 1950 TO 1951"_s;
        QTest::newRow("to") << u"TO 1951"_s << true << open0 << day(1951, 12, 31) << u"TO 1951"_s;
        // The dual year 1693/94 reads as the later year, 1694, and is written back as that year
        // alone.
        QTest::newRow("dual year") << u"11 FEB 1693/94"_s << true << day(1694, 2, 11) << day(1694, 2, 11)
                                   << u"11 FEB 1694"_s;
        // The second part, 00, follows 1699 into the next century and gives 1700.
        QTest::newRow("dual year over a century")
            << u"1699/00"_s << true << day(1700, 1, 1) << day(1700, 12, 31) << u"1700"_s;
        // With a day given, a hyphen between years counts as a dual year; without a day, as in the
        // last row, it is refused.
        QTest::newRow("hyphened dual year")
            << u"15 March 1612-1613"_s << true << day(1613, 3, 15) << day(1613, 3, 15) << u"15 MAR 1613"_s;
        QTest::newRow("full month name") << u"2 September 1980"_s << true << day(1980, 9, 2) << day(1980, 9, 2)
                                         << u"2 SEP 1980"_s;
        // Each of these input forms is written back in the GEDCOM form.
        QTest::newRow("Turkish month") << u"3 MAYIS 1980"_s << true << day(1980, 5, 3) << day(1980, 5, 3)
                                       << u"3 MAY 1980"_s;
        QTest::newRow("Turkish numeric") << u"15.01.2024"_s << true << day(2024, 1, 15) << day(2024, 1, 15)
                                         << u"15 JAN 2024"_s;
        QTest::newRow("ISO") << u"2024-01-15"_s << true << day(2024, 1, 15) << day(2024, 1, 15) << u"15 JAN 2024"_s;
        QTest::newRow("Gregorian escape")
            << u"@#DGREGORIAN@ 1 JAN 1900"_s << true << day(1900, 1, 1) << day(1900, 1, 1) << u"1 JAN 1900"_s;
        // Until the Julian leap day of 1700 the calendars were ten days apart.
        QTest::newRow("Julian") << u"@#DJULIAN@ 1 JAN 1700"_s << true << day(1700, 1, 11) << day(1700, 1, 11)
                                << u"@#DJULIAN@ 1 JAN 1700"_s;
        // Unknown dates keep their text. A phrase or an INT date is written as given, while other
        // unreadable text such as "44 B.C." is put in parentheses.
        QTest::newRow("phrase") << u"(in the war)"_s << false << open0 << open1 << u"(in the war)"_s;
        QTest::newRow("interpreted") << u"INT 1950 (about then)"_s << false << open0 << open1
                                     << u"INT 1950 (about then)"_s;
        QTest::newRow("before the era") << u"44 B.C."_s << false << open0 << open1 << u"(44 B.C.)"_s;
        QTest::newRow("Hebrew calendar") << u"@#DHEBREW@ 5700"_s << false << open0 << open1 << u"(@#DHEBREW@ 5700)"_s;
        QTest::newRow("no such day") << u"31 FEB 1950"_s << false << open0 << open1 << u"(31 FEB 1950)"_s;
        QTest::newRow("range backwards") << u"BET 1960 AND 1950"_s << false << open0 << open1
                                         << u"(BET 1960 AND 1950)"_s;
        QTest::newRow("hyphen without day") << u"1950-1960"_s << false << open0 << open1 << u"(1950-1960)"_s;
    }
    void ranges()
    {
        // Earliest and latest are fetched only for known rows. The written text and the round trip
        // are checked for every row, unknown ones included.
        QFETCH(QString, text);
        QFETCH(bool, known);
        const GenealogyDate d = GenealogyDate::parse(text);
        QCOMPARE(d.isKnown(), known);
        if (known) {
            QFETCH(qint64, earliest);
            QFETCH(qint64, latest);
            QCOMPARE(d.earliestDay(), earliest);
            QCOMPARE(d.latestDay(), latest);
        }
        QFETCH(QString, gedcom);
        QCOMPARE(d.gedcomText(), gedcom);
        // What is written reads back as the same date.
        QCOMPARE(GenealogyDate::parse(d.gedcomText()), d);
    }

    void order_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<TimeOrder>("expected");
        QTest::newRow("days") << u"1 JAN 1950"_s << u"2 JAN 1950"_s << TimeOrder::Before;
        // Equal whole days overlap, so without minutes even the same day is Unknown rather than
        // equal.
        QTest::newRow("same day") << u"1 JAN 1950"_s << u"1 JAN 1950"_s << TimeOrder::Unknown;
        QTest::newRow("month around its day") << u"JAN 1950"_s << u"15 JAN 1950"_s << TimeOrder::Unknown;
        QTest::newRow("years") << u"1950"_s << u"1951"_s << TimeOrder::Before;
        // BEF 1951 reaches the last day of 1950 and overlaps 1950, while BEF 1950 ends just before
        // 1950 starts.
        QTest::newRow("before overlaps") << u"BEF 1951"_s << u"1950"_s << TimeOrder::Unknown;
        QTest::newRow("before a later year") << u"BEF 1950"_s << u"1950"_s << TimeOrder::Before;
        // AFT 1950 starts with 1951, after December 1950 has ended.
        QTest::newRow("after") << u"AFT 1950"_s << u"DEC 1950"_s << TimeOrder::After;
        QTest::newRow("about the same year") << u"ABT 1950"_s << u"10 MAY 1950"_s << TimeOrder::Unknown;
        QTest::newRow("unknown") << u"(sometime)"_s << u"1950"_s << TimeOrder::Unknown;
        // Empty text parses to an unknown date, which orders against nothing.
        QTest::newRow("empty") << QString() << u"1950"_s << TimeOrder::Unknown;
    }
    void order()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(TimeOrder, expected);
        QCOMPARE(GenealogyDates::order(GenealogyDate::parse(a), GenealogyDate::parse(b)), expected);
    }

    void timesOrderTheSameDay()
    {
        // b copies a before the minutes are set, so only 540 and 870 minutes tell the two apart.
        GenealogyDate a = GenealogyDate::parse(u"1 JAN 1950"_s), b = a;
        a.setMinuteOfDay(9 * 60);
        b.setMinuteOfDay(14 * 60 + 30);
        QCOMPARE(GenealogyDates::order(a, b), TimeOrder::Before);
        QCOMPARE(GenealogyDates::order(b, a), TimeOrder::After);
        // A set minute of day appends HH:MM to the day text.
        QCOMPARE(b.turkishText(), u"01.01.1950 14:30"_s);
    }

    void turkishText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("turkish");
        // A day prints as dd.MM.yyyy; ranges and qualifiers print in Turkish words.
        QTest::newRow("day") << u"5 JAN 2024"_s << u"05.01.2024"_s;
        QTest::newRow("month") << u"MAR 1950"_s << u"Mart 1950"_s;
        QTest::newRow("about") << u"ABT 1950"_s << u"yaklaşık 1950"_s;
        QTest::newRow("before") << u"BEF 1950"_s << u"1950 öncesi"_s;
        QTest::newRow("between") << u"BET 1950 AND 1955"_s << u"1950 – 1955 arası"_s;
    }
    void turkishText()
    {
        QFETCH(QString, text);
        QFETCH(QString, turkish);
        QCOMPARE(GenealogyDate::parse(text).turkishText(), turkish);
    }

    // Who was alive at a death: certainly born by it and certainly not dead by it.
    void presence_data()
    {
        QTest::addColumn<QString>("deceasedDeath");
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("death");
        QTest::addColumn<bool>("deadWithoutDate");
        QTest::addColumn<int>("rank");
        QTest::addColumn<Presence>("expected");
        // The deceased's death day for every row but those without a deceased date.
        const QString T = u"10 MAY 2020"_s;
        QTest::newRow("no dates") << T << QString() << QString() << false << 0 << Presence::Living;
        QTest::newRow("died later") << T << QString() << u"2021"_s << false << 0 << Presence::Living;
        QTest::newRow("died before") << T << QString() << u"2019"_s << false << 0 << Presence::DiedBefore;
        // A death on the same day or somewhere in 2020 overlaps the deceased's, so the order stays
        // open.
        QTest::newRow("same day") << T << QString() << T << false << 0 << Presence::DeathOrderUnknown;
        QTest::newRow("overlapping year") << T << QString() << u"2020"_s << false << 0 << Presence::DeathOrderUnknown;
        QTest::newRow("dead, no date") << T << QString() << QString() << true << 0 << Presence::DeathOrderUnknown;
        QTest::newRow("born after") << T << u"2021"_s << QString() << false << 0 << Presence::BornAfter;
        // Born on the very day counts as living, though dying on it leaves the order unknown.
        QTest::newRow("born on the day") << T << T << QString() << false << 0 << Presence::Living;
        QTest::newRow("born that year") << T << u"2020"_s << QString() << false << 0 << Presence::BirthOrderUnknown;
        // 1909 is 111 years before and 1911 is 109, so the presumed-death age lies between them.
        QTest::newRow("born 111 years before") << T << u"1909"_s << QString() << false << 0 << Presence::PresumedDead;
        QTest::newRow("born 109 years before") << T << u"1911"_s << QString() << false << 0 << Presence::Living;
        // A rank alone marks a later death, even when the deceased has no date at all.
        QTest::newRow("later death by rank") << QString() << QString() << QString() << false << 1 << Presence::Living;
        QTest::newRow("later death by rank, dated deceased")
            << T << QString() << QString() << false << 1 << Presence::Living;
    }
    void presence()
    {
        QFETCH(QString, deceasedDeath);
        QFETCH(QString, birth);
        QFETCH(QString, death);
        QFETCH(bool, deadWithoutDate);
        QFETCH(int, rank);
        Person deceased;
        deceased.id = 1;
        deceased.dead = true;
        deceased.death = GenealogyDate::parse(deceasedDeath);
        Person p;
        p.id = 2;
        p.birth = GenealogyDate::parse(birth);
        p.death = GenealogyDate::parse(death);
        p.dead = deadWithoutDate;
        p.laterDeathRank = rank;
        // The context holds the deceased's id, his death date and, as the third member, a fixed
        // day given instead of one read from the clock.
        const LifeAtDeath::Context context{1, deceased.death, GenealogyDate::fromDay(2026, 12, 13)};
        // QTEST fetches the expected column itself and compares it.
        QTEST(LifeAtDeath::presence(p, deceased, context), "expected");
    }

    // Later deaths entered by rank: each inherits from those before, equal ranks from nobody of theirs.
    void ranks()
    {
        // first is the deceased and has no rank. a has rank 1, and b and c both have rank 2.
        Person first, a, b, c;
        first.id = 1;
        first.dead = true;
        a.id = 2;
        a.laterDeathRank = 1;
        b.id = 3;
        b.laterDeathRank = 2;
        c.id = 4;
        c.laterDeathRank = 2;
        const LifeAtDeath::Context context{1, {}, GenealogyDate::fromDay(2026, 12, 13)};
        // presence(p, other) asks about p at other's death: rank 2 outlives rank 1, rank 1 died
        // before rank 2, and equal ranks leave the order unknown.
        QCOMPARE(LifeAtDeath::presence(b, a, context), Presence::Living);
        QCOMPARE(LifeAtDeath::presence(a, b, context), Presence::DiedBefore);
        QCOMPARE(LifeAtDeath::presence(b, c, context), Presence::DeathOrderUnknown);
        QCOMPARE(LifeAtDeath::presence(a, first, context), Presence::Living);
        Person placeholder;
        placeholder.id = 5;
        placeholder.placeholder = true;
        // A placeholder with no dates counts as having died before the deceased.
        QCOMPARE(LifeAtDeath::presence(placeholder, first, context), Presence::DiedBefore);
    }
};

QTEST_GUILESS_MAIN(TestGenealogyDate)
#include "tst_genealogydate.moc"
