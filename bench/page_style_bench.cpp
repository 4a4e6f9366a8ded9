#include "import/css/page_colours_cascade.h"
#include "import/page_import.h"

#include <QByteArray>
#include <QFile>

#include "bench/peak_memory.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <string>
#include <vector>

namespace tavelin {
namespace {

constexpr std::size_t megabyte = 1024 * 1024;

// The style of a page in the benchmark: its head, then its unit as often as
// fits in the size, then its tail. In a unit, "<n>" stands for the number
// of the repetition and "<n-1>" for that of the one before, so that names
// can differ and refer to each other; in the tail, "<last>" stands for the
// number of the last.
struct SheetKind {
    const char* name;
    std::string head;
    std::string unit;
    std::string tail;
};

std::string Replaced(std::string text, std::string_view mark, const std::string& by)
{
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
        text.replace(at, mark.size(), by);
    return text;
}

std::string MakeSheet(const SheetKind& kind, std::size_t size)
{
    std::string sheet = kind.head;
    sheet.reserve(size);
    std::size_t repetition = 0;
    for (;; ++repetition) {
        const std::string unit = Replaced(Replaced(kind.unit, "<n>", std::to_string(repetition)), "<n-1>",
                                          std::to_string(repetition ? repetition - 1 : 0));
        if (sheet.size() + unit.size() + kind.tail.size() + 16 > size)
            break;
        sheet += unit;
    }
    return sheet + Replaced(kind.tail, "<last>", std::to_string(repetition ? repetition - 1 : 0));
}

// A documentation theme whose rules reach the root, the body and links:
// custom properties, a dark scheme, nesting, layers, long selector lists,
// and the many rules for other elements that a real theme has.
const char* const documentationTheme = R"css(/* Theme for the project's pages */
@layer reset, theme;
:root {
  --bg: #fdfdfd; --fg: #1d1f21; --link: hsl(210 80% 40%); --visited: color-mix(in srgb, var(--link), purple 30%);
  --code-bg: rgb(0 0 0 / 4%); --radius: .25rem; --font: "Inter", system-ui, -apple-system, "Segoe UI", sans-serif;
}
@media (prefers-color-scheme: dark) {
  :root { --bg: #1b1b1d; --fg: #e3e3e3; --link: #8ab4f8; }
  img:not([src$=".svg"]) { filter: brightness(.9) contrast(1.1); }
}
@layer reset { html, body { margin: 0; padding: 0; background: none; color: inherit; } }
html { background-color: var(--bg); color: var(--fg); font: 16px/1.6 var(--font); }
body { margin: 0 auto; max-width: 72rem; padding: 0 1rem; }
a:link, a:any-link { color: var(--link); text-decoration: underline dotted; }
a:visited { color: var(--visited) !important; }
a:hover, a:focus-visible { color: light-dark(#0645ad, #9cf); outline: 2px solid currentcolor; }
h1, h2, h3, h4, h5, h6, .title, .subtitle, header nav > ul li a[aria-current="page"] { font-weight: 600; }
pre, code, kbd, samp { font-family: ui-monospace, "SFMono-Regular", Menlo, monospace; background: var(--code-bg); }
.admonition { border-left: 4px solid rgb(var(--accent, 66 133 244)); padding: .5em 1em;
  & > .title { margin: 0; color: rgb(var(--accent, 66 133 244) / .9); }
  &.warning { --accent: 255 145 0; }
  @media (width < 40rem) { padding: .25em .5em; }
}
.sidebar nav a, .toc a, .breadcrumbs a { color: inherit; }
.logo { background: url(images/logo.svg) no-repeat 0 50% / contain, linear-gradient(to right, #fff0, #fff 80%); }
@supports (backdrop-filter: blur(4px)) { .navbar { backdrop-filter: blur(4px) saturate(1.2); } }
table { border-collapse: collapse; } th, td { border: 1px solid color-mix(in oklab, var(--fg) 20%, transparent); }
)css";

const SheetKind sheetKinds[] = {
    {"DocumentationTheme", {}, documentationTheme, {}},
    // A design system's tokens: custom properties of names all different,
    // kept within the cascade's budget.
    {"ManyCustomProperties", ":root {\n", "  --colour-palette-<n>: rgb(<n> <n> <n>);\n",
     "}\nbody { color: var(--colour-palette-7); }"},
    // Rules that all reach every element, each declaration read for each.
    {"EveryRuleMatches", {}, "html, body, a:any-link { color: #123456; background: url(x.png) #fff; }\n", {}},
    // Style rules nested in each other, each matching: all but the first
    // 256 levels are passed over.
    {"DeepNesting", {}, "body { color: red; & { ", {}},
    // Layers nested in each other, each with a rule for the body.
    {"DeepLayers", {}, "@layer l<n> { body { color: #123; } ", {}},
    // Layers by the thousand, named and not, each with a rule for links.
    {"ManyLayers", {}, "@layer n<n> { a { color: red } } @layer { a:visited { color: revert-layer } }\n", {}},
    // @layer statements naming new layers and nothing else.
    {"LayerStatements", {}, "@layer a<n>, b<n>.c<n>;\n", {}},
    // Long selector lists whose every selector must be read to find the one
    // that matches.
    {"LongSelectorLists",
     {},
     "nav ul > li.item:hover a, .x :is(.y, .z) > a[href^=\"http\"], main article:has(> h1) p a, "
     "body:not(.a, .b) a:where(.c), html[lang|=en] body > a:nth-child(2n + 1 of .d), "
     ":root :is(body, main) a:any-link { color: red }\n",
     {}},
    // A chain of custom properties, each defined by the one before.
    {"VarChain", {}, ":root { --v<n>: var(--v<n-1>, red); }\n", "body { color: var(--v<last>); }"},
    // Custom properties that refer to each other in a ring.
    {"VarCycles",
     {},
     ":root { --c<n>: var(--d<n>, red); --d<n>: var(--c<n>); } body { color: var(--c<n>, blue); }\n",
     {}},
    // Each custom property twice the one before: substitution stops at its bound.
    {"VarDoubling", {}, ":root { --e<n>: var(--e<n-1>) var(--e<n-1>); }\n", "body { color: var(--e<last>, red); }"},
    // @media blocks nested and side by side, every one matching.
    {"HugeMediaTree",
     {},
     "@media screen { @media (min-width: 1px) { @media (max-width: 9999px) and (orientation: landscape) { "
     "body { color: #abc; } } } @media print { body { color: red } } }\n",
     {}},
};

void Compute(const PageStyleSources& sources, const StyleSheetLoader& load)
{
    benchmark::DoNotOptimize(ComputePageColours(sources, load));
}

void SetCounters(benchmark::State& state, std::size_t styleSize, double peak)
{
    state.SetBytesProcessed(std::int64_t(state.iterations() * styleSize));
    state.counters["time_per_MB"] = benchmark::Counter(double(state.iterations() * styleSize) / megabyte,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_x_style"] = peak;
}

// The page's style in one <style> element.
void BenchmarkStyleElement(benchmark::State& state, const SheetKind& kind)
{
    const std::string sheet = MakeSheet(kind, std::size_t(state.range(0)) * megabyte);
    PageStyleSources sources;
    sources.baseUrl = QUrl(QStringLiteral("file:///site/page.html"));
    sources.sheets.push_back({PageStyleSheet::Kind::StyleElement, {}, sheet});
    const StyleSheetLoader none = [](const QUrl&) { return std::optional<QByteArray>(); };
    for (auto _ : state)
        Compute(sources, none);
    SetCounters(state, sheet.size(), PeakMemoryMultiple(sheet.size(), [&] { Compute(sources, none); }));
}

// The page's style in a linked file, read through the loader and decoded.
void BenchmarkLinkedSheet(benchmark::State& state, const SheetKind& kind)
{
    const std::string made = MakeSheet(kind, std::size_t(state.range(0)) * megabyte);
    const QByteArray file(made.data(), qsizetype(made.size()));
    PageStyleSources sources;
    sources.baseUrl = QUrl(QStringLiteral("file:///site/page.html"));
    sources.sheets.push_back({PageStyleSheet::Kind::LinkElement, {{"rel", "stylesheet"}, {"href", "theme.css"}}, {}});
    const StyleSheetLoader load = [&](const QUrl&) { return std::optional<QByteArray>(file); };
    for (auto _ : state)
        Compute(sources, load);
    SetCounters(state, made.size(), PeakMemoryMultiple(made.size(), [&] { Compute(sources, load); }));
}

// The whole import of a page file that holds its style in a <style>
// element: the page decoded and read, then the cascade.
void BenchmarkWholeImport(benchmark::State& state, const SheetKind& kind)
{
    const std::string sheet = MakeSheet(kind, std::size_t(state.range(0)) * megabyte);
    const QByteArray page = "<!DOCTYPE html><html><head><title>Notes</title><style>"
        + QByteArray(sheet.data(), qsizetype(sheet.size())) + "</style></head><body><p>Text</p></body></html>";
    const QString path = QStringLiteral("/nonexistent/page.html");
    for (auto _ : state)
        benchmark::DoNotOptimize(ImportPageColours(page, path));
    SetCounters(state, sheet.size(),
                PeakMemoryMultiple(sheet.size(), [&] { benchmark::DoNotOptimize(ImportPageColours(page, path)); }));
}

void RegisterBenchmarks()
{
    for (const SheetKind& kind : sheetKinds) {
        benchmark::RegisterBenchmark((std::string("StyleElement/") + kind.name).c_str(), BenchmarkStyleElement, kind)
            ->Arg(1)
            ->Arg(10)
            ->Arg(50)
            ->Unit(benchmark::kMillisecond);
    }
    for (const SheetKind& kind : sheetKinds) {
        benchmark::RegisterBenchmark((std::string("WholeImport/") + kind.name).c_str(), BenchmarkWholeImport, kind)
            ->Arg(1)
            ->Arg(50)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("LinkedSheet/DocumentationTheme", BenchmarkLinkedSheet, sheetKinds[0])
        ->Arg(1)
        ->Arg(10)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace tavelin

int main(int argc, char** argv)
{
    return tavelin::RunMemoryBenchmarks(argc, argv, tavelin::RegisterBenchmarks);
}
