#include "DistantKindred.h"

#include "calc/Calculation.h"

DistantKindred::DistantKindred(Calculation &c) : m_calc(c)
{
}

// The distant-kindred phase fills these three steps; until then the remainder stays undistributed.

void DistantKindred::ZEVUL_ERHAM()
{
}

void DistantKindred::ASABE_ZEVULERHAM()
{
}

void DistantKindred::REDDIYE_ze()
{
}
