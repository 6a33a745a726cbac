#include "BenchSupport.h"
#include "calc/Calculation.h"
#include "case/HeirRows.h"
#include "case/IUserPrompt.h"
#include "results/ExplanationGenerator.h"
#include "results/ResultList.h"
#include "storage/Td.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

enum class Storage { File, Memory };

struct Family
{
    int kind;
    int count;
};

// One full recompute as the windows do it after every change: the calculation, then the list.
void recompute(benchmark::State &state, Storage storage, std::initializer_list<Family> family,
               Calculation::KindredMethod method = Calculation::KindredMethod::Muhammed)
{
    static int serial = 0;
    QTemporaryDir dir;
    Td db(u"bench-"_s + QString::number(++serial));
    if (storage == Storage::File) {
        const QString path = dir.filePath(u"Varzun4.mdb"_s);
        db.createDatabaseFile(path);
        db.openConnection(path);
    } else {
        db.openInMemory();
    }
    for (const Family &f : family) {
        for (int i = 0; i < f.count; ++i)
            HeirRows::append(db, f.kind);
    }
    SilentPrompt prompt;
    Calculation calc(db, prompt);
    calc.method = method;
    for (auto _ : state) {
        calc.HisseleriYaz();
        CaseResult table = ListeAl_Turkce(calc, u"250000"_s, false);
        benchmark::DoNotOptimize(table);
    }
}

// Husband, mother, two full sisters.
void smallFile(benchmark::State &s)
{
    recompute(s, Storage::File, {{4, 1}, {7, 1}, {11, 2}});
}
void smallMemory(benchmark::State &s)
{
    recompute(s, Storage::Memory, {{4, 1}, {7, 1}, {11, 2}});
}
// Wife, father, mother, three sons, two daughters.
void typicalFile(benchmark::State &s)
{
    recompute(s, Storage::File, {{5, 1}, {6, 1}, {7, 1}, {16, 3}, {14, 2}});
}
// Four wives, thirty sons, thirty daughters, mother, two grandmothers.
void largeFile(benchmark::State &s)
{
    recompute(s, Storage::File, {{5, 4}, {16, 30}, {14, 30}, {7, 1}, {2, 1}, {3, 1}});
}

// Ten lines of cousins on both sides, a son and a daughter in each: the thirds of the sides and
// of the lines, and a raise per line.
const std::initializer_list<Family> cousins = {{80, 1}, {81, 1}, {82, 1}, {83, 1}, {84, 1}, {85, 1}, {86, 1},
                                               {87, 1}, {90, 1}, {91, 1}, {92, 1}, {93, 1}, {94, 1}, {95, 1},
                                               {96, 1}, {97, 1}, {98, 1}, {99, 1}, {100, 1}, {101, 1}};
void cousinsMuhammedFile(benchmark::State &s)
{
    recompute(s, Storage::File, cousins, Calculation::KindredMethod::Muhammed);
}
void cousinsEbuYusufFile(benchmark::State &s)
{
    recompute(s, Storage::File, cousins, Calculation::KindredMethod::EbuYusuf);
}

// Large families, as the command line allows them (up to 1000 of a kind). The cost of one recompute
// must grow no faster than the number of heirs.

// Sons and daughters, half and half, from 100 to 2,000 heirs: the series for the growth.
void sonsAndDaughtersSeries(benchmark::State &s)
{
    const int half = int(s.range(0)) / 2;
    recompute(s, Storage::File, {{14, half}, {16, half}});
    s.SetComplexityN(s.range(0));
}
// Target: 2,000 heirs ("14x1000 16x1000") recomputed and listed in under 100 ms.
void twoThousandSonsAndDaughters(benchmark::State &s)
{
    recompute(s, Storage::File, {{14, 1000}, {16, 1000}});
}
// Target: 4,000 heirs across four distant-kindred kinds ("30x1000 31x1000 32x1000 33x1000") under 200 ms.
void fourThousandDistantKindred(benchmark::State &s)
{
    recompute(s, Storage::File, {{30, 1000}, {31, 1000}, {32, 1000}, {33, 1000}});
}

// A whole result with every heir's explanation, as the report with explanations and
// `varzun-hesap --aciklama` produce it: the calculation, the list, then one explanation per line.
void recomputeAndExplain(benchmark::State &state, std::initializer_list<Family> family,
                         Calculation::KindredMethod method)
{
    static int opened = 0;
    QTemporaryDir folder;
    const QString file = folder.filePath(u"Varzun4.mdb"_s);
    Td data(u"bench-explain-"_s + QString::number(++opened));
    data.createDatabaseFile(file);
    data.openConnection(file);
    int heirs = 0;
    for (const Family &f : family) {
        for (int i = 0; i < f.count; ++i)
            HeirRows::append(data, f.kind);
        heirs += f.count;
    }
    SilentPrompt silent;
    Calculation calculation(data, silent);
    calculation.method = method;
    for (auto _ : state) {
        calculation.HisseleriYaz();
        const ResultTable list = ResultList::table(ListeAl_Turkce(calculation, u"250000"_s, false));
        qsizetype explained = 0;
        for (qsizetype line = 0; line + 1 < list.lines.size(); ++line)
            explained += AciklamaTurkce(calculation, list.lines[line].value(0).toLongLong(), u"1"_s)->size();
        benchmark::DoNotOptimize(explained);
    }
    state.counters["heirs"] = heirs;
}

// Wife, father, mother, three sons, two daughters, each explained.
void typicalExplained(benchmark::State &s)
{
    recomputeAndExplain(s, {{5, 1}, {6, 1}, {7, 1}, {16, 3}, {14, 2}}, Calculation::KindredMethod::Muhammed);
}
// 4,000 distant kindred of four kinds, each explained: the daughter's children share, the son's
// daughter's children are kept out by them.
void kindred4000Explained(benchmark::State &s)
{
    recomputeAndExplain(s, {{30, 1000}, {31, 1000}, {32, 1000}, {33, 1000}}, Calculation::KindredMethod::Muhammed);
}
// 4,000 uncles and aunts of both sides, each explained by the fourth class's share-out.
void unclesAndAunts4000Explained(benchmark::State &s)
{
    recomputeAndExplain(s, {{70, 1000}, {73, 1000}, {74, 1000}, {77, 1000}}, Calculation::KindredMethod::EbuYusuf);
}

} // namespace

BENCHMARK(smallFile)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(typicalFile)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(largeFile)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(smallMemory)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(cousinsMuhammedFile)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(cousinsEbuYusufFile)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(typicalExplained)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(kindred4000Explained)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(unclesAndAunts4000Explained)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK(sonsAndDaughtersSeries)
    ->Unit(benchmark::kMillisecond)
    ->Arg(100)
    ->Arg(200)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Complexity();
BENCHMARK(twoThousandSonsAndDaughters)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(fourThousandDistantKindred)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QCoreApplication app(argc, argv); // the SQL driver plugin is found through it
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
