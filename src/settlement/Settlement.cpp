#include "Settlement.h"

#include "LargestRemainder.h"
#include "results/TurkishNumber.h"
#include "storage/VarzunError.h"

using namespace Qt::StringLiterals;

bool SettlementInput::hasDeductions() const
{
    return funeralDigits.toLongLong() != 0 || !creditors.isEmpty() || !bequests.isEmpty();
}

namespace Settlement {

namespace {

// Lira as plain digits, in kuruş.
qint64 kurus(const QString &digits, const QString &what)
{
    return Money::fromLiraDigits(digits, what).kurus();
}

// The smallest whole number not below the sum.
qint64 ceilingOfSum(const QList<ExactFraction> &parts)
{
    ExactFraction sum;
    for (const ExactFraction &p : parts)
        sum += p;
    return toInt64(-ExactFraction(-sum.numerator(), sum.denominator()).floor());
}

} // namespace

bool parseFraction(const QString &text, qint64 &numerator, qint64 &denominator)
{
    const QStringList parts = text.trimmed().split(u'/');
    if (parts.size() != 2)
        return false;
    const QString n = parts[0].trimmed(), d = parts[1].trimmed();
    if (!TurkishNumber::isDigits(n) || !TurkishNumber::isDigits(d) || n.size() > 9 || d.size() > 9)
        return false;
    numerator = n.toLongLong();
    denominator = d.toLongLong();
    return numerator > 0 && denominator > 0 && numerator <= denominator;
}

void check(const SettlementInput &input)
{
    kurus(input.grossDigits, u"Terekenin tamamı"_s);
    kurus(input.funeralDigits, u"Teçhiz ve tekfin giderleri"_s);
    for (const Creditor &c : input.creditors)
        kurus(c.amountDigits, u"Borç"_s);
    for (const Bequest &b : input.bequests) {
        if (!b.isFraction())
            kurus(b.amountDigits, u"Vasiyet"_s);
        else if (b.numerator <= 0 || b.denominator <= 0 || b.numerator > b.denominator)
            throw VarzunError(u"Vasiyet oranı 0 ile 1 arasında bir kesir olmalı (\"1/3\" gibi): %1/%2"_s
                                  .arg(b.numerator)
                                  .arg(b.denominator));
    }
}

SettlementResult settle(const SettlementInput &input, const QList<HeirShare> &heirs)
{
    check(input);
    SettlementResult r;
    r.gross = kurus(input.grossDigits, u"Terekenin tamamı"_s);
    r.funeral = kurus(input.funeralDigits, u"Teçhiz ve tekfin giderleri"_s);
    QList<qint64> claims;
    for (const Creditor &c : input.creditors) {
        claims << kurus(c.amountDigits, u"Borç"_s);
        r.debts += claims.last();
    }

    // The heirs' shares and their percentages, which add up to 100,00 % as a column.
    QList<ExactFraction> share;
    QList<ExactFraction> percentParts;
    bool anyHeir = false;
    for (const HeirShare &h : heirs) {
        const bool inherits = h.numerator > 0 && h.denominator > 0;
        share << (inherits ? ExactFraction(h.numerator, h.denominator) : ExactFraction());
        percentParts << share.last() * ExactFraction(10000);
        anyHeir = anyHeir || inherits;
    }
    // Shares that add up to the whole give 100,00 %; the column's total is whatever they add up to.
    r.percentTotal = ceilingOfSum(percentParts);
    const LargestRemainder::Apportioned percent = LargestRemainder::apportion(percentParts, r.percentTotal);
    for (qsizetype i = 0; i < heirs.size(); ++i)
        r.percentHundredths << (share[i].isZero() ? -1 : percent.units[i]);
    r.heirAmounts = QList<qint64>(heirs.size(), 0);
    r.heirRaised = QList<bool>(heirs.size(), false);
    r.heirBearsBequest = QList<bool>(heirs.size(), false);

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
        for (const Bequest &b : input.bequests) {
            BequestOutcome o;
            o.asked = b.isFraction() ? 0 : kurus(b.amountDigits, u"Vasiyet"_s);
            r.bequests << o;
            r.bequestsAsked += o.asked;
        }
        return r;
    }
    r.creditorsPaid = claims;
    const qint64 K = afterFuneral - r.debts;
    r.remaining = K;
    r.third = K / 3;

    // 3. and 4. Bequests: what each asks, what it gets without anybody's consent (p0) and with
    // everybody's (p1).
    const qsizetype n = input.bequests.size();
    QList<ExactFraction> capped, p0(n), p1(n);
    QList<qsizetype> heirRow(n, -1);
    for (qsizetype j = 0; j < n; ++j) {
        const Bequest &b = input.bequests[j];
        ExactFraction asked;
        if (b.isFraction()) {
            if (b.numerator <= 0 || b.denominator <= 0 || b.numerator > b.denominator)
                throw VarzunError(u"Vasiyet oranı 0 ile 1 arasında bir kesir olmalı: %1/%2"_s.arg(b.numerator).arg(
                    b.denominator));
            asked = ExactFraction(K) * ExactFraction(b.numerator, b.denominator);
        } else {
            asked = ExactFraction(kurus(b.amountDigits, u"Vasiyet"_s));
        }
        BequestOutcome o;
        o.asked = toInt64(asked.floor());
        r.bequestsAsked += o.asked;
        if (b.heirId != 0) {
            for (qsizetype i = 0; i < heirs.size(); ++i) {
                if (heirs[i].heirId == b.heirId)
                    heirRow[j] = i;
            }
            if (heirRow[j] < 0)
                throw VarzunError(u"Vasiyet edilen mirasçı listede yok: %1"_s.arg(b.beneficiary));
            // A relative who does not inherit takes a bequest as anybody else.
            if (share[heirRow[j]].isZero())
                heirRow[j] = -1;
        }
        o.toHeir = heirRow[j] >= 0;
        r.bequests << o;
        // Nobody can be given more than there is.
        capped << ExactFraction::min(asked, ExactFraction(K));
    }

    ExactFraction allAsked;
    for (const ExactFraction &c : capped)
        allAsked += c;
    // With consent every bequest stands; together they cannot pass the whole.
    for (qsizetype j = 0; j < n; ++j)
        p1[j] = allAsked > ExactFraction(K) ? capped[j] * ExactFraction(K) / allAsked : capped[j];
    if (!anyHeir) {
        // 5. Nobody inherits, so nobody's consent is needed: the bequests stand in full.
        p0 = p1;
    } else {
        // Without consent bequests to heirs fall away and the others share the third.
        ExactFraction strangers, weights;
        const ExactFraction exactThird = ExactFraction(K) / ExactFraction(3);
        QList<ExactFraction> weight(n);
        for (qsizetype j = 0; j < n; ++j) {
            if (heirRow[j] >= 0)
                continue;
            strangers += capped[j];
            weight[j] = input.view == BequestView::EbuHanife ? ExactFraction::min(capped[j], exactThird) : capped[j];
            weights += weight[j];
        }
        for (qsizetype j = 0; j < n; ++j) {
            if (heirRow[j] >= 0)
                p0[j] = ExactFraction();
            else if (strangers <= ExactFraction(r.third))
                p0[j] = capped[j];
            else
                p0[j] = ExactFraction(r.third) * weight[j] / weights;
        }
    }

    // Who allows what: every heir who inherits, as chosen.
    const auto chose = [&](qsizetype i) {
        if (!anyHeir || share[i].isZero())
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
    // An heir given a bequest has no say in it. Once another heir allows it, his own inheritance
    // is reckoned with the bequest taken out, like theirs, so the bequest shows what it is worth.
    const auto consents = [&](qsizetype i, qsizetype j) {
        if (heirRow[j] != i)
            return chose(i);
        for (qsizetype k = 0; k < heirs.size(); ++k) {
            if (k != i && chose(k))
                return true;
        }
        return false;
    };

    // Each consenting heir gives his share of every excess he allows; the legatee gets the rest.
    QList<ExactFraction> legatee(n);
    ExactFraction withoutConsent;
    for (qsizetype j = 0; j < n; ++j) {
        legatee[j] = p0[j];
        withoutConsent += p0[j];
    }
    QList<ExactFraction> heirExact;
    for (qsizetype i = 0; i < heirs.size(); ++i) {
        ExactFraction amount = share[i] * (ExactFraction(K) - withoutConsent);
        for (qsizetype j = 0; j < n; ++j) {
            const ExactFraction excess = p1[j] - p0[j];
            if (excess.isZero() || !consents(i, j))
                continue;
            const ExactFraction given = share[i] * excess;
            amount -= given;
            legatee[j] += given;
            if (heirRow[j] != i)
                r.heirBearsBequest[i] = true;
        }
        heirExact << amount;
    }

    // Whole kuruş: the bequests first (their sum rounded down), then the heirs share the rest.
    ExactFraction legateeTotal;
    for (const ExactFraction &l : legatee)
        legateeTotal += l;
    const qint64 paid = toInt64(legateeTotal.floor());
    const QList<qint64> paidEach = LargestRemainder::apportion(legatee, paid).units;
    for (qsizetype j = 0; j < n; ++j) {
        r.bequests[j].paid = paidEach[j];
        r.bequests[j].cutToThird = !r.bequests[j].toHeir && paidEach[j] < r.bequests[j].asked;
    }
    r.bequestsPaid = paid;
    if (!anyHeir) {
        r.undistributed = K - paid;
        return r;
    }
    r.net = K - paid;
    // The heirs' exact amounts add up to the net estate less the fraction of a kuruş the bequests'
    // rounding left; that fraction goes with the other remainders.
    const LargestRemainder::Apportioned amounts = LargestRemainder::apportion(heirExact, ceilingOfSum(heirExact));
    r.heirAmounts = amounts.units;
    r.heirRaised = amounts.raised;
    return r;
}

} // namespace Settlement
