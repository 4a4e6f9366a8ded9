#include "import/css/page_colours_cascade.h"

#include "core/legacy_colour.h"
#include "import/css/computed_colour.h"
#include "import/css/computed_styles.h"
#include "import/css/css_parser.h"
#include "import/css/custom_properties.h"
#include "import/css/page_cascade.h"
#include "import/css/page_style_sheets.h"
#include "import/css/selector_matching.h"
#include "import/css/style_sheet_decoding.h"

#include <algorithm>

namespace tavelin {

namespace {

using namespace css;

// How much var() substitution may produce, in bytes, for each byte of
// style read, and at least.
constexpr std::size_t substitutionPerByte = 4;
constexpr std::size_t minimumSubstitution = 1 << 20;

constexpr Rgb white{255, 255, 255};

std::optional<QString> NonEmptyAttribute(const HtmlAttributes& attributes, QStringView name)
{
    std::optional<QString> value = AttributeValue(attributes, name);
    if (value && value->isEmpty())
        return std::nullopt;
    return value;
}

std::optional<Colour> LegacyColour(const HtmlAttributes& attributes, QStringView name)
{
    const std::optional<QString> value = AttributeValue(attributes, name);
    const std::optional<Channels> channels = value ? ParseLegacyColour(*value) : std::nullopt;
    if (!channels)
        return std::nullopt;
    return MakeRgb((*channels)[0], (*channels)[1], (*channels)[2]);
}

// The body's bgcolor and text attributes are presentational hints: author
// declarations below every rule. One the browser reads no colour from
// ("transparent") still stands here, so that it is what decides where
// nothing overrides it, as it is for a page without style sheets.
void AddPresentationalHints(PageCascade& cascade, const HtmlAttributes& body)
{
    const CascadePriority hint{{CascadeLevel::Tier::Hints, CascadeLayers::Root}, 0, cascade.NextOrder(), false};
    if (NonEmptyAttribute(body, u"bgcolor")) {
        DeclaredValue value;
        value.colour = LegacyColour(body, u"bgcolor").value_or(MakeRgb(0, 0, 0, 0));
        cascade.Add(Target::Body, Property::BackgroundColor, {hint, value});
    }
    if (NonEmptyAttribute(body, u"text")) {
        DeclaredValue value;
        if (const std::optional<Colour> colour = LegacyColour(body, u"text"))
            value.colour = *colour;
        else
            value.keyword = CssWideKeyword::Inherit;
        cascade.Add(Target::Body, Property::Color, {hint, value});
    }
}

PageStyleFacts FactsOf(const PageStyleSources& sources)
{
    PageStyleFacts facts;
    facts.quirksMode = sources.quirksMode;
    if (sources.colourSchemeMeta) {
        const std::string text = StyleSheetText(*sources.colourSchemeMeta);
        StyleSheetParser parser(text);
        facts.pageSchemes = ReadColourSchemes(parser.ParseComponentValueList()).value_or(ColourSchemes{});
    }
    facts.linkColour = LegacyColour(sources.bodyAttributes, u"link");
    facts.activeLinkColour = LegacyColour(sources.bodyAttributes, u"alink");
    facts.visitedLinkColour = LegacyColour(sources.bodyAttributes, u"vlink");
    return facts;
}

// The alpha the browser check reads: that of the computed value for the
// legacy forms, whose text it parses, else that of the drawn pixel.
float AlphaAsChecked(const Colour& colour)
{
    if (IsLegacy(colour.space))
        return ComputedColour(colour).alpha;
    return float(DrawnPixel(colour).alpha) / 255;
}

QString HexText(Rgb rgb)
{
    return QStringLiteral("#%1%2%3")
        .arg(rgb.red, 2, 16, QLatin1Char('0'))
        .arg(rgb.green, 2, 16, QLatin1Char('0'))
        .arg(rgb.blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

class ColourChooser {
public:
    ColourChooser(const PageCascade& cascade, const std::array<ComputedTarget, TargetCount>& computed,
                  const HtmlAttributes& body)
        : cascade_(cascade), computed_(computed), body_(body)
    {
    }

    PageColourTexts Choose()
    {
        PageColourTexts texts;
        const std::optional<Rgb> canvas = Canvas(texts[0]);
        base_ = canvas.value_or(white);
        texts[1] = Text();
        texts[2] = LinkColour(Target::Link, u"link");
        texts[3] = LinkColour(Target::ActiveLink, u"alink");
        texts[4] = LinkColour(Target::VisitedLink, u"vlink");
        return texts;
    }

private:
    // The canvas takes the root's background, or the body's when the root
    // has none of its own.
    std::optional<Rgb> Canvas(std::optional<QString>& text) const
    {
        const ComputedTarget& root = computed_[int(Target::Html)];
        const bool rootHasBackground = root.backgroundImage || !IsLegacy(root.background.space)
            || AlphaAsChecked(root.background) > 0;
        const Target from = rootHasBackground ? Target::Html : Target::Body;
        if (from == Target::Body && DecidedByHint(Target::Body, Property::BackgroundColor)) {
            text = NonEmptyAttribute(body_, u"bgcolor");
            const std::optional<Colour> colour = LegacyColour(body_, u"bgcolor");
            return colour ? std::optional(CompositeOver(*colour, white)) : std::nullopt;
        }
        const Colour& background = computed_[int(from)].background;
        if (AlphaAsChecked(background) <= 0)
            return std::nullopt;
        const Rgb shown = CompositeOver(background, white);
        text = HexText(shown);
        return shown;
    }

    std::optional<QString> Text() const
    {
        const auto sets = [](const Candidate<DeclaredValue>* winner) {
            return winner && !winner->value.writtenAsInherit && !winner->value.writtenAsRevert;
        };
        const Candidate<DeclaredValue>* body = cascade_.Candidates(Target::Body, Property::Color).CheckedWinner();
        if (sets(body) && body->priority.level.tier == CascadeLevel::Tier::Hints)
            return NonEmptyAttribute(body_, u"text");
        if (sets(body) || sets(cascade_.Candidates(Target::Html, Property::Color).CheckedWinner()))
            return Shown(Target::Body);
        return std::nullopt;
    }

    std::optional<QString> LinkColour(Target target, QStringView attribute) const
    {
        const CandidateSet<DeclaredValue>& candidates = cascade_.Candidates(target, Property::Color);
        const Candidate<DeclaredValue>* checked = candidates.CheckedWinner();
        if (checked && !checked->value.writtenAsRevert)
            return Shown(target);
        const std::optional<QString> text = NonEmptyAttribute(body_, attribute);
        if (!text)
            return std::nullopt;
        return candidates.Winner(cascade_.Layers()) ? Shown(target) : text;
    }

    bool DecidedByHint(Target target, Property property) const
    {
        const Candidate<DeclaredValue>* winner = cascade_.Candidates(target, property).Winner(cascade_.Layers());
        return winner && winner->priority.level.tier == CascadeLevel::Tier::Hints;
    }

    QString Shown(Target target) const { return HexText(CompositeOver(computed_[int(target)].colour, base_)); }

    const PageCascade& cascade_;
    const std::array<ComputedTarget, TargetCount>& computed_;
    const HtmlAttributes& body_;
    Rgb base_ = white;
};

}  // namespace

PageColourTexts ComputePageColours(const PageStyleSources& sources, const StyleSheetLoader& load)
{
    const SelectorMatcher selectors(sources.htmlAttributes, sources.bodyAttributes, sources.quirksMode);
    PageCascade cascade;
    AddPresentationalHints(cascade, sources.bodyAttributes);
    PageStyleSheets sheets(cascade, selectors, load);
    sheets.Read(sources);
    CustomProperties customProperties(cascade,
                                      std::max(minimumSubstitution, substitutionPerByte * cascade.BytesRead()));
    const std::array<ComputedTarget, TargetCount> computed = ComputeTargets(cascade, customProperties,
                                                                            FactsOf(sources));
    return ColourChooser(cascade, computed, sources.bodyAttributes).Choose();
}

}  // namespace tavelin
