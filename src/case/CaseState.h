#pragma once

#include "CaseTypes.h"
#include "calc/Calculation.h"
#include "family/Family.h"
#include "settlement/Settlement.h"
#include "suppositions/SuppositionChoices.h"

#include <QMap>

#include <optional>

// What comes out of one deceased's estate before his heirs divide it, and his division's Hicariye
// answer. For the first deceased the settlement's gross is the estate; for one who died before the
// division it is the property he left of his own (what he received from the earlier estates is added
// when the case is computed). Bequests and consent name heirs by their person numbers.
struct DeceasedEstate
{
    SettlementInput settlement;
    std::optional<bool> hicariye;
    friend bool operator==(const DeceasedEstate &, const DeceasedEstate &) = default;
};

// The whole case as values: the family, whose estate is divided, when it is divided, the data form's
// particulars, how heirs are entered, the distant-kindred method and each deceased's estate. Every
// division of the case is derived from it; every change to the case is a new state.
struct CaseState
{
    Family family;
    int deceased = 0; // the first deceased's person number, 0 before a case starts
    // The day the estate is divided: heirs who died after the deceased and certainly before it have a
    // division of their own. Without it only the later deaths entered in order (ranks) count.
    GenealogyDate divisionDate;
    Particulars particulars;
    CalculationMode mode = CalculationMode::None;
    Calculation::KindredMethod method = Calculation::KindredMethod::Muhammed;
    QMap<int, DeceasedEstate> estates; // by the deceased's person number
    // Heirs not yet known: the views chosen and the outcomes recorded (the marks are on the persons).
    SuppositionChoices suppositions;

    // The estate of a deceased, or an empty one.
    DeceasedEstate estateOf(int person) const { return estates.value(person); }
    const Person *deceasedPerson() const { return family.person(deceased); }

    friend bool operator==(const CaseState &, const CaseState &) = default;
};
