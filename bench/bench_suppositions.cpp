#include "BenchSupport.h"
#include "case/CaseSession.h"
#include "case/IUserPrompt.h"
#include "storage/Td.h"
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

// One step of a whole case with a child in the womb (the widow, the parents, a daughter): the session
// computes the ordinary list and every supposition, with the birth recorded (range 1) also the
// provisional division before it.
void sessionStep(benchmark::State &state)
{
    Td db(QStringLiteral("bench-supposition-session"));
    db.openInMemory();
    SilentPrompt prompt;
    CaseSession session(db, prompt);
    session.startMode(CalculationMode::Direct, Particulars{}, QStringLiteral("21600"));
    for (qint64 kind : {5, 6, 7, 14})
        session.admit(0, kind);
    session.admitUnborn(0, 16);
    if (state.range(0) == 1)
        session.recordBirth(0, 1, 1);
    int n = 0;
    for (auto _ : state) {
        session.setEstate(QString::number(21600 + (++n % 2)));
        benchmark::DoNotOptimize(session.outcome());
    }
}

} // namespace

BENCHMARK(sessionStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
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
