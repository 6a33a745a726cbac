#include "calc/Calculation.h"
#include "case/HeirRows.h"
#include "case/IUserPrompt.h"
#include "storage/Td.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <span>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Answers No to the one question a calculation may ask; no message is expected.
class SilentPrompt : public IUserPrompt
{
public:
    void showMessage(const QString &) override {}
    bool askYesNo(const QString &, const QString &) override { return false; }
};

// One whole recompute (HisseleriYaz) of a family held in a database file, as the windows run
// it after every change.
using Family = std::span<const std::pair<qint64, int>>;

void recompute(benchmark::State &state, Family family, Calculation::KindredMethod method)
{
    QTemporaryDir dir;
    static int serial = 0;
    Td db(u"bench-"_s + QString::number(++serial));
    const QString file = dir.filePath(u"Varzun4.mdb"_s);
    db.createDatabaseFile(file);
    db.openConnection(file);
    for (const auto &[kind, count] : family) {
        for (int i = 0; i < count; ++i)
            HeirRows::append(db, kind);
    }
    SilentPrompt prompt;
    Calculation calc(db, prompt);
    calc.method = method;
    for (auto _ : state)
        calc.HisseleriYaz();
    db.closeConnection();
}

// Wife, mother, father, two sons and three daughters: fixed shares and the residuaries.
void BM_FixedSharesAndResiduaries(benchmark::State &state)
{
    static const std::pair<qint64, int> family[] = {{5, 1}, {7, 1}, {6, 1}, {16, 2}, {14, 3}};
    recompute(state, family, Calculation::KindredMethod::Muhammed);
}

// Ten lines of cousins on both sides, a son and a daughter in each: the thirds of the sides
// and of the lines, and a raise per line.
const std::pair<qint64, int> cousins[] = {{80, 1}, {81, 1}, {82, 1}, {83, 1}, {84, 1},  {85, 1}, {86, 1},
                                          {87, 1}, {90, 1}, {91, 1}, {92, 1}, {93, 1},  {94, 1}, {95, 1},
                                          {96, 1}, {97, 1}, {98, 1}, {99, 1}, {100, 1}, {101, 1}};

void BM_CousinsMuhammed(benchmark::State &state)
{
    recompute(state, cousins, Calculation::KindredMethod::Muhammed);
}

void BM_CousinsEbuYusuf(benchmark::State &state)
{
    recompute(state, cousins, Calculation::KindredMethod::EbuYusuf);
}

} // namespace

BENCHMARK(BM_FixedSharesAndResiduaries)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_CousinsMuhammed)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_CousinsEbuYusuf)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv); // the SQL driver plugins need it
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
