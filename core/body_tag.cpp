#include "core/body_tag.h"

#include "core/rounding.h"

namespace tavelin {

namespace {

constexpr char16_t HexDigits[] = u"0123456789ABCDEF";

void appendHexPair(QString& tag, double channel)
{
    const int value = RoundHalfEven(channel);
    tag.append(QChar(HexDigits[(value >> 4) & 0xF]));
    tag.append(QChar(HexDigits[value & 0xF]));
}

}  // namespace

void AppendAttribute(QString& tag, const PageColours& colours, int category)
{
    tag.append(attributeNames[category]);
    tag.append(u"='#");
    for (double channel : colours[category])
        appendHexPair(tag, channel);
    tag.append(u"' ");
}

QString BodyTagText(const PageColours& colours)
{
    QString tag;
    tag.reserve(88);
    tag.append(u"<body ");
    for (int category = 0; category < CategoryCount; ++category)
        AppendAttribute(tag, colours, category);
    tag.append(u" >");
    return tag;
}

}  // namespace tavelin
