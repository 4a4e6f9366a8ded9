// The legacy colour rules for a page's colour values. Every channel is
// within 0 to 255; ASCII letter case and the blanks around a value that is
// not empty make no difference; and "#" with six hex digits is exactly the colour they write.
#include "core/legacy_colour.h"
#include "tests/fuzz/fuzz_check.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tavelin;
    const QString value = QString::fromUtf8(FuzzBytes(data, size));
    const auto colour = ParseLegacyColour(value);
    if (colour) {
        for (const int channel : *colour)
            FuzzRequire(channel >= 0 && channel <= 255, "every channel is within 0 to 255");
    }

    QString upper = value;
    for (QChar& c : upper) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 0x20);
    }
    FuzzRequire(ParseLegacyColour(upper) == colour, "ASCII letter case makes no difference");
    // An empty value gives no colour, but blanks alone are black.
    if (!value.isEmpty()) {
        FuzzRequire(ParseLegacyColour(QStringLiteral(" \t\n") + value + QStringLiteral("\f\r ")) == colour,
                    "blanks around the value make no difference");
    }

    static const QRegularExpression sixDigits(QStringLiteral("^#([0-9A-Fa-f]{2})([0-9A-Fa-f]{2})([0-9A-Fa-f]{2})$"));
    if (const auto match = sixDigits.match(value); match.hasMatch()) {
        const std::array<int, ChannelCount> want = {match.captured(1).toInt(nullptr, 16),
                                                    match.captured(2).toInt(nullptr, 16),
                                                    match.captured(3).toInt(nullptr, 16)};
        FuzzRequire(colour == want, "#RRGGBB is the colour it writes");
    }
    return 0;
}
