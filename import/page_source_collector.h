#pragma once

#include "core/page_colours.h"
#include "import/css/style_sheet_decoding.h"
#include "import/page_style_sources.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace tavelin {

// The tags whose start tags the page reader tells apart; all others are Other.
enum class TagKind { Html, Body, Style, Link, Meta, Base, Template, Other };

// Keeps what the tags of a page say about its colours, as the page reader
// tells it tag by tag: the colour attributes of the body, and all that its
// style sheets need (see PageStyleSources). Also decides the page's mode
// from its doctype, or from the lack of one.
class PageSourceCollector {
public:
    // With a value limit, a body colour value longer than that many
    // characters is not kept and leaves the reading incomplete.
    explicit PageSourceCollector(std::optional<qsizetype> colourValueLimit);

    // A start or end tag of kind begins. Its attributes follow, each named
    // with BeginAttribute and its value given in pieces, for a start tag
    // whose kind KeepsAttributes; the tag counts once EndTag is told.
    void BeginTag(TagKind kind, bool endTag);
    bool KeepsAttributes() const { return keepsAttributes_; }
    // name is in lower case; the first of two equal names in a tag counts.
    void BeginAttribute(QStringView name);
    // An attribute that is not kept, whose value follows all the same.
    void PassOverAttribute() { valueAttribute_ = -1; }
    void AppendToValue(QStringView characters);
    void EndTag();

    // The text of a <style> element, in pieces, while CollectsStyleText;
    // EndStyleText drops the "</style" that ended it.
    bool CollectsStyleText() const { return collectingStyle_; }
    void AppendStyleText(QStringView text);
    void EndStyleText();

    // What comes before the first tag decides the page's mode: only white
    // space, comments and a doctype may come first, or the page is in
    // quirks mode. Told only while !ModeDecided().
    bool ModeDecided() const { return modeDecided_; }
    void NoteText(QStringView text);
    // A bogus comment, "<!" and what follows up to ">", which is the
    // doctype when it begins with "doctype" in any letter case.
    void AppendToBogusComment(QStringView text);
    void EndBogusComment();

    // Whether a body colour value was longer than the limit.
    bool Incomplete() const { return incomplete_; }
    // The value of each colour attribute of the body: an attribute without
    // a value, or with an empty one, is the empty text.
    const PageColourTexts& ColourValues() const { return colourValues_; }
    // All the rest, once the whole page has been told; the page's encoding
    // and base URL are the caller's to fill in.
    PageStyleSources TakeSources();
    // The href of the page's first <base> that has one.
    const std::optional<QString>& BaseHref() const { return baseHref_; }

private:
    void EndStartTag();
    void DecodeKeptValues();
    void KeepColourValues();
    void MergeInto(HtmlAttributes& element);
    void DecideMode(bool quirks);
    void KeepStyleText();

    std::optional<qsizetype> colourValueLimit_;
    TagKind kind_ = TagKind::Other;
    bool endTag_ = false;
    bool keepsAttributes_ = false;
    HtmlAttributes tagAttributes_;
    qsizetype valueAttribute_ = -1;  // the attribute whose value is being read, or -1
    std::array<bool, CategoryCount> tagValueTooLong_{};
    qsizetype keptText_ = 0;  // characters of style text and attribute values kept

    PageColourTexts colourValues_;
    bool incomplete_ = false;
    PageStyleSources sources_;
    std::optional<QString> baseHref_;
    int templateDepth_ = 0;
    bool collectingStyle_ = false;
    css::PreparedStyleText styleText_;  // the text of the style element being read
    bool modeDecided_ = false;
    QString bogusComment_;
};

}  // namespace tavelin
