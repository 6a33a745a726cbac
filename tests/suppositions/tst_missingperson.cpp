#include "storage/VarzunError.h"
#include "suppositions/MissingPerson.h"

#include <QTest>

using namespace Qt::StringLiterals;

// A missing person's own estate: the day he is taken to have died, and no division before it.
class MissingPersonTest : public QObject
{
    Q_OBJECT

private slots:
    void deathDate_data()
    {
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("judgment");
        QTest::addColumn<QString>("expected"); // Turkish form, empty for none
        QTest::newRow("the judge's date") << u"15.03.1930"_s << u"01.06.1995"_s << u"01.06.1995"_s;
        QTest::newRow("ninety years") << u"15.03.1930"_s << QString() << u"15.03.2020"_s;
        // Born in 1930 at the latest on its last day: ninety by the end of 2020.
        QTest::newRow("a year of birth") << u"1930"_s << QString() << u"31.12.2020"_s;
        QTest::newRow("a month of birth") << u"FEB 1932"_s << QString() << u"28.02.2022"_s;
        QTest::newRow("before a year") << u"BEF 1930"_s << QString() << u"31.12.2019"_s;
        QTest::newRow("a leap day") << u"29 FEB 1932"_s << QString() << u"28.02.2022"_s;
        QTest::newRow("after a year: no end") << u"AFT 1930"_s << QString() << QString();
        QTest::newRow("no birth") << QString() << QString() << QString();
        QTest::newRow("no birth, judged") << QString() << u"01.06.1995"_s << u"01.06.1995"_s;
    }

    void deathDate()
    {
        QFETCH(QString, birth);
        QFETCH(QString, judgment);
        QFETCH(QString, expected);
        const GenealogyDate d = MissingPerson::deathDate(GenealogyDate::parse(birth), GenealogyDate::parse(judgment));
        QCOMPARE(d.isEmpty() ? QString() : d.turkishText(), expected);
    }

    void division()
    {
        Person p;
        p.id = 7;
        p.name = u"Ahmet"_s;
        p.birth = GenealogyDate::parse(u"15.03.1930"_s);
        p.missing = true;
        // Not yet ninety and not judged dead: no division.
        const GenealogyDate before = GenealogyDate::parse(u"14.03.2020"_s);
        QVERIFY(!MissingPerson::refusal(p.birth, {}, before).isEmpty());
        try {
            MissingPerson::asDeceased(p, {}, before);
            QFAIL("divided before his ninetieth birthday");
        } catch (const VarzunError &e) {
            QCOMPARE(e.message(), MissingPerson::refusal(p.birth, {}, before));
            QVERIFY(e.message().contains(u"15.03.2020"_s));
        }
        // On the day itself he is taken as dead on it.
        const Person dead = MissingPerson::asDeceased(p, {}, GenealogyDate::parse(u"15.03.2020"_s));
        QCOMPARE(dead.death.turkishText(), u"15.03.2020"_s);
        QVERIFY(dead.dead && !dead.missing);
        QCOMPARE(dead.name, p.name);
        // The judge's date decides, earlier or later; not before it.
        const GenealogyDate judged = GenealogyDate::parse(u"01.06.1995"_s);
        QCOMPARE(MissingPerson::asDeceased(p, judged, before).death, judged);
        QVERIFY(!MissingPerson::refusal(p.birth, judged, GenealogyDate::parse(u"31.05.1995"_s)).isEmpty());
        // Without a birth date only a judgment lets it be divided.
        QVERIFY(!MissingPerson::refusal({}, {}, before).isEmpty());
        QVERIFY(MissingPerson::refusal({}, judged, before).isEmpty());
    }
};

QTEST_GUILESS_MAIN(MissingPersonTest)
#include "tst_missingperson.moc"
