#include "Schema.h"

using namespace Qt::StringLiterals;

namespace Schema {

QStringList createStatements()
{
    return {
        u"CREATE TABLE Hisse  ([ID] INTEGER, [Turu] INTEGER,  [Tipi] INTEGER,  [MurisID] INTEGER,  [Cinsi] INTEGER,  "
        u"[Adi] TEXT(30),  [Musluman] INTEGER,  [EvAl] INTEGER,  [EvVer] INTEGER,  [OlumSebep] INTEGER,  "
        u"[Hisse_EF] INTEGER,  [Hisse_AS] INTEGER,  [Hisse_Red] INTEGER,  [Hisse_ZE] INTEGER,  [Payda] INTEGER )"_s,
        u"CREATE TABLE HisseSEQ  ([ID] INTEGER, [IDNo] INTEGER )"_s,
        u"CREATE TABLE Ayarlar  ([Dil] INTEGER,   [StyleName] TEXT(15),  [Size] INTEGER )"_s,
        u"CREATE TABLE Rapor  ([ID] TEXT(3),  [Adi] TEXT(30),  [EF] TEXT(10),  [AS] TEXT(10),  [RED] TEXT(10),  "
        u"[ZE] TEXT(10),  [TH] TEXT(10),  [PAYDA] TEXT(10),  [YUZDE] TEXT(10),  [HISSE] TEXT(10) )"_s,
    };
}

} // namespace Schema
