// The sentences of the seven explanation blocks, kind by kind. They are the program's own texts
// and stay exactly as written, double blanks, double full stops and spelling included.
// Where the shape repeats the sentences are tables; where the conditions differ they are code.

#include "ExplanationGenerator.h"

#include "calc/Calculation.h"

#include <QHash>
#include <QList>

using namespace Qt::StringLiterals;

namespace {

// Sentences that several kinds share.
const QString E = u"-Eshab-ı Varzun veya ASABEden birisinin olması Zevil erhama hisse düşmesini engeller."_s;
const QString RM = u"- İmam Muhammede göre, Zevil erhamdan kalan hisse zevil erhama hisseleri oranında tekrar "
                   u"dağıtılır. Buradaki Hissesi : "_s;
const QString RYe = u"- İmam Ebu Yusufe göre, Zevil erhamdan kalan hisse zevil erhama hisseleri oranında tekrar "
                    u"dağıtılır. Buradaki Hissesi : "_s;
const QString RYa = u"- İmam Ebu Yusufa göre, Zevil erhamdan kalan hisse zevil erhama hisseleri oranında tekrar "
                    u"dağıtılır. Buradaki Hissesi : "_s;
const QString RY = u"- İmam Yusuf göre, Zevil erhamdan kalan hisse zevil erhama hisseleri oranında tekrar "
                   u"dağıtılır. Buradaki Hissesi : "_s;
const QString IM = u"- İmam Muhammede İhtilafın çıktığı ilk yere göre bakar, buna göre, Kızın Oğlunun Çocukları 2,  "
                   u"Kızın Kızının Çocukları 1 hisse alır. Buradaki Hissesi : "_s;
const QString IY = u"- İmam Ebu Yusuf yaşayanlara bakar, buna göre, Oğlanlara 2,  Kızlara 1 hisse verir. "
                   u"Buradaki Hissesi : "_s;
const QString grup1Grup2 = u"- 1.Grup varken 2.grupa hisse düşmez."_s;
const QString grup1Grup3 = u"- 1.Grup varken 3.grupa hisse düşmez."_s;
const QString grup2Grup3 = u"- 2.Grup varken 3.grupa hisse düşmez."_s;
const QString anaBirRadd = u"- Ana bir Kardeşler zevil erhamdan kalan kısmı reddiye yolu ile hisseleri oranında "
                           u"paylaşırlar.  Burada "_s;
const QString hisseAlir = u" hisse alır."_s;

// Block 1: kinds whose "no share" sentence needs no condition.
const QHash<qint64, QString> &block1Sentences()
{
    static const QHash<qint64, QString> table{
        {1, u"- Babası olduğu için Dedesi, Mahcub olur ve hisse alamaz."_s},
        {2, u"- Babası veya Annesi olursa Mahcub olur ve hisse alamaz."_s},
        {3, u"- Annesi olursa Mahcub olur ve hisse alamaz."_s},
        {8, u"- Babası, Dedesi, Oğulu, Oğlunun Oğlu, Kızı ve Oğlunun Kızı ile Mahcub olur ve hisse alamaz."_s},
        {9, u"- Babası, Dedesi, Oğulu, Oğlunun Oğlu, Kızı ve Oğlunun Kızı ile Mahcub olur ve hisse alamaz."_s},
        {11, u"- Babası, Dedesi, Oğulu, Oğlunun Oğlu ile Mahcub olur ve hisse alamaz."_s},
    };
    return table;
}

// Block 4: who keeps a residuary from the residuary share. The first present blocker speaks;
// the order differs from kind to kind and decides which sentence is written.
struct Blocker
{
    qint64 kind;
    QString sentence;
};

const QString K1 = u"- Oğul olduğu için ASABE den hisse alamaz.."_s;
const QString K2 = u"- Oğlunun Oğlu olduğu için ASABE den hisse alamaz.."_s;
const QString K3 = u"- Oğlunun Oğlunun Oğlu olduğu için ASABE den hisse alamaz.."_s;
const QString K4 = u"- Babası olduğu için ASABE den hisse alamaz.."_s;
const QString K5 = u"- Dedesi (Babanın babası) olduğu için ASABE den hisse alamaz.."_s;
const QString K6 = u"- (AB) Erkek Kardeşi olduğu için ASABE den hisse alamaz.."_s;
const QString K7 = u"- (B) Erkek Kardeşi olduğu için ASABE den hisse alamaz.."_s;
const QString K8 = u"- (AB) Amcası olduğu için ASABE den hisse alamaz.."_s;
const QString K9 = u"- (B) Amcası olduğu için ASABE den hisse alamaz.."_s;

const QHash<qint64, QList<Blocker>> &block4Chains()
{
    static const QHash<qint64, QList<Blocker>> table{
        {10,
         {{16, K1},
          {17, K2},
          {18, K3},
          {6, K4},
          {1, u"- Dedesi (Babasının babası) olduğu için ASABE den hisse alamaz.."_s}}},
        {12, {{16, K1}, {17, K2}, {18, K3}, {6, K4}, {1, K5}, {10, K6}}},
        {17, {{16, u"- Oğul, Oğlunun Oğlundan daha kuvvetli olduğu için ASABE den hisse alamaz."_s}}},
        {18,
         {{16, u"- Oğul, Oğlunun Oğlunun Oğlundan daha kuvvetli olduğu için ASABE den hisse alamaz."_s},
          {17, u"- Oğlunun Oğlu, Oğlunun Oğlunun Oğlundan daha kuvvetli olduğu için ASABE den hisse alamaz."_s}}},
        {20,
         {{16, K1},
          {17, K2},
          {18, K3},
          {6, K4},
          {1, K5},
          {10, K6},
          {12, K7},
          {24, u"- (AB) Erkek Kardeşin Oğlu olduğu için ASABE den hisse alamaz.."_s},
          {25, u"- (B) Erkek Kardeşin Oğlu olduğu için ASABE den hisse alamaz.."_s}}},
        {21,
         {{16, K1},
          {17, K2},
          {18, K3},
          {6, K4},
          {1, K5},
          {10, K6},
          {12, K7},
          {24, u"- (AB) Erkek Kardeşi olduğu  olduğu için ASABE den hisse alamaz.."_s},
          {25, u"- (B) Erkek Kardeşi olduğu  olduğu için ASABE den hisse alamaz.."_s},
          {20, K8}}},
        {22,
         {{16, K1},
          {17, K2},
          {18, K3},
          {6, K4},
          {1, K5},
          {10, K6},
          {12, K7},
          {24, u"- (AB) Erkek Kardeşinin Oğlu olduğu için ASABE den hisse alamaz.."_s},
          {25, u"- (B) Erkek Kardeşinin Oğlu olduğu için ASABE den hisse alamaz.."_s},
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
          {24, u"- (AB) Erkek Kardeşinin Oğlu olduğu için ASABE den hisse alamaz.."_s},
          {25, u"- (B) Erkek Kardeşin Oğlu olduğu için ASABE den hisse alamaz.."_s},
          {21, K9},
          {22, u"- (AB) Amcaoğlu olduğu için ASABE den hisse alamaz.."_s}}},
        {24, {{16, K1}, {17, K2}, {18, K3}, {6, K4}, {1, K5}}},
        {25,
         {{16, K1},
          {17, K2},
          {18, K3},
          {6, K4},
          {1, K5},
          {24, u"- (AB) Erkek Kardeşin Oğlu olduğu için ASABE den hisse alamaz.."_s}}},
    };
    return table;
}

// Block 5: fixed-share heirs who take the return; the radd share phrase sits between the two texts.
struct RaddSentence
{
    QString head;
    QString tail;
};

const QHash<qint64, RaddSentence> &block5Sentences()
{
    static const QString anaBir = u"- Ana bir kardeşler, ASABEden kimse olmadığı için Reddiyeden hisse alırlar. "
                                  u"Buradaki 1 Ana bir kardeşin hissesi "_s;
    static const QHash<qint64, RaddSentence> table{
        {2, {u"- Ninesi (Babasının Annesi), ASABEden kimse olmadığı için Reddiyeden "_s, hisseAlir}},
        {3, {u"- Ninesi (Annesinin Annesi), ASABEden kimse olmadığı için Reddiyeden "_s, hisseAlir}},
        {7, {u"- Annesi, ASABEden kimse olmadığı için Reddiyeden hisse alır. Buradaki hissesi "_s, {}}},
        {8, {anaBir, {}}},
        {9, {anaBir, {}}},
        {11,
         {u"- (AB) Kız kardeşler, ASABEden kimse olmadığı için Reddiyeden hisse alırlar. Buradaki 1 (AB) Kız "
          u"Kardeşin hissesi "_s,
          {}}},
        {13,
         {u"- (B) Kız kardeşler, ASABEden kimse olmadığı için Reddiyeden hisse alırlar. Buradaki 1 (B) Kız "
          u"Kardeşin hissesi "_s,
          {}}},
        {14, {u"- Kızlar, ASABEden kimse olmadığı için Reddiyeden hisse alırlar. Buradaki 1 kızın hissesi "_s, {}}},
        {15,
         {u"- Oğlun Kızları, ASABEden kimse olmadığı için Reddiyeden hisse alırlar. Buradaki 1 Oğlun kızın "
          u"hissesi "_s,
          {}}},
    };
    return table;
}

// Block 7: the distant grandparents, one sentence each around the distant-kindred share phrase.
const QHash<qint64, QString> &block7Grandparents()
{
    static const QHash<qint64, QString> table{
        {50, u"- Dede (Anasının Babası) zevil erhamdan "_s},
        {51, u"- Dede (Babasının Anasının Babası) zevil erhamdan "_s},
        {52, u"- Dede (Anasının Babasının Babası) zevil erhamdan "_s},
        {53, u"- Nine (Anasının Babasının Anası) zevil erhamdan "_s},
        {54, u"- Dede (Anasının Anasının Babası) zevil erhamdan "_s},
    };
    return table;
}

bool between(qint64 v, qint64 low, qint64 high)
{
    return v >= low && v <= high;
}

} // namespace

void ExplanationGenerator::block1NoShare()
{
    const qint64 kind = m_row.MurisID;
    if (const auto it = block1Sentences().constFind(kind); it != block1Sentences().cend()) {
        write(*it);
        return;
    }
    if (kind == 15) {
        if (m_calc.Edit9 == u"0"_s) {
            write(u"- Oğlun Kızına, Eshab-ı Varzunden hisse kalmamıştır."_s);
        } else if (N(14) >= 2) {
            write(u"- Kızlar birden fazla ise Oğlun Kızına pay verilmez."_s);
            write(u"  Ancak Kendi erkek Kardeşi var ise ASABE den hisse alır ve 2li 1li paylaşırlar."_s);
        } else {
            write(u"- Oğlun Kızı, Oğul varsa Mahcub olur ve hisse alamaz."_s);
        }
    }
}

void ExplanationGenerator::block2FixedShare()
{
    switch (m_row.MurisID) {
    case 1:
        write(u"- Babası olmadığı için Dedesi, baba gibi olur ve her zaman Eshab-ı Varzunden 1/6 hisse alır. "
              u"Buradaki hissesi "_s +
              EF());
        break;
    case 2:
        write(u"- Annesi ve Babası olmadığı için, Eshab-ı Varzunden "_s + EF() + hisseAlir);
        break;
    case 3:
        write(u"- Annesi olmadığı için, Eshab-ı Varzunden "_s + EF() + hisseAlir);
        break;
    case 4:
    case 5: {
        // Only heirs who may inherit count as someone beside the spouse: a non-Muslim relative
        // leaves the spouse the whole estate, and the sentence must say so.
        const bool alone = eligibleOtherThanSpouses() == 0;
        const bool children = !alone && G(14) != 0;
        if (m_row.MurisID == 4) {
            if (alone)
                write(
                    u"- Kocası, ASABE ve Zevil erhamdan kimse olmadığı için hissenin tümünü alır. Buradaki hissesi "_s +
                    EF());
            else if (!children)
                write(u"- Kocası, çocuklar yoksa Eshab-ı Varzunden 1/2 hisse alır. Buradaki hissesi "_s + EF());
            else
                write(u"- Kocası, çocuklar varsa Eshab-ı Varzunden 1/4 hisse alır. Buradaki hissesi "_s + EF());
        } else {
            if (alone)
                write(u"- Hanımlar, ASABE ve Zevil erhamdan kimse olmadığı için hissenin tümünü alırlar. Buradaki bir "
                      u"hanımın hissesi "_s +
                      EF());
            else if (!children)
                write(u"- Hanımlar, çocuklar yoksa Eshab-ı Varzunden toplam 1/4 hisse alır. Buradaki bir hanımın "
                      u"hissesi "_s +
                      EF());
            else
                write(u"- Hanımlar, çocuklar varsa Eshab-ı Varzunden toplam 1/8 hisse alır. Buradaki bir hanımın "
                      u"hissesi "_s +
                      EF());
        }
        break;
    }
    case 6:
        write(u"- Babası her zaman Eshab-ı Varzunden 1/6 hisse alır. Buradaki hissesi "_s + EF());
        break;
    case 7:
        if (m_calc.Edit10 == u"1"_s) {
            write(u"- Annesi, çoçuk ve 1 den fazla kardeş olmadığında, Baba ve Eş varsa, Eşin hissesinden kalanın "
                  u"1/3 ünü alır."_s);
            write(u"  Bu işleme SULUSUL BAKİY denir. Buradaki hissesi "_s + EF());
        } else if (G(14) == 0 && eligibleSiblings() <= 1) {
            // Siblings who may not inherit do not reduce the mother to one sixth.
            write(u"- Annesi, çoçuk ve 1 den fazla kardeş olmadığında Eshab-ı Varzunden 1/3 hisse alır. Buradaki "
                  u"hissesi "_s +
                  EF());
        } else {
            write(u"- Annesi, çoçuk veya 1 den fazla kardeş olduğunda Eshab-ı Varzunden 1/6 hisse alır. Buradaki "
                  u"hissesi "_s +
                  EF());
        }
        break;
    case 8:
    case 9: {
        const qint64 n = G(8);
        if (n == 1)
            write(u"- Ana bir kardeşler 1 kişi ise Eshab-ı Varzunden 1/6 hisse alır. Buradaki hissesi "_s + EF());
        else if (n >= 2)
            write(u"- Ana bir kardeşler 1 kişiden fazla ise Eshab-ı Varzunden toplam 1/3 hisse alırlar. Buradaki "
                  u"hissesi "_s +
                  EF());
        break;
    }
    case 11: {
        const qint64 n = N(11);
        if (n == 1)
            write(u"- (AB) Kız kardeşi, 1 kişi ise Eshab-ı Varzunden 1/2 hisse alır. Buradaki hissesi "_s + EF());
        else if (n >= 2)
            write(u"- (AB) Kız kardeşleri, 1 kişiden fazla ise Eshab-ı Varzunden toplam 2/3 hisse alırlar. "
                  u"Buradaki 1 ABKK hissesi "_s +
                  EF());
        break;
    }
    case 13: {
        const qint64 full = N(11);
        if (full == 1) {
            write(u"- Eğer 1 tane (AB) Kız kardeşi varsa, (B) Kız kardeşler Eshab-ı Varzunden 1/6 hisse alır."_s);
            write(u"  Buradaki bir (B) Kız Kardeşin hissesi "_s + EF());
        } else if (full >= 2) {
            write(u"- Eğer (AB) Kız Kardeşi 2 den fazla ise, (B) Kız kardeşler Eshab-ı Varzunden hisse "
                  u"alamazlar."_s);
            write(u"  Ancak kendi oğlan kardeşi ile ASABE olur ve 2 li 1 li payşaşırlar"_s);
        } else {
            const qint64 n = N(13);
            if (n == 1) {
                write(u"- (B) Kız kardeşi 1 kişi ise Eshab-ı Varzunden 1/2 hisse alır. Buradaki hissesi "_s + EF());
            } else if (n >= 2) {
                write(u"- (B) Kız kardeşleri 1 kişiden fazla ise Eshab-ı Varzunden toplam 2/3 hisse alırlar."_s);
                write(u"  Buradaki 1 (B) KızKardeşin hissesi "_s + EF());
            }
        }
        break;
    }
    case 14: {
        const qint64 n = N(14);
        if (n == 1)
            write(u"- Kız 1 tane ise Eshab-ı Varzunden 1/2 hisse alır. Buradaki hissesi "_s + EF());
        else if (n >= 2)
            write(u"- Kızlar 1 den fazla ise Eshab-ı Varzunden toplam 2/3 hisse alır. Buradaki 1 kızın hissesi "_s +
                  EF());
        break;
    }
    case 15: {
        const qint64 daughters = N(14);
        if (daughters == 0) {
            const qint64 n = N(15);
            if (n == 1) {
                write(u"- Kızı yoksa ve Oğlun Kızı 1 tane ise Eshab-ı Varzunden 1/2 hisse alır. Burada hissesi "_s +
                      EF());
            } else if (n >= 2) {
                write(u"- Kızı yoksa ve Oğlun Kızları 1 den fazla ise Eshab-ı Varzunden toplam 2/3 hisse alır."_s);
                write(u"  Burada 1 oğlun kızının hissesi "_s + EF());
            }
        } else if (daughters == 1) {
            write(u"- Kızı 1 tane ise ve Oğlun Kızlarının Eshab-ı Varzunden toplam  1/6 hisse alır. Burada 1 oğlun "
                  u"kızının hissesi "_s +
                  EF());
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
        write(u"- Babası olmadığı için Dedesi, ASABE olarak kalan "_s + AS() + u" hissenin tümünü alır."_s);
        break;
    case 6:
        if (m_row.Hisse_EF != 0)
            write(u"- Babası ASABE olarak kalan "_s + AS() + u" hissenin tümünü alır."_s);
        else
            write(u"- Çocuk olmadığından dolayı, Babası ASABE olarak "_s + AS() + u" alır."_s);
        break;
    case 8:
    case 9:
        if (m_calc.Edit2 == u"2"_s)
            write(u"- Ana bir kardeşler, HACERİYE/HİMARİYE e işleminde Kardeşlerle eşit hisse alır."_s + AS());
        break;
    case 11:
        if (m_calc.Edit2 == u"2"_s) {
            write(u"- (AB) Kız kardeşler, Haceriye/Himariye işleminde diğer kardeşlerle eşit hisse alır."_s + AS());
        } else {
            write(u"- (AB) Kız kardeşler, kendi oğlan kardeşleri veya Kız veya Oğlun Kızı ile ASABE olurlar ve 2li "
                  u"1li paylaşırlar."_s);
            write(u"   Buradaki 1 ABKK hissesi "_s + AS());
        }
        break;
    case 13:
        write(u"- (B) Kız kardeşler, Kızı veya Oğlun Kızı veya Kendi Erkek Kardeşi ile ASABE olurlar."_s);
        write(u"   Birde (AB) Kız Kardeş 2 den fazla olmak şartıyla , Kendi Oğlan Kardeşleri ile  ASABE "
              u"olabilirler."_s);
        write(u"   Buradaki 1 (B) Kız Kardeşin hissesi "_s + AS());
        break;
    case 14:
        write(u"- Kızlar, Oğlan Kardeşi ile ASABE olurlar ve 2li 1li paylaşırlar. Buradaki 1 kızın hissesi "_s + AS());
        break;
    case 15:
        if (m_calc.Edit8 == u"1"_s) {
            write(u"-Alt nesilden bir erkek kendi kız kardeşini ASABE yaptığı gibi kendinden daha yukarıda olan"_s);
            write(u" (yani ölüye daha yakın olan) ve hisse almayan kızları da ASABE yapar."_s);
            write(u" Bu işleme TEŞBİB-İ BENÂT denir. Buradaki 1 Oğlunun kızının hissesi "_s + AS());
        } else {
            write(u"- Oğlun Kızları, Oğlan Kardeşi ile ASABE olurlar ve 2li 1li paylaşırlar. Buradaki 1 Oğlun kızın "
                  u"hissesi "_s +
                  AS());
        }
        break;
    case 16:
        if (N(14) == 0)
            write(u"- Oğul, En kuvvetli ASABE dir. Buradaki 1 Oğlun hissesi "_s + AS());
        else
            write(u"- Oğul, Kız kardeşi ile ASABE olur ve 2 li 1 li paylaşırlar. Buradaki 1 Oğlun hissesi "_s + AS());
        break;
    case 17:
        if (N(15) == 0)
            write(u"- Oğlunun Oğlu, Oğul olmadığı için ASABE olur. Buradaki 1 Oğlunun Oğul hissesi "_s + AS());
        else
            write(u"- Oğlunun Oğlu, Oğulnun kızı ile ASABE olur ve 2 li 1 li paylaşırlar. Buradaki 1 Oğlunun Oğul "
                  u"hissesi "_s +
                  AS());
        break;
    case 18:
        if (N(19) != 0) {
            write(u"- Oğlunun Oğlunun Oğlu, Oğlunun Oğlunun Kızı ile ASABE olur ve 2 li 1 li paylaşırlar."_s);
            write(u"  Buradaki 1 Oğlun Oğlunun Oğlunun hissesi "_s + AS());
        } else if (N(15) != 0) {
            write(u"- Oğlunun Oğlunun Oğlu, Oğlunun Kızı ile TEŞBİB-İ BENÂT kaidesine göre ASABE olur ve 2 li 1 li "
                  u"paylaşırlar."_s);
            write(u"  Buradaki 1 Oğlun Oğlunun hissesi "_s + AS());
        } else {
            write(u"- Oğlunun Oğlunun Oğlu, Oğul veya Oğlunun Oğlu olmadığı için ASABE olur. Buradaki 1 Oğlunun "
                  u"Oğlunun Oğlunun hissesi "_s +
                  AS());
        }
        break;
    case 19:
        write(u"- Oğlunun Oğlunun Kızı, Oğlunun Oğlunun Oğlu  ile ASABE olur ve 2 li 1 li paylaşırlar."_s);
        write(u"  Buradaki 1 Oğlun Oğlunun Kızının hissesi "_s + AS());
        break;
    default:
        if (between(kind, 64, 66) && M()) {
            write(u"- İmam Muhammede göre AB Erkek Kardeşin Kızı ASABEden "_s + AS() + hisseAlir);
        } else if (between(kind, 67, 69) && M()) {
            if (G(64) != 0) {
                write(u"- İmam Muhammede göre AB Kardeslerin çocukları 1 den fazla ise Baba bir Erkek Kardeşlerin "
                      u"çocukları ile"_s);
                write(u" Kız Kardeşlerin çocukları ASABE olurlar. Burada "_s + AS() + hisseAlir);
            } else {
                write(u"- İmam Muhammede göre Baba bir Kardeşlerin çocukları ASABE olurlar. Burada "_s + AS() +
                      hisseAlir);
            }
        }
        break;
    }
}

void ExplanationGenerator::block4NoResiduary()
{
    const auto it = block4Chains().constFind(m_row.MurisID);
    if (it == block4Chains().cend())
        return;
    for (const Blocker &b : *it) {
        if (N(b.kind) != 0) {
            write(b.sentence);
            return;
        }
    }
}

void ExplanationGenerator::block5Radd()
{
    const qint64 kind = m_row.MurisID;
    if (const auto it = block5Sentences().constFind(kind); it != block5Sentences().cend()) {
        write(it->head + RED() + it->tail);
        return;
    }
    // The distant kindred's return sentences name their distant-kindred share, not the radd one.
    if (kind == 32 || kind == 33) {
        if (M())
            write(RM + ZE());
        if (Y())
            write(RYe + ZE());
    } else if (kind == 34) {
        if (M())
            write(RM + ZE());
        if (Y())
            write(RY + ZE());
    } else if ((between(kind, 60, 63) || between(kind, 67, 69)) && M()) {
        write(anaBirRadd + RED() + hisseAlir);
    } else if (between(kind, 64, 66) && M()) {
        write(u"- İmam Muhammede göre Zevil erhamdan kalan kısım hisseleri oranında reddiye yapılır. Buarada "_s +
              RED() + hisseAlir);
    }
}

void ExplanationGenerator::block6NoKindredShare()
{
    const qint64 kind = m_row.MurisID;
    if (kind == 30 || kind == 31) {
        write(E);
    } else if (kind == 32) {
        const QString someone = u"- Eshab-ı Varzun veya ASABE den birisi varsa Oğlun Kızının Oğluna hisse düşmez."_s;
        if (G(30) != 0)
            write(Fessiz() != 0 ? someone
                                : u"- Kızın çocukları, Oğlun Kızının Oğlundan daha yakın akraba olduğu için hisse "
                                  u"düşmez."_s);
        else
            write(someone);
    } else if (kind == 33) {
        const QString someone = u"- Eshab-ı Varzun veya ASABE den birisi varsa Oğlun Kızının Kızına hisse düşmez."_s;
        if (G(30) != 0)
            write(F() != 0 ? someone
                           : u"- Kızın çocukları, Oğlun Kızının Kızından daha yakın akraba olduğu için hisse "
                             u"düşmez."_s);
        else
            write(someone);
    } else if (kind == 34) {
        if (F() != 0)
            write(u"- Eshab-ı Varzun ve ASABE den kimse varsa Kızın Oğlunun Oğluna hisse düşmez."_s);
        else if (G(30) != 0)
            write(u"- Kızın Çocukları olduğu için Kızın Oğlunun Oğluna hisse düşmez."_s);
        else if (G(32) != 0)
            write(u"- Oğlun Kızının evlatları ASABE çocukları olduğu için, Kızın oğlunun oğluna hisse düşmez."_s);
    } else if (between(kind, 35, 37)) {
        if (F() != 0)
            write(u"- Eshab-ı Varzun ve ASABE den kimse varsa Kızın Oğlunun Kızına hisse düşmez."_s);
        else if (G(30) != 0)
            write(u"- Kızın Çocukları olduğu için Kızın Oğlunun Kızına hisse düşmez."_s);
        else if (G(32) != 0)
            write(u"- Oğlun Kızının evlatları ASABE çocukları olduğu için, Kızın oğlunun kızına hisse düşmez."_s);
    } else if (between(kind, 50, 53)) {
        const qint64 f = F();
        if (f != 0) {
            const qint64 spouses = G(4);
            if (spouses == 0 || f > spouses)
                write(E);
            else if (T1g() != 0)
                write(grup1Grup2);
        } else if (T1g() != 0) {
            write(u"- Zevil Erhamda 1.Grup varken 2.grupa hisse düşmez."_s);
        } else if (kind != 50 && N(50) != 0) {
            static const QHash<qint64, QString> beforeMothersFather{
                {51, u"- Dede (Anasının Babası) varken, Dede(Babasının Anasının Babası) na hisse düşmez."_s},
                {52, u"- Dede (Anasının Babası) varken, Dede(Anasının Babasının Babası) na hisse düşmez."_s},
                {53, u"- Nine (Anasının Babası) varken, Dede(Anasının Babasının Anası) na hisse düşmez."_s},
            };
            write(beforeMothersFather.value(kind));
        }
    } else if (kind == 54) {
        if (F() != 0 && G(4) == 0)
            write(E);
        else if (T1g() != 0)
            write(grup1Grup2);
        else if (N(50) != 0)
            write(u"- Dede (Anasının Babası) varken, Dede(Anasının Anasının Babası) na hisse düşmez."_s);
    } else if (between(kind, 60, 69)) {
        const bool uterine = between(kind, 60, 63);
        const bool consanguine = between(kind, 67, 69);
        if (F() != 0 && G(4) == 0) {
            write(E);
        } else if (Y() && (uterine || consanguine)) {
            // Ebu Yusuf looks at the living persons of the nearer groups and at the nearer siblings' lines.
            if (T1n() != 0)
                write(u"- Zevil Erhamda 1.Grup varken 3.grupa hisse düşmez."_s);
            else if (T2n() != 0)
                write(u"- Zevil Erhamda 2.Grup varken 3.grupa hisse düşmez."_s);
            else if (G(64) != 0)
                write(u"- İmam Ebu Yusufa göre AB kardeşlerin çocukları Ana bir kardeşlerden daha yakın olduğu için "
                      u"hisse düşmez."_s);
            else if (G(67) != 0)
                write(u"- İmam Ebu Yusufa göre Baba bir kardeşlerin çocukları Ana bir kardeşlerin çocuklarından "
                      u"daha yakın olduğu için hisse düşmez."_s);
        } else if (T1g() != 0) {
            write(grup1Grup3);
        } else if (T2g() != 0) {
            write(grup2Grup3);
        } else if (consanguine && M() && N(64) != 0) {
            write(u"- (AB) Erkek Kardeşin çocukları ile Mahcub olur ve hisse alamaz."_s);
        }
    }
}

void ExplanationGenerator::block7KindredShare()
{
    const qint64 kind = m_row.MurisID;
    if (const auto it = block7Grandparents().constFind(kind); it != block7Grandparents().cend()) {
        write(*it + ZE() + hisseAlir);
        return;
    }
    switch (kind) {
    case 30:
    case 31: {
        const bool withSibling = N(kind == 30 ? 31 : 30) != 0;
        if (M()) {
            if (withSibling)
                write(u"- İmam Muhammede göre, Kızın Oğlu ile Kızın Kızı, en kuvvetli zevil erhamdır. Aralarında 2 li "
                      u"1 li paylaşırlar. Buradaki Hissesi : "_s +
                      ZE());
            else if (kind == 30)
                write(u"- İmam Muhammede göre, Kızın Oğlu, en kuvvetli zevil erhamdır. Buradaki Hissesi : "_s + ZE());
            else
                write(u"- İmam Muhammede göre, Kızın Oğlundan sonra en kuvvetli zevil erhamdır. Buradaki Hissesi : "_s +
                      ZE());
            if (m_row.Hisse_Red > 0)
                write(RM + ZE());
        }
        if (Y()) {
            if (withSibling)
                write(u"- İmam Ebu Yusufa göre, Kızın Oğlu ile Kızın Kızı, en kuvvetli zevil erhamdır. Aralarında 2 "
                      u"li 1 li paylaşırlar. Buradaki Hissesi : "_s +
                      ZE());
            else if (kind == 30)
                write(u"- İmam Ebu Yusufa göre, Kızın Oğlu, en kuvvetli zevil erhamdır. Buradaki Hissesi : "_s + ZE());
            else
                write(
                    u"- İmam Ebu Yusufa göre, Kızın Oğlundan sonra en kuvvetli zevil erhamdır. Buradaki Hissesi : "_s +
                    ZE());
            if (m_row.Hisse_Red > 0)
                write(RYa + ZE());
        }
        break;
    }
    case 32:
    case 33: {
        // The son's daughter's son and daughter share 2:1 when both lines are present.
        static const QHash<qint64, QString> pairM{
            {32, u"- İmam Muhammede göre, Oğlun Kızının Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. "
                 u"Buradaki Hissesi : "_s},
            {33, u"- İmam Muhammede göre, Oğlun Kızının Kızı ile Kızı kendi aralarında 2 li 1 li paylaşırlar. "
                 u"Buradaki Hissesi : "_s},
        };
        static const QHash<qint64, QString> pairY{
            {32, u"- İmam Ebu Yusufe göre, Oğlun Kızının Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. "
                 u"Buradaki Hissesi : "_s},
            {33, u"- İmam Ebu Yusufe göre, Oğlun Kızının Kızı ile Kızı kendi aralarında 2 li 1 li paylaşırlar. "
                 u"Buradaki Hissesi : "_s},
        };
        static const QHash<qint64, QString> aloneM{
            {32, u"- İmam Muhammede göre, Oğlun Kızının Oğlu "_s},
            {33, u"- İmam Muhammede göre, Oğlun Kızının Kızı "_s},
        };
        static const QHash<qint64, QString> aloneY{
            {32, u"- İmam Ebu Yusufe göre, Oğlun Kızının Oğlu "_s},
            {33, u"- İmam Ebu Yusufe göre, Oğlun Kızının Kızı "_s},
        };
        if (M()) {
            if (N(kind == 32 ? 33 : 32) != 0)
                write(pairM.value(kind) + ZE());
            else
                write(aloneM.value(kind) + ZE() + hisseAlir);
        }
        if (Y()) {
            if (N(kind == 32 ? 33 : 32) != 0)
                write(pairY.value(kind) + ZE());
            else
                write(aloneY.value(kind) + ZE() + hisseAlir);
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
        const qint64 otherBranch = sonsBranch ? N(36) + N(37) : N(34) + N(35);
        const qint64 sibling = N(kind == 34 ? 35 : kind == 35 ? 34 : kind == 36 ? 37 : 36);
        if (M()) {
            static const QHash<qint64, QString> pairM{
                {34, u"- İmam Muhammede göre, Kızın Oğlunun Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. "
                     u"Buradaki Hissesi : "_s},
                {35, u"- İmam Muhammede göre, Kızın Oğlunun Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. "
                     u"Buradaki Hissesi : "_s},
                {36, u"- İmam Muhammede göre, Kızın Kızının Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. "
                     u"Buradaki Hissesi : "_s},
                {37, u"- İmam Muhammede göre, Kızın Kızının Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. "
                     u"Buradaki Hissesi : "_s},
            };
            static const QHash<qint64, QString> aloneM{
                {34, u"- İmam Muhammede göre, Kızın Oğlunun Oğlu "_s},
                {35, u"- İmam Muhammede göre, Kızın Oğlunun Kızı "_s},
                {36, u"- İmam Muhammede göre, Kızın Kızının Oğlu "_s},
                {37, u"- İmam Muhammede göre, Kızın Kızının Kızı "_s},
            };
            if (otherBranch != 0)
                write(IM + ZE());
            else if (sibling != 0)
                write(pairM.value(kind) + ZE());
            else
                write(aloneM.value(kind) + ZE() + hisseAlir);
            if (kind != 34 && m_row.Hisse_Red > 0)
                write(RM + ZE());
        }
        if (Y()) {
            // Under Ebu Yusuf the daughter's daughter's son keeps the wording of the son's line.
            static const QHash<qint64, QString> aloneY{
                {34, u"- İmam Ebu Yusuf göre, Kızın Oğlunun Oğlu "_s},
                {35, u"- İmam Ebu Yusuf göre, Kızın Oğlunun Kızı "_s},
                {36, u"- İmam Ebu Yusuf göre, Kızın Oğlunun Kızı "_s},
                {37, u"- İmam Ebu Yusuf göre, Kızın Kızının Kızı "_s},
            };
            static const QHash<qint64, QString> pairY{
                {34, u"- İmam Ebu Yusuf göre, Kızın Oğlunun Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. "
                     u"Buradaki Hissesi : "_s},
                {35, u"- İmam Ebu Yusuf göre, Kızın Oğlunun Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. "
                     u"Buradaki Hissesi : "_s},
                {36, u"- İmam Ebu Yusuf göre, Kızın Oğlunun Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. "
                     u"Buradaki Hissesi : "_s},
                {37, u"- İmam Ebu Yusuf göre, Kızın Kızının Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. "
                     u"Buradaki Hissesi : "_s},
            };
            if (otherBranch != 0)
                write(IY + ZE());
            else if (sibling != 0)
                write(pairY.value(kind) + ZE());
            else
                write(aloneY.value(kind) + ZE() + hisseAlir);
            if (kind != 34 && m_row.Hisse_Red > 0)
                write(RY + ZE());
        }
        break;
    }
    default:
        if (between(kind, 60, 63)) {
            if (M()) {
                const qint64 n = G(60);
                if (n == 1)
                    write(u"- İmam Muhammede göre Ana bir Kardeşler 1 tane ise zevil erhamdan 1/6 alır. Burada "_s +
                          ZE() + hisseAlir);
                else if (n > 1)
                    write(u"- İmam Muhammede göre Ana bir Kardeşler 1 den fazla iseler zevil erhamdan toplam 1/3 "
                          u"hisse alırlar. Burada "_s +
                          ZE() + hisseAlir);
            }
            if (m_row.Hisse_Red > 0)
                write(anaBirRadd + RED() + hisseAlir);
            if (Y())
                write(u"- İmam Ebu Yusufa yaşayanlara bakar Ana bir kardeşlerin çocukları arasında Erkeklere 2 "
                      u"Kızlara 1 vererek paylaştırır. Buradaki hissesi "_s +
                      ZE());
        } else if (between(kind, 64, 66)) {
            if (M()) {
                const qint64 n = N(65) + N(66);
                if (n == 1)
                    write(u"- İmam Muhammede göre AB Kız Kardeşin çocuğu 1 tane ise Zevil erhamdan 1/2 alır. "
                          u"Buradaki hissesi "_s +
                          ZE());
                else if (n > 1)
                    write(u"- İmam Muhammede göre AB Kız Kardeşin çocukları 1 den fazla ise Zevil erhamdan toplam "
                          u"2/3 alırlar ve Erkeklere 2 Kızlara 1 verilerek pay edilir. Buradaki hissesi "_s +
                          ZE());
            }
            if (Y())
                write(u"- İmam Ebu Yusufa göre AB Kardeşler Zevil erhamdan aralarında kızlı erkekli 2li 1li "
                      u"paylaşırlar. "_s +
                      ZE() + hisseAlir);
        } else if (between(kind, 67, 69)) {
            if (M()) {
                const qint64 n = G(67);
                if (n >= 1) {
                    const qint64 full = G(64);
                    if (full == 0 && n == 1)
                        write(
                            u"- İmam Muhammede göre Baba bir Kardeşler 1 tane ise zevil erhamdan 1/2 alır. Burada "_s +
                            ZE() + hisseAlir);
                    else if (full == 0)
                        write(u"- İmam Muhammede göre Baba bir Kardeşler 1 den fazla iseler zevil erhamdan toplam "
                              u"2/3 hisse alırlar. Burada "_s +
                              ZE() + hisseAlir);
                    else if (full == 1)
                        write(u"- İmam Muhammede göre 1 tane AB KızKardeşin çocuğu varsa Baba bir Kardeşler zevil "
                              u"erhamdan 1/6 alırlar. Burada "_s +
                              ZE() + hisseAlir);
                }
            }
            if (Y())
                write(u"- İmam Ebu Yusufa yaşayanlara bakar Ana bir kardeşlerin çocukları arasında Erkeklere 2 "
                      u"Kızlara 1 vererek paylaştırır. Buradaki hissesi "_s +
                      ZE());
        }
        break;
    }
}
