// The sentences of the seven explanation blocks, kind by kind. They are the program's own texts
// and stay exactly as written, double blanks, double full stops and spelling included.
// Where the shape repeats the sentences are tables; where the conditions differ they are code.

#include "ExplanationGenerator.h"

#include "calc/Calculation.h"

#include <QHash>
#include <QList>

using namespace Qt::StringLiterals;

namespace {

// Sentences that several kinds share; %1 is the share where one follows.
const char *const E =
    QT_TRANSLATE_NOOP("ExplanationGenerator",
                      "-Eshab-ı Varzun veya ASABEden birisinin olması Zevil erhama hisse düşmesini engeller.");
// RM, RYe, RYa and RY differ only in how the imam is named, and tr() looks up by exact source
// text, so each is its own entry. RM goes with M(). RYe serves kinds 32 and 33 in block5Radd. RY
// serves kind 34 there and kinds 35–37 in block7KindredShare. RYa serves kinds 30 and 31 in
// block7KindredShare.
const char *const RM = QT_TRANSLATE_NOOP("ExplanationGenerator",
                                         "- İmam Muhammede göre, Zevil erhamdan kalan hisse zevil erhama hisseleri "
                                         "oranında tekrar dağıtılır. Buradaki Hissesi : %1");
const char *const RYe = QT_TRANSLATE_NOOP("ExplanationGenerator",
                                          "- İmam Ebu Yusufe göre, Zevil erhamdan kalan hisse zevil erhama hisseleri "
                                          "oranında tekrar dağıtılır. Buradaki Hissesi : %1");
const char *const RYa = QT_TRANSLATE_NOOP("ExplanationGenerator",
                                          "- İmam Ebu Yusufa göre, Zevil erhamdan kalan hisse zevil erhama hisseleri "
                                          "oranında tekrar dağıtılır. Buradaki Hissesi : %1");
const char *const RY = QT_TRANSLATE_NOOP("ExplanationGenerator",
                                         "- İmam Yusuf göre, Zevil erhamdan kalan hisse zevil erhama hisseleri oranında "
                                         "tekrar dağıtılır. Buradaki Hissesi : %1");
// IM and IY are written for kinds 34–37 in block7KindredShare when the other grandchild branch is
// present, under M() and Y() respectively, with ZE() in %1.
const char *const IM = QT_TRANSLATE_NOOP("ExplanationGenerator",
                                         "- İmam Muhammede İhtilafın çıktığı ilk yere göre bakar, buna göre, Kızın "
                                         "Oğlunun Çocukları 2,  Kızın Kızının Çocukları 1 hisse alır. Buradaki Hissesi : "
                                         "%1");
const char *const IY = QT_TRANSLATE_NOOP("ExplanationGenerator",
                                         "- İmam Ebu Yusuf yaşayanlara bakar, buna göre, Oğlanlara 2,  Kızlara 1 hisse "
                                         "verir. Buradaki Hissesi : %1");
// Block 6 writes grup1Grup2 for kinds 50–54 and the two third-group sentences for kinds 60–69. Its
// other branches write longer inline texts beginning "Zevil Erhamda", which are separate
// translation entries.
const char *const grup1Grup2 = QT_TRANSLATE_NOOP("ExplanationGenerator", "- 1.Grup varken 2.grupa hisse düşmez.");
const char *const grup1Grup3 = QT_TRANSLATE_NOOP("ExplanationGenerator", "- 1.Grup varken 3.grupa hisse düşmez.");
const char *const grup2Grup3 = QT_TRANSLATE_NOOP("ExplanationGenerator", "- 2.Grup varken 3.grupa hisse düşmez.");
// Takes RED(), not ZE(). block5Radd writes it for kinds 60–63 and 67–69 under M().
// block7KindredShare writes it for kinds 60–63 whenever Hisse_Red is positive, whatever the
// method.
const char *const anaBirRadd = QT_TRANSLATE_NOOP("ExplanationGenerator",
                                                 "- Ana bir Kardeşler zevil erhamdan kalan kısmı reddiye yolu ile "
                                                 "hisseleri oranında paylaşırlar.  Burada %1 hisse alır.");

// Block 1: kinds whose "no share" sentence needs no condition.
const QHash<qint64, const char *> &block1Sentences()
{
    // Built once, on the first call, as a function-local static. QT_TRANSLATE_NOOP only marks each
    // text for extraction and yields the literal itself, so tr() translates it when it is written,
    // under the ExplanationGenerator context. Kind 15 is not in the table; block1NoShare handles
    // it after the lookup misses.
    static const QHash<qint64, const char *> table{
        {1, QT_TRANSLATE_NOOP("ExplanationGenerator", "- Babası olduğu için Dedesi, Mahcub olur ve hisse alamaz.")},
        {2, QT_TRANSLATE_NOOP("ExplanationGenerator", "- Babası veya Annesi olursa Mahcub olur ve hisse alamaz.")},
        {3, QT_TRANSLATE_NOOP("ExplanationGenerator", "- Annesi olursa Mahcub olur ve hisse alamaz.")},
        {8, QT_TRANSLATE_NOOP("ExplanationGenerator", "- Babası, Dedesi, Oğulu, Oğlunun Oğlu, Kızı ve Oğlunun Kızı ile Mahcub olur ve hisse alamaz.")},
        {9, QT_TRANSLATE_NOOP("ExplanationGenerator", "- Babası, Dedesi, Oğulu, Oğlunun Oğlu, Kızı ve Oğlunun Kızı ile Mahcub olur ve hisse alamaz.")},
        {11, QT_TRANSLATE_NOOP("ExplanationGenerator", "- Babası, Dedesi, Oğulu, Oğlunun Oğlu ile Mahcub olur ve hisse alamaz.")},
    };
    return table;
}

// Block 4: who keeps a residuary from the residuary share. The first present blocker speaks;
// the order differs from kind to kind and decides which sentence is written.
struct Blocker
{
    // The kind whose nonzero N() stops the row's kind here.
    qint64 kind;
    // Untranslated source text; tr() translates it only when the blocker is chosen.
    const char *sentence;
};

// Shared by several chains. A chain that words a blocker differently carries its own literal
// instead, as kind 10 does for blocker 1.
const char *const K1 = QT_TRANSLATE_NOOP("ExplanationGenerator", "- Oğul olduğu için ASABE den hisse alamaz..");
const char *const K2 = QT_TRANSLATE_NOOP("ExplanationGenerator", "- Oğlunun Oğlu olduğu için ASABE den hisse alamaz..");
const char *const K3 = QT_TRANSLATE_NOOP("ExplanationGenerator", "- Oğlunun Oğlunun Oğlu olduğu için ASABE den hisse alamaz..");
const char *const K4 = QT_TRANSLATE_NOOP("ExplanationGenerator", "- Babası olduğu için ASABE den hisse alamaz..");
const char *const K5 = QT_TRANSLATE_NOOP("ExplanationGenerator", "- Dedesi (Babanın babası) olduğu için ASABE den hisse alamaz..");
const char *const K6 = QT_TRANSLATE_NOOP("ExplanationGenerator", "- (AB) Erkek Kardeşi olduğu için ASABE den hisse alamaz..");
const char *const K7 = QT_TRANSLATE_NOOP("ExplanationGenerator", "- (B) Erkek Kardeşi olduğu için ASABE den hisse alamaz..");
const char *const K8 = QT_TRANSLATE_NOOP("ExplanationGenerator", "- (AB) Amcası olduğu için ASABE den hisse alamaz..");
const char *const K9 = QT_TRANSLATE_NOOP("ExplanationGenerator", "- (B) Amcası olduğu için ASABE den hisse alamaz..");

const QHash<qint64, QList<Blocker>> &block4Chains()
{
    // Keyed by the row's kind, with each list tried in order. Example: kind 22 with N(10) and
    // N(20) both nonzero writes K6, because 10 comes before 20 there. Kind 23 with the same heirs
    // writes K8, because 20 precedes 10 in its list.
    static const QHash<qint64, QList<Blocker>> table{
        {10,
         {{16, K1},
          {17, K2},
          {18, K3},
          {6, K4},
          {1, QT_TRANSLATE_NOOP("ExplanationGenerator", "- Dedesi (Babasının babası) olduğu için ASABE den hisse alamaz..")}}},
        {12, {{16, K1}, {17, K2}, {18, K3}, {6, K4}, {1, K5}, {10, K6}}},
        {17, {{16, QT_TRANSLATE_NOOP("ExplanationGenerator", "- Oğul, Oğlunun Oğlundan daha kuvvetli olduğu için ASABE den hisse alamaz.")}}},
        {18,
         {{16, QT_TRANSLATE_NOOP("ExplanationGenerator", "- Oğul, Oğlunun Oğlunun Oğlundan daha kuvvetli olduğu için ASABE den hisse alamaz.")},
          {17, QT_TRANSLATE_NOOP("ExplanationGenerator", "- Oğlunun Oğlu, Oğlunun Oğlunun Oğlundan daha kuvvetli olduğu için ASABE den hisse alamaz.")}}},
        {20,
         {{16, K1},
          {17, K2},
          {18, K3},
          {6, K4},
          {1, K5},
          {10, K6},
          {12, K7},
          {24, QT_TRANSLATE_NOOP("ExplanationGenerator", "- (AB) Erkek Kardeşin Oğlu olduğu için ASABE den hisse alamaz..")},
          {25, QT_TRANSLATE_NOOP("ExplanationGenerator", "- (B) Erkek Kardeşin Oğlu olduğu için ASABE den hisse alamaz..")}}},
        {21,
         {{16, K1},
          {17, K2},
          {18, K3},
          {6, K4},
          {1, K5},
          {10, K6},
          {12, K7},
          {24, QT_TRANSLATE_NOOP("ExplanationGenerator", "- (AB) Erkek Kardeşi olduğu  olduğu için ASABE den hisse alamaz..")},
          {25, QT_TRANSLATE_NOOP("ExplanationGenerator", "- (B) Erkek Kardeşi olduğu  olduğu için ASABE den hisse alamaz..")},
          {20, K8}}},
        {22,
         {{16, K1},
          {17, K2},
          {18, K3},
          {6, K4},
          {1, K5},
          {10, K6},
          {12, K7},
          {24, QT_TRANSLATE_NOOP("ExplanationGenerator", "- (AB) Erkek Kardeşinin Oğlu olduğu için ASABE den hisse alamaz..")},
          {25, QT_TRANSLATE_NOOP("ExplanationGenerator", "- (B) Erkek Kardeşinin Oğlu olduğu için ASABE den hisse alamaz..")},
          {20, K8},
          {21, K9}}},
        {23,
         {{16, K1},
          {17, K2},
          {18, K3},
          {6, K4},
          {1, K5},
          {20, K8},
          {10, K6},
          {12, K7},
          {24, QT_TRANSLATE_NOOP("ExplanationGenerator", "- (AB) Erkek Kardeşinin Oğlu olduğu için ASABE den hisse alamaz..")},
          {25, QT_TRANSLATE_NOOP("ExplanationGenerator", "- (B) Erkek Kardeşin Oğlu olduğu için ASABE den hisse alamaz..")},
          {21, K9},
          {22, QT_TRANSLATE_NOOP("ExplanationGenerator", "- (AB) Amcaoğlu olduğu için ASABE den hisse alamaz..")}}},
        {24, {{16, K1}, {17, K2}, {18, K3}, {6, K4}, {1, K5}}},
        {25,
         {{16, K1},
          {17, K2},
          {18, K3},
          {6, K4},
          {1, K5},
          {24, QT_TRANSLATE_NOOP("ExplanationGenerator", "- (AB) Erkek Kardeşin Oğlu olduğu için ASABE den hisse alamaz..")}}},
    };
    return table;
}

// Block 5: fixed-share heirs who take the return; %1 is the radd share.
const QHash<qint64, const char *> &block5Sentences()
{
    // Kinds 8 and 9 share this one sentence.
    static const char *const anaBir =
        QT_TRANSLATE_NOOP("ExplanationGenerator", "- Ana bir kardeşler, ASABEden kimse olmadığı için Reddiyeden hisse "
                                                  "alırlar. Buradaki 1 Ana bir kardeşin hissesi %1");
    // %1 sits mid-sentence for kinds 2 and 3 and at the end for the rest; block5Radd fills it with
    // RED() in every case.
    static const QHash<qint64, const char *> table{
        {2, QT_TRANSLATE_NOOP("ExplanationGenerator",
                              "- Ninesi (Babasının Annesi), ASABEden kimse olmadığı için Reddiyeden %1 hisse alır.")},
        {3, QT_TRANSLATE_NOOP("ExplanationGenerator",
                              "- Ninesi (Annesinin Annesi), ASABEden kimse olmadığı için Reddiyeden %1 hisse alır.")},
        {7, QT_TRANSLATE_NOOP("ExplanationGenerator",
                              "- Annesi, ASABEden kimse olmadığı için Reddiyeden hisse alır. Buradaki hissesi %1")},
        {8, anaBir},
        {9, anaBir},
        {11, QT_TRANSLATE_NOOP("ExplanationGenerator", "- (AB) Kız kardeşler, ASABEden kimse olmadığı için Reddiyeden "
                                                       "hisse alırlar. Buradaki 1 (AB) Kız Kardeşin hissesi %1")},
        {13, QT_TRANSLATE_NOOP("ExplanationGenerator", "- (B) Kız kardeşler, ASABEden kimse olmadığı için Reddiyeden "
                                                       "hisse alırlar. Buradaki 1 (B) Kız Kardeşin hissesi %1")},
        {14, QT_TRANSLATE_NOOP("ExplanationGenerator", "- Kızlar, ASABEden kimse olmadığı için Reddiyeden hisse "
                                                       "alırlar. Buradaki 1 kızın hissesi %1")},
        {15, QT_TRANSLATE_NOOP("ExplanationGenerator", "- Oğlun Kızları, ASABEden kimse olmadığı için Reddiyeden hisse "
                                                       "alırlar. Buradaki 1 Oğlun kızın hissesi %1")},
    };
    return table;
}

// Block 7: the distant grandparents, one sentence each around the distant-kindred share %1.
const QHash<qint64, const char *> &block7Grandparents()
{
    // Kinds 50–54. block7KindredShare fills %1 with ZE() and returns before its switch, so these
    // kinds never reach the switch.
    static const QHash<qint64, const char *> table{
        {50, QT_TRANSLATE_NOOP("ExplanationGenerator", "- Dede (Anasının Babası) zevil erhamdan %1 hisse alır.")},
        {51, QT_TRANSLATE_NOOP("ExplanationGenerator",
                               "- Dede (Babasının Anasının Babası) zevil erhamdan %1 hisse alır.")},
        {52, QT_TRANSLATE_NOOP("ExplanationGenerator",
                               "- Dede (Anasının Babasının Babası) zevil erhamdan %1 hisse alır.")},
        {53, QT_TRANSLATE_NOOP("ExplanationGenerator",
                               "- Nine (Anasının Babasının Anası) zevil erhamdan %1 hisse alır.")},
        {54, QT_TRANSLATE_NOOP("ExplanationGenerator",
                               "- Dede (Anasının Anasının Babası) zevil erhamdan %1 hisse alır.")},
    };
    return table;
}

// Inclusive at both ends: between(k, 60, 63) holds for 60, 61, 62 and 63.
bool between(qint64 v, qint64 low, qint64 high)
{
    return v >= low && v <= high;
}

} // namespace

// Kinds in the table write one sentence and return. For kind 15, Edit9 equal to "0" wins first.
// Otherwise N(14) of 2 or more writes the two-line text, and any other case writes the Mahcub
// line. Every other kind writes nothing.
void ExplanationGenerator::block1NoShare()
{
    const qint64 kind = m_row.MurisID;
    // constFind is compared with cend() of the same static table, which block1Sentences returns by
    // reference, so both iterators belong to one container.
    if (const auto it = block1Sentences().constFind(kind); it != block1Sentences().cend()) {
        write(tr(*it));
        return;
    }
    if (kind == 15) {
        if (m_calc.Edit9 == u"0"_s) {
            write(tr("- Oğlun Kızına, Eshab-ı Varzunden hisse kalmamıştır."));
        } else if (N(14) >= 2) {
            write(tr("- Kızlar birden fazla ise Oğlun Kızına pay verilmez."));
            write(tr("  Ancak Kendi erkek Kardeşi var ise ASABE den hisse alır ve 2li 1li paylaşırlar."));
        } else {
            write(tr("- Oğlun Kızı, Oğul varsa Mahcub olur ve hisse alamaz."));
        }
    }
}

// One case per kind, with each share sentence's %1 filled by EF(). A kind without a case, or a
// count that matches no branch (zero, for instance), writes nothing.
void ExplanationGenerator::block2FixedShare()
{
    switch (m_row.MurisID) {
    case 1:
        // Adjacent literals are joined at compile time, so the source text tr() looks up is the
        // whole sentence.
        write(tr("- Babası olmadığı için Dedesi, baba gibi olur ve her zaman Eshab-ı Varzunden 1/6 hisse alır. " "Buradaki hissesi %1").arg(EF()));
        break;
    case 2:
        write(tr("- Annesi ve Babası olmadığı için, Eshab-ı Varzunden %1 hisse alır.").arg(EF()));
        break;
    case 3:
        write(tr("- Annesi olmadığı için, Eshab-ı Varzunden %1 hisse alır.").arg(EF()));
        break;
    case 4:
    case 5: {
        // Only heirs who may inherit count as someone beside the spouse: a non-Muslim relative
        // leaves the spouse the whole estate, and the sentence must say so.
        const bool alone = eligibleOtherThanSpouses() == 0;
        // children is tested only when someone besides the spouses may inherit. A spouse left
        // alone therefore gets the whole-estate sentence even when G(14) is nonzero.
        const bool children = !alone && G(14) != 0;
        // Kind 4 writes about the husband and kind 5 about one wife's share, each with the same
        // three-way choice.
        if (m_row.MurisID == 4) {
            if (alone)
                write(tr("- Kocası, ASABE ve Zevil erhamdan kimse olmadığı için hissenin tümünü alır. Buradaki hissesi %1").arg(EF()));
            else if (!children)
                write(tr("- Kocası, çocuklar yoksa Eshab-ı Varzunden 1/2 hisse alır. Buradaki hissesi %1").arg(EF()));
            else
                write(tr("- Kocası, çocuklar varsa Eshab-ı Varzunden 1/4 hisse alır. Buradaki hissesi %1").arg(EF()));
        } else {
            if (alone)
                write(tr("- Hanımlar, ASABE ve Zevil erhamdan kimse olmadığı için hissenin tümünü alırlar. Buradaki bir " "hanımın hissesi %1").arg(EF()));
            else if (!children)
                write(tr("- Hanımlar, çocuklar yoksa Eshab-ı Varzunden toplam 1/4 hisse alır. Buradaki bir hanımın " "hissesi %1").arg(EF()));
            else
                write(tr("- Hanımlar, çocuklar varsa Eshab-ı Varzunden toplam 1/8 hisse alır. Buradaki bir hanımın " "hissesi %1").arg(EF()));
        }
        break;
    }
    case 6:
        write(tr("- Babası her zaman Eshab-ı Varzunden 1/6 hisse alır. Buradaki hissesi %1").arg(EF()));
        break;
    case 7:
        // Edit10 equal to "1" is tested first and writes the two SULUSUL BAKİY lines. Only
        // otherwise do G(14) and eligibleSiblings() choose: 1/3 when G(14) is zero and at most one
        // sibling is eligible, else 1/6.
        if (m_calc.Edit10 == u"1"_s) {
            write(tr("- Annesi, çoçuk ve 1 den fazla kardeş olmadığında, Baba ve Eş varsa, Eşin hissesinden kalanın " "1/3 ünü alır."));
            write(tr("  Bu işleme SULUSUL BAKİY denir. Buradaki hissesi %1").arg(EF()));
        } else if (G(14) == 0 && eligibleSiblings() <= 1) {
            // Siblings who may not inherit do not reduce the mother to one sixth.
            write(tr("- Annesi, çoçuk ve 1 den fazla kardeş olmadığında Eshab-ı Varzunden 1/3 hisse alır. Buradaki " "hissesi %1").arg(EF()));
        } else {
            write(tr("- Annesi, çoçuk veya 1 den fazla kardeş olduğunda Eshab-ı Varzunden 1/6 hisse alır. Buradaki " "hissesi %1").arg(EF()));
        }
        break;
    case 8:
    case 9: {
        // G(8) decides for both kinds 8 and 9; zero writes nothing.
        const qint64 n = G(8);
        if (n == 1)
            write(tr("- Ana bir kardeşler 1 kişi ise Eshab-ı Varzunden 1/6 hisse alır. Buradaki hissesi %1").arg(EF()));
        else if (n >= 2)
            write(tr("- Ana bir kardeşler 1 kişiden fazla ise Eshab-ı Varzunden toplam 1/3 hisse alırlar. Buradaki " "hissesi %1").arg(EF()));
        break;
    }
    case 11: {
        const qint64 n = N(11);
        if (n == 1)
            write(tr("- (AB) Kız kardeşi, 1 kişi ise Eshab-ı Varzunden 1/2 hisse alır. Buradaki hissesi %1").arg(EF()));
        else if (n >= 2)
            write(tr("- (AB) Kız kardeşleri, 1 kişiden fazla ise Eshab-ı Varzunden toplam 2/3 hisse alırlar. " "Buradaki 1 ABKK hissesi %1").arg(EF()));
        break;
    }
    case 13: {
        // N(11) is tested before N(13). With one N(11), the 1/6 lines are written whatever N(13)
        // is, and two or more give the no-fixed-share lines. N(13) chooses between 1/2 and 2/3
        // only when N(11) is below 1.
        const qint64 full = N(11);
        if (full == 1) {
            write(tr("- Eğer 1 tane (AB) Kız kardeşi varsa, (B) Kız kardeşler Eshab-ı Varzunden 1/6 hisse alır."));
            write(tr("  Buradaki bir (B) Kız Kardeşin hissesi %1").arg(EF()));
        } else if (full >= 2) {
            write(tr("- Eğer (AB) Kız Kardeşi 2 den fazla ise, (B) Kız kardeşler Eshab-ı Varzunden hisse alamazlar."));
            write(tr("  Ancak kendi oğlan kardeşi ile ASABE olur ve 2 li 1 li payşaşırlar"));
        } else {
            const qint64 n = N(13);
            if (n == 1) {
                write(tr("- (B) Kız kardeşi 1 kişi ise Eshab-ı Varzunden 1/2 hisse alır. Buradaki hissesi %1").arg(EF()));
            } else if (n >= 2) {
                write(tr("- (B) Kız kardeşleri 1 kişiden fazla ise Eshab-ı Varzunden toplam 2/3 hisse alırlar."));
                write(tr("  Buradaki 1 (B) KızKardeşin hissesi %1").arg(EF()));
            }
        }
        break;
    }
    case 14: {
        const qint64 n = N(14);
        if (n == 1)
            write(tr("- Kız 1 tane ise Eshab-ı Varzunden 1/2 hisse alır. Buradaki hissesi %1").arg(EF()));
        else if (n >= 2)
            write(tr("- Kızlar 1 den fazla ise Eshab-ı Varzunden toplam 2/3 hisse alır. Buradaki 1 kızın hissesi %1").arg(EF()));
        break;
    }
    case 15: {
        // N(14) of 2 or more writes nothing here; block1NoShare carries a sentence for that case.
        const qint64 daughters = N(14);
        if (daughters == 0) {
            const qint64 n = N(15);
            if (n == 1) {
                write(tr("- Kızı yoksa ve Oğlun Kızı 1 tane ise Eshab-ı Varzunden 1/2 hisse alır. Burada hissesi %1").arg(EF()));
            } else if (n >= 2) {
                write(tr("- Kızı yoksa ve Oğlun Kızları 1 den fazla ise Eshab-ı Varzunden toplam 2/3 hisse alır."));
                write(tr("  Burada 1 oğlun kızının hissesi %1").arg(EF()));
            }
        } else if (daughters == 1) {
            write(tr("- Kızı 1 tane ise ve Oğlun Kızlarının Eshab-ı Varzunden toplam  1/6 hisse alır. Burada 1 oğlun " "kızının hissesi %1").arg(EF()));
        }
        break;
    }
    default:
        break;
    }
}

void ExplanationGenerator::block3Residuary()
{
    const qint64 kind = m_row.MurisID;
    switch (kind) {
    case 1:
        write(tr("- Babası olmadığı için Dedesi, ASABE olarak kalan %1 hissenin tümünü alır.").arg(AS()));
        break;
    case 6:
        if (m_row.Hisse_EF != 0)
            write(tr("- Babası ASABE olarak kalan %1 hissenin tümünü alır.").arg(AS()));
        else
            write(tr("- Çocuk olmadığından dolayı, Babası ASABE olarak %1 alır.").arg(AS()));
        break;
    case 8:
    case 9:
        // Kinds 8 and 9 write only when Edit2 equals "2"; otherwise this block adds nothing for
        // them.
        if (m_calc.Edit2 == u"2"_s)
            write(tr("- Ana bir kardeşler, HACERİYE/HİMARİYE e işleminde Kardeşlerle eşit hisse alır.%1").arg(AS()));
        break;
    case 11:
        if (m_calc.Edit2 == u"2"_s) {
            write(tr("- (AB) Kız kardeşler, Haceriye/Himariye işleminde diğer kardeşlerle eşit hisse alır.%1").arg(AS()));
        } else {
            write(tr("- (AB) Kız kardeşler, kendi oğlan kardeşleri veya Kız veya Oğlun Kızı ile ASABE olurlar ve 2li " "1li paylaşırlar."));
            write(tr("   Buradaki 1 ABKK hissesi %1").arg(AS()));
        }
        break;
    case 13:
        write(tr("- (B) Kız kardeşler, Kızı veya Oğlun Kızı veya Kendi Erkek Kardeşi ile ASABE olurlar."));
        write(tr("   Birde (AB) Kız Kardeş 2 den fazla olmak şartıyla , Kendi Oğlan Kardeşleri ile  ASABE " "olabilirler."));
        write(tr("   Buradaki 1 (B) Kız Kardeşin hissesi %1").arg(AS()));
        break;
    case 14:
        write(tr("- Kızlar, Oğlan Kardeşi ile ASABE olurlar ve 2li 1li paylaşırlar. Buradaki 1 kızın hissesi %1").arg(AS()));
        break;
    case 15:
        // Edit8 equal to "1" selects the three-line TEŞBİB-İ BENÂT text; any other value gives the
        // single line.
        if (m_calc.Edit8 == u"1"_s) {
            write(tr("-Alt nesilden bir erkek kendi kız kardeşini ASABE yaptığı gibi kendinden daha yukarıda olan"));
            write(tr(" (yani ölüye daha yakın olan) ve hisse almayan kızları da ASABE yapar."));
            write(tr(" Bu işleme TEŞBİB-İ BENÂT denir. Buradaki 1 Oğlunun kızının hissesi %1").arg(AS()));
        } else {
            write(tr("- Oğlun Kızları, Oğlan Kardeşi ile ASABE olurlar ve 2li 1li paylaşırlar. Buradaki 1 Oğlun " "kızın hissesi %1").arg(AS()));
        }
        break;
    case 16:
        // Kind 16 looks at N(14), and kind 17 at N(15), to choose between the alone and the 2:1
        // wording.
        if (N(14) == 0)
            write(tr("- Oğul, En kuvvetli ASABE dir. Buradaki 1 Oğlun hissesi %1").arg(AS()));
        else
            write(tr("- Oğul, Kız kardeşi ile ASABE olur ve 2 li 1 li paylaşırlar. Buradaki 1 Oğlun hissesi %1").arg(AS()));
        break;
    case 17:
        if (N(15) == 0)
            write(tr("- Oğlunun Oğlu, Oğul olmadığı için ASABE olur. Buradaki 1 Oğlunun Oğul hissesi %1").arg(AS()));
        else
            write(tr("- Oğlunun Oğlu, Oğulnun kızı ile ASABE olur ve 2 li 1 li paylaşırlar. Buradaki 1 Oğlunun Oğul " "hissesi %1").arg(AS()));
        break;
    case 18:
        // N(19) is tested before N(15), so with both present the sentence names the pairing with
        // kind 19.
        if (N(19) != 0) {
            write(tr("- Oğlunun Oğlunun Oğlu, Oğlunun Oğlunun Kızı ile ASABE olur ve 2 li 1 li paylaşırlar."));
            write(tr("  Buradaki 1 Oğlun Oğlunun Oğlunun hissesi %1").arg(AS()));
        } else if (N(15) != 0) {
            write(tr("- Oğlunun Oğlunun Oğlu, Oğlunun Kızı ile TEŞBİB-İ BENÂT kaidesine göre ASABE olur ve 2 li 1 li " "paylaşırlar."));
            write(tr("  Buradaki 1 Oğlun Oğlunun hissesi %1").arg(AS()));
        } else {
            write(tr("- Oğlunun Oğlunun Oğlu, Oğul veya Oğlunun Oğlu olmadığı için ASABE olur. Buradaki 1 Oğlunun " "Oğlunun Oğlunun hissesi %1").arg(AS()));
        }
        break;
    case 19:
        write(tr("- Oğlunun Oğlunun Kızı, Oğlunun Oğlunun Oğlu  ile ASABE olur ve 2 li 1 li paylaşırlar."));
        write(tr("  Buradaki 1 Oğlun Oğlunun Kızının hissesi %1").arg(AS()));
        break;
    default:
        // Only M() rows of kinds 64–69 write here; other kinds, and rows where M() is false, get
        // no sentence. For 67–69, a nonzero G(64) selects the two-line text.
        if (between(kind, 64, 66) && M()) {
            write(tr("- İmam Muhammede göre AB Erkek Kardeşin Kızı ASABEden %1 hisse alır.").arg(AS()));
        } else if (between(kind, 67, 69) && M()) {
            if (G(64) != 0) {
                write(tr("- İmam Muhammede göre AB Kardeslerin çocukları 1 den fazla ise Baba bir Erkek Kardeşlerin " "çocukları ile"));
                write(tr(" Kız Kardeşlerin çocukları ASABE olurlar. Burada %1 hisse alır.").arg(AS()));
            } else {
                write(tr("- İmam Muhammede göre Baba bir Kardeşlerin çocukları ASABE olurlar. Burada %1 hisse alır.").arg(AS()));
            }
        }
        break;
    }
}

void ExplanationGenerator::block4NoResiduary()
{
    // A kind missing from block4Chains returns at once. Within a chain, blockers whose N() is zero
    // are passed over, and when all are zero nothing is written.
    const auto it = block4Chains().constFind(m_row.MurisID);
    if (it == block4Chains().cend())
        return;
    for (const Blocker &b : *it) {
        if (N(b.kind) != 0) {
            write(tr(b.sentence));
            return;
        }
    }
}

void ExplanationGenerator::block5Radd()
{
    // Table kinds return after one sentence with RED(). For kinds 32–34, M() and Y() are tested
    // independently, so a row may get two sentences. Kinds 60–69 write only under M().
    const qint64 kind = m_row.MurisID;
    if (const auto it = block5Sentences().constFind(kind); it != block5Sentences().cend()) {
        write(tr(*it).arg(RED()));
        return;
    }
    // The distant kindred's return sentences name their distant-kindred share, not the radd one.
    if (kind == 32 || kind == 33) {
        if (M())
            write(tr(RM).arg(ZE()));
        if (Y())
            write(tr(RYe).arg(ZE()));
    } else if (kind == 34) {
        if (M())
            write(tr(RM).arg(ZE()));
        if (Y())
            write(tr(RY).arg(ZE()));
    } else if ((between(kind, 60, 63) || between(kind, 67, 69)) && M()) {
        write(tr(anaBirRadd).arg(RED()));
    } else if (between(kind, 64, 66) && M()) {
        write(tr("- İmam Muhammede göre Zevil erhamdan kalan kısım hisseleri oranında reddiye yapılır. Buarada " "%1 hisse alır.").arg(RED()));
    }
}

// Each branch writes at most one sentence, and the order of the checks decides which reason is
// given.
void ExplanationGenerator::block6NoKindredShare()
{
    const qint64 kind = m_row.MurisID;
    if (kind == 30 || kind == 31) {
        write(tr(E));
    } else if (kind == 32) {
        // Translated once, before the test, so both outcomes that use it share one text. The
        // closer-kin sentence is written only when G(30) is nonzero and Fessiz() is zero. Kind 33
        // below has the same shape with F() in place of Fessiz().
        const QString someone = tr("- Eshab-ı Varzun veya ASABE den birisi varsa Oğlun Kızının Oğluna hisse düşmez.");
        if (G(30) != 0)
            write(Fessiz() != 0
                      ? someone
                      : tr("- Kızın çocukları, Oğlun Kızının Oğlundan daha yakın akraba olduğu için hisse düşmez."));
        else
            write(someone);
    } else if (kind == 33) {
        const QString someone = tr("- Eshab-ı Varzun veya ASABE den birisi varsa Oğlun Kızının Kızına hisse düşmez.");
        if (G(30) != 0)
            write(F() != 0
                      ? someone
                      : tr("- Kızın çocukları, Oğlun Kızının Kızından daha yakın akraba olduğu için hisse düşmez."));
        else
            write(someone);
    } else if (kind == 34) {
        // Checked in the order F(), G(30), G(32); when all three are zero, kind 34 gets no
        // sentence here. Kinds 35–37 follow the same order.
        if (F() != 0)
            write(tr("- Eshab-ı Varzun ve ASABE den kimse varsa Kızın Oğlunun Oğluna hisse düşmez."));
        else if (G(30) != 0)
            write(tr("- Kızın Çocukları olduğu için Kızın Oğlunun Oğluna hisse düşmez."));
        else if (G(32) != 0)
            write(tr("- Oğlun Kızının evlatları ASABE çocukları olduğu için, Kızın oğlunun oğluna hisse düşmez."));
    } else if (between(kind, 35, 37)) {
        if (F() != 0)
            write(tr("- Eshab-ı Varzun ve ASABE den kimse varsa Kızın Oğlunun Kızına hisse düşmez."));
        else if (G(30) != 0)
            write(tr("- Kızın Çocukları olduğu için Kızın Oğlunun Kızına hisse düşmez."));
        else if (G(32) != 0)
            write(tr("- Oğlun Kızının evlatları ASABE çocukları olduğu için, Kızın oğlunun kızına hisse düşmez."));
    } else if (between(kind, 50, 53)) {
        // Example: F() 3 with G(4) 1 gives E, since f exceeds spouses. F() 2 with G(4) 2 does not;
        // grup1Grup2 then follows only when T1g() is nonzero, and otherwise nothing is written.
        // With F() zero, T1g() selects the longer inline group sentence instead.
        const qint64 f = F();
        if (f != 0) {
            const qint64 spouses = G(4);
            if (spouses == 0 || f > spouses)
                write(tr(E));
            else if (T1g() != 0)
                write(tr(grup1Grup2));
        } else if (T1g() != 0) {
            write(tr("- Zevil Erhamda 1.Grup varken 2.grupa hisse düşmez."));
        } else if (kind != 50 && N(50) != 0) {
            static const QHash<qint64, const char *> beforeMothersFather{
                {51, QT_TRANSLATE_NOOP("ExplanationGenerator", "- Dede (Anasının Babası) varken, Dede(Babasının Anasının Babası) na hisse düşmez.")},
                {52, QT_TRANSLATE_NOOP("ExplanationGenerator", "- Dede (Anasının Babası) varken, Dede(Anasının Babasının Babası) na hisse düşmez.")},
                {53, QT_TRANSLATE_NOOP("ExplanationGenerator", "- Nine (Anasının Babası) varken, Dede(Anasının Babasının Anası) na hisse düşmez.")},
            };
            // kind is 51, 52 or 53 here, so value() always finds an entry.
            write(tr(beforeMothersFather.value(kind)));
        }
    } else if (kind == 54) {
        // Unlike kinds 50–53, kind 54 writes E only when G(4) is also zero. With F() and G(4) both
        // nonzero it goes on to test T1g() and N(50).
        if (F() != 0 && G(4) == 0)
            write(tr(E));
        else if (T1g() != 0)
            write(tr(grup1Grup2));
        else if (N(50) != 0)
            write(tr("- Dede (Anasının Babası) varken, Dede(Anasının Anasının Babası) na hisse düşmez."));
    } else if (between(kind, 60, 69)) {
        // Kinds 64–66 are neither uterine nor consanguine, so they skip the Y() branch and go
        // straight to the group checks.
        const bool uterine = between(kind, 60, 63);
        const bool consanguine = between(kind, 67, 69);
        // Once the Y() branch is entered, a row whose four checks all fail writes nothing; it does
        // not fall back to T1g() and T2g(). That branch tests T1n() and T2n(), while every other
        // path tests T1g() and T2g().
        if (F() != 0 && G(4) == 0) {
            write(tr(E));
        } else if (Y() && (uterine || consanguine)) {
            // Ebu Yusuf looks at the living persons of the nearer groups and at the nearer siblings' lines.
            if (T1n() != 0)
                write(tr("- Zevil Erhamda 1.Grup varken 3.grupa hisse düşmez."));
            else if (T2n() != 0)
                write(tr("- Zevil Erhamda 2.Grup varken 3.grupa hisse düşmez."));
            else if (G(64) != 0)
                write(tr("- İmam Ebu Yusufa göre AB kardeşlerin çocukları Ana bir kardeşlerden daha yakın olduğu için " "hisse düşmez."));
            else if (G(67) != 0)
                write(tr("- İmam Ebu Yusufa göre Baba bir kardeşlerin çocukları Ana bir kardeşlerin çocuklarından daha " "yakın olduğu için hisse düşmez."));
        } else if (T1g() != 0) {
            write(tr(grup1Grup3));
        } else if (T2g() != 0) {
            write(tr(grup2Grup3));
        } else if (consanguine && M() && N(64) != 0) {
            // Reached only by consanguine kinds under M(), after every earlier check has failed.
            write(tr("- (AB) Erkek Kardeşin çocukları ile Mahcub olur ve hisse alamaz."));
        }
    }
}

// Kinds 50–54 return after the grandparent sentence. For the other kinds, M() and Y() are tested
// separately, so a row can carry both imams' sentences, Muhammed's first.
void ExplanationGenerator::block7KindredShare()
{
    const qint64 kind = m_row.MurisID;
    if (const auto it = block7Grandparents().constFind(kind); it != block7Grandparents().cend()) {
        write(tr(*it).arg(ZE()));
        return;
    }
    switch (kind) {
    case 30:
    case 31: {
        // For kind 30 the sibling tested is 31, and for 31 it is 30; when both are present, each
        // row gets the 2:1 sentence.
        const bool withSibling = N(kind == 30 ? 31 : 30) != 0;
        if (M()) {
            if (withSibling)
                write(tr("- İmam Muhammede göre, Kızın Oğlu ile Kızın Kızı, en kuvvetli zevil erhamdır. Aralarında 2 li " "1 li paylaşırlar. Buradaki Hissesi : %1").arg(ZE()));
            else if (kind == 30)
                write(tr("- İmam Muhammede göre, Kızın Oğlu, en kuvvetli zevil erhamdır. Buradaki Hissesi : %1").arg(ZE()));
            else
                write(tr("- İmam Muhammede göre, Kızın Oğlundan sonra en kuvvetli zevil erhamdır. Buradaki Hissesi : %1").arg(ZE()));
            // The radd sentence follows the share sentence only when the row's Hisse_Red is
            // positive, and it is filled with ZE().
            if (m_row.Hisse_Red > 0)
                write(tr(RM).arg(ZE()));
        }
        if (Y()) {
            if (withSibling)
                write(tr("- İmam Ebu Yusufa göre, Kızın Oğlu ile Kızın Kızı, en kuvvetli zevil erhamdır. Aralarında 2 li " "1 li paylaşırlar. Buradaki Hissesi : %1").arg(ZE()));
            else if (kind == 30)
                write(tr("- İmam Ebu Yusufa göre, Kızın Oğlu, en kuvvetli zevil erhamdır. Buradaki Hissesi : %1").arg(ZE()));
            else
                write(tr("- İmam Ebu Yusufa göre, Kızın Oğlundan sonra en kuvvetli zevil erhamdır. Buradaki Hissesi : %1").arg(ZE()));
            if (m_row.Hisse_Red > 0)
                write(tr(RYa).arg(ZE()));
        }
        break;
    }
    case 32:
    case 33: {
        // The son's daughter's son and daughter share 2:1 when both lines are present.
        static const QHash<qint64, const char *> pairM{
            {32, QT_TRANSLATE_NOOP("ExplanationGenerator", "- İmam Muhammede göre, Oğlun Kızının Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. " "Buradaki Hissesi : %1")},
            {33, QT_TRANSLATE_NOOP("ExplanationGenerator", "- İmam Muhammede göre, Oğlun Kızının Kızı ile Kızı kendi aralarında 2 li 1 li paylaşırlar. " "Buradaki Hissesi : %1")},
        };
        static const QHash<qint64, const char *> pairY{
            {32, QT_TRANSLATE_NOOP("ExplanationGenerator", "- İmam Ebu Yusufe göre, Oğlun Kızının Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. " "Buradaki Hissesi : %1")},
            {33, QT_TRANSLATE_NOOP("ExplanationGenerator", "- İmam Ebu Yusufe göre, Oğlun Kızının Kızı ile Kızı kendi aralarında 2 li 1 li paylaşırlar. " "Buradaki Hissesi : %1")},
        };
        static const QHash<qint64, const char *> aloneM{
            {32, QT_TRANSLATE_NOOP("ExplanationGenerator", "- İmam Muhammede göre, Oğlun Kızının Oğlu %1 hisse alır.")},
            {33, QT_TRANSLATE_NOOP("ExplanationGenerator", "- İmam Muhammede göre, Oğlun Kızının Kızı %1 hisse alır.")},
        };
        static const QHash<qint64, const char *> aloneY{
            {32, QT_TRANSLATE_NOOP("ExplanationGenerator", "- İmam Ebu Yusufe göre, Oğlun Kızının Oğlu %1 hisse alır.")},
            {33, QT_TRANSLATE_NOOP("ExplanationGenerator", "- İmam Ebu Yusufe göre, Oğlun Kızının Kızı %1 hisse alır.")},
        };
        if (M()) {
            // The partner is the other of 32 and 33; the tables hold exactly those two keys, the
            // only values kind takes here.
            if (N(kind == 32 ? 33 : 32) != 0)
                write(tr(pairM.value(kind)).arg(ZE()));
            else
                write(tr(aloneM.value(kind)).arg(ZE()));
        }
        if (Y()) {
            if (N(kind == 32 ? 33 : 32) != 0)
                write(tr(pairY.value(kind)).arg(ZE()));
            else
                write(tr(aloneY.value(kind)).arg(ZE()));
        }
        break;
    }
    case 34:
    case 35:
    case 36:
    case 37: {
        // Each grandchild line first looks at the other branch (the son's children against the
        // daughter's children), then at its own sibling.
        const bool sonsBranch = kind == 34 || kind == 35;
        // Example: for kind 36, otherBranch is N(34) + N(35) and sibling is N(37). With N(34) at
        // 1, the IM or IY sentence is written even when N(37) is nonzero.
        const qint64 otherBranch = sonsBranch ? N(36) + N(37) : N(34) + N(35);
        const qint64 sibling = N(kind == 34 ? 35 : kind == 35 ? 34 : kind == 36 ? 37 : 36);
        if (M()) {
            // Initialised on the first call that enters this branch and kept for later calls.
            static const QHash<qint64, const char *> pairM{
                {34, QT_TRANSLATE_NOOP("ExplanationGenerator", "- İmam Muhammede göre, Kızın Oğlunun Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. " "Buradaki Hissesi : %1")},
                {35, QT_TRANSLATE_NOOP("ExplanationGenerator", "- İmam Muhammede göre, Kızın Oğlunun Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. " "Buradaki Hissesi : %1")},
                {36, QT_TRANSLATE_NOOP("ExplanationGenerator", "- İmam Muhammede göre, Kızın Kızının Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. " "Buradaki Hissesi : %1")},
                {37, QT_TRANSLATE_NOOP("ExplanationGenerator", "- İmam Muhammede göre, Kızın Kızının Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. " "Buradaki Hissesi : %1")},
            };
            static const QHash<qint64, const char *> aloneM{
                {34, QT_TRANSLATE_NOOP("ExplanationGenerator", "- İmam Muhammede göre, Kızın Oğlunun Oğlu %1 hisse alır.")},
                {35, QT_TRANSLATE_NOOP("ExplanationGenerator", "- İmam Muhammede göre, Kızın Oğlunun Kızı %1 hisse alır.")},
                {36, QT_TRANSLATE_NOOP("ExplanationGenerator", "- İmam Muhammede göre, Kızın Kızının Oğlu %1 hisse alır.")},
                {37, QT_TRANSLATE_NOOP("ExplanationGenerator", "- İmam Muhammede göre, Kızın Kızının Kızı %1 hisse alır.")},
            };
            // A present other branch always gives IM; only when it is absent does sibling choose
            // between the pair and alone wording.
            if (otherBranch != 0)
                write(tr(IM).arg(ZE()));
            else if (sibling != 0)
                write(tr(pairM.value(kind)).arg(ZE()));
            else
                write(tr(aloneM.value(kind)).arg(ZE()));
            // Kind 34 never gets the radd line, even with a positive Hisse_Red; kinds 35–37 do.
            if (kind != 34 && m_row.Hisse_Red > 0)
                write(tr(RM).arg(ZE()));
        }
        if (Y()) {
            // Under Ebu Yusuf the daughter's daughter's son keeps the wording of the son's line.
            static const QHash<qint64, const char *> aloneY{
                {34, QT_TRANSLATE_NOOP("ExplanationGenerator", "- İmam Ebu Yusuf göre, Kızın Oğlunun Oğlu %1 hisse alır.")},
                {35, QT_TRANSLATE_NOOP("ExplanationGenerator", "- İmam Ebu Yusuf göre, Kızın Oğlunun Kızı %1 hisse alır.")},
                {36, QT_TRANSLATE_NOOP("ExplanationGenerator", "- İmam Ebu Yusuf göre, Kızın Oğlunun Kızı %1 hisse alır.")},
                {37, QT_TRANSLATE_NOOP("ExplanationGenerator", "- İmam Ebu Yusuf göre, Kızın Kızının Kızı %1 hisse alır.")},
            };
            static const QHash<qint64, const char *> pairY{
                {34, QT_TRANSLATE_NOOP("ExplanationGenerator", "- İmam Ebu Yusuf göre, Kızın Oğlunun Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. " "Buradaki Hissesi : %1")},
                {35, QT_TRANSLATE_NOOP("ExplanationGenerator", "- İmam Ebu Yusuf göre, Kızın Oğlunun Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. " "Buradaki Hissesi : %1")},
                {36, QT_TRANSLATE_NOOP("ExplanationGenerator", "- İmam Ebu Yusuf göre, Kızın Oğlunun Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. " "Buradaki Hissesi : %1")},
                {37, QT_TRANSLATE_NOOP("ExplanationGenerator", "- İmam Ebu Yusuf göre, Kızın Kızının Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. " "Buradaki Hissesi : %1")},
            };
            if (otherBranch != 0)
                write(tr(IY).arg(ZE()));
            else if (sibling != 0)
                write(tr(pairY.value(kind)).arg(ZE()));
            else
                write(tr(aloneY.value(kind)).arg(ZE()));
            if (kind != 34 && m_row.Hisse_Red > 0)
                write(tr(RY).arg(ZE()));
        }
        break;
    }
    default:
        // The order within 60–63 is the M() share line, then the RED() radd line whenever
        // Hisse_Red is positive, whatever the method, then the Y() line.
        if (between(kind, 60, 63)) {
            if (M()) {
                // G(60) of 1 gives the 1/6 wording and above 1 the 1/3 wording; zero writes none.
                const qint64 n = G(60);
                if (n == 1)
                    write(tr("- İmam Muhammede göre Ana bir Kardeşler 1 tane ise zevil erhamdan 1/6 alır. Burada %1 hisse " "alır.").arg(ZE()));
                else if (n > 1)
                    write(tr("- İmam Muhammede göre Ana bir Kardeşler 1 den fazla iseler zevil erhamdan toplam 1/3 hisse " "alırlar. Burada %1 hisse alır.").arg(ZE()));
            }
            if (m_row.Hisse_Red > 0)
                write(tr(anaBirRadd).arg(RED()));
            if (Y())
                write(tr("- İmam Ebu Yusufa yaşayanlara bakar Ana bir kardeşlerin çocukları arasında Erkeklere 2 Kızlara " "1 vererek paylaştırır. Buradaki hissesi %1").arg(ZE()));
        } else if (between(kind, 64, 66)) {
            if (M()) {
                // The count is N(65) + N(66), so N(64) plays no part in choosing between 1/2 and
                // 2/3.
                const qint64 n = N(65) + N(66);
                if (n == 1)
                    write(tr("- İmam Muhammede göre AB Kız Kardeşin çocuğu 1 tane ise Zevil erhamdan 1/2 alır. Buradaki " "hissesi %1").arg(ZE()));
                else if (n > 1)
                    write(tr("- İmam Muhammede göre AB Kız Kardeşin çocukları 1 den fazla ise Zevil erhamdan toplam 2/3 " "alırlar ve Erkeklere 2 Kızlara 1 verilerek pay edilir. Buradaki hissesi %1").arg(ZE()));
            }
            if (Y())
                write(tr("- İmam Ebu Yusufa göre AB Kardeşler Zevil erhamdan aralarında kızlı erkekli 2li 1li " "paylaşırlar. %1 hisse alır.").arg(ZE()));
        } else if (between(kind, 67, 69)) {
            if (M()) {
                // Example: G(67) 2 with G(64) 0 gives the 2/3 wording. G(64) 1 gives 1/6 whatever
                // positive G(67) is. G(64) of 2 or more writes nothing under M().
                const qint64 n = G(67);
                if (n >= 1) {
                    const qint64 full = G(64);
                    if (full == 0 && n == 1)
                        write(tr("- İmam Muhammede göre Baba bir Kardeşler 1 tane ise zevil erhamdan 1/2 alır. Burada %1 hisse " "alır.").arg(ZE()));
                    else if (full == 0)
                        write(tr("- İmam Muhammede göre Baba bir Kardeşler 1 den fazla iseler zevil erhamdan toplam 2/3 hisse " "alırlar. Burada %1 hisse alır.").arg(ZE()));
                    else if (full == 1)
                        write(tr("- İmam Muhammede göre 1 tane AB KızKardeşin çocuğu varsa Baba bir Kardeşler zevil erhamdan 1/6 " "alırlar. Burada %1 hisse alır.").arg(ZE()));
                }
            }
            // Y() rows of 67–69 get the same text as the Y() line for 60–63.
            if (Y())
                write(tr("- İmam Ebu Yusufa yaşayanlara bakar Ana bir kardeşlerin çocukları arasında Erkeklere 2 Kızlara " "1 vererek paylaştırır. Buradaki hissesi %1").arg(ZE()));
        }
        break;
    }
}
