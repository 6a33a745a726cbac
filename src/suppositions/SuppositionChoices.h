#pragma once

#include "SuppositionCase.h"
#include "family/GenealogyDate.h"

#include <QList>

// What became known after a division under suppositions, as the case keeps it.
enum class OutcomeKind
{
    Birth,     // the unborn child was born (sons, daughters; none for a stillbirth)
    Returned,  // the missing person came back
    JudgedDead // the judge declared the missing person dead (on `date`)
};

struct RecordedOutcome
{
    OutcomeKind kind = OutcomeKind::Birth;
    // The unborn child's person (a birth) or the missing person.
    int person = 0;
    // A birth: whose heir the child was, the male kind of the child's pair as it was reserved for, the
    // children born (persons of the family, the unborn child's own person first; none when stillborn).
    int deceased = 0;
    qint64 unbornKind = 0;
    int sons = 0;
    int daughters = 0;
    QList<int> born;
    // A judgment of death: its date, where the judge gave one.
    GenealogyDate date;
    friend bool operator==(const RecordedOutcome &, const RecordedOutcome &) = default;
};

// The case's choices for heirs not yet known (the settlement page's views) and what was recorded since.
struct SuppositionChoices
{
    // Children reserved for an unborn child: 1 (Ebu Yusuf, the fatwa), or 2, 3, 4 (the older views).
    int unbornReserved = 1;
    HunsaView hunsaView = HunsaView::EbuHanife;
    QList<RecordedOutcome> outcomes;

    const RecordedOutcome *outcomeOf(int person) const
    {
        for (const RecordedOutcome &o : outcomes) {
            if (o.person == person)
                return &o;
        }
        return nullptr;
    }
    friend bool operator==(const SuppositionChoices &, const SuppositionChoices &) = default;
};
