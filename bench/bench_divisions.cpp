#include "BenchSupport.h"
#include "case/CaseSession.h"
#include "case/IUserPrompt.h"
#include "casefile/CaseDocument.h"
#include "gedcom/GedcomReader.h"
#include "settings/ProgramLanguage.h"
#include "storage/Td.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// A case of twenty later deaths, each heir leaving a wife, two sons and a daughter.
CaseDocument twentyDeaths()
{
    CaseDocument doc;
    doc.settlement.grossDigits = u"999999"_s;
    doc.heirs = {heirOfKind(5), heirOfKind(16), heirOfKind(16), heirOfKind(14)};
    int next = 5, dying = 2;
    for (int i = 0; i < 20; ++i) {
        DeathDocument d;
        d.deceasedPerson = dying;
        d.ownPropertyDigits = u"1000"_s;
        d.settlement.grossDigits = u"1000"_s;
        d.heirs = {heirOfKind(5), heirOfKind(16), heirOfKind(16), heirOfKind(14)};
        d.heirPersons = {0, 0, 0, 0};
        doc.deaths << d;
        dying = next + 1; // his first son dies next
        next += 4;
    }
    return doc;
}

// The case loaded: every division derived from the family, calculated, settled, and the combined
// table with the money.
void chainOfTwentyDeaths(benchmark::State &state)
{
    const CaseDocument doc = twentyDeaths();
    Td db(u"bench-chain"_s);
    db.openInMemory();
    SilentPrompt prompt;
    CaseSession session(db, prompt);
    // The first load writes every division's rows; a change then recomputes what changed.
    session.load(doc, {});
    for (auto _ : state) {
        CaseSession fresh(db, prompt);
        fresh.load(doc, {});
        benchmark::DoNotOptimize(fresh.divisionCount());
    }
    state.counters["divisions"] = double(session.divisionCount());
}

// A change of language with the same case open: every division's texts said again (to English and
// back to Turkish, two changes an iteration).
void languageChangeWithTwentyDeaths(benchmark::State &state)
{
    Td db(u"bench-language"_s);
    db.openInMemory();
    SilentPrompt prompt;
    CaseSession session(db, prompt);
    session.load(twentyDeaths(), {});
    for (auto _ : state) {
        for (ProgramLanguage::Language l : {ProgramLanguage::Language::English, ProgramLanguage::Language::Turkish}) {
            ProgramLanguage::apply(l);
            session.languageChanged();
        }
        benchmark::DoNotOptimize(session.divisionCount());
    }
}

// A genealogy file of `persons` persons read, then one person in its middle divided: the import and
// the first division a user waits for.
void importAndDivide(benchmark::State &state)
{
    const int persons = int(state.range(0));
    QByteArray file = "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n";
    const int families = (persons - 100) / 3; // family f: partners 2f and 2f+1, children 100+3f ..
    for (int i = 0; i < persons; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        file += "0 @I" + n + "@ INDI\n1 NAME Kişi /" + n + "/\n1 SEX " + (i % 2 == 0 ? "M" : "F") + "\n";
        if (i < 2 * families)
            file += "1 FAMS @F" + QByteArray::number(i / 2 + 1) + "@\n";
        if (i >= 100 && (i - 100) / 3 < families)
            file += "1 FAMC @F" + QByteArray::number((i - 100) / 3 + 1) + "@\n";
    }
    for (int f = 0; f < families; ++f) {
        file += "0 @F" + QByteArray::number(f + 1) + "@ FAM\n1 HUSB @I" + QByteArray::number(2 * f + 1) +
                "@\n1 WIFE @I" + QByteArray::number(2 * f + 2) + "@\n";
        for (int c = 100 + 3 * f; c < 103 + 3 * f && c < persons; ++c)
            file += "1 CHIL @I" + QByteArray::number(c + 1) + "@\n";
    }
    file += "0 TRLR\n";
    Td db(u"bench-import"_s);
    db.openInMemory();
    SilentPrompt prompt;
    for (auto _ : state) {
        const GedcomImport imported = GedcomReader::read(file);
        CaseState s;
        s.family = imported.family;
        s.deceased = persons / 2 + 1;
        s.family.person(s.deceased)->dead = true;
        s.mode = CalculationMode::Direct;
        CaseSession session(db, prompt);
        session.load(s, {});
        benchmark::DoNotOptimize(session.result(0).rows.size());
    }
}

} // namespace

BENCHMARK(chainOfTwentyDeaths)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(languageChangeWithTwentyDeaths)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(importAndDivide)->Arg(5000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
