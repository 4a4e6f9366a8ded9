#include "import/page_source_collector.h"

#include "core/ascii.h"
#include "import/attribute_value.h"
#include "import/doctype_mode.h"

#include <algorithm>

namespace tavelin {

namespace {

// Bounds on what a page can make the reader keep, far above what real pages
// hold: attributes of one element, style sheets, and characters of style
// text and attribute values in all (a style sheet larger than this is not
// read anyway).
constexpr qsizetype maxAttributes = 256;
constexpr qsizetype maxSheets = 1024;
constexpr qsizetype maxKeptText = 16 * 1024 * 1024;
// How much of a bogus comment is looked at for a doctype: more than any
// doctype's identifiers take.
constexpr qsizetype maxDoctype = 1024;

constexpr QStringView styleEndTag = u"</style";

int ColourCategoryOf(QStringView name)
{
    const auto found = std::find(attributeNames.begin(), attributeNames.end(), name);
    return found == attributeNames.end() ? -1 : int(found - attributeNames.begin());
}

bool IsWhitespaceOnly(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return IsAsciiWhitespace(c.unicode()); });
}

}  // namespace

PageSourceCollector::PageSourceCollector(std::optional<qsizetype> colourValueLimit)
    : colourValueLimit_(colourValueLimit)
{
}

void PageSourceCollector::BeginTag(TagKind kind, bool endTag)
{
    if (!modeDecided_)
        DecideMode(true);  // a tag before any doctype
    kind_ = kind;
    endTag_ = endTag;
    const bool keptBefore = keepsAttributes_;
    keepsAttributes_ = !endTag && kind != TagKind::Other && kind != TagKind::Template;
    if (keptBefore) {
        tagAttributes_.clear();
        valueAttribute_ = -1;
        tagValueTooLong_ = {};
    }
}

void PageSourceCollector::BeginAttribute(QStringView name)
{
    valueAttribute_ = -1;
    if (qsizetype(tagAttributes_.size()) >= maxAttributes)
        return;
    const bool seen = std::any_of(tagAttributes_.begin(), tagAttributes_.end(),
                                  [&](const HtmlAttribute& attribute) { return attribute.name == name; });
    if (seen)
        return;
    tagAttributes_.push_back({name.toString(), QString()});
    valueAttribute_ = tagAttributes_.size() - 1;
}

void PageSourceCollector::AppendToValue(QStringView characters)
{
    if (valueAttribute_ < 0 || characters.isEmpty())
        return;
    QString& value = tagAttributes_[valueAttribute_].value;
    const int category = kind_ == TagKind::Body ? ColourCategoryOf(tagAttributes_[valueAttribute_].name) : -1;
    if (category >= 0) {
        // Colour values wait for a second reading when too long for this one.
        if (colourValueLimit_ && value.size() + characters.size() > *colourValueLimit_)
            tagValueTooLong_[category] = true;
        else
            value += characters;
        return;
    }
    const qsizetype room = std::max<qsizetype>(0, maxKeptText - keptText_);
    value += characters.first(std::min(room, characters.size()));
    keptText_ += std::min(room, characters.size());
}

void PageSourceCollector::EndTag()
{
    if (kind_ == TagKind::Other)
        return;  // most tags, which say nothing about colours
    valueAttribute_ = -1;
    if (!endTag_) {
        EndStartTag();
        return;
    }
    if (kind_ == TagKind::Template && templateDepth_ > 0)
        --templateDepth_;
}

void PageSourceCollector::EndStartTag()
{
    DecodeKeptValues();
    // What a template holds is no part of the page until a script puts it
    // there, and scripts do not run.
    const bool inPage = templateDepth_ == 0;
    const bool roomForSheet = inPage && qsizetype(sources_.sheets.size()) < maxSheets;
    switch (kind_) {
    case TagKind::Body:
        KeepColourValues();
        MergeInto(sources_.bodyAttributes);
        break;
    case TagKind::Html:
        MergeInto(sources_.htmlAttributes);
        break;
    case TagKind::Style:
        collectingStyle_ = roomForSheet;
        if (roomForSheet)
            sources_.sheets.push_back({PageStyleSheet::Kind::StyleElement, std::move(tagAttributes_), {}});
        break;
    case TagKind::Link:
        if (roomForSheet)
            sources_.sheets.push_back({PageStyleSheet::Kind::LinkElement, std::move(tagAttributes_), {}});
        break;
    case TagKind::Meta: {
        const std::optional<QString> name = AttributeValue(tagAttributes_, u"name");
        if (inPage && !sources_.colourSchemeMeta && name && EqualsIgnoringAsciiCase(*name, u"color-scheme"))
            sources_.colourSchemeMeta = AttributeValue(tagAttributes_, u"content");
        break;
    }
    case TagKind::Base:
        if (inPage && !baseHref_)
            baseHref_ = AttributeValue(tagAttributes_, u"href");
        break;
    case TagKind::Template:
        ++templateDepth_;
        break;
    case TagKind::Other:
        break;
    }
}

// Values are decoded once the tag is whole, and only those that are kept:
// a later body tag's attributes are mostly ones the body has already.
void PageSourceCollector::DecodeKeptValues()
{
    const HtmlAttributes* element = kind_ == TagKind::Body ? &sources_.bodyAttributes
        : kind_ == TagKind::Html                           ? &sources_.htmlAttributes
                                                           : nullptr;
    for (HtmlAttribute& attribute : tagAttributes_) {
        const int category = kind_ == TagKind::Body ? ColourCategoryOf(attribute.name) : -1;
        const bool kept = !element || !AttributeValue(*element, attribute.name)
            || (category >= 0 && !colourValues_[category]);
        if (kept)
            attribute.value.truncate(DecodeAttributeValue(attribute.value.data(), attribute.value.size()));
    }
}

// Across body tags the first value of each colour attribute counts, as a
// browser merges them into one body.
void PageSourceCollector::KeepColourValues()
{
    for (int category = 0; category < CategoryCount; ++category) {
        if (colourValues_[category])
            continue;
        if (tagValueTooLong_[category]) {
            incomplete_ = true;
            continue;
        }
        colourValues_[category] = AttributeValue(tagAttributes_, attributeNames[category]);
    }
}

// A later start tag of the html or body element adds the attributes that
// the element does not have yet.
void PageSourceCollector::MergeInto(HtmlAttributes& element)
{
    for (HtmlAttribute& attribute : tagAttributes_) {
        if (qsizetype(element.size()) < maxAttributes && !AttributeValue(element, attribute.name))
            element.push_back(std::move(attribute));
    }
}

void PageSourceCollector::AppendStyleText(QStringView text)
{
    if (!collectingStyle_)
        return;
    // A character takes at most three bytes of UTF-8 for each of its code
    // units. Past the bound the text is cut between two pieces, where no
    // character is split, and the end tag no longer ends it.
    if (keptText_ + 3 * text.size() > maxKeptText) {
        KeepStyleText();
        return;
    }
    const std::size_t before = styleText_.size();
    styleText_.AppendUtf16(text);
    keptText_ += qsizetype(styleText_.size() - before);
}

void PageSourceCollector::EndStyleText()
{
    if (!collectingStyle_)
        return;
    styleText_.Chop(styleEndTag.size());
    KeepStyleText();
}

void PageSourceCollector::KeepStyleText()
{
    collectingStyle_ = false;
    sources_.sheets.back().text = styleText_.Take();
    styleText_ = css::PreparedStyleText();
}

void PageSourceCollector::NoteText(QStringView text)
{
    if (!modeDecided_ && !IsWhitespaceOnly(text))
        DecideMode(true);
}

void PageSourceCollector::AppendToBogusComment(QStringView text)
{
    if (!modeDecided_)
        bogusComment_ += text.first(std::min(text.size(), maxDoctype - bogusComment_.size()));
}

void PageSourceCollector::EndBogusComment()
{
    if (!modeDecided_
        && EqualsIgnoringAsciiCase(bogusComment_.first(std::min<qsizetype>(7, bogusComment_.size())), u"doctype"))
        DecideMode(DoctypeSetsQuirksMode(bogusComment_));
    bogusComment_.clear();
}

void PageSourceCollector::DecideMode(bool quirks)
{
    modeDecided_ = true;
    sources_.quirksMode = quirks;
    bogusComment_.clear();
}

PageStyleSources PageSourceCollector::TakeSources()
{
    // A page that ends before its mode is decided, inside its doctype or
    // with nothing but white space and comments, is in quirks mode.
    if (!modeDecided_)
        DecideMode(true);
    if (collectingStyle_)
        KeepStyleText();  // a style element the page never closes
    return std::move(sources_);
}

}  // namespace tavelin
