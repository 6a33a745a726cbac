#include "DivisionEngine.h"

#include "case/HeirCatalogue.h"
#include "case/IUserPrompt.h"
#include "results/HeirTableSnapshot.h"
#include "storage/Td.h"
#include "storage/TransactionGuard.h"
#include "storage/VarzunError.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

// The calculation's way to the user. Its one question is the Hicariye question: a division that has
// its answer already gives it without asking, and the answer given is kept for the division.
class DivisionEngine::AnsweringPrompt : public IUserPrompt
{
public:
    explicit AnsweringPrompt(IUserPrompt &user) : m_user(user) {}

    void showMessage(const QString &text) override { m_user.showMessage(text); }
    bool askYesNo(const QString &caption, const QString &text) override
    {
        const bool answer = m_preset ? *m_preset : m_user.askYesNo(caption, text);
        m_last = answer;
        return answer;
    }

    void begin(std::optional<bool> preset)
    {
        m_preset = preset;
        m_last.reset();
    }
    std::optional<bool> last() const { return m_last; }

private:
    IUserPrompt &m_user;
    std::optional<bool> m_preset;
    std::optional<bool> m_last;
};

const DivisionOutcome::Row *DivisionOutcome::rowByKey(qint64 key) const
{
    for (const Row &r : rows) {
        if (r.key == key)
            return &r;
    }
    return nullptr;
}

const DivisionOutcome::Row *DivisionOutcome::rowById(qint64 id) const
{
    for (const Row &r : rows) {
        if (r.hisse.ID == id)
            return &r;
    }
    return nullptr;
}

qint64 DivisionOutcome::denominator() const
{
    for (const Row &r : rows) {
        if (r.hisse.Payda > 0 && r.hisse.Hisse_TP > 0)
            return r.hisse.Payda;
    }
    return 0;
}

DivisionEngine::DivisionEngine(Td &db, IUserPrompt &prompt)
    : m_db(db), m_prompt(std::make_unique<AnsweringPrompt>(prompt)),
      m_calc(std::make_unique<Calculation>(db, *m_prompt))
{
}

DivisionEngine::~DivisionEngine() = default;

Calculation &DivisionEngine::calculation()
{
    return *m_calc;
}

void DivisionEngine::forgetRows()
{
    m_rowOfKey.clear();
    m_written.clear();
    m_last.reset();
}

bool DivisionEngine::tableAsWritten()
{
    QSet<qint64> present;
    DbQuery &t = m_db.islemT;
    t.close();
    t.setSql(u"SELECT ID FROM Hisse"_s);
    t.open();
    for (t.first(); !t.eof(); t.next())
        present << t.asInt(u"ID"_s);
    t.close();
    QSet<qint64> known;
    for (qint64 id : std::as_const(m_rowOfKey))
        known << id;
    return present == known;
}

void DivisionEngine::writeRows(const QList<EngineRow> &rows)
{
    // The table must still be as this engine left it; anything else is rewritten whole.
    const bool asWritten = tableAsWritten();
    TransactionGuard guard(m_db);
    if (!asWritten) {
        HeirRows::removeAll(m_db);
        forgetRows();
    }
    QHash<qint64, const EngineRow *> wanted;
    for (const EngineRow &r : rows)
        wanted.insert(r.key, &r);
    for (auto it = m_written.begin(); it != m_written.end();) {
        const EngineRow *w = wanted.value(it.key());
        if (w && w->kind == it->kind) {
            ++it;
            continue;
        }
        HeirRows::remove(m_db, m_rowOfKey.value(it.key()));
        m_rowOfKey.remove(it.key());
        it = m_written.erase(it);
    }
    // New rows are added in the order of their keys, so identifiers rise in the order the persons
    // came into the case.
    QList<const EngineRow *> ordered;
    for (const EngineRow &r : rows)
        ordered << &r;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const EngineRow *a, const EngineRow *b) { return a->key < b->key; });
    for (const EngineRow *row : std::as_const(ordered)) {
        const EngineRow &r = *row;
        const auto it = m_written.constFind(r.key);
        if (it == m_written.cend()) {
            m_rowOfKey.insert(r.key, HeirRows::append(m_db, r.kind, r.answers));
            m_written.insert(r.key, r);
        } else if (!(it->answers == r.answers)) {
            const HeirAnswers &a = r.answers;
            m_db.Q.close();
            m_db.Q.setSql(
                u"UPDATE Hisse SET Musluman=%1, OlumSebep=%2, EvAl=%3, EvVer=%4 WHERE ID=%5"_s.arg(a.Musluman ? 1 : 0)
                    .arg(a.OlumSebep ? 1 : 0)
                    .arg(a.EvAl ? 1 : 0)
                    .arg(a.EvVer ? 1 : 0)
                    .arg(m_rowOfKey.value(r.key)));
            m_db.Q.execSql();
            m_written.insert(r.key, r);
        }
    }
    guard.commit();
}

DivisionOutcome DivisionEngine::run(const QList<EngineRow> &rows, Calculation::KindredMethod method,
                                    std::optional<bool> hicariye)
{
    // The same rows, method and answer as last time, in a table as the engine left it: the same
    // result, without asking the Hicariye question again.
    if (m_last && m_last->rows == rows && m_last->outcome.method == method &&
        (!hicariye || hicariye == m_last->outcome.hicariyeAnswer) && tableAsWritten())
        return m_last->outcome;
    writeRows(rows);
    m_calc->method = method;
    m_prompt->begin(hicariye);
    std::optional<VarzunError> failure;
    // An empty list is not calculated: the notes of the last run stay, as the lists have always had it.
    if (!rows.isEmpty()) {
        try {
            m_calc->HisseleriYaz();
        } catch (const VarzunError &e) {
            // A division too large for the columns is a result to show; anything else stops the action.
            if (e.kind() != VarzunError::Kind::TooLarge)
                throw;
            failure = e;
        }
    }
    DivisionOutcome out = read(method);
    out.hicariyeAnswer = m_prompt->last() ? m_prompt->last() : hicariye;
    if (failure) {
        out.failure = failure->message();
        out.tooLarge = failure->kind() == VarzunError::Kind::TooLarge;
    }
    m_last = Last{rows, out};
    return out;
}

DivisionOutcome DivisionEngine::read(Calculation::KindredMethod method)
{
    DivisionOutcome out;
    out.method = method;
    out.Edit2 = m_calc->Edit2;
    out.Edit3 = m_calc->Edit3;
    out.Edit4 = m_calc->Edit4;
    out.Edit8 = m_calc->Edit8;
    out.Edit9 = m_calc->Edit9;
    out.Edit10 = m_calc->Edit10;
    QHash<qint64, qint64> keyOfRow;
    for (auto it = m_rowOfKey.cbegin(); it != m_rowOfKey.cend(); ++it)
        keyOfRow.insert(it.value(), it.key());
    QList<HisseRow> all;
    DbQuery &t = m_db.HisseT;
    t.close();
    t.setSql(u"SELECT * FROM Hisse ORDER BY Tipi, MurisID, ID"_s);
    t.open();
    for (t.first(); !t.eof(); t.next()) {
        const HisseRow r = HisseRow::read(t);
        all << r;
        out.rows << DivisionOutcome::Row{keyOfRow.value(r.ID), r};
    }
    t.close();
    out.snapshot = std::make_shared<const HeirTableSnapshot>(HeirTableSnapshot::fromRows(all));
    return out;
}
