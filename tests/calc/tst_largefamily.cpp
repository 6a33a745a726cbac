#include "CaseFixture.h"

#include <QHash>
#include <QTest>

using namespace Qt::StringLiterals;

// Families of thousands, as the command line allows them: every head gets exactly the share that
// equal heads give, male two parts to the female's one.
class LargeFamilyTest : public QObject
{
    Q_OBJECT

private slots:
    void equalHeads_data()
    {
        QTest::addColumn<QString>("heirs");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("shares"); // "kind:numerator/denominator" of each head, by kind
        // 1000 sons and 1000 daughters are 3000 heads: 2/3000 a son, 1/3000 a daughter.
        QTest::newRow("sons and daughters") << u"14x1000 16x1000"_s << 2000 << u"14:1/3000 16:2/3000"_s;
        // The wife's eighth, the rest 7/8 over 3000 heads: 14/24000 a son, 7/24000 a daughter.
        QTest::newRow("wife, sons and daughters")
            << u"5 14x1000 16x1000"_s << 2001 << u"5:3000/24000 14:7/24000 16:14/24000"_s;
        // The daughter's children exclude the son's daughter's children; among them 2 to 1.
        QTest::newRow("distant kindred") << u"30x1000 31x1000 32x1000 33x1000"_s << 4000
                                         << u"30:2/3000 31:1/3000 32:0/0 33:0/0"_s;
    }

    void equalHeads()
    {
        QFETCH(QString, heirs);
        QFETCH(int, count);
        QFETCH(QString, shares);
        CaseFixture f;
        f.add(heirs);
        f.calc.HisseleriYaz();
        QHash<qint64, QString> expected;
        for (const QString &item : shares.split(u' '))
            expected.insert(item.section(u':', 0, 0).toLongLong(), item.section(u':', 1));
        const QList<HisseRow> rows = f.rows();
        QCOMPARE(rows.size(), count);
        qint64 total = 0;
        qint64 denominator = 0;
        for (const HisseRow &r : rows) {
            QCOMPARE(u"%1/%2"_s.arg(r.Hisse_TP).arg(r.Payda), expected.value(r.MurisID));
            total += r.Hisse_TP;
            if (r.Payda > 0)
                denominator = r.Payda;
        }
        QCOMPARE(total, denominator); // the shares add up to the whole
    }
};

QTEST_GUILESS_MAIN(LargeFamilyTest)
#include "tst_largefamily.moc"
