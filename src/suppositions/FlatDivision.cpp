#include "FlatDivision.h"

#include "case/HeirAdmission.h"
#include "case/IUserPrompt.h"
#include "results/ResultList.h"
#include "storage/Td.h"
#include "storage/VarzunError.h"

#include <QHash>

#include <atomic>

using namespace Qt::StringLiterals;

// The engine's way to the user during a scratch division: the Hicariye question takes the case's
// answer; a message (the engine has none today) is kept and ends the division as an error.
class FlatDivision::Prompt : public IUserPrompt
{
public:
    explicit Prompt(bool hicariye) : m_hicariye(hicariye) {}

    void showMessage(const QString &text) override { m_message = text; }
    bool askYesNo(const QString &, const QString &) override
    {
        m_asked = true;
        return m_hicariye;
    }

    bool asked() const { return m_asked; }
    QString takeMessage() { return std::exchange(m_message, QString()); }

private:
    bool m_hicariye;
    bool m_asked = false;
    QString m_message;
};

namespace {

std::atomic<int> serial{0};

} // namespace

FlatDivision::FlatDivision(const Options &options)
    : m_db(std::make_unique<Td>(u"varzun-supposition-%1"_s.arg(++serial))),
      m_prompt(std::make_unique<Prompt>(options.hicariye))
{
    m_db->openInMemory();
    m_calc = std::make_unique<Calculation>(*m_db, *m_prompt);
    m_calc->method = options.method;
}

FlatDivision::~FlatDivision() = default;

bool FlatDivision::hicariyeAsked() const
{
    return m_prompt->asked();
}

QList<ExactFraction> FlatDivision::divide(const QList<Heir> &heirs)
{
    HeirRows::removeAll(*m_db);
    QHash<qint64, int> counts;
    QHash<qint64, qsizetype> position; // heir row identifier → index in `heirs`
    for (qsizetype i = 0; i < heirs.size(); ++i) {
        const qint64 kind = heirs[i].kind;
        const QString refusal = HeirAdmission::refusal(kind, [&counts](qint64 k) { return counts.value(k); });
        if (!refusal.isEmpty())
            throw VarzunError(refusal);
        if (++counts[kind] > HeirAdmission::maxOfOneKind)
            throw VarzunError(u"Bir türden en çok %1 mirasçı girilebilir."_s.arg(HeirAdmission::maxOfOneKind));
        position.insert(HeirRows::append(*m_db, kind, heirs[i].answers), i);
    }
    m_calc->HisseleriYaz();
    if (const QString message = m_prompt->takeMessage(); !message.isEmpty())
        throw VarzunError(message);

    QList<ExactFraction> shares(heirs.size());
    for (const ResultRow &r : ListeAl_Turkce(*m_calc, u"0"_s, false).rows) {
        if (r.denominator > 0 && r.total() > 0)
            shares[position.value(r.id)] = ExactFraction(r.total(), r.denominator);
    }
    return shares;
}
