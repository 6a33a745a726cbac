#include "FamilyBuilder.h"
#include "family/FamilyLayout.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// No two boxes of a generation overlap: their centres stand a box width apart at least.
QString overlap(const FamilyLayout &l)
{
    for (const LayoutBox &a : l.boxes) {
        for (const LayoutBox &b : l.boxes) {
            if (a.person < b.person && a.generation == b.generation && std::abs(a.x - b.x) < 1.0 - 1e-9)
                return u"%1 and %2"_s.arg(a.person).arg(b.person);
        }
    }
    return {};
}

} // namespace

// The drawn tree's places around the deceased.
class FamilyLayoutTest : public QObject
{
    Q_OBJECT

    // The deceased with his parents, his father's father, a paternal uncle, a full brother with a son,
    // a wife and a former wife, a son and an adopted daughter; and a man tied to nobody.
    struct Sample
    {
        FamilyBuilder b;
        int deceased, father, mother, grandfather, uncle, brother, nephew, wife, former, son, daughter, stranger;
        Sample()
        {
            deceased = b.man(u"Muris"_s, u"2020"_s);
            father = b.man(u"Baba"_s, u"2000"_s);
            mother = b.woman(u"Anne"_s, u"2001"_s);
            grandfather = b.man(u"Dede"_s, u"1980"_s);
            uncle = b.man(u"Amca"_s);
            brother = b.man(u"Kardeş"_s);
            nephew = b.man(u"Yeğen"_s);
            wife = b.woman(u"Hanım"_s);
            former = b.woman(u"Eski"_s);
            son = b.man(u"Oğul"_s);
            daughter = b.woman(u"Kız"_s);
            stranger = b.man(u"Yabancı"_s);
            for (int child : {deceased, brother}) {
                b.child(father, child);
                b.child(mother, child);
            }
            b.child(grandfather, father);
            b.child(grandfather, uncle);
            b.child(brother, nephew);
            b.marry(deceased, wife);
            b.marry(deceased, former, MarriageState::Divorced);
            b.child(deceased, son);
            b.child(deceased, daughter, ParentTieKind::Adoptive);
        }
    };

private slots:
    void generationsAndSides()
    {
        const Sample s;
        const FamilyLayout l = FamilyLayout::of(s.b.family, s.deceased);
        const auto box = [&l](int person) { return l.boxOf(person); };
        QVERIFY(box(s.deceased));
        QCOMPARE(box(s.deceased)->generation, 0);
        QCOMPARE(box(s.deceased)->x, 0.0);
        const QList<QPair<int, int>> generations{{s.father, -1}, {s.mother, -1}, {s.grandfather, -2}, {s.uncle, -1},
                                                 {s.brother, 0}, {s.nephew, 1},  {s.wife, 0},         {s.former, 0},
                                                 {s.son, 1},     {s.daughter, 1}};
        for (const auto &[person, generation] : generations) {
            QVERIFY2(box(person), qPrintable(QString::number(person)));
            QCOMPARE(box(person)->generation, generation);
        }
        QCOMPARE(l.topGeneration, -2);
        QCOMPARE(l.bottomGeneration, 1);
        // The father's side to the left, the mother's to the right; the uncle further out than the
        // father; the brother on his parents' side, the wives on the right.
        QVERIFY(box(s.father)->x < box(s.mother)->x);
        QVERIFY(box(s.uncle)->x < box(s.father)->x);
        QVERIFY(box(s.brother)->x < 0);
        QVERIFY(box(s.wife)->x > 0 && box(s.former)->x > 0);
        QCOMPARE(overlap(l), QString());
        QVERIFY(!box(s.stranger));
        QCOMPARE(l.boxes.size(), 11);
        // Orders run from the left without gaps.
        for (const LayoutBox &b : l.boxes) {
            if (b.order > 0)
                QVERIFY(l.besideOf(b.person, -1) != 0);
        }
    }

    void linesShowTheTies()
    {
        const Sample s;
        const FamilyLayout l = FamilyLayout::of(s.b.family, s.deceased);
        QVERIFY(l.lines.contains(LayoutLine{s.father, s.deceased, LayoutLineKind::Blood}));
        QVERIFY(l.lines.contains(LayoutLine{s.deceased, s.daughter, LayoutLineKind::Adoptive}));
        QVERIFY(l.lines.contains(LayoutLine{s.deceased, s.wife, LayoutLineKind::Marriage}));
        QVERIFY(l.lines.contains(LayoutLine{s.deceased, s.former, LayoutLineKind::EndedMarriage}));
        // 9 parent ties and 2 marriages, nothing to the stranger.
        QCOMPARE(l.lines.size(), 11);
    }

    void keyboardNeighbours()
    {
        const Sample s;
        const FamilyLayout l = FamilyLayout::of(s.b.family, s.deceased);
        // Up: the nearer parent, the father where both stand as near.
        QCOMPARE(l.parentOf(s.deceased), s.father);
        QCOMPARE(l.parentOf(s.father), s.grandfather);
        QCOMPARE(l.parentOf(s.grandfather), 0);
        // Down: the leftmost child.
        const int firstChild = l.boxOf(s.son)->x < l.boxOf(s.daughter)->x ? s.son : s.daughter;
        QCOMPARE(l.childOf(s.deceased), firstChild);
        QCOMPARE(l.childOf(s.son), 0);
        // Beside: the neighbours in the generation, none past its ends.
        const LayoutBox *d = l.boxOf(s.deceased);
        QCOMPARE(l.boxOf(l.besideOf(s.deceased, 1))->order, d->order + 1);
        QCOMPARE(l.boxOf(l.besideOf(s.deceased, -1))->order, d->order - 1);
        QCOMPARE(l.besideOf(l.boxes.first().person, -1), 0);
    }

    // Right to left the tree is the same seen in a mirror, and the keyboard starts where reading does.
    void mirroredForRightToLeft()
    {
        const Sample s;
        const FamilyLayout l = FamilyLayout::of(s.b.family, s.deceased);
        const FamilyLayout m = l.mirrored();
        QCOMPARE(m.boxes.size(), l.boxes.size());
        for (const LayoutBox &b : l.boxes)
            QCOMPARE(m.boxOf(b.person)->x, -b.x);
        QVERIFY(m.boxOf(s.father)->x > m.boxOf(s.mother)->x);
        QVERIFY(m.boxOf(s.wife)->x < 0);
        QCOMPARE(m.left, -l.right);
        QCOMPARE(m.right, -l.left);
        // Orders still count from the left, so Left and Right keep their sense on the screen.
        for (const LayoutBox &b : m.boxes) {
            if (const int next = m.besideOf(b.person, 1))
                QVERIFY(m.boxOf(next)->x > b.x);
        }
        QCOMPARE(m.parentOf(s.deceased), s.father);
        const int firstChild = m.boxOf(s.son)->x > m.boxOf(s.daughter)->x ? s.son : s.daughter;
        QCOMPARE(m.childOf(s.deceased), firstChild);
        QCOMPARE(m.mirrored().boxOf(s.uncle)->x, l.boxOf(s.uncle)->x);
    }

    // A large family lays out only the relatives the derivation looked at.
    void largeFamilyWithinReach()
    {
        Sample s;
        int last = s.nephew;
        for (int i = 0; i < FamilyLayout::wholeFamilyLimit; ++i) {
            const int next = s.b.man();
            s.b.child(last, next);
            last = next;
        }
        const QSet<int> reach{s.father, s.mother, s.son, s.brother};
        const FamilyLayout l = FamilyLayout::of(s.b.family, s.deceased, reach);
        QVERIFY(l.limited);
        QList<int> persons;
        for (const LayoutBox &b : l.boxes)
            persons << b.person;
        std::sort(persons.begin(), persons.end());
        QList<int> expected{s.deceased, s.father, s.mother, s.son, s.brother};
        std::sort(expected.begin(), expected.end());
        QCOMPARE(persons, expected);
    }
};

QTEST_GUILESS_MAIN(FamilyLayoutTest)
#include "tst_familylayout.moc"
