#include "Settlement.h"

#include "LargestRemainder.h"
#include "results/TurkishNumber.h"
#include "storage/VarzunError.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

bool SettlementInput::hasDeductions() const
{
    return funeralDigits.toLongLong() != 0 || !creditors.isEmpty() || !bequests.isEmpty();
}

qint64 SettlementResult::creditorsTotal() const
{
    qint64 sum = 0;
    for (qint64 c : creditorsPaid)
        sum += c;
    return sum;
}

namespace Settlement {

namespace {

// Lira as plain digits, in kuruş.
qint64 kurus(const QString &digits, const QString &what)
{
    return Money::fromLiraDigits(digits, what).kurus();
}

ExactFraction sum(const QList<ExactFraction> &parts)
{
    ExactFraction s;
    for (const ExactFraction &p : parts)
        s += p;
    return s;
}

const QString fractionWanted =
    QCoreApplication::translate("Settlement", "Vasiyet oranı 0 ile 1 arasında bir kesir olmalı (\"1/3\" gibi): %1");

QString fractionTermsProblem(qint64 numerator, qint64 denominator)
{
    const QString written = u"%1/%2"_s.arg(numerator).arg(denominator);
    if (QString::number(qAbs(numerator)).size() > maxFractionDigits ||
        QString::number(qAbs(denominator)).size() > maxFractionDigits)
        return QCoreApplication::translate("Settlement",
                                           "Vasiyet oranının payı ve paydası en çok %1 basamaklı olabilir: %2")
            .arg(maxFractionDigits)
            .arg(written);
    if (numerator <= 0 || denominator <= 0 || numerator > denominator)
        return fractionWanted.arg(written);
    return {};
}

// What the bequests take out in one heir's reckoning: each bequest he allows at its full claim,
// each he does not at what it gets without anybody's consent (nothing for a bequest to an heir);
// when these ask more than remains, each gives in the same proportion.
struct Reckoning
{
    QList<ExactFraction> amounts;
    ExactFraction total;
    bool scaled = false;
};

Reckoning reckon(const QList<ExactFraction> &claims, const QList<ExactFraction> &unconsented,
                 const QList<bool> &allowed, const ExactFraction &remaining)
{
    Reckoning r;
    for (qsizetype j = 0; j < claims.size(); ++j) {
        r.amounts << (allowed[j] ? claims[j] : unconsented[j]);
        r.total += r.amounts.last();
    }
    if (r.total > remaining) {
        const ExactFraction factor = remaining / r.total;
        for (ExactFraction &a : r.amounts)
            a = a * factor;
        r.total = remaining;
        r.scaled = true;
    }
    return r;
}

// Whole kuruş for the legatees: their sum rounded down and shared as a column, no legatee above
// what he asked; returns what they are paid in all.
qint64 payBequests(const QList<ExactFraction> &legatee, SettlementResult &r)
{
    QList<qint64> asked;
    for (const BequestOutcome &o : std::as_const(r.bequests))
        asked << o.asked;
    const QList<qint64> paid = LargestRemainder::apportion(legatee, toInt64(sum(legatee).floor()), asked).units;
    r.bequestsPaid = 0;
    for (qsizetype j = 0; j < paid.size(); ++j) {
        r.bequests[j].paid = paid[j];
        r.bequestsPaid += paid[j];
    }
    return r.bequestsPaid;
}

} // namespace

QString fractionProblem(const QString &text, qint64 &numerator, qint64 &denominator)
{
    const QStringList parts = text.trimmed().split(u'/');
    if (parts.size() != 2)
        return fractionWanted.arg(text.trimmed().left(60));
    const QString n = parts[0].trimmed(), d = parts[1].trimmed();
    if (!TurkishNumber::isDigits(n) || !TurkishNumber::isDigits(d))
        return fractionWanted.arg(text.trimmed().left(60));
    // Leading zeros say nothing; the terms are counted without them.
    const auto digitsOf = [](QString t) {
        while (t.size() > 1 && t.startsWith(u'0'))
            t.remove(0, 1);
        return t;
    };
    const QString nd = digitsOf(n), dd = digitsOf(d);
    if (nd.size() > maxFractionDigits || dd.size() > maxFractionDigits) {
        return QCoreApplication::translate("Settlement",
                                           "Vasiyet oranının payı ve paydası en çok %1 basamaklı olabilir: %2")
            .arg(maxFractionDigits)
            .arg(text.trimmed().left(60));
    }
    numerator = nd.toLongLong();
    denominator = dd.toLongLong();
    return fractionTermsProblem(numerator, denominator);
}

bool parseFraction(const QString &text, qint64 &numerator, qint64 &denominator)
{
    return fractionProblem(text, numerator, denominator).isEmpty();
}

void check(const SettlementInput &input)
{
    kurus(input.grossDigits, QCoreApplication::translate("Settlement", "Terekenin tamamı"));
    kurus(input.funeralDigits, QCoreApplication::translate("Settlement", "Teçhiz ve tekfin giderleri"));
    for (const Creditor &c : input.creditors)
        kurus(c.amountDigits, QCoreApplication::translate("Settlement", "Borç"));
    for (const Bequest &b : input.bequests) {
        if (!b.isFraction()) {
            kurus(b.amountDigits, QCoreApplication::translate("Settlement", "Vasiyet"));
        } else if (const QString problem = fractionTermsProblem(b.numerator, b.denominator); !problem.isEmpty()) {
            throw VarzunError(problem);
        }
    }
}

SettlementResult settle(const SettlementInput &input, const QList<HeirShare> &heirs, qint64 received)
{
    check(input);
    if (received < 0)
        throw VarzunError(QCoreApplication::translate("Settlement", "Önceki terekelerden alınan tutar eksi olamaz."));
    SettlementResult r;
    r.received = received;
    r.gross = kurus(input.grossDigits, QCoreApplication::translate("Settlement", "Terekenin tamamı")) + received;
    r.funeral = kurus(input.funeralDigits, QCoreApplication::translate("Settlement", "Teçhiz ve tekfin giderleri"));
    QList<qint64> claims;
    for (const Creditor &c : input.creditors) {
        claims << kurus(c.amountDigits, QCoreApplication::translate("Settlement", "Borç"));
        r.debts += claims.last();
    }

    // The heirs' shares and their percentages, which add up to 100,00 % as a column.
    QList<ExactFraction> share;
    QList<ExactFraction> percentParts;
    ExactFraction shareSum;
    for (const HeirShare &h : heirs) {
        const bool inherits = h.numerator > 0 && h.denominator > 0;
        share << (inherits ? ExactFraction(h.numerator, h.denominator) : ExactFraction());
        percentParts << share.last() * ExactFraction(10000);
        shareSum += share.last();
    }
    const bool anyHeir = !shareSum.isZero();
    // Shares that add up to the whole give 100,00 %; the column's total is whatever they add up to.
    r.percentTotal = toInt64(sum(percentParts).ceiling());
    const LargestRemainder::Apportioned percent = LargestRemainder::apportion(percentParts, r.percentTotal);
    for (qsizetype i = 0; i < heirs.size(); ++i)
        r.percentHundredths << (share[i].isZero() ? -1 : percent.units[i]);
    r.heirAmounts = QList<qint64>(heirs.size(), 0);
    r.heirRaised = QList<bool>(heirs.size(), false);
    r.heirBearsBequest = QList<bool>(heirs.size(), false);

    // Which heir row each bequest names; a relative who does not inherit takes a bequest as anybody else.
    const qsizetype n = input.bequests.size();
    QList<qsizetype> heirRow(n, -1);
    for (qsizetype j = 0; j < n; ++j) {
        const Bequest &b = input.bequests[j];
        if (b.heirId == 0)
            continue;
        for (qsizetype i = 0; i < heirs.size(); ++i) {
            if (heirs[i].heirId == b.heirId)
                heirRow[j] = i;
        }
        if (heirRow[j] < 0)
            throw VarzunError(
                QCoreApplication::translate("Settlement", "Vasiyet edilen mirasçı listede yok: %1").arg(b.beneficiary));
        if (share[heirRow[j]].isZero())
            heirRow[j] = -1;
    }

    // 1. Funeral costs. What the estate cannot cover is not its burden.
    const qint64 funeralPaid = qMin(r.funeral, r.gross);
    r.funeralUnpaid = r.funeral - funeralPaid;
    const qint64 afterFuneral = r.gross - funeralPaid;

    // 2. Debts. Beyond the estate the creditors share it in proportion to their claims.
    if (r.debts > afterFuneral) {
        r.debtsExceedEstate = true;
        QList<ExactFraction> parts;
        for (qint64 claim : claims)
            parts << ExactFraction(afterFuneral) * ExactFraction(claim, r.debts);
        r.creditorsPaid = LargestRemainder::apportion(parts, afterFuneral).units;
        for (qsizetype j = 0; j < n; ++j) {
            const Bequest &b = input.bequests[j];
            BequestOutcome o;
            o.asked = b.isFraction() ? 0 : kurus(b.amountDigits, QCoreApplication::translate("Settlement", "Vasiyet"));
            o.toHeir = heirRow[j] >= 0;
            r.bequests << o;
            r.bequestsAsked += o.asked;
        }
        return r;
    }
    r.creditorsPaid = claims;
    const qint64 K = afterFuneral - r.debts;
    const ExactFraction remaining(K);
    r.remaining = K;
    r.third = K / 3;

    // 3. and 4. Bequests: what each claims (never more than remains), and what it gets without
    // anybody's consent: nothing for a bequest to an heir, and the others share the third.
    QList<ExactFraction> claim;
    for (qsizetype j = 0; j < n; ++j) {
        const Bequest &b = input.bequests[j];
        const ExactFraction asked =
            b.isFraction() ? remaining * ExactFraction(b.numerator, b.denominator)
                           : ExactFraction(kurus(b.amountDigits, QCoreApplication::translate("Settlement", "Vasiyet")));
        BequestOutcome o;
        o.asked = toInt64(asked.floor());
        o.toHeir = heirRow[j] >= 0;
        // Nobody can be given more than there is.
        o.scaledDown = asked > remaining;
        r.bequestsAsked += o.asked;
        r.bequests << o;
        claim << ExactFraction::min(asked, remaining);
    }
    QList<ExactFraction> unconsented(n);
    {
        ExactFraction strangers, weights;
        const ExactFraction exactThird = remaining / ExactFraction(3);
        QList<ExactFraction> weight(n);
        for (qsizetype j = 0; j < n; ++j) {
            if (heirRow[j] >= 0)
                continue;
            strangers += claim[j];
            weight[j] = input.view == BequestView::EbuHanife ? ExactFraction::min(claim[j], exactThird) : claim[j];
            weights += weight[j];
        }
        for (qsizetype j = 0; j < n; ++j) {
            if (heirRow[j] >= 0)
                continue;
            unconsented[j] =
                strangers <= ExactFraction(r.third) ? claim[j] : ExactFraction(r.third) * weight[j] / weights;
        }
    }

    QList<ExactFraction> legatee(n);
    if (!anyHeir) {
        // 5. Nobody inherits, so nobody's consent is needed: the bequests stand in full, and what
        // they leave is the treasury's.
        const Reckoning all = reckon(claim, unconsented, QList<bool>(n, true), remaining);
        legatee = all.amounts;
        for (qsizetype j = 0; j < n; ++j)
            r.bequests[j].scaledDown = r.bequests[j].scaledDown || all.scaled;
    } else {
        // Who allows what: every heir who inherits, as chosen.
        const auto chose = [&](qsizetype i) {
            if (share[i].isZero())
                return false;
            switch (input.consent) {
            case ConsentMode::Everybody:
                return true;
            case ConsentMode::Selected:
                return input.consentingHeirs.contains(heirs[i].heirId);
            case ConsentMode::Nobody:
                break;
            }
            return false;
        };
        int choosing = 0;
        for (qsizetype i = 0; i < heirs.size(); ++i) {
            if (chose(i))
                ++choosing;
        }

        // Each heir's amount is reckoned as he consented: his share of what remains after the
        // bequests as his consent lets them stand, never more than remains. An heir given a bequest
        // has no say in it: once another heir allows it, his own inheritance is reckoned with it
        // standing, like theirs, so the bequest shows what it is worth. A bequest to the only heir,
        // or one no other heir allows, stands nowhere and takes no part in any scaling.
        // Shares that do not add up to the whole leave the rest to the treasury; shares beyond the
        // whole (never so from the calculation) share the estate in their proportions.
        const ExactFraction whole = ExactFraction::min(shareSum, ExactFraction(1));
        const ExactFraction scale = ExactFraction::max(shareSum, ExactFraction(1));
        const Reckoning without = reckon(claim, unconsented, QList<bool>(n, false), remaining);
        // Heirs who allow the same bequests share one reckoning: the legatees receive each
        // reckoning's amounts by the sum of its heirs' shares.
        QList<QList<bool>> keys;
        QList<Reckoning> reckonings;
        QList<ExactFraction> weights;
        QList<ExactFraction> heirExact(heirs.size());
        for (qsizetype i = 0; i < heirs.size(); ++i) {
            if (share[i].isZero())
                continue;
            const ExactFraction s = share[i] / scale;
            QList<bool> allowed(n);
            bool ownsBequest = false;
            for (qsizetype j = 0; j < n; ++j) {
                allowed[j] = heirRow[j] == i ? choosing - (chose(i) ? 1 : 0) > 0 : chose(i);
                ownsBequest = ownsBequest || heirRow[j] == i;
            }
            qsizetype k = keys.indexOf(allowed);
            if (k < 0) {
                k = keys.size();
                keys << allowed;
                reckonings << reckon(claim, unconsented, allowed, remaining);
                weights << ExactFraction();
            }
            weights[k] += s;
            const Reckoning &own = reckonings[k];
            heirExact[i] = s * (remaining - own.total);
            if (!ownsBequest) {
                r.heirBearsBequest[i] = without.total < own.total;
                continue;
            }
            ExactFraction others, othersWithout;
            for (qsizetype j = 0; j < n; ++j) {
                if (heirRow[j] != i) {
                    others += own.amounts[j];
                    othersWithout += without.amounts[j];
                }
            }
            r.heirBearsBequest[i] = othersWithout < others;
        }
        for (qsizetype k = 0; k < keys.size(); ++k) {
            for (qsizetype j = 0; j < n; ++j) {
                legatee[j] += weights[k] * reckonings[k].amounts[j];
                if (heirRow[j] >= 0 && !keys[k][j])
                    r.bequests[j].notAllowed = true;
                if (heirRow[j] < 0 && !keys[k][j] && unconsented[j] < claim[j])
                    r.bequests[j].cutToThird = true;
                if (reckonings[k].scaled && !reckonings[k].amounts[j].isZero())
                    r.bequests[j].scaledDown = true;
            }
        }

        // Whole kuruş: the bequests first (their sum rounded down), then the heirs share what is
        // actually left, each keeping his own reckoning and a part of the bequests' rounding by
        // his share.
        const qint64 paid = payBequests(legatee, r);
        const ExactFraction unshared = (ExactFraction(1) - whole) * remaining;
        const ExactFraction leftover = ExactFraction(K - paid) - sum(heirExact) - unshared;
        QList<ExactFraction> parts = heirExact;
        for (qsizetype i = 0; i < heirs.size(); ++i) {
            if (!share[i].isZero())
                parts[i] += share[i] / scale * leftover;
        }
        parts << unshared + (ExactFraction(1) - whole) * leftover;
        const LargestRemainder::Apportioned amounts = LargestRemainder::apportion(parts, K - paid);
        r.heirAmounts = amounts.units.mid(0, heirs.size());
        r.heirRaised = amounts.raised.mid(0, heirs.size());
        r.undistributed = amounts.units.last();
        r.net = K - paid - r.undistributed;
        return r;
    }

    const qint64 paid = payBequests(legatee, r);
    r.undistributed = K - paid;
    return r;
}

} // namespace Settlement
