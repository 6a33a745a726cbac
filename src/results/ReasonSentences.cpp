// The reasons the sentence catalogue does not give. Heirs of the first list: who bars them (a
// table per kind, in the order the rules test the barring heirs), why a residuary is one and
// with whom it shares, why nothing was left for a residuary. Distant kindred: the first-list heir
// or the nearer class or rank that keeps them out, and how the share-out of the fourth class
// (uncles, aunts and their children) reached them under the method chosen.

#include "ReasonSentences.h"

#include "HeirTableSnapshot.h"
#include "calc/Calculation.h"
#include "case/HeirCatalogue.h"
#include "settings/ProgramLanguage.h"

#include <QHash>
#include <QList>

using namespace Qt::StringLiterals;

namespace {

// A kind's name as the heir lists write it, with single blanks; inside an English sentence with
// its article ("the full brother").
QString name(qint64 kind)
{
    const HeirKind *k = HeirCatalogue::find(kind);
    if (!k)
        return {};
    QString text = HeirCatalogue::listName(*k).simplified();
    if (ProgramLanguage::current() == ProgramLanguage::Language::English && !text.isEmpty())
        text = u"the "_s + text.front().toLower() + text.mid(1);
    return text;
}

bool between(qint64 v, qint64 low, qint64 high)
{
    return v >= low && v <= high;
}


// ---------------------------------------------------------------------------------------------
// First list: who bars an heir.

// What bars: a present heir of a kind, or a situation the rules test as a whole.
enum class Bar
{
    Kind,                       // an heir of the kind, who holds a share or is a residuary left with nothing
    FullSisterResiduary,        // full sisters made residuaries by a daughter or a son's daughter
    ConsanguineSisterResiduary, // the same for consanguine sisters, when no full sister takes it
    SonsSonsDaughterOnly,       // a son's son's daughter as the only female descendant (the consanguine sister's rule)
    FullSisters,                // two or more full sisters, no consanguine brother
    Daughters,                  // two or more daughters, no son's son's son
    SonsDaughters,              // no daughter, two or more son's daughters, no son's son's son
    DaughterAndSonsDaughter,    // one daughter and son's daughters complete the two thirds
};

struct Barrer
{
    Bar test;
    qint64 kind = 0;
};

constexpr Barrer kind(qint64 k)
{
    return {Bar::Kind, k};
}

// For each kind, the barring heirs in the order the calculation's rules test them; the first that
// holds is named. Only the reasons the catalogue's own chains leave out stand here.
const QHash<qint64, QList<Barrer>> &barrers()
{
    static const QList<Barrer> sisters = {{Bar::FullSisterResiduary}, {Bar::ConsanguineSisterResiduary}};
    static const QList<Barrer> brothersAndSisters = {
        kind(10), kind(12), {Bar::FullSisterResiduary}, {Bar::ConsanguineSisterResiduary}};
    static const QHash<qint64, QList<Barrer>> table{
        {12, {{Bar::FullSisterResiduary}}},
        // The consanguine sister's rule tests the grandfather, the father, the descendants (of whom
        // only the males bar her; the females make her a residuary), then the full brother.
        {13,
         {kind(1),
          kind(6),
          kind(16),
          kind(17),
          kind(18),
          kind(10),
          {Bar::FullSisterResiduary},
          {Bar::SonsSonsDaughterOnly},
          {Bar::FullSisters}}},
        {19, {kind(16), kind(17), {Bar::Daughters}, {Bar::SonsDaughters}, {Bar::DaughterAndSonsDaughter}}},
        {20, sisters},
        {21, sisters},
        {22, sisters},
        {23, sisters},
        {24, brothersAndSisters},
        {25, brothersAndSisters},
    };
    return table;
}

// The residuaries the catalogue gives no sentence for: the name of one head in the genitive, and
// the kind of the sisters who share with them two to one.
struct Residuary
{
    const char *perHead = nullptr;
    qint64 sisters = 0;
};

const QHash<qint64, Residuary> &residuaries()
{
    static const QHash<qint64, Residuary> table{
        {10, {QT_TRANSLATE_NOOP("ReasonSentences", "(AB) Erkek Kardeşin"), 11}},
        {12, {QT_TRANSLATE_NOOP("ReasonSentences", "(B) Erkek Kardeşin"), 13}},
        {20, {QT_TRANSLATE_NOOP("ReasonSentences", "(AB) Amcanın")}},
        {21, {QT_TRANSLATE_NOOP("ReasonSentences", "(B) Amcanın")}},
        {22, {QT_TRANSLATE_NOOP("ReasonSentences", "(AB) Amcaoğlunun")}},
        {23, {QT_TRANSLATE_NOOP("ReasonSentences", "(B) Amcaoğlunun")}},
        {24, {QT_TRANSLATE_NOOP("ReasonSentences", "(AB) Erkek Kardeşin Oğlunun")}},
        {25, {QT_TRANSLATE_NOOP("ReasonSentences", "(B) Erkek Kardeşin Oğlunun")}},
    };
    return table;
}

// The residuaries of the first list, and the female heirs who become residuaries beside them.
bool residuaryKind(qint64 k)
{
    return k == 10 || k == 12 || k == 13 || between(k, 16, 25);
}

// The first-list heirs that keep the distant kindred out, in the order the calculation reaches
// them: the residuaries, then the fixed-share heirs who take the return.
const qint64 firstListOrder[] = {16, 17, 18, 6, 1, 10, 12, 24, 25, 20, 21, 22, 23, 2, 3, 7, 8, 9, 11, 13, 14, 15, 19};
constexpr int firstListResiduaries = 13;

// ---------------------------------------------------------------------------------------------
// Distant kindred: the classes and the probes that decide which group inherits.

int kindredClass(qint64 k)
{
    if (between(k, 30, 37))
        return 1;
    if (between(k, 50, 54))
        return 2;
    if (between(k, 60, 69))
        return 3;
    return 4;
}

// Generations between the deceased and the relative: the nearer one comes first within a class.
int degree(qint64 k)
{
    if (k == 30 || k == 31 || k == 50)
        return 2;
    if (between(k, 80, 103))
        return 4;
    return 3;
}

QList<qint64> range(qint64 low, qint64 high)
{
    QList<qint64> out;
    for (qint64 k = low; k <= high; ++k)
        out << k;
    return out;
}

// One probe of the calculation, in its order: the kind or group it counts, its members as they are
// named, and the kinds its routine may give a share to under each method.
struct Probe
{
    qint64 code;
    bool group;
    QList<qint64> members;
    QList<qint64> coversMuhammed;
    QList<qint64> coversEbuYusuf;
};

const QList<Probe> &probes()
{
    static const QList<Probe> table = [] {
        const QList<qint64> uterine = range(60, 63);
        const QList<qint64> full = range(64, 66);
        const QList<qint64> consanguine = range(67, 69);
        QList<Probe> p{
            {30, false, {30}, {30, 31}, {30, 31}},
            {31, false, {31}, {31}, {31}},
            {32, false, {32}, {32, 33}, {32, 33}},
            {33, false, {33}, {33}, {33}},
            {34, true, range(34, 37), range(34, 37), range(34, 37)},
            {50, false, {50}, {50}, {50}},
            {51, true, range(51, 54), range(51, 54), range(51, 54)},
            // By Muhammed every siblings' line takes what its sibling would; by Ebu Yusuf the
            // strongest lines take all.
            {64, true, full, range(60, 69), full},
            {67, true, consanguine, uterine + consanguine, consanguine},
            {60, true, uterine, uterine, uterine},
            {70, true, range(70, 73), range(70, 79), range(70, 79)},
            {74, true, range(74, 79), range(74, 79), range(74, 79)},
            {102, false, {102}, {102}, {102}},
            {103, false, {103}, {103}, {103}},
            {80, true, range(80, 87), range(80, 101), range(80, 101)},
            {90, true, range(90, 101), range(90, 101), range(90, 101)},
        };
        return p;
    }();
    return table;
}

// The fourth class shares by sides and branches: each uncle or aunt kind is a branch, each uncle's
// or aunt's children (son and daughter) are a line. Strength: 0 full, 1 consanguine, 2 uterine.
enum class Side
{
    Father,
    Mother
};
enum class Root
{
    Male,
    Female
};

struct Branch
{
    Side side;
    Root root;
    int strength;
    qint64 son;
    qint64 daughter; // 0 for an uncle or an aunt
};

const Branch uncles[] = {
    {Side::Father, Root::Male, 2, 70, 0},   {Side::Father, Root::Female, 0, 71, 0},
    {Side::Father, Root::Female, 1, 72, 0}, {Side::Father, Root::Female, 2, 73, 0},
    {Side::Mother, Root::Male, 0, 74, 0},   {Side::Mother, Root::Male, 1, 75, 0},
    {Side::Mother, Root::Male, 2, 76, 0},   {Side::Mother, Root::Female, 0, 77, 0},
    {Side::Mother, Root::Female, 1, 78, 0}, {Side::Mother, Root::Female, 2, 79, 0},
};

const Branch cousins[] = {
    {Side::Father, Root::Male, 2, 80, 81},   {Side::Father, Root::Female, 0, 82, 83},
    {Side::Father, Root::Female, 1, 84, 85}, {Side::Father, Root::Female, 2, 86, 87},
    {Side::Mother, Root::Male, 0, 90, 91},   {Side::Mother, Root::Male, 1, 92, 93},
    {Side::Mother, Root::Male, 2, 94, 95},   {Side::Mother, Root::Female, 0, 96, 97},
    {Side::Mother, Root::Female, 1, 98, 99}, {Side::Mother, Root::Female, 2, 100, 101},
};

// How close the strongest uncles or aunts are, written before them: "(AB) amcalar".
const char *const strengthLabel[] = {QT_TRANSLATE_NOOP("ReasonSentences", "(AB)"),
                                     QT_TRANSLATE_NOOP("ReasonSentences", "(B)"),
                                     QT_TRANSLATE_NOOP("ReasonSentences", "(A)")};

int sideIndex(Side s)
{
    return s == Side::Father ? 0 : 1;
}

// The strongest uncles or aunts of a side as one phrase, %1 their strength: "(A) amca ve halalar",
// "(AB) teyzeler"; in the genitive, before their children, "(A) amca ve halaların". Indexed by side,
// by who inherits (the uncles, the aunts, both) and by the genitive.
const char *const strongestPhrases[2][3][2] = {
    {{QT_TRANSLATE_NOOP("ReasonSentences", "%1 amcalar"), QT_TRANSLATE_NOOP("ReasonSentences", "%1 amcaların")},
     {QT_TRANSLATE_NOOP("ReasonSentences", "%1 halalar"), QT_TRANSLATE_NOOP("ReasonSentences", "%1 halaların")},
     {QT_TRANSLATE_NOOP("ReasonSentences", "%1 amca ve halalar"),
      QT_TRANSLATE_NOOP("ReasonSentences", "%1 amca ve halaların")}},
    {{QT_TRANSLATE_NOOP("ReasonSentences", "%1 dayılar"), QT_TRANSLATE_NOOP("ReasonSentences", "%1 dayıların")},
     {QT_TRANSLATE_NOOP("ReasonSentences", "%1 teyzeler"), QT_TRANSLATE_NOOP("ReasonSentences", "%1 teyzelerin")},
     {QT_TRANSLATE_NOOP("ReasonSentences", "%1 dayı ve teyzeler"),
      QT_TRANSLATE_NOOP("ReasonSentences", "%1 dayı ve teyzelerin")}},
};

QString strongest(Side s, int strength, bool male, bool female, bool genitive)
{
    const int who = male && female ? 2 : female ? 1 : 0;
    return ReasonSentences::tr(strongestPhrases[sideIndex(s)][who][genitive ? 1 : 0])
        .arg(ReasonSentences::tr(strengthLabel[strength]));
}

// The sentence of the first list's barring: %1 the heir that bars, %2 the barred heir; without a
// barring heir, %1 the barred heir.
QString barredBy(const char *sentence, const QString &barring, const QString &barred)
{
    return ReasonSentences::tr(sentence).arg(barring, barred);
}

QString barredBy(const char *sentence, const QString &barred)
{
    return ReasonSentences::tr(sentence).arg(barred);
}

} // namespace

ReasonSentences::ReasonSentences(const HeirTableSnapshot &table, const HisseRow &row, const Calculation &calc)
    : m_table(table), m_row(row), m_calc(calc)
{
}

bool ReasonSentences::present(qint64 k) const
{
    return k != 0 && m_table.N(k) > 0;
}

bool ReasonSentences::nothingWasLeft() const
{
    return m_calc.Edit9 == u"0"_s;
}

bool ReasonSentences::M() const
{
    return m_calc.method == Calculation::KindredMethod::Muhammed;
}

QString ReasonSentences::share(qint64 numerator) const
{
    return ProgramLanguage::fraction(numerator, m_row.Payda);
}

QString ReasonSentences::part(const char *perHead, qint64 numerator) const
{
    if (m_table.N(m_row.MurisID) > 1)
        return tr("Buradaki 1 %1 hissesi %2").arg(tr(perHead), share(numerator));
    return tr("Buradaki hissesi %1").arg(share(numerator));
}

QStringList ReasonSentences::lines() const
{
    const qint64 k = m_row.MurisID;
    if (k > 25)
        return kindred();
    if (m_row.Hisse_TP == 0) {
        const QStringList why = barred();
        return why.isEmpty() ? nothingLeft() : why;
    }
    if (m_row.Hisse_AS > 0 && residuaries().contains(k))
        return residuary();
    if (k == 19 && m_row.Hisse_EF > 0)
        return sonsSonsDaughterFixed();
    return {};
}

QStringList ReasonSentences::barred() const
{
    const auto it = barrers().constFind(m_row.MurisID);
    if (it == barrers().cend())
        return {};
    const qint64 daughters = m_table.N(14);
    const qint64 sonsDaughters = m_table.N(15);
    // The female descendant beside whom a sister becomes a residuary.
    const QString descendant = name(daughters > 0 ? 14 : 15);
    const QString barred = name(m_row.MurisID);
    for (const Barrer &b : *it) {
        switch (b.test) {
        case Bar::Kind:
            // A barred heir bars nobody; a residuary left with nothing still stands before the others.
            if (present(b.kind) && (m_table.tally(b.kind).withShare > 0 || (nothingWasLeft() && residuaryKind(b.kind))))
                return {barredBy(QT_TR_NOOP("- %1 olduğu için %2, Mahcub olur ve hisse alamaz."), name(b.kind), barred)};
            break;
        case Bar::FullSisterResiduary:
            if (m_table.tally(11).withResiduary > 0 && !present(10) && m_calc.Edit2 != u"2"_s)
                return {barredBy(QT_TR_NOOP("- (AB) Kız Kardeşi, %1 ile ASABE olduğu için %2, Mahcub olur ve hisse "
                                            "alamaz."),
                                 descendant, barred)};
            break;
        case Bar::ConsanguineSisterResiduary:
            if (m_table.tally(13).withResiduary > 0 && !present(12))
                return {barredBy(QT_TR_NOOP("- (B) Kız Kardeşi, %1 ile ASABE olduğu için %2, Mahcub olur ve hisse "
                                            "alamaz."),
                                 descendant, barred)};
            break;
        case Bar::SonsSonsDaughterOnly:
            if (present(19) && daughters + sonsDaughters == 0 && !present(12))
                return {barredBy(QT_TR_NOOP("- %1 olduğu için %2, Mahcub olur ve hisse alamaz."), name(19), barred)};
            break;
        case Bar::FullSisters:
            if (m_table.N(11) >= 2 && !present(12))
                return {barredBy(QT_TR_NOOP("- (AB) Kız Kardeşleri 1 den fazla olduğu için %1, Mahcub olur ve hisse "
                                            "alamaz."),
                                 barred)};
            break;
        case Bar::Daughters:
            if (daughters >= 2 && !present(18))
                return {barredBy(QT_TR_NOOP("- Kızları 1 den fazla olduğu için %1, Mahcub olur ve hisse alamaz."),
                                 barred)};
            break;
        case Bar::SonsDaughters:
            if (daughters == 0 && sonsDaughters >= 2 && !present(18))
                return {barredBy(QT_TR_NOOP("- Oğlunun Kızları 1 den fazla olduğu için %1, Mahcub olur ve hisse "
                                            "alamaz."),
                                 barred)};
            break;
        case Bar::DaughterAndSonsDaughter:
            if (daughters == 1 && sonsDaughters >= 1 && !present(18))
                return {barredBy(QT_TR_NOOP("- Kızı ile Oğlunun Kızı, kızlara düşen 2/3 hisseyi tamamladığı için %1, "
                                            "Mahcub olur ve hisse alamaz."),
                                 barred)};
            break;
        }
    }
    return {};
}

QStringList ReasonSentences::nothingLeft() const
{
    const qint64 k = m_row.MurisID;
    if (!nothingWasLeft() || !residuaryKind(k))
        return {};
    // The female heirs are residuaries only beside their brother or a female descendant.
    QString beside;
    if (k == 13)
        beside = present(12) ? name(12) : present(14) ? name(14) : present(15) ? name(15) : QString();
    else if (k == 19)
        beside = present(18) ? name(18) : QString();
    if ((k == 13 || k == 19) && beside.isEmpty())
        return {};

    const bool awl = m_calc.Edit2 == u"1"_s;
    QStringList out;
    if (beside.isEmpty() && awl)
        out << tr("- %1 ASABEdir; Eshab-ı Varzunun hisseleri mirası aştığı için (AVLİYE) ASABEye hisse "
                  "kalmamıştır.")
                   .arg(name(k));
    else if (beside.isEmpty())
        out << tr("- %1 ASABEdir; Eshab-ı Varzunun hisseleri mirasın tümünü aldığı için ASABEye hisse kalmamıştır.")
                   .arg(name(k));
    else if (awl)
        out << tr("- %1, %2 ile ASABE olur; Eshab-ı Varzunun hisseleri mirası aştığı için (AVLİYE) ASABEye hisse "
                  "kalmamıştır.")
                   .arg(name(k), beside);
    else
        out << tr("- %1, %2 ile ASABE olur; Eshab-ı Varzunun hisseleri mirasın tümünü aldığı için ASABEye hisse "
                  "kalmamıştır.")
                   .arg(name(k), beside);
    // Nothing was left for the full brother although the uterine siblings hold their third: the
    // Hicariye question was answered "No".
    const bool uterineShare = m_table.tally(8).withFixed + m_table.tally(9).withFixed > 0;
    if (k == 10 && uterineShare && m_calc.Edit2 != u"2"_s)
        out << tr("- HACERİYE/HİMARİYE yapılmadığı için (AB) Kardeşler, Ana bir kardeşlerin hissesine ortak "
                  "edilmemiştir.");
    return out;
}

QStringList ReasonSentences::residuary() const
{
    const qint64 k = m_row.MurisID;
    if (k == 10 && m_calc.Edit2 == u"2"_s)
        return {tr("- (AB) Erkek Kardeşler, HACERİYE/HİMARİYE işleminde Ana bir kardeşlere ortak edilir ve Ana bir "
                   "kardeşlerin hissesini hepsi eşit paylaşırlar. %1")
                    .arg(part(QT_TR_NOOP("(AB) Erkek Kardeşin"), m_row.Hisse_AS))};

    const Residuary &r = residuaries()[k];
    const bool afterFixed = m_table.withFixedShare() > 0;
    const bool withSisters = r.sisters != 0 && m_table.tally(r.sisters).withResiduary > 0;
    QString first;
    if (withSisters && afterFixed)
        first = tr("- %1, kendinden daha yakın ASABE olmadığı için ASABE olur; Eshab-ı Varzunden kalan hisseyi %2 ile "
                   "2 li 1 li paylaşırlar.")
                    .arg(name(k), name(r.sisters));
    else if (withSisters)
        first = tr("- %1, kendinden daha yakın ASABE olmadığı için ASABE olur; mirasın tamamını %2 ile 2 li 1 li "
                   "paylaşırlar.")
                    .arg(name(k), name(r.sisters));
    else if (m_table.N(k) > 1 && afterFixed)
        first = tr("- %1, kendinden daha yakın ASABE olmadığı için ASABE olur; Eshab-ı Varzunden kalan hisseyi "
                   "aralarında eşit paylaşırlar.")
                    .arg(name(k));
    else if (m_table.N(k) > 1)
        first = tr("- %1, kendinden daha yakın ASABE olmadığı için ASABE olur; mirasın tamamını aralarında eşit "
                   "paylaşırlar.")
                    .arg(name(k));
    else if (afterFixed)
        first = tr("- %1, kendinden daha yakın ASABE olmadığı için ASABE olur ve Eshab-ı Varzunden kalan hisseyi alır.")
                    .arg(name(k));
    else
        first = tr("- %1, kendinden daha yakın ASABE olmadığı için ASABE olur ve mirasın tamamını alır.").arg(name(k));
    // Beside sisters the part of one brother, not of the whole.
    const QString perHead = withSisters ? tr("Buradaki 1 %1 hissesi %2").arg(tr(r.perHead), share(m_row.Hisse_AS))
                                        : part(r.perHead, m_row.Hisse_AS);
    return {first, u"  "_s + perHead};
}

QStringList ReasonSentences::sonsSonsDaughterFixed() const
{
    const qint64 daughters = m_table.N(14);
    const qint64 sonsDaughters = m_table.N(15);
    const char *perHead = QT_TR_NOOP("Oğlun Oğlunun Kızının");
    QStringList out;
    if (daughters == 0 && sonsDaughters == 0) {
        if (m_table.N(19) == 1) {
            out << tr("- Kızı ve Oğlunun Kızı yoksa, Oğlunun Oğlunun Kızı 1 tane ise Eshab-ı Varzunden 1/2 hisse "
                      "alır. Buradaki hissesi %1")
                       .arg(share(m_row.Hisse_EF));
        } else {
            out << tr("- Kızı ve Oğlunun Kızı yoksa, Oğlunun Oğlunun Kızları 1 den fazla ise Eshab-ı Varzunden "
                      "toplam 2/3 hisse alırlar.");
            out << u"  "_s + part(perHead, m_row.Hisse_EF);
        }
    } else {
        // One daughter or one son's daughter holds a half; the sixth completes the two thirds.
        out << tr("- 1 tane %1 olduğu için, Oğlunun Oğlunun Kızları 2/3 ü tamamlamak üzere Eshab-ı Varzunden toplam "
                  "1/6 hisse alır.")
                   .arg(name(daughters > 0 ? 14 : 15));
        out << u"  "_s + part(perHead, m_row.Hisse_EF);
    }
    if (m_row.Hisse_Red > 0)
        out << tr("- Oğlunun Oğlunun Kızları, ASABEden kimse olmadığı için Reddiyeden hisse alırlar. %1")
                   .arg(part(perHead, m_row.Hisse_Red));
    return out;
}

QStringList ReasonSentences::kindred() const
{
    // A fixed-share heir other than a spouse, or a residuary, takes what the distant kindred would.
    if (m_table.belowTuru(3, false) > 0)
        return kindredBarredByFirstList();

    // Otherwise the distant-kindred share-out ran for the group of the first probe that found
    // someone.
    const qint64 k = m_row.MurisID;
    const Probe *running = nullptr;
    for (const Probe &p : probes()) {
        if (p.group ? m_table.G(p.code) > 0 : m_table.N(p.code) > 0) {
            running = &p;
            break;
        }
    }
    if (!running)
        return {};
    const QList<qint64> &covers = M() ? running->coversMuhammed : running->coversEbuYusuf;
    if (!covers.contains(k)) {
        qint64 nearer = running->code;
        for (qint64 member : running->members) {
            if (present(member)) {
                nearer = member;
                break;
            }
        }
        const int own = kindredClass(k);
        const int theirs = kindredClass(nearer);
        if (own != theirs)
            return {tr("- Zevil Erhamda %1.gruptan %2 varken %3.gruba hisse düşmez.")
                        .arg(ProgramLanguage::integer(theirs), name(nearer), ProgramLanguage::integer(own))};
        if (degree(k) > degree(nearer))
            return {tr("- Zevil Erhamda aynı grupta daha yakın olan %1 varken hisse düşmez.").arg(name(nearer))};
        return {tr("- Zevil Erhamda aynı grupta yakınlığı daha kuvvetli olan %1 varken hisse düşmez.").arg(name(nearer))};
    }

    if (between(k, 70, 79))
        return uncleOrCousin(false);
    if (between(k, 80, 101))
        return uncleOrCousin(true);
    if (k == 102 || k == 103)
        return uncleDaughter();
    if (m_row.Hisse_TP == 0)
        return siblingsChildrenWithoutShare();
    // Every receiving kind of the first three classes has its catalogue sentence; should one be
    // silent, its class still explains why it inherits.
    const qint64 numerator = m_row.Hisse_ZE > 0 ? m_row.Hisse_ZE : m_row.Hisse_TP;
    return {tr("- Zevil Erhamda kendinden daha yakın kimse olmadığı için Zevil erhama düşen hisse %1.gruba kalır. "
               "Buradaki Hissesi : %2")
                .arg(ProgramLanguage::integer(kindredClass(k)), share(numerator))};
}

QStringList ReasonSentences::kindredBarredByFirstList() const
{
    // Name an heir who holds a share; failing that, the first present.
    qint64 chosen = 0;
    int position = 0;
    for (int pass = 0; pass < 2 && chosen == 0; ++pass) {
        for (int i = 0; i < int(std::size(firstListOrder)); ++i) {
            const qint64 k = firstListOrder[i];
            if (present(k) && (pass == 1 || m_table.tally(k).withShare > 0)) {
                chosen = k;
                position = i;
                break;
            }
        }
    }
    if (chosen == 0)
        return {};
    const HeirTableSnapshot::KindTally &t = m_table.tally(chosen);
    const bool residuary = t.withResiduary > 0 || (t.withFixed == 0 && position < firstListResiduaries);
    if (residuary)
        return {tr("- ASABEden %1 olduğu için Zevil erhama hisse düşmez.").arg(name(chosen))};
    return {tr("- Eshab-ı Varzunden %1 olduğu için Zevil erhama hisse düşmez.").arg(name(chosen))};
}

QStringList ReasonSentences::siblingsChildrenWithoutShare() const
{
    const qint64 k = m_row.MurisID;
    if (!M())
        return {};
    // By Muhammed the consanguine sister's children stand for their mother: two or more full
    // sisters (counted by their children) leave her nothing.
    if ((k == 68 || k == 69) && m_table.G(64) >= 2 && !present(64) && !present(67))
        return {tr("- İmam Muhammede göre (AB) Kız Kardeşinin çocukları 1 den fazla olduğu için %1, Mahcub olur ve "
                   "hisse alamaz.")
                    .arg(name(k))};
    // A brother's daughter's line takes the rest as a residuary: here nothing was left.
    const bool residuaryLine =
        (between(k, 64, 66) && present(64)) || (between(k, 67, 69) && !present(64) && present(67));
    if (residuaryLine) {
        if (m_table.G(4) > 0)
            return {tr("- İmam Muhammede göre %1 kalanı ASABE olarak alır; Eşin ve Zevil erhamın hisseleri mirasın "
                       "tümünü aldığı için hisse kalmamıştır.")
                        .arg(name(k))};
        return {tr("- İmam Muhammede göre %1 kalanı ASABE olarak alır; Zevil erhamın hisseleri mirasın tümünü aldığı "
                   "için hisse kalmamıştır.")
                    .arg(name(k))};
    }
    return {};
}

QStringList ReasonSentences::uncleDaughter() const
{
    const qint64 k = m_row.MurisID;
    const bool several = m_table.N(k) > 1;
    QString line;
    if (k == 102 && several)
        line = tr("- Zevil Erhamda 1., 2. ve 3.gruptan ve amca, hala, dayı, teyzelerden kimse olmadığı için Zevil erhama "
                  "düşen hisse 4.grupta (AB) Amcasının Kızına kalır; aralarında eşit paylaşırlar.");
    else if (k == 102)
        line = tr("- Zevil Erhamda 1., 2. ve 3.gruptan ve amca, hala, dayı, teyzelerden kimse olmadığı için Zevil erhama "
                  "düşen hisse 4.grupta (AB) Amcasının Kızına kalır.");
    else if (several)
        line = tr("- Zevil Erhamda 1., 2. ve 3.gruptan, amca, hala, dayı, teyzelerden ve (AB) Amcasının Kızından kimse "
                  "olmadığı için Zevil erhama düşen hisse 4.grupta (B) Amcasının Kızına kalır; aralarında eşit "
                  "paylaşırlar.");
    else
        line = tr("- Zevil Erhamda 1., 2. ve 3.gruptan, amca, hala, dayı, teyzelerden ve (AB) Amcasının Kızından kimse "
                  "olmadığı için Zevil erhama düşen hisse 4.grupta (B) Amcasının Kızına kalır.");
    return {line, u"  "_s + tr("Buradaki Hissesi : %1").arg(share(m_row.Hisse_ZE))};
}

QStringList ReasonSentences::uncleOrCousin(bool ofCousins) const
{
    const qint64 k = m_row.MurisID;
    const Branch *all = ofCousins ? cousins : uncles;
    const int count = int(ofCousins ? std::size(cousins) : std::size(uncles));
    auto has = [this](const Branch &b) { return present(b.son) || present(b.daughter); };
    const Branch *own = nullptr;
    for (int i = 0; i < count; ++i) {
        if (all[i].son == k || all[i].daughter == k)
            own = &all[i];
    }
    if (!own)
        return {};
    const Side side = own->side;

    // The branches of the row's side that inherit under the chosen method.
    QList<const Branch *> winners;
    if (M()) {
        // The strongest strength present decides, whatever the sex.
        int strongest = 3;
        for (int i = 0; i < count; ++i) {
            if (all[i].side == side && has(all[i]))
                strongest = std::min(strongest, all[i].strength);
        }
        for (int i = 0; i < count; ++i) {
            if (all[i].side == side && has(all[i]) && all[i].strength == strongest)
                winners << &all[i];
        }
    } else {
        // The strongest of each root, each by itself.
        for (Root root : {Root::Male, Root::Female}) {
            const Branch *best = nullptr;
            for (int i = 0; i < count; ++i) {
                if (all[i].side == side && all[i].root == root && has(all[i]) &&
                    (!best || all[i].strength < best->strength))
                    best = &all[i];
            }
            if (best)
                winners << best;
        }
    }

    const int s = sideIndex(side);
    if (m_row.Hisse_TP == 0) {
        const Branch *stronger = nullptr;
        for (const Branch *w : std::as_const(winners)) {
            if (!stronger && (M() || w->root == own->root))
                stronger = w;
        }
        if (!stronger || stronger == own)
            return {};
        const qint64 named = present(stronger->son) ? stronger->son : stronger->daughter;
        // By method and side.
        static const char *const sentences[2][2] = {
            {QT_TR_NOOP("- İmam Muhammede göre baba tarafında yakınlığı daha kuvvetli olan %1 olduğu için %2, Mahcub "
                        "olur ve hisse alamaz."),
             QT_TR_NOOP("- İmam Muhammede göre ana tarafında yakınlığı daha kuvvetli olan %1 olduğu için %2, Mahcub "
                        "olur ve hisse alamaz.")},
            {QT_TR_NOOP("- İmam Ebu Yusufa göre baba tarafında yakınlığı daha kuvvetli olan %1 olduğu için %2, Mahcub "
                        "olur ve hisse alamaz."),
             QT_TR_NOOP("- İmam Ebu Yusufa göre ana tarafında yakınlığı daha kuvvetli olan %1 olduğu için %2, Mahcub "
                        "olur ve hisse alamaz.")},
        };
        return {barredBy(sentences[M() ? 0 : 1][s], name(named), name(k))};
    }

    QStringList out;
    out << (ofCousins ? tr("- Zevil Erhamda 1., 2. ve 3.gruptan, amca, hala, dayı ve teyzelerden, Amcasının Kızından "
                           "kimse olmadığı için Zevil erhama düşen hisse 4.gruptaki amca, hala, dayı ve teyze "
                           "çocuklarına kalır.")
                      : tr("- Zevil Erhamda 1., 2. ve 3.gruptan kimse olmadığı için Zevil erhama düşen hisse 4.gruptaki "
                           "amca, hala, dayı ve teyzelere kalır."));
    // Both sides inherit when the father's side runs the share-out and the mother's side is there.
    const bool fatherSideRuns = m_table.G(ofCousins ? 80 : 70) > 0;
    const bool motherSidePresent = m_table.G(ofCousins ? 90 : 74) > 0;
    if (fatherSideRuns && motherSidePresent)
        out << (ofCousins ? tr("- Baba tarafı (amca ve hala çocukları) Zevil erhama kalan hissenin 2/3 ünü, ana "
                               "tarafı (dayı ve teyze çocukları) 1/3 ünü alır.")
                          : tr("- Baba tarafı (amca ve halalar) Zevil erhama kalan hissenin 2/3 ünü, ana tarafı (dayı "
                               "ve teyzeler) 1/3 ünü alır."));

    // By Muhammed the strongest strength decides: the uncles or aunts of it (or their children) inherit.
    bool maleWins = false, femaleWins = false;
    for (const Branch *w : std::as_const(winners))
        (w->root == Root::Male ? maleWins : femaleWins) = true;
    // "(A) amca ve halalar", "(AB) teyzeler"; for their children "(A) amca ve halaların".
    if (M() && ofCousins) {
        static const char *const sentences[2] = {
            QT_TR_NOOP("- İmam Muhammede göre ihtilafın çıktığı ilk yer olan amca, hala, dayı ve teyzelere bakılır; "
                       "baba tarafında yakınlığı en kuvvetli olan %1 çocukları hisse alır."),
            QT_TR_NOOP("- İmam Muhammede göre ihtilafın çıktığı ilk yer olan amca, hala, dayı ve teyzelere bakılır; "
                       "ana tarafında yakınlığı en kuvvetli olan %1 çocukları hisse alır."),
        };
        out << tr(sentences[s]).arg(strongest(side, own->strength, maleWins, femaleWins, true));
    } else if (M()) {
        static const char *const sentences[2] = {
            QT_TR_NOOP("- İmam Muhammede göre baba tarafında yakınlığı en kuvvetli olan %1 hisse alır."),
            QT_TR_NOOP("- İmam Muhammede göre ana tarafında yakınlığı en kuvvetli olan %1 hisse alır."),
        };
        out << tr(sentences[s]).arg(strongest(side, own->strength, maleWins, femaleWins, false));
    } else if (ofCousins) {
        static const char *const sentences[2] = {
            QT_TR_NOOP("- İmam Ebu Yusufa göre baba tarafında amca çocuklarından ve hala çocuklarından ayrı ayrı "
                       "yakınlığı en kuvvetli olanlar hisse alır."),
            QT_TR_NOOP("- İmam Ebu Yusufa göre ana tarafında dayı çocuklarından ve teyze çocuklarından ayrı ayrı "
                       "yakınlığı en kuvvetli olanlar hisse alır."),
        };
        out << tr(sentences[s]);
    } else {
        static const char *const sentences[2] = {
            QT_TR_NOOP("- İmam Ebu Yusufa göre baba tarafında erkeklerden ve kızlardan ayrı ayrı yakınlığı en kuvvetli "
                       "olanlar hisse alır."),
            QT_TR_NOOP("- İmam Ebu Yusufa göre ana tarafında erkeklerden ve kızlardan ayrı ayrı yakınlığı en kuvvetli "
                       "olanlar hisse alır."),
        };
        out << tr(sentences[s]);
    }

    QString split;
    if (ofCousins) {
        // Two lines of the side: the uncle's or maternal uncle's children two thirds, the aunt's one
        // third; within a line a son two parts, a daughter one.
        if (winners.size() == 2)
            split += s == 0 ? tr("Amca çocuklarına 2/3, Hala çocuklarına 1/3 verilir. ")
                            : tr("Dayı çocuklarına 2/3, Teyze çocuklarına 1/3 verilir. ");
        if (present(own->son) && present(own->daughter))
            split += tr("Aynı kolda Erkeklere 2 Kızlara 1 verilir. ");
    } else if (maleWins && femaleWins) {
        split += tr("Erkeklere 2 Kızlara 1 verilir. ");
    }
    out << u"  "_s + split + tr("Buradaki Hissesi : %1").arg(share(m_row.Hisse_ZE));
    return out;
}
