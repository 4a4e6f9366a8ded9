// The body tag and the settings file round trip.
#include "core/body_tag.h"
#include "core/colour_settings.h"
#include "settings/profile_file.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace tavelin {
namespace {

const PageColours Sample = {{{255, 255, 255}, {0, 0, 0}, {0, 0, 255}, {255, 0, 0}, {128, 0, 128}}};

void BuildBodyTag(benchmark::State& state)
{
    QString tag;
    for (auto _ : state) {
        WriteBodyTag(tag, Sample);
        benchmark::DoNotOptimize(tag.data());
    }
}
BENCHMARK(BuildBodyTag);

void SaveColoursToFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const ProfileFile settings(dir.path(), QStringLiteral("tavelin"));
    for (auto _ : state)
        SaveColours(Sample, settings);
}
BENCHMARK(SaveColoursToFile)->Unit(benchmark::kMicrosecond);

void LoadColoursFromFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const ProfileFile settings(dir.path(), QStringLiteral("tavelin"));
    SaveColours(Sample, settings);
    PageColours loaded{};
    for (auto _ : state) {
        LoadColours(loaded, settings);
        benchmark::DoNotOptimize(loaded);
    }
    if (loaded != Sample)
        state.SkipWithError("the colours did not survive the round trip");
}
BENCHMARK(LoadColoursFromFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavelin

BENCHMARK_MAIN();
