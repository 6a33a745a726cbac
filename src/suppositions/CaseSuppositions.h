#pragma once

#include "FlatDivision.h"
#include "SuppositionCase.h"
#include "SuppositionChoices.h"
#include "Suppositions.h"
#include "family/GenealogyDate.h"

#include <QList>
#include <QStringList>

#include <optional>

struct Derivation;
class Family;

// One division of the case with heirs not yet known: the case as suppositions see it (the persons
// behind its heirs), what each heir receives now and what is held, in fractions and in kuruş over the
// net estate, and, once outcomes are recorded, the provisional result before them and the difference.
struct DivisionSuppositions
{
    SuppositionCase supposed;
    QList<int> persons; // per heir of `supposed`
    int unbornPerson = 0;
    SuppositionResult result;
    SuppositionMoney money;
    qint64 net = 0;
    std::optional<SuppositionResult> before;
    std::optional<SuppositionMoney> beforeMoney;
    std::optional<SuppositionChange> change;
    // How the ordinary result list of the division reads what is not known.
    QStringList listNotes;

    // Heirs of the supposed case by person (a person of two kinds has two).
    QList<int> heirsOf(int person) const;
};

namespace CaseSuppositions {

// The suppositions of a division derived from the tree: an heir marked unborn, missing or of unsettled
// sex, or a birth recorded for this deceased. Nothing when the division has none. Throws VarzunError
// for two unborn children in one division or Suppositions::check()'s refusals.
std::optional<SuppositionCase> caseOf(const Derivation &derivation, const Family &family,
                                      const SuppositionChoices &choices, QList<int> &persons, int &unbornPerson,
                                      QStringList &listNotes);

// The division of such a case over a net estate: now (or final) and, with outcomes recorded, before.
DivisionSuppositions divide(const SuppositionCase &supposed, const QList<int> &persons,
                            const FlatDivision::Options &options, qint64 netKurus);

// The money of a division over its net estate in kuruş: now, held, before and the differences.
void price(DivisionSuppositions &d, qint64 netKurus);

// The note under the ordinary result list of a division that is still provisional, or whose hünsa is
// settled by averages: which reading the list shows, and where the payment now is.
QString readingNote(const DivisionSuppositions &d);

// The sexes Ebu Hanife's view settles the hünsas on, where nothing else is open: per heir of the case,
// the kind to divide him as (his own kind for every other heir). Empty while something is still open or
// under the other views.
QList<qint64> settledKinds(const DivisionSuppositions &d);

// A person of the family the missing person's own estate can be divided on `day` as: dead on the
// judge's date or on the day he turned ninety. Throws VarzunError with the reason when not yet.
Family withMissingDeceased(const Family &family, int deceased, const SuppositionChoices &choices,
                           const GenealogyDate &day);

} // namespace CaseSuppositions
