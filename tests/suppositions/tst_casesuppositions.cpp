#include "ScriptedPrompt.h"
#include "SqliteFile.h"
#include "case/CaseSession.h"
#include "storage/Td.h"
#include "storage/VarzunError.h"
#include "suppositions/CaseSuppositions.h"
#include "suppositions/HeirPairs.h"
#include "suppositions/SuppositionReport.h"
#include "suppositions/Suppositions.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct Fixture
{
    Td db;
    ScriptedPrompt prompt;
    CaseSession session{db, prompt};
    explicit Fixture(int serial) : db(u"supposed-session-"_s + QString::number(serial)) { db.openInMemory(); }
};

// Heirs as the command line writes them ("16:k" missing, "16:h" hünsa), entered through the lists, the
// marks then set on their persons; the unborn child as its kind ("16x2": two children reserved).
void enter(CaseSession &s, const QString &heirs, const QString &unborn, int view, const QString &estate)
{
    static const QRegularExpression re(u"^(\\d+)(?::([hk]))?$"_s);
    s.startMode(CalculationMode::Direct, Particulars{}, estate);
    s.setHunsaView(HunsaView(view));
    for (const QString &item : heirs.split(u' ', Qt::SkipEmptyParts)) {
        const auto m = re.match(item);
        QVERIFY2(m.hasMatch(), qPrintable(item));
        QCOMPARE(s.admit(0, m.captured(1).toLongLong()), QString());
        const int person = s.state().family.nextId() - 1;
        if (m.captured(2) == u"k"_s)
            s.setMark(person, CaseSession::Mark::Missing, true);
        if (m.captured(2) == u"h"_s)
            s.setMark(person, CaseSession::Mark::SexUnsettled, true);
    }
    if (!unborn.isEmpty()) {
        if (unborn.contains(u'x'))
            s.setUnbornReserved(unborn.section(u'x', 1).toInt());
        QCOMPARE(s.admitUnborn(0, unborn.section(u'x', 0, 0).toLongLong()), QString());
    }
}

// "kind=share" of every heir of the supposed case, sorted: the same whatever order the tree lists them.
QString nowByKind(const DivisionSuppositions &d)
{
    QStringList out;
    for (qsizetype i = 0; i < d.result.now.size(); ++i)
        out << u"%1=%2"_s.arg(d.supposed.heirs[i].kind).arg(Suppositions::fractionText(d.result.now[i]));
    for (const SuppositionLine &l : d.result.children)
        out << u"%1=%2"_s.arg(l.kind).arg(Suppositions::fractionText(l.share));
    out.sort();
    return out.join(u' ');
}

QString changeByKind(const DivisionSuppositions &d)
{
    QStringList out;
    for (qsizetype i = 0; i < d.change->heirs.size(); ++i)
        out << u"%1=%2"_s.arg(d.supposed.heirs[i].kind).arg(Suppositions::fractionText(d.change->heirs[i]));
    for (qsizetype k = 0; k < d.change->children.size(); ++k)
        out << u"%1=%2"_s.arg(d.result.children[k].kind).arg(Suppositions::fractionText(d.change->children[k]));
    out.sort();
    return out.join(u' ');
}

int missingPerson(const CaseSession &s)
{
    for (const Person &p : s.state().family.persons) {
        if (p.missing)
            return p.id;
    }
    return 0;
}

QString sorted(const QString &text)
{
    QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
    parts.sort();
    return parts.join(u' ');
}

// Now, the children and the reserve add up to the whole, in fractions and in the kuruş of the net
// estate; with an unborn child or a missing heir nobody receives now more than in any supposition.
void verifyWhole(const DivisionSuppositions &d)
{
    ExactFraction given = d.result.reserve;
    qint64 kurus = d.money.reserve;
    for (qsizetype i = 0; i < d.result.now.size(); ++i) {
        given += d.result.now[i];
        kurus += d.money.now[i];
    }
    for (qsizetype k = 0; k < d.result.children.size(); ++k) {
        given += d.result.children[k].share;
        kurus += d.money.children[k];
    }
    QCOMPARE(Suppositions::fractionText(given), u"1"_s);
    QCOMPARE(kurus, d.net);
    // With a hünsa the others are settled on the view's supposition, so the bound is for cases without.
    const bool hunsa = std::any_of(d.supposed.heirs.cbegin(), d.supposed.heirs.cend(), [](const SuppositionHeir &h) {
        return h.uncertainty == Uncertainty::Hunsa && !HeirPairs::ofMale(h.kind)->sexNeutral;
    });
    if (!hunsa) {
        for (const Supposition &t : d.result.suppositions) {
            for (const SuppositionLine &l : t.lines) {
                if (l.heir >= 0)
                    QVERIFY2(d.result.now[l.heir] <= l.share, qPrintable(t.name));
            }
        }
    }
}

} // namespace

// Heirs not yet known in a whole case: the marks on the persons, the views of the case, the division
// paid now with the reserve, the outcome recorded as a step of the history, the case file.
class CaseSuppositionsTest : public QObject
{
    Q_OBJECT

    int m_serial = 0;

private slots:
    void provisional_data()
    {
        QTest::addColumn<QString>("heirs");
        QTest::addColumn<QString>("unborn");
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("reserve");
        QTest::addColumn<QList<qint64>>("kurus"); // sorted, the reserve last; of 21 600 TL

        // As a son: 3, 4, 4 of 24 and 13 shared 2:1; as a daughter 3 + 4 + 4 + 16 = 27. Least of each:
        // 1/9, 4/27, 4/27, 13/72; held 89/216 (8 900 TL of 21 600).
        QTest::newRow("wife, father, mother, daughter, a child")
            << u"5 6 7 14"_s << u"16"_s << 0 << u"14=13/72 5=1/9 6=4/27 7=4/27"_s << u"89/216"_s
            << QList<qint64>{240000, 320000, 320000, 390000, 890000};
        // Two sons would leave the daughter 13/24 of 5 = 13/120; two daughters 16/27 of 3 each.
        // Held 1 − (120 + 160 + 160 + 117)/1080 = 523/1080.
        QTest::newRow("two children reserved")
            << u"5 6 7 14"_s << u"16x2"_s << 0 << u"14=13/120 5=1/9 6=4/27 7=4/27"_s << u"523/1080"_s
            << QList<qint64>{234000, 240000, 320000, 320000, 1046000};
        // Alive: the son 1/2, each daughter 1/4, his children barred; dead: 2/3 to the daughters,
        // the son's son 2/9, his sister 1/9.
        QTest::newRow("two daughters, a missing son, his children")
            << u"14 14 16:k 17 15"_s << QString() << 0 << u"14=1/4 14=1/4 15=0 16=0 17=0"_s << u"1/2"_s
            << QList<qint64>{0, 0, 0, 540000, 540000, 1080000};
        // A son: 2/5, 1/5, 2/5; a daughter: 1/2, 1/4, 1/4.
        QTest::newRow("son, daughter, hünsa: Ebu Hanife")
            << u"16 14 16:h"_s << QString() << 0 << u"14=1/4 16=1/2 16=1/4"_s << u"0"_s
            << QList<qint64>{540000, 540000, 1080000, 0};
        QTest::newRow("son, daughter, hünsa: Ebu Yusuf")
            << u"16 14 16:h"_s << QString() << 1 << u"14=2/9 16=1/3 16=4/9"_s << u"0"_s
            << QList<qint64>{480000, 720000, 960000, 0};
        QTest::newRow("son, daughter, hünsa: Muhammed")
            << u"16 14 16:h"_s << QString() << 2 << u"14=9/40 16=13/40 16=9/20"_s << u"0"_s
            << QList<qint64>{486000, 702000, 972000, 0};
        // A paternal brother is barred by the husband's half and the full sister's half; a paternal
        // sister takes 1/6 by 'awl (3 + 3 + 1 of 7). Ebu Hanife: the lesser, nothing; Muhammed: the
        // averages 13/28, 13/28 and 1/14.
        QTest::newRow("a hünsa excluded as a man: Ebu Hanife")
            << u"4 11 12:h"_s << QString() << 0 << u"11=1/2 12=0 4=1/2"_s << u"0"_s
            << QList<qint64>{0, 1080000, 1080000, 0};
        QTest::newRow("a hünsa excluded as a man: Muhammed")
            << u"4 11 12:h"_s << QString() << 2 << u"11=13/28 12=1/14 4=13/28"_s << u"0"_s
            << QList<qint64>{154286, 1002857, 1002857, 0};
        // A full brother in the womb: the mother 1/3 and he the rest, or with a sister the uncle 1/6.
        QTest::newRow("mother and uncle, a full sibling")
            << u"7 20"_s << u"10"_s << 0 << u"20=0 7=1/3"_s << u"2/3"_s << QList<qint64>{0, 720000, 1440000};
    }

    void provisional()
    {
        QFETCH(QString, heirs);
        QFETCH(QString, unborn);
        QFETCH(int, view);
        QFETCH(QString, now);
        QFETCH(QString, reserve);
        QFETCH(QList<qint64>, kurus);
        Fixture f(++m_serial);
        enter(f.session, heirs, unborn, view, u"21600"_s);
        const std::optional<DivisionSuppositions> &d = f.session.division(0).suppositions;
        QVERIFY(d);
        QCOMPARE(nowByKind(*d), now);
        QCOMPARE(Suppositions::fractionText(d->result.reserve), reserve);
        QList<qint64> money = d->money.now;
        std::sort(money.begin(), money.end());
        money << d->money.reserve;
        QCOMPARE(money, kurus);
        verifyWhole(*d);
        // The report carries the reserve on a line of its own and a table per supposition.
        const QStringList report = f.session.report(ResultReport::Kind::Summary);
        QVERIFY(report.contains(u"HENÜZ BİLİNMEYEN MİRASÇILAR: VARSAYIMLAR"_s));
        for (const Supposition &t : d->result.suppositions)
            QVERIFY2(report.contains(t.name), qPrintable(t.name));
    }

    // Ebu Hanife settles the hünsa as a daughter: the ordinary list is that division, not a reading.
    void hanifeSettlesTheList()
    {
        Fixture f(++m_serial);
        enter(f.session, u"16 14 16:h"_s, {}, 0, u"1200"_s);
        const CaseResult &r = f.session.result(0);
        QStringList rows;
        for (const ResultRow &row : r.rows)
            rows << u"%1 %2/%3"_s.arg(row.murisId).arg(row.total()).arg(row.denominator);
        QCOMPARE(rows, (QStringList{u"14 1/4"_s, u"14 1/4"_s, u"16 2/4"_s}));
        QVERIFY(f.session.division(0).suppositions->listNotes.isEmpty());
        // Under Muhammed's averages the list is only the man's reading, and says so.
        f.session.setHunsaView(HunsaView::Muhammed);
        QCOMPARE(f.session.division(0).suppositions->listNotes.size(), 1);
        QVERIFY(f.session.result(0).listNotes.contains(f.session.division(0).suppositions->listNotes.first()));
    }

    void outcomes_data()
    {
        QTest::addColumn<QString>("heirs");
        QTest::addColumn<QString>("unborn");
        QTest::addColumn<QString>("outcome"); // "birth S,D", "return", "dead": of the missing heir
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("differences");
        QTest::addColumn<int>("added"); // persons the outcome adds to the family

        // Before: 1/9, 4/27, 4/27, 13/72. A son: 1/8, 1/6, 1/6, 13/72 and the son 13/36.
        QTest::newRow("a son is born") << u"5 6 7 14"_s << u"16"_s << u"birth 1,0"_s
                                       << u"14=13/72 16=13/36 5=1/8 6=1/6 7=1/6"_s
                                       << u"14=0 16=13/36 5=1/72 6=1/54 7=1/54"_s << 0;
        // Twins, a son and a daughter: 13/24 in four parts; the daughter gives 13/72 − 13/96 back.
        QTest::newRow("twins, a son and a daughter")
            << u"5 6 7 14"_s << u"16"_s << u"birth 1,1"_s << u"14=13/96 14=13/96 16=13/48 5=1/8 6=1/6 7=1/6"_s
            << u"14=-13/288 14=13/96 16=13/48 5=1/72 6=1/54 7=1/54"_s << 1;
        // Stillborn: the father takes the residue 1/24 beside his sixth.
        QTest::newRow("stillborn") << u"5 6 7 14"_s << u"16"_s << u"birth 0,0"_s << u"14=1/2 5=1/8 6=5/24 7=1/6"_s
                                   << u"14=23/72 5=1/72 6=13/216 7=1/54"_s << 0;
        // Held for the son: he takes it all on his return.
        QTest::newRow("the missing son returns")
            << u"14 14 16:k 17 15"_s << QString() << u"return"_s << u"14=1/4 14=1/4 15=0 16=1/2 17=0"_s
            << u"14=0 14=0 15=0 16=1/2 17=0"_s << 0;
        // Held for the son, it goes to the daughters and to his children: 2/3 in two and 1/3 in 2:1.
        QTest::newRow("the missing son judged dead")
            << u"14 14 16:k 17 15"_s << QString() << u"dead"_s << u"14=1/3 14=1/3 15=1/9 16=0 17=2/9"_s
            << u"14=1/12 14=1/12 15=1/9 16=0 17=2/9"_s << 0;
    }

    void outcomes()
    {
        QFETCH(QString, heirs);
        QFETCH(QString, unborn);
        QFETCH(QString, outcome);
        QFETCH(QString, now);
        QFETCH(QString, differences);
        QFETCH(int, added);
        Fixture f(++m_serial);
        enter(f.session, heirs, unborn, 0, u"21600"_s);
        const DivisionSuppositions before = *f.session.division(0).suppositions;
        const qsizetype persons = f.session.state().family.persons.size();
        const QString what = outcome.section(u' ', 0, 0), arg = outcome.section(u' ', 1);
        if (what == u"birth"_s)
            f.session.recordBirth(0, arg.section(u',', 0, 0).toInt(), arg.section(u',', 1).toInt());
        else if (what == u"return"_s)
            f.session.recordReturn(missingPerson(f.session));
        else
            f.session.recordJudgedDead(missingPerson(f.session), GenealogyDate::parse(u"2026-01-05"_s));
        const DivisionSuppositions &after = *f.session.division(0).suppositions;
        QVERIFY(!after.result.provisional);
        QCOMPARE(nowByKind(after), sorted(now));
        QVERIFY(after.change);
        QCOMPARE(changeByKind(after), sorted(differences));
        QCOMPARE(f.session.state().family.persons.size(), persons + added);
        verifyWhole(after);
        // The ordinary list is now the final division: its money is what each receives in all.
        qint64 listed = 0;
        for (const ResultRow &r : f.session.result(0).rows)
            listed += r.kurus;
        QCOMPARE(listed, qint64(2160000));
        // What changes hands in kuruş is what was held.
        qint64 moved = 0;
        for (qint64 k : after.change->heirsKurus + after.change->childrenKurus)
            moved += k;
        QCOMPARE(moved, before.money.reserve);
        // One step of the history: undo brings the provisional division back.
        QVERIFY(f.session.canUndo());
        f.session.undo();
        QCOMPARE(nowByKind(*f.session.division(0).suppositions), nowByKind(before));
        QVERIFY(f.session.division(0).suppositions->result.provisional);
    }

    // The marks, the views and the outcomes survive the case file; a file whose views are out of range
    // is refused with its name and the open case stays.
    void caseFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"cenin.varzun"_s);
        Fixture f(++m_serial);
        enter(f.session, u"5 6 7 14 16:k"_s, u"16x3"_s, 2, u"1000"_s);
        f.session.recordBirth(0, 2, 0);
        f.session.recordReturn(missingPerson(f.session));
        f.session.save(path);
        Fixture g(++m_serial);
        g.session.open(path);
        QCOMPARE(g.session.state().suppositions, f.session.state().suppositions);
        QCOMPARE(g.session.state().family, f.session.state().family);
        QCOMPARE(nowByKind(*g.session.division(0).suppositions), nowByKind(*f.session.division(0).suppositions));

        for (const QString &sql :
             {u"UPDATE supposition_views SET hunsa_view=7"_s, u"UPDATE supposition_outcomes SET person=999"_s,
              u"DELETE FROM outcome_children WHERE position=2"_s}) {
            const QString bad = dir.filePath(u"bad.varzun"_s);
            QFile::remove(bad);
            QVERIFY(QFile::copy(path, bad));
            SqliteFile::write(bad, {sql});
            try {
                g.session.open(bad);
                QFAIL(qPrintable(sql));
            } catch (const VarzunError &e) {
                QVERIFY2(e.message().contains(u"bad.varzun"_s), qPrintable(e.message()));
            }
            QCOMPARE(g.session.filePath(), path);
        }
    }

    // Husband, mother, two maternal brothers and a full sibling in the womb: the Hicariye question
    // arises where the child is a brother; it is asked once and kept with the case. Husband 1/2 or
    // 3/9, mother 1/6 or 1/9, each maternal brother 1/9 either way; 1/3 held.
    void hicariyeAskedOnce()
    {
        Fixture f(++m_serial);
        f.prompt.queueAnswer(true);
        enter(f.session, u"4 7 8 8"_s, u"10"_s, 0, u"900"_s);
        QCOMPARE(f.prompt.questions.size(), 1);
        QCOMPARE(nowByKind(*f.session.division(0).suppositions), u"4=1/3 7=1/9 8=1/9 8=1/9"_s);
        f.session.setEstate(u"1800"_s);
        QCOMPARE(f.prompt.questions.size(), 1);
        QCOMPARE(f.session.state().estateOf(f.session.state().deceased).hicariye, true);
    }

    void refusals()
    {
        Fixture f(++m_serial);
        enter(f.session, u"5 14"_s, u"16"_s, 0, u"100"_s);
        QCOMPARE(f.session.admitUnborn(0, 16).isEmpty(), false); // one unborn child per deceased
        QCOMPARE(f.session.admitUnborn(0, 14).isEmpty(), false); // the female kind
        QVERIFY_THROWS_EXCEPTION(VarzunError, f.session.setUnbornReserved(5));
        QVERIFY_THROWS_EXCEPTION(VarzunError, f.session.recordReturn(1)); // not missing
        QVERIFY_THROWS_EXCEPTION(VarzunError, f.session.recordBirth(0, 6, 5));
        f.session.recordBirth(0, 0, 1);
        QVERIFY_THROWS_EXCEPTION(VarzunError, f.session.recordBirth(0, 1, 0)); // born already
    }

    // A missing deceased's estate is not divided before the judgment; then it goes to the heirs living
    // on the judge's date.
    void missingDeceased()
    {
        Fixture f(++m_serial);
        enter(f.session, u"14"_s, {}, 0, u"100"_s);
        f.session.setMark(f.session.state().deceased, CaseSession::Mark::Missing, true);
        QVERIFY(f.session.division(0).outcome.failure);
        QVERIFY(f.session.division(0).outcome.failure->contains(u"hükmedil"_s));
        f.session.recordJudgedDead(f.session.state().deceased, GenealogyDate::parse(u"2020-03-01"_s));
        QVERIFY(!f.session.division(0).outcome.failure);
        QCOMPARE(f.session.result(0).rows.first().kurus, qint64(10000));
    }

    // Seeded random lists with an unborn child, missing heirs and hünsas: the whole is always made up,
    // and nobody is paid now more than any supposition gives him.
    void randomInvariants()
    {
        static const QList<qint64> kinds{4, 5, 6, 7, 1, 2, 14, 16, 15, 17, 11, 10, 12, 13, 8, 9, 20, 24};
        QRandomGenerator rng(20261213);
        int divided = 0;
        for (int n = 0; n < 60; ++n) {
            SuppositionCase c;
            const int count = 1 + int(rng.bounded(5));
            for (int i = 0; i < count; ++i) {
                SuppositionHeir h;
                h.kind = kinds[rng.bounded(int(kinds.size()))];
                const int mark = int(rng.bounded(5));
                if (mark == 0)
                    h.uncertainty = Uncertainty::Missing;
                else if (mark == 1 && HeirPairs::ofMale(h.kind))
                    h.uncertainty = Uncertainty::Hunsa;
                c.heirs << h;
            }
            if (rng.bounded(2) == 0)
                c.unborn = UnbornChild{QList<qint64>{16, 17, 10, 12, 8}[rng.bounded(5)], 1 + int(rng.bounded(4))};
            c.hunsaView = HunsaView(rng.bounded(3));
            if (!c.hasSuppositions())
                continue;
            FlatDivision::Options o;
            o.hicariye = false;
            DivisionSuppositions d;
            try {
                d = CaseSuppositions::divide(c, QList<int>(c.heirs.size(), 0), o, 0);
            } catch (const VarzunError &) {
                continue; // a list the admission rules refuse (two husbands)
            }
            CaseSuppositions::price(d, 1234567);
            ExactFraction whole;
            for (const Supposition &t : d.result.suppositions) {
                ExactFraction total;
                for (const SuppositionLine &l : t.lines)
                    total += l.share;
                whole = std::max(whole, total);
            }
            if (whole.isZero())
                continue; // nobody inherits in any supposition
            verifyWhole(d);
            ++divided;
        }
        QVERIFY(divided > 20);
    }
};

QTEST_GUILESS_MAIN(CaseSuppositionsTest)
#include "tst_casesuppositions.moc"
