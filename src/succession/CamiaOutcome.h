#pragma once

#include "Camia.h"
#include "EstateFlow.h"

#include <QList>
#include <QStringList>

// Every living person's total of the first estate when heirs die before it is divided: the fraction
// table, the money that actually reached each person from every estate, and the texts around them.
struct CamiaOutcome
{
    CamiaResult table;
    // Every living person with a share of the table or an amount, in the order of the persons'
    // numbers; the amounts and the percentages below follow this list.
    QList<PersonId> persons;
    QList<qint64> kurus;                  // what actually reached him from every estate
    QList<qint64> percentHundredths;      // his share of the first estate by the table
    qint64 treasuryKurus = 0;             // what estates nobody inherits left to the treasury
    qint64 treasuryPercentHundredths = 0; // the treasury's share of the first estate by the table
    QStringList stageTexts;               // one line per later division, in Turkish
    QStringList notes;                    // what the table cannot say by itself
    bool ownProperty = false;             // a dead heir left property of his own
    EstateFlow::Result flow;              // every estate's settlement and payments

    bool hasTreasury() const { return treasuryKurus > 0 || table.treasury > 0; }
    // "Beytülmal (Hazine)": how the table names the treasury.
    static QString treasuryName();
};
