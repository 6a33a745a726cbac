#include "settlement/Settlement.h"
#include "succession/EstateFlow.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Sons sharing equally after bequests of ten-digit fractions and twelve-digit amounts, some heirs
// allowing more than the third: the exact arithmetic the list runs after every change.
void settle(benchmark::State &state)
{
    const qint64 sons = state.range(0);
    QList<HeirShare> heirs;
    SettlementInput in;
    in.grossDigits = u"794625709025"_s;
    in.funeralDigits = u"12345"_s;
    in.creditors = {{u"A"_s, u"987654321"_s}};
    in.bequests = {{u"V1"_s, 0, QString(), 1234567891, 9876543211},
                   {u"V2"_s, 0, u"475586440162"_s, 0, 0},
                   {u"V3"_s, 2, QString(), 999999937, 9999999967}};
    in.consent = ConsentMode::Selected;
    for (qint64 i = 1; i <= sons; ++i) {
        heirs << HeirShare{i, 1, sons};
        if (i % 3 == 0)
            in.consentingHeirs << i;
    }
    for (auto _ : state) {
        SettlementResult r = Settlement::settle(in, heirs);
        benchmark::DoNotOptimize(r);
    }
}

// A chain of deaths: each dead son leaves the estate to his own sons, with bequests of his own.
void flow(benchmark::State &state)
{
    const int deaths = int(state.range(0));
    QList<EstateFlow::Division> divisions;
    EstateFlow::Division first;
    first.settlement.grossDigits = u"999999999999"_s;
    for (qint64 h = 1; h <= 7; ++h)
        first.heirs << EstateFlow::Heir{h, PersonId(h), 1, 7};
    divisions << first;
    for (int d = 1; d <= deaths; ++d) {
        EstateFlow::Division e;
        e.deceased = PersonId((d - 1) * 1000 + 1);
        e.settlement.grossDigits = u"1000"_s;
        e.settlement.bequests = {{u"V"_s, 0, QString(), 1, 3 + d}};
        for (qint64 h = 1; h <= 5; ++h)
            e.heirs << EstateFlow::Heir{h, PersonId(d * 1000 + h), 1, 5};
        divisions << e;
    }
    for (auto _ : state) {
        EstateFlow::Result r = EstateFlow::run(divisions);
        benchmark::DoNotOptimize(r);
    }
}

} // namespace

BENCHMARK(settle)->Arg(3)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(flow)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
