#pragma once

#include <QtGlobal>

// Whether an heir kind is a man or a woman, as its name says (son, daughter, grandfather, ...):
// a dead heir's own heirs depend on it (wives or a husband), and a person already in the case can
// be one of them only as a relative of the same sex.
enum class HeirSex
{
    Male,
    Female,
    Unknown
};

namespace HeirSexes {

HeirSex of(qint64 kind);

} // namespace HeirSexes
