#include "BenchSupport.h"
#include "case/CaseSession.h"
#include "case/IUserPrompt.h"
#include "civilcode/CivilCodeChain.h"
#include "civilcode/CivilCodeComparison.h"
#include "storage/Td.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

int addPerson(Family &f, Sex sex, const GenealogyDate &death = {})
{
    Person p;
    p.sex = sex;
    p.death = death;
    return f.add(p);
}

// A deceased without descendants or parents' line, whose grandparents' descendants, all dead down to
// the fifth generation, leave 4 × 5⁵ living great-great-grandchildren of his uncles: the third rank
// with representation at every degree, the deepest walk the Code asks for. `strangers` unrelated
// persons around them stand for the rest of a large genealogy file.
Family thirdRankFamily(int strangers, int *deceased)
{
    Family f;
    const GenealogyDate before = GenealogyDate::parse(u"2000"_s);
    const GenealogyDate after = GenealogyDate::fromDay(2020, 5, 10);
    *deceased = addPerson(f, Sex::Male, after);
    const int father = addPerson(f, Sex::Male, before), mother = addPerson(f, Sex::Female, before);
    f.parentTies << ParentTie{father, *deceased, ParentTieKind::Blood, false}
                 << ParentTie{mother, *deceased, ParentTieKind::Blood, false};
    for (int parent : {father, mother}) {
        for (Sex s : {Sex::Male, Sex::Female}) {
            const int gp = addPerson(f, s, before);
            f.parentTies << ParentTie{gp, parent, ParentTieKind::Blood, false};
            QList<int> generation{gp};
            for (int depth = 0; depth < 5; ++depth) {
                QList<int> next;
                for (int p : generation) {
                    for (int k = 0; k < 5; ++k) {
                        const int c =
                            addPerson(f, k % 2 ? Sex::Female : Sex::Male, depth < 4 ? before : GenealogyDate());
                        f.parentTies << ParentTie{p, c, ParentTieKind::Blood, false};
                        next << c;
                    }
                }
                generation = next;
            }
        }
    }
    for (int i = 0; i < strangers; ++i) {
        const int a = addPerson(f, Sex::Male), b = addPerson(f, Sex::Female);
        f.parentTies << ParentTie{a, b, ParentTieKind::Blood, false};
    }
    return f;
}

// The request for a deceased of the family, on an estate of a billion lira.
CivilCode::Request request(const Family &f, int deceased)
{
    CivilCode::Request r;
    r.deceased = deceased;
    r.context = {deceased, f.person(deceased)->death, GenealogyDate::fromDay(2026, 1, 1)};
    r.netEstate = 100000000000;
    return r;
}

void thirdRank(benchmark::State &state)
{
    int deceased = 0;
    const Family f = thirdRankFamily(int(state.range(0)) / 2, &deceased);
    const CivilCode::Request r = request(f, deceased);
    for (auto _ : state)
        benchmark::DoNotOptimize(CivilCode::divide(f, r));
    state.counters["heirs"] = double(CivilCode::divide(f, r).holdings.size());
}
BENCHMARK(thirdRank)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond);

// A chain of later deaths: each son dies a year after his father, leaving a wife and a son.
void laterDeaths(benchmark::State &state)
{
    Family f;
    const int first = addPerson(f, Sex::Male, GenealogyDate::fromDay(2000, 1, 1));
    int father = first;
    for (int i = 1; i <= state.range(0); ++i) {
        const int wife = addPerson(f, Sex::Female);
        f.marriages << Marriage{father, wife, MarriageState::Standing, {}, {}};
        const int son =
            addPerson(f, Sex::Male, i < state.range(0) ? GenealogyDate::fromDay(2000 + i, 1, 1) : GenealogyDate());
        f.parentTies << ParentTie{father, son, ParentTieKind::Blood, false}
                     << ParentTie{wife, son, ParentTieKind::Blood, false};
        father = son;
    }
    const CivilCode::Request r = request(f, first);
    for (auto _ : state)
        benchmark::DoNotOptimize(CivilCode::divide(f, r));
    state.counters["stages"] = double(CivilCode::divide(f, r).stages.size());
}
BENCHMARK(laterDeaths)->Arg(20)->Unit(benchmark::kMillisecond);

// The comparison the view computes again at every change of the case: the Hanafi division as the
// session holds it beside the Code's, over the third-rank family (every descendant of the uncles a
// line of the table), the columns rounded as wholes.
void comparison(benchmark::State &state)
{
    int deceased = 0;
    CaseState c;
    c.family = thirdRankFamily(0, &deceased);
    c.deceased = deceased;
    c.mode = CalculationMode::Direct;
    c.estates[deceased].settlement.grossDigits = u"1000000000"_s;
    Td db(u"bench-comparison"_s);
    db.openInMemory();
    SilentPrompt prompt;
    CaseSession session(db, prompt);
    session.load(c, {});
    const GenealogyDate today = GenealogyDate::fromDay(2026, 1, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(CivilCodeComparison::compare(session.state(), session.outcome(), today));
    state.counters["rows"] = double(CivilCodeComparison::compare(session.state(), session.outcome(), today).rows.size());
}
BENCHMARK(comparison)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
