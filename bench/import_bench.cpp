#include "core/body_tag_reader.h"

#include <QByteArray>
#include <QFile>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <vector>

namespace tavelin {
namespace {

constexpr qsizetype megabyte = 1024 * 1024;

QByteArray Repeat(const QByteArray& head, const QByteArray& unit, qsizetype size)
{
    QByteArray html = head;
    html.reserve(size);
    while (html.size() + unit.size() <= size)
        html += unit;
    return html;
}

// Pages one after another, each with a body tag and paragraphs holding
// commas, quotes and links, in Windows line ends.
QByteArray OrdinaryPages(qsizetype size)
{
    QByteArray page =
        "<HTML><HEAD><TITLE>Sample page</TITLE></HEAD>\r\n"
        "<BODY BGCOLOR=\"#FFFFF0\" TEXT=\"#000000\" LINK=\"#0000FF\" VLINK=\"#800080\" ALINK=\"#FF0000\">\r\n";
    for (int paragraph = 0; paragraph < 20; ++paragraph)
        page += "<P>Plain words, a comma or two, and a <A HREF=\"next.html\">link</A> in a line.</P>\r\n";
    page += "</BODY></HTML>\r\n";
    return Repeat({}, page, size);
}

// One body tag, never closed, followed by attribute names with neither ">"
// nor a blank: the first value runs to the end of the text, through names
// that a scan for them letter by letter would find at every step.
QByteArray AttributeNamesOnly(qsizetype size)
{
    return Repeat("<body ", "bgcolor=text=link=alink=vlink=#", size);
}

// An unclosed body tag whose text value is one letter over and over. "İ"
// (U+0130) becomes two characters in lower case, which made lower-casing the
// whole text quadratic.
QByteArray DottedCapitalI(qsizetype size)
{
    return Repeat("<body text=", "\u0130", size);
}

QByteArray LetterAndDottedCapitalI(qsizetype size)
{
    return Repeat("<body text=", "a\u0130", size);
}

// A body tag whose one value fills the page: too long to be kept while the
// page is read a piece at a time, so the page is read again whole.
QByteArray ValueFillingABody(qsizetype size)
{
    QByteArray html = Repeat("<body text=", "#", size - 1);
    return html + ">";
}

// Short attributes with values, one after another in a body tag never closed.
QByteArray AttributesWithValues(qsizetype size)
{
    return Repeat("<body ", "a=b ", size);
}

// Attributes without values, each ending at the blank after its name.
QByteArray AttributesWithoutValues(qsizetype size)
{
    return Repeat("<body ", "a ", size);
}

// The colour attributes over and over in one tag, all but the first of each passed over.
QByteArray ColourAttributesRepeated(qsizetype size)
{
    return Repeat("<body ", "bgcolor=#fff text=\"#000\" link='#00f' alink vlink= ", size);
}

// A double-quoted value never closed, holding ">" and whole body tags.
QByteArray UnclosedDoubleQuote(qsizetype size)
{
    return Repeat("<body text=\"", "x> <body bgcolor=red> ' ", size);
}

// A single-quoted value never closed, holding ">", '"' and whole body tags.
QByteArray UnclosedSingleQuote(qsizetype size)
{
    return Repeat("<body text='", "x> <body bgcolor=\"red\"> \" ", size);
}

// Less-than signs only: a tag opened at every character and given up at the next.
QByteArray LessThanSigns(qsizetype size)
{
    return Repeat({}, "<", size);
}

// "<<body" over and over: a body tag whose name never ends.
QByteArray BodyTagsOpenedTwice(qsizetype size)
{
    return Repeat({}, "<<body", size);
}

// "</" over and over: a bogus comment that no ">" ends.
QByteArray EndTagOpenings(qsizetype size)
{
    return Repeat({}, "</", size);
}

// "<!" over and over: a markup declaration that no ">" ends.
QByteArray MarkupDeclarationOpenings(qsizetype size)
{
    return Repeat({}, "<!", size);
}

// A comment never closed, full of dashes and "--!" that come close to ending it.
QByteArray UnterminatedComment(qsizetype size)
{
    return Repeat("<!--", "--! - -> --x -!> ---!- <body bgcolor=red> ", size);
}

// Script text never closed, full of end tags one letter short or long.
QByteArray UnterminatedScript(qsizetype size)
{
    return Repeat("<script>", "</scrip> </scripts> </script_ </SCRIP <body bgcolor=red> ", size);
}

// Escaped script text never closed, going in and out of its doubly escaped part.
QByteArray EscapedScriptToggling(qsizetype size)
{
    return Repeat("<script><!--", "<script> - -- </script> <-- </scrip> ", size);
}

// Title text never closed, full of end tags one letter short or long.
QByteArray UnterminatedTitle(qsizetype size)
{
    return Repeat("<title>", "</titl> </titles> </title_ </TITL <body bgcolor=red> ", size);
}

// Body tags each with a value too long for the first reading, all taken on the second.
QByteArray LongValuesInManyBodies(qsizetype size)
{
    return Repeat({}, "<body text=" + QByteArray(70000, '#') + ">", size);
}

// A value filling a body, made of references to be decoded once the value is whole.
QByteArray ReferencesFillingABody(qsizetype size)
{
    QByteArray html = Repeat("<body text=", "&amp;&#x23;&lt&a&#&", size - 1);
    return html + ">";
}

void Import(const QByteArray& bytes)
{
    benchmark::DoNotOptimize(ReadBodyColoursOfHtmlFile(bytes));
}

qsizetype StatusKilobytes(const QByteArray& field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toLongLong();
    return 0;
}

// The memory one import takes at its peak, beyond what the process held
// before it, as a multiple of the file size. Freed memory that the allocator
// still holds would hide part of the peak, so it goes back to the system
// first; writing 5 to clear_refs resets the peak the kernel records.
double PeakMemoryMultiple(const QByteArray& bytes)
{
    malloc_trim(0);
    QFile clearRefs("/proc/self/clear_refs");
    if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1)
        return 0;
    clearRefs.close();
    const qsizetype before = StatusKilobytes("VmRSS:");
    Import(bytes);
    return double(StatusKilobytes("VmHWM:") - before) * 1024 / double(bytes.size());
}

// An import in the program is a one-off: its file has just been read and
// its strings get fresh memory from the system. So that small runs do not
// find their input in the processor's cache where large runs cannot, every
// iteration takes its own copy of the file from a pool that is larger than
// any cache; and the allocator is kept from recycling freed blocks (see
// main), which would spare the small runs the page faults that large runs
// pay.
void BenchmarkImport(benchmark::State& state, QByteArray (*generate)(qsizetype))
{
    constexpr qsizetype poolSize = 256 * megabyte;
    const qsizetype megabytes = state.range(0);
    const QByteArray bytes = generate(megabytes * megabyte);
    std::vector<QByteArray> copies(std::max<qsizetype>(1, poolSize / bytes.size()));
    for (QByteArray& copy : copies)
        copy = QByteArray(bytes.constData(), bytes.size());
    std::size_t next = 0;
    for (auto _ : state) {
        Import(copies[next]);
        next = (next + 1) % copies.size();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["time_per_MB"] = benchmark::Counter(
        double(state.iterations() * megabytes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_x_file"] = PeakMemoryMultiple(bytes);
}

BENCHMARK_CAPTURE(BenchmarkImport, OrdinaryPages, OrdinaryPages)
    ->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchmarkImport, AttributeNamesOnly, AttributeNamesOnly)
    ->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchmarkImport, ValueFillingABody, ValueFillingABody)
    ->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchmarkImport, DottedCapitalI, DottedCapitalI)
    ->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchmarkImport, LetterAndDottedCapitalI, LetterAndDottedCapitalI)
    ->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchmarkImport, AttributesWithValues, AttributesWithValues)
    ->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchmarkImport, AttributesWithoutValues, AttributesWithoutValues)
    ->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchmarkImport, ColourAttributesRepeated, ColourAttributesRepeated)
    ->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchmarkImport, UnclosedDoubleQuote, UnclosedDoubleQuote)
    ->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchmarkImport, UnclosedSingleQuote, UnclosedSingleQuote)
    ->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchmarkImport, LessThanSigns, LessThanSigns)
    ->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchmarkImport, BodyTagsOpenedTwice, BodyTagsOpenedTwice)
    ->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchmarkImport, EndTagOpenings, EndTagOpenings)
    ->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchmarkImport, MarkupDeclarationOpenings, MarkupDeclarationOpenings)
    ->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchmarkImport, UnterminatedComment, UnterminatedComment)
    ->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchmarkImport, UnterminatedScript, UnterminatedScript)
    ->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchmarkImport, EscapedScriptToggling, EscapedScriptToggling)
    ->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchmarkImport, UnterminatedTitle, UnterminatedTitle)
    ->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchmarkImport, LongValuesInManyBodies, LongValuesInManyBodies)
    ->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchmarkImport, ReferencesFillingABody, ReferencesFillingABody)
    ->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavelin

int main(int argc, char** argv)
{
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
