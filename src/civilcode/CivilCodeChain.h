#pragma once

#include "CivilCodeShares.h"

// The Civil Code's division of a case's estate with the later deaths: an heir who died after the
// deceased passes his share on by the same rules at his own death, in the order the deaths happened,
// so that every person's total of the first estate comes out, with its reserved part, its explanation
// and its amount in kuruş.
namespace CivilCode {

// Which heirs who died after the deceased pass their shares on.
enum class LaterDeaths
{
    PassOn,                   // every one: his share belonged to his estate from the first death
    PassOnBeforeDivisionDate, // those entered by rank, and those who died certainly before the division date
    Keep                      // none: each keeps his row
};

enum class Bequests
{
    None,
    Some // the deceased left bequests: a note says how the Code bounds them
};

struct Request
{
    int deceased = 0;
    // Orders the deaths as the case's family derivation does (its first deceased, the day of the work).
    LifeAtDeath::Context context;
    LaterDeaths laterDeaths = LaterDeaths::PassOn;
    GenealogyDate divisionDate; // for PassOnBeforeDivisionDate
    qint64 netEstate = 0;       // kuruş, after funeral costs and debts; 0 for no amounts
    Bequests bequests = Bequests::None;
};

// One later division: what of the first estate passed through it.
struct Stage
{
    Division division;
    ExactFraction ofFirstEstate;
    // The part of it the first deceased's will could not take away.
    ExactFraction reservedOfFirstEstate;
};

// One way a holding came: through the first division (through 0) or a later deceased's.
struct Source
{
    int through = 0;
    ExactFraction share;
    ExactFraction reserved;
    QString explanation;
};

// A person's (or the state's) part of the first estate at the end of the chain.
struct Holding
{
    int person = 0; // 0 for the state (Hazine)
    ExactFraction share;
    // What the first deceased's will could not take away from him: his reserved portion where he is the
    // deceased's heir, and his legal share of a later deceased's reserved portion where it came through
    // one (the later deceased's own estate passes by the legal shares).
    ExactFraction reserved;
    qint64 kurus = 0;
    QString explanation;
    QList<Source> sources;
};

struct Outcome
{
    // The deceased's division first, then the later deceased's in the order of their deaths.
    QList<Stage> stages;
    // The first division's heirs in its order, then those reached through later deaths; the state last.
    QList<Holding> holdings;
    QStringList notes;
    ExactFraction stateShare;
    // What the deceased's will may take under the Code (TMK 505, 506).
    ExactFraction disposable;

    const Holding *holding(int person) const;
};

// Divides the estate of `request.deceased` by the Code. Throws CivilCodeError where the family's shape
// makes it impossible, VarzunError where the amounts do not fit.
Outcome divide(const Family &family, const Request &request);

} // namespace CivilCode
