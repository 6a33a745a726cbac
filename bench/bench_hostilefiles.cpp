#include "case/HeirAdmission.h"
#include "case/HeirCatalogue.h"
#include "casefile/CaseDocument.h"
#include "casefile/CaseFile.h"
#include "casefile/FlatCaseState.h"
#include "storage/VarzunError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

QTemporaryDir *folder = nullptr;

// Changes a file with plain SQL, as another program would.
void alter(const QString &path, const QStringList &statements)
{
    const QString name = u"bench-alter"_s;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        for (const QString &sql : statements) {
            if (!q.exec(sql))
                std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(q.lastError().text()));
        }
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// A saved case of a wife, a son and a daughter, or of every kind as many times as the admission
// rules let it be entered, up to eachKind.
QString savedCase(const QString &name, int eachKind = 0)
{
    CaseDocument document;
    document.settlement.grossDigits = u"240000"_s;
    if (eachKind == 0) {
        for (qint64 kind : {5, 16, 14})
            document.heirs << CaseHeir{kind, {}, 0, 0, 0, 0, 0};
    } else {
        QHash<qint64, int> counts;
        for (const HeirKind &k : HeirCatalogue::kinds()) {
            for (int i = 0; i < eachKind; ++i) {
                if (!HeirAdmission::refusal(k.MurisID, [&counts](qint64 kind) { return counts.value(kind); }).isEmpty())
                    break;
                ++counts[k.MurisID];
                document.heirs << CaseHeir{k.MurisID, {}, 0, 0, 0, 0, 0};
            }
        }
    }
    const QString path = folder->filePath(name + u".varzun"_s);
    CaseFile::write(FlatCaseState::of(document), document.heirs, path);
    return path;
}

QString hostile(const QString &name, const QStringList &statements)
{
    const QString path = savedCase(name);
    alter(path, statements);
    return path;
}

// Reads the file as "Aç..." does, refused or not; the file's size in MB beside the time.
void read(benchmark::State &state, const QString &path)
{
    state.counters[u"MB"_s.toStdString()] = double(QFileInfo(path).size()) / (1024 * 1024);
    for (auto _ : state) {
        try {
            CaseState opened = CaseFile::read(path);
            benchmark::DoNotOptimize(opened);
        } catch (const VarzunError &e) {
            benchmark::DoNotOptimize(e);
        }
    }
}

void goodCase(benchmark::State &s)
{
    static const QString path = savedCase(u"good"_s);
    read(s, path);
}

// The most heirs the program takes: every kind as often as it may be entered, up to 1000 each.
void everyKindAThousandTimes(benchmark::State &s)
{
    static const QString path = savedCase(u"largest"_s, 1000);
    read(s, path);
}

void endlessView(benchmark::State &s)
{
    static const QString path =
        hostile(u"view"_s, {u"DROP TABLE heirs"_s,
                            u"CREATE VIEW heirs AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) "
                            u"SELECT x AS position, 16 AS kind, 1 AS muslim, 0 AS caused_death, 0 AS adopted_in, "
                            u"0 AS given_away, 0 AS fixed_share, 0 AS residuary_share, 0 AS radd_share, "
                            u"0 AS kindred_share, 0 AS denominator, 0 AS consents FROM c"_s});
    read(s, path);
}

void fiftyMegabyteColumn(benchmark::State &s)
{
    static const QString path = hostile(u"column"_s, {u"ALTER TABLE case_data ADD COLUMN note TEXT"_s,
                                                      u"UPDATE case_data SET note = printf('%.*c', 50000000, 'x')"_s});
    read(s, path);
}

void fifteenMegabyteName(benchmark::State &s)
{
    static const QString path =
        hostile(u"name"_s, {u"UPDATE case_data SET full_name = printf('%.*c', 15000000, 'x')"_s});
    read(s, path);
}

// Half a million heir rows (some 15 MB), far beyond the 80 000 the program takes.
void halfAMillionHeirRows(benchmark::State &s)
{
    static const QString path =
        hostile(u"rows"_s, {u"WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i+1 FROM n WHERE i < 500000) "
                            u"INSERT INTO heirs SELECT i, 16, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 FROM n"_s});
    read(s, path);
}

// The worst a schema can cost just under the size limit: some 1650 wide tables that the engine
// parses before the first statement runs.
void largestSchema(benchmark::State &s)
{
    static const QString path = [] {
        QStringList columns;
        for (int c = 0; c < 100; ++c)
            columns << u"c%1 INTEGER NOT NULL DEFAULT 0 CHECK (c%1 > 0)"_s.arg(c);
        QStringList statements{u"BEGIN"_s};
        for (int t = 0; t < 1650; ++t)
            statements << u"CREATE TABLE t%1 (%2)"_s.arg(t).arg(columns.join(u", "_s));
        statements << u"COMMIT"_s;
        return hostile(u"schema"_s, statements);
    }();
    read(s, path);
}

} // namespace

BENCHMARK(goodCase)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(everyKindAThousandTimes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(endlessView)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(fiftyMegabyteColumn)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(fifteenMegabyteName)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(halfAMillionHeirRows)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(largestSchema)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QCoreApplication app(argc, argv); // the SQL driver plugin is found through it
    QTemporaryDir dir;
    folder = &dir;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
