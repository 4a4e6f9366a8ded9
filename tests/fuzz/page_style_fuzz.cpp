// The cascade of a page's colours. The input is a style sheet's bytes; its
// first byte puts the page in quirks mode, gives it a dark colour-scheme
// meta and picks where the sheet is cut in two. Every colour the cascade
// gives is "#RRGGBB", since the page has no body attributes whose text it
// could give instead. And the sheet cut just after one of its top-level
// rules, in two <style> elements, gives the same colours as the whole
// sheet, unless it has an @import: one after other rules is dropped, but
// valid again at the start of the second sheet.
#include "import/css/css_parser.h"
#include "import/css/page_colours_cascade.h"
#include "import/css/style_sheet_decoding.h"
#include "tests/fuzz/fuzz_check.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <vector>

namespace {

using namespace tavelin;
using namespace tavelin::css;

// Notes where each top-level rule ends, and whether the sheet has an @import.
class CuttingVisitor : public StyleSheetVisitor {
public:
    explicit CuttingVisitor(const StyleSheetParser& parser) : parser_(parser) { }

    BlockContent AtRule(std::string_view name, ComponentValues, bool hasBlock) override
    {
        hasImport = hasImport || name == "import";
        if (hasBlock) {
            ++depth_;
            return depth_ == 1 ? BlockContent::Rules : BlockContent::Declarations;
        }
        if (depth_ == 0)
            ends.push_back(parser_.Offset());
        return BlockContent::Skip;
    }

    bool StyleRule(ComponentValues) override
    {
        ++depth_;
        return true;
    }

    void Declaration(std::string_view, ComponentValues, bool) override { }

    void EndBlock() override
    {
        if (--depth_ == 0)
            ends.push_back(parser_.Offset());
    }

    std::vector<std::size_t> ends;
    bool hasImport = false;

private:
    const StyleSheetParser& parser_;
    int depth_ = 0;
};

PageStyleSources PageWith(const std::vector<std::string_view>& sheets, std::uint8_t flags)
{
    PageStyleSources sources;
    sources.baseUrl = QUrl(QStringLiteral("file:///fuzz/page.html"));
    sources.quirksMode = flags & 1;
    if (flags & 2)
        sources.colourSchemeMeta = QStringLiteral("dark");
    for (std::string_view sheet : sheets) {
        // A <style> element's text is the page's, where U+FEFF is a
        // character like any other, even at its start.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        const QString text = decoder(QByteArrayView(sheet.data(), qsizetype(sheet.size())));
        sources.sheets.push_back({PageStyleSheet::Kind::StyleElement, {}, css::StyleSheetText(text)});
    }
    return sources;
}

QString Shown(const PageColourTexts& colours)
{
    QStringList shown;
    for (const std::optional<QString>& colour : colours)
        shown.append(colour.value_or(QStringLiteral("-")));
    return shown.join(u' ');
}

bool IsHexColour(const QString& text)
{
    if (text.size() != 7 || text[0] != u'#')
        return false;
    for (qsizetype at = 1; at < 7; ++at) {
        const char16_t c = text[at].unicode();
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t flags = data[0];
    const std::string text = DecodeStyleSheet(QByteArrayView(data + 1, qsizetype(size - 1)));
    const StyleSheetLoader none = [](const QUrl&) { return std::optional<QByteArray>(); };

    const PageColourTexts whole = ComputePageColours(PageWith({text}, flags), none);
    for (const std::optional<QString>& colour : whole)
        FuzzRequire(!colour || IsHexColour(*colour), "every colour is #RRGGBB", Shown(whole));

    StyleSheetParser parser(text);
    CuttingVisitor cutting(parser);
    parser.ParseStyleSheet(cutting);
    if (cutting.ends.empty() || cutting.hasImport)
        return 0;
    const std::size_t cut = cutting.ends[(flags >> 2) % cutting.ends.size()];
    const std::string_view sheet(text);
    const PageColourTexts split = ComputePageColours(PageWith({sheet.substr(0, cut), sheet.substr(cut)}, flags), none);
    FuzzRequire(split == whole, "a sheet cut between rules gives the colours of the whole",
                Shown(whole) + QStringLiteral(" / ") + Shown(split));
    return 0;
}
