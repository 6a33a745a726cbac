#include "DistantKindred.h"

#include "CousinKindred.h"
#include "DescendantKindred.h"
#include "GrandparentAndSiblingKindred.h"
#include "KindredShareOut.h"
#include "UncleAndAuntKindred.h"
#include "calc/Calculation.h"
#include "storage/Td.h"

using namespace Qt::StringLiterals;

namespace {

enum class Count
{
    Kind,
    Group
};

// One probe: the kind or group counted, and the routine that runs when someone is found.
struct Probe
{
    qint64 code;
    Count count;
    void (*routine)(Calculation &);
};

// The precedence of the groups: descendants, distant grandparents, siblings' children, uncles
// and aunts, paternal uncles' daughters, cousins. Within the descendants the nearer generation
// and the daughter's children come first.
const Probe probes[] = {
    {30, Count::Kind, [](Calculation &c) { DescendantKindred(c).ZE_KIZINOGLU(); }},
    {31, Count::Kind, [](Calculation &c) { DescendantKindred(c).ZE_KIZINKIZI(); }},
    {32, Count::Kind, [](Calculation &c) { DescendantKindred(c).ZE_OGLUNKIZININOGLU(); }},
    {33, Count::Kind, [](Calculation &c) { DescendantKindred(c).ZE_OGLUNKIZININKIZI(); }},
    {34, Count::Group, [](Calculation &c) { DescendantKindred(c).ZE_KIZINOGLUNUN_COCUKLARI(); }},
    {50, Count::Kind, [](Calculation &c) { GrandparentAndSiblingKindred(c).ZE_DEDE(); }},
    {51, Count::Group, [](Calculation &c) { GrandparentAndSiblingKindred(c).ZE_DEDE_NINE(); }},
    {64, Count::Group, [](Calculation &c) { GrandparentAndSiblingKindred(c).ZE_AB_K_cocuklari(); }},
    {67, Count::Group, [](Calculation &c) { GrandparentAndSiblingKindred(c).ZE_B_K_cucuklari(); }},
    {60, Count::Group, [](Calculation &c) { GrandparentAndSiblingKindred(c).ZE_A_K_cucuklari(); }},
    {70, Count::Group, [](Calculation &c) { UncleAndAuntKindred(c).ZE_AKRABA_BABA(); }},
    {74, Count::Group, [](Calculation &c) { UncleAndAuntKindred(c).ZE_AKRABA_ANA(); }},
    {102, Count::Kind, [](Calculation &c) { UncleAndAuntKindred(c).ZE_AB_AmcaKizi(); }},
    {103, Count::Kind, [](Calculation &c) { UncleAndAuntKindred(c).ZE_B_AmcaKizi(); }},
    {80, Count::Group, [](Calculation &c) { CousinKindred(c).ZE_Akraba_BABA_COCUKLARI(); }},
    {90, Count::Group, [](Calculation &c) { CousinKindred(c).ZE_Akraba_ANA_COCUKLARI(); }},
};

} // namespace

DistantKindred::DistantKindred(Calculation &c) : m_calc(c) {}

void DistantKindred::ZEVUL_ERHAM()
{
    // The first probe that finds an eligible heir runs its routine, with its count in Sayi; only
    // one routine runs.
    for (const Probe &p : probes) {
        const qint64 found = p.count == Count::Kind ? m_calc.countMuris(p.code) : m_calc.countTipi(p.code);
        if (found > 0) {
            p.routine(m_calc);
            return;
        }
    }
    spousesOnly();
}

void DistantKindred::spousesOnly()
{
    // The spouse's earlier fixed share is replaced; without a spouse the estate stays undistributed.
    const qint64 s = m_calc.countTipi(4);
    if (s == 0)
        return;
    m_calc.Okek = s;
    m_calc.exec(u"UPDATE Hisse SET Hisse_EF=1, Payda="_s + QString::number(s) +
                u" WHERE Tipi=4 AND Musluman=1 AND EvAl=0 AND OlumSebep=0"_s);
}

void DistantKindred::ASABE_ZEVULERHAM()
{
    // Runs after the renormalisation: every share row stands over Okek.
    DbQuery &t = m_calc.db().islemT;
    t.close();
    t.setSql(u"SELECT * FROM Hisse"_s);
    t.open();
    qint64 sum = 0;
    for (t.first(); !t.eof(); t.next())
        sum += t.asInt(u"Hisse_TP"_s);
    t.close();
    const qint64 ASABE_ze = m_calc.Okek - sum;
    m_calc.red = 1;
    if (ASABE_ze <= 0)
        return;

    // A brother's daughter takes two parts as her father would, each sister's child one part as
    // its mother would; the full line before the consanguine one.
    KindredShareOut out(m_calc);
    using Statement = KindredShareOut::Statement;
    if (m_calc.countMuris(64) > 0) {
        out.ZE_PAYLASTIR(ASABE_ze, {{64, 2}, {65, 1}, {66, 1}}, Statement::AsPAYDA);
        m_calc.red = 0;
        return;
    }
    if (m_calc.countMuris(67) > 0) {
        out.ZE_PAYLASTIR(ASABE_ze, {{67, 2}, {68, 1}, {69, 1}}, Statement::AsPAYDA);
        m_calc.red = 0;
    }
}

void DistantKindred::OBEB_Reddiye_ZE()
{
    DbQuery &t = m_calc.db().islemT;
    t.close();
    t.setSql(u"SELECT * FROM Hisse WHERE Tipi<>4 AND Musluman=1 AND EvAl=0 AND OlumSebep=0"_s);
    t.open();
    QList<qint64> sayilar;
    for (t.first(); !t.eof(); t.next()) {
        const qint64 v = t.asInt(u"Hisse_ZE"_s);
        if (v > 0)
            sayilar << v;
    }
    t.close();
    m_calc.Sayi = sayilar.size();
    if (m_calc.Sayi > 0)
        m_calc.Obeb = Calculation::commonDivisor(sayilar);
}

void DistantKindred::REDDIYE_ze()
{
    // red is the undistributed numerator over the common denominator; the distant kindred take it
    // back in proportion to their shares, the spouses take nothing.
    Calculation &c = m_calc;
    c.Obeb = 0;
    OBEB_Reddiye_ZE();
    if (c.Obeb == 0)
        c.Obeb = 1;

    DbQuery &t = c.db().islemT;
    t.close();
    t.setSql(u"SELECT * FROM Hisse WHERE Turu=3 AND Musluman=1 AND EvAl=0 AND OlumSebep=0"_s);
    t.open();
    qint64 P = 0;
    for (t.first(); !t.eof(); t.next())
        P += t.asInt(u"Hisse_ZE"_s) / c.Obeb;
    t.close();
    if (P <= 0)
        return;

    if (c.red % P == 0) {
        const qint64 q = c.red / P;
        c.exec(u"UPDATE Hisse SET Hisse_Red=(Hisse_ZE/"_s + QString::number(c.Obeb) + u")*"_s + QString::number(q) +
               u" WHERE Turu=3 AND Musluman=1 AND EvAl=0 AND OlumSebep=0"_s);
        return;
    }
    // Every row over P times the denominator; each weight unit then takes the old remainder.
    c.red = Calculation::product(P, c.red);
    const QString p = QString::number(P);
    c.exec(u"UPDATE Hisse SET Hisse_EF=Hisse_EF*"_s + p + u", Hisse_ZE=Hisse_ZE*"_s + p + u", Payda=Payda*"_s + p);
    const qint64 q = c.red / P;
    c.exec(u"UPDATE Hisse SET Hisse_Red=(Hisse_ZE/"_s + QString::number(Calculation::product(c.Obeb, P)) + u")*"_s +
           QString::number(q) + u" WHERE Turu=3 AND Musluman=1 AND EvAl=0 AND OlumSebep=0"_s);
}
