#include "case/HeirCatalogue.h"
#include "family/HeirDerivation.h"
#include "family/HeirPlacement.h"
#include "storage/VarzunError.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A family of the deceased alone (person 1, sex not known, died in 2020).
Family deceasedAlone()
{
    Family f;
    Person d;
    d.name = u"Muris"_s;
    d.dead = true;
    d.death = GenealogyDate::parse(u"1 JAN 2020"_s);
    f.add(d);
    return f;
}

// "person:kind" of every derived row, sorted.
QStringList rows(const Family &f)
{
    const Person *d = f.person(1);
    QStringList out;
    for (const DerivedHeir &h : HeirDerivation::derive(f, 1, {1, d->death, {}}).heirs)
        out << u"%1:%2"_s.arg(h.person).arg(h.kind);
    std::sort(out.begin(), out.end());
    return out;
}

QStringList placedRows(const QList<QPair<int, qint64>> &placed)
{
    QStringList out;
    for (const auto &[person, kind] : placed)
        out << u"%1:%2"_s.arg(person).arg(kind);
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

// Kinds entered by the lists become persons at their places in the tree, with placeholders between.
class TestHeirPlacement : public QObject
{
    Q_OBJECT
private slots:
    void eachKind_data()
    {
        QTest::addColumn<qint64>("kind");
        for (const HeirKind &k : HeirCatalogue::kinds())
            QTest::newRow(qPrintable(u"%1 %2"_s.arg(k.MurisID).arg(k.listName.simplified()))) << qint64(k.MurisID);
    }
    void eachKind()
    {
        QFETCH(qint64, kind);
        Family f = deceasedAlone();
        const int p = HeirPlacement::place(f, 1, kind);
        QCOMPARE(rows(f), QStringList{u"%1:%2"_s.arg(p).arg(kind)});
        // Everybody else is a placeholder named by his relation.
        for (const Person &x : std::as_const(f.persons)) {
            if (x.id != 1 && x.id != p) {
                QVERIFY(x.placeholder);
                QVERIFY2(x.name.endsWith(u" (vefat etmiş)"_s), qPrintable(x.name));
            }
        }
        if (kind == 4 || kind == 5)
            QCOMPARE(f.person(1)->sex, kind == 4 ? Sex::Female : Sex::Male);
        // Taking him out again leaves the deceased alone.
        HeirPlacement::remove(f, 1, p);
        QCOMPARE(f.persons.size(), 1);
        QVERIFY(f.parentTies.isEmpty() && f.marriages.isEmpty());
    }

    // A mix of kinds, in an order that makes placeholders first and persons later: the derivation gives
    // each back once, and single places are shared.
    void mix()
    {
        const QList<qint64> kinds = {1,  22, 17, 17, 10, 5,  5,   12, 3,  7,  6,   2,  8,  20, 20, 16, 18, 15,
                                     30, 31, 51, 54, 64, 90, 101, 82, 70, 74, 103, 36, 24, 14, 80, 50, 53, 52};
        Family f = deceasedAlone();
        QList<QPair<int, qint64>> placed;
        for (qint64 k : kinds)
            placed << qMakePair(HeirPlacement::place(f, 1, k), k);
        QCOMPARE(rows(f), placedRows(placed));

        // The grandfather entered first and the father entered later: the father is the grandfather's
        // son, no second one; the mother took the place of the placeholder the grandmother brought.
        const auto parent = [&f](int child, Sex sex) {
            int found = 0, count = 0;
            for (const ParentTie &t : std::as_const(f.parentTies)) {
                if (t.child == child && f.person(t.parent)->sex == sex) {
                    found = t.parent;
                    ++count;
                }
            }
            return count == 1 ? found : -count;
        };
        const auto personOf = [&placed](qint64 kind) {
            return std::find_if(placed.cbegin(), placed.cend(), [kind](const auto &p) { return p.second == kind; })
                ->first;
        };
        QCOMPARE(parent(1, Sex::Male), personOf(6));
        QCOMPARE(parent(personOf(6), Sex::Male), personOf(1));
        QCOMPARE(parent(1, Sex::Female), personOf(7));
        QCOMPARE(parent(personOf(7), Sex::Female), personOf(3));
        // Both son's sons hang under one placeholder son, not under the son entered.
        QCOMPARE(parent(placed[2].first, Sex::Male), parent(placed[3].first, Sex::Male));
        QVERIFY(f.person(parent(placed[2].first, Sex::Male))->placeholder);

        // Taking persons out keeps the others' kinds; a father who connects the grandfather stays as a
        // placeholder.
        const int father = personOf(6);
        HeirPlacement::remove(f, 1, father);
        placed.removeIf([father](const auto &p) { return p.first == father; });
        QVERIFY(f.person(father) && f.person(father)->placeholder);
        QCOMPARE(f.person(father)->name, u"Babası (vefat etmiş)"_s);
        for (qint64 k : {qint64(17), qint64(22), qint64(36)}) {
            const int p = personOf(k);
            HeirPlacement::remove(f, 1, p);
            placed.removeIf([p](const auto &x) { return x.first == p; });
            QCOMPARE(rows(f), placedRows(placed));
        }
        // Every placeholder left still connects somebody.
        for (const Person &x : std::as_const(f.persons)) {
            if (!x.placeholder)
                continue;
            QSet<int> near;
            for (const ParentTie &t : std::as_const(f.parentTies)) {
                if (t.parent == x.id)
                    near.insert(t.child);
                if (t.child == x.id)
                    near.insert(t.parent);
            }
            QVERIFY2(near.size() > 1, qPrintable(x.name));
        }
    }

    void refusals_data()
    {
        QTest::addColumn<QList<qint64>>("before");
        QTest::addColumn<qint64>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("second father") << QList<qint64>{6} << qint64(6) << u"Baba zaten listede!"_s;
        QTest::newRow("second maternal grandmother")
            << QList<qint64>{3, 3} << qint64(0) << u"Nine (Annenin Annesi) zaten listede!"_s;
        QTest::newRow("husband for a man")
            << QList<qint64>{5} << qint64(4) << u"Kocası yalnız kadın bir murise eklenebilir."_s;
        QTest::newRow("fifth wife") << QList<qint64>{5, 5, 5, 5} << qint64(5) << u"4 ten fazla Hanımı olamaz."_s;
        QTest::newRow("second husband") << QList<qint64>{4} << qint64(4) << u"Kocası zaten listede!"_s;
        QTest::newRow("unknown kind") << QList<qint64>{} << qint64(26) << u"Bilinmeyen varis kodu: 26."_s;
    }
    void refusals()
    {
        QFETCH(QList<qint64>, before);
        QFETCH(qint64, kind);
        QFETCH(QString, message);
        Family f = deceasedAlone();
        if (kind == 0)
            kind = before.takeLast();
        for (qint64 k : std::as_const(before))
            HeirPlacement::place(f, 1, k);
        const Family unchanged = f;
        try {
            HeirPlacement::place(f, 1, kind);
            QFAIL("not refused");
        } catch (const VarzunError &e) {
            QCOMPARE(e.message(), message);
        }
        QCOMPARE(f, unchanged);
    }

    // A person already in the family made a kind of another deceased by ties: placeholders standing
    // at his place merge into him.
    void link()
    {
        Family f = deceasedAlone();
        f.person(1)->sex = Sex::Male;
        const int widow = HeirPlacement::place(f, 1, 5), son = HeirPlacement::place(f, 1, 16);
        const int daughter = HeirPlacement::place(f, 1, 14), father = HeirPlacement::place(f, 1, 6);
        f.person(son)->laterDeathRank = 1;
        // The son's full sister first (a placeholder mother comes with her), then his mother.
        HeirPlacement::link(f, son, 11, daughter);
        HeirPlacement::link(f, son, 7, widow);
        HeirPlacement::link(f, son, 1, father);
        const int placeholders =
            int(std::count_if(f.persons.cbegin(), f.persons.cend(), [](const Person &p) { return p.placeholder; }));
        QCOMPARE(placeholders, 0);
        const LifeAtDeath::Context context{1, f.person(1)->death, {}};
        QStringList got;
        for (const DerivedHeir &h : HeirDerivation::derive(f, son, context).heirs)
            got << u"%1:%2"_s.arg(h.person).arg(h.kind);
        QCOMPARE(got, (QStringList{u"%1:1"_s.arg(father), u"%1:7"_s.arg(widow), u"%1:11"_s.arg(daughter)}));
        QStringList mine{u"%1:14"_s.arg(daughter), u"%1:16"_s.arg(son), u"%1:5"_s.arg(widow), u"%1:6"_s.arg(father)};
        std::sort(mine.begin(), mine.end());
        QCOMPARE(rows(f), mine);

        // Ties that cannot say it are refused and change nothing: the father as the son's father (the
        // deceased stands there), the daughter as his mother (the widow does), the son as the father's
        // son (two fathers would be one person), the father as a daughter, the father as the son's son
        // (his own ancestor).
        const Family unchanged = f;
        QVERIFY_THROWS_EXCEPTION(VarzunError, HeirPlacement::link(f, son, 6, father));
        QVERIFY_THROWS_EXCEPTION(VarzunError, HeirPlacement::link(f, son, 7, daughter));
        QVERIFY_THROWS_EXCEPTION(VarzunError, HeirPlacement::link(f, father, 16, son));
        QVERIFY_THROWS_EXCEPTION(VarzunError, HeirPlacement::link(f, son, 14, father));
        QVERIFY_THROWS_EXCEPTION(VarzunError, HeirPlacement::link(f, son, 16, father));
        QCOMPARE(f, unchanged);
    }
};

QTEST_GUILESS_MAIN(TestHeirPlacement)
#include "tst_heirplacement.moc"
