#include "core/body_tag_reader.h"

#include "core/ascii_case.h"
#include "core/attribute_value.h"
#include "core/text_trim.h"

#include <algorithm>
#include <string_view>

namespace tavelin {

namespace {

// How the tokenizer reads the text after the start tags of the elements
// whose text is not markup.
enum class TextAfterTag {
    RawText,     // style, xmp, iframe, noembed, noframes; title and textarea alike
    ScriptData,  // script
    PlainText,   // plaintext: the rest of the page
};

struct TagKind {
    QStringView name;
    TextAfterTag text;
};

constexpr std::array<TagKind, 9> tagsWithOwnText = {{
    {u"style", TextAfterTag::RawText},
    {u"xmp", TextAfterTag::RawText},
    {u"iframe", TextAfterTag::RawText},
    {u"noembed", TextAfterTag::RawText},
    {u"noframes", TextAfterTag::RawText},
    {u"title", TextAfterTag::RawText},
    {u"textarea", TextAfterTag::RawText},
    {u"script", TextAfterTag::ScriptData},
    {u"plaintext", TextAfterTag::PlainText},
}};

// A piece of the page: a raw attribute value, from its first character to
// the one after its last.
struct Span {
    qsizetype begin = 0;
    qsizetype end = 0;
};

using TagColourValues = std::array<std::optional<Span>, CategoryCount>;

bool IsTagSpace(char16_t c)
{
    // A CR is a line end, which the tokenizer sees as LF.
    return IsAsciiWhitespace(c);
}

// The ASCII characters that end a piece of a tag: white space and extra.
using Delimiters = std::array<bool, 128>;

constexpr Delimiters WhitespaceAnd(std::u16string_view extra)
{
    Delimiters delimiters{};
    for (char16_t c = 0; c < 128; ++c)
        delimiters[c] = IsAsciiWhitespace(c) || extra.find(c) != std::u16string_view::npos;
    return delimiters;
}

constexpr Delimiters endOfTagName = WhitespaceAnd(u"/>");
constexpr Delimiters endOfAttributeName = WhitespaceAnd(u"/>=");
constexpr Delimiters endOfUnquotedValue = WhitespaceAnd(u">");

class BodyTagReader {
public:
    explicit BodyTagReader(QString& page)
        : chars_(page.data()), text_(chars_, page.size())
    {
    }

    BodyColourValues Read()
    {
        while (ReadUpToNextTag()) {
        }
        return values_;
    }

private:
    qsizetype size() const { return text_.size(); }
    char16_t At(qsizetype index) const { return index < size() ? text_[index].unicode() : 0; }
    bool AtEnd() const { return pos_ >= size(); }

    // The first position from from on whose character is one of delimiters,
    // or the end of the page. Names and values can be as long as the page,
    // so this runs as a plain loop over the characters.
    qsizetype FindDelimiter(qsizetype from, const Delimiters& delimiters) const
    {
        const QChar* const begin = text_.data();
        const QChar* const found = std::find_if(begin + from, begin + size(), [&](QChar c) {
            return c.unicode() < delimiters.size() && delimiters[c.unicode()];
        });
        return found - begin;
    }

    void SkipTagSpace()
    {
        while (!AtEnd() && IsTagSpace(At(pos_)))
            ++pos_;
    }

    // Moves past the next piece of markup that starts with "<". Returns false
    // when nothing more of the page can hold a body tag.
    bool ReadUpToNextTag()
    {
        const qsizetype open = text_.indexOf(u'<', pos_);
        if (open < 0)
            return false;
        pos_ = open + 1;
        const char16_t c = At(pos_);
        if (c == u'!')
            return SkipMarkupDeclaration();
        if (c == u'/')
            return ReadEndTag();
        if (c == u'?')
            return SkipBogusComment();
        if (IsAsciiAlpha(c))
            return ReadStartTag();
        return !AtEnd();  // a "<" of the text
    }

    // After "<!": a comment, or a doctype, CDATA section or bogus comment,
    // all three of which end at the next ">".
    bool SkipMarkupDeclaration()
    {
        ++pos_;
        if (At(pos_) == u'-' && At(pos_ + 1) == u'-')
            return SkipComment(pos_ + 2);
        return SkipBogusComment();
    }

    bool SkipBogusComment()
    {
        const qsizetype close = text_.indexOf(u'>', pos_);
        if (close < 0)
            return false;
        pos_ = close + 1;
        return true;
    }

    // A comment whose text starts at start, right after "<!--". It ends at
    // the first ">" that follows "--" or "--!" within its text; "<!-->" and
    // "<!--->" are empty comments.
    bool SkipComment(qsizetype start)
    {
        if (At(start) == u'>') {
            pos_ = start + 1;
            return true;
        }
        if (At(start) == u'-' && At(start + 1) == u'>') {
            pos_ = start + 2;
            return true;
        }
        for (qsizetype close = text_.indexOf(u'>', start); close >= 0; close = text_.indexOf(u'>', close + 1)) {
            const bool afterDashes = close - 2 >= start && At(close - 1) == u'-' && At(close - 2) == u'-';
            const bool afterDashesAndBang = close - 3 >= start && At(close - 1) == u'!' && At(close - 2) == u'-'
                                            && At(close - 3) == u'-';
            if (afterDashes || afterDashesAndBang) {
                pos_ = close + 1;
                return true;
            }
        }
        return false;
    }

    // After "</".
    bool ReadEndTag()
    {
        ++pos_;
        const char16_t c = At(pos_);
        if (IsAsciiAlpha(c)) {
            SkipTagName();
            return ReadAttributes(nullptr);
        }
        if (c == u'>') {
            ++pos_;
            return true;
        }
        return SkipBogusComment();
    }

    bool ReadStartTag()
    {
        const qsizetype nameStart = pos_;
        SkipTagName();
        const QStringView name = text_.sliced(nameStart, pos_ - nameStart);
        if (EqualsIgnoringAsciiCase(name, u"body")) {
            TagColourValues tagValues;
            if (!ReadAttributes(&tagValues))
                return false;
            MergeBody(tagValues);
            return true;
        }
        if (!ReadAttributes(nullptr))
            return false;
        const auto kind = std::find_if(tagsWithOwnText.begin(), tagsWithOwnText.end(),
                                       [&](const TagKind& tag) { return EqualsIgnoringAsciiCase(name, tag.name); });
        if (kind == tagsWithOwnText.end())
            return true;
        if (kind->text == TextAfterTag::RawText)
            return SkipRawText(kind->name);
        if (kind->text == TextAfterTag::ScriptData)
            return SkipScriptData();
        return false;
    }

    void SkipTagName() { pos_ = FindDelimiter(pos_, endOfTagName); }

    // The attributes of a tag, from the end of its name up to and including
    // the ">" that closes it, following the tokenizer's states from "before
    // attribute name" on. The colour attributes go to colours when it is
    // given. Returns false when the page ends inside the tag.
    bool ReadAttributes(TagColourValues* colours)
    {
        for (;;) {
            // Before attribute name, and the states that come back to it.
            SkipTagSpace();
            if (AtEnd())
                return false;
            if (At(pos_) == u'>') {
                ++pos_;
                return true;
            }
            if (At(pos_) == u'/') {
                // Self-closing start tag: anything but ">" is read again as
                // the start of an attribute name.
                ++pos_;
                if (At(pos_) == u'>') {
                    ++pos_;
                    return true;
                }
                continue;
            }
            // Attribute name: a name may begin with "=", never go on with one.
            const qsizetype nameStart = pos_;
            pos_ = FindDelimiter(pos_ + 1, endOfAttributeName);
            const int category = CategoryOfName(text_.sliced(nameStart, pos_ - nameStart));
            // After attribute name.
            SkipTagSpace();
            std::optional<Span> value;
            if (At(pos_) == u'=') {
                ++pos_;
                value = ReadAttributeValue();
                if (!value)
                    return false;
            }
            if (colours && category >= 0 && !(*colours)[category])
                (*colours)[category] = value.value_or(Span{pos_, pos_});
        }
    }

    // From just after the "=", the raw value; nothing when the page ends
    // inside it. A ">" where the value should start ends the tag, and is
    // left for the caller to read.
    std::optional<Span> ReadAttributeValue()
    {
        SkipTagSpace();
        if (AtEnd())
            return std::nullopt;
        const char16_t quote = At(pos_);
        if (quote == u'"' || quote == u'\'') {
            const qsizetype close = text_.indexOf(QChar(quote), pos_ + 1);
            if (close < 0)
                return std::nullopt;
            const Span value{pos_ + 1, close};
            pos_ = close + 1;
            // After a quoted value anything but a blank, "/" or ">" starts
            // the next attribute name at once.
            return value;
        }
        if (quote == u'>')
            return Span{pos_, pos_};
        const qsizetype start = pos_;
        pos_ = FindDelimiter(pos_, endOfUnquotedValue);
        if (AtEnd())
            return std::nullopt;
        return Span{start, pos_};
    }

    static int CategoryOfName(QStringView name)
    {
        for (int category = 0; category < CategoryCount; ++category) {
            if (EqualsIgnoringAsciiCase(name, attributeNames[category]))
                return category;
        }
        return -1;
    }

    // The body element takes each attribute from the first body tag that
    // has it.
    void MergeBody(const TagColourValues& tagValues)
    {
        for (int category = 0; category < CategoryCount; ++category) {
            if (values_[category] || !tagValues[category])
                continue;
            const Span raw = *tagValues[category];
            const qsizetype length = DecodeAttributeValue(chars_ + raw.begin, raw.end - raw.begin);
            values_[category] = text_.sliced(raw.begin, length);
        }
    }

    // Whether an end tag named name (in any letter case) starts at at, just
    // after its "</": the name followed by a blank, "/" or ">".
    bool EndTagAt(qsizetype at, QStringView name) const
    {
        return size() - at > name.size() && EqualsIgnoringAsciiCase(text_.sliced(at, name.size()), name)
               && (IsTagSpace(At(at + name.size())) || At(at + name.size()) == u'/'
                   || At(at + name.size()) == u'>');
    }

    // Reads the end tag whose name starts at nameStart.
    bool ReadEndTagFrom(qsizetype nameStart)
    {
        pos_ = nameStart;
        SkipTagName();
        return ReadAttributes(nullptr);
    }

    // The text of an element whose only markup is its own end tag.
    bool SkipRawText(QStringView name)
    {
        for (qsizetype open = text_.indexOf(u"</", pos_); open >= 0; open = text_.indexOf(u"</", open + 2)) {
            if (EndTagAt(open + 2, name))
                return ReadEndTagFrom(open + 2);
        }
        return false;
    }

    // The text of a script element. "<!--" in it starts an escaped part, in
    // which "<script" starts a part where "</script>" does not end the
    // element; "-->" ends both.
    bool SkipScriptData()
    {
        enum class State { Data, Escaped, DoubleEscaped };
        State state = State::Data;
        static constexpr QStringView script = u"script";
        while (!AtEnd()) {
            if (state == State::Data) {
                const qsizetype open = text_.indexOf(u'<', pos_);
                if (open < 0)
                    return false;
                pos_ = open + 1;
                if (At(pos_) == u'/' && EndTagAt(pos_ + 1, script))
                    return ReadEndTagFrom(pos_ + 1);
                if (At(pos_) == u'!' && At(pos_ + 1) == u'-' && At(pos_ + 2) == u'-') {
                    // The two dashes may also be the first two of "-->".
                    pos_ += 1;
                    state = State::Escaped;
                }
                continue;
            }
            const char16_t c = At(pos_);
            if (c == u'-' && At(pos_ + 1) == u'-') {
                // A run of dashes; a ">" right after it ends the escaped part.
                while (At(pos_) == u'-')
                    ++pos_;
                if (At(pos_) == u'>') {
                    ++pos_;
                    state = State::Data;
                }
                continue;
            }
            ++pos_;
            if (c != u'<')
                continue;
            if (At(pos_) == u'/') {
                if (EndTagAt(pos_ + 1, script)) {
                    if (state == State::Escaped)
                        return ReadEndTagFrom(pos_ + 1);
                    state = State::Escaped;
                    pos_ += 1 + script.size() + 1;
                }
                continue;
            }
            if (state == State::Escaped && EndTagAt(pos_, script)) {
                state = State::DoubleEscaped;
                pos_ += script.size() + 1;
            }
        }
        return false;
    }

    QChar* chars_;
    QStringView text_;
    qsizetype pos_ = 0;
    BodyColourValues values_;
};

}  // namespace

BodyColourValues ReadBodyColours(QString& page)
{
    return BodyTagReader(page).Read();
}

}  // namespace tavelin
