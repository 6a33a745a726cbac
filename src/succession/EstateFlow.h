#pragma once

#include "Camia.h"
#include "settlement/Settlement.h"

#include <QHash>
#include <QList>

// The money of successive deaths as it actually passes, kuruş by kuruş: the first estate is
// settled and divided as its division pays it (each heir's amount as his consent left it, bequests
// to heirs included); each later deceased, in the order of the deaths, leaves an estate of his own
// property and every amount he received from the earlier estates, which is settled by its own
// funeral costs, debts and bequests and divided by his own division; an estate nobody inherits
// goes to the treasury (Beytülmal). A pure function of plain values, so it runs without sessions.
namespace EstateFlow {

// One heir row of a division: the person it is and the share the division gives it.
struct Heir
{
    qint64 heirId = 0; // the row in its division, as bequests and consent name it
    PersonId person = 0;
    qint64 numerator = 0;
    qint64 denominator = 0;
};

// One division as entered: whose estate it is (nobody for the first), its heir rows in the result
// list's order, and what comes out of the estate before the division. For a later division the
// settlement's gross is the deceased's own property; what he received is added to it.
struct Division
{
    PersonId deceased = 0;
    QList<Heir> heirs;
    SettlementInput settlement;
};

// One amount a division paid to a person of the case: his share, or a bequest to him.
struct Payment
{
    int division = 0;
    PersonId person = 0;
    qint64 kurus = 0;
    bool bequest = false;
};

struct Result
{
    QList<qint64> received;              // per division: what its deceased received from the earlier ones
    QList<SettlementResult> settlements; // per division
    QList<Payment> payments;             // in the order they were paid
    QHash<PersonId, qint64> living;     // what reached each person who did not die after receiving it
    qint64 treasury = 0;                 // left by estates nobody inherits
    qint64 paidOut = 0;                  // funeral costs, creditors, and bequests to people outside the case

    // Every estate's own money: the first gross estate and each dead heir's own property.
    qint64 estates = 0;
};

// Settles and divides every estate in order. Throws VarzunError for a settlement the divisions
// refuse (Settlement::settle), and for money that would reach a person already dead or an estate
// of a person who died twice.
Result run(const QList<Division> &divisions);

} // namespace EstateFlow
