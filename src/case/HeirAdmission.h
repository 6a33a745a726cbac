#pragma once

#include <QString>

class Td;

// The admission rules for one more heir of a kind: kinds that exist once may not be added twice,
// a husband excludes wives and the reverse, and there are at most four wives. The counts include
// rows that are not eligible (a non-Muslim father still blocks a second father).
namespace HeirAdmission {

// The refusal message, or an empty text when the kind is admitted.
QString refusal(Td &db, qint64 murisId);

// Rows of the kind already in the table, eligible or not.
int countOfKind(Td &db, qint64 murisId);

} // namespace HeirAdmission
