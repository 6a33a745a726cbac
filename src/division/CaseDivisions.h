#pragma once

#include "DivisionOutcome.h"
#include "case/CaseState.h"
#include "family/HeirDerivation.h"
#include "results/ResultList.h"
#include "succession/CamiaOutcome.h"
#include "suppositions/CaseSuppositions.h"

#include <QHash>
#include <QList>

#include <memory>
#include <optional>

class DivisionEngine;
class IUserPrompt;
class Td;

// One deceased's division as the case derives it: who inherits from him (the tree's rows and the
// relatives who do not), what the calculation made of them, and his whole estate settled and divided
// in the result list.
struct Division
{
    int deceased = 0;
    QString title; // "1. Muris", "2. Muris: Oğlu (1. kişi)"
    Derivation derivation;
    QList<EngineRow> rows;
    DivisionOutcome outcome;
    // The result list: each line with its heir row and person, the money of his whole estate.
    CaseResult result;
    // What he received from the earlier estates (0 for the first deceased), in kuruş.
    qint64 received = 0;
    // Heirs not yet known among his: what each receives now and what is held, or the final division
    // and the differences once the outcomes are recorded.
    std::optional<DivisionSuppositions> suppositions;

    // The person behind an heir row of this division, 0 for none.
    int personOfRow(qint64 rowId) const;
    // The heir rows of a person in this division.
    QList<qint64> rowsOfPerson(int person) const;
    // Heir rows by kind, eligible or not: what the admission rules count.
    int countOfKind(qint64 kind) const;
};

// Every division of a case: the first deceased's, then each heir who died after him and before the
// estate was divided, in the order of their deaths, and the combined table when there is more than one.
struct CaseOutcome
{
    QList<Division> divisions;
    std::optional<CamiaOutcome> camia;
    // The combined table could not be made (too large for the share columns); its message.
    std::optional<QString> camiaFailure;
    // The Hicariye answers given while computing, by deceased: worth keeping with the case.
    QHash<int, bool> hicariyeAnswers;

    // The index of a deceased's division, -1 when he has none.
    int indexOf(int deceased) const;
    const Division *divisionOf(int deceased) const;
};

// Computes a case's divisions from its state. The first deceased's rows go through the working
// database, as the program has always kept them; each later deceased has a private database of his
// own, kept while he has a division, so that rows keep their identifiers from one computation to the
// next.
class CaseComputer
{
public:
    CaseComputer(Td &working, IUserPrompt &prompt);
    ~CaseComputer();
    CaseComputer(const CaseComputer &) = delete;
    CaseComputer &operator=(const CaseComputer &) = delete;

    // Every division and the combined table. `today` stands in for a missing death date in the
    // presumption of death. Throws VarzunError for a family the derivation refuses (naming the persons)
    // and for database errors; a division too large to calculate comes back without shares.
    CaseOutcome compute(const CaseState &state, const GenealogyDate &today);

    // The engine that ran the first deceased's division (the working database).
    DivisionEngine &firstEngine();

    // The key of a person's row of a kind: stable while the person keeps that kind.
    static qint64 rowKey(int person, qint64 kind) { return (qint64(person) << 8) | kind; }
    static int personOfKey(qint64 key) { return int(key >> 8); }

private:
    struct Slot;
    DivisionEngine &engineFor(int deceased, bool first);
    // A division with heirs not yet known: the suppositions divided, and the engine's rows on the sexes
    // a hünsa is settled on.
    void divideSupposed(Division &d, DivisionEngine &engine, const SuppositionCase &supposed, const QList<int> &persons,
                        const CaseState &state, const DeceasedEstate &estate);

    Td &m_working;
    IUserPrompt &m_prompt;
    std::unique_ptr<DivisionEngine> m_first;
    int m_firstDeceased = 0;
    QHash<int, std::shared_ptr<Slot>> m_slots;
};

namespace CaseDivisions {

// "1. Muris" for the first division, "2. Muris: Ahmet (3. kişi)" for a later one.
QString title(int index, const Person *deceased);

} // namespace CaseDivisions
