#pragma once

#include "DivisionOutcome.h"

#include <QHash>

#include <optional>

class IUserPrompt;
class Td;

// Runs the unchanged calculation over one division's heir rows on a database of its own (the working
// database for the first deceased, a private one for each later division) and hands the result back as
// a value. The table is brought to the given rows by adding and removing only what changed, so a row
// keeps its identifier for as long as it stays, and identifiers rise in the order rows were added.
class DivisionEngine
{
public:
    DivisionEngine(Td &db, IUserPrompt &prompt);
    ~DivisionEngine();
    DivisionEngine(const DivisionEngine &) = delete;
    DivisionEngine &operator=(const DivisionEngine &) = delete;

    // The rows, then the calculation. A preset Hicariye answer is used without asking; otherwise the
    // prompt is asked when the case calls for it. The same rows, method and answer as the last run give
    // its result again without running (nor asking). A failing calculation comes back as the outcome's
    // failure (the rows without shares); a database error is thrown as VarzunError.
    DivisionOutcome run(const QList<EngineRow> &rows, Calculation::KindredMethod method, std::optional<bool> hicariye);

    // Brings the table to the rows without calculating (a list shown before anything is computed).
    void writeRows(const QList<EngineRow> &rows);
    // Forgets what the table holds: the next run writes every row afresh.
    void forgetRows();

    Td &db() { return m_db; }
    // The calculation as the last run left it (the report's Rapor copy and old callers read it).
    Calculation &calculation();

private:
    class AnsweringPrompt;
    struct Last
    {
        QList<EngineRow> rows;
        DivisionOutcome outcome;
    };
    DivisionOutcome read(Calculation::KindredMethod method);
    // Whether the table holds exactly the rows this engine wrote.
    bool tableAsWritten();

    Td &m_db;
    std::unique_ptr<AnsweringPrompt> m_prompt;
    std::unique_ptr<Calculation> m_calc;
    QHash<qint64, qint64> m_rowOfKey; // key → identifier in Hisse
    QHash<qint64, EngineRow> m_written;
    std::optional<Last> m_last;
};
