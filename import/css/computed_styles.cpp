#include "import/css/computed_styles.h"

#include "import/css/css_parser.h"
#include "import/css/system_colours.h"

namespace tavelin::css {

namespace {

Colour Transparent()
{
    return MakeRgb(0, 0, 0, 0);
}

Colour SystemColourIn(std::string_view name, ColourScheme scheme, bool insideVisitedLink = false)
{
    return SystemColourValue(*SystemColourNamed(name), scheme, insideVisitedLink);
}

class TargetComputer {
public:
    TargetComputer(const PageCascade& cascade, CustomProperties& customProperties, const PageStyleFacts& facts,
                   std::array<ComputedTarget, TargetCount>& computed)
        : cascade_(cascade), customProperties_(customProperties), facts_(facts), computed_(computed)
    {
    }

    void Compute(Target target)
    {
        ComputedTarget& style = computed_[int(target)];
        const ComputedTarget* parent = Parent(target);
        style.schemes = target == Target::VisitedLink ? computed_[int(Target::Link)].schemes : Schemes(target, parent);
        style.scheme = UsedColourScheme(style.schemes, facts_.pageSchemes);
        style.colour = ColourOf(target, style.scheme, parent);
        if (target == Target::Html || target == Target::Body) {
            style.background = BackgroundOf(target, style, parent);
            style.backgroundImage = ImageOf(target, parent);
        }
    }

private:
    const ComputedTarget* Parent(Target target) const
    {
        if (target == Target::Html)
            return nullptr;
        return &computed_[int(target == Target::Body ? Target::Html : Target::Body)];
    }

    // The cascaded value with its var() replaced; nothing where the
    // browser's own style decides. A value that substitution leaves invalid
    // is unset.
    std::optional<DeclaredValue> Cascaded(Target target, Property property)
    {
        const Candidate<DeclaredValue>* winner = cascade_.Candidates(target, property).Winner(cascade_.Layers());
        if (!winner)
            return std::nullopt;
        const DeclaredValue& declared = winner->value;
        if (declared.unsubstituted.empty())
            return declared;
        DeclaredValue unset;
        unset.keyword = CssWideKeyword::Unset;
        const std::optional<std::string> substituted = customProperties_.Substitute(target, declared.unsubstituted);
        if (!substituted)
            return unset;
        StyleSheetParser parser(*substituted);
        ComponentValues tokens = parser.ParseComponentValueList();
        while (!tokens.empty() && tokens.front().type == TokenType::Whitespace)
            tokens = tokens.subspan(1);
        while (!tokens.empty() && tokens.back().type == TokenType::Whitespace)
            tokens = tokens.first(tokens.size() - 1);
        std::optional<DeclaredValue> read = ReadSubstitutedValue(property, declared.syntax, tokens, facts_.quirksMode);
        if (!read)
            return unset;
        if (read->keyword == CssWideKeyword::Revert || read->keyword == CssWideKeyword::RevertLayer)
            return std::nullopt;
        return read;
    }

    ColourSchemes Schemes(Target target, const ComputedTarget* parent)
    {
        const std::optional<DeclaredValue> declared = Cascaded(target, Property::ColorScheme);
        const ColourSchemes inherited = parent ? parent->schemes : ColourSchemes{};
        if (!declared || declared->keyword == CssWideKeyword::Inherit || declared->keyword == CssWideKeyword::Unset)
            return inherited;
        if (declared->keyword == CssWideKeyword::Initial)
            return {};
        return declared->schemes;
    }

    // What the browser's own style gives: links their link colours, the
    // rest the colour they inherit.
    Colour BrowserColour(Target target, ColourScheme scheme, const Colour& inherited) const
    {
        switch (target) {
        case Target::Link:
            return facts_.linkColour.value_or(SystemColourIn("-webkit-link", scheme));
        case Target::ActiveLink:
            return facts_.activeLinkColour.value_or(SystemColourIn("-webkit-activelink", scheme));
        case Target::VisitedLink:
            return facts_.visitedLinkColour.value_or(SystemColourIn("-webkit-link", scheme, true));
        default:
            return inherited;
        }
    }

    Colour ColourOf(Target target, ColourScheme scheme, const ComputedTarget* parent)
    {
        const Colour inherited = parent ? parent->colour : SystemColourIn("canvastext", scheme);
        const std::optional<DeclaredValue> declared = Cascaded(target, Property::Color);
        if (!declared)
            return BrowserColour(target, scheme, inherited);
        switch (declared->keyword) {
        case CssWideKeyword::Initial:
            return SystemColourIn("canvastext", scheme);
        case CssWideKeyword::None:
            break;
        default:
            return inherited;
        }
        if (!declared->colour)
            return inherited;
        const ColourContext context{scheme, inherited, target == Target::VisitedLink};
        return declared->colour->Resolve(context).value_or(inherited);
    }

    Colour BackgroundOf(Target target, const ComputedTarget& style, const ComputedTarget* parent)
    {
        const std::optional<DeclaredValue> declared = Cascaded(target, Property::BackgroundColor);
        if (!declared)
            return Transparent();
        if (declared->keyword == CssWideKeyword::Inherit)
            return parent ? parent->background : Transparent();
        if (declared->keyword != CssWideKeyword::None || !declared->colour)
            return Transparent();
        return declared->colour->Resolve({style.scheme, style.colour, false}).value_or(Transparent());
    }

    bool ImageOf(Target target, const ComputedTarget* parent)
    {
        const std::optional<DeclaredValue> declared = Cascaded(target, Property::BackgroundImage);
        if (!declared)
            return false;
        if (declared->keyword == CssWideKeyword::Inherit)
            return parent && parent->backgroundImage;
        return declared->keyword == CssWideKeyword::None && declared->image;
    }

    const PageCascade& cascade_;
    CustomProperties& customProperties_;
    const PageStyleFacts& facts_;
    std::array<ComputedTarget, TargetCount>& computed_;
};

}  // namespace

std::array<ComputedTarget, TargetCount> ComputeTargets(const PageCascade& cascade, CustomProperties& customProperties,
                                                       const PageStyleFacts& facts)
{
    std::array<ComputedTarget, TargetCount> computed{};
    TargetComputer computer(cascade, customProperties, facts, computed);
    for (Target target : {Target::Html, Target::Body, Target::Link, Target::ActiveLink, Target::VisitedLink})
        computer.Compute(target);
    Colour& visited = computed[int(Target::VisitedLink)].colour;
    visited.alpha = computed[int(Target::Link)].colour.alpha;
    visited.alphaMissing = false;
    return computed;
}

}  // namespace tavelin::css
