#include "core/colour_text.h"

#include "core/text_trim.h"

namespace tavelin {

namespace {

bool IsQuotationMark(QChar c)
{
    return c == u'\'' || c == u'"';
}

int HexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

}  // namespace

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
    if (!colour.startsWith(u'#'))
        colour = table.LookUpColourName(colour);
    return colour.mid(1, 6);
}

int HexPairValue(QStringView pair)
{
    int value = 0;
    for (const QChar c : pair) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return value;
}

std::array<int, ChannelCount> ReadColourText(QStringView text, const ColourTable& table)
{
    const QString digits = ExtractHexDigits(WithoutQuotes(text), table);
    std::array<int, ChannelCount> channels{};
    for (int channel = 0; channel < ChannelCount; ++channel)
        channels[channel] = HexPairValue(QStringView(digits).mid(2 * channel, 2));
    return channels;
}

}  // namespace tavelin
