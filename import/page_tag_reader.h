#pragma once

#include "core/page_colours.h"
#include "import/page_source_collector.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>
#include <optional>

namespace tavelin {

// Reads the tags of a page as a browser with scripting off builds its
// document from them, for what they say about the page's colours: the five
// colour attributes (bgcolor, text, link, alink, vlink) of the body, and
// what the page's style sheets need (see PageSourceCollector). The page's
// text comes in pieces, in order, which may split it anywhere.
//
// Tags are read as HTML's tokenizer reads them. Comments, bogus comments,
// doctypes, end tags and the text of script, style, title, textarea, xmp,
// noframes, noembed and iframe elements hide what they hold (a style
// element's text is kept as its style sheet), and plaintext hides the rest
// of the page. Attribute names are whole words in any letter case; values
// are quoted (and may then hold white space and ">") or unquoted, with line
// ends made LF, NUL made U+FFFD, and numeric character references and the
// named ones of ASCII characters decoded. Within a tag the first of two
// equal attributes counts, and across body tags the first value of each
// attribute, as a browser merges them into one body. A tag cut off by the
// end of the page counts for nothing.
class PageTagReader {
public:
    // The tokenizer's states, which only the reader itself knows.
    enum class State;

    // With a value limit, a value longer than that many characters is not
    // kept; a body that would take one leaves the reading incomplete.
    explicit PageTagReader(std::optional<qsizetype> valueLimit = std::nullopt);

    void Read(QStringView piece);

    // Whether the rest of the page is text that holds no tags (that of a
    // plaintext element), which need not be read.
    bool AtTextToTheEnd() const;

    // Whether the body took a value longer than the limit.
    bool Incomplete() const { return collector_.Incomplete(); }

    // The value of each colour attribute of the body, once the whole page
    // has been read. An attribute without a value, or with an empty one, is
    // set to the empty text.
    const PageColourTexts& Values() const { return collector_.ColourValues(); }

    // What the page gives its style sheets, once the whole page has been
    // read.
    PageSourceCollector& Collector() { return collector_; }

private:
    template <qsizetype (PageTagReader::*step)(QStringView, qsizetype), State first, State last>
    qsizetype ReadWhile(QStringView piece, qsizetype at);
    // Each reads from at on in one family of states and gives the position
    // of the first character it has not consumed.
    qsizetype ReadTag(QStringView piece, qsizetype at);
    qsizetype ReadAttribute(QStringView piece, qsizetype at);
    qsizetype ReadAttributeValue(QStringView piece, qsizetype at);
    qsizetype ReadComment(QStringView piece, qsizetype at);
    qsizetype ReadCommentEnd(QStringView piece, qsizetype at);
    qsizetype ReadRawText(QStringView piece, qsizetype at);
    qsizetype ReadRawTextKeepingStyle(QStringView piece, qsizetype at);
    qsizetype ReadEndTagNameInText(QStringView piece, qsizetype at, QStringView element, State textState);
    qsizetype ReadScript(QStringView piece, qsizetype at);
    qsizetype ReadEscapedScript(QStringView piece, qsizetype at);
    void ReadEscapedScriptDash(char16_t c);
    qsizetype ReadScriptEscapeChange(QStringView piece, qsizetype at);

    void StartTag(bool endTag);
    void EndTagName();
    void StartAttribute();
    void EndAttributeName();
    void AppendToAttributeName(QStringView characters);
    void AppendToValue(QStringView characters);
    void EmitTag();
    void AppendToName(QStringView characters);
    qsizetype AppendLettersToName(QStringView piece, qsizetype at);
    // Asked of every tag against every known name, so kept where it inlines.
    bool NameIs(QStringView lowerName) const
    {
        return nameLength_ == lowerName.size()
            && std::equal(lowerName.begin(), lowerName.end(), name_.begin(),
                          [](QChar a, char16_t b) { return a.unicode() == b; });
    }

    State state_;
    bool endTag_ = false;
    // The name being read: a tag's, an attribute's, or one that may end or
    // escape the text of an element. Only its first letters are kept, in
    // lower case, since only short names matter.
    std::array<char16_t, 10> name_{};
    qsizetype nameLength_ = 0;
    // The whole name of the attribute being read, in lower case, when the
    // tag's attributes are kept and the name is longer than name_ holds.
    QString attributeName_;
    // The element whose text follows the start tag being read, or is being
    // passed over, and the state its text is read in.
    QStringView textElement_;
    State stateAfterTag_;
    char16_t quote_ = 0;
    PageSourceCollector collector_;
};

// The colour attributes of the body of a page's decoded text.
PageColourTexts ReadBodyColours(QStringView page);

}  // namespace tavelin
