// The lines of a colour table file, against the plainest reading there is:
// every CR LF and every lone CR made an LF, then cut at each LF, the empty
// piece after a final line end dropped.
#include "core/text_lines.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

QStringList ReferenceLines(QString text)
{
    if (text.isEmpty())
        return {};
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    if (text.endsWith(u'\n'))
        lines.removeLast();
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tavelin;
    const QString text = QString::fromUtf8(FuzzBytes(data, size));
    const QStringList lines = SplitLines(text);
    const QStringList want = ReferenceLines(text);
    FuzzRequire(lines == want, "every line end ends a line and none is kept",
                QStringLiteral("%1 lines, want %2").arg(lines.size()).arg(want.size()));
    return 0;
}
