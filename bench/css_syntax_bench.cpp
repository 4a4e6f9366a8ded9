#include "import/css/css_parser.h"
#include "import/css/style_sheet_decoding.h"

#include <QByteArray>
#include <QFile>

#include "bench/peak_memory.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tavelin::css {
namespace {

constexpr std::size_t megabyte = 1024 * 1024;

// A sheet of the benchmark: its head, then its unit as often as fits in the
// size, then its tail.
struct SheetKind {
    const char* name;
    std::string head;
    std::string unit;
    std::string tail;
};

std::string MakeSheet(const SheetKind& kind, std::size_t size)
{
    std::string sheet = kind.head;
    sheet.reserve(size);
    while (sheet.size() + kind.unit.size() + kind.tail.size() <= size)
        sheet += kind.unit;
    return sheet + kind.tail;
}

// A documentation theme: custom properties, a dark scheme, nested rules,
// long selector lists, comments, URLs and !important.
const char* const documentationTheme = R"css(/* Theme for the project's pages */
:root {
  --bg: #fdfdfd; --fg: #1d1f21; --link: hsl(210 80% 40%); --visited: color-mix(in srgb, var(--link), purple 30%);
  --code-bg: rgb(0 0 0 / 4%); --radius: .25rem; --font: "Inter", system-ui, -apple-system, "Segoe UI", sans-serif;
}
@media (prefers-color-scheme: dark) {
  :root { --bg: #1b1b1d; --fg: #e3e3e3; --link: #8ab4f8; }
  img:not([src$=".svg"]) { filter: brightness(.9) contrast(1.1); }
}
html { background-color: var(--bg); color: var(--fg); font: 16px/1.6 var(--font); }
body { margin: 0 auto; max-width: 72rem; padding: 0 1rem; }
a:link, a:any-link { color: var(--link); text-decoration: underline dotted; }
a:visited { color: var(--visited) !important; }
a:hover, a:focus-visible { color: light-dark(#0645ad, #9cf); outline: 2px solid currentcolor; }
h1, h2, h3, h4, h5, h6, .title, .subtitle, header nav > ul li a[aria-current="page"] { font-weight: 600; line-height: 1.25; }
pre, code, kbd, samp { font-family: ui-monospace, "SFMono-Regular", Menlo, monospace; background: var(--code-bg); }
.admonition { border-left: 4px solid rgb(var(--accent, 66 133 244)); padding: .5em 1em;
  & > .title { margin: 0; color: rgb(var(--accent, 66 133 244) / .9); }
  &.warning { --accent: 255 145 0; }
  @media (width < 40rem) { padding: .25em .5em; }
}
.logo { background: url(images/logo.svg) no-repeat 0 50% / contain, linear-gradient(to right, #fff0, #fff 80%); }
@supports (backdrop-filter: blur(4px)) { .navbar { backdrop-filter: blur(4px) saturate(1.2); } }
table { border-collapse: collapse; } th, td { border: 1px solid color-mix(in oklab, var(--fg) 20%, transparent); }
)css";

const SheetKind sheetKinds[] = {
    {"DocumentationTheme", {}, documentationTheme, {}},
    // Blocks opened inside each other over and over: all but the first 256
    // levels are passed over.
    {"DeepNesting", {}, "a{b:c;", {}},
    // One @media block holding every rule of the sheet.
    {"OneHugeMediaBlock", "@media screen and (min-width: 40em) {\n", ".item > a:hover { color: #123456; }\n", "}\n"},
    // One selector list as long as the sheet: a prelude over the limit.
    {"OneLongSelectorList", {}, "nav ul > li.item:hover a, ", "x { color: red }"},
    // Rules whose values are chains of var() with fallbacks.
    {"VarChainsInRules", {}, ".x { color: var(--a, var(--b, var(--c, var(--d, var(--e, red))))); }\n", {}},
    // One value as long as the sheet, a var() chain never closed.
    {"OneEndlessVarChain", "a { color: ", "var(--a, ", "red }"},
    // Identifiers made of escapes, each resolved into kept storage.
    {"EscapedIdentifiers", "a { x: ", "\\0\\0\\0\\0 ", "}"},
};

// Reads what the parser tells as the cascade would look at it: every token
// of every prelude and value.
class CountingVisitor : public StyleSheetVisitor {
public:
    BlockContent AtRule(std::string_view, ComponentValues prelude, bool) override
    {
        Count(prelude);
        return BlockContent::Declarations;
    }
    bool StyleRule(ComponentValues prelude) override
    {
        Count(prelude);
        return true;
    }
    void Declaration(std::string_view, ComponentValues value, bool) override { Count(value); }
    void EndBlock() override { ++tokens; }

    std::size_t tokens = 0;

private:
    void Count(ComponentValues values)
    {
        for (const Token& token : values)
            tokens += token.text.size() > 0 ? 2 : 1;
    }
};

void Parse(std::string_view sheet)
{
    StyleSheetParser parser(sheet);
    CountingVisitor visitor;
    parser.ParseStyleSheet(visitor);
    benchmark::DoNotOptimize(visitor.tokens);
}

void SetCounters(benchmark::State& state, std::size_t megabytes)
{
    state.counters["time_per_MB"] = benchmark::Counter(double(state.iterations() * megabytes),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BenchmarkParse(benchmark::State& state, const SheetKind& kind)
{
    const std::size_t megabytes = std::size_t(state.range(0));
    const std::string sheet = MakeSheet(kind, megabytes * megabyte);
    for (auto _ : state)
        Parse(sheet);
    state.SetBytesProcessed(std::int64_t(state.iterations() * sheet.size()));
    SetCounters(state, megabytes);
    state.counters["peak_x_sheet"] = PeakMemoryMultiple(sheet.size(), [&] { Parse(sheet); });
}

// Decoding and parsing a sheet read from a file: the decoded text is part
// of the memory it takes.
void BenchmarkDecodeAndParse(benchmark::State& state, const SheetKind& kind)
{
    const std::size_t megabytes = std::size_t(state.range(0));
    const std::string made = MakeSheet(kind, megabytes * megabyte);
    const QByteArray file(made.data(), qsizetype(made.size()));
    const auto decodeAndParse = [&] { Parse(DecodeStyleSheet(file)); };
    for (auto _ : state)
        decodeAndParse();
    state.SetBytesProcessed(std::int64_t(state.iterations() * made.size()));
    SetCounters(state, megabytes);
    state.counters["peak_x_sheet"] = PeakMemoryMultiple(made.size(), decodeAndParse);
}

void RegisterBenchmarks()
{
    for (const SheetKind& kind : sheetKinds) {
        benchmark::RegisterBenchmark((std::string("Parse/") + kind.name).c_str(), BenchmarkParse, kind)
            ->Arg(1)
            ->Arg(10)
            ->Arg(50)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("DecodeAndParse/DocumentationTheme", BenchmarkDecodeAndParse, sheetKinds[0])
        ->Arg(1)
        ->Arg(10)
        ->Arg(50)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace tavelin::css

int main(int argc, char** argv)
{
    return tavelin::RunMemoryBenchmarks(argc, argv, tavelin::css::RegisterBenchmarks);
}
