// The family page after a change of the case: a family of about 300 persons, all tied to the deceased
// (four generations of descendants with their spouses, parents, grandparents, brothers and sisters with
// their children, uncles and cousins). Measured: the chart alone (layout and the boxes' words), the
// chart drawn as a scene and painted, and a whole change (a name edited: the case recomputed, the page
// redrawn and painted), and undoing it. Run with QT_QPA_PLATFORM=offscreen.

#include "BenchSupport.h"
#include "case/CaseSession.h"
#include "case/IUserPrompt.h"
#include "family/FamilyEdits.h"
#include "results/FamilyChart.h"
#include "storage/Td.h"
#include "ui/family/FamilyPage.h"
#include "ui/family/FamilyScene.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

struct Bench
{
    Td db{u"bench-family"_s};
    SilentPrompt prompt;
    CaseSession session{db, prompt};
    int someone = 0; // a person whose name the changes edit

    explicit Bench(int persons)
    {
        db.openInMemory();
        session.startMode(CalculationMode::Direct, {u"Muris"_s, {}, {}, u"01.01.1940"_s, u"01.06.2020"_s, {}},
                          u"1000000"_s);
        const int deceased = session.state().deceased;
        Family f = session.state().family;
        PersonFields man = FamilyEdits::fieldsOf(*f.person(deceased));
        man.sex = Sex::Male;
        f = FamilyEdits::editPerson(f, deceased, man);
        int n = 0;
        const auto add = [&](int to, Relative r, SharedParents shared = SharedParents::Both) {
            PersonFields fields;
            fields.name = u"Kişi %1"_s.arg(++n);
            const FamilyEdits::Added a = FamilyEdits::addRelative(f, to, r, fields, shared);
            f = a.family;
            return a.person;
        };
        const int father = add(deceased, Relative::Father), mother = add(deceased, Relative::Mother);
        for (int p : {father, mother}) {
            add(p, Relative::Father);
            add(p, Relative::Mother);
        }
        add(deceased, Relative::Spouse);
        for (int i = 0; i < 4; ++i) {
            const int sibling = add(deceased, i % 2 ? Relative::Sister : Relative::Brother);
            for (int c = 0; c < 3; ++c)
                add(sibling, c % 2 ? Relative::Daughter : Relative::Son);
            const int uncle = add(father, i % 2 ? Relative::Sister : Relative::Brother);
            for (int c = 0; c < 2; ++c)
                add(uncle, c % 2 ? Relative::Daughter : Relative::Son);
        }
        // Descendants generation by generation until the family is full.
        QList<int> parents{deceased};
        while (int(f.persons.size()) < persons) {
            QList<int> children;
            for (int p : std::as_const(parents)) {
                if (p != deceased)
                    add(p, Relative::Spouse);
                for (int c = 0; c < 3 && int(f.persons.size()) < persons; ++c)
                    children << add(p, c % 2 ? Relative::Daughter : Relative::Son);
                if (int(f.persons.size()) >= persons)
                    break;
            }
            parents = children;
        }
        someone = children(f, deceased);
        session.changeFamily(u"Aile"_s, f);
    }

    static int children(const Family &f, int parent)
    {
        for (const ParentTie &t : f.parentTies) {
            if (t.parent == parent)
                return t.child;
        }
        return 0;
    }
};

Bench &bench300()
{
    static Bench b(300);
    return b;
}

// The persons' places and words, without any widget.
void chartOnly(benchmark::State &state)
{
    Bench &b = bench300();
    for (auto _ : state) {
        const FamilyChart chart = FamilyChart::of(b.session.state(), b.session.outcome());
        benchmark::DoNotOptimize(chart);
    }
    state.counters["persons"] = double(b.session.state().family.persons.size());
    state.counters["boxes"] = double(FamilyChart::of(b.session.state(), b.session.outcome()).layout.boxes.size());
}

// The chart drawn as the page's scene and painted whole.
void chartDrawnAndPainted(benchmark::State &state)
{
    Bench &b = bench300();
    FamilyScene scene;
    QImage image(1600, 900, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        scene.draw(FamilyChart::of(b.session.state(), b.session.outcome()), QPalette());
        QPainter painter(&image);
        scene.render(&painter);
    }
}

// A change on the page: a person's name edited, the case recomputed, the page redrawn from the
// session's signal and painted.
void changeRecomputedAndDrawn(benchmark::State &state)
{
    Bench &b = bench300();
    FamilyPage page(b.session, b.prompt);
    page.resize(1600, 900);
    page.show();
    int round = 0;
    for (auto _ : state) {
        PersonFields fields = FamilyEdits::fieldsOf(*b.session.state().family.person(b.someone));
        fields.name = u"Ad %1"_s.arg(++round);
        b.session.changeFamily(FamilyEdits::editName(),
                               FamilyEdits::editPerson(b.session.state().family, b.someone, fields));
        page.viewport()->repaint();
    }
    state.counters["boxes"] = double(page.chart().layout.boxes.size());
}

// Undoing such a change with the page following it.
void undoRedrawn(benchmark::State &state)
{
    Bench &b = bench300();
    FamilyPage page(b.session, b.prompt);
    page.resize(1600, 900);
    page.show();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PersonFields fields = FamilyEdits::fieldsOf(*b.session.state().family.person(b.someone));
        fields.name = u"Geri %1"_s.arg(++round);
        b.session.changeFamily(FamilyEdits::editName(),
                               FamilyEdits::editPerson(b.session.state().family, b.someone, fields));
        state.ResumeTiming();
        b.session.undo();
        page.viewport()->repaint();
    }
}

} // namespace

BENCHMARK(chartOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(chartDrawnAndPainted)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(changeRecomputedAndDrawn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(undoRedrawn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
