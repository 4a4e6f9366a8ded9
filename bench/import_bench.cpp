#include "import/page_reading.h"

#include <QByteArray>
#include <QFile>

#include "bench/peak_memory.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <vector>

namespace tavelin {
namespace {

constexpr qsizetype megabyte = 1024 * 1024;

// A page of the benchmark: its head, then its unit as often as fits in the
// size, then its tail.
struct PageKind {
    const char* name;
    QByteArray head;
    QByteArray unit;
    QByteArray tail;
};

QByteArray MakePage(const PageKind& kind, qsizetype size)
{
    QByteArray html = kind.head;
    html.reserve(size);
    while (html.size() + kind.unit.size() + kind.tail.size() <= size)
        html += kind.unit;
    return html + kind.tail;
}

// Pages one after another, each with a body tag and paragraphs holding
// commas, quotes and links, in Windows line ends.
QByteArray OrdinaryPage()
{
    QByteArray page =
        "<HTML><HEAD><TITLE>Sample page</TITLE></HEAD>\r\n"
        "<BODY BGCOLOR=\"#FFFFF0\" TEXT=\"#000000\" LINK=\"#0000FF\" VLINK=\"#800080\" ALINK=\"#FF0000\">\r\n";
    for (int paragraph = 0; paragraph < 20; ++paragraph)
        page += "<P>Plain words, a comma or two, and a <A HREF=\"next.html\">link</A> in a line.</P>\r\n";
    return page + "</BODY></HTML>\r\n";
}

const PageKind pageKinds[] = {
    {"OrdinaryPages", {}, OrdinaryPage(), {}},
    // One body tag, never closed, followed by attribute names with neither
    // ">" nor a blank: the first value runs to the end of the text, through
    // names that a scan for them letter by letter would find at every step.
    {"AttributeNamesOnly", "<body ", "bgcolor=text=link=alink=vlink=#", {}},
    // A body tag whose one value fills the page: too long to be kept while
    // the page is read a piece at a time, so the page is read again whole.
    {"ValueFillingABody", "<body text=", "#", ">"},
    // An unclosed body tag whose text value is one letter over and over. "İ"
    // (U+0130) becomes two characters in lower case, which made lower-casing
    // the whole text quadratic.
    {"DottedCapitalI", "<body text=", "\u0130", {}},
    {"LetterAndDottedCapitalI", "<body text=", "a\u0130", {}},
    // Short attributes with values, one after another in a body tag never closed.
    {"AttributesWithValues", "<body ", "a=b ", {}},
    // Attributes without values, each ending at the blank after its name.
    {"AttributesWithoutValues", "<body ", "a ", {}},
    // The colour attributes over and over in one tag, all but the first of
    // each passed over.
    {"ColourAttributesRepeated", "<body ", "bgcolor=#fff text=\"#000\" link='#00f' alink vlink= ", {}},
    // A double-quoted value never closed, holding ">" and whole body tags.
    {"UnclosedDoubleQuote", "<body text=\"", "x> <body bgcolor=red> ' ", {}},
    // A single-quoted value never closed, holding ">", '"' and whole body tags.
    {"UnclosedSingleQuote", "<body text='", "x> <body bgcolor=\"red\"> \" ", {}},
    // Less-than signs only: a tag opened at every character and given up at the next.
    {"LessThanSigns", {}, "<", {}},
    // "<<body" over and over: a body tag whose name never ends.
    {"BodyTagsOpenedTwice", {}, "<<body", {}},
    // "</" over and over: a bogus comment that no ">" ends.
    {"EndTagOpenings", {}, "</", {}},
    // "<!" over and over: a markup declaration that no ">" ends.
    {"MarkupDeclarationOpenings", {}, "<!", {}},
    // A comment never closed, full of dashes and "--!" that come close to ending it.
    {"UnterminatedComment", "<!--", "--! - -> --x -!> ---!- <body bgcolor=red> ", {}},
    // Script text never closed, full of end tags one letter short or long.
    {"UnterminatedScript", "<script>", "</scrip> </scripts> </script_ </SCRIP <body bgcolor=red> ", {}},
    // Escaped script text never closed, going in and out of its doubly escaped part.
    {"EscapedScriptToggling", "<script><!--", "<script> - -- </script> <-- </scrip> ", {}},
    // Title text never closed, full of end tags one letter short or long.
    {"UnterminatedTitle", "<title>", "</titl> </titles> </title_ </TITL <body bgcolor=red> ", {}},
    // Body tags each with a value too long for the first reading, all taken on the second.
    {"LongValuesInManyBodies", {}, "<body text=" + QByteArray(70000, '#') + ">", {}},
    // A value filling a body, made of references to be decoded once the value is whole.
    {"ReferencesFillingABody", "<body text=", "&amp;&#x23;&lt&a&#&", ">"},
};

void Import(const QByteArray& bytes)
{
    benchmark::DoNotOptimize(ReadBodyColoursOfHtmlFile(bytes));
}

// An import in the program is a one-off: its file has just been read and
// its strings get fresh memory from the system. So that small runs do not
// find their input in the processor's cache where large runs cannot, every
// iteration takes its own copy of the file from a pool that is larger than
// any cache; and the allocator is kept from recycling freed blocks (see
// main), which would spare the small runs the page faults that large runs
// pay.
void BenchmarkImport(benchmark::State& state, const PageKind& kind)
{
    constexpr qsizetype poolSize = 256 * megabyte;
    const qsizetype megabytes = state.range(0);
    const QByteArray bytes = MakePage(kind, megabytes * megabyte);
    std::vector<QByteArray> copies(std::max<qsizetype>(1, poolSize / bytes.size()));
    for (QByteArray& copy : copies)
        copy = QByteArray(bytes.constData(), bytes.size());
    std::size_t next = 0;
    for (auto _ : state) {
        Import(copies[next]);
        next = (next + 1) % copies.size();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["time_per_MB"] = benchmark::Counter(double(state.iterations() * megabytes),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_x_file"] = PeakMemoryMultiple(std::size_t(bytes.size()), [&] { Import(bytes); });
}

void RegisterImportBenchmarks()
{
    for (const PageKind& kind : pageKinds) {
        benchmark::RegisterBenchmark((QByteArray("BenchmarkImport/") + kind.name).constData(), BenchmarkImport, kind)
            ->Arg(1)
            ->Arg(10)
            ->Arg(50)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace
}  // namespace tavelin

int main(int argc, char** argv)
{
    return tavelin::RunMemoryBenchmarks(argc, argv, tavelin::RegisterImportBenchmarks);
}
