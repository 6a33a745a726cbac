/*
 * Checks the Civil Code division against families written in FamilyText's notation: a list of
 * persons with their flags and a list of ties between them. Each slot builds a family with build,
 * runs it through divide, which fills a CivilCode::Request and calls CivilCode::divide, and then
 * inspects the Outcome: its holdings, explanations, notes, stages or the CivilCodeError it throws.
 * Fractions are compared as the strings CivilCodeTexts::fraction makes, so a zero reserved portion
 * is written "0/1". The fixtures in the anonymous namespace are shared by several slots.
 */
#include "FamilyText.h"
#include "civilcode/CivilCodeChain.h"
#include "civilcode/CivilCodeError.h"
#include "civilcode/CivilCodeTexts.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Case = FamilyText;

// Case is FamilyText itself, so this only forwards to FamilyText::build; the returned case
// supplies the family, the deceased's id, the context and name/id lookups.
Case build(const QString &persons, const QString &ties)
{
    return FamilyText::build(persons, ties);
}

// The net estate defaults to zero and bequests to None, so callers that check only fractions or
// notes pass just the case. The deceased and the context are always taken from the same case the
// family came from.
CivilCode::Outcome divide(const Case &c, qint64 netEstate = 0, CivilCode::Bequests bequests = CivilCode::Bequests::None)
{
    CivilCode::Request r;
    r.deceased = c.deceased;
    r.context = c.context();
    r.netEstate = netEstate;
    r.bequests = bequests;
    return CivilCode::divide(c.family, r);
}

// Every expectation is written as text, so shares are compared through this one rendering rather
// than as ExactFraction values.
QString f(const ExactFraction &x)
{
    return CivilCodeTexts::fraction(x);
}

// The wife, two sons and a daughter of a man, and the like, used by several tests.
const QString wifeSonGrandchildren[2] = {u"Muris:m* Hatice:f Ali:m Ayşe:f- Can:m Ece:f"_s,
                                         u"Muris+Hatice Muris>Ali Muris>Ayşe Ayşe>Can Ayşe>Ece"_s};
// Flags 1 and 2 order the later deaths: Ali first, then Hatice, the order stagesInOrderOfDeaths
// checks. Worked: Muris leaves Hatice 1/4, Ali 3/8 and Ayşe 3/8. Ali's 3/8 goes half to Gelin
// (3/16), a quarter to Hatice (3/32) and a quarter to Ayşe in their dead father's place (3/32).
// Hatice's 1/4 + 3/32 = 11/32 then goes to Ayşe, giving her 12/32 + 3/32 + 11/32 = 13/16.
const QString laterDeaths[2] = {u"Muris:m* Hatice:f2 Ali:m1 Ayşe:f Gelin:f"_s,
                                u"Muris+Hatice Muris>Ali Hatice>Ali Muris>Ayşe Hatice>Ayşe Ali+Gelin"_s};
// Both parents died before. On the father's side Dede lives and dead Nine is represented by Hala.
// On the mother's side Anneanne lives and dead Dedem is represented only through dead Dayı's
// daughter Kuzen. Each of the four grandparents' branches therefore carries a quarter.
const QString grandparents = u"Muris:m* Baba:m- Ana:f- Dede:m Nine:f- Hala:f Anneanne:f Dedem:m- Dayı:m- Kuzen:f"_s;
// Hala is tied to both paternal grandparents and Dayı to both maternal ones, so each of them can
// stand in for either grandparent of his side.
const QString grandparentTies = u"Baba>Muris Ana>Muris Dede>Baba Nine>Baba Dede>Hala Nine>Hala "
                                u"Anneanne>Ana Dedem>Ana Anneanne>Dayı Dedem>Dayı Dayı>Kuzen"_s;

} // namespace

// The Civil Code's shares and reserved portions (TMK 495–501, 506, 578, 579) over family trees, worked
// by hand from the articles.
class TestCivilCode : public QObject
{
    Q_OBJECT
private slots:
    // Every person's share of the whole estate and his reserved portion, "name=share,reserved".
    void shares_data()
    {
        // Each expected entry is "name=share,reserved", separated by spaces; order does not matter
        // because both lists are sorted before comparing.
        QTest::addColumn<QString>("persons");
        QTest::addColumn<QString>("ties");
        QTest::addColumn<QString>("expected");

        // With descendants the wife takes 1/4, and the remaining 3/4 splits evenly, 1/4 to each
        // child. A child's reserved portion is half his share (1/8), while the wife's reserved
        // portion is her whole share.
        QTest::newRow("wife, two sons, a daughter")
            << u"Muris:m* Hatice:f Ali:m Veli:m Ayşe:f"_s << u"Muris+Hatice Muris>Ali Muris>Veli Muris>Ayşe"_s
            << u"Hatice=1/4,1/4 Ali=1/4,1/8 Veli=1/4,1/8 Ayşe=1/4,1/8"_s;
        // Ali and dead Ayşe take 3/8 each, and Ayşe's 3/8 splits between Can and Ece at 3/16 each,
        // with half of that reserved (3/32).
        QTest::newRow("wife, son, a dead daughter's two children")
            << wifeSonGrandchildren[0] << wifeSonGrandchildren[1]
            << u"Hatice=1/4,1/4 Ali=3/8,3/16 Can=3/16,3/32 Ece=3/16,3/32"_s;
        // Boş left nobody, so his branch drops out and Ali's branch takes the whole. Ali's whole
        // splits between dead Veli and living Can at 1/2 each, and Veli's half reaches Ece through
        // dead Deniz.
        QTest::newRow("representation at the third degree, a dead branch without heirs drops out")
            << u"Muris:f* Ali:m- Veli:m- Can:m Deniz:f- Ece:f Boş:m-"_s
            << u"Muris>Ali Muris>Boş Ali>Veli Ali>Can Veli>Deniz Deniz>Ece"_s << u"Can=1/2,1/4 Ece=1/2,1/4"_s;
        // Beside the parents the spouse takes 1/2 and each parent 1/4. A parent's reserved portion
        // is a quarter of his share: 1/4 × 1/4 = 1/16.
        QTest::newRow("spouse with both parents")
            << u"Muris:m* Hatice:f Baba:m Ana:f"_s << u"Muris+Hatice Baba>Muris Ana>Muris"_s
            << u"Hatice=1/2,1/2 Baba=1/4,1/16 Ana=1/4,1/16"_s;
        // Dead Baba's half splits between his two children at 1/4 each, and living Ana keeps her
        // half. Siblings have no reserved portion, hence 0/1.
        QTest::newRow("father died before: mother, full brother, father's daughter")
            << u"Muris:m* Baba:m- Ana:f Kardeş:m Üvey:f"_s << u"Baba>Muris Ana>Muris Baba>Kardeş Ana>Kardeş Baba>Üvey"_s
            << u"Ana=1/2,1/8 Kardeş=1/4,0/1 Üvey=1/4,0/1"_s;
        // Kardeş is a child of both parents, so he takes 1/4 through Baba and 1/4 through Ana;
        // each half-sibling takes through one side only.
        QTest::newRow("both parents died before: full and half siblings from both halves")
            << u"Muris:m* Baba:m- Ana:f- Kardeş:m BabaKızı:f AnaOğlu:m"_s
            << u"Baba>Muris Ana>Muris Baba>Kardeş Ana>Kardeş Baba>BabaKızı Ana>AnaOğlu"_s
            << u"Kardeş=1/2,0/1 BabaKızı=1/4,0/1 AnaOğlu=1/4,0/1"_s;
        // The wife takes 1/2. The other 1/2 splits between the parents' sides at 1/4 each, and
        // each side's 1/4 goes half to Yeğen (for dead Kardeş) and half to Bacı, giving each of
        // them 1/8 + 1/8.
        QTest::newRow("wife beside siblings and a dead brother's son")
            << u"Muris:m* Hatice:f Baba:m- Ana:f- Kardeş:m- Yeğen:m Bacı:f"_s
            << u"Muris+Hatice Baba>Muris Ana>Muris Baba>Kardeş Ana>Kardeş Kardeş>Yeğen Baba>Bacı Ana>Bacı"_s
            << u"Hatice=1/2,1/2 Yeğen=1/4,0/1 Bacı=1/4,0/1"_s;
        // With no heir in Baba's line, his half passes to the other side, so Ana takes the whole
        // with a reserved quarter.
        QTest::newRow("father's side without heirs: all to the mother")
            << u"Muris:m* Baba:m- Ana:f"_s << u"Baba>Muris Ana>Muris"_s << u"Ana=1/1,1/4"_s;
        // No father is entered at all; the whole goes down the mother's line to her son.
        QTest::newRow("father not entered: the mother's line takes all")
            << u"Muris:m* Ana:f- AnaOğlu:m"_s << u"Ana>Muris Ana>AnaOğlu"_s << u"AnaOğlu=1/1,0/1"_s;
        // Each quarter goes to the living grandparent or to the living descendants of a dead one,
        // at whatever depth they stand.
        QTest::newRow("grandparents, dead ones represented at every degree")
            << grandparents << grandparentTies << u"Dede=1/4,0/1 Hala=1/4,0/1 Anneanne=1/4,0/1 Kuzen=1/4,0/1"_s;
        // With a spouse a dead grandparent's part goes to his living children only: the cousin does
        // not take, and Dedem's part stays on his side with Anneanne.
        QTest::newRow("grandparents with a spouse: living children only")
            << grandparents + u" Hatice:f"_s << grandparentTies + u" Muris+Hatice"_s
            << u"Hatice=3/4,9/16 Dede=1/16,0/1 Hala=1/16,0/1 Anneanne=1/8,0/1"_s;
        // All of the father's side is dead without heirs, so the whole crosses to the mother's
        // side and is halved there between Anneanne and Teyze, who represents dead Dedem.
        QTest::newRow("grandparents' side without heirs passes to the other side")
            << u"Muris:m* Baba:m- Ana:f- Dede:m- Nine:f- Anneanne:f Dedem:m- Teyze:f"_s
            << u"Baba>Muris Ana>Muris Dede>Baba Nine>Baba Anneanne>Ana Dedem>Ana Anneanne>Teyze Dedem>Teyze"_s
            << u"Anneanne=1/2,0/1 Teyze=1/2,0/1"_s;
        // A cousin takes through the third order by representation when nobody nearer lives.
        QTest::newRow("only a cousin: he takes all")
            << u"Muris:m* Baba:m- Dede:m- Nine:f- Amca:m- Kuzen:m"_s
            << u"Baba>Muris Dede>Baba Nine>Baba Dede>Amca Nine>Amca Amca>Kuzen"_s << u"Kuzen=1/1,0/1"_s;
        // Beside a spouse the cousin takes nothing, so the spouse takes the whole, with 3/4 of it
        // reserved.
        QTest::newRow("a cousin beside a spouse: the spouse takes all")
            << u"Muris:m* Hatice:f Baba:m- Dede:m- Nine:f- Amca:m- Kuzen:m"_s
            << u"Muris+Hatice Baba>Muris Dede>Baba Nine>Baba Dede>Amca Nine>Amca Amca>Kuzen"_s << u"Hatice=1/1,3/4"_s;
        // With a spouse a side whose grandparents left no living child passes over, cousin or not.
        QTest::newRow("a spouse, a cousin on the father's side, a grandmother on the mother's")
            << u"Muris:m* Hatice:f Baba:m- Ana:f- Dede:m- Nine:f- Amca:m- Kuzen:m Anneanne:f"_s
            << u"Muris+Hatice Baba>Muris Ana>Muris Dede>Baba Nine>Baba Dede>Amca Nine>Amca Amca>Kuzen Anneanne>Ana"_s
            << u"Hatice=3/4,9/16 Anneanne=1/4,0/1"_s;
        // The spouse's reserved portion is 3/4 even when she takes the whole.
        QTest::newRow("spouse alone") << u"Muris:m* Hatice:f"_s << u"Muris+Hatice"_s << u"Hatice=1/1,3/4"_s;
        // "/" marks a divorce: Hatice inherits nothing, and the son takes the whole with half
        // reserved.
        QTest::newRow("divorced wife does not inherit")
            << u"Muris:m* Hatice:f Ali:m"_s << u"Muris/Hatice Muris>Ali"_s << u"Ali=1/1,1/2"_s;
        // "~" ties an adopted child, who counts as a child. A dead adopted child's daughter
        // represents him, so there are three equal thirds with half of each reserved.
        QTest::newRow("adopted child beside a son, and a dead adopted child's daughter")
            << u"Muris:m* Evlatlık:f Oğul:m Evlatlık2:m- Torun:f"_s
            << u"Muris~Evlatlık Muris>Oğul Muris~Evlatlık2 Evlatlık2>Torun"_s
            << u"Evlatlık=1/3,1/6 Oğul=1/3,1/6 Torun=1/3,1/6"_s;
        // The adopter and his relatives do not inherit from the adopted child; his birth family does.
        QTest::newRow("adopted deceased: his birth mother, not his adopter")
            << u"Muris:m* Üvey:m ÜveyOğlu:m BabaÖz:m- AnaÖz:f"_s
            << u"Üvey~Muris Üvey>ÜveyOğlu BabaÖz>Muris AnaÖz>Muris"_s << u"AnaÖz=1/1,1/4"_s;
        // Evlatlık is adopted by Baba, Muris's dead son, and does not represent Baba against
        // Muris, so Hala takes the whole.
        QTest::newRow("an adopted grandchild does not inherit from the adopter's father")
            << u"Muris:m* Baba:m- Hala:f Evlatlık:m"_s << u"Muris>Baba Muris>Hala Baba~Evlatlık"_s << u"Hala=1/1,1/2"_s;
        // "!" ties a child born outside marriage; he shares equally with the child born within, at
        // 3/8 each after the wife's 1/4.
        QTest::newRow("child outside marriage beside a child within")
            << u"Muris:m* Hatice:f Veled:m Oğul:m"_s << u"Muris+Hatice Muris!Veled Muris>Oğul"_s
            << u"Hatice=1/4,1/4 Veled=3/8,3/16 Oğul=3/8,3/16"_s;
        // The "!" tie works upward too: the father of a child born outside marriage inherits from
        // him.
        QTest::newRow("father of a child outside marriage inherits from him")
            << u"Muris:m* Baba:m Ana:f"_s << u"Baba!Muris Ana>Muris"_s << u"Baba=1/2,1/8 Ana=1/2,1/8"_s;
        // "#" marks who killed whom. The unworthy son is treated as dead, so his 3/8 passes to his
        // two children at 3/16 each.
        QTest::newRow("unworthy son: his children take his place")
            << u"Muris:m* Hatice:f Ali:m Katil:m KatilKızı:f KatilOğlu:m"_s
            << u"Muris+Hatice Muris>Ali Muris>Katil Katil>KatilKızı Katil>KatilOğlu Katil#Muris"_s
            << u"Hatice=1/4,1/4 Ali=3/8,3/16 KatilKızı=3/16,3/32 KatilOğlu=3/16,3/32"_s;
        // The "o" flag changes no share; it only raises the religion note checked in notes_data.
        QTest::newRow("religion does not bar")
            << u"Muris:m* Hatice:fo Ali:mo"_s << u"Muris+Hatice Muris>Ali"_s << u"Hatice=1/4,1/4 Ali=3/4,3/8"_s;
        // "?" leaves the order of Ali's and Muris's deaths unknown, so Ali is treated as not
        // surviving and his daughter takes his 3/8.
        QTest::newRow("son in unknown order: his daughter takes his place")
            << u"Muris:m* Hatice:f Ali:m? AliKızı:f Ayşe:f"_s << u"Muris+Hatice Muris>Ali Ali>AliKızı Muris>Ayşe"_s
            << u"Hatice=1/4,1/4 AliKızı=3/8,3/16 Ayşe=3/8,3/16"_s;
        // "u" marks a child in the womb; it takes a child's share, here the whole 3/4 after the
        // wife.
        QTest::newRow("child in the womb")
            << u"Muris:m* Hatice:f Cenin:u"_s << u"Muris+Hatice Muris>Cenin"_s << u"Hatice=1/4,1/4 Cenin=3/4,3/8"_s;
        // Flag "b" keeps Bebek inside the 300 days and he takes a child's share; "B" puts Geç
        // outside them and she is absent from the result.
        QTest::newRow("his child born within 300 days of his death inherits, a later one does not")
            << u"Muris:m* Hatice:f Ali:m Bebek:mb Geç:fB"_s << u"Muris+Hatice Muris>Ali Muris>Bebek Muris>Geç"_s
            << u"Hatice=1/4,1/4 Ali=3/8,3/16 Bebek=3/8,3/16"_s;
        // Two standing wives split the single spouse's 1/4, taking 1/8 each, all of it reserved.
        QTest::newRow("two standing wives share the spouse's part")
            << u"Muris:m* Hatice:f Zeynep:f Ali:m"_s << u"Muris+Hatice Muris+Zeynep Muris>Ali"_s
            << u"Hatice=1/8,1/8 Zeynep=1/8,1/8 Ali=3/4,3/8"_s;
        // Yabancı has no tie at all, so the whole goes to Hazine, which has no reserved portion.
        QTest::newRow("nobody: the state") << u"Muris:m* Yabancı:m"_s << QString() << u"Hazine=1/1,0/1"_s;
        // The only heir is unworthy, so nobody inherits and the state takes the whole.
        QTest::newRow("the only heir killed him: the state")
            << u"Muris:m* Hatice:f"_s << u"Muris+Hatice Hatice#Muris"_s << u"Hazine=1/1,0/1"_s;
        // Ali (2021) leaves his wife, his mother and, in his dead father's place, his sister; Hatice
        // (2022) leaves her daughter. Reserved: what Muris's will could not take, passed on by legal shares.
        QTest::newRow("chain of later deaths")
            << laterDeaths[0] << laterDeaths[1] << u"Ayşe=13/16,17/32 Gelin=3/16,3/32"_s;
        // Both later deaths carry flag 1, so their order is unknown. The shares still match the
        // ordered chain, because whatever Hatice would have taken from Ali ends with Ayşe either
        // way.
        QTest::newRow("later deaths in unknown order inherit nothing from each other")
            << u"Muris:m* Hatice:f1 Ali:m1 Ayşe:f Gelin:f"_s << laterDeaths[1] << u"Ayşe=13/16,17/32 Gelin=3/16,3/32"_s;
        // Ali's whole share reaches the state through his own division, but the reserved half he
        // held as Muris's child stays on the state's row.
        QTest::newRow("a later deceased without heirs leaves his share to the state")
            << u"Muris:m* Ali:m1"_s << u"Muris>Ali"_s << u"Hazine=1/1,1/2"_s;
    }
    // Runs each row with an odd net estate and checks the expected shares, then checks the sums
    // that must hold for any family.
    void shares()
    {
        QFETCH(QString, persons);
        QFETCH(QString, ties);
        QFETCH(QString, expected);
        const Case c = build(persons, ties);
        const qint64 net = 100000001; // a net estate that divides by nothing
        const CivilCode::Outcome out = divide(c, net);
        QStringList got;
        // Holdings with a zero share are skipped, so persons who take nothing stay out of the
        // expected list.
        for (const CivilCode::Holding &h : out.holdings) {
            if (!h.share.isZero())
                got << u"%1=%2,%3"_s.arg(c.name(h.person), f(h.share), f(h.reserved));
        }
        QStringList want = expected.split(u' ');
        got.sort();
        want.sort();
        QCOMPARE(got, want);

        // The shares make the whole, the kuruş the net estate; nobody's reserved part passes his share;
        // the reserved parts are what the deceased's will could not take; every share is explained.
        ExactFraction shares, reserved;
        // The kuruş amounts must add back exactly to 100000001; a rounding that loses or adds one
        // kuruş fails here.
        qint64 kurus = 0;
        for (const CivilCode::Holding &h : out.holdings) {
            shares += h.share;
            reserved += h.reserved;
            kurus += h.kurus;
            // The person's name is printed as the failure message, so a failing case shows who
            // broke the bound.
            QVERIFY2(h.reserved <= h.share, qPrintable(c.name(h.person)));
            QVERIFY(!h.explanation.isEmpty());
        }
        QCOMPARE(f(shares), u"1/1"_s);
        QCOMPARE(kurus, net);
        QCOMPARE(f(reserved + out.disposable), u"1/1"_s);
        // Every stage, whether the first deceased's or a later deceased's, must itself divide a
        // whole estate.
        for (const CivilCode::Stage &s : out.stages) {
            ExactFraction sum;
            for (const CivilCode::Heir &h : s.division.heirs)
                sum += h.share;
            QCOMPARE(f(sum), u"1/1"_s);
        }
    }

    // The explanation of a share: the article, the rank and the branch it came down.
    void explanations_data()
    {
        QTest::addColumn<QString>("persons");
        QTest::addColumn<QString>("ties");
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("expected");
        QTest::newRow("grandchild")
            << wifeSonGrandchildren[0] << wifeSonGrandchildren[1] << u"Can"_s
            << u"TMK 495: birinci zümre, ikinci derece mirasçı; vefat eden kızı Ayşe'nin yerine "
               u"(halefiyet)"_s;
        QTest::newRow("son") << wifeSonGrandchildren[0] << wifeSonGrandchildren[1] << u"Ali"_s
                             << u"TMK 495: birinci zümre, birinci derece mirasçı; murisin oğlu"_s;
        QTest::newRow("wife") << wifeSonGrandchildren[0] << wifeSonGrandchildren[1] << u"Hatice"_s
                              << u"TMK 499: sağ kalan eş; altsoyla birlikte mirasın dörtte biri"_s;
        QTest::newRow("two degrees down")
            << u"Muris:f* Ali:m- Hasan:m- Ece:f"_s << u"Muris>Ali Ali>Hasan Hasan>Ece"_s << u"Ece"_s
            << u"TMK 495: birinci zümre, üçüncü derece mirasçı; vefat eden oğlu Ali'nin, "
               u"onun vefat eden oğlu Hasan'ın yerine (halefiyet)"_s;
        // Both parents died before, so Kardeş inherits along two branches, and each branch is
        // listed with its own fraction. Baba's half is split with Üvey (1/4), while Ana's half
        // goes to Kardeş alone (1/2).
        QTest::newRow("full brother from both halves")
            << u"Muris:m* Baba:m- Ana:f- Kardeş:m Üvey:f"_s
            << u"Baba>Muris Ana>Muris Baba>Kardeş Ana>Kardeş Baba>Üvey"_s << u"Kardeş"_s
            << u"TMK 496: ikinci zümre, ikinci derece mirasçı; vefat eden babası Baba'nın yerine (halefiyet) (1/4); "
               u"TMK 496: ikinci zümre, ikinci derece mirasçı; vefat eden annesi Ana'nın yerine (halefiyet) (1/2)"_s;
        // The note in parentheses records why only Nine's living child takes here: a surviving
        // spouse is present.
        QTest::newRow("uncle's place with a spouse")
            << grandparents + u" Hatice:f"_s << grandparentTies + u" Muris+Hatice"_s << u"Hala"_s
            << u"TMK 497: üçüncü zümre, üçüncü derece mirasçı; vefat eden babasının annesi Nine'nin yerine "
               u"(halefiyet; sağ kalan eş bulunduğundan yalnız sağ çocukları)"_s;
        QTest::newRow("grandmother") << grandparents << grandparentTies << u"Anneanne"_s
                                     << u"TMK 497: üçüncü zümre, ikinci derece mirasçı; murisin annesinin annesi"_s;
        QTest::newRow("unworthy father's daughter")
            << u"Muris:m* Katil:m KatilKızı:f"_s << u"Muris>Katil Katil>KatilKızı Katil#Muris"_s << u"KatilKızı"_s
            << u"TMK 495, 579: birinci zümre, ikinci derece mirasçı; mirastan yoksun oğlu Katil'in yerine "
               u"(halefiyet)"_s;
        QTest::newRow("adopted child") << u"Muris:m* Evlatlık:f"_s << u"Muris~Evlatlık"_s << u"Evlatlık"_s
                                       << u"TMK 495, 500: birinci zümre, birinci derece mirasçı; murisin evlatlığı"_s;
        QTest::newRow("father outside marriage")
            << u"Muris:m* Baba:m"_s << u"Baba!Muris"_s << u"Baba"_s
            << u"TMK 496, 498: ikinci zümre, birinci derece mirasçı; murisin babası"_s;
        QTest::newRow("through a later death")
            << laterDeaths[0] << laterDeaths[1] << u"Gelin"_s
            << u"muristen sonra vefat eden Ali'nin mirasından: TMK 499: sağ kalan eş; ana baba zümresiyle birlikte "
               u"mirasın yarısı"_s;
        QTest::newRow("the state") << u"Muris:m*"_s << QString() << u"Hazine"_s
                                   << u"TMK 501: yasal mirasçı bulunmadığından miras Devlete (Hazine) kalır"_s;
    }
    void explanations()
    {
        QFETCH(QString, persons);
        QFETCH(QString, ties);
        QFETCH(QString, who);
        const Case c = build(persons, ties);
        const CivilCode::Outcome out = divide(c);
        // The state is looked up by person id 0, so the name Hazine never goes through the case's
        // name lookup.
        const CivilCode::Holding *h = out.holding(who == u"Hazine"_s ? 0 : c.id(who));
        QVERIFY(h);
        QTEST(h->explanation, "expected");
    }

    // The notes that say where the family's shape decided something.
    void notes_data()
    {
        QTest::addColumn<QString>("persons");
        QTest::addColumn<QString>("ties");
        QTest::addColumn<QString>("expected");
        // "p" marks Yer as a placeholder on a branch, and the note names him.
        QTest::newRow("placeholder") << u"Muris:m* Oğul:m Yer:mp Torun1:m Torun2:m"_s
                                     << u"Muris>Oğul Muris>Yer Yer>Torun1 Yer>Torun2"_s
                                     << CivilCodeTexts::placeholderNote({u"Yer"_s});
        QTest::newRow("unworthy") << u"Muris:m* Katil:m Ali:m"_s << u"Muris>Katil Muris>Ali Katil#Muris"_s
                                  << CivilCodeTexts::unworthyNote(u"Katil"_s, u"murisin"_s);
        QTest::newRow("outside marriage")
            << u"Muris:m* Veled:m"_s << u"Muris!Veled"_s << CivilCodeTexts::outsideMarriageNote(u"Veled"_s, u"Muris"_s);
        QTest::newRow("religion") << u"Muris:m* Ali:mo"_s << u"Muris>Ali"_s << CivilCodeTexts::religionNote({u"Ali"_s});
        QTest::newRow("unknown order") << u"Muris:m* Ali:m? Ayşe:f"_s << u"Muris>Ali Muris>Ayşe"_s
                                       << CivilCodeTexts::deathOrderNote(u"Ali"_s, u"murisin"_s);
        QTest::newRow("father not entered")
            << u"Muris:m* Ana:f"_s << u"Ana>Muris"_s << CivilCodeTexts::missingAncestorNote(u"murisin"_s, u"babası"_s);
        QTest::newRow("side passes over") << u"Muris:m* Baba:m- Ana:f"_s << u"Baba>Muris Ana>Muris"_s
                                          << CivilCodeTexts::sidePassedNote(u"TMK 496"_s, u"baba"_s, u"ana"_s);
        QTest::newRow("grandparent without a living child")
            << grandparents + u" Hatice:f"_s << grandparentTies + u" Muris+Hatice"_s
            << CivilCodeTexts::grandparentPassedNote(u"annesinin babası"_s, u"Dedem'in"_s, true);
        QTest::newRow("state") << u"Muris:m*"_s << QString() << CivilCodeTexts::stateNote();
        // The later deceased's note is the stateNote prefixed by inLaterDivision, so the two texts
        // must match as one concatenated string.
        QTest::newRow("later death kept")
            << u"Muris:m* Ali:m1"_s << u"Muris>Ali"_s
            << CivilCodeTexts::inLaterDivision(u"Ali'nin"_s) + CivilCodeTexts::stateNote();
    }
    void notes()
    {
        QFETCH(QString, persons);
        QFETCH(QString, ties);
        QFETCH(QString, expected);
        const CivilCode::Outcome out = divide(build(persons, ties));
        // contains is used, so other notes may appear too; on failure every note is printed, one
        // per line.
        QVERIFY2(out.notes.contains(expected), qPrintable(out.notes.join(u"\n"_s)));
    }

    void noNotesForAPlainFamily()
    {
        // A family without special shapes must produce no note at all, so any new note raised for
        // it fails this check.
        const CivilCode::Outcome out = divide(build(wifeSonGrandchildren[0], wifeSonGrandchildren[1]));
        QCOMPARE(out.notes, QStringList());
    }

    // Bequests are bounded by the reserved portions, and the note says by how much.
    void bequests()
    {
        // A zero estate is enough, because only fractions are checked.
        const CivilCode::Outcome out =
            divide(build(wifeSonGrandchildren[0], wifeSonGrandchildren[1]), 0, CivilCode::Bequests::Some);
        // Reserved: the wife 1/4, the son 3/16, the grandchildren 3/32 each: 5/8 in all.
        QCOMPARE(f(out.disposable), u"3/8"_s);
        QVERIFY(out.notes.contains(CivilCodeTexts::bequestNote(ExactFraction(5, 8), ExactFraction(3, 8))));
    }

    // Amounts of the net estate, rounded as a column: 250, 375, 187.5, 187.5 kuruş.
    void kurus()
    {
        const Case c = build(wifeSonGrandchildren[0], wifeSonGrandchildren[1]);
        // 1000 kuruş splits as 250, 375, 187.5 and 187.5. The two halves are rounded as a column,
        // one up and one down, so that the total stays 1000.
        const CivilCode::Outcome out = divide(c, 1000);
        QList<qint64> got;
        for (const CivilCode::Holding &h : out.holdings)
            got << h.kurus;
        QCOMPARE(got, (QList<qint64>{250, 375, 188, 187}));
        // The order of the holdings is part of what is checked: the wife comes first.
        QCOMPARE(out.holdings[0].person, c.id(u"Hatice"_s));
    }

    // Each later deceased's division runs once, in the order of the deaths.
    void stagesInOrderOfDeaths()
    {
        const Case c = build(laterDeaths[0], laterDeaths[1]);
        const CivilCode::Outcome out = divide(c);
        // There are three stages: Muris's own division, then Ali's, then Hatice's.
        QCOMPARE(out.stages.size(), 3);
        QCOMPARE(out.stages[1].division.deceased, c.id(u"Ali"_s));
        // Ali's stage divides the 3/8 he took from Muris.
        QCOMPARE(f(out.stages[1].ofFirstEstate), u"3/8"_s);
        QCOMPARE(out.stages[2].division.deceased, c.id(u"Hatice"_s));
        QCOMPARE(f(out.stages[2].ofFirstEstate), u"11/32"_s); // 1/4 from Muris, 1/4 of Ali's 3/8
        // With a division date, only deaths certainly before it pass shares on: Ali's in 2021 may have
        // come after a division in 2021, so he keeps his row.
        CivilCode::Request r;
        r.deceased = c.deceased;
        r.context = c.context();
        // Later deaths pass shares on only when they certainly precede the division date. A 2021
        // date does not rule out Ali dying after it, so he keeps his own row and only Muris's
        // stage runs.
        r.laterDeaths = CivilCode::LaterDeaths::PassOnBeforeDivisionDate;
        r.divisionDate = GenealogyDate::parse(u"2021"_s);
        const CivilCode::Outcome kept = CivilCode::divide(c.family, r);
        QCOMPARE(kept.stages.size(), 1);
        QCOMPARE(f(kept.holding(c.id(u"Ali"_s))->share), u"3/8"_s);
        QVERIFY(kept.notes.contains(CivilCodeTexts::keptByLaterDeceasedNote(u"Ali"_s)));
        // With a 2023 date both later deaths come first, and the chain again yields three stages.
        r.divisionDate = GenealogyDate::parse(u"2023"_s);
        QCOMPARE(CivilCode::divide(c.family, r).stages.size(), 3);
    }

    void genitive_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // The expected suffix follows the name's last vowel and whether the name ends in a vowel;
        // the cases cover back, front and rounded vowels, a circumflex, capitals and a name with a
        // space.
        QTest::newRow("back vowel, consonant") << u"Hasan"_s << u"Hasan'ın"_s;
        QTest::newRow("front vowel, vowel") << u"Ayşe"_s << u"Ayşe'nin"_s;
        QTest::newRow("round") << u"Oğuz"_s << u"Oğuz'un"_s;
        QTest::newRow("front round") << u"Gül"_s << u"Gül'ün"_s;
        QTest::newRow("front round vowel") << u"Ümmü"_s << u"Ümmü'nün"_s;
        QTest::newRow("back round vowel") << u"Tülay Doğu"_s << u"Tülay Doğu'nun"_s;
        QTest::newRow("circumflex") << u"Kâmil"_s << u"Kâmil'in"_s;
        QTest::newRow("capitals") << u"ALİ"_s << u"ALİ'nin"_s;
        QTest::newRow("unnamed") << QString() << u"7 numaralı kişinin"_s;
    }
    void genitive()
    {
        QFETCH(QString, name);
        Person p;
        // The id matches the number passed to genitive, and the unnamed case reads that number
        // back in its text.
        p.id = 7;
        p.name = name;
        QTEST(CivilCodeTexts::genitive(&p, 7), "expected");
    }

    // A family whose shape the division depends on and cannot be divided by: refused, naming persons.
    void refused_data()
    {
        QTest::addColumn<QString>("persons");
        QTest::addColumn<QString>("ties");
        QTest::addColumn<QString>("named");
        // Ali and Veli are each other's parent, a cycle that divide must refuse, naming Ali.
        QTest::newRow("own ancestor") << u"Muris:m* Ali:m- Veli:m-"_s << u"Muris>Ali Ali>Veli Veli>Ali"_s << u"Ali"_s;
        QTest::newRow("three birth parents")
            << u"Muris:m* Baba:m Ana:f Öteki:f"_s << u"Baba>Muris Ana>Muris Öteki>Muris"_s << u"Öteki"_s;
        // The second father is the one named, since Baba is tied first.
        QTest::newRow("two birth fathers") << u"Muris:m* Baba:m Baba2:m"_s << u"Baba>Muris Baba2>Muris"_s << u"Baba2"_s;
    }
    void refused()
    {
        QFETCH(QString, persons);
        QFETCH(QString, ties);
        QFETCH(QString, named);
        // Any normal return from divide fails the slot. A CivilCodeError passes only if its
        // message names the expected person.
        try {
            divide(build(persons, ties));
            QFAIL("divided");
        } catch (const CivilCodeError &e) {
            QVERIFY2(e.message().contains(named), qPrintable(e.message()));
        }
    }

    // The parents' shape does not matter where descendants inherit.
    void unusedShapeIsNotRefused()
    {
        // The doubled father would be refused, but Ali as a descendant takes the whole, so the
        // parents' side is never consulted.
        const Case c = build(u"Muris:m* Baba:m Baba2:m Ali:m"_s, u"Baba>Muris Baba2>Muris Muris>Ali"_s);
        QCOMPARE(f(divide(c).holding(c.id(u"Ali"_s))->share), u"1/1"_s);
    }

    void unknownDeceased()
    {
        CivilCode::Request r;
        // An id absent from an empty Family must throw CivilCodeError rather than return an
        // outcome.
        r.deceased = 42;
        QVERIFY_THROWS_EXCEPTION(CivilCodeError, CivilCode::divide(Family{}, r));
    }
};

// The slots need no GUI, so a core application is enough to run them.
QTEST_GUILESS_MAIN(TestCivilCode)
#include "tst_civilcode.moc"
