/*
 * Builds a one-pass copy of the Hisse table: every row keyed by ID, plus counts of the rows that
 * pass the eligibility test, by MurisID, by Tipi and by Turu. read and fromRows feed each row
 * through add, which fills the row map and all the counters together. current keeps one snapshot
 * per thread and reads the table again only when the calculation's run stamp or the connection's
 * change count moves. The counting accessors only sum the hashes add filled.
 */
#include "HeirTableSnapshot.h"

#include "calc/Calculation.h"
#include "storage/Td.h"

using namespace Qt::StringLiterals;

namespace {

// Only rows passing all three field tests enter the counts; every row still enters m_rows.
bool isEligible(const HisseRow &r)
{
    return r.Musluman == 1 && r.EvAl == 0 && r.OlumSebep == 0;
}

// Rows changed through the connection since it opened; any write moves it.
qint64 changesSoFar(Td &db)
{
    // The query object is shared with read, so it is closed before reuse and closed again after.
    DbQuery &t = db.islemT;
    t.close();
    t.setSql(u"SELECT total_changes() AS Degisiklik"_s);
    t.open();
    const qint64 n = t.asInt(u"Degisiklik"_s);
    t.close();
    return n;
}

} // namespace

HeirTableSnapshot HeirTableSnapshot::read(Td &db)
{
    HeirTableSnapshot s;
    DbQuery &t = db.islemT;
    t.close();
    t.setSql(u"SELECT * FROM Hisse"_s);
    t.open();
    for (t.first(); !t.eof(); t.next())
        s.add(HisseRow::read(t));
    t.close();
    return s;
}

HeirTableSnapshot HeirTableSnapshot::fromRows(const QList<HisseRow> &rows)
{
    HeirTableSnapshot s;
    for (const HisseRow &r : rows)
        s.add(r);
    return s;
}

void HeirTableSnapshot::add(const HisseRow &r)
{
    // A repeated ID replaces the stored row, but the counters below are still raised for each
    // copy.
    m_rows.insert(r.ID, r);
    if (!isEligible(r))
        return;
    KindTally &k = m_kinds[r.MurisID];
    ++k.eligible;
    k.withShare += r.Hisse_TP > 0 ? 1 : 0;
    k.withFixed += r.Hisse_EF > 0 ? 1 : 0;
    k.withResiduary += r.Hisse_AS > 0 ? 1 : 0;
    ++m_groups[r.Tipi];
    ++m_classes[r.Turu];
    // Rows of Tipi 4 (the spouses, as the header names them) are left out of this count only.
    if (r.Tipi != 4)
        ++m_classesWithoutSpouses[r.Turu];
    ++m_eligible;
    m_withFixed += r.Hisse_EF > 0 ? 1 : 0;
}

std::shared_ptr<const HeirTableSnapshot> HeirTableSnapshot::current(Calculation &calc)
{
    // One slot: the result on show. The run stamp tells one run (and so one database) from
    // another; the change count catches a write after the run.
    struct Slot
    {
        quint64 run = 0;
        qint64 changes = -1;
        std::shared_ptr<const HeirTableSnapshot> snapshot;
    };
    // Each thread keeps its own slot, so a snapshot is never handed across threads.
    thread_local Slot slot;
    const quint64 run = calc.runStamp();
    // Run stamp 0 means no run yet: read afresh each call and leave the slot untouched.
    if (run == 0)
        return std::make_shared<const HeirTableSnapshot>(read(calc.db()));
    const qint64 changes = changesSoFar(calc.db());
    // Example: cached at run 5 with 120 changes; adding an heir moves the count to 121, so the
    // table is read again.
    if (slot.run != run || slot.changes != changes || !slot.snapshot) {
        slot.snapshot = std::make_shared<const HeirTableSnapshot>(read(calc.db()));
        slot.run = run;
        slot.changes = changes;
    }
    return slot.snapshot;
}

const HisseRow *HeirTableSnapshot::row(qint64 id) const
{
    const auto it = m_rows.constFind(id);
    return it == m_rows.cend() ? nullptr : &*it;
}

const HeirTableSnapshot::KindTally &HeirTableSnapshot::tally(qint64 kind) const
{
    // A kind with no eligible rows gets this all-zero tally, whose reference stays valid for the
    // program's life.
    static const KindTally none;
    const auto it = m_kinds.constFind(kind);
    return it == m_kinds.cend() ? none : *it;
}

qint64 HeirTableSnapshot::groupsBetween(qint64 lowTipi, qint64 highTipi) const
{
    qint64 n = 0;
    for (auto it = m_groups.cbegin(); it != m_groups.cend(); ++it) {
        // Both bounds are inclusive: groupsBetween(2, 3) adds the counts of codes 2 and 3.
        if (it.key() >= lowTipi && it.key() <= highTipi)
            n += it.value();
    }
    return n;
}

qint64 HeirTableSnapshot::belowTuru(qint64 bound, bool withSpouses) const
{
    const QHash<qint64, qint64> &classes = withSpouses ? m_classes : m_classesWithoutSpouses;
    qint64 n = 0;
    for (auto it = classes.cbegin(); it != classes.cend(); ++it) {
        // The bound is strict: belowTuru(3, false) counts Turu 1 and 2, spouses excluded.
        if (it.key() < bound)
            n += it.value();
    }
    return n;
}
