#pragma once

#include "civilcode/CivilCodeComparison.h"

#include "family/FamilyLayout.h"

#include <QHash>
#include <QString>

struct CaseOutcome;
struct CaseState;

// What a drawn family tree says of each person: his name, his relation to the first deceased, his
// share in the first division as the result list writes it, and how he stands (an heir, an heir who
// receives nothing, a relative who is no heir). The family page and the printed report draw the same
// chart, so the picture and the tables never disagree.
struct ChartPerson
{
    enum class Standing
    {
        Deceased, // the first deceased, in the middle
        Heir,     // receives a share
        Barred,   // an heir by his kind who receives nothing (excluded by a nearer heir, deprived)
        NotHeir   // a relative the rules give nothing (died before, in-law, adopted ...) or not looked at
    };

    int person = 0;
    QString name;     // his name; his relation for an unnamed person
    QString relation; // to the first deceased: "Babası", "Muris"
    QString share;    // "1/6 · 16,67 % · 200,00", for an heir; one line per row of a person of two kinds
    QString reason;   // why a barred or non-heir relative receives nothing
    Standing standing = Standing::NotHeir;
    bool dead = false;
    bool placeholder = false;
    int division = -1; // a later deceased: the index of his own division
    QString divisionTitle;
    QString marks; // "ana rahminde (cenin)", "kayıp", "cinsiyeti belirsiz (hünsa)", joined by ", "

    // The box's words for a screen reader: the name, the relation and the share.
    QString spoken() const;
};

struct FamilyChart
{
    FamilyLayout layout;
    QHash<int, ChartPerson> persons;

    // The chart of a case's family around its first deceased, from the state and its outcome. A family
    // above FamilyLayout::wholeFamilyLimit shows only the relatives the first division looked at.
    static FamilyChart of(const CaseState &state, const CaseOutcome &outcome);
    // The same chart with each person's share under the Turkish Civil Code in place of the Hanafi one:
    // who inherits under the Code stands as an heir, who does not as a relative without a share.
    void showCivilCode(const CivilCodeComparison::Comparison &comparison);
};
