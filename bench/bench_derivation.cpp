#include "casefile/CaseDocument.h"
#include "family/CaseDocumentTree.h"
#include "family/HeirDerivation.h"

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A generated population of about `target` persons: founding couples, then generation after generation
// of their children (one to four each) married among themselves; the older generations dead. The same
// family on every run.
struct Population
{
    Family family;
    int deceased = 0;
};

Population population(int target)
{
    Population out;
    Family &f = out.family;
    quint64 state = 12345;
    const auto random = [&state](int n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return int((state >> 33) % quint64(n));
    };
    const auto add = [&](Sex sex, int generation) {
        Person p;
        p.id = int(f.persons.size()) + 1;
        p.sex = sex;
        const int born = 1800 + 25 * generation + random(10);
        p.birth = GenealogyDate::fromDay(born, 1 + random(12), 1 + random(28));
        if (generation < 6)
            p.death = GenealogyDate::fromDay(born + 50 + random(30), 1 + random(12), 1 + random(28));
        f.persons << p;
        return p.id;
    };
    const auto marry = [&f](int h, int w) {
        Marriage m;
        m.husband = h;
        m.wife = w;
        f.marriages << m;
    };
    QList<QPair<int, int>> couples;
    for (int i = 0; i < 2000; ++i) {
        const int h = add(Sex::Male, 0), w = add(Sex::Female, 0);
        marry(h, w);
        couples << qMakePair(h, w);
    }
    for (int generation = 1; f.persons.size() < target; ++generation) {
        QList<int> men, women;
        for (const auto &[h, w] : std::as_const(couples)) {
            const int children = 1 + random(4);
            for (int c = 0; c < children && f.persons.size() < target; ++c) {
                const int child = add(random(2) ? Sex::Male : Sex::Female, generation);
                f.parentTies << ParentTie{h, child, ParentTieKind::Blood, false}
                             << ParentTie{w, child, ParentTieKind::Blood, false};
                (f.persons.last().sex == Sex::Male ? men : women) << child;
            }
        }
        for (qsizetype i = women.size() - 1; i > 0; --i)
            std::swap(women[i], women[random(int(i) + 1)]);
        couples.clear();
        for (qsizetype i = 0; i < qMin(men.size(), women.size()); ++i) {
            marry(men[i], women[i]);
            couples << qMakePair(men[i], women[i]);
        }
        // The deceased: a man of the fifth generation, with parents, brothers, children and cousins
        // about him; he died in 2005.
        if (generation == 5 && !men.isEmpty())
            out.deceased = men[men.size() / 2];
    }
    f.person(out.deceased)->death = GenealogyDate::fromDay(2005, 6, 1);
    return out;
}

const Population &hundredThousand()
{
    static const Population p = population(100000);
    return p;
}

LifeAtDeath::Context contextOf(const Population &p)
{
    return {p.deceased, p.family.person(p.deceased)->death, GenealogyDate::fromDay(2026, 1, 1)};
}

// Everything a derivation on a fresh family costs: the look-ups built over every person, then the walk.
void indexAndDerive(benchmark::State &state)
{
    const Population &p = hundredThousand();
    qsizetype heirs = 0;
    for (auto _ : state) {
        const FamilyIndex index(p.family);
        const Derivation d = HeirDerivation::derive(index, p.deceased, contextOf(p));
        heirs = d.heirs.size() + d.others.size();
        benchmark::DoNotOptimize(d);
    }
    state.counters["persons"] = double(p.family.persons.size());
    state.counters["relatives"] = double(heirs);
}

// The walk alone, over look-ups built once (a case's later divisions share them).
void deriveOnly(benchmark::State &state)
{
    const Population &p = hundredThousand();
    const FamilyIndex index(p.family);
    for (auto _ : state) {
        const Derivation d = HeirDerivation::derive(index, p.deceased, contextOf(p));
        benchmark::DoNotOptimize(d);
    }
}

// A case of the flat lists with a chain of twenty later deaths, each heir leaving a wife, two sons and a
// daughter, opened as a tree: placement, links, and every division derived twice.
void chainOfTwentyDeaths(benchmark::State &state)
{
    CaseDocument doc;
    const auto heir = [](qint64 kind) {
        CaseHeir h;
        h.kind = kind;
        return h;
    };
    doc.heirs = {heir(5), heir(16), heir(16), heir(14)};
    int next = 5, dying = 2;
    for (int i = 0; i < 20; ++i) {
        DeathDocument d;
        d.deceasedPerson = dying;
        d.heirs = {heir(5), heir(16), heir(16), heir(14)};
        d.heirPersons = {0, 0, 0, 0};
        doc.deaths << d;
        dying = next + 1; // his first son dies next
        next += 4;
    }
    for (auto _ : state) {
        const CaseTree tree = CaseDocumentTree::build(doc);
        benchmark::DoNotOptimize(tree);
    }
}

} // namespace

BENCHMARK(indexAndDerive)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(deriveOnly)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(chainOfTwentyDeaths)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
