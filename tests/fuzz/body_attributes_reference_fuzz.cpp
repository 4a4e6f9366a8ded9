// The body tag reader against a plain reference on small pages: "<body"
// followed by the input. The reference follows HTML's tokenizer for one start
// tag, a character at a time, and keeps every attribute in a list before it
// picks the colours; it leaves character references to DecodeAttributeValue,
// since none of the characters a reference consumes ends a value. Pages with
// another "<" after the tag are left out, as the reference reads one tag.
#include "core/page_colours.h"
#include "import/attribute_value.h"
#include "import/page_tag_reader.h"
#include "tests/fuzz/fuzz_check.h"

#include <utility>
#include <vector>

namespace {

using namespace tavelin;

bool IsSpace(QChar c)
{
    return c == u'\t' || c == u'\n' || c == u'\f' || c == u' ';
}

QChar Lower(QChar c)
{
    return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 0x20) : c;
}

struct Tag {
    QString name;
    std::vector<std::pair<QString, QString>> attributes;
    bool closed = false;
    qsizetype end = 0;  // where the text after the tag begins
};

// The start tag at the beginning of text, which follows "<".
Tag ReadStartTag(const QString& text)
{
    enum {
        Name,
        BeforeName,
        AttributeName,
        AfterName,
        BeforeValue,
        DoubleQuoted,
        SingleQuoted,
        Unquoted,
        AfterQuoted,
        SelfClosing
    } state = Name;
    Tag tag;
    QString name, value;
    bool inAttribute = false;
    auto finishAttribute = [&] {
        if (!inAttribute)
            return;
        inAttribute = false;
        for (const auto& attribute : tag.attributes) {
            if (attribute.first == name)
                return;  // the first of two equal names counts
        }
        value.resize(DecodeAttributeValue(value.data(), value.size()));
        tag.attributes.emplace_back(name, value);
    };
    auto startAttribute = [&](QString first) {
        finishAttribute();
        inAttribute = true;
        name = first;
        value.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const QChar inName = c == QChar(0) ? QChar(QChar::ReplacementCharacter) : Lower(c);
        bool tagEnds = false;
        switch (state) {
        case Name:
            if (IsSpace(c))
                state = BeforeName;
            else if (c == u'/')
                state = SelfClosing;
            else if (c == u'>')
                tagEnds = true;
            else
                tag.name += inName;
            break;
        case BeforeName:
            if (IsSpace(c))
                break;
            if (c == u'/' || c == u'>') {
                state = AfterName;
                --i;
            } else if (c == u'=') {
                startAttribute(QStringLiteral("="));
                state = AttributeName;
            } else {
                startAttribute({});
                state = AttributeName;
                --i;
            }
            break;
        case AttributeName:
            if (IsSpace(c) || c == u'/' || c == u'>') {
                state = AfterName;
                --i;
            } else if (c == u'=')
                state = BeforeValue;
            else
                name += inName;
            break;
        case AfterName:
            if (IsSpace(c))
                break;
            if (c == u'/')
                state = SelfClosing;
            else if (c == u'=')
                state = BeforeValue;
            else if (c == u'>')
                tagEnds = true;
            else {
                startAttribute({});
                state = AttributeName;
                --i;
            }
            break;
        case BeforeValue:
            if (IsSpace(c))
                break;
            if (c == u'"')
                state = DoubleQuoted;
            else if (c == u'\'')
                state = SingleQuoted;
            else if (c == u'>')
                tagEnds = true;
            else {
                state = Unquoted;
                --i;
            }
            break;
        case DoubleQuoted:
        case SingleQuoted:
            if (c == (state == DoubleQuoted ? u'"' : u'\''))
                state = AfterQuoted;
            else
                value += c;
            break;
        case Unquoted:
            if (IsSpace(c))
                state = BeforeName;
            else if (c == u'>')
                tagEnds = true;
            else
                value += c;
            break;
        case AfterQuoted:
            if (IsSpace(c))
                state = BeforeName;
            else if (c == u'/')
                state = SelfClosing;
            else if (c == u'>')
                tagEnds = true;
            else {
                state = BeforeName;
                --i;
            }
            break;
        case SelfClosing:
            if (c == u'>')
                tagEnds = true;
            else {
                state = BeforeName;
                --i;
            }
            break;
        }
        if (tagEnds) {
            finishAttribute();
            tag.closed = true;
            tag.end = i + 1;
            return tag;
        }
    }
    return tag;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 256)
        return 0;
    QString text = QStringLiteral("body") + QString::fromUtf8(FuzzBytes(data, size));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const Tag tag = ReadStartTag(text);
    if (tag.closed && text.indexOf(u'<', tag.end) >= 0)
        return 0;

    PageColourTexts want;
    if (tag.closed && tag.name == u"body") {
        for (const auto& [name, value] : tag.attributes) {
            for (int category = 0; category < CategoryCount; ++category) {
                if (name == attributeNames[category])
                    want[category] = value;
            }
        }
    }
    const PageColourTexts got = ReadBodyColours(u'<' + text);
    for (int category = 0; category < CategoryCount; ++category) {
        FuzzRequire(got[category] == want[category], "the reader reads the tag as the tokenizer does",
                    attributeNames[category].toString() + QStringLiteral(": ")
                        + got[category].value_or(QStringLiteral("(none)")) + QStringLiteral(", want ")
                        + want[category].value_or(QStringLiteral("(none)")));
    }
    return 0;
}
