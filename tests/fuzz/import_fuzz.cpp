// The import of a large HTML file, for time that grows faster than the
// file. The input's first byte says how many of the bytes after it are the
// page's head; the rest, its body, is repeated until the page is 1 MiB, so a
// reading that is quadratic in some part of a page takes long enough for
// the run's time limit to stop it. The colours are those of the whole text
// decoded at once.
#include "import/page_reading.h"
#include "import/page_tag_reader.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/whole_page_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tavelin;
    constexpr qsizetype pageSize = 1024 * 1024;
    if (size < 2)
        return 0;
    const QByteArray input = FuzzBytes(data + 1, size - 1);
    const qsizetype headSize = std::min<qsizetype>(data[0], input.size() - 1);
    QByteArray page = input.first(headSize);
    const QByteArray body = input.sliced(headSize);
    page.reserve(pageSize + body.size());
    while (page.size() < pageSize)
        page += body;

    FuzzRequire(ReadBodyColoursOfHtmlFile(page) == ReadBodyColours(WholePageText(page)),
                "a file read a piece at a time gives the colours of its whole text");
    return 0;
}
