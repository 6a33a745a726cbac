/*
 * Decides whether one more heir of a given kind may join a case, from counts of the heirs already
 * there. The counts come either from the Hisse table through countOfKind or from a function the
 * caller supplies, and both paths apply the same rules.
 */
#include "HeirAdmission.h"

#include "storage/Td.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace HeirAdmission {

int countOfKind(Td &db, qint64 murisId)
{
    // Closing before setSql lets the new query take effect on the next open. Closing again after
    // counting leaves the table closed for the next caller.
    db.HisseT.close();
    // The kind number goes into the query as plain digits, and every row with that MurisID counts,
    // eligible or not.
    db.HisseT.setSql(u"SELECT * FROM Hisse WHERE MurisID="_s + QString::number(murisId));
    db.HisseT.open();
    const int n = db.HisseT.recordCount();
    db.HisseT.close();
    return n;
}

QString refusal(Td &db, qint64 murisId)
{
    // The database form only supplies the counts. For every kind it asks about, the lambda runs a
    // fresh query on the Hisse table.
    return refusal(murisId, [&db](qint64 kind) { return countOfKind(db, kind); });
}

QString refusal(qint64 murisId, const std::function<int(qint64)> &kindCount)
{
    // Kinds that may stand in the case only once, with their refusal.
    struct Single
    {
        int kind;
        const char16_t *message;
    };
    static const Single singles[] = {
        {1, u"Dede (Babanın Babası) zaten listede!"},
        {2, u"Nine (Babanın Annesi) zaten listede!"},
        {3, u"Nine (Annenin Annesi) zaten listede!"},
        {6, u"Baba zaten listede!"},
        {7, u"Anne zaten listede!"},
        {50, u"Dede (Annenin Babası) zaten listede!"},
        {51, u"Dede (Babanın Anasının Babası) zaten listede!"},
        {52, u"Dede (Ananın Babasının Babası) zaten listede!"},
        {53, u"Nine (Ananın Babasının Anası) zaten listede!"},
        {54, u"Dede (Ananın Anasının Babası) zaten listede!"},
    };
    // A kind found in the table decides the answer here: it is refused only if at least one heir
    // of that kind is present, and otherwise admitted at once. These messages come from fromUtf16,
    // not from the translator.
    for (const Single &s : singles) {
        if (s.kind == murisId)
            return kindCount(murisId) > 0 ? QString::fromUtf16(s.message) : QString();
    }
    // For a husband, an existing husband is checked before any wife. For a wife, the four-wife
    // limit is checked before a husband. So a fifth wife in a case that also has a husband gets
    // the limit message. Callers must therefore count kinds other than the one being added.
    if (murisId == 4) {
        if (kindCount(4) > 0)
            return QCoreApplication::translate("HeirAdmission", "Kocası zaten listede!");
        if (kindCount(5) > 0)
            return QCoreApplication::translate("HeirAdmission", "Hanımı varken Kocasını Ekleyemezsiniz.");
    } else if (murisId == 5) {
        if (kindCount(5) >= 4)
            return QCoreApplication::translate("HeirAdmission", "4 ten fazla Hanımı olamaz.");
        if (kindCount(4) > 0)
            return QCoreApplication::translate("HeirAdmission", "Kocası varken Hanımını Ekleyemezsiniz.");
    }
    // Kinds that are neither single nor spouses, such as 16, are always admitted.
    return {};
}

} // namespace HeirAdmission
