#pragma once

#include "calc/Calculation.h"
#include "case/HeirRows.h"
#include "settlement/ExactFraction.h"

#include <QList>

#include <memory>
#include <optional>

class IUserPrompt;
class Td;

// Divides a flat list of heirs (kind and the four answers) by the unchanged engine on a private
// in-memory database, and gives every heir's share of the whole estate as an exact fraction. One
// object serves any number of divisions: each starts from an empty heir table.
class FlatDivision
{
public:
    struct Heir
    {
        qint64 kind = 0;
        HeirAnswers answers;
    };

    struct Options
    {
        Calculation::KindredMethod method = Calculation::KindredMethod::Muhammed;
        // The case's answer to the Hicariye question, should a division ask it. Without one the user is
        // asked through `prompt` (once for all the divisions of this object), or, with no prompt
        // either, the answer is no.
        std::optional<bool> hicariye;
        IUserPrompt *prompt = nullptr;
    };

    explicit FlatDivision(const Options &options);
    ~FlatDivision();
    FlatDivision(const FlatDivision &) = delete;
    FlatDivision &operator=(const FlatDivision &) = delete;

    // One share per heir, in the order given; zero for an heir who receives nothing. Throws
    // VarzunError with the admission rules' refusal (a second father, a fifth wife) or the engine's.
    QList<ExactFraction> divide(const QList<Heir> &heirs);

    // The answer to the Hicariye question where a division so far asked it, to be kept with the case.
    std::optional<bool> hicariyeAnswer() const;

private:
    class Prompt;

    std::unique_ptr<Td> m_db;
    std::unique_ptr<Prompt> m_prompt;
    std::unique_ptr<Calculation> m_calc;
};
