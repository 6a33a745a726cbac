#pragma once

#include <QString>

#include <functional>

class Td;

// The admission rules for one more heir of a kind: kinds that exist once may not be added twice,
// a husband excludes wives and the reverse, and there are at most four wives. The counts include
// rows that are not eligible (a non-Muslim father still blocks a second father).
namespace HeirAdmission {

// The most heirs of one kind a case may hold (the command line and case files are held to it).
inline constexpr int maxOfOneKind = 1000;

// The refusal message, or an empty text when the kind is admitted.
QString refusal(Td &db, qint64 murisId);
// The same rules over counts the caller keeps (heirs of a kind already in the case, eligible or not).
QString refusal(qint64 murisId, const std::function<int(qint64 murisId)> &kindCount);

// Rows of the kind already in the table, eligible or not.
int countOfKind(Td &db, qint64 murisId);

} // namespace HeirAdmission
