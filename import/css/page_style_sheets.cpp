#include "import/css/page_style_sheets.h"

#include "core/ascii.h"
#include "core/text_trim.h"
#include "import/css/css_parser.h"
#include "import/css/media_queries.h"
#include "import/css/rule_collector.h"
#include "import/css/style_sheet_decoding.h"

#include <algorithm>

namespace tavelin::css {

namespace {

// Whether the white-space-separated words of list hold word, in any ASCII
// letter case.
bool HasToken(QStringView list, QStringView lowerWord)
{
    qsizetype at = 0;
    while (at < list.size()) {
        while (at < list.size() && IsAsciiWhitespace(list[at].unicode()))
            ++at;
        qsizetype end = at;
        while (end < list.size() && !IsAsciiWhitespace(list[end].unicode()))
            ++end;
        if (end > at && EqualsIgnoringAsciiCase(list.mid(at, end - at), lowerWord))
            return true;
        at = end;
    }
    return false;
}

bool IsStyleSheetLink(const PageStyleSheet& sheet)
{
    const QString rel = AttributeValue(sheet.attributes, u"rel").value_or(QString());
    return HasToken(rel, u"stylesheet") && !HasToken(rel, u"alternate");
}

std::optional<QString> TitleOf(const PageStyleSheet& sheet)
{
    const std::optional<QString> title = AttributeValue(sheet.attributes, u"title");
    if (!title || title->isEmpty())
        return std::nullopt;
    return title;
}

}  // namespace

class PageStyleSheets::Importer : public ImportLoader {
public:
    Importer(PageStyleSheets& sheets, const QUrl& url, const QByteArray& encoding, int depth)
        : sheets_(sheets), url_(url), encoding_(encoding), depth_(depth)
    {
    }

    void Import(std::string_view url, CascadeLayers::Id layer) override
    {
        if (depth_ >= MaxImportDepth)
            return;
        const QUrl resolved = url_.resolved(QUrl(QString::fromUtf8(url.data(), qsizetype(url.size()))));
        sheets_.ReadFile(resolved, encoding_, layer, depth_ + 1);
    }

private:
    PageStyleSheets& sheets_;
    QUrl url_;
    QByteArray encoding_;
    int depth_;
};

PageStyleSheets::PageStyleSheets(PageCascade& cascade, const SelectorMatcher& selectors, const StyleSheetLoader& load)
    : cascade_(cascade), selectors_(selectors), load_(load)
{
}

void PageStyleSheets::Read(const PageStyleSources& sources)
{
    for (const PageStyleSheet& sheet : sources.sheets) {
        const bool candidate = sheet.kind == PageStyleSheet::Kind::StyleElement || IsStyleSheetLink(sheet);
        if (candidate && !preferredTitle_)
            preferredTitle_ = TitleOf(sheet);
    }
    for (const PageStyleSheet& sheet : sources.sheets) {
        if (!Applies(sheet))
            continue;
        if (sheet.kind == PageStyleSheet::Kind::StyleElement)
            ReadSheet(Note(sheet.text), sources.baseUrl, sources.encoding, CascadeLayers::Root, 0);
        else
            ReadLinked(sheet, sources);
    }
    ReadStyleAttribute(sources.htmlAttributes, Target::Html);
    ReadStyleAttribute(sources.bodyAttributes, Target::Body);
}

bool PageStyleSheets::Applies(const PageStyleSheet& sheet) const
{
    if (sheet.kind == PageStyleSheet::Kind::LinkElement
        && (!IsStyleSheetLink(sheet) || AttributeValue(sheet.attributes, u"disabled")))
        return false;
    const QString type = AttributeValue(sheet.attributes, u"type").value_or(QString());
    if (!type.isEmpty() && !EqualsIgnoringAsciiCase(TrimAsciiWhitespace(type), u"text/css"))
        return false;
    const std::optional<QString> title = TitleOf(sheet);
    if (title && title != preferredTitle_)
        return false;
    const std::optional<QString> media = AttributeValue(sheet.attributes, u"media");
    return !media || MatchesMediaAttribute(*media);
}

void PageStyleSheets::ReadLinked(const PageStyleSheet& sheet, const PageStyleSources& sources)
{
    const QStringView href = TrimAsciiWhitespace(AttributeValue(sheet.attributes, u"href").value_or(QString()));
    if (href.isEmpty())
        return;
    ReadFile(sources.baseUrl.resolved(QUrl(href.toString())), sources.encoding, CascadeLayers::Root, 0);
}

void PageStyleSheets::ReadFile(const QUrl& url, const QByteArray& environmentEncoding, CascadeLayers::Id layer,
                               int depth)
{
    if (!url.isValid() || !url.isLocalFile() || files_ >= MaxFiles
        || std::find(importing_.begin(), importing_.end(), url) != importing_.end())
        return;
    std::optional<QByteArray> bytes = load_(url);
    if (!bytes || bytes->size() > MaxFileBytes - fileBytes_)
        return;
    ++files_;
    fileBytes_ += bytes->size();
    const QByteArray encoding = StyleSheetEncoding(*bytes, environmentEncoding).toByteArray();
    std::string text = DecodeStyleSheet(*bytes, environmentEncoding);
    bytes.reset();
    ReadSheet(Keep(std::move(text)), url, encoding, layer, depth);
}

void PageStyleSheets::ReadSheet(std::string_view kept, const QUrl& url, const QByteArray& encoding,
                                CascadeLayers::Id layer, int depth)
{
    importing_.push_back(url);
    Importer importer(*this, url, encoding, depth);
    RuleCollector collector(cascade_, selectors_, layer, &importer);
    StyleSheetParser(kept).ParseStyleSheet(collector);
    importing_.pop_back();
}

void PageStyleSheets::ReadStyleAttribute(const HtmlAttributes& attributes, Target target)
{
    const std::optional<QString> style = AttributeValue(attributes, u"style");
    if (!style)
        return;
    const std::string& kept = Keep(StyleSheetText(*style));
    RuleCollector collector(cascade_, selectors_, target);
    StyleSheetParser(kept).ParseDeclarationList(collector);
}

const std::string& PageStyleSheets::Keep(std::string text)
{
    cascade_.NoteBytesRead(text.size());
    return texts_.emplace_back(std::move(text));
}

// A style element's text, which the page's sources keep as long as the
// cascade reads it, is read where it lies.
std::string_view PageStyleSheets::Note(std::string_view text)
{
    cascade_.NoteBytesRead(text.size());
    return text;
}

}  // namespace tavelin::css
