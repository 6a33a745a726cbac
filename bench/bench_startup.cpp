// Start-up time: from starting the process to the first painted frame of the shown main window,
// for the program's own start (its main() step for step, on a temporary data folder) against a
// bare QMainWindow of the same size (startup_bare), each start in a fresh process.
// Run under the platform to be measured: QT_QPA_PLATFORM=offscreen, or xvfb-run for a real X server.
//
// The "piece" benchmarks measure one ingredient of the start alone, first use in a fresh process
// after QApplication, to show where the time goes. Pieces overlap (the first text drawn loads the
// fonts, whichever piece draws it), so they do not add up to the whole start.

#include "StartupFigures.h"
#include "ui/app/HomePicture.h"
#include "ui/common/MessageBoxPrompt.h"
#include "ui/app/ProgramIdentity.h"
#include "ui/app/TAnaF.h"
#include "case/CaseSession.h"
#include "ui/guided/TAdimAdimF.h"
#include "ui/guided/TOlenF.h"
#include "ui/guided/TSecimF.h"
#include "ui/results/TBilgiF.h"
#include "ui/results/TSonucF.h"
#include "ui/settings/StyleApplier.h"
#include "ui/settings/TGirisF.h"
#include "settings/VisualStyles.h"
#include "storage/Td.h"
#include "ui/teaching/TABKKF.h"
#include "ui/teaching/TAKardesF.h"
#include "ui/teaching/TAnneF.h"
#include "ui/teaching/TBKKF.h"
#include "ui/teaching/TBabaF.h"
#include "ui/teaching/TDedeF.h"
#include "ui/teaching/THakkindaF.h"
#include "ui/teaching/TKariF.h"
#include "ui/teaching/TKizF.h"
#include "ui/teaching/TKocaF.h"
#include "ui/teaching/TNineF.h"
#include "ui/teaching/TOglunKiziF.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using StartupFigures::Figures;
using StartupFigures::FirstFrame;
using StartupFigures::nowNs;

namespace {

// The program's own start, step for step as its main() does it.
int childVarzun(int argc, char **argv, qint64 mainNs)
{
    Figures figures(mainNs);
    QApplication app(argc, argv);
    figures.mark("app");
    ProgramIdentity::apply();
    MessageBoxPrompt prompt;
    Td d;
    CaseSession session(d, prompt);
    figures.mark("identity");
    TAnaF AnaF(session, prompt);
    prompt.setParent(&AnaF);
    figures.mark("window");
    FirstFrame(&AnaF).showAndWait();
    figures.mark("show");
    figures.finish();
    return 0;
}

template<typename... Windows>
void createWindows()
{
    (benchmark::DoNotOptimize(std::make_unique<Windows>()), ...);
}

// One ingredient alone, first use after QApplication.
int childPiece(int argc, char **argv, qint64 mainNs, const QString &piece)
{
    Figures figures(mainNs);
    QApplication app(argc, argv);
    const QMap<QString, std::function<void()>> pieces = {
        {u"fonts"_s, [] { benchmark::DoNotOptimize(QFontDatabase::families()); }},
        {u"style"_s, [] { StyleApplier::apply(VisualStyles::resolve({})); }},
        {u"picture"_s, [] { benchmark::DoNotOptimize(HomePicture::make(QSize(940, 260))); }},
        {u"icon"_s, [] { benchmark::DoNotOptimize(QIcon(ProgramIdentity::iconResource()).pixmap(64)); }},
        {u"teaching"_s,
         [] {
             createWindows<TBabaF, TDedeF, TAKardesF, TKariF, TKocaF, TKizF, TOglunKiziF, TABKKF, TNineF, TBKKF,
                           TAnneF, THakkindaF>();
         }},
        {u"steps"_s, [] { createWindows<TOlenF, TAdimAdimF, TSecimF, TGirisF>(); }},
        {u"results"_s, [] { createWindows<TSonucF, TBilgiF>(); }},
    };
    const auto run = pieces.value(piece);
    if (!run)
        return 2;
    figures.mark("app");
    run();
    figures.mark("piece");
    figures.finish();
    return 0;
}

int runChild(int argc, char **argv, qint64 mainNs)
{
    const QString mode = QString::fromLocal8Bit(argv[2]);
    if (mode == u"varzun"_s)
        return childVarzun(argc, argv, mainNs);
    if (mode == u"piece"_s && argc > 3)
        return childPiece(argc, argv, mainNs, QString::fromLocal8Bit(argv[3]));
    return 2;
}

// ---- Parent side: each iteration starts one child and takes its figures.

using ChildFigures = QMap<QString, double>;

// The data folder the children share: the first start creates the database, the others open it.
QString dataHome()
{
    static QTemporaryDir dir;
    return dir.path();
}

// Starts this benchmark as a child with these arguments, or the bare program for "bare".
ChildFigures startChild(const QStringList &arguments)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_DATA_HOME"_s, dataHome());
    env.insert(QString::fromLatin1(StartupFigures::spawnedAtVariable), QString::number(nowNs()));
    child.setProcessEnvironment(env);
    if (arguments == QStringList{u"bare"_s})
        child.start(QCoreApplication::applicationDirPath() + u"/startup_bare"_s, {});
    else
        child.start(QCoreApplication::applicationFilePath(), QStringList{u"--child"_s} + arguments);
    ChildFigures figures;
    // The platform's notes on stderr matter only when a start fails.
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fputs(child.readAllStandardError().constData(), stderr);
        return figures;
    }
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            figures.insert(QString::fromLatin1(parts[0]), parts[1].toDouble());
    }
    return figures;
}

// One iteration per child; the iteration time is the child's own total, and the named phases are
// reported as counters (milliseconds, averaged over the iterations). Against the bare window,
// x_bare is the ratio of the totals on the wall clock and x_bare_cpu that of the processor times.
void runStarts(benchmark::State &state, const QStringList &arguments, const QStringList &phases,
               bool againstBare = false)
{
    // The first start creates the data folder and warms the file cache; it is not measured.
    static QSet<QStringList> warm;
    if (!warm.contains(arguments)) {
        warm.insert(arguments);
        startChild(arguments);
    }
    QMap<QString, double> sums;
    double bareSum = 0, ownSum = 0, bareCpu = 0, ownCpu = 0;
    for (auto _ : state) {
        // The bare window right before each start, so both see the same machine load.
        if (againstBare) {
            const ChildFigures bare = startChild({u"bare"_s});
            bareSum += bare.value(u"total"_s);
            bareCpu += bare.value(u"cpu"_s);
        }
        const ChildFigures f = startChild(arguments);
        if (!f.contains(u"total"_s)) {
            state.SkipWithError("the child start failed");
            return;
        }
        ownSum += f.value(u"total"_s);
        ownCpu += f.value(u"cpu"_s);
        state.SetIterationTime(f.value(u"total"_s) / 1000.0);
        for (const QString &phase : phases)
            sums[phase] += f.value(phase);
    }
    const double n = double(state.iterations());
    for (auto it = sums.cbegin(); it != sums.cend(); ++it)
        state.counters[it.key().toStdString() + "_ms"] = it.value() / n;
    if (againstBare && bareSum > 0) {
        state.counters["bare_ms"] = bareSum / n;
        state.counters["bare_cpu_ms"] = bareCpu / n;
        state.counters["x_bare"] = ownSum / bareSum;
        state.counters["x_bare_cpu"] = ownCpu / bareCpu;
    }
}

void bareWindow(benchmark::State &state)
{
    runStarts(state, {u"bare"_s}, {u"main"_s, u"cpu"_s});
}

void programStart(benchmark::State &state)
{
    runStarts(state, {u"varzun"_s},
              {u"app"_s, u"identity"_s, u"window"_s, u"window_cpu"_s, u"show"_s, u"show_cpu"_s, u"main"_s, u"cpu"_s},
              true);
}

void piece(benchmark::State &state, const char *name)
{
    runStarts(state, {u"piece"_s, QString::fromLatin1(name)}, {u"piece"_s, u"piece_cpu"_s});
}

// A start is noisy on a shared machine: the median of single starts repeated.
template<int repetitions>
void starts(benchmark::internal::Benchmark *b)
{
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(repetitions);
    b->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(bareWindow)->Apply(starts<15>);
BENCHMARK(programStart)->Apply(starts<15>);
BENCHMARK_CAPTURE(piece, fonts, "fonts")->Apply(starts<7>);
BENCHMARK_CAPTURE(piece, style, "style")->Apply(starts<7>);
BENCHMARK_CAPTURE(piece, picture, "picture")->Apply(starts<7>);
BENCHMARK_CAPTURE(piece, icon, "icon")->Apply(starts<7>);
BENCHMARK_CAPTURE(piece, teaching, "teaching")->Apply(starts<7>);
BENCHMARK_CAPTURE(piece, steps, "steps")->Apply(starts<7>);
BENCHMARK_CAPTURE(piece, results, "results")->Apply(starts<7>);

int main(int argc, char **argv)
{
    const qint64 mainNs = nowNs();
    if (argc > 2 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv, mainNs);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QCoreApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
