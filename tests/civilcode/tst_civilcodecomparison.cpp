#include "FamilyText.h"
#include "ScriptedPrompt.h"
#include "case/CaseSession.h"
#include "civilcode/CivilCodeComparison.h"
#include "civilcode/CivilCodeTableModel.h"
#include "civilcode/CivilCodeTexts.h"
#include "storage/Td.h"
#include "storage/VarzunError.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString f(const ExactFraction &x)
{
    return CivilCodeTexts::fraction(x);
}

// A case on an in-memory database: the family as text, the estate and what comes out of it.
struct Session
{
    explicit Session(const FamilyText &c, const QString &gross = u"1000"_s, const QString &funeral = u"100"_s)
        : db(u"tmk-%1"_s.arg(++serial)), session((db.openInMemory(), db), prompt)
    {
        CaseState state;
        state.family = c.family;
        state.deceased = c.deceased;
        state.mode = CalculationMode::Direct;
        state.divisionDate = FamilyText::today();
        // The Hicariye question is answered beforehand for every deceased: nobody asks it here.
        for (const Person &p : c.family.persons)
            state.estates[p.id].hicariye = false;
        state.estates[c.deceased].settlement.grossDigits = gross;
        state.estates[c.deceased].settlement.funeralDigits = funeral;
        session.load(state, {});
    }
    CivilCodeComparison::Comparison compare() const
    {
        return CivilCodeComparison::compare(session.state(), session.outcome(), FamilyText::today());
    }

    static inline int serial = 0;
    Td db;
    ScriptedPrompt prompt;
    CaseSession session;
};

// The invariants of every comparison: the Hanafi and the Code columns make the whole, their percentages
// 100 % and their amounts the net estate; nobody's reserved portion passes his share; every line
// stands for an heir under one of the two, and every Code share is explained.
void checkInvariants(const CivilCodeComparison::Comparison &c)
{
    QVERIFY2(!c.failure, qPrintable(c.failure.value_or(QString())));
    ExactFraction hanafi, code, reserved;
    qint64 hanafiPercent = 0, codePercent = 0, hanafiKurus = 0, codeKurus = 0, difference = 0;
    for (const CivilCodeComparison::Row &r : c.rows) {
        hanafi += r.hanafi;
        code += r.code;
        reserved += r.reserved;
        hanafiPercent += r.hanafiPercent;
        codePercent += r.codePercent;
        hanafiKurus += r.hanafiKurus;
        codeKurus += r.codeKurus;
        difference += r.differenceKurus();
        QVERIFY2(r.reserved <= r.code, qPrintable(r.name));
        QVERIFY2(!r.hanafi.isZero() || !r.code.isZero(), qPrintable(r.name));
        QVERIFY2(r.code.isZero() || !r.explanation.isEmpty(), qPrintable(r.name));
    }
    QCOMPARE(f(hanafi), u"1/1"_s);
    QCOMPARE(f(code), u"1/1"_s);
    QCOMPARE(f(reserved + c.disposable), u"1/1"_s);
    QCOMPARE(hanafiPercent, 10000);
    QCOMPARE(codePercent, 10000);
    QCOMPARE(hanafiKurus, c.net);
    QCOMPARE(codeKurus, c.net);
    QCOMPARE(difference, 0);
}

// A random family around a deceased, in FamilyText's notation, the same on every machine: a spouse,
// parents, children and grandchildren, siblings full and half with their children, grandparents with
// uncles, aunts and cousins, each alive or dead before him, now and then an adopted child, a killer,
// a child who died after him.
class FamilyGenerator
{
public:
    explicit FamilyGenerator(quint64 seed) : m_state(seed) {}

    std::pair<QString, QString> next()
    {
        m_persons.clear();
        m_ties.clear();
        m_count = 0;
        const bool man = chance(50);
        const QString D = add(man ? u"m*"_s : u"f*"_s, true);
        if (chance(60))
            marry(D, add(man ? u"f"_s : u"m"_s), man);
        for (int i = below(4); i > 0; --i)
            descendants(D, 2, chance(10) ? u'~' : u'>');
        // The parents and their other children.
        const QString F = add(alive(40) + u"m"_s), M = add(alive(40) + u"f"_s);
        tie(F, u'>', D);
        tie(M, u'>', D);
        for (int i = below(3); i > 0; --i) {
            const int side = below(3);
            const QString sibling = add(alive(70) + (chance(50) ? u"m"_s : u"f"_s));
            if (side != 1)
                tie(F, u'>', sibling);
            if (side != 0)
                tie(M, u'>', sibling);
            if (!m_alive)
                descendants(sibling, 1, u'>');
        }
        // The grandparents and their other children.
        for (const QString &parent : {F, M}) {
            const QString G = add(alive(30) + u"m"_s), N = add(alive(30) + u"f"_s);
            tie(G, u'>', parent);
            tie(N, u'>', parent);
            for (int i = below(3); i > 0; --i) {
                const QString uncle = add(alive(50) + (chance(50) ? u"m"_s : u"f"_s));
                tie(G, u'>', uncle);
                tie(N, u'>', uncle);
                if (!m_alive)
                    descendants(uncle, 1, u'>');
            }
        }
        return {m_persons.join(u' '), m_ties.join(u' ')};
    }

private:
    quint64 random()
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return m_state >> 33;
    }
    int below(int n) { return int(random() % quint64(n)); }
    bool chance(int percent) { return below(100) < percent; }
    // "" alive, "-" died before the deceased; remembers which for the caller.
    QString alive(int percent)
    {
        m_alive = chance(percent);
        return m_alive ? QString() : u"-"_s;
    }
    QString add(const QString &flags, bool deceased = false)
    {
        const QString name = deceased ? u"D"_s : u"P%1"_s.arg(++m_count);
        m_persons << name + u':' + flags;
        return name;
    }
    void tie(const QString &a, QChar how, const QString &b) { m_ties << a + how + b; }
    // The husband is written first.
    void marry(const QString &a, const QString &b, bool aIsMan) { aIsMan ? tie(a, u'+', b) : tie(b, u'+', a); }
    // A child of `parent`, alive, dead before (with children of his own while `depth` lasts), or now and
    // then dead after the deceased or his killer.
    void descendants(const QString &parent, int depth, QChar how)
    {
        const QString sex = chance(50) ? u"m"_s : u"f"_s;
        const int fate = below(10);
        if (fate < 5) {
            tie(parent, how, add(sex));
        } else if (fate < 8 && depth > 0) {
            const QString child = add(sex + u"-"_s);
            tie(parent, how, child);
            for (int i = below(3); i > 0; --i)
                descendants(child, depth - 1, u'>');
        } else if (fate == 8 && parent == u"D"_s) {
            const QString child = add(sex + u"1"_s);
            tie(parent, how, child);
            marry(child, add(sex == u"m"_s ? u"f"_s : u"m"_s), sex == u"m"_s);
        } else {
            const QString child = add(sex);
            tie(parent, how, child);
            if (parent == u"D"_s && chance(50))
                tie(child, u'#', u"D"_s);
        }
    }

    quint64 m_state;
    QStringList m_persons, m_ties;
    int m_count = 0;
    bool m_alive = true;
};

} // namespace

// The Hanafi division beside the Civil Code's, person by person, on cases worked by hand: the Hanafi
// shares by the fixed shares and the residuaries, the Code's by TMK 495–501 and 506.
class TestCivilCodeComparison : public QObject
{
    Q_OBJECT
private slots:
    // Every person's "name=Hanafi,Code,reserved", fractions of the whole estate.
    void shares_data()
    {
        QTest::addColumn<QString>("persons");
        QTest::addColumn<QString>("ties");
        QTest::addColumn<QString>("expected");
        // Hanafi: the wife 1/8, the rest 2:2:1.
        QTest::newRow("wife, two sons, a daughter")
            << u"Muris:m* Hatice:f Ali:m Veli:m Ayşe:f"_s << u"Muris+Hatice Muris>Ali Muris>Veli Muris>Ayşe"_s
            << u"Hatice=1/8,1/4,1/4 Ali=7/20,1/4,1/8 Veli=7/20,1/4,1/8 Ayşe=7/40,1/4,1/8"_s;
        // Hanafi: a daughter's children are distant kindred, barred by the son.
        QTest::newRow("wife, son, a dead daughter's two children")
            << u"Muris:m* Hatice:f Ali:m Ayşe:f- Can:m Ece:f"_s
            << u"Muris+Hatice Muris>Ali Muris>Ayşe Ayşe>Can Ayşe>Ece"_s
            << u"Hatice=1/8,1/4,1/4 Ali=7/8,3/8,3/16 Can=0/1,3/16,3/32 Ece=0/1,3/16,3/32"_s;
        // Hanafi: the wife 1/4, the mother a third of what is left, the father the rest.
        QTest::newRow("wife with both parents")
            << u"Muris:m* Hatice:f Baba:m Ana:f"_s << u"Muris+Hatice Baba>Muris Ana>Muris"_s
            << u"Hatice=1/4,1/2,1/2 Baba=1/2,1/4,1/16 Ana=1/4,1/4,1/16"_s;
        // Hanafi: the mother 1/6 beside two siblings, the full brother the rest, the father's daughter
        // barred by him. Code: the father's half to his two children, the mother's half to her.
        QTest::newRow("father died before: mother, full brother, father's daughter")
            << u"Muris:m* Baba:m- Ana:f Kardeş:m Üvey:f"_s << u"Baba>Muris Ana>Muris Baba>Kardeş Ana>Kardeş Baba>Üvey"_s
            << u"Ana=1/6,1/2,1/8 Kardeş=5/6,1/4,0/1 Üvey=0/1,1/4,0/1"_s;
        // Hanafi: the mother's mother 1/6, the father's father the rest; the aunt and the cousin are
        // distant kindred. Code: a quarter to each grandparent's branch.
        QTest::newRow("grandparents, dead ones represented")
            << u"Muris:m* Baba:m- Ana:f- Dede:m Nine:f- Hala:f Anneanne:f Dedem:m- Dayı:m- Kuzen:f"_s
            << u"Baba>Muris Ana>Muris Dede>Baba Nine>Baba Dede>Hala Nine>Hala Anneanne>Ana Dedem>Ana "
               u"Anneanne>Dayı Dedem>Dayı Dayı>Kuzen"_s
            << u"Dede=5/6,1/4,0/1 Hala=0/1,1/4,0/1 Anneanne=1/6,1/4,0/1 Kuzen=0/1,1/4,0/1"_s;
        // With a wife: Hanafi the wife 1/4, the grandmother 1/6, the grandfather the rest (7/12). Code:
        // the wife 3/4, the cousin does not represent his father, Dedem's part stays with Anneanne.
        QTest::newRow("grandparents with a wife")
            << u"Muris:m* Hatice:f Baba:m- Ana:f- Dede:m Nine:f- Hala:f Anneanne:f Dedem:m- Dayı:m- Kuzen:f"_s
            << u"Muris+Hatice Baba>Muris Ana>Muris Dede>Baba Nine>Baba Dede>Hala Nine>Hala Anneanne>Ana Dedem>Ana "
               u"Anneanne>Dayı Dedem>Dayı Dayı>Kuzen"_s
            << u"Hatice=1/4,3/4,9/16 Dede=7/12,1/16,0/1 Hala=0/1,1/16,0/1 Anneanne=1/6,1/8,0/1"_s;
        // The father's side without heirs: Code all to the mother's side; Hanafi the mother's
        // brother is distant kindred and takes all too.
        QTest::newRow("a side without heirs")
            << u"Muris:m* Baba:m- Ana:f- Dede:m- Nine:f- Anneanne:f- Dedem:m- Dayı:m"_s
            << u"Baba>Muris Ana>Muris Dede>Baba Nine>Baba Anneanne>Ana Dedem>Ana Anneanne>Dayı Dedem>Dayı"_s
            << u"Dayı=1/1,1/1,0/1"_s;
        // Hanafi: adoption makes no heir. Code: the adopted child as a child.
        QTest::newRow("an adopted child beside a son")
            << u"Muris:m* Evlatlık:f Oğul:m"_s << u"Muris~Evlatlık Muris>Oğul"_s
            << u"Evlatlık=0/1,1/2,1/4 Oğul=1/1,1/2,1/4"_s;
        // Hanafi: the killer is barred and his son by Ali. Code: his children take his place.
        QTest::newRow("an unworthy son with children")
            << u"Muris:m* Ali:m Katil:m KatilKızı:f KatilOğlu:m"_s
            << u"Muris>Ali Muris>Katil Katil>KatilKızı Katil>KatilOğlu Katil#Muris"_s
            << u"Ali=1/1,1/2,1/4 KatilKızı=0/1,1/4,1/8 KatilOğlu=0/1,1/4,1/8"_s;
        QTest::newRow("no heir at all: the state") << u"Muris:m* Yabancı:m"_s << QString() << u"Hazine=1/1,1/1,0/1"_s;
        // Ali (2021) and then Hatice (2022) died before the division. Hanafi: Muris leaves Hatice 1/8,
        // Ali 7/12, Ayşe 7/24; Ali leaves Gelin 1/4, Hatice 1/3, Ayşe 1/2, raised to 13: 3/13, 4/13,
        // 6/13; Hatice leaves Ayşe everything. Ayşe 45/52, Gelin 7/52. Code: Ayşe 13/16, Gelin 3/16
        // (reserved as what Muris's will could not take, passed on by the legal shares).
        QTest::newRow("later deaths") << u"Muris:m* Hatice:f2 Ali:m1 Ayşe:f Gelin:f"_s
                                      << u"Muris+Hatice Muris>Ali Hatice>Ali Muris>Ayşe Hatice>Ayşe Ali+Gelin"_s
                                      << u"Ayşe=45/52,13/16,17/32 Gelin=7/52,3/16,3/32"_s;
    }
    void shares()
    {
        QFETCH(QString, persons);
        QFETCH(QString, ties);
        QFETCH(QString, expected);
        const FamilyText c = FamilyText::build(persons, ties);
        Session s(c);
        const CivilCodeComparison::Comparison comparison = s.compare();
        QStringList got;
        for (const CivilCodeComparison::Row &r : comparison.rows)
            got << u"%1=%2,%3,%4"_s.arg(r.name, f(r.hanafi), f(r.code), f(r.reserved));
        QStringList want = expected.split(u' ');
        got.sort();
        want.sort();
        QCOMPARE(got, want);
        checkInvariants(comparison);
        // The state stands for nobody and has no relation; a person his tie to the deceased.
        for (const CivilCodeComparison::Row &r : comparison.rows)
            QCOMPARE(r.isState(), r.name == u"Hazine"_s);
        QCOMPARE(comparison.net, 90000); // 1.000 lira less 100 of funeral costs
    }

    // Amounts of the net estate (after the funeral costs) per column, each rounded as a whole.
    void amounts()
    {
        const FamilyText c = FamilyText::build(u"Muris:m* Hatice:f Ali:m Veli:m Ayşe:f"_s,
                                               u"Muris+Hatice Muris>Ali Muris>Veli Muris>Ayşe"_s);
        Session s(c);
        const CivilCodeComparison::Comparison comparison = s.compare();
        QStringList got;
        for (const CivilCodeComparison::Row &r : comparison.rows) {
            got << u"%1 %2 %3 %4 %5"_s.arg(r.name)
                       .arg(r.hanafiKurus)
                       .arg(r.codeKurus)
                       .arg(r.reservedKurus)
                       .arg(r.differenceKurus());
        }
        // 90.000 kuruş: Hanafi 1/8, 7/20, 7/20, 7/40; Code a quarter each; reserved the wife's whole
        // quarter, half of each child's.
        // In the result list's order: the wife, the daughter, the sons.
        QCOMPARE(got, (QStringList{u"Hatice 11250 22500 22500 11250"_s, u"Ayşe 15750 22500 11250 6750"_s,
                                   u"Ali 31500 22500 11250 -9000"_s, u"Veli 31500 22500 11250 -9000"_s}));
        QCOMPARE(f(comparison.disposable), u"3/8"_s);
        QVERIFY(comparison.notes.contains(CivilCodeTexts::amountsNote(u"900,00"_s)));

        // 100 kuruş among three sons: 33.33 each, one kuruş to the first; Hanafi and Code agree.
        Session odd(FamilyText::build(u"Muris:m* A:m B:m C:m"_s, u"Muris>A Muris>B Muris>C"_s), u"1"_s, u"0"_s);
        const CivilCodeComparison::Comparison three = odd.compare();
        QList<qint64> kurus;
        for (const CivilCodeComparison::Row &r : three.rows)
            kurus << r.hanafiKurus << r.codeKurus << r.reservedKurus;
        QCOMPARE(kurus, (QList<qint64>{34, 34, 17, 33, 33, 17, 33, 33, 16}));
        QVERIFY(three.notes.isEmpty());
    }

    // The notes: bequests bounded by the reserved portions, unworthiness, placeholders on a branch.
    void notes()
    {
        FamilyText c = FamilyText::build(u"Muris:m* Ali:m Katil:m KatilOğlu:m Yer:mp- Torun:f"_s,
                                         u"Muris>Ali Muris>Katil Katil>KatilOğlu Katil#Muris Muris>Yer Yer>Torun"_s);
        Session s(c);
        CaseState state = s.session.state();
        state.estates[c.deceased].settlement.bequests << Bequest{u"Cami"_s, 0, u"100"_s, 0, 0};
        s.session.replaceState(u"Vasiyet"_s, state);
        const CivilCodeComparison::Comparison comparison = s.compare();
        // Reserved: Ali 1/6, KatilOğlu 1/6, Torun 1/6 (half of a third each): 1/2 in all.
        QVERIFY(comparison.notes.contains(CivilCodeTexts::bequestNote(ExactFraction(1, 2), ExactFraction(1, 2))));
        QVERIFY(comparison.notes.contains(CivilCodeTexts::unworthyNote(u"Katil"_s, u"murisin"_s)));
        QVERIFY(comparison.notes.contains(CivilCodeTexts::placeholderNote({u"Yer"_s})));
        checkInvariants(comparison);
    }

    // A family the Code cannot divide is said, not shown as shares.
    void failure()
    {
        FamilyText c = FamilyText::build(u"Muris:m* Baba:m Baba2:m Ana:f"_s, u"Baba>Muris Ana>Muris"_s);
        Session s(c);
        CaseState state = s.session.state();
        // A third birth parent the Hanafi derivation does not need (the father is there).
        state.family.parentTies << ParentTie{c.id(u"Baba2"_s), c.deceased, ParentTieKind::Blood, false};
        const CivilCodeComparison::Comparison comparison =
            CivilCodeComparison::compare(state, s.session.outcome(), FamilyText::today());
        QVERIFY(comparison.failure);
        QVERIFY2(comparison.failure->contains(u"Baba2"_s), qPrintable(*comparison.failure));
        QVERIFY(comparison.rows.isEmpty());
        QVERIFY(CivilCodeComparison::reportLines(comparison).contains(*comparison.failure));
    }

    // Forty generations, each of three sons of whom one died before leaving three of his own: the
    // deepest shares under the Code are 1/3⁴⁰, beyond 64 bits, and still shown and rounded.
    void deepBranches()
    {
        QString persons = u"Muris:m*"_s, ties;
        QString parent = u"Muris"_s;
        for (int level = 1; level <= 40; ++level) {
            const QString a = u"A%1"_s.arg(level), b = u"B%1"_s.arg(level), c = u"C%1"_s.arg(level);
            persons += u" %1:m%2 %3:m %4:m"_s.arg(a, level < 40 ? u"-"_s : QString(), b, c);
            ties += u" %1>%2 %1>%3 %1>%4"_s.arg(parent, a, b, c);
            parent = a;
        }
        Session s(FamilyText::build(persons, ties));
        const CivilCodeComparison::Comparison comparison = s.compare();
        checkInvariants(comparison);
        const CivilCodeComparison::Row *deepest = comparison.row(FamilyText::build(persons, ties).id(u"A40"_s));
        QVERIFY(deepest);
        QCOMPARE(CivilCodeComparison::cells(*deepest)[CivilCodeComparison::CodeColumn], u"1/12157665459056928801"_s);
        // The Hanafi rules give everything to the two living sons.
        QCOMPARE(f(comparison.row(FamilyText::build(persons, ties).id(u"B1"_s))->hanafi), u"1/2"_s);
    }

    // Random families: the columns always add up.
    void invariants()
    {
        FamilyGenerator generator(20261213);
        for (int i = 0; i < 150; ++i) {
            const auto [persons, ties] = generator.next();
            const FamilyText c = FamilyText::build(persons, ties);
            std::unique_ptr<Session> s;
            try {
                s = std::make_unique<Session>(c, QString::number(1 + i * 7919 % 100003), QString::number(i % 3));
            } catch (const VarzunError &e) {
                QFAIL(qPrintable(e.message() + u'\n' + persons + u'\n' + ties));
            }
            const CivilCodeComparison::Comparison comparison = s->compare();
            checkInvariants(comparison);
            if (QTest::currentTestFailed())
                qWarning("%s\n%s", qPrintable(persons), qPrintable(ties));
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The model follows the session: a line per person and the total, recomputed on every change.
    void model()
    {
        const FamilyText c = FamilyText::build(u"Muris:m* Hatice:f Ali:m Veli:m Ayşe:f"_s,
                                               u"Muris+Hatice Muris>Ali Muris>Veli Muris>Ayşe"_s);
        Session s(c);
        CivilCodeTableModel model(s.session);
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(model.columnCount(), int(CivilCodeComparison::ColumnCount));
        QCOMPARE(model.headerData(CivilCodeComparison::CodeColumn, Qt::Horizontal).toString(), u"KANUN (TMK)"_s);
        QCOMPARE(model.index(0, CivilCodeComparison::NameColumn).data().toString(), u"Hatice"_s);
        QCOMPARE(model.index(0, CivilCodeComparison::RelationColumn).data().toString(), u"Hanımı"_s);
        QCOMPARE(model.index(0, CivilCodeComparison::HanafiColumn).data().toString(), u"1/8"_s);
        QCOMPARE(model.index(0, CivilCodeComparison::CodePercentColumn).data().toString(), u"25,00 %"_s);
        QCOMPARE(model.index(0, CivilCodeComparison::CodeAmountColumn).data().toString(), u"225,00"_s);
        QCOMPARE(model.index(2, CivilCodeComparison::DifferenceColumn).data().toString(), u"-1/10"_s);
        QCOMPARE(model.index(2, CivilCodeComparison::DifferenceAmountColumn).data().toString(), u"-90,00"_s);
        QCOMPARE(model.index(0, 0).data(CivilCodeTableModel::PersonRole).toInt(), c.id(u"Hatice"_s));
        QVERIFY(model.index(0, 0).data(CivilCodeTableModel::ExplanationRole).toString().startsWith(u"TMK 499"_s));
        const QModelIndex total = model.index(4, CivilCodeComparison::CodeAmountColumn);
        QVERIFY(total.data(CivilCodeTableModel::TotalLineRole).toBool());
        QCOMPARE(total.data().toString(), u"900,00"_s);
        QCOMPARE(model.index(4, CivilCodeComparison::NameColumn).data().toString(), u"TOPLAM"_s);

        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        s.session.setEstate(u"2000"_s);
        QCOMPARE(reset.size(), 1);
        QCOMPARE(model.index(4, CivilCodeComparison::CodeAmountColumn).data().toString(), u"1.900,00"_s);
    }

    // The report carries the comparison only when asked for it.
    void report()
    {
        Session s(FamilyText::build(u"Muris:m* Hatice:f Ali:m"_s, u"Muris+Hatice Muris>Ali"_s));
        const QStringList plain = s.session.report(ResultReport::Kind::Summary);
        const QStringList with = s.session.report(ResultReport::Kind::Summary, ResultReport::Comparison::WithCivilCode);
        QCOMPARE(with.mid(0, plain.size()), plain);
        const QStringList section = with.mid(plain.size());
        QVERIFY(!plain.join(u'\n').contains(u"KANUN"_s));
        QVERIFY(section.contains(u"HANEFİ / KANUN (TMK): her kişinin payı"_s));
        // The wife: Hanafi 1/8, Code 1/4 (all reserved); of 900 lira.
        QVERIFY(section.contains(u"* Hatice — Hanımı"_s));
        QVERIFY(section.contains(
            u"    (Hanefi :1/8  12,50 %  112,50)  (Kanun :1/4  25,00 %  225,00)  (Saklı pay :1/4  225,00)  "
            u"(Fark :1/8  112,50)"_s));
        QVERIFY(section.contains(u"    TMK 499: sağ kalan eş; altsoyla birlikte mirasın dörtte biri"_s));
    }
};

QTEST_GUILESS_MAIN(TestCivilCodeComparison)
#include "tst_civilcodecomparison.moc"
