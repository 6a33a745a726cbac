#include "FixedShareRules.h"

#include "Calculation.h"
#include "storage/Td.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace {

QString share(qint64 numerator, qint64 denominator, qint64 kind)
{
    return u"UPDATE Hisse SET Hisse_EF="_s + QString::number(numerator) + u", Payda="_s + QString::number(denominator) +
           u", Hisse_AS=0, Hisse_Red=0, Hisse_ZE=0"_s + Calculation::tail(kind);
}

} // namespace

void FixedShareRules::runRuleOf(qint64 murisId)
{
    switch (murisId) {
    case 1: DEDEBB(); break;
    case 2: NINE_BABANE(); break;
    case 3: NINE_ANANE(); break;
    case 4: KOCA(); break;
    case 5: KARI(); break;
    case 6: BABA(); break;
    case 7: ANNE(); break;
    case 8: EK_A(); break;
    case 9: KK_A(); break;
    case 11: KK_AB(); break;
    case 13: KK_B(); break;
    case 14: KIZ(); break;
    case 15: OGLUNUNKIZI(); break;
    case 19: OGLUNOGLUNUNKIZI(); break;
    default: break;
    }
}

void FixedShareRules::zeros(qint64 kind)
{
    c.exec(u"UPDATE Hisse SET Hisse_EF=0, Payda=0, Hisse_AS=0, Hisse_Red=0, Hisse_ZE=0"_s + Calculation::tail(kind));
}

void FixedShareRules::half(qint64 kind)
{
    c.exec(share(1, 2, kind));
}

void FixedShareRules::onePart(qint64 kind)
{
    c.exec(share(1, c.PAYDA, kind));
}

void FixedShareRules::twoParts(qint64 kind)
{
    c.exec(share(2, c.PAYDA, kind));
}

void FixedShareRules::DEDEBB()
{
    if (c.countTipi(14) == 0)
        return; // without descendants he can only be a residuary
    if (c.countMuris(6) > 0) {
        // The father excludes him; this one statement clears every grandfather row.
        c.exec(u"UPDATE Hisse SET Hisse_EF=0, Payda=0, Hisse_AS=0, Hisse_Red=0, Hisse_ZE=0 WHERE MurisID=1"_s);
        return;
    }
    if (c.countMuris(1) == 1)
        c.exec(share(1, 6, 1));
}

void FixedShareRules::NINE_BABANE()
{
    if (c.countMuris(7) > 0) {
        zeros(2);
        return;
    }
    const qint64 varmi = c.countMuris(6);
    c.countTipi(2); // both grandmothers
    if (c.Sayi == 1) {
        if (varmi == 0)
            c.exec(share(1, 6, 2));
        else
            zeros(2);
    }
    if (c.Sayi == 2) {
        if (varmi == 0)
            c.exec(share(1, 12, 2));
        else
            zeros(2);
    }
}

void FixedShareRules::NINE_ANANE()
{
    if (c.countMuris(7) > 0) {
        zeros(3);
        return;
    }
    c.countTipi(2);
    if (c.Sayi == 1)
        c.exec(share(1, 6, 3));
    if (c.Sayi == 2) {
        // The father excludes only the paternal grandmother; then she takes the sixth alone.
        if (c.countMuris(6) > 0)
            c.exec(share(1, 6, 3));
        else
            c.exec(share(1, 12, 3));
    }
}

void FixedShareRules::KOCA()
{
    if (c.countTipi(14) > 0)
        c.exec(u"UPDATE Hisse SET Hisse_EF=1, Payda=4,  Hisse_AS=0, Hisse_Red=0, Hisse_ZE=0 WHERE MurisID=4 AND "
               u"Musluman=1 AND EvAl=0 AND OlumSebep=0"_s);
    else
        c.exec(u"UPDATE Hisse SET Hisse_EF=1, Payda=2,  Hisse_AS=0, Hisse_Red=0, Hisse_ZE=0 WHERE MurisID=4 AND "
               u"Musluman=1 AND EvAl=0 AND OlumSebep=0"_s);
}

void FixedShareRules::KARI()
{
    qint64 es = c.countTipi(4);
    if (es == 0)
        es = 1; // all wife rows ineligible: the statement then matches no row
    const qint64 cocuk = c.countTipi(14);
    c.PAYDA = Calculation::product(es, cocuk > 0 ? 8 : 4);
    c.exec(share(1, c.PAYDA, 5));
}

void FixedShareRules::BABA()
{
    // Without descendants the father is a residuary only.
    if (c.countTipi(14) > 0)
        c.exec(share(1, 6, 6));
}

void FixedShareRules::ANNE()
{
    const qint64 baba = c.countTipi(6);
    const qint64 es = c.countTipi(4);
    const qint64 cocuk = c.countTipi(14);
    const qint64 AK = c.countTipi(8);
    const qint64 ABK = c.countTipi(10);
    const qint64 BK = c.countTipi(12);
    const qint64 kardes = AK + ABK + BK;

    if (kardes < 2 && cocuk == 0) {
        if (baba > 0 && es > 0) {
            // A third of what the spouse leaves. The spouse rules ran earlier in this pass, so
            // their raw fractions (1/2 or 1/(4n) each) stand in the rows.
            c.Edit10 = u"1"_s;
            DbQuery &t = c.db().islemT;
            t.close();
            t.setSql(u"SELECT * FROM Hisse WHERE Tipi=4 AND Musluman=1 AND EvAl=0 AND OlumSebep=0"_s);
            t.open();
            t.first();
            const qint64 d = t.eof() ? 0 : t.asInt(u"Payda"_s);
            qint64 s = 0;
            for (; !t.eof(); t.next())
                s += t.asInt(u"Hisse_EF"_s);
            t.close();
            c.PAYDA = d;
            const qint64 numerator = d - s;
            c.PAYDA = Calculation::product(d, 3);
            c.exec(u"UPDATE Hisse SET Hisse_EF="_s + QString::number(numerator) + u", Payda="_s +
                   QString::number(c.PAYDA) + u", Hisse_AS=0, Hisse_Red=0, Hisse_ZE=0"_s + Calculation::tail(7));
        } else {
            c.exec(u"UPDATE Hisse SET Hisse_EF=1, Payda=3,  Hisse_AS=0, Hisse_Red=0, Hisse_ZE=0 WHERE MurisID=7 AND "
                   u"Musluman=1 AND EvAl=0 AND OlumSebep=0"_s);
        }
    }
    if (kardes > 1 || cocuk > 0)
        c.exec(u"UPDATE Hisse SET Hisse_EF=1, Payda=6,  Hisse_AS=0, Hisse_Red=0, Hisse_ZE=0 WHERE MurisID=7 AND "
               u"Musluman=1 AND EvAl=0 AND OlumSebep=0"_s);
}

void FixedShareRules::KIZ()
{
    if (c.countMuris(16) > 0) {
        zeros(14); // residuary beside the son
        return;
    }
    const qint64 n = c.countMuris(14);
    if (n == 1) {
        half(14);
    } else if (n > 1) {
        c.PAYDA = Calculation::product(3, n);
        twoParts(14);
    }
}

void FixedShareRules::OGLUNUNKIZI()
{
    if (c.countMuris(16) > 0 || c.countMuris(17) > 0) {
        zeros(15);
        return;
    }
    const qint64 daughters = c.countMuris(14);
    if (daughters == 1) {
        // The sixth that completes two thirds.
        c.PAYDA = Calculation::product(6, c.countMuris(15));
        onePart(15);
    } else if (daughters > 1) {
        zeros(15);
    } else {
        const qint64 n = c.countMuris(15);
        if (n == 1) {
            half(15);
        } else if (n >= 2) {
            c.PAYDA = Calculation::product(3, n);
            twoParts(15);
        }
    }
}

void FixedShareRules::OGLUNOGLUNUNKIZI()
{
    if (c.countMuris(16) > 0 || c.countMuris(17) > 0 || c.countMuris(18) > 0) {
        zeros(19);
        return;
    }
    const qint64 K = c.countMuris(14);
    const qint64 OK = c.countMuris(15);
    // With daughters and son's daughters both present nothing is written: she may still become
    // a residuary beside a son's son's son.
    if (K == 0 && OK == 0) {
        const qint64 n = c.countMuris(19);
        if (n == 1) {
            half(19);
        } else if (n > 1) {
            c.PAYDA = Calculation::product(3, n);
            twoParts(19);
        }
    }
    if (K == 0 && OK == 1) {
        c.PAYDA = Calculation::product(6, c.countMuris(19));
        onePart(19);
    }
    if (K == 0 && OK >= 2)
        zeros(19);
    if (K == 1 && OK == 0) {
        c.PAYDA = Calculation::product(6, c.countMuris(19));
        onePart(19);
    }
    if (K >= 2 && OK == 0)
        zeros(19);
}

void FixedShareRules::KK_AB()
{
    // Every male descendant through sons, the father and grandfather and the full brother exclude
    // her from a fixed share; beside a female descendant she is a residuary (ASABE_KKAB). The son's
    // son's son (18) and son's son's daughter (19) count as well as the nearer generations.
    for (qint64 kind : {1, 6, 16, 17, 18, 10, 14, 15, 19}) {
        if (c.countMuris(kind) > 0) {
            zeros(11);
            return;
        }
    }
    const qint64 n = c.countMuris(11);
    if (n == 1) {
        half(11);
    } else {
        c.PAYDA = Calculation::product(3, n);
        twoParts(11);
    }
}

void FixedShareRules::KK_B()
{
    if (c.countMuris(1) > 0 || c.countMuris(6) > 0 || c.countTipi(14) > 0 || c.countMuris(10) > 0 ||
        c.countMuris(12) > 0) {
        zeros(13);
        return;
    }
    const qint64 f = c.countMuris(11);
    if (f == 1) {
        // The sixth that completes two thirds with the full sister's half.
        c.PAYDA = Calculation::product(6, c.countMuris(13));
        onePart(13);
        return;
    }
    if (f > 1) {
        zeros(13);
        return;
    }
    const qint64 n = c.countMuris(13);
    if (n == 1) {
        half(13);
    } else if (n > 1) {
        c.PAYDA = Calculation::product(3, n);
        twoParts(13);
    }
}

void FixedShareRules::uterine(qint64 kind)
{
    if (c.countMuris(1) > 0 || c.countMuris(6) > 0 || c.countTipi(14) > 0) {
        zeros(kind);
        return;
    }
    // Brothers and sisters alike: a sixth alone, a third shared among several.
    const qint64 n = c.countTipi(8);
    if (n == 1) {
        c.PAYDA = 6;
        onePart(kind);
    } else if (n > 1) {
        c.PAYDA = Calculation::product(3, n);
        onePart(kind);
    }
}

void FixedShareRules::EK_A()
{
    uterine(8);
}

void FixedShareRules::KK_A()
{
    uterine(9);
}
