#pragma once

#include "FlatDivision.h"
#include "SuppositionCase.h"
#include "settlement/ExactFraction.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One line of a supposition's table.
struct SuppositionLine
{
    int heir = -1;       // index into the case's heirs; -1 for a child of the womb
    qint64 kind = 0;     // the kind divided: a hünsa as his male or female form, a supposed or born child
    ExactFraction share; // of the whole estate
};

// The case divided under one supposition ("Cenin erkek ise", "Oğlu (kayıp) hayatta ise").
struct Supposition
{
    QString name;
    // The case's heirs present in it, in the case's order, then the children of the womb.
    QList<SuppositionLine> lines;
};

// What each heir receives now, what is held back, and why.
struct SuppositionResult
{
    QList<Supposition> suppositions; // one table per supposition
    QList<ExactFraction> now;        // per heir of the case, of the whole estate
    QList<SuppositionLine> children; // the children born (a birth recorded), with what they receive
    ExactFraction reserve;           // held back until the outcome is known
    // Something is still unknown (a child not yet born, a missing heir neither back nor judged dead).
    bool provisional = false;
    QList<bool> guarantor;           // per heir: his share could still fall, so he gives a guarantor
    QList<QStringList> explanations; // per heir: why he receives what he receives now
    QStringList notes;               // about the whole case: the reserve, the views applied
    std::optional<bool> hicariye;    // the answer to the Hicariye question where a division asked it
};

// The kuruş of one result: every heir's now, the born children's, and the reserve, rounded as one
// column that adds up to the net estate.
struct SuppositionMoney
{
    QList<qint64> now;
    QList<qint64> children;
    qint64 reserve = 0;
};

// What changes between an earlier result and a later one (a birth, a return, a judgment of death
// recorded): what each heir still receives from the reserve (positive) or gives back (negative).
struct SuppositionChange
{
    QList<ExactFraction> heirs;    // per heir of the case: later now − earlier now
    QList<ExactFraction> children; // the children born: all of it from the reserve
    QList<qint64> heirsKurus;
    QList<qint64> childrenKurus;
    QStringList sentences; // one per heir or child, in Turkish
};

namespace Suppositions {

// The most missing heirs and hünsa heirs one case may hold (each doubles the divisions).
inline constexpr int maxMissing = 4;
inline constexpr int maxHunsa = 3;
// The most children one recorded birth may have.
inline constexpr int maxBirth = 10;

// Throws VarzunError naming what is wrong with the case (a hünsa on a kind without a female form, an
// unborn child of another kind, a fate for an heir who is not missing, a birth without an unborn child).
void check(const SuppositionCase &c);

// The case divided under every supposition still open: every heir receives now the least of his
// results (nothing where he is excluded in any), a hünsa as the view says, and the rest is reserved.
// What became known (the birth, the missing heirs' fates) is divided as it now stands. Throws
// VarzunError: check()'s refusals and the engine's.
SuppositionResult divide(const SuppositionCase &c, const FlatDivision::Options &options);

// The money of a result over the net estate in kuruş.
SuppositionMoney money(const SuppositionResult &result, qint64 netKurus);

// From an earlier result of the case to a later one with more known.
SuppositionChange change(const SuppositionCase &c, const SuppositionResult &before, const SuppositionResult &after,
                         qint64 netKurus);

// The name of an heir row in sentences and tables: the kind's name, "(hünsa)" or "(kayıp)", and its
// place in the list where the kind is there more than once.
QString heirName(const SuppositionCase &c, int heir);

// "a/b", "0" or "1".
QString fractionText(const ExactFraction &f);

} // namespace Suppositions
