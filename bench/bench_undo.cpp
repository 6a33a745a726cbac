// Undo and redo of one change through the main window's undo stack, on a case of twenty heirs and
// three later deaths: the session takes its earlier state back and computes every division again,
// and the window shows the result (the calculator page follows the session's change signal).
#include "BenchSupport.h"
#include "case/CaseSession.h"
#include "case/IUserPrompt.h"
#include "casefile/CaseDocument.h"
#include "storage/Td.h"
#include "ui/app/TAnaF.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QUndoStack>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// A man leaves his wife, his father, eight sons and ten daughters; three of the sons die before the
// division, each leaving a wife, a son and a daughter of his own.
CaseDocument twentyHeirsThreeDeaths()
{
    CaseDocument doc;
    doc.settlement.grossDigits = u"12500000"_s;
    doc.heirs = {heirOfKind(5), heirOfKind(6)};
    for (int i = 0; i < 8; ++i)
        doc.heirs << heirOfKind(16);
    for (int i = 0; i < 10; ++i)
        doc.heirs << heirOfKind(14);
    // Persons: the deceased 1, his wife 2, his father 3, the sons 4 to 11.
    for (int son : {4, 5, 6}) {
        DeathDocument d;
        d.deceasedPerson = son;
        d.ownPropertyDigits = u"50000"_s;
        d.settlement.grossDigits = u"50000"_s;
        d.heirs = {heirOfKind(5), heirOfKind(16), heirOfKind(14)};
        d.heirPersons = {0, 0, 0};
        doc.deaths << d;
    }
    return doc;
}

struct Window
{
    QTemporaryDir data;
    std::unique_ptr<Td> db;
    SilentPrompt prompt;
    std::unique_ptr<CaseSession> session;
    std::unique_ptr<TAnaF> window;

    Window()
    {
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        db = std::make_unique<Td>(u"bench-undo"_s);
        session = std::make_unique<CaseSession>(*db, prompt);
        window = std::make_unique<TAnaF>(*session, prompt);
        window->show(); // opens the database in the temporary data folder
        session->load(twentyHeirsThreeDeaths(), {});
        window->showCalculator();
        QApplication::processEvents();
    }
    ~Window()
    {
        window.reset();
        session.reset();
        db.reset();
    }
};

// One more son for the first deceased, taken back and done again.
void undoOfAChange(benchmark::State &state)
{
    Window w;
    w.session->admit(0, 16);
    QUndoStack &stack = w.window->undoStack();
    for (auto _ : state) {
        stack.undo();
        state.PauseTiming();
        stack.redo();
        state.ResumeTiming();
    }
    state.counters["divisions"] = double(w.session->divisionCount());
    state.counters["heirs"] = double(w.session->result(0).rows.size());
}

void redoOfAChange(benchmark::State &state)
{
    Window w;
    w.session->admit(0, 16);
    QUndoStack &stack = w.window->undoStack();
    for (auto _ : state) {
        state.PauseTiming();
        stack.undo();
        state.ResumeTiming();
        stack.redo();
    }
}

// The same undo on the session alone, without a window: what the window's part costs is the difference.
void sessionUndoAlone(benchmark::State &state)
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    Td db(u"bench-undo-session"_s);
    db.openInMemory();
    SilentPrompt prompt;
    CaseSession session(db, prompt);
    session.load(twentyHeirsThreeDeaths(), {});
    session.admit(0, 16);
    for (auto _ : state) {
        session.undo();
        state.PauseTiming();
        session.redo();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(sessionUndoAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(undoOfAChange)->Unit(benchmark::kMillisecond);
BENCHMARK(redoOfAChange)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
