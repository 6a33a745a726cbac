#include "storage/VarzunError.h"
#include "succession/EstateFlow.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One division written as "dead|own|heirs|deductions": dead as "d:id", the person d·100+id (empty for the first), heirs
// as "d:id=n/m" with the person each row is (its row identifier counts from 1 in the order given),
// and deductions as "techiz N", "borc N", "vasiyet V[@K]" (K a row of this division), "izin hepsi"
// or "izin K,K", separated by ';'.
EstateFlow::Division division(const QString &text)
{
    const QStringList part = text.split(u'|');
    const auto person = [](const QString &t) {
        const QStringList p = t.split(u':');
        return PersonId(p[0].toInt() * 100 + p[1].toInt());
    };
    EstateFlow::Division d;
    if (!part[0].isEmpty())
        d.deceased = person(part[0]);
    d.settlement.grossDigits = part[1];
    qint64 row = 0;
    for (const QString &h : part[2].split(u' ', Qt::SkipEmptyParts)) {
        const QString share = h.section(u'=', 1);
        d.heirs << EstateFlow::Heir{++row, person(h.section(u'=', 0, 0)), share.section(u'/', 0, 0).toLongLong(),
                                    share.section(u'/', 1).toLongLong()};
    }
    for (const QString &item : part.value(3).split(u';', Qt::SkipEmptyParts)) {
        const QString what = item.section(u' ', 0, 0), value = item.section(u' ', 1);
        if (what == u"techiz"_s) {
            d.settlement.funeralDigits = value;
        } else if (what == u"borc"_s) {
            d.settlement.creditors << Creditor{u"Alacaklı"_s, value};
        } else if (what == u"vasiyet"_s) {
            Bequest b;
            const QString amount = value.section(u'@', 0, 0);
            b.heirId = value.section(u'@', 1).toLongLong();
            b.beneficiary = b.heirId ? QString() : u"Vakıf"_s;
            if (amount.contains(u'/')) {
                b.numerator = amount.section(u'/', 0, 0).toLongLong();
                b.denominator = amount.section(u'/', 1).toLongLong();
            } else {
                b.amountDigits = amount;
            }
            d.settlement.bequests << b;
        } else if (value == u"hepsi"_s) {
            d.settlement.consent = ConsentMode::Everybody;
        } else {
            d.settlement.consent = ConsentMode::Selected;
            for (const QString &k : value.split(u','))
                d.settlement.consentingHeirs << k.toLongLong();
        }
    }
    return d;
}

} // namespace

// The money of successive deaths as it passes from estate to estate, worked without sessions: every
// estate reaches its heirs in full, bequests to heirs and the amounts their consent left them
// travel on, each dead heir's own funeral costs, debts and bequests come out of his whole estate,
// and an estate nobody inherits goes to the treasury.
class EstateFlowTest : public QObject
{
    Q_OBJECT

private slots:
    void flows_data()
    {
        QTest::addColumn<QStringList>("divisions");
        QTest::addColumn<QStringList>("living"); // "d:id kuruş" by person
        QTest::addColumn<qint64>("treasury");
        QTest::addColumn<qint64>("paidOut");
        // The brother, barred by the two sons, dies leaving 100 of his own to a son and a daughter:
        // 66,67 and 33,33; the sons keep 500 each.
        QTest::newRow("own property of a dead heir who held nothing")
            << QStringList{u"|1000|0:1=0/0 0:2=1/2 0:3=1/2"_s, u"0:1|100|1:1=2/3 1:2=1/3"_s}
            << QStringList{u"0:2 50000"_s, u"0:3 50000"_s, u"1:1 6667"_s, u"1:2 3333"_s} << qint64(0) << qint64(0);
        // Son 2/3 and daughter 1/3 of 1.000 after a bequest of 100 to the daughter, which everybody
        // allows: 600 and 300 + 100. The daughter leaves her 400 to her husband and her brother (the
        // son) by halves.
        QTest::newRow("a bequest to an heir who then dies")
            << QStringList{u"|1000|0:1=2/3 0:2=1/3|vasiyet 100@2;izin hepsi"_s, u"0:2|0|1:1=1/2 0:1=1/2"_s}
            << QStringList{u"0:1 80000"_s, u"1:1 20000"_s} << qint64(0) << qint64(0);
        // Husband and sister by halves; a half to a stranger, the husband alone allowing more than
        // the third: he keeps 250, the sister 333,34 (333,33… and the rounding), the stranger
        // 416,66. The husband's son gets his father's 250.
        QTest::newRow("who bore a bequest is carried on")
            << QStringList{u"|1000|0:1=1/2 0:2=1/2|vasiyet 1/2;izin 1"_s, u"0:1|0|1:1=1/1"_s}
            << QStringList{u"0:2 33334"_s, u"1:1 25000"_s} << qint64(0) << qint64(41666);
        // Wife 3/24, daughter 7/24, son 14/24 of 1.000; the daughter leaves only a son who does not
        // inherit: her 291,67 goes to the treasury.
        QTest::newRow("a dead heir nobody inherits from")
            << QStringList{u"|1000|0:3=3/24 0:2=7/24 0:1=14/24"_s, u"0:2|0|1:1=0/0"_s}
            << QStringList{u"0:1 58333"_s, u"0:3 12500"_s} << qint64(29167) << qint64(0);
        // Daughter 1/3 and son 2/3 of 1.200. The son leaves 600 of his own besides his 800: from
        // his 1.400 his funeral 100 and debt 200 come out, then a third of the 1.100 left to a
        // charity (366,66); his widow takes a quarter and his sister the rest of 733,34.
        QTest::newRow("a dead heir's own deductions")
            << QStringList{u"|1200|0:1=1/3 0:2=2/3"_s, u"0:2|600|1:1=1/4 0:1=3/4|techiz 100;borc 200;vasiyet 1/3"_s}
            << QStringList{u"0:1 95000"_s, u"1:1 18334"_s} << qint64(0) << qint64(66666);
        // A dead heir's debts take his whole 500; his brother has nothing from him.
        QTest::newRow("a dead heir's debts beyond his estate")
            << QStringList{u"|1000|0:1=1/2 0:2=1/2"_s, u"0:1|0|1:1=1/1|borc 800"_s} << QStringList{u"0:2 50000"_s}
            << qint64(0) << qint64(50000);
        // Three deaths in a row, the last with nobody to inherit and property of his own.
        QTest::newRow("a chain ending at the treasury")
            << QStringList{u"|100|0:1=1/1"_s, u"0:1|50|1:1=1/1"_s, u"1:1|25|"_s} << QStringList{} << qint64(17500)
            << qint64(0);
    }

    void flows()
    {
        QFETCH(QStringList, divisions);
        QFETCH(QStringList, living);
        QFETCH(qint64, treasury);
        QFETCH(qint64, paidOut);
        QList<EstateFlow::Division> input;
        for (const QString &d : divisions)
            input << division(d);
        const EstateFlow::Result r = EstateFlow::run(input);
        QStringList got;
        for (auto it = r.living.cbegin(); it != r.living.cend(); ++it)
            got << u"%1:%2 %3"_s.arg(it.key() / 100).arg(it.key() % 100).arg(it.value());
        got.sort();
        living.sort();
        QCOMPARE(got, living);
        QCOMPARE(r.treasury, treasury);
        QCOMPARE(r.paidOut, paidOut);

        // Every estate reaches its heirs in full: each division's gross is its own property and what
        // its deceased received, and is paid out to the kuruş; the whole câmia is the first estate
        // and every own property.
        qint64 estates = 0, livingSum = 0;
        for (qsizetype d = 0; d < input.size(); ++d) {
            const SettlementResult &s = r.settlements[d];
            QCOMPARE(s.gross, input[d].settlement.grossDigits.toLongLong() * 100 + r.received[d]);
            qint64 heirs = 0;
            for (qint64 a : s.heirAmounts) {
                QVERIFY(a >= 0);
                heirs += a;
            }
            QVERIFY(s.net >= 0 && s.bequestsPaid >= 0 && s.undistributed >= 0);
            QCOMPARE(s.funeralPaid() + s.creditorsTotal() + s.bequestsPaid + heirs + s.undistributed, s.gross);
            estates += input[d].settlement.grossDigits.toLongLong() * 100;
        }
        for (qint64 a : r.living) {
            QVERIFY(a > 0);
            livingSum += a;
        }
        QCOMPARE(r.estates, estates);
        QCOMPARE(livingSum + r.treasury + r.paidOut, estates);
        // Nobody who died keeps anything.
        for (qsizetype d = 1; d < input.size(); ++d)
            QVERIFY(!r.living.contains(input[d].deceased));
    }

    // Five hundred random chains of deaths: random shares, deductions, bequests to heirs and to
    // strangers, consent, and heirs who are persons of earlier divisions. Every kuruş of every
    // estate is accounted for, nothing is negative, and nobody dead keeps anything.
    void randomChainsKeepEveryKurus()
    {
        QRandomGenerator g(22);
        for (int k = 0; k < 500; ++k) {
            QList<PersonId> alive;
            QList<EstateFlow::Division> input;
            const int deaths = int(g.bounded(5u));
            for (int d = 0; d <= deaths; ++d) {
                EstateFlow::Division e;
                if (d > 0) {
                    if (alive.isEmpty())
                        break;
                    e.deceased = alive.takeAt(g.bounded(alive.size()));
                }
                e.settlement.grossDigits = QString::number(g.bounded(0, d == 0 ? 100000 : 1000));
                // Heirs: new persons and living ones of earlier divisions, shares over one denominator.
                const int count = int(g.bounded(5u));
                const qint64 denominator = 1 + g.bounded(12);
                qint64 left = g.bounded(4) == 0 ? 0 : denominator;
                QList<PersonId> chosen;
                for (int i = 0; i < count; ++i) {
                    PersonId person = d * 100 + i + 1;
                    if (!alive.isEmpty() && g.bounded(3) == 0) {
                        const PersonId known = alive[g.bounded(alive.size())];
                        if (!chosen.contains(known))
                            person = known;
                    }
                    chosen << person;
                    const qint64 n = i + 1 == count ? left : qint64(g.bounded(quint64(left + 1)));
                    left -= n;
                    e.heirs << EstateFlow::Heir{i + 1, person, n, n > 0 ? denominator : 0};
                }
                if (g.bounded(3) == 0)
                    e.settlement.funeralDigits = QString::number(g.bounded(1, 300));
                if (g.bounded(3) == 0)
                    e.settlement.creditors << Creditor{u"A"_s, QString::number(g.bounded(1, 2000))};
                for (int b = int(g.bounded(3u)); b > 0; --b) {
                    Bequest bequest;
                    bequest.heirId = count > 0 && g.bounded(2) == 0 ? 1 + g.bounded(count) : 0;
                    if (g.bounded(2) == 0) {
                        bequest.denominator = 1 + g.bounded(9);
                        bequest.numerator = 1 + g.bounded(bequest.denominator);
                    } else {
                        bequest.amountDigits = QString::number(g.bounded(1, 5000));
                    }
                    e.settlement.bequests << bequest;
                }
                e.settlement.consent = ConsentMode(g.bounded(3));
                for (int i = 1; i <= count; ++i) {
                    if (g.bounded(2) == 0)
                        e.settlement.consentingHeirs << i;
                }
                for (PersonId p : std::as_const(chosen)) {
                    if (p / 100 == d)
                        alive << p;
                }
                input << e;
            }
            const EstateFlow::Result r = EstateFlow::run(input);
            qint64 estates = 0, living = 0;
            for (qsizetype d = 0; d < input.size(); ++d) {
                const SettlementResult &s = r.settlements[d];
                qint64 heirs = 0;
                for (qint64 a : s.heirAmounts) {
                    QVERIFY(a >= 0);
                    heirs += a;
                }
                QVERIFY(s.bequestsPaid >= 0 && s.undistributed >= 0 && s.bequestsPaid <= s.remaining);
                QCOMPARE(s.funeralPaid() + s.creditorsTotal() + s.bequestsPaid + heirs + s.undistributed, s.gross);
                estates += input[d].settlement.grossDigits.toLongLong() * 100;
                if (d > 0)
                    QVERIFY(!r.living.contains(input[d].deceased));
            }
            for (qint64 a : r.living) {
                QVERIFY(a > 0);
                living += a;
            }
            QCOMPARE(living + r.treasury + r.paidOut, estates);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Money can never reach a person after his death, nor can a person die twice.
    void refusals()
    {
        QVERIFY_THROWS_EXCEPTION(VarzunError,
                                 EstateFlow::run({division(u"|100|0:1=1/2 0:2=1/2"_s), division(u"0:1|0|0:2=1/1"_s),
                                                  division(u"0:2|0|0:1=1/1"_s)}));
        QVERIFY_THROWS_EXCEPTION(
            VarzunError,
            EstateFlow::run({division(u"|100|0:1=1/1"_s), division(u"0:1|0|1:1=1/1"_s), division(u"0:1|0|1:1=1/1"_s)}));
    }
};

QTEST_GUILESS_MAIN(EstateFlowTest)
#include "tst_estateflow.moc"
