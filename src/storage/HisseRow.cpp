/*
 * Copies the Hisse row at the query's current position into a HisseRow, reading each named column
 * as an integer, and derives the one field that has no column.
 */
#include "HisseRow.h"

#include "DbQuery.h"

using namespace Qt::StringLiterals;

HisseRow HisseRow::read(const DbQuery &q)
{
    HisseRow r;
    r.ID = q.asInt(u"ID"_s);
    r.Turu = q.asInt(u"Turu"_s);
    r.Tipi = q.asInt(u"Tipi"_s);
    r.MurisID = q.asInt(u"MurisID"_s);
    r.Musluman = q.asInt(u"Musluman"_s);
    r.EvAl = q.asInt(u"EvAl"_s);
    r.EvVer = q.asInt(u"EvVer"_s);
    r.OlumSebep = q.asInt(u"OlumSebep"_s);
    r.Hisse_EF = q.asInt(u"Hisse_EF"_s);
    r.Hisse_AS = q.asInt(u"Hisse_AS"_s);
    r.Hisse_Red = q.asInt(u"Hisse_Red"_s);
    r.Hisse_ZE = q.asInt(u"Hisse_ZE"_s);
    r.Payda = q.asInt(u"Payda"_s);
    // Hisse_TP is summed here: EF 2, AS 1, Red 0 and ZE 3 give 6.
    r.Hisse_TP = r.Hisse_EF + r.Hisse_AS + r.Hisse_Red + r.Hisse_ZE;
    return r;
}
