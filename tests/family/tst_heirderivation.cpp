/*
 * Tests HeirDerivation::derive, which reads a family tree and returns a Derivation. The Derivation
 * holds the heir rows (person, catalogue kind, answers and supposition flags), the relatives who
 * are not heirs with a reason, and a relation name per person. Each test builds a small tree with
 * FamilyBuilder, creating the deceased first so that the default deceased of 1 in derive is right.
 * The rows and others helpers flatten the result into strings so whole lists can be compared at
 * once, order included. kindPaths ties each catalogue kind to a tree, and faults that a row
 * depends on must throw VarzunError.
 */
#include "FamilyBuilder.h"
#include "case/HeirCatalogue.h"
#include "family/HeirDerivation.h"
#include "storage/VarzunError.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Registered so that addColumn and QFETCH can carry these enums as test data, as presence_data
// does with Presence.
Q_DECLARE_METATYPE(Presence)
Q_DECLARE_METATYPE(NotHeirReason)

namespace {

// Each kind of the catalogue as the path from the deceased its name spells (FamilyBuilder::path), worked
// out from the names by hand. "husband" and "wife" marry the deceased.
struct KindPath
{
    // The catalogue identifier, matched against HeirKind::MurisID in everyKindHasATree.
    qint64 kind;
    // Space-separated steps read by FamilyBuilder::path; buildKind handles the two marriage words
    // before path is reached.
    const char16_t *path;
};

// The entries are not in kind order (102 and 103 come before 80), and nothing sorts them. In
// everyKindHasATree, a kind missing from the catalogue makes the size comparison fail, while a
// duplicate entry would be absorbed by the set.
const KindPath kindPaths[] = {
    {1, u"F F"},       {2, u"F M"},       {3, u"M M"},       {4, u"husband"},   {5, u"wife"},       {6, u"F"},
    {7, u"M"},         {8, u"A:s"},       {9, u"A:d"},       {10, u"AB:s"},     {11, u"AB:d"},      {12, u"B:s"},
    {13, u"B:d"},      {14, u"d"},        {15, u"s d"},      {16, u"s"},        {17, u"s s"},       {18, u"s s s"},
    {19, u"s s d"},    {20, u"F AB:s"},   {21, u"F B:s"},    {22, u"F AB:s s"}, {23, u"F B:s s"},   {24, u"AB:s s"},
    {25, u"B:s s"},    {30, u"d s"},      {31, u"d d"},      {32, u"s d s"},    {33, u"s d d"},     {34, u"d s s"},
    {35, u"d s d"},    {36, u"d d s"},    {37, u"d d d"},    {50, u"M F"},      {51, u"F M F"},     {52, u"M F F"},
    {53, u"M F M"},    {54, u"M M F"},    {60, u"A:s s"},    {61, u"A:s d"},    {62, u"A:d s"},     {63, u"A:d d"},
    {64, u"AB:s d"},   {65, u"AB:d s"},   {66, u"AB:d d"},   {67, u"B:s d"},    {68, u"B:d s"},     {69, u"B:d d"},
    {70, u"F A:s"},    {71, u"F AB:d"},   {72, u"F B:d"},    {73, u"F A:d"},    {74, u"M AB:s"},    {75, u"M B:s"},
    {76, u"M A:s"},    {77, u"M AB:d"},   {78, u"M B:d"},    {79, u"M A:d"},    {102, u"F AB:s d"}, {103, u"F B:s d"},
    {80, u"F A:s s"},  {81, u"F A:s d"},  {82, u"F AB:d s"}, {83, u"F AB:d d"}, {84, u"F B:d s"},   {85, u"F B:d d"},
    {86, u"F A:d s"},  {87, u"F A:d d"},  {90, u"M AB:s s"}, {91, u"M AB:s d"}, {92, u"M B:s s"},   {93, u"M B:s d"},
    {94, u"M A:s s"},  {95, u"M A:s d"},  {96, u"M AB:d s"}, {97, u"M AB:d d"}, {98, u"M B:d s"},   {99, u"M B:d d"},
    {100, u"M A:d s"}, {101, u"M A:d d"},
};

// The deceased (person 1, a man unless a husband is wanted), dead on 1 January 2020, and one relative
// along the path; returns the relative.
int buildKind(FamilyBuilder &b, const QString &path)
{
    // The deceased is a woman only for the husband path, so that the marriage below pairs a man
    // with a woman; refusals shows that a marriage against the sexes throws.
    const int d = b.person(path == u"husband"_s ? Sex::Female : Sex::Male, u"Muris"_s, u"1 JAN 2020"_s);
    if (path == u"husband"_s) {
        // marry takes the man first and the woman second, as every call in this file does.
        const int h = b.man();
        b.marry(h, d);
        return h;
    }
    if (path == u"wife"_s) {
        const int w = b.woman();
        b.marry(d, w);
        return w;
    }
    // Every other kind is walked from the deceased, and the last person made along the path is the
    // single heir that eachKind expects.
    return b.path(d, path);
}

// The same deceased goes both to derive and to b.context, so the family and its context describe
// one death.
Derivation derive(const FamilyBuilder &b, int deceased = 1)
{
    return HeirDerivation::derive(b.family, deceased, b.context(deceased));
}

// Keeps the order of d.heirs, so comparing the lists also checks the order the derivation emits; a
// person of two kinds yields two strings.
QStringList rows(const Derivation &d)
{
    QStringList out;
    for (const DerivedHeir &h : d.heirs)
        out << u"%1:%2"_s.arg(h.person).arg(h.kind);
    return out;
}

// The same flattening for non-heirs, with the relation text in place of a kind.
QStringList others(const Derivation &d)
{
    QStringList out;
    for (const NotHeir &n : d.others)
        out << u"%1 %2"_s.arg(n.person).arg(n.relation);
    return out;
}

// Returns a pointer into d.others that is valid only while d lives, with the first match winning.
// nullptr means the person is not listed at all, which several tests check for on purpose.
const NotHeir *other(const Derivation &d, int person)
{
    for (const NotHeir &n : d.others) {
        if (n.person == person)
            return &n;
    }
    return nullptr;
}

} // namespace

// The heir rows of a deceased read from the family tree: the kind of each relative, the answers, and
// the relatives who are not heirs with their reasons.
class TestHeirDerivation : public QObject
{
    Q_OBJECT
private slots:
    // A tree per kind of the catalogue, deriving that kind alone; the persons on the way died before.
    void eachKind_data()
    {
        // Every kind in the table must be found in the catalogue, because find's result is
        // dereferenced for the row name.
        QTest::addColumn<qint64>("kind");
        QTest::addColumn<QString>("path");
        for (const KindPath &k : kindPaths) {
            QTest::newRow(qPrintable(u"%1 %2"_s.arg(k.kind).arg(HeirCatalogue::find(k.kind)->listName.simplified())))
                << k.kind << QString::fromUtf16(k.path);
        }
    }
    // For example, the path "s s d" must come out as the single row of kind 19 for the last person
    // created.
    void eachKind()
    {
        QFETCH(qint64, kind);
        QFETCH(QString, path);
        FamilyBuilder b;
        const int relative = buildKind(b, path);
        const Derivation d = derive(b);
        QCOMPARE(rows(d), QStringList{u"%1:%2"_s.arg(relative).arg(kind)});
        // A plain tree sets no answer flag.
        QCOMPARE(d.heirs[0].answers, HeirAnswers{});
        // The relation name of the heir equals the catalogue's result name for that kind.
        QCOMPARE(d.relationOf(relative), HeirCatalogue::find(kind)->resultName);
        // Everybody else met on the way died before the deceased.
        QCOMPARE(d.others.size(), b.family.persons.size() - 2);
        for (const NotHeir &n : d.others) {
            QCOMPARE(n.why, NotHeirReason::Presence);
            QCOMPARE(n.presence, Presence::DiedBefore);
        }
    }

    // The contains loop catches a catalogue kind without a tree and names it by its list name; the
    // size comparison then catches a table kind the catalogue does not have.
    void everyKindHasATree()
    {
        QSet<qint64> covered;
        for (const KindPath &k : kindPaths)
            covered.insert(k.kind);
        for (const HeirKind &k : HeirCatalogue::kinds())
            QVERIFY2(covered.contains(k.MurisID), qPrintable(k.listName));
        QCOMPARE(covered.size(), HeirCatalogue::kinds().size());
    }

    // Which parents a brother shares decides his line; a child born outside marriage shares only the
    // mother.
    void siblingLines()
    {
        FamilyBuilder b;
        const int d = b.man(u"Muris"_s, u"1 JAN 2020"_s);
        // A year-only death long before marks persons who died before the deceased; the
        // step-parents exist only to give the half-brothers their other parent.
        const int f = b.man(u"Baba"_s, u"2000"_s), m = b.woman(u"Anne"_s, u"2000"_s);
        const int m2 = b.woman(u"Üvey anne"_s, u"2000"_s), f2 = b.man(u"Üvey baba"_s, u"2000"_s);
        b.child(f, d);
        b.child(m, d);
        const int full = b.man(), paternal = b.man(), maternal = b.man(), bornOutside = b.woman(), stranger = b.man();
        // full shares both parents, paternal shares the father with a stepmother, and maternal
        // shares the mother with a stepfather.
        b.child(f, full);
        b.child(m, full);
        b.child(f, paternal);
        b.child(m2, paternal);
        b.child(f2, maternal);
        b.child(m, maternal);
        // The true flag marks the father's tie as outside marriage, so this sister counts through
        // her mother alone and comes out as kind 9 rather than kind 11.
        b.child(f, bornOutside, ParentTieKind::Blood, true);
        b.child(m, bornOutside);
        // The stranger's only link is an outside-marriage father, and his mother is the
        // stepmother, so he shares no counted parent and gets no relation at all.
        b.child(f, stranger, ParentTieKind::Blood, true);
        b.child(m2, stranger);
        const Derivation dv = derive(b);
        // Catalogue order: (A) brother, (A) sister, (AB) brother, (B) brother.
        QCOMPARE(rows(dv), (QStringList{u"%1:8"_s.arg(maternal), u"%1:9"_s.arg(bornOutside), u"%1:10"_s.arg(full),
                                        u"%1:12"_s.arg(paternal)}));
        QVERIFY(!dv.relations.contains(stranger));

        // The deceased himself born outside marriage has no father under these rules: his father's
        // children by his mother are his maternal brothers, the others no relatives.
        b.family.parentTies.removeIf([&](const ParentTie &t) { return t.parent == f && t.child == d; });
        b.child(f, d, ParentTieKind::Blood, true);
        const Derivation outside = derive(b);
        // full now shares only the mother and falls from kind 10 to kind 8, ahead of maternal, who
        // has the same kind. paternal, who shares only the father, drops out along with the father
        // himself.
        QCOMPARE(rows(outside),
                 (QStringList{u"%1:8"_s.arg(full), u"%1:8"_s.arg(maternal), u"%1:9"_s.arg(bornOutside)}));
        QVERIFY(!outside.relations.contains(f));
        QVERIFY(!outside.relations.contains(paternal));
    }

    // A wife who is also the daughter of the father's full brother is two rows.
    void personOfTwoKinds()
    {
        FamilyBuilder b;
        const int d = b.man(u"Muris"_s, u"1 JAN 2020"_s);
        // The path "F AB:s d" is kind 102 in the table.
        const int cousin = b.path(d, u"F AB:s d"_s);
        b.marry(d, cousin);
        const Derivation dv = derive(b);
        // Kind 5 comes before kind 102 in the rows.
        QCOMPARE(rows(dv), (QStringList{u"%1:5"_s.arg(cousin), u"%1:102"_s.arg(cousin)}));
        // relationOf gives a single name even for a person with two rows, and here it is the
        // spouse relation.
        QCOMPARE(dv.relationOf(cousin), u"Hanımı"_s);
    }

    // Standing marriages at the death make spouses; a divorce or annulment before it does not, one
    // certainly after it leaves the marriage standing, and a marriage certainly after it is none.
    void marriages()
    {
        FamilyBuilder b;
        const int d = b.man(u"Muris"_s, u"1 JAN 2020"_s);
        const int before = b.woman(), after = b.woman(), annulled = b.woman(), later = b.woman(), standing = b.woman(),
                  sameYear = b.woman();
        // Divorced long before the death: not an heir, but listed as a divorced wife with
        // NotHeirReason::Divorced.
        b.marry(d, before, MarriageState::Divorced, u"1990"_s, u"2010"_s);
        // A divorce in a month after the death month is certainly after it, so the marriage stood
        // and she is an heir.
        b.marry(d, after, MarriageState::Divorced, u"1995"_s, u"MAR 2020"_s);
        b.marry(d, annulled, MarriageState::Annulled);
        // A marriage begun in a later year is no marriage at the death, and she does not appear in
        // others either.
        b.marry(d, later, MarriageState::Standing, u"2021"_s);
        b.marry(d, standing);
        // A divorce in the death year cannot be ordered after a death on the first day of that
        // year, so it counts as before the death.
        b.marry(d, sameYear, MarriageState::Divorced, {}, u"2020"_s);
        const Derivation dv = derive(b);
        QCOMPARE(rows(dv), (QStringList{u"%1:5"_s.arg(after), u"%1:5"_s.arg(standing)}));
        QCOMPARE(others(dv),
                 (QStringList{u"%1 Boşandığı Hanımı"_s.arg(before), u"%1 Evliliği Feshedilen Hanımı"_s.arg(annulled),
                              u"%1 Boşandığı Hanımı"_s.arg(sameYear)}));
        QCOMPARE(other(dv, before)->why, NotHeirReason::Divorced);
        QCOMPARE(other(dv, annulled)->why, NotHeirReason::Annulled);
    }

    // The answers read from the tree: a killing of this deceased, a blood child given away, a religion
    // on the other side from the deceased's (no religion shares it; a deceased without one is Muslim).
    void answers_data()
    {
        QTest::addColumn<Religion>("deceasedReligion");
        // The expected Musluman flags of three sons, whose religions are Other, Unspecified and
        // Muslim.
        QTest::addColumn<QList<bool>>("muslim"); // other, unspecified, Muslim
        QTest::newRow("Muslim deceased") << Religion::Unspecified << QList<bool>{false, true, true};
        // With a non-Muslim deceased the flags flip: the Other son reads true and the Muslim son
        // false. The unspecified son reads true in both rows, since no religion shares either
        // side.
        QTest::newRow("non-Muslim deceased") << Religion::Other << QList<bool>{true, true, false};
    }
    void answers()
    {
        QFETCH(Religion, deceasedReligion);
        QFETCH(QList<bool>, muslim);
        FamilyBuilder b;
        const int d = b.man(u"Muris"_s, u"1 JAN 2020"_s);
        b[d].religion = deceasedReligion;
        // Six sons of the deceased, each made through the path "s".
        const int killer = b.path(d, u"s"_s), killedAnother = b.path(d, u"s"_s), givenAway = b.path(d, u"s"_s);
        const int nonMuslim = b.path(d, u"s"_s), unspecified = b.path(d, u"s"_s), muslimSon = b.path(d, u"s"_s);
        const int adopter = b.man(), adopted = b.woman(), stranger = b.man();
        // Only a killing whose victim is this deceased sets OlumSebep; killedAnother killed the
        // stranger.
        b.family.killings << Killing{killer, d} << Killing{killedAnother, stranger};
        // Another parent's adoptive tie to a blood son marks that son as given away (EvVer).
        b.child(adopter, givenAway, ParentTieKind::Adoptive);
        // The deceased's own adoptive child is not an heir, and no son gets EvAl.
        b.child(d, adopted, ParentTieKind::Adoptive);
        b[nonMuslim].religion = Religion::Other;
        b[muslimSon].religion = Religion::Muslim;
        const Derivation dv = derive(b);
        QHash<int, HeirAnswers> a;
        for (const DerivedHeir &h : dv.heirs)
            a.insert(h.person, h.answers);
        // Six rows, one per son; the adopted child adds none.
        QCOMPARE(a.size(), 6);
        QVERIFY(a[killer].OlumSebep);
        QVERIFY(!a[killedAnother].OlumSebep);
        QVERIFY(a[givenAway].EvVer);
        QCOMPARE(QList<bool>({a[nonMuslim].Musluman, a[unspecified].Musluman, a[muslimSon].Musluman}), muslim);
        for (const HeirAnswers &x : std::as_const(a))
            QVERIFY(!x.EvAl);
        QCOMPARE(other(dv, adopted)->why, NotHeirReason::Adopted);
        QCOMPARE(other(dv, adopted)->relation, u"Evlatlığı"_s);
        // The adopter of the given-away son is no relative of the deceased and is absent from
        // others.
        QVERIFY(!other(dv, adopter));
    }

    // Who was alive at the death: a son whose death cannot be ordered against it, one born after it.
    void presence_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("death");
        QTest::addColumn<bool>("deadNoDate");
        QTest::addColumn<Presence>("expected");
        QTest::addColumn<QString>("relation");
        // A relative who outlived the deceased is Living; the Living branch below expects kind 16,
        // which holds only because this row uses the path "s".
        QTest::newRow("died later") << u"s"_s << QString() << u"3 JAN 2020"_s << false << Presence::Living << u"Oğlu"_s;
        // A death on the same day, or one known only by the year of the death, cannot be ordered
        // against it.
        QTest::newRow("died the same day")
            << u"s"_s << QString() << u"1 JAN 2020"_s << false << Presence::DeathOrderUnknown << u"Oğlu"_s;
        QTest::newRow("died that year") << u"d"_s << QString() << u"2020"_s << false << Presence::DeathOrderUnknown
                                        << u"Kızı"_s;
        QTest::newRow("died, no date") << u"s"_s << QString() << QString() << true << Presence::DeathOrderUnknown
                                       << u"Oğlu"_s;
        // A grandson born after the death is not an heir (BornAfter).
        QTest::newRow("born after") << u"s s"_s << u"5 MAY 2020"_s << QString() << false << Presence::BornAfter
                                    << u"Oğlunun Oğlu"_s;
        // A birth in the death month cannot be ordered against a death on the first of that month.
        QTest::newRow("born that month") << u"s d"_s << u"JAN 2020"_s << QString() << false
                                         << Presence::BirthOrderUnknown << u"Oğlunun Kızı"_s;
        // A brother born long ago with no death recorded is presumed dead.
        QTest::newRow("born 1905") << u"AB:s"_s << u"1905"_s << QString() << false << Presence::PresumedDead
                                   << u"(AB) Erkek Kardeşi"_s;
    }
    void presence()
    {
        QFETCH(QString, path);
        QFETCH(QString, birth);
        QFETCH(QString, death);
        QFETCH(bool, deadNoDate);
        QFETCH(Presence, expected);
        QFETCH(QString, relation);
        FamilyBuilder b;
        const int d = b.man(u"Muris"_s, u"1 JAN 2020"_s);
        const int r = b.path(d, path);
        b[r].birth = GenealogyDate::parse(birth);
        b[r].death = GenealogyDate::parse(death);
        // dead without a date means the relative is known to have died but cannot be ordered
        // against the deceased.
        b[r].dead = deadNoDate;
        const Derivation dv = derive(b);
        if (expected == Presence::Living) {
            QCOMPARE(rows(dv), QStringList{u"%1:16"_s.arg(r)});
            return;
        }
        QVERIFY(rows(dv).isEmpty());
        const NotHeir *n = other(dv, r);
        QVERIFY(n);
        QCOMPARE(n->why, NotHeirReason::Presence);
        QCOMPARE(n->presence, expected);
        QCOMPARE(n->relation, relation);
        // The reason text is the one LifeAtDeath::reason gives for the same presence.
        QCOMPARE(n->reason, LifeAtDeath::reason(expected));
    }

    // The relatives by marriage of the first degree, adopted children and a child born outside marriage
    // are listed with their relation and the reason.
    void relativesWhoAreNotHeirs()
    {
        FamilyBuilder b;
        const int d = b.man(u"Muris"_s, u"1 JAN 2020"_s);
        const int wife = b.woman(), son = b.man(), daughter = b.woman();
        b.marry(d, wife);
        b.child(d, son);
        // The son is also the wife's son, while the daughter is the deceased's alone; the wife and
        // both children are heirs.
        b.child(wife, son);
        b.child(d, daughter);
        const int sonsWife = b.woman(), daughtersHusband = b.man(), wifesFather = b.man(), wifesSon = b.man(),
                  wifesFormer = b.man({}, u"2000"_s);
        b.marry(son, sonsWife);
        b.marry(daughtersHusband, daughter);
        b.child(wifesFather, wife);
        b.child(wifesFormer, wifesSon);
        b.child(wife, wifesSon);
        const int father = b.path(d, u"F"_s), mother = b.path(d, u"M"_s);
        // The parents died before and are listed with DiedBefore, not as heirs.
        b[father].death = b[mother].death = GenealogyDate::parse(u"2000"_s);
        const int stepmother = b.woman();
        b.marry(father, mother);
        // The father's second marriage makes a stepmother, who is listed as an in-law.
        b.marry(father, stepmother);
        const int adopted = b.man(), outside = b.woman();
        b.child(d, adopted, ParentTieKind::Adoptive);
        b.child(d, outside, ParentTieKind::Blood, true);
        const Derivation dv = derive(b);
        QCOMPARE(rows(dv), (QStringList{u"%1:5"_s.arg(wife), u"%1:14"_s.arg(daughter), u"%1:16"_s.arg(son)}));
        // The in-laws come first, then the parents and stepmother, then the adopted and
        // outside-marriage children.
        QCOMPARE(others(dv),
                 (QStringList{u"%1 Oğlunun Hanımı"_s.arg(sonsWife), u"%1 Kızının Kocası"_s.arg(daughtersHusband),
                              u"%1 Hanımının Babası"_s.arg(wifesFather), u"%1 Hanımının Oğlu"_s.arg(wifesSon),
                              u"%1 Babası"_s.arg(father), u"%1 Annesi"_s.arg(mother),
                              u"%1 Babasının Hanımı"_s.arg(stepmother), u"%1 Evlatlığı"_s.arg(adopted),
                              u"%1 Kızı (evlilik dışı)"_s.arg(outside)}));
        QCOMPARE(other(dv, sonsWife)->why, NotHeirReason::InLaw);
        QCOMPARE(other(dv, stepmother)->why, NotHeirReason::InLaw);
        QCOMPARE(other(dv, father)->presence, Presence::DiedBefore);
        QCOMPARE(other(dv, outside)->why, NotHeirReason::OutsideMarriage);
        QCOMPARE(other(dv, adopted)->reason, HeirDerivation::reasonText(NotHeirReason::Adopted));
        // The wife's former husband is two steps away by marriage, past the first degree, and is
        // left out.
        QVERIFY(!other(dv, wifesFormer));
    }

    // Heirs by the Hanafi rules whom the 80 kinds do not reach are listed by name, never dropped.
    void beyondTheCatalogue_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("relation");
        // Each path goes one step past the table; for example "s s s s" lies beyond kind 18's "s s
        // s", and "F M F F" lies above kind 51's "F M F".
        QTest::newRow("great-great-grandson") << u"s s s s"_s << u"Oğlunun Oğlunun Oğlunun Oğlu"_s;
        QTest::newRow("great-great-granddaughter by a daughter") << u"d s d d"_s << u"Kızının Oğlunun Kızının Kızı"_s;
        QTest::newRow("brother's son's son") << u"AB:s s s"_s << u"(AB) Erkek Kardeşinin Oğlunun Oğlu"_s;
        QTest::newRow("cousin's son") << u"F AB:s s s"_s << u"(AB) Amcasının Oğlunun Oğlu"_s;
        QTest::newRow("maternal aunt's grandson") << u"M A:d d s"_s << u"(A) Teyzesinin Kızının Oğlu"_s;
        QTest::newRow("great-grandfather") << u"F F F"_s << u"Babasının Babasının Babası"_s;
        QTest::newRow("true great-grandmother") << u"F F M"_s << u"Babasının Babasının Annesi"_s;
        QTest::newRow("father's mother's mother") << u"F M M"_s << u"Babasının Annesinin Annesi"_s;
        QTest::newRow("mother's mother's mother") << u"M M M"_s << u"Annesinin Annesinin Annesi"_s;
        QTest::newRow("above a reached great-grandfather") << u"F M F F"_s << u"Babasının Annesinin Babasının Babası"_s;
        QTest::newRow("father's paternal uncle") << u"F F B:s"_s << u"Babasının (B) Amcası"_s;
        QTest::newRow("mother's aunt") << u"M M AB:d"_s << u"Annesinin (AB) Teyzesi"_s;
    }
    void beyondTheCatalogue()
    {
        QFETCH(QString, path);
        QFETCH(QString, relation);
        FamilyBuilder b;
        const int d = b.man(u"Muris"_s, u"1 JAN 2020"_s);
        const int r = b.path(d, path);
        Derivation dv = derive(b);
        QVERIFY(dv.heirs.isEmpty());
        const NotHeir *n = other(dv, r);
        QVERIFY(n);
        QCOMPARE(n->why, NotHeirReason::NotReached);
        QCOMPARE(n->relation, relation);
        // Dead, he is nobody's concern.
        b[r].death = GenealogyDate::parse(u"2000"_s);
        // Once the relative is dead, he leaves others but relationOf still names him.
        dv = derive(b);
        QVERIFY(!other(dv, r));
        QCOMPARE(dv.relationOf(r), relation);
    }

    // Faults a row depends on are refused, naming the persons.
    void refusals_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("named");
        // A named person appears as "name (n. kişi)", where n is the order of creation, so the
        // deceased is 1 and the first relative is 2.
        QTest::newRow("two living husbands") << u"husbands"_s << QStringList{u"Ali (2. kişi)"_s, u"Veli (3. kişi)"_s};
        // Four wives pass; only the fifth, person 6, is named.
        QTest::newRow("a fifth wife") << u"wives"_s << QStringList{u"Hanım 5 (6. kişi)"_s};
        QTest::newRow("two blood fathers") << u"fathers"_s << QStringList{u"Ali (2. kişi)"_s, u"Veli (3. kişi)"_s};
        // The brother is person 5, after the deceased, father, mother and the other mother, and it
        // is his second blood mother that is refused.
        QTest::newRow("a brother with two mothers") << u"mothers"_s << QStringList{u"Kardeş (5. kişi)"_s};
        // A dead child of unknown sex links the deceased to a living grandson, whose kind depends
        // on that unknown sex.
        QTest::newRow("a link without sex") << u"link sex"_s << QStringList{u"Çocuk (2. kişi)"_s};
        // A living child of unknown sex is an heir whose kind cannot be chosen.
        QTest::newRow("an heir without sex") << u"heir sex"_s << QStringList{u"Çocuk (2. kişi)"_s};
        // The father is also the deceased's child, so the deceased is his own ancestor.
        QTest::newRow("his own ancestor") << u"cycle"_s << QStringList{u"Baba (2. kişi)"_s, u"Muris (1. kişi)"_s};
        QTest::newRow("a marriage against the sexes") << u"marriage"_s << QStringList{u"Ali (2. kişi)"_s};
    }
    void refusals()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, named);
        FamilyBuilder b;
        const int d = b.person(fault == u"husbands"_s ? Sex::Female : Sex::Male, u"Muris"_s, u"1 JAN 2020"_s);
        if (fault == u"husbands"_s) {
            b.marry(b.man(u"Ali"_s), d);
            b.marry(b.man(u"Veli"_s), d);
        } else if (fault == u"wives"_s) {
            for (int i = 1; i <= 5; ++i)
                b.marry(d, b.woman(u"Hanım %1"_s.arg(i)));
        } else if (fault == u"fathers"_s) {
            b.child(b.man(u"Ali"_s), d);
            b.child(b.man(u"Veli"_s), d);
        } else if (fault == u"mothers"_s) {
            const int f = b.man(u"Baba"_s, u"2000"_s), m = b.woman(u"Anne"_s, u"2000"_s);
            const int m2 = b.woman(u"Diğer"_s, u"2000"_s), brother = b.man(u"Kardeş"_s);
            b.child(f, d);
            b.child(m, d);
            b.child(f, brother);
            b.child(m, brother);
            b.child(m2, brother);
        } else if (fault == u"link sex"_s) {
            const int c = b.person(Sex::Unknown, u"Çocuk"_s, u"2000"_s);
            b.child(d, c);
            b.child(c, b.man(u"Torun"_s));
        } else if (fault == u"heir sex"_s) {
            b.child(d, b.person(Sex::Unknown, u"Çocuk"_s));
        } else if (fault == u"cycle"_s) {
            const int f = b.man(u"Baba"_s, u"2000"_s);
            b.child(f, d);
            b.child(d, f);
        } else if (fault == u"marriage"_s) {
            b.marry(b.man(u"Ali"_s), d); // the deceased, a man, as a wife
        }
        // derive must throw; reaching QFAIL means that it returned.
        try {
            derive(b);
            QFAIL("not refused");
        } catch (const VarzunError &e) {
            // Each expected name with its number must appear in the message, which is printed if
            // the check fails.
            for (const QString &n : named)
                QVERIFY2(e.message().contains(n), qPrintable(e.message()));
        }
    }

    // The same faults where no row depends on them are kept and ignored.
    void faultsElsewhereIgnored()
    {
        FamilyBuilder b;
        const int d = b.man(u"Muris"_s, u"1 JAN 2020"_s);
        const int son = b.path(d, u"s"_s);
        // A dead child of unknown sex without descendants, and a stranger with two fathers.
        b.child(d, b.person(Sex::Unknown, {}, u"2000"_s));
        const int stranger = b.man();
        b.child(b.man(), stranger);
        b.child(b.man(), stranger);
        // A living relative beyond the catalogue of unknown sex, and two strangers each the other's father.
        b.child(b.path(d, u"s s s"_s), b.person(Sex::Unknown));
        const int x = b.man(), y = b.man();
        b.child(x, y);
        b.child(y, x);
        // Someone else's two husbands.
        const int w = b.woman();
        b.marry(b.man(), w);
        b.marry(b.man(), w);
        const Derivation dv = derive(b);
        // Only the first row is checked: the derivation finished without throwing, and the son
        // leads.
        QCOMPARE(rows(dv).first(), u"%1:16"_s.arg(son));
    }

    // Heirs not yet known are derived at their place and flagged for the suppositions.
    void suppositions()
    {
        FamilyBuilder b;
        const int d = b.man(u"Muris"_s, u"1 JAN 2020"_s);
        // An unborn child of unknown sex is derived as a son (kind 16) with a daughter reading of
        // kind 14.
        const int unborn = b.person(Sex::Unknown);
        b.child(d, unborn);
        // A son whose sex is unsettled gets the same two readings but no unborn flag.
        b[unborn].unborn = true;
        const int hunsa = b.path(d, u"s"_s);
        b[hunsa].sexUnsettled = true;
        const int deadHunsa = b.path(d, u"d"_s);
        b[deadHunsa].sexUnsettled = true;
        // A dead daughter of unsettled sex gives no row herself, but her living daughter inherits
        // through her.
        b[deadHunsa].death = GenealogyDate::parse(u"2000"_s);
        const int granddaughter = b.woman();
        b.child(deadHunsa, granddaughter);
        const int missing = b.path(d, u"AB:s"_s);
        // A missing full brother keeps kind 10 and is flagged, with no sex reading.
        b[missing].missing = true;
        const Derivation dv = derive(b);
        QHash<int, DerivedHeir> by;
        for (const DerivedHeir &h : dv.heirs)
            by.insert(h.person, h);
        QCOMPARE(by.size(), 4);
        QCOMPARE(by[unborn].kind, 16);
        QVERIFY(by[unborn].unborn);
        // readAsMan names the person whose sex is read as male; here it is the heir himself.
        QCOMPARE(by[unborn].readAsMan, unborn);
        QCOMPARE(by[unborn].womanReadingKind, 14);
        QCOMPARE(by[hunsa].kind, 16);
        QCOMPARE(by[hunsa].readAsMan, hunsa);
        QCOMPARE(by[hunsa].womanReadingKind, 14);
        QVERIFY(!by[hunsa].unborn);
        // The daughter of a child of unsettled sex: a son's daughter, or a daughter's daughter.
        QCOMPARE(by[granddaughter].kind, 15);
        // The unsettled link is the dead parent, so readAsMan points at the parent, and the woman
        // reading is kind 31 ("d d").
        QCOMPARE(by[granddaughter].readAsMan, deadHunsa);
        QCOMPARE(by[granddaughter].womanReadingKind, 31);
        QCOMPARE(by[missing].kind, 10);
        QVERIFY(by[missing].missing);
        // A missing person of known sex has no sex to read, so readAsMan is 0.
        QCOMPARE(by[missing].readAsMan, 0);
    }

    // Rows an older case file's list fixed replace what the ties make.
    void listedRows()
    {
        FamilyBuilder b;
        const int d = b.man(u"Muris"_s, u"1 JAN 2020"_s);
        const int son = b.path(d, u"s"_s), daughter = b.path(d, u"d"_s), apart = b.man();
        // A list entry for this deceased with no kinds gives the son no row, and he is listed as
        // NotListed.
        b[son].listed << ListedHeirship{d, {}};
        HeirAnswers adoptedIn;
        adoptedIn.EvAl = true;
        // apart has no tie to the deceased at all, but the list gives him kind 16 with EvAl set,
        // and the row takes both from it.
        b[apart].listed << ListedHeirship{d, {{16, adoptedIn}}};
        // The entry is for another deceased, so it is ignored and the daughter keeps her derived
        // kind 14.
        b[daughter].listed << ListedHeirship{99, {}}; // another deceased's
        const Derivation dv = derive(b);
        // Listed rows are ordered among the derived ones by kind: 14 before 16.
        QCOMPARE(rows(dv), (QStringList{u"%1:14"_s.arg(daughter), u"%1:16"_s.arg(apart)}));
        QVERIFY(dv.heirs[1].listed);
        QCOMPARE(dv.heirs[1].answers, adoptedIn);
        QCOMPARE(other(dv, son)->why, NotHeirReason::NotListed);
    }
};

// Runs the tests under a core application without a GUI.
QTEST_GUILESS_MAIN(TestHeirDerivation)
#include "tst_heirderivation.moc"
