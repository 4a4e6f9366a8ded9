#include "core/colour_document.h"

#include <benchmark/benchmark.h>

namespace tavelin {
namespace {

class NullView : public ColourView {
public:
    void SetScrollPosition(int, int) override { }
    void SetPreviewBackColour(Rgb) override { }
    void SetSampleTextColour(Rgb) override { }
    void SetSampleCaption(const QString&) override { }
    void SetTagText(const QString&) override { }
    void AppendTableRows(const QStringList&) override { }
};

// The shipped colour table loaded until the table is full, as after very
// many openings of the panel or imports.
class FullTable : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& state) override
    {
        while (doc.colourTable().size() < ColourTable::MaxEntries) {
            const qsizetype before = doc.colourTable().size();
            doc.LoadColourTable(true);
            if (doc.colourTable().size() == before) {
                state.SkipWithError("colour table file not readable");
                return;
            }
        }
    }

    NullView view;
    ColourDocument doc{view, QStringLiteral(TAVELIN_SHIPPED_COLOUR_TABLE)};
};

BENCHMARK_DEFINE_F(FullTable, LookUpNameFoundLate)(benchmark::State& state)
{
    const QString name = QStringLiteral("yellowgreen");
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.colourTable().LookUpColourName(name));
}
BENCHMARK_REGISTER_F(FullTable, LookUpNameFoundLate);

BENCHMARK_DEFINE_F(FullTable, LookUpNameNotFound)(benchmark::State& state)
{
    const QString name = QStringLiteral("nosuchcolour");
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.colourTable().LookUpColourName(name));
}
BENCHMARK_REGISTER_F(FullTable, LookUpNameNotFound);

// One tick of the poll while the panel is open and the last entry is
// selected: value line, parse, store, preview and tag.
BENCHMARK_DEFINE_F(FullTable, TableStageTick)(benchmark::State& state)
{
    doc.currentCategory = 2;
    const qsizetype selected = doc.colourTable().size() - 1;
    for (auto _ : state) {
        doc.ApplyColourText(doc.colourTable().ValueLineOf(selected), doc.currentCategory,
                            ColourTextSource::ColourTable);
        doc.UpdatePreview();
        doc.BuildBodyTag();
    }
    benchmark::DoNotOptimize(doc.pageColours);
}
BENCHMARK_REGISTER_F(FullTable, TableStageTick);

// A colour name through the parser, as the hex entry passes it.
BENCHMARK_DEFINE_F(FullTable, ApplyQuotedColourName)(benchmark::State& state)
{
    const QString text = QStringLiteral("'rebeccapurple'");
    for (auto _ : state)
        doc.ApplyColourText(text, 1, ColourTextSource::HexEntry);
    benchmark::DoNotOptimize(doc.pageColours);
}
BENCHMARK_REGISTER_F(FullTable, ApplyQuotedColourName);

void LoadShippedColourTable(benchmark::State& state)
{
    for (auto _ : state) {
        NullView view;
        ColourDocument doc(view, QStringLiteral(TAVELIN_SHIPPED_COLOUR_TABLE));
        doc.LoadColourTable(true);
        benchmark::DoNotOptimize(doc.colourTable().size());
    }
}
BENCHMARK(LoadShippedColourTable);

}  // namespace
}  // namespace tavelin

BENCHMARK_MAIN();
