/*
 * Runs the calculation engine on a private in-memory Td for each object. divide empties the heir
 * table, admits each heir under the admission rules, and runs HisseleriYaz. It then reads the
 * Turkish result list back into one fraction per input heir, matched through the row identifiers.
 * Prompt sits between the engine and the user and caches the Hicariye answer across divisions.
 */
#include "FlatDivision.h"

#include "case/HeirAdmission.h"
#include "case/IUserPrompt.h"
#include "results/ResultList.h"
#include "storage/Td.h"
#include "storage/VarzunError.h"

#include <QCoreApplication>
#include <QHash>

#include <atomic>

using namespace Qt::StringLiterals;

// The engine's way to the user during a scratch division: the Hicariye question takes the case's
// answer or asks the user once; a message (the engine has none today) is kept and ends the division as
// an error.
class FlatDivision::Prompt : public IUserPrompt
{
public:
    Prompt(std::optional<bool> answer, IUserPrompt *user) : m_answer(answer), m_user(user) {}

    void showMessage(const QString &text) override { m_message = text; }
    // The first call with no case answer asks the user, or gives no when there is no user, and
    // caches that answer. Later calls return the cached answer and ignore their caption and text.
    bool askYesNo(const QString &caption, const QString &text) override
    {
        if (!m_answer)
            m_answer = m_user && m_user->askYesNo(caption, text);
        m_asked = true;
        return *m_answer;
    }

    // Nothing is reported until some division has asked, so an answer the case supplied is not
    // echoed back unless it was needed.
    std::optional<bool> answer() const { return m_asked ? m_answer : std::nullopt; }
    QString takeMessage() { return std::exchange(m_message, QString()); }

private:
    std::optional<bool> m_answer;
    IUserPrompt *m_user;
    bool m_asked = false;
    QString m_message;
};

namespace {

// Each object gets its own database name, "varzun-supposition-1" for the first; the atomic keeps
// objects built on different threads apart.
std::atomic<int> serial{0};

} // namespace

FlatDivision::FlatDivision(const Options &options)
    : m_db(std::make_unique<Td>(u"varzun-supposition-%1"_s.arg(++serial))),
      m_prompt(std::make_unique<Prompt>(options.hicariye, options.prompt))
{
    // The database must be open before Calculation is built over it; m_db and m_prompt are
    // declared before m_calc, so they already exist here.
    m_db->openInMemory();
    m_calc = std::make_unique<Calculation>(*m_db, *m_prompt);
    m_calc->method = options.method;
}

FlatDivision::~FlatDivision() = default;

std::optional<bool> FlatDivision::hicariyeAnswer() const
{
    return m_prompt->answer();
}

QList<ExactFraction> FlatDivision::divide(const QList<Heir> &heirs)
{
    HeirRows::removeAll(*m_db);
    QHash<qint64, int> counts;
    QHash<qint64, qsizetype> position; // heir row identifier → index in `heirs`
    for (qsizetype i = 0; i < heirs.size(); ++i) {
        const qint64 kind = heirs[i].kind;
        // The refusal is judged against the counts of the heirs before this one in the list; the
        // limit is checked after this heir is counted.
        const QString refusal = HeirAdmission::refusal(kind, [&counts](qint64 k) { return counts.value(k); });
        if (!refusal.isEmpty())
            throw VarzunError(refusal);
        if (++counts[kind] > HeirAdmission::maxOfOneKind)
            throw VarzunError(QCoreApplication::translate("HeirAdmission", "Bir türden en çok %1 mirasçı girilebilir.")
                                  .arg(HeirAdmission::maxOfOneKind));
        // Maps the row identifier the table returns to the heir's index in the input, so results
        // come back in input order.
        position.insert(HeirRows::append(*m_db, kind, heirs[i].answers), i);
    }
    m_calc->HisseleriYaz();
    if (const QString message = m_prompt->takeMessage(); !message.isEmpty())
        throw VarzunError(message);

    QList<ExactFraction> shares(heirs.size());
    for (const ResultRow &r : ListeAl_Turkce(*m_calc, u"0"_s, false).rows) {
        // Rows with no denominator or no total leave that heir's fraction at its default.
        if (r.denominator > 0 && r.total() > 0)
            shares[position.value(r.id)] = ExactFraction(r.total(), r.denominator);
    }
    return shares;
}
