#include "DivisionExplanation.h"

#include "case/IUserPrompt.h"
#include "results/ExplanationGenerator.h"
#include "settings/ProgramLanguage.h"
#include "storage/Td.h"

using namespace Qt::StringLiterals;

namespace {

// The explanations ask nothing and read no database: a calculation that is never run carries the
// notes and the method for them.
class Silent : public IUserPrompt
{
public:
    void showMessage(const QString &) override {}
    bool askYesNo(const QString &, const QString &) override { return false; }
};

} // namespace

namespace DivisionExplanation {

QStringList lines(const DivisionOutcome &outcome, qint64 rowId)
{
    if (rowId <= 0 || !outcome.snapshot || !outcome.rowById(rowId))
        return {};
    thread_local Td unopened(u"varzun-explanation-unopened"_s);
    thread_local Silent silent;
    Calculation calc(unopened, silent);
    calc.method = outcome.method;
    calc.Edit2 = outcome.Edit2;
    calc.Edit3 = outcome.Edit3;
    calc.Edit4 = outcome.Edit4;
    calc.Edit8 = outcome.Edit8;
    calc.Edit9 = outcome.Edit9;
    calc.Edit10 = outcome.Edit10;
    ExplanationGenerator generator(calc, outcome.snapshot);
    return ProgramLanguage::arabicTermsOnFirstUse(generator.AciklamaTurkce(rowId));
}

} // namespace DivisionExplanation
