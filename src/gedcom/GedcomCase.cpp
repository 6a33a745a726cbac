/*
 * Turns a family read from a genealogy file into a case state, and back: stateOf marks the
 * deceased dead and fills the particulars from him, and familyOf gives his death the particulars'
 * date when the family has none.
 */
#include "GedcomCase.h"

namespace GedcomCase {

CaseState stateOf(const Family &family, int deceased, Calculation::KindredMethod method)
{
    CaseState state;
    state.family = family;
    state.deceased = deceased;
    state.method = method;
    state.mode = CalculationMode::Direct;
    // An id not in the family leaves the particulars empty and nobody marked dead.
    if (Person *d = state.family.person(deceased)) {
        d->dead = true;
        state.particulars.AdiSoyadi = d->name;
        state.particulars.DogumTarihi = d->birth.turkishText();
        state.particulars.OlumTarihi = d->death.turkishText();
    }
    return state;
}

Family familyOf(const CaseState &state)
{
    Family family = state.family;
    if (Person *d = family.person(state.deceased)) {
        d->dead = true;
        // A date the family already has wins over the particulars; particulars that do not parse
        // to a known date leave the death empty.
        if (d->death.isEmpty() && !state.particulars.OlumTarihi.trimmed().isEmpty()) {
            const GenealogyDate death = GenealogyDate::parse(state.particulars.OlumTarihi);
            if (death.isKnown())
                d->death = death;
        }
    }
    return family;
}

} // namespace GedcomCase
