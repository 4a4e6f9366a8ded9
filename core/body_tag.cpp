#include "core/body_tag.h"

#include "core/tag_writing.h"

namespace tavelin {

void AppendAttribute(QString& tag, const PageColours& colours, int category)
{
    const QStringView name = attributeNames[category];
    char16_t* out = Grow(tag, name.size() + 3 + 6 + 2);
    out = Put(out, name);
    out = Put(out, u"='#");
    out = PutHexDigits(out, colours[category]);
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
