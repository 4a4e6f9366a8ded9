// Typed colour texts and page values, read with a colour table made from
// the input. The input is the table's file text, a NUL, and the colour text.
// Every channel is within 0 to 255; a typed text between quotation marks
// reads as the text without them; and "#RRGGBB" is that colour whatever the
// table holds.
#include "core/colour_table.h"
#include "core/colour_text.h"
#include "core/text_lines.h"
#include "tests/fuzz/fuzz_check.h"

#include <QRegularExpression>

namespace {

using namespace tavelin;

void RequireWithinRange(const std::optional<Channels>& colour)
{
    if (!colour)
        return;
    for (const int channel : *colour)
        FuzzRequire(channel >= 0 && channel <= 255, "every channel is within 0 to 255");
}

bool IsBlankOrQuote(QChar c)
{
    return c.isSpace() || c == u'"' || c == u'\'';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = FuzzBytes(data, size);
    const qsizetype split = input.indexOf('\0');
    if (split < 0)
        return 0;
    ColourTable table;
    table.Append(SplitLines(QString::fromUtf8(input.first(split))));
    const QString text = QString::fromUtf8(input.sliced(split + 1));

    const std::optional<Channels> typed = ReadColourText(text, table);
    RequireWithinRange(typed);
    RequireWithinRange(ReadPageColour(text, table));

    if (!text.isEmpty() && !IsBlankOrQuote(text.front()) && !IsBlankOrQuote(text.back())) {
        for (const QChar quote : {u'"', u'\''})
            FuzzRequire(ReadColourText(quote + text + quote, table) == typed,
                        "a text between quotation marks reads as the text");
    }

    static const QRegularExpression sixDigits(QStringLiteral("^#([0-9A-Fa-f]{2})([0-9A-Fa-f]{2})([0-9A-Fa-f]{2})$"));
    if (const auto match = sixDigits.match(text); match.hasMatch()) {
        const Channels want = {match.captured(1).toInt(nullptr, 16), match.captured(2).toInt(nullptr, 16),
                               match.captured(3).toInt(nullptr, 16)};
        FuzzRequire(typed == want, "#RRGGBB is the colour it writes");
    }
    return 0;
}
