#pragma once

#include <QtGlobal>

class Td;

// The four answers that decide whether a heir may inherit (EvVer is stored and shown only).
struct HeirAnswers
{
    bool Musluman = true;
    bool OlumSebep = false;
    bool EvAl = false;
    bool EvVer = false;
    friend bool operator==(const HeirAnswers &, const HeirAnswers &) = default;
};

// Writing heir rows: one appended row per heir (its identifier comes from the sequence),
// removal of one heir by identifier, removal of all.
namespace HeirRows {

// Appends one heir of the kind with class and group from the catalogue and no share yet.
// Returns the new row's identifier. Throws VarzunError for an unknown kind or a database error.
qint64 append(Td &db, qint64 murisId, const HeirAnswers &answers = {});
// The same with the class and group the caller carries (the step window's hidden fields).
qint64 append(Td &db, qint64 murisId, qint64 turu, qint64 tipi, const HeirAnswers &answers);

void remove(Td &db, qint64 id);
void removeAll(Td &db);

} // namespace HeirRows
