#include "import/body_tag_reader.h"

#include "core/ascii.h"
#include "core/text_trim.h"
#include "import/attribute_value.h"

#include <algorithm>
#include <string_view>

namespace tavelin {

// The states of HTML's tokenizer, less the ones whose differences cannot
// change which tags there are and what their values hold: character
// references are decoded once a value is whole, the less-than signs inside
// a comment cannot end it, and doctypes and CDATA end at the next ">" like
// the bogus comments they are read as. RCDATA and RAWTEXT are one state.
enum class BodyTagReader::State {
    Data,
    TagOpen,
    EndTagOpen,
    TagName,
    BeforeAttributeName,
    AttributeName,
    AfterAttributeName,
    BeforeAttributeValue,
    AttributeValueQuoted,
    AttributeValueUnquoted,
    AfterAttributeValueQuoted,
    SelfClosingStartTag,
    MarkupDeclarationOpen,
    MarkupDeclarationOpenDash,
    BogusComment,
    CommentStart,
    CommentStartDash,
    Comment,
    CommentEndDash,
    CommentEnd,
    CommentEndBang,
    RawText,
    RawTextLessThanSign,
    RawTextEndTagOpen,
    RawTextEndTagName,
    ScriptData,
    ScriptDataLessThanSign,
    ScriptDataEndTagOpen,
    ScriptDataEndTagName,
    ScriptDataEscapeStart,
    ScriptDataEscapeStartDash,
    ScriptDataEscaped,
    ScriptDataEscapedDash,
    ScriptDataEscapedDashDash,
    ScriptDataEscapedLessThanSign,
    ScriptDataEscapedEndTagOpen,
    ScriptDataEscapedEndTagName,
    ScriptDataDoubleEscapeStart,
    ScriptDataDoubleEscaped,
    ScriptDataDoubleEscapedDash,
    ScriptDataDoubleEscapedDashDash,
    ScriptDataDoubleEscapedLessThanSign,
    ScriptDataDoubleEscapeEnd,
    PlainText,
};

namespace {

using State = BodyTagReader::State;

// The elements whose text is not markup, and the state their text is read in.
struct ElementWithText {
    QStringView name;
    State state;
};

constexpr std::array<ElementWithText, 9> elementsWithText = {{
    {u"style", State::RawText},
    {u"xmp", State::RawText},
    {u"iframe", State::RawText},
    {u"noembed", State::RawText},
    {u"noframes", State::RawText},
    {u"title", State::RawText},     // RCDATA, whose references do not matter here
    {u"textarea", State::RawText},  // RCDATA too
    {u"script", State::ScriptData},
    {u"plaintext", State::PlainText},
}};

constexpr QStringView script = u"script";

bool IsSpace(char16_t c)
{
    // A CR is a line end, which the tokenizer sees as LF.
    return IsAsciiWhitespace(c);
}

bool EndsEndTagName(char16_t c)
{
    return IsSpace(c) || c == u'/' || c == u'>';
}

// A set of ASCII characters that end something: white space and extra.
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

// The position of the first character of piece from from on that is one of
// delimiters, or the end of piece. Names and values can be as long as the
// page, so this is a plain loop over the characters.
qsizetype FindDelimiter(QStringView piece, qsizetype from, const Delimiters& delimiters)
{
    return std::find_if(piece.begin() + from, piece.end(),
                        [&](QChar c) { return c.unicode() < delimiters.size() && delimiters[c.unicode()]; })
        - piece.begin();
}

// The position of the first of the two characters a and b in piece from
// from on, or the end of piece.
qsizetype FindEither(QStringView piece, qsizetype from, char16_t a, char16_t b)
{
    return std::find_if(piece.begin() + from, piece.end(), [&](QChar c) { return c == a || c == b; }) - piece.begin();
}

}  // namespace

BodyTagReader::BodyTagReader(std::optional<qsizetype> valueLimit)
    : valueLimit_(valueLimit), state_(State::Data), stateAfterTag_(State::Data)
{
}

bool BodyTagReader::AtTextToTheEnd() const
{
    return state_ == State::PlainText;
}

void BodyTagReader::Read(QStringView piece)
{
    qsizetype at = 0;
    const qsizetype end = piece.size();
    // Each step either consumes the character at "at" or moves to a state
    // that reads it again.
    while (at < end) {
        const char16_t c = piece[at].unicode();
        switch (state_) {
        case State::Data: {
            const qsizetype open = piece.indexOf(u'<', at);
            if (open < 0) {
                at = end;
                break;
            }
            at = open + 1;
            state_ = State::TagOpen;
            break;
        }
        case State::TagOpen:
            if (c == u'!') {
                ++at;
                state_ = State::MarkupDeclarationOpen;
            } else if (c == u'/') {
                ++at;
                state_ = State::EndTagOpen;
            } else if (IsAsciiAlpha(c)) {
                StartTag(false);
                state_ = State::TagName;
            } else if (c == u'?') {
                state_ = State::BogusComment;
            } else {
                state_ = State::Data;
            }
            break;
        case State::EndTagOpen:
            if (IsAsciiAlpha(c)) {
                StartTag(true);
                state_ = State::TagName;
            } else if (c == u'>') {
                ++at;
                state_ = State::Data;
            } else {
                state_ = State::BogusComment;
            }
            break;
        case State::TagName: {
            const qsizetype stop = FindDelimiter(piece, at, endOfTagName);
            AppendToName(piece.sliced(at, stop - at));
            at = stop;
            if (stop == end)
                break;
            ++at;
            EndTagName();
            if (IsSpace(piece[stop].unicode()))
                state_ = State::BeforeAttributeName;
            else if (piece[stop] == u'/')
                state_ = State::SelfClosingStartTag;
            else
                EmitTag();
            break;
        }
        case State::BeforeAttributeName:
            if (IsSpace(c)) {
                ++at;
            } else if (c == u'/' || c == u'>') {
                state_ = State::AfterAttributeName;
            } else {
                // A name may begin with "=", though never go on with one.
                StartAttribute();
                AppendToName(piece.sliced(at, 1));
                ++at;
                state_ = State::AttributeName;
            }
            break;
        case State::AttributeName: {
            const qsizetype stop = FindDelimiter(piece, at, endOfAttributeName);
            AppendToName(piece.sliced(at, stop - at));
            at = stop;
            if (stop == end)
                break;
            EndAttributeName();
            if (piece[stop] == u'=') {
                ++at;
                state_ = State::BeforeAttributeValue;
            } else {
                state_ = State::AfterAttributeName;
            }
            break;
        }
        case State::AfterAttributeName:
            if (IsSpace(c)) {
                ++at;
            } else if (c == u'/') {
                ++at;
                state_ = State::SelfClosingStartTag;
            } else if (c == u'=') {
                ++at;
                state_ = State::BeforeAttributeValue;
            } else if (c == u'>') {
                ++at;
                EmitTag();
            } else {
                StartAttribute();
                state_ = State::AttributeName;
            }
            break;
        case State::BeforeAttributeValue:
            if (IsSpace(c)) {
                ++at;
            } else if (c == u'"' || c == u'\'') {
                ++at;
                quote_ = c;
                state_ = State::AttributeValueQuoted;
            } else if (c == u'>') {
                ++at;
                EmitTag();
            } else {
                state_ = State::AttributeValueUnquoted;
            }
            break;
        case State::AttributeValueQuoted: {
            const qsizetype close = piece.indexOf(QChar(quote_), at);
            AppendToValue(piece.sliced(at, (close < 0 ? end : close) - at));
            at = close < 0 ? end : close + 1;
            if (close >= 0)
                state_ = State::AfterAttributeValueQuoted;
            break;
        }
        case State::AttributeValueUnquoted: {
            const qsizetype stop = FindDelimiter(piece, at, endOfUnquotedValue);
            AppendToValue(piece.sliced(at, stop - at));
            at = stop;
            if (stop < end) {
                ++at;
                if (piece[stop] == u'>')
                    EmitTag();
                else
                    state_ = State::BeforeAttributeName;
            }
            break;
        }
        case State::AfterAttributeValueQuoted:
            if (IsSpace(c)) {
                ++at;
                state_ = State::BeforeAttributeName;
            } else if (c == u'/') {
                ++at;
                state_ = State::SelfClosingStartTag;
            } else if (c == u'>') {
                ++at;
                EmitTag();
            } else {
                state_ = State::BeforeAttributeName;
            }
            break;
        case State::SelfClosingStartTag:
            if (c == u'>') {
                ++at;
                EmitTag();
            } else {
                state_ = State::BeforeAttributeName;
            }
            break;
        case State::MarkupDeclarationOpen:
        case State::MarkupDeclarationOpenDash:
            // Only "<!--" starts a comment that the next ">" may not end.
            if (c == u'-') {
                ++at;
                state_ = state_ == State::MarkupDeclarationOpen ? State::MarkupDeclarationOpenDash
                                                                : State::CommentStart;
            } else {
                state_ = State::BogusComment;
            }
            break;
        case State::BogusComment: {
            const qsizetype close = piece.indexOf(u'>', at);
            at = close < 0 ? end : close + 1;
            if (close >= 0)
                state_ = State::Data;
            break;
        }
        case State::CommentStart:
        case State::CommentStartDash:
            if (c == u'-') {
                ++at;
                state_ = state_ == State::CommentStart ? State::CommentStartDash : State::CommentEnd;
            } else if (c == u'>') {
                ++at;
                state_ = State::Data;
            } else {
                state_ = State::Comment;
            }
            break;
        case State::Comment: {
            const qsizetype dash = piece.indexOf(u'-', at);
            at = dash < 0 ? end : dash + 1;
            if (dash >= 0)
                state_ = State::CommentEndDash;
            break;
        }
        case State::CommentEndDash:
            if (c == u'-') {
                ++at;
                state_ = State::CommentEnd;
            } else {
                state_ = State::Comment;
            }
            break;
        case State::CommentEnd:
            if (c == u'>') {
                ++at;
                state_ = State::Data;
            } else if (c == u'!') {
                ++at;
                state_ = State::CommentEndBang;
            } else if (c == u'-') {
                ++at;
            } else {
                state_ = State::Comment;
            }
            break;
        case State::CommentEndBang:
            if (c == u'-') {
                ++at;
                state_ = State::CommentEndDash;
            } else if (c == u'>') {
                ++at;
                state_ = State::Data;
            } else {
                state_ = State::Comment;
            }
            break;
        case State::RawText:
        case State::ScriptData: {
            const qsizetype open = piece.indexOf(u'<', at);
            at = open < 0 ? end : open + 1;
            if (open >= 0)
                state_ = state_ == State::RawText ? State::RawTextLessThanSign : State::ScriptDataLessThanSign;
            break;
        }
        case State::RawTextLessThanSign:
            if (c == u'/') {
                ++at;
                nameLength_ = 0;
                state_ = State::RawTextEndTagOpen;
            } else {
                state_ = State::RawText;
            }
            break;
        case State::ScriptDataLessThanSign:
            if (c == u'/') {
                ++at;
                nameLength_ = 0;
                state_ = State::ScriptDataEndTagOpen;
            } else if (c == u'!') {
                ++at;
                state_ = State::ScriptDataEscapeStart;
            } else {
                state_ = State::ScriptData;
            }
            break;
        case State::RawTextEndTagOpen:
        case State::ScriptDataEndTagOpen:
        case State::ScriptDataEscapedEndTagOpen: {
            const bool letter = IsAsciiAlpha(c);
            switch (state_) {
            case State::RawTextEndTagOpen:
                state_ = letter ? State::RawTextEndTagName : State::RawText;
                break;
            case State::ScriptDataEndTagOpen:
                state_ = letter ? State::ScriptDataEndTagName : State::ScriptData;
                break;
            default:
                state_ = letter ? State::ScriptDataEscapedEndTagName : State::ScriptDataEscaped;
                break;
            }
            break;
        }
        case State::RawTextEndTagName:
        case State::ScriptDataEndTagName:
        case State::ScriptDataEscapedEndTagName:
            if (IsAsciiAlpha(c)) {
                AppendToName(piece.sliced(at, 1));
                ++at;
            } else if (EndsEndTagName(c) && NameIs(state_ == State::RawTextEndTagName ? textElement_ : script)) {
                // The element's own end tag, whose attributes are read like
                // any tag's.
                StartTag(true);
                ++at;
                if (IsSpace(c))
                    state_ = State::BeforeAttributeName;
                else if (c == u'/')
                    state_ = State::SelfClosingStartTag;
                else
                    EmitTag();
            } else {
                state_ = state_ == State::RawTextEndTagName ? State::RawText
                    : state_ == State::ScriptDataEndTagName ? State::ScriptData
                                                            : State::ScriptDataEscaped;
            }
            break;
        case State::ScriptDataEscapeStart:
        case State::ScriptDataEscapeStartDash:
            if (c == u'-') {
                ++at;
                state_ = state_ == State::ScriptDataEscapeStart ? State::ScriptDataEscapeStartDash
                                                                : State::ScriptDataEscapedDashDash;
            } else {
                state_ = State::ScriptData;
            }
            break;
        case State::ScriptDataEscaped:
        case State::ScriptDataDoubleEscaped: {
            const bool doubly = state_ == State::ScriptDataDoubleEscaped;
            const qsizetype stop = FindEither(piece, at, u'-', u'<');
            at = stop;
            if (stop < end) {
                ++at;
                if (piece[stop] == u'-')
                    state_ = doubly ? State::ScriptDataDoubleEscapedDash : State::ScriptDataEscapedDash;
                else
                    state_ = doubly ? State::ScriptDataDoubleEscapedLessThanSign : State::ScriptDataEscapedLessThanSign;
            }
            break;
        }
        case State::ScriptDataEscapedDash:
        case State::ScriptDataEscapedDashDash:
        case State::ScriptDataDoubleEscapedDash:
        case State::ScriptDataDoubleEscapedDashDash: {
            const bool doubly = state_ == State::ScriptDataDoubleEscapedDash
                || state_ == State::ScriptDataDoubleEscapedDashDash;
            ++at;
            if (c == u'-')
                state_ = doubly ? State::ScriptDataDoubleEscapedDashDash : State::ScriptDataEscapedDashDash;
            else if (c == u'<')
                state_ = doubly ? State::ScriptDataDoubleEscapedLessThanSign : State::ScriptDataEscapedLessThanSign;
            else if (c == u'>'
                     && (state_ == State::ScriptDataEscapedDashDash
                         || state_ == State::ScriptDataDoubleEscapedDashDash))
                state_ = State::ScriptData;
            else
                state_ = doubly ? State::ScriptDataDoubleEscaped : State::ScriptDataEscaped;
            break;
        }
        case State::ScriptDataEscapedLessThanSign:
            nameLength_ = 0;
            if (c == u'/') {
                ++at;
                state_ = State::ScriptDataEscapedEndTagOpen;
            } else if (IsAsciiAlpha(c)) {
                state_ = State::ScriptDataDoubleEscapeStart;
            } else {
                state_ = State::ScriptDataEscaped;
            }
            break;
        case State::ScriptDataDoubleEscapedLessThanSign:
            if (c == u'/') {
                ++at;
                nameLength_ = 0;
                state_ = State::ScriptDataDoubleEscapeEnd;
            } else {
                state_ = State::ScriptDataDoubleEscaped;
            }
            break;
        case State::ScriptDataDoubleEscapeStart:
        case State::ScriptDataDoubleEscapeEnd: {
            const bool starting = state_ == State::ScriptDataDoubleEscapeStart;
            if (IsAsciiAlpha(c)) {
                AppendToName(piece.sliced(at, 1));
                ++at;
            } else if (EndsEndTagName(c)) {
                ++at;
                // "<script" escapes "</script>" and "</script" ends that.
                state_ = NameIs(script) == starting ? State::ScriptDataDoubleEscaped : State::ScriptDataEscaped;
            } else {
                state_ = starting ? State::ScriptDataEscaped : State::ScriptDataDoubleEscaped;
            }
            break;
        }
        case State::PlainText:
            at = end;
            break;
        }
    }
}

void BodyTagReader::AppendToName(QStringView characters)
{
    // A name longer than the buffer matches none of the short ones, so only
    // its first letters are kept and its length is counted up to one more.
    for (const QChar c : characters.first(std::min(characters.size(), qsizetype(name_.size()) + 1 - nameLength_))) {
        if (nameLength_ < qsizetype(name_.size()))
            name_[nameLength_] = AsciiLower(c.unicode());
        ++nameLength_;
    }
}

bool BodyTagReader::NameIs(QStringView lowerName) const
{
    return nameLength_ == lowerName.size()
        && std::equal(lowerName.begin(), lowerName.end(), name_.begin(),
                      [](QChar a, char16_t b) { return a.unicode() == b; });
}

void BodyTagReader::StartTag(bool endTag)
{
    endTag_ = endTag;
    bodyTag_ = false;
    nameLength_ = 0;
    valueCategory_ = -1;
}

void BodyTagReader::EndTagName()
{
    if (endTag_)
        return;
    bodyTag_ = NameIs(u"body");
    if (bodyTag_) {
        tagValues_ = {};
        tagValueTooLong_ = {};
    }
    const auto element = std::find_if(elementsWithText.begin(), elementsWithText.end(),
                                      [&](const ElementWithText& e) { return NameIs(e.name); });
    textElement_ = element != elementsWithText.end() ? element->name : QStringView();
    stateAfterTag_ = element != elementsWithText.end() ? element->state : State::Data;
}

void BodyTagReader::StartAttribute()
{
    nameLength_ = 0;
    valueCategory_ = -1;
}

void BodyTagReader::EndAttributeName()
{
    if (!bodyTag_)
        return;
    for (int category = 0; category < CategoryCount; ++category) {
        if (NameIs(attributeNames[category]) && !tagValues_[category]) {
            tagValues_[category] = QString();
            valueCategory_ = category;
        }
    }
}

void BodyTagReader::AppendToValue(QStringView characters)
{
    if (valueCategory_ < 0 || characters.isEmpty())
        return;
    QString& value = *tagValues_[valueCategory_];
    if (valueLimit_ && value.size() + characters.size() > *valueLimit_)
        tagValueTooLong_[valueCategory_] = true;
    else
        value += characters;
}

void BodyTagReader::EmitTag()
{
    valueCategory_ = -1;
    state_ = State::Data;
    if (endTag_)
        return;
    if (bodyTag_) {
        for (int category = 0; category < CategoryCount; ++category) {
            if (values_[category] || !tagValues_[category])
                continue;
            if (tagValueTooLong_[category]) {
                incomplete_ = true;
                continue;
            }
            QString& value = *tagValues_[category];
            value.truncate(DecodeAttributeValue(value.data(), value.size()));
            values_[category] = std::move(value);
        }
    }
    state_ = stateAfterTag_;
}

PageColourTexts ReadBodyColours(QStringView page)
{
    BodyTagReader reader;
    reader.Read(page);
    return reader.Values();
}

}  // namespace tavelin
