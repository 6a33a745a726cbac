#pragma once

#include <QtGlobal>

class DbQuery;

// The typed columns of one Hisse row as a query stands on it. Cinsi and Adi are never used.
struct HisseRow
{
    qint64 ID = 0;
    qint64 Turu = 0;
    qint64 Tipi = 0;
    qint64 MurisID = 0;
    qint64 Musluman = 0;
    qint64 EvAl = 0;
    qint64 EvVer = 0;
    qint64 OlumSebep = 0;
    qint64 Hisse_EF = 0;
    qint64 Hisse_AS = 0;
    qint64 Hisse_Red = 0;
    qint64 Hisse_ZE = 0;
    qint64 Payda = 0;
    qint64 Hisse_TP = 0; // calculated: EF + AS + Red + ZE

    static HisseRow read(const DbQuery &q);
};
