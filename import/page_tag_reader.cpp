#include "import/page_tag_reader.h"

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
// The states come in families, each read by one method, and each family's
// states stand together, first to last.
enum class PageTagReader::State {
    // ReadTag
    Data,
    TagOpen,
    EndTagOpen,
    TagName,
    SelfClosingStartTag,
    // ReadAttribute
    BeforeAttributeName,
    AttributeName,
    AfterAttributeName,
    BeforeAttributeValue,
    AttributeValueQuoted,
    AttributeValueUnquoted,
    AfterAttributeValueQuoted,
    // ReadComment
    MarkupDeclarationOpen,
    MarkupDeclarationOpenDash,
    BogusComment,
    CommentStart,
    CommentStartDash,
    Comment,
    CommentEndDash,
    CommentEnd,
    CommentEndBang,
    // ReadRawText
    RawText,
    RawTextLessThanSign,
    RawTextEndTagOpen,
    RawTextEndTagName,
    PlainText,
    // ReadScript
    ScriptData,
    ScriptDataLessThanSign,
    ScriptDataEndTagOpen,
    ScriptDataEndTagName,
    ScriptDataEscapeStart,
    ScriptDataEscapeStartDash,
    // ReadEscapedScript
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
};

namespace {

using State = PageTagReader::State;

constexpr QStringView script = u"script";
constexpr QStringView style = u"style";

// The tags the reader tells apart: those whose attributes or text count,
// and those whose text is not markup, with the state it is read in.
struct KnownTag {
    QStringView name;
    TagKind kind;
    State textState;  // Data when the text is markup
};

constexpr std::array<KnownTag, 15> knownTags = {{
    {u"html", TagKind::Html, State::Data},
    {u"body", TagKind::Body, State::Data},
    {u"link", TagKind::Link, State::Data},
    {u"meta", TagKind::Meta, State::Data},
    {u"base", TagKind::Base, State::Data},
    {u"template", TagKind::Template, State::Data},
    {style, TagKind::Style, State::RawText},
    {u"xmp", TagKind::Other, State::RawText},
    {u"iframe", TagKind::Other, State::RawText},
    {u"noembed", TagKind::Other, State::RawText},
    {u"noframes", TagKind::Other, State::RawText},
    {u"title", TagKind::Other, State::RawText},     // RCDATA, whose references do not matter here
    {u"textarea", TagKind::Other, State::RawText},  // RCDATA too
    {script, TagKind::Other, State::ScriptData},
    {u"plaintext", TagKind::Other, State::PlainText},
}};

// Attribute names longer than this are kept by no one: no selector or
// colour rule asks for one.
constexpr qsizetype maxAttributeName = 256;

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

PageTagReader::PageTagReader(std::optional<qsizetype> valueLimit)
    : state_(State::Data), stateAfterTag_(State::Data), collector_(valueLimit)
{
}

bool PageTagReader::AtTextToTheEnd() const
{
    return state_ == State::PlainText;
}

// Steps with one family's method while the state stays in that family,
// the states first to last.
template <qsizetype (PageTagReader::*step)(QStringView, qsizetype), PageTagReader::State first,
          PageTagReader::State last>
qsizetype PageTagReader::ReadWhile(QStringView piece, qsizetype at)
{
    do
        at = (this->*step)(piece, at);
    while (at < piece.size() && state_ >= first && state_ <= last);
    return at;
}

void PageTagReader::Read(QStringView piece)
{
    // Each step either consumes characters from "at" on or moves to a state
    // that reads the character at "at" again. A family's method goes on
    // stepping while the state stays in its family, which is most of the
    // time: a tag's name, a comment, a script's text.
    qsizetype at = 0;
    while (at < piece.size()) {
        if (state_ <= State::SelfClosingStartTag)
            at = ReadWhile<&PageTagReader::ReadTag, State::Data, State::SelfClosingStartTag>(piece, at);
        else if (state_ <= State::AfterAttributeValueQuoted)
            at = ReadWhile<&PageTagReader::ReadAttribute, State::BeforeAttributeName, State::AfterAttributeValueQuoted>(
                piece, at);
        else if (state_ <= State::CommentEndBang)
            at = ReadWhile<&PageTagReader::ReadComment, State::MarkupDeclarationOpen, State::CommentEndBang>(piece, at);
        else if (state_ <= State::PlainText)
            at = ReadWhile<&PageTagReader::ReadRawTextKeepingStyle, State::RawText, State::PlainText>(piece, at);
        else if (state_ <= State::ScriptDataEscapeStartDash)
            at = ReadWhile<&PageTagReader::ReadScript, State::ScriptData, State::ScriptDataEscapeStartDash>(piece, at);
        else
            at = ReadWhile<&PageTagReader::ReadEscapedScript, State::ScriptDataEscaped,
                           State::ScriptDataDoubleEscapeEnd>(piece, at);
    }
}

// Text and the start of tags: data, a tag's opening and its name.
[[gnu::always_inline]] inline qsizetype PageTagReader::ReadTag(QStringView piece, qsizetype at)
{
    const char16_t c = piece[at].unicode();
    switch (state_) {
    case State::Data: {
        const qsizetype open = piece.indexOf(u'<', at);
        if (!collector_.ModeDecided())
            collector_.NoteText(piece.sliced(at, (open < 0 ? piece.size() : open) - at));
        if (open < 0)
            return piece.size();
        state_ = State::TagOpen;
        return open + 1;
    }
    case State::TagOpen:
        if (c == u'!') {
            state_ = State::MarkupDeclarationOpen;
            return at + 1;
        }
        if (c == u'/') {
            state_ = State::EndTagOpen;
            return at + 1;
        }
        if (IsAsciiAlpha(c)) {
            StartTag(false);
            state_ = State::TagName;
        } else {
            state_ = c == u'?' ? State::BogusComment : State::Data;
        }
        return at;
    case State::EndTagOpen:
        if (IsAsciiAlpha(c)) {
            StartTag(true);
            state_ = State::TagName;
            return at;
        }
        if (c == u'>') {
            state_ = State::Data;
            return at + 1;
        }
        state_ = State::BogusComment;
        return at;
    case State::TagName: {
        const qsizetype stop = FindDelimiter(piece, at, endOfTagName);
        AppendToName(piece.sliced(at, stop - at));
        if (stop == piece.size())
            return stop;
        EndTagName();
        if (IsSpace(piece[stop].unicode()))
            state_ = State::BeforeAttributeName;
        else if (piece[stop] == u'/')
            state_ = State::SelfClosingStartTag;
        else
            EmitTag();
        return stop + 1;
    }
    default:  // SelfClosingStartTag
        if (c == u'>') {
            EmitTag();
            return at + 1;
        }
        state_ = State::BeforeAttributeName;
        return at;
    }
}

// A tag's attributes: names, values and what lies between them.
[[gnu::always_inline]] inline qsizetype PageTagReader::ReadAttribute(QStringView piece, qsizetype at)
{
    const char16_t c = piece[at].unicode();
    switch (state_) {
    case State::BeforeAttributeName:
        if (IsSpace(c))
            return at + 1;
        if (c == u'/' || c == u'>') {
            state_ = State::AfterAttributeName;
            return at;
        }
        // A name may begin with "=", though never go on with one.
        StartAttribute();
        AppendToAttributeName(piece.sliced(at, 1));
        state_ = State::AttributeName;
        return at + 1;
    case State::AttributeName: {
        const qsizetype stop = FindDelimiter(piece, at, endOfAttributeName);
        AppendToAttributeName(piece.sliced(at, stop - at));
        if (stop == piece.size())
            return stop;
        EndAttributeName();
        if (piece[stop] == u'=') {
            state_ = State::BeforeAttributeValue;
            return stop + 1;
        }
        state_ = State::AfterAttributeName;
        return stop;
    }
    case State::AfterAttributeName:
        if (IsSpace(c))
            return at + 1;
        if (c == u'/')
            state_ = State::SelfClosingStartTag;
        else if (c == u'=')
            state_ = State::BeforeAttributeValue;
        else if (c == u'>')
            EmitTag();
        else {
            StartAttribute();
            state_ = State::AttributeName;
            return at;
        }
        return at + 1;
    case State::BeforeAttributeValue:
        if (IsSpace(c))
            return at + 1;
        if (c == u'"' || c == u'\'') {
            quote_ = c;
            state_ = State::AttributeValueQuoted;
            return at + 1;
        }
        if (c == u'>') {
            EmitTag();
            return at + 1;
        }
        state_ = State::AttributeValueUnquoted;
        return at;
    default:
        return ReadAttributeValue(piece, at);
    }
}

// An attribute's value, quoted or not, and what may follow a quoted one.
[[gnu::always_inline]] inline qsizetype PageTagReader::ReadAttributeValue(QStringView piece, qsizetype at)
{
    const char16_t c = piece[at].unicode();
    switch (state_) {
    case State::AttributeValueQuoted: {
        const qsizetype close = piece.indexOf(QChar(quote_), at);
        AppendToValue(piece.sliced(at, (close < 0 ? piece.size() : close) - at));
        if (close < 0)
            return piece.size();
        state_ = State::AfterAttributeValueQuoted;
        return close + 1;
    }
    case State::AttributeValueUnquoted: {
        const qsizetype stop = FindDelimiter(piece, at, endOfUnquotedValue);
        AppendToValue(piece.sliced(at, stop - at));
        if (stop == piece.size())
            return stop;
        if (piece[stop] == u'>')
            EmitTag();
        else
            state_ = State::BeforeAttributeName;
        return stop + 1;
    }
    default:  // AfterAttributeValueQuoted
        if (IsSpace(c)) {
            state_ = State::BeforeAttributeName;
            return at + 1;
        }
        if (c == u'/') {
            state_ = State::SelfClosingStartTag;
            return at + 1;
        }
        if (c == u'>') {
            EmitTag();
            return at + 1;
        }
        state_ = State::BeforeAttributeName;
        return at;
    }
}

// Comments, and the bogus comments that doctypes, CDATA sections and
// processing instructions are read as.
[[gnu::always_inline]] inline qsizetype PageTagReader::ReadComment(QStringView piece, qsizetype at)
{
    const char16_t c = piece[at].unicode();
    switch (state_) {
    case State::MarkupDeclarationOpen:
    case State::MarkupDeclarationOpenDash:
        // Only "<!--" starts a comment that the next ">" may not end.
        if (c != u'-') {
            state_ = State::BogusComment;
            return at;
        }
        state_ = state_ == State::MarkupDeclarationOpen ? State::MarkupDeclarationOpenDash : State::CommentStart;
        return at + 1;
    case State::BogusComment: {
        const qsizetype close = piece.indexOf(u'>', at);
        if (!collector_.ModeDecided())
            collector_.AppendToBogusComment(piece.sliced(at, (close < 0 ? piece.size() : close) - at));
        if (close < 0)
            return piece.size();
        collector_.EndBogusComment();
        state_ = State::Data;
        return close + 1;
    }
    case State::CommentStart:
    case State::CommentStartDash:
        if (c == u'-') {
            state_ = state_ == State::CommentStart ? State::CommentStartDash : State::CommentEnd;
            return at + 1;
        }
        if (c == u'>') {
            state_ = State::Data;
            return at + 1;
        }
        state_ = State::Comment;
        return at;
    case State::Comment: {
        const qsizetype dash = piece.indexOf(u'-', at);
        if (dash < 0)
            return piece.size();
        state_ = State::CommentEndDash;
        return dash + 1;
    }
    default:
        return ReadCommentEnd(piece, at);
    }
}

// The dashes, "!" and ">" that may end a comment.
[[gnu::always_inline]] inline qsizetype PageTagReader::ReadCommentEnd(QStringView piece, qsizetype at)
{
    const char16_t c = piece[at].unicode();
    switch (state_) {
    case State::CommentEndDash:
        if (c != u'-') {
            state_ = State::Comment;
            return at;
        }
        state_ = State::CommentEnd;
        return at + 1;
    case State::CommentEnd:
        if (c == u'>')
            state_ = State::Data;
        else if (c == u'!')
            state_ = State::CommentEndBang;
        else if (c != u'-') {
            state_ = State::Comment;
            return at;
        }
        return at + 1;
    default:  // CommentEndBang
        if (c == u'-')
            state_ = State::CommentEndDash;
        else if (c == u'>')
            state_ = State::Data;
        else {
            state_ = State::Comment;
            return at;
        }
        return at + 1;
    }
}

// The text of elements whose text is not markup (style, title, textarea,
// ...), which only their own end tag ends, and that of plaintext, which
// nothing ends.
[[gnu::always_inline]] inline qsizetype PageTagReader::ReadRawText(QStringView piece, qsizetype at)
{
    const char16_t c = piece[at].unicode();
    switch (state_) {
    case State::RawText: {
        const qsizetype open = piece.indexOf(u'<', at);
        if (open < 0)
            return piece.size();
        state_ = State::RawTextLessThanSign;
        return open + 1;
    }
    case State::RawTextLessThanSign:
        if (c != u'/') {
            state_ = State::RawText;
            return at;
        }
        nameLength_ = 0;
        state_ = State::RawTextEndTagOpen;
        return at + 1;
    case State::RawTextEndTagOpen:
        state_ = IsAsciiAlpha(c) ? State::RawTextEndTagName : State::RawText;
        return at;
    case State::RawTextEndTagName:
        return ReadEndTagNameInText(piece, at, textElement_, State::RawText);
    default:  // PlainText
        return piece.size();
    }
}

// The name of what may be the end tag of the element whose text is being
// read: a name other than the element's, or one that does not end where an
// end tag's name may end, goes back to being text, read in textState.
[[gnu::always_inline]] inline qsizetype PageTagReader::ReadEndTagNameInText(QStringView piece, qsizetype at,
                                                                            QStringView element, State textState)
{
    const char16_t c = piece[at].unicode();
    if (IsAsciiAlpha(c))
        return AppendLettersToName(piece, at);
    if (!EndsEndTagName(c) || !NameIs(element)) {
        state_ = textState;
        return at;
    }
    // The element's own end tag, whose attributes are read like any tag's.
    if (element == style)
        collector_.EndStyleText();
    StartTag(true);
    collector_.BeginTag(element == style ? TagKind::Style : TagKind::Other, true);
    if (IsSpace(c))
        state_ = State::BeforeAttributeName;
    else if (c == u'/')
        state_ = State::SelfClosingStartTag;
    else
        EmitTag();
    return at + 1;
}

// A script's text up to the "<!--" that escapes it.
[[gnu::always_inline]] inline qsizetype PageTagReader::ReadScript(QStringView piece, qsizetype at)
{
    const char16_t c = piece[at].unicode();
    switch (state_) {
    case State::ScriptData: {
        const qsizetype open = piece.indexOf(u'<', at);
        if (open < 0)
            return piece.size();
        state_ = State::ScriptDataLessThanSign;
        return open + 1;
    }
    case State::ScriptDataLessThanSign:
        if (c == u'/') {
            nameLength_ = 0;
            state_ = State::ScriptDataEndTagOpen;
            return at + 1;
        }
        if (c == u'!') {
            state_ = State::ScriptDataEscapeStart;
            return at + 1;
        }
        state_ = State::ScriptData;
        return at;
    case State::ScriptDataEndTagOpen:
        state_ = IsAsciiAlpha(c) ? State::ScriptDataEndTagName : State::ScriptData;
        return at;
    case State::ScriptDataEndTagName:
        return ReadEndTagNameInText(piece, at, script, State::ScriptData);
    default:  // ScriptDataEscapeStart, ScriptDataEscapeStartDash
        if (c != u'-') {
            state_ = State::ScriptData;
            return at;
        }
        state_ = state_ == State::ScriptDataEscapeStart ? State::ScriptDataEscapeStartDash
                                                        : State::ScriptDataEscapedDashDash;
        return at + 1;
    }
}

// A script's text after "<!--", where "<script" hides the "</script>" that
// would otherwise end it, until a "</script" in turn.
[[gnu::always_inline]] inline qsizetype PageTagReader::ReadEscapedScript(QStringView piece, qsizetype at)
{
    const char16_t c = piece[at].unicode();
    switch (state_) {
    case State::ScriptDataEscaped:
    case State::ScriptDataDoubleEscaped: {
        const bool doubly = state_ == State::ScriptDataDoubleEscaped;
        const qsizetype stop = FindEither(piece, at, u'-', u'<');
        if (stop == piece.size())
            return stop;
        if (piece[stop] == u'-')
            state_ = doubly ? State::ScriptDataDoubleEscapedDash : State::ScriptDataEscapedDash;
        else
            state_ = doubly ? State::ScriptDataDoubleEscapedLessThanSign : State::ScriptDataEscapedLessThanSign;
        return stop + 1;
    }
    case State::ScriptDataEscapedDash:
    case State::ScriptDataEscapedDashDash:
    case State::ScriptDataDoubleEscapedDash:
    case State::ScriptDataDoubleEscapedDashDash:
        ReadEscapedScriptDash(c);
        return at + 1;
    case State::ScriptDataEscapedEndTagOpen:
        state_ = IsAsciiAlpha(c) ? State::ScriptDataEscapedEndTagName : State::ScriptDataEscaped;
        return at;
    case State::ScriptDataEscapedEndTagName:
        return ReadEndTagNameInText(piece, at, script, State::ScriptDataEscaped);
    default:
        return ReadScriptEscapeChange(piece, at);
    }
}

// The character after a dash in an escaped script, which c is.
[[gnu::always_inline]] inline void PageTagReader::ReadEscapedScriptDash(char16_t c)
{
    const bool doubly = state_ == State::ScriptDataDoubleEscapedDash
        || state_ == State::ScriptDataDoubleEscapedDashDash;
    const bool dashDash = state_ == State::ScriptDataEscapedDashDash
        || state_ == State::ScriptDataDoubleEscapedDashDash;
    if (c == u'-')
        state_ = doubly ? State::ScriptDataDoubleEscapedDashDash : State::ScriptDataEscapedDashDash;
    else if (c == u'<')
        state_ = doubly ? State::ScriptDataDoubleEscapedLessThanSign : State::ScriptDataEscapedLessThanSign;
    else if (c == u'>' && dashDash)
        state_ = State::ScriptData;
    else
        state_ = doubly ? State::ScriptDataDoubleEscaped : State::ScriptDataEscaped;
}

// What follows "<" in an escaped script: "</script" or "<script", which
// end and begin the double escape, or an end tag.
[[gnu::always_inline]] inline qsizetype PageTagReader::ReadScriptEscapeChange(QStringView piece, qsizetype at)
{
    const char16_t c = piece[at].unicode();
    switch (state_) {
    case State::ScriptDataEscapedLessThanSign:
        nameLength_ = 0;
        if (c == u'/') {
            state_ = State::ScriptDataEscapedEndTagOpen;
            return at + 1;
        }
        state_ = IsAsciiAlpha(c) ? State::ScriptDataDoubleEscapeStart : State::ScriptDataEscaped;
        return at;
    case State::ScriptDataDoubleEscapedLessThanSign:
        if (c != u'/') {
            state_ = State::ScriptDataDoubleEscaped;
            return at;
        }
        nameLength_ = 0;
        state_ = State::ScriptDataDoubleEscapeEnd;
        return at + 1;
    default: {  // ScriptDataDoubleEscapeStart, ScriptDataDoubleEscapeEnd
        const bool starting = state_ == State::ScriptDataDoubleEscapeStart;
        if (IsAsciiAlpha(c))
            return AppendLettersToName(piece, at);
        if (!EndsEndTagName(c)) {
            state_ = starting ? State::ScriptDataEscaped : State::ScriptDataDoubleEscaped;
            return at;
        }
        // "<script" escapes "</script>" and "</script" ends that.
        state_ = NameIs(script) == starting ? State::ScriptDataDoubleEscaped : State::ScriptDataEscaped;
        return at + 1;
    }
    }
}

void PageTagReader::AppendToName(QStringView characters)
{
    // A name longer than the buffer matches none of the short ones, so only
    // its first letters are kept and its length is counted up to one more.
    for (const QChar c : characters.first(std::min(characters.size(), qsizetype(name_.size()) + 1 - nameLength_))) {
        if (nameLength_ < qsizetype(name_.size()))
            name_[nameLength_] = AsciiLower(c.unicode());
        ++nameLength_;
    }
}

// The letters from at on, which go on a name that only letters make; gives
// the position after them.
qsizetype PageTagReader::AppendLettersToName(QStringView piece, qsizetype at)
{
    const qsizetype stop = std::find_if(piece.begin() + at, piece.end(),
                                        [](QChar c) { return !IsAsciiAlpha(c.unicode()); })
        - piece.begin();
    AppendToName(piece.sliced(at, stop - at));
    return stop;
}

void PageTagReader::StartTag(bool endTag)
{
    endTag_ = endTag;
    nameLength_ = 0;
}

void PageTagReader::EndTagName()
{
    const auto known = std::find_if(knownTags.begin(), knownTags.end(),
                                    [&](const KnownTag& tag) { return NameIs(tag.name); });
    const bool isKnown = known != knownTags.end();
    collector_.BeginTag(isKnown ? known->kind : TagKind::Other, endTag_);
    if (endTag_)
        return;
    const bool hasText = isKnown && known->textState != State::Data;
    textElement_ = hasText ? known->name : QStringView();
    stateAfterTag_ = hasText ? known->textState : State::Data;
}

void PageTagReader::StartAttribute()
{
    nameLength_ = 0;
}

// Only the first letters of a name are needed to tell tags and text
// elements apart, and most attribute names fit in them; the attributes that
// are kept need the whole name, which a longer one is copied out for.
void PageTagReader::AppendToAttributeName(QStringView characters)
{
    const qsizetype before = nameLength_;
    AppendToName(characters);
    if (!collector_.KeepsAttributes() || nameLength_ <= qsizetype(name_.size()))
        return;
    if (before <= qsizetype(name_.size()))
        attributeName_ = QStringView(name_.data(), before).toString();  // the name has just grown long
    else if (attributeName_.size() > maxAttributeName)
        return;
    const qsizetype from = attributeName_.size();
    attributeName_ += characters.first(std::min(characters.size(), maxAttributeName + 1 - from));
    std::transform(attributeName_.begin() + from, attributeName_.end(), attributeName_.begin() + from,
                   [](QChar c) { return QChar(AsciiLower(c.unicode())); });
}

void PageTagReader::EndAttributeName()
{
    if (!collector_.KeepsAttributes())
        return;
    if (nameLength_ <= qsizetype(name_.size()))
        collector_.BeginAttribute(QStringView(name_.data(), nameLength_));
    else if (attributeName_.size() <= maxAttributeName)
        collector_.BeginAttribute(attributeName_);
    else
        collector_.PassOverAttribute();
}

void PageTagReader::AppendToValue(QStringView characters)
{
    if (collector_.KeepsAttributes())
        collector_.AppendToValue(characters);
}

void PageTagReader::EmitTag()
{
    state_ = State::Data;
    collector_.EndTag();
    if (!endTag_)
        state_ = stateAfterTag_;
}

// The text of a style element is kept as it is read, up to the end tag,
// which the collector then takes off again.
[[gnu::always_inline]] inline qsizetype PageTagReader::ReadRawTextKeepingStyle(QStringView piece, qsizetype at)
{
    const bool keeping = collector_.CollectsStyleText();
    const qsizetype next = ReadRawText(piece, at);
    if (keeping && collector_.CollectsStyleText())
        collector_.AppendStyleText(piece.sliced(at, next - at));
    return next;
}

PageColourTexts ReadBodyColours(QStringView page)
{
    PageTagReader reader;
    reader.Read(page);
    return reader.Values();
}

}  // namespace tavelin
