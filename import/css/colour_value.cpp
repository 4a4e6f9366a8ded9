#include "import/css/colour_value.h"

#include "import/css/relative_colour.h"

#include <variant>

namespace tavelin::css {

namespace {

struct CurrentColourKeyword { };

struct LightDarkPair {
    ColourValue light;
    ColourValue dark;
};

struct Mixture {
    ColourSpace space;
    HueMethod method;
    ColourValue first;
    ColourValue second;
    MixProportions proportions;
};

}  // namespace

struct ColourValue::Node {
    std::variant<Colour, CurrentColourKeyword, SystemColour, LightDarkPair, Mixture, RelativeColour> content;
    bool dependsOnCurrentColour = false;
};

ColourValue::ColourValue(const Colour& colour) : node_(std::make_shared<const Node>(Node{colour}))
{
}

ColourValue ColourValue::CurrentColour()
{
    return ColourValue(std::make_shared<const Node>(Node{CurrentColourKeyword{}, true}));
}

ColourValue ColourValue::System(SystemColour colour)
{
    return ColourValue(std::make_shared<const Node>(Node{colour}));
}

ColourValue ColourValue::LightDark(ColourValue light, ColourValue dark)
{
    const bool dependent = light.DependsOnCurrentColour() || dark.DependsOnCurrentColour();
    return ColourValue(std::make_shared<const Node>(Node{LightDarkPair{std::move(light), std::move(dark)}, dependent}));
}

ColourValue ColourValue::Mix(ColourSpace space, HueMethod method, ColourValue first, ColourValue second,
                             MixProportions proportions)
{
    if (first.AbsoluteColour() && second.AbsoluteColour())
        return MixColours(space, method, *first.AbsoluteColour(), *second.AbsoluteColour(), proportions);
    const bool dependent = first.DependsOnCurrentColour() || second.DependsOnCurrentColour();
    return ColourValue(std::make_shared<const Node>(
        Node{Mixture{space, method, std::move(first), std::move(second), proportions}, dependent}));
}

ColourValue ColourValue::Relative(RelativeColour relative)
{
    if (const Colour* origin = relative.origin.AbsoluteColour())
        return ComputeRelativeColour(relative, *origin);
    const bool dependent = relative.origin.DependsOnCurrentColour();
    return ColourValue(std::make_shared<const Node>(Node{std::move(relative), dependent}));
}

const Colour* ColourValue::AbsoluteColour() const
{
    return std::get_if<Colour>(&node_->content);
}

bool ColourValue::IsCurrentColour() const
{
    return std::holds_alternative<CurrentColourKeyword>(node_->content);
}

bool ColourValue::DependsOnCurrentColour() const
{
    return node_->dependsOnCurrentColour;
}

std::optional<Colour> ColourValue::Resolve(const ColourContext& context) const
{
    struct Resolver {
        const ColourContext& context;

        std::optional<Colour> operator()(const Colour& colour) const { return colour; }
        std::optional<Colour> operator()(CurrentColourKeyword) const { return context.currentColour; }
        std::optional<Colour> operator()(SystemColour colour) const
        {
            return SystemColourValue(colour, context.scheme, context.insideVisitedLink);
        }
        std::optional<Colour> operator()(const LightDarkPair& pair) const
        {
            return (context.scheme == ColourScheme::Dark ? pair.dark : pair.light).Resolve(context);
        }
        std::optional<Colour> operator()(const Mixture& mixture) const
        {
            const std::optional<Colour> first = mixture.first.Resolve(context);
            const std::optional<Colour> second = mixture.second.Resolve(context);
            if (!first || !second)
                return std::nullopt;
            return MixColours(mixture.space, mixture.method, *first, *second, mixture.proportions);
        }
        std::optional<Colour> operator()(const RelativeColour& relative) const
        {
            const std::optional<Colour> origin = relative.origin.Resolve(context);
            return origin ? std::optional(ComputeRelativeColour(relative, *origin)) : std::nullopt;
        }
    };
    return std::visit(Resolver{context}, node_->content);
}

}  // namespace tavelin::css
