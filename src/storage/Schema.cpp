/*
 * Derives the rest of the layout from the single list of CREATE statements. Table names and
 * columns are parsed back out of the SQL text, so editing a statement changes them too. Upgrade
 * steps are kept per version and joined according to the starting version.
 */
#include "Schema.h"

#include <QRegularExpression>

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

QStringList tableNames()
{
    static const QRegularExpression name(u"^CREATE TABLE (\\w+)"_s);
    QStringList names;
    for (const QString &sql : createStatements())
        names << name.match(sql).captured(1);
    return names;
}

QStringList columnsOf(const QString &table)
{
    static const QRegularExpression column(u"\\[(\\w+)\\]"_s);
    for (const QString &sql : createStatements()) {
        // The trailing space stops a name from matching a longer one it begins, so Hisse does not
        // pick up HisseSEQ. An unknown table gives an empty list.
        if (!sql.startsWith(u"CREATE TABLE "_s + table + u' '))
            continue;
        QStringList columns;
        for (const QRegularExpressionMatch &m : column.globalMatch(sql))
            columns << m.captured(1);
        return columns;
    }
    return {};
}

QStringList upgradeStatements(int from)
{
    // Index i holds the step from version i + 1 to version i + 2.
    static const QList<QStringList> steps = {
        {u"CREATE INDEX IF NOT EXISTS Hisse_MurisID ON Hisse (MurisID)"_s,
         u"CREATE INDEX IF NOT EXISTS Hisse_Tipi ON Hisse (Tipi)"_s},
    };
    QStringList statements;
    // max(from, 1) treats a stamp of 0 like 1. With version 2, from 1 yields steps[0], the two
    // indexes, and from 2 or higher yields nothing.
    for (int v = std::max(from, 1); v < version; ++v)
        statements << steps[v - 1];
    return statements;
}

} // namespace Schema
