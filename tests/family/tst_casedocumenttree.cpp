#include "CaseGenerator.h"
#include "case/HeirSex.h"
#include "casefile/CaseDocument.h"
#include "family/CaseDocumentTree.h"
#include "family/HeirDerivation.h"
#include "storage/VarzunError.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Heirs as the command line writes them: "KOD[xADET][=KİŞİ][:BAYRAKLAR]", flags g (not Muslim), s (caused
// the death), a (adopted in), v (given away).
QList<QPair<CaseHeir, int>> heirs(const QString &text)
{
    static const QRegularExpression re(u"^(\\d+)(?:x(\\d+))?(?:=(\\d+))?(?::([gsav]+))?$"_s);
    QList<QPair<CaseHeir, int>> out;
    for (const QString &item : text.split(u' ', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = re.match(item);
        if (!m.hasMatch())
            qFatal("bad heir %s", qPrintable(item));
        CaseHeir h;
        h.kind = m.captured(1).toLongLong();
        const QString flags = m.captured(4);
        h.answers.Musluman = !flags.contains(u'g');
        h.answers.OlumSebep = flags.contains(u's');
        h.answers.EvAl = flags.contains(u'a');
        h.answers.EvVer = flags.contains(u'v');
        const int count = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
        for (int i = 0; i < count; ++i)
            out << qMakePair(h, m.captured(3).toInt());
    }
    return out;
}

// The first division's heirs, then each death as "PERSON|HEIRS" ("!PERSON|HEIRS": together with the
// previous death).
CaseDocument document(const QString &first, const QStringList &deaths = {})
{
    CaseDocument doc;
    for (const auto &h : heirs(first))
        doc.heirs << h.first;
    for (QString d : deaths) {
        DeathDocument death;
        death.simultaneous = d.startsWith(u'!');
        d.remove(0, death.simultaneous ? 1 : 0);
        death.deceasedPerson = d.section(u'|', 0, 0).toInt();
        for (const auto &h : heirs(d.section(u'|', 1))) {
            death.heirs << h.first;
            death.heirPersons << h.second;
        }
        doc.deaths << death;
    }
    return doc;
}

QString rowText(qint64 kind, const HeirAnswers &a)
{
    return u"%1%2%3%4%5"_s.arg(kind)
        .arg(a.Musluman ? u""_s : u":g"_s)
        .arg(a.OlumSebep ? u":s"_s : u""_s)
        .arg(a.EvAl ? u":a"_s : u""_s)
        .arg(a.EvVer ? u":v"_s : u""_s);
}

QStringList sorted(QStringList l)
{
    std::sort(l.begin(), l.end());
    return l;
}

QStringList derivedRows(const CaseTree &tree, int deceased)
{
    QStringList out;
    for (const DerivedHeir &h : HeirDerivation::derive(tree.family, deceased, tree.context()).heirs)
        out << rowText(h.kind, h.answers);
    return sorted(out);
}

QStringList documentRows(const QList<CaseHeir> &heirs)
{
    QStringList out;
    for (const CaseHeir &h : heirs)
        out << rowText(h.kind, h.answers);
    return sorted(out);
}

// Every division derived from the tree gives the document's rows; the heirs' persons are the
// document's persons.
void checkEveryDivision(const CaseDocument &doc, const CaseTree &tree)
{
    QCOMPARE(tree.firstHeirs.size(), doc.heirs.size());
    QCOMPARE(derivedRows(tree, tree.firstDeceased), documentRows(doc.heirs));
    QCOMPARE(tree.laterDeceased.size(), doc.deaths.size());
    for (qsizetype k = 0; k < doc.deaths.size(); ++k) {
        QCOMPARE(derivedRows(tree, tree.laterDeceased[k]), documentRows(doc.deaths[k].heirs));
        QCOMPARE(tree.laterHeirs[k].size(), doc.deaths[k].heirs.size());
    }
    // Each heir of a division is a person the derivation gives a row of his kind.
    const auto check = [&tree](int deceased, const QList<int> &persons, const QList<CaseHeir> &heirs) {
        const Derivation d = HeirDerivation::derive(tree.family, deceased, tree.context());
        for (qsizetype i = 0; i < heirs.size(); ++i) {
            QVERIFY(std::any_of(d.heirs.cbegin(), d.heirs.cend(), [&](const DerivedHeir &h) {
                return h.person == persons[i] && h.kind == heirs[i].kind;
            }));
        }
    };
    check(tree.firstDeceased, tree.firstHeirs, doc.heirs);
    for (qsizetype k = 0; k < doc.deaths.size(); ++k)
        check(tree.laterDeceased[k], tree.laterHeirs[k], doc.deaths[k].heirs);
}

int overrides(const CaseTree &tree)
{
    int n = 0;
    for (const Person &p : tree.family.persons)
        n += int(p.listed.size());
    return n;
}

} // namespace

// Cases of the flat lists, with heirs who died before the division, opened as family trees.
class TestCaseDocumentTree : public QObject
{
    Q_OBJECT
private slots:
    void successiveDeaths_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("deaths");
        QTest::addColumn<int>("overrides"); // rows the ties cannot give, kept as the lists said
        QTest::newRow("son dies, widow and sister") << u"16 14"_s << QStringList{u"1|5 11=2"_s} << 0;
        QTest::newRow("three sons, one dies") << u"16x3"_s << QStringList{u"3|10=1 10=2"_s} << 0;
        QTest::newRow("husband dies, four sons") << u"4 10x2"_s << QStringList{u"1|16x4"_s} << 0;
        QTest::newRow("a chain of three deaths") << u"5 16 14"_s << QStringList{u"2|7=1 11=3"_s, u"3|4 7=1"_s} << 0;
        QTest::newRow("dead daughter's mother is the widow") << u"5 14 6"_s << QStringList{u"2|7=1 1=3"_s} << 0;
        QTest::newRow("distant kindred") << u"16"_s << QStringList{u"1|35 36"_s} << 0;
        QTest::newRow("together, in an unknown order") << u"16x2 14"_s << QStringList{u"1|11=3"_s, u"!2|11=3"_s} << 0;
        // Answers as facts: only the son adopted in has no tie that makes him an heir.
        QTest::newRow("answers") << u"16:a 14:v 6:s 10:g 13"_s << QStringList{} << 1;
        // The dead son's son is the first deceased's son's son too, whom the first list left out.
        QTest::newRow("a dead heir's heir barred") << u"16x2"_s << QStringList{u"1|16 10=2"_s} << 1;
        // A full sister of the dead son who is missing from the father's list, and the father's
        // daughter, the son's paternal sister, missing from the son's.
        QTest::newRow("an unlinked sister") << u"5 16 14"_s << QStringList{u"2|7 11"_s} << 2;
        // The daughter is Muslim in her father's division and not in her brother's.
        QTest::newRow("answers that differ") << u"16 14"_s << QStringList{u"1|11=2:g"_s} << 1;
        // The dead son's father is the first deceased; a new father is no place in the tree.
        QTest::newRow("a second father") << u"16"_s << QStringList{u"1|6"_s} << 1;
    }
    void successiveDeaths()
    {
        QFETCH(QString, first);
        QFETCH(QStringList, deaths);
        const CaseDocument doc = document(first, deaths);
        const CaseTree tree = CaseDocumentTree::build(doc);
        checkEveryDivision(doc, tree);
        QTEST(overrides(tree), "overrides");
        // A person is the same person in every division: the dead are those the document says.
        for (qsizetype k = 0; k < doc.deaths.size(); ++k) {
            const int dead = tree.laterDeceased[k];
            QVERIFY(tree.family.person(dead)->laterDeathRank > 0);
        }
    }

    // Where the heirs of the chain of three deaths went, and what the tree says of them.
    void chainOfDeaths()
    {
        CaseDocument doc = document(u"5 16 14"_s, {u"2|7=1 11=3"_s, u"3|4 7=1"_s});
        doc.particulars.AdiSoyadi = u"Ahmet"_s;
        const CaseTree tree = CaseDocumentTree::build(doc);
        const int widow = tree.firstHeirs[0], son = tree.firstHeirs[1], daughter = tree.firstHeirs[2];
        QCOMPARE(tree.laterDeceased, (QList<int>{son, daughter}));
        QCOMPARE(tree.laterHeirs[0], (QList<int>{widow, daughter}));
        QCOMPARE(tree.laterHeirs[1][1], widow);
        const Person &husband = *tree.family.person(tree.laterHeirs[1][0]);
        QCOMPARE(husband.name, u"Kızı → Kocası"_s);
        QCOMPARE(tree.family.person(tree.firstDeceased)->name, u"Ahmet"_s);
        QCOMPARE(tree.family.person(son)->laterDeathRank, 1);
        QCOMPARE(tree.family.person(daughter)->laterDeathRank, 2);
        // The daughter's husband is her father's son-in-law, and the dead son her brother who died before.
        const Derivation hers = HeirDerivation::derive(tree.family, daughter, tree.context());
        const auto it =
            std::find_if(hers.others.cbegin(), hers.others.cend(), [son](const NotHeir &n) { return n.person == son; });
        QVERIFY(it != hers.others.cend());
        QCOMPARE(it->presence, Presence::DiedBefore);
        QCOMPARE(it->relation, u"(AB) Erkek Kardeşi"_s);
        const Derivation his = HeirDerivation::derive(tree.family, tree.firstDeceased, tree.context());
        QCOMPARE(his.relationOf(husband.id), u"Kızının Kocası"_s);
        QVERIFY(std::all_of(tree.family.persons.cbegin(), tree.family.persons.cend(),
                            [](const Person &p) { return !p.placeholder; }));
    }

    // A list left out of a division: the person is listed as no heir of it, with the reason.
    void overrideIsShown()
    {
        const CaseDocument doc = document(u"5 16 14"_s, {u"2|7 11"_s});
        const CaseTree tree = CaseDocumentTree::build(doc);
        const int sister = tree.laterHeirs[0][1];
        const Derivation first = HeirDerivation::derive(tree.family, tree.firstDeceased, tree.context());
        const auto it = std::find_if(first.others.cbegin(), first.others.cend(),
                                     [sister](const NotHeir &n) { return n.person == sister; });
        QVERIFY(it != first.others.cend());
        QCOMPARE(it->why, NotHeirReason::NotListed);
        QCOMPARE(it->relation, u"Kızı"_s);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("deaths");
        QTest::newRow("death of nobody") << u"16"_s << QStringList{u"2|16"_s};
        QTest::newRow("dies twice") << u"16 14"_s << QStringList{u"1|11=2"_s, u"1|16"_s};
        QTest::newRow("link to a later person") << u"16 14"_s << QStringList{u"1|5 16=4"_s};
        QTest::newRow("unknown kind") << u"26"_s << QStringList{};
    }
    void refusals()
    {
        QFETCH(QString, first);
        QFETCH(QStringList, deaths);
        QVERIFY_THROWS_EXCEPTION(VarzunError, CaseDocumentTree::build(document(first, deaths)));
    }

    // Random flat lists, with now and then a death whose heirs are new persons, open as trees that give
    // them back; with one division, only an heir adopted in needs his row kept as listed.
    void randomLists()
    {
        CaseGenerator generator(20240613);
        CaseGenerator deaths(77);
        for (int i = 0; i < 400; ++i) {
            const QString first = generator.next().heirs;
            CaseDocument doc = document(first);
            const CaseTree alone = CaseDocumentTree::build(doc);
            checkEveryDivision(doc, alone);
            if (QTest::currentTestFailed())
                return qWarning("%s", qPrintable(first));
            for (const Person &p : alone.family.persons) {
                if (p.listed.isEmpty())
                    continue;
                QCOMPARE(p.listed.size(), 1);
                QVERIFY2(p.listed[0].rows.size() == 1 && p.listed[0].rows[0].answers.EvAl, qPrintable(first));
            }
            if (i % 3 != 0)
                continue;
            // The first heir dies, and then the last of his.
            DeathDocument death;
            death.deceasedPerson = 1;
            for (const auto &h : heirs(deaths.next().heirs)) {
                death.heirs << h.first;
                death.heirPersons << 0;
            }
            doc.deaths << death;
            if (!death.heirs.isEmpty()) {
                DeathDocument next;
                next.deceasedPerson = int(doc.heirs.size() + death.heirs.size());
                for (const auto &h : heirs(deaths.next().heirs)) {
                    next.heirs << h.first;
                    next.heirPersons << 0;
                }
                doc.deaths << next;
            }
            const CaseTree tree = CaseDocumentTree::build(doc);
            checkEveryDivision(doc, tree);
            if (QTest::currentTestFailed())
                return qWarning("%s and deaths", qPrintable(first));
        }
    }
};

QTEST_GUILESS_MAIN(TestCaseDocumentTree)
#include "tst_casedocumenttree.moc"
