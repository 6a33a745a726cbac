/*
 * Runs the divisions in death order, carrying money forward in a per-person balance. Each later
 * division first takes its deceased's balance out as what he received, settles it together with
 * his own property, and pays heirs and bequests from the result. A payment to a person at or after
 * his own death is refused. Totals for the estates, the treasury and money leaving the case
 * accumulate alongside.
 */
#include "EstateFlow.h"

#include "storage/VarzunError.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace EstateFlow {

Result run(const QList<Division> &divisions)
{
    Result out;
    // The division of each dead person's death; money must never reach him after it.
    QHash<PersonId, int> diedIn;
    for (int d = 1; d < divisions.size(); ++d) {
        if (diedIn.contains(divisions[d].deceased))
            throw VarzunError(QCoreApplication::translate("EstateFlow", "Aynı kişi iki kez vefat etmiş görünüyor."));
        diedIn.insert(divisions[d].deceased, d);
    }
    const auto pay = [&](int division, PersonId person, qint64 kurus, bool bequest) {
        if (kurus <= 0)
            return;
        // A person absent from diedIn gets divisions.size(), so any division may pay him; one who
        // died in division 2 may be paid only by divisions 0 and 1.
        if (diedIn.value(person, divisions.size()) <= division)
            throw VarzunError(QCoreApplication::translate("EstateFlow", "Vefat etmiş bir kişiye, ölümünden sonraki bir terekeden pay düşüyor."));
        out.living[person] += kurus;
        out.payments << Payment{division, person, kurus, bequest};
    };

    for (int d = 0; d < divisions.size(); ++d) {
        const Division &division = divisions[d];
        // A later deceased's estate: his own property and everything he received before.
        const qint64 received = d == 0 ? 0 : out.living.take(division.deceased);
        QList<HeirShare> shares;
        for (const Heir &h : division.heirs)
            shares << HeirShare{h.heirId, h.numerator, h.denominator};
        const SettlementResult s = Settlement::settle(division.settlement, shares, received);
        out.received << received;
        out.settlements << s;
        // Only the estate's fresh money counts: its gross less what came from the earlier estates.
        out.estates += s.gross - received;

        for (qsizetype i = 0; i < division.heirs.size(); ++i)
            pay(d, division.heirs[i].person, s.heirAmounts.value(i), false);
        // A bequest to a person of the case stays in the case, whether he inherits or not.
        qint64 strangers = 0;
        for (qsizetype j = 0; j < division.settlement.bequests.size(); ++j) {
            const Bequest &b = division.settlement.bequests[j];
            const qint64 paid = s.bequests.value(j).paid;
            const auto row = std::find_if(division.heirs.cbegin(), division.heirs.cend(),
                                          [&b](const Heir &h) { return b.heirId != 0 && h.heirId == b.heirId; });
            if (row != division.heirs.cend())
                pay(d, row->person, paid, true);
            else
                strangers += paid;
        }
        out.treasury += s.undistributed;
        out.paidOut += s.funeralPaid() + s.creditorsTotal() + strangers;
    }
    return out;
}

} // namespace EstateFlow
