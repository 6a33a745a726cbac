#pragma once

#include "calc/Calculation.h"
#include "case/HeirRows.h"
#include "storage/HisseRow.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class HeirTableSnapshot;

// One heir row handed to the calculation: the caller's key for it (stable while the row stays in the
// division), its kind and its four answers.
struct EngineRow
{
    qint64 key = 0;
    qint64 kind = 0;
    HeirAnswers answers;
    friend bool operator==(const EngineRow &, const EngineRow &) = default;
};

// What the calculation made of one division, as a value that outlives the database it ran on: every
// row with its shares, the notes the explanations read, the method, and the Hicariye answer in force.
struct DivisionOutcome
{
    struct Row
    {
        qint64 key = 0; // the caller's key
        HisseRow hisse; // ID is the row's identifier in the table the run used
    };
    // In the result list's order: group, kind, then the order the rows were added.
    QList<Row> rows;
    QString Edit2 = QStringLiteral("0"), Edit3 = QStringLiteral("0"), Edit4 = QStringLiteral("0"),
            Edit8 = QStringLiteral("0"), Edit9 = QStringLiteral("0"), Edit10 = QStringLiteral("0");
    Calculation::KindredMethod method = Calculation::KindredMethod::Muhammed;
    std::optional<bool> hicariyeAnswer;
    // The rows as the explanations count them; shared by every copy of the outcome.
    std::shared_ptr<const HeirTableSnapshot> snapshot;
    // The division is too large for the shares' columns: nobody has a share, and this is the message.
    std::optional<QString> failure;
    bool tooLarge = false;

    const Row *rowByKey(qint64 key) const;
    const Row *rowById(qint64 id) const;
    // The common denominator, 0 when nobody receives anything.
    qint64 denominator() const;
};
