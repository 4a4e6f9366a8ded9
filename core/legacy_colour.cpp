#include "core/legacy_colour.h"

#include "core/ascii.h"
#include "core/css_colour_names.h"
#include "core/text_trim.h"

#include <QString>

namespace tavelin {

namespace {

// A value line of the CSS table, "#" and six hex digits.
Channels ChannelsOfValueLine(QStringView line)
{
    Channels channels{};
    for (int channel = 0; channel < ChannelCount; ++channel)
        channels[channel] = HexDigitValue(line[1 + 2 * channel].unicode()) * 16
            + HexDigitValue(line[2 + 2 * channel].unicode());
    return channels;
}

// At most this many characters of a value count, the "#" included.
constexpr qsizetype maxLength = 128;

}  // namespace

std::optional<Channels> ParseLegacyColour(QStringView value)
{
    if (value.isEmpty())
        return std::nullopt;
    value = TrimAsciiWhitespace(value);
    if (EqualsIgnoringAsciiCase(value, u"transparent"))
        return std::nullopt;
    if (const QStringView line = CssColourValueLine(value); !line.isEmpty())
        return ChannelsOfValueLine(line);
    if (value.size() == 4 && value[0] == u'#' && IsAsciiHexDigit(value[1].unicode())
        && IsAsciiHexDigit(value[2].unicode()) && IsAsciiHexDigit(value[3].unicode())) {
        Channels channels{};
        for (int channel = 0; channel < ChannelCount; ++channel)
            channels[channel] = HexDigitValue(value[1 + channel].unicode()) * 17;
        return channels;
    }

    // The rules count code points and replace one beyond U+FFFF by "00", so
    // in UTF-16 every code unit, half of a surrogate pair too, is one
    // character, and every one that is not a hex digit reads as "0".
    value = value.first(std::min(value.size(), maxLength));
    if (!value.isEmpty() && value[0] == u'#')
        value = value.sliced(1);
    QString digits(value.size(), Qt::Uninitialized);
    std::transform(value.begin(), value.end(), digits.begin(),
                   [](QChar c) { return IsAsciiHexDigit(c.unicode()) ? c : QChar(u'0'); });
    while (digits.isEmpty() || digits.size() % 3 != 0)
        digits.append(u'0');

    qsizetype length = digits.size() / 3;
    std::array<QStringView, ChannelCount> parts;
    for (int channel = 0; channel < ChannelCount; ++channel)
        parts[channel] = QStringView(digits).sliced(channel * length, length);
    if (length > 8) {
        for (QStringView& part : parts)
            part = part.last(8);
        length = 8;
    }
    while (length > 2 && std::all_of(parts.begin(), parts.end(), [](QStringView part) { return part[0] == u'0'; })) {
        for (QStringView& part : parts)
            part = part.sliced(1);
        --length;
    }
    Channels channels{};
    for (int channel = 0; channel < ChannelCount; ++channel) {
        for (const QChar c : parts[channel].first(std::min<qsizetype>(length, 2)))
            channels[channel] = channels[channel] * 16 + HexDigitValue(c.unicode());
    }
    return channels;
}

}  // namespace tavelin
