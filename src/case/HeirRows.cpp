/*
 * Writes heir rows of the Hisse table through the shared queries of `Td`. The catalogue overload
 * looks up the kind's class and group and passes them on. The five-argument append opens a
 * transaction, appends one row with zero shares and the four answers stored as 0 or 1, posts it,
 * and reads back the identifier the new-row hook gave. remove and removeAll run a DELETE on the
 * general query `Q`: one row by identifier, or every row.
 */
#include "HeirRows.h"

#include "HeirCatalogue.h"
#include "storage/Td.h"
#include "storage/TransactionGuard.h"
#include "storage/VarzunError.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace HeirRows {

qint64 append(Td &db, qint64 murisId, const HeirAnswers &answers)
{
    // An unknown code is refused before any transaction is opened, so nothing is written for it.
    const HeirKind *kind = HeirCatalogue::find(murisId);
    if (!kind)
        throw VarzunError(QCoreApplication::translate("StepPrompt", "Bilinmeyen varis türü: %1").arg(murisId));
    return append(db, murisId, kind->Turu, kind->Tipi, answers);
}

qint64 append(Td &db, qint64 murisId, qint64 turu, qint64 tipi, const HeirAnswers &answers)
{
    // The identifier is used up only together with its row.
    TransactionGuard guard(db);
    DbQuery &t = db.HisseT;
    t.close();
    t.setSql(u"SELECT * FROM Hisse"_s);
    t.append(); // the new-row hook issues the identifier; the rows already there are not read
    t.setValue(u"Turu"_s, turu);
    t.setValue(u"Tipi"_s, tipi);
    t.setValue(u"MurisID"_s, murisId);
    for (const QString &c : {u"Hisse_EF"_s, u"Hisse_AS"_s, u"Hisse_Red"_s, u"Hisse_ZE"_s, u"Payda"_s})
        t.setValue(c, 0);
    t.setValue(u"Musluman"_s, answers.Musluman ? 1 : 0);
    t.setValue(u"OlumSebep"_s, answers.OlumSebep ? 1 : 0);
    t.setValue(u"EvAl"_s, answers.EvAl ? 1 : 0);
    t.setValue(u"EvVer"_s, answers.EvVer ? 1 : 0);
    t.post();
    const qint64 id = t.asInt(u"ID"_s);
    t.close();
    // Commit comes only after the identifier is read back; a throw from setValue, post or asInt
    // leaves the transaction uncommitted.
    guard.commit();
    return id;
}

void remove(Td &db, qint64 id)
{
    db.Q.close();
    db.Q.setSql(u"DELETE FROM Hisse WHERE ID="_s + QString::number(id));
    db.Q.execSql();
}

void removeAll(Td &db)
{
    db.Q.close();
    db.Q.setSql(u"DELETE FROM Hisse"_s);
    db.Q.execSql();
}

} // namespace HeirRows
