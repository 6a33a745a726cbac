#pragma once

#include "storage/HisseRow.h"

#include <QHash>
#include <QList>

#include <memory>

class Calculation;
class Td;

// The heir table as the explanations read it, taken in one pass: every row by its identifier and
// the counts of eligible heirs by kind, by group and by class. All the heirs of a result share one
// snapshot, so explaining n heirs reads the table once instead of running a few dozen counts over
// it for each heir.
class HeirTableSnapshot
{
public:
    // The eligible heirs of one kind and how many of them hold a share, a fixed share, a
    // residuary share.
    struct KindTally
    {
        qint64 eligible = 0;
        qint64 withShare = 0;
        qint64 withFixed = 0;
        qint64 withResiduary = 0;
    };

    // One pass over Hisse.
    static HeirTableSnapshot read(Td &db);
    // The same over rows already read.
    static HeirTableSnapshot fromRows(const QList<HisseRow> &rows);

    // The snapshot of the rows as the calculation's last run left them. It is taken once and then
    // handed out again as long as nothing has been written through the connection since (a new run,
    // an added or deleted heir); before the first run every call reads afresh.
    static std::shared_ptr<const HeirTableSnapshot> current(Calculation &calc);

    // The row with this identifier, or nullptr.
    const HisseRow *row(qint64 id) const;

    qint64 N(qint64 kind) const { return tally(kind).eligible; }
    qint64 G(qint64 tipi) const { return m_groups.value(tipi); }
    // Eligible rows whose group lies between the two codes.
    qint64 groupsBetween(qint64 lowTipi, qint64 highTipi) const;
    // Eligible rows with Turu below the bound, with or without the spouses.
    qint64 belowTuru(qint64 bound, bool withSpouses) const;
    qint64 eligible() const { return m_eligible; }
    // Eligible heirs who hold a fixed share.
    qint64 withFixedShare() const { return m_withFixed; }
    const KindTally &tally(qint64 kind) const;

private:
    void add(const HisseRow &r);

    QHash<qint64, HisseRow> m_rows;
    QHash<qint64, KindTally> m_kinds;
    QHash<qint64, qint64> m_groups;
    // Eligible rows by Turu (1 to 3), all of them and those that are not spouses.
    QHash<qint64, qint64> m_classes;
    QHash<qint64, qint64> m_classesWithoutSpouses;
    qint64 m_eligible = 0;
    qint64 m_withFixed = 0;
};
