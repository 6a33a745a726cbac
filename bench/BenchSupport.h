#pragma once

#include "case/IUserPrompt.h"
#include "casefile/CaseDocument.h"

// What the benchmark programs share: a prompt that answers nothing (none of their cases asks the
// Hicariye question, and a message would only be measured), and an heir of a kind for a case document.
class SilentPrompt : public IUserPrompt
{
public:
    void showMessage(const QString &) override {}
    bool askYesNo(const QString &, const QString &) override { return false; }
};

inline CaseHeir heirOfKind(qint64 kind)
{
    CaseHeir h;
    h.kind = kind;
    return h;
}
