/*
 * Builds a synthetic genealogy export in memory and times reading it and writing back the family
 * it yields. genealogyFile makes the bytes from a generator seeded with the person count, readFile
 * times GedcomReader::read on them, and writeFile reads them once and times GedcomWriter::write
 * alone.
 */
#include "gedcom/GedcomReader.h"
#include "gedcom/GedcomWriter.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

// A genealogy program's export of `persons` persons over several generations, in the habits the
// reader meets: names with Turkish letters, births and deaths with places, source citations, change
// dates, notes with continuation lines, and family records of two partners with their children.
QByteArray genealogyFile(int persons)
{
    // Seeding with the person count gives the same file for the same argument on every run.
    QRandomGenerator random(persons);
    const char *const given[] = {"Ali", "Ayşe", "Mehmet", "Fatma", "Hüseyin", "Şükrü", "Gülşen", "İsmail"};
    const char *const surnames[] = {"Yıldız", "Öztürk", "Çelik", "Şahin", "Doğan", "Kılıç"};
    const char *const places[] = {"Trabzon, Türkiye", "İzmir, Türkiye", "Üsküdar, İstanbul", "Sivas"};
    QByteArray out = "0 HEAD\n1 SOUR BENCH\n2 NAME Genealogy program\n1 GEDC\n2 VERS 5.5.1\n"
                     "2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n";
    // Person index i is written as @I(i+1)@. For 5000 persons, families is 1633: indices 0 to 3265
    // are partners, and family 1632 takes children 4996 to 4998, so index 4999 has no parents.
    // Indices from 100 up are children, so many are also partners in a later family.
    const int families = (persons - 100) / 3; // family f: partners 2f and 2f+1, children 100+3f ..
    for (int i = 0; i < persons; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        // The bounds 8, 6 and 4 match the sizes of the name and place arrays; birth years rise by
        // one every forty persons.
        out += "0 @I" + n + "@ INDI\n1 NAME " + given[random.bounded(8)] + " /" + surnames[random.bounded(6)] +
               "/\n1 SEX " + (i % 2 == 0 ? "M" : "F") + "\n1 BIRT\n2 DATE " +
               QByteArray::number(1 + random.bounded(28)) + " MAR " + QByteArray::number(1800 + i / 40) + "\n2 PLAC " +
               places[random.bounded(4)] + "\n2 SOUR @S1@\n3 PAGE Nüfus kaydı, sayfa " + n + "\n";
        // Roughly 40 in 100 persons get a death record and 10 in 100 a note, so the file's mix of
        // records varies with the seed.
        if (random.bounded(100) < 40)
            out += "1 DEAT\n2 DATE ABT " + QByteArray::number(1860 + i / 40) + "\n2 PLAC Sivas\n";
        if (random.bounded(100) < 10)
            out += "1 NOTE Aile büyüklerinden dinlenen bir hatıra; uzunca bir açıklama ki satırı aşsın ve\n2 CONC "
                   "devam etsin.\n2 CONT İkinci paragraf.\n";
        if (i < 2 * families)
            out += "1 FAMS @F" + QByteArray::number(i / 2 + 1) + "@\n";
        if (i >= 100 && (i - 100) / 3 < families)
            out += "1 FAMC @F" + QByteArray::number((i - 100) / 3 + 1) + "@\n";
        out += "1 CHAN\n2 DATE 6 JAN 2024\n3 TIME 10:00:00\n";
    }
    for (int f = 0; f < families; ++f) {
        out += "0 @F" + QByteArray::number(f + 1) + "@ FAM\n1 HUSB @I" + QByteArray::number(2 * f + 1) +
               "@\n1 WIFE @I" + QByteArray::number(2 * f + 2) + "@\n";
        // The c < persons bound stops a family's third child from pointing past the last person.
        for (int c = 100 + 3 * f; c < 103 + 3 * f && c < persons; ++c)
            out += "1 CHIL @I" + QByteArray::number(c + 1) + "@\n";
        out += "1 MARR\n2 DATE " + QByteArray::number(1820 + f / 20) + "\n";
    }
    out += "0 @S1@ SOUR\n1 TITL Nüfus kayıtları\n0 TRLR\n";
    return out;
}

void readFile(benchmark::State &state)
{
    const QByteArray bytes = genealogyFile(int(state.range(0)));
    for (auto _ : state) {
        const GedcomImport result = GedcomReader::read(bytes);
        benchmark::DoNotOptimize(result.family.persons.size());
    }
    state.counters["bytes"] = double(bytes.size());
}

void writeFile(benchmark::State &state)
{
    // Reading happens outside the timed loop, so only writing is measured.
    const Family family = GedcomReader::read(genealogyFile(int(state.range(0)))).family;
    for (auto _ : state) {
        const QByteArray bytes = GedcomWriter::write(family);
        benchmark::DoNotOptimize(bytes.size());
    }
}

} // namespace

// The family file of a large genealogy: read must stay well under a second.
BENCHMARK(readFile)->Arg(5000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// Fifty thousand persons run a fixed three iterations instead of repeated aggregates.
BENCHMARK(readFile)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(writeFile)->Arg(5000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
