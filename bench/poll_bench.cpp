// One tick of the poll on a real, offscreen main window.
#include "ui/application_setup.h"
#include "ui/form5.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using tavelin::Form5;

struct Window {
    QTemporaryDir dir;
    Form5 form{tavelin::ProgramFiles{dir.path(), QStringLiteral("tavelin")}, tavelin::PlatformSeams{}};
    Window() { form.show(); }
};

// Nothing moved since the last tick: the usual case while the user reads.
void SliderStageIdle(benchmark::State& state)
{
    Window window;
    for (auto _ : state)
        window.form.Timer1_Timer();
}
BENCHMARK(SliderStageIdle);

// The same with the page sample open, which follows every change of colour.
void SliderStageIdleWithPageSample(benchmark::State& state)
{
    Window window;
    window.form.findChild<QAction*>(QStringLiteral("pagemihon"))->trigger();
    for (auto _ : state)
        window.form.Timer1_Timer();
}
BENCHMARK(SliderStageIdleWithPageSample);

// A scroll bar moved before every tick: preview and tag change each time.
void SliderStageMoving(benchmark::State& state)
{
    Window window;
    QScrollBar* green = window.form.findChild<QScrollBar*>(QStringLiteral("HS(1)"));
    int value = 0;
    for (auto _ : state) {
        green->setValue(value = (value + 1) % 256);
        window.form.Timer1_Timer();
    }
}
BENCHMARK(SliderStageMoving);

// Moving with the tag box in CSS and the page sample open: everything that
// follows a colour changes at every tick.
void SliderStageMovingAsCssWithPageSample(benchmark::State& state)
{
    Window window;
    window.form.findChild<QAction*>(QStringLiteral("cssdekaku"))->trigger();
    window.form.findChild<QAction*>(QStringLiteral("pagemihon"))->trigger();
    QScrollBar* green = window.form.findChild<QScrollBar*>(QStringLiteral("HS(1)"));
    int value = 0;
    for (auto _ : state) {
        green->setValue(value = (value + 1) % 256);
        window.form.Timer1_Timer();
    }
}
BENCHMARK(SliderStageMovingAsCssWithPageSample);

// The panel open with the colour table at its cap and its last row selected:
// the table stage looks up, parses and stores the colour at every tick.
void TableStageAtCap(benchmark::State& state)
{
    Window window;
    if (!QFile::copy(QStringLiteral(TAVELIN_SHIPPED_COLOUR_TABLE), window.dir.filePath("color.txt"))) {
        state.SkipWithError("no colour table");
        return;
    }
    auto* list = window.form.findChild<QListWidget*>(QStringLiteral("List1"));
    QAction* panel = window.form.findChild<QAction*>(QStringLiteral("iromihon"));
    int before = -1;
    while (list->count() != before) {
        before = list->count();
        panel->trigger();  // every opening appends another copy
        panel->trigger();
    }
    panel->trigger();
    list->setCurrentRow(list->count() - 1);
    state.counters["rows"] = list->count();
    for (auto _ : state)
        window.form.Timer1_Timer();
}
BENCHMARK(TableStageAtCap);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tavelin::PrepareApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
