#include "core/body_tag.h"

#include "core/rounding.h"

#include <algorithm>

namespace tavelin {

namespace {

constexpr char16_t HexDigits[] = u"0123456789ABCDEF";

// Grows tag by `by` characters and gives where they start. Writing through
// the pointer within the reserved capacity neither allocates nor goes through
// QString's character-by-character append, which matters at a hundred tags a
// second.
char16_t* Grow(QString& tag, qsizetype by)
{
    const qsizetype at = tag.size();
    tag.resize(at + by);
    return reinterpret_cast<char16_t*>(tag.data()) + at;
}

char16_t* Put(char16_t* out, QStringView text)
{
    return std::copy(text.utf16(), text.utf16() + text.size(), out);
}

}  // namespace

void AppendAttribute(QString& tag, const PageColours& colours, int category)
{
    const QStringView name = attributeNames[category];
    char16_t* out = Grow(tag, name.size() + 3 + 6 + 2);
    out = Put(out, name);
    out = Put(out, u"='#");
    for (double channel : colours[category]) {
        const int value = RoundHalfEven(channel);
        *out++ = HexDigits[(value >> 4) & 0xF];
        *out++ = HexDigits[value & 0xF];
    }
    Put(out, u"' ");
}

void WriteBodyTag(QString& tag, const PageColours& colours)
{
    tag.resize(0);
    tag.reserve(88);
    Put(Grow(tag, 6), u"<body ");
    for (int category = 0; category < CategoryCount; ++category)
        AppendAttribute(tag, colours, category);
    Put(Grow(tag, 2), u" >");
}

QString BodyTagText(const PageColours& colours)
{
    QString tag;
    WriteBodyTag(tag, colours);
    return tag;
}

}  // namespace tavelin
