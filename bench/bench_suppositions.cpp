#include "suppositions/Suppositions.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

SuppositionHeir heir(qint64 kind, Uncertainty uncertainty = Uncertainty::None)
{
    SuppositionHeir h;
    h.kind = kind;
    h.uncertainty = uncertainty;
    return h;
}

// A widow expecting a child, with the deceased's parents and a daughter: two suppositions and the two
// beyond them for the guarantor.
void unbornChild(benchmark::State &state)
{
    SuppositionCase c;
    c.heirs = {heir(5), heir(6), heir(7), heir(14)};
    c.unborn = UnbornChild{16, int(state.range(0))};
    for (auto _ : state) {
        SuppositionResult r = Suppositions::divide(c, {});
        benchmark::DoNotOptimize(r);
    }
}

// The largest case allowed: four missing sons, three hünsa children and a child in the womb reserved
// as four, beside a wife and both parents (768 divisions).
void largest(benchmark::State &state)
{
    SuppositionCase c;
    c.heirs = {heir(5), heir(6), heir(7)};
    for (int i = 0; i < Suppositions::maxMissing; ++i)
        c.heirs << heir(16, Uncertainty::Missing);
    for (int i = 0; i < Suppositions::maxHunsa; ++i)
        c.heirs << heir(16, Uncertainty::Hunsa);
    c.unborn = UnbornChild{16, 4};
    c.hunsaView = HunsaView(state.range(0));
    for (auto _ : state) {
        SuppositionResult r = Suppositions::divide(c, {});
        benchmark::DoNotOptimize(r);
    }
}

} // namespace

BENCHMARK(unbornChild)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(largest)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
