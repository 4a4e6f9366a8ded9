#include "core/colour_text.h"

#include "core/ascii.h"
#include "core/css_colour_names.h"
#include "core/legacy_colour.h"
#include "core/text_trim.h"

#include <algorithm>

namespace tavelin {

namespace {

bool IsQuotationMark(QChar c)
{
    return c == u'\'' || c == u'"';
}

bool IsHexDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return IsAsciiHexDigit(c.unicode()); });
}

// The value line that name stands for: the colour table's, or else that of
// a CSS named colour.
std::optional<QString> ValueLineOfName(QStringView name, const ColourTable& table)
{
    if (std::optional<QString> line = table.LookUpColourName(name))
        return line;
    if (const QStringView line = CssColourValueLine(name); !line.isEmpty())
        return line.toString();
    return std::nullopt;
}

}  // namespace

QString WithAsciiForms(QStringView text)
{
    QString ascii(text.size(), Qt::Uninitialized);
    std::transform(text.begin(), text.end(), ascii.begin(), [](QChar c) {
        const char16_t u = c.unicode();
        if (u >= 0xFF01 && u <= 0xFF5E)
            return QChar(char16_t(u - 0xFF01 + u'!'));
        return u == 0x3000 ? QChar(u' ') : c;
    });
    return ascii;
}

QStringView WithoutQuotes(QStringView text)
{
    if (!text.isEmpty() && IsQuotationMark(text.back()))
        text.chop(1);
    if (!text.isEmpty() && IsQuotationMark(text.front()))
        text = text.sliced(1);
    return text;
}

QString ExtractHexDigits(QStringView text, const ColourTable& table)
{
    QString colour = TrimSpaces(text).toString();
    if (!colour.startsWith(u'#')) {
        if (std::optional<QString> line = ValueLineOfName(colour, table))
            colour = *line;
        else if (colour.size() == 6 && IsHexDigits(colour))
            colour.prepend(u'#');
    }
    if (colour.size() == 4 && colour.startsWith(u'#') && IsHexDigits(QStringView(colour).sliced(1))) {
        QString widened;
        for (const QChar digit : QStringView(colour).sliced(1))
            widened += QString(2, digit);
        return widened;
    }
    return colour.mid(1, 6);
}

int HexPairValue(QStringView pair)
{
    int value = 0;
    for (const QChar c : pair) {
        const int digit = HexDigitValue(c.unicode());
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return value;
}

std::optional<Channels> ReadColourText(QStringView text, const ColourTable& table)
{
    const QStringView trimmed = TrimSpaces(text);
    if (trimmed.isEmpty())
        return std::nullopt;
    const QString digits = ExtractHexDigits(WithoutQuotes(trimmed), table);
    Channels channels{};
    for (int channel = 0; channel < ChannelCount; ++channel)
        channels[channel] = HexPairValue(QStringView(digits).mid(2 * channel, 2));
    return channels;
}

std::optional<Channels> ReadPageColour(QStringView value, const ColourTable& table)
{
    // A value of white space only is black, whatever the table holds.
    const QStringView name = TrimAsciiWhitespace(value);
    if (!name.isEmpty() && !name.startsWith(u'#')) {
        if (const std::optional<QString> line = table.LookUpColourName(name))
            return ParseLegacyColour(*line);
    }
    return ParseLegacyColour(value);
}

}  // namespace tavelin
