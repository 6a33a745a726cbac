/*
 * Folds each later division into the running fractions of the first estate. The first division
 * seeds the persons and the denominator. Each later one either drops a dead heir who held nothing
 * or left no heirs, or scales the whole table by mesele/gcd and hands his holding out by
 * holding/gcd. Sums and products go through Calculation's range checks, and a final gcd brings the
 * result to lowest terms.
 */
#include "Camia.h"

#include "calc/Calculation.h"

#include <algorithm>
#include <numeric>

namespace Camia {

CamiaResult combine(const QList<DivisionShares> &divisions)
{
    CamiaResult r;
    if (divisions.isEmpty())
        return r;
    // Records the person in persons on his first positive amount, which keeps first-receipt order,
    // and range-checks the new sum through Calculation::fitting.
    const auto receive = [&r](PersonId p, qint64 amount) {
        if (!r.shares.contains(p))
            r.persons << p;
        r.shares[p] = Calculation::fitting(r.shares.value(p) + amount);
    };
    const DivisionShares &first = divisions[0];
    r.denominator = first.denominator;
    for (const DivisionShares::Share &s : first.shares) {
        if (s.numerator > 0)
            receive(s.person, s.numerator);
    }

    for (int k = 1; k < divisions.size(); ++k) {
        const DivisionShares &d = divisions[k];
        CamiaStage stage;
        stage.division = k;
        stage.holding = r.shares.value(d.deceased);
        stage.mesele = d.denominator;
        const bool heirs =
            d.denominator > 0 && std::any_of(d.shares.cbegin(), d.shares.cend(),
                                             [](const DivisionShares::Share &s) { return s.numerator > 0; });
        if (stage.holding == 0 || !heirs) {
            // Nothing passes on: he held nothing, or nobody inherits from him and his holding is
            // the treasury's. Either way he is no longer among the living.
            if (stage.holding > 0) {
                stage.relation = CamiaStage::Relation::NoHeirs;
                r.treasury = Calculation::fitting(r.treasury + stage.holding);
            }
            r.shares.remove(d.deceased);
            r.persons.removeAll(d.deceased);
            stage.denominator = r.denominator;
            r.stages << stage;
            continue;
        }
        // Example: holding 2 over 12 with mesele 3 gives common 1, multiplier 3 and
        // heirsMultiplier 2 (tebayun), so the table goes to 36 and his 6 splits as 2 per unit of
        // his mesele; holding 6 with mesele 3 gives common 3 and multiplier 1 (temasul).
        stage.common = std::gcd(stage.holding, stage.mesele);
        stage.multiplier = stage.mesele / stage.common;
        stage.heirsMultiplier = stage.holding / stage.common;
        stage.relation = stage.common == stage.mesele ? CamiaStage::Relation::Temasul
                         : stage.common > 1         ? CamiaStage::Relation::Tevafuk
                                                    : CamiaStage::Relation::Tebayun;
        // The whole table is raised so that the dead heir's holding divides by his own mesele.
        r.denominator = Calculation::product(r.denominator, stage.multiplier);
        r.treasury = Calculation::product(r.treasury, stage.multiplier);
        for (PersonId p : std::as_const(r.persons))
            r.shares[p] = Calculation::product(r.shares.value(p), stage.multiplier);
        // He is removed only after scaling; when his division's numerators sum to his mesele, his
        // heirs receive exactly his scaled holding and the total stays at the denominator.
        r.shares.remove(d.deceased);
        r.persons.removeAll(d.deceased);
        for (const DivisionShares::Share &s : d.shares) {
            if (s.numerator > 0)
                receive(s.person, Calculation::product(s.numerator, stage.heirsMultiplier));
        }
        stage.denominator = r.denominator;
        r.stages << stage;
    }

    // Lowest terms.
    qint64 g = std::gcd(r.denominator, r.treasury);
    for (PersonId p : std::as_const(r.persons))
        g = std::gcd(g, r.shares.value(p));
    if (g > 1) {
        r.denominator /= g;
        r.treasury /= g;
        for (PersonId p : std::as_const(r.persons))
            r.shares[p] /= g;
    }
    return r;
}

} // namespace Camia
