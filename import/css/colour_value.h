#pragma once

#include "import/css/colour_mix.h"
#include "import/css/css_colour.h"
#include "import/css/system_colours.h"

#include <memory>
#include <optional>

namespace tavelin::css {

// What a colour value needs to become a colour, as the cascade knows it for
// an element: the colour scheme (light-dark() and the system colours), the
// value of currentcolor, and whether the element is inside a visited link.
struct ColourContext {
    ColourScheme scheme = ColourScheme::Light;
    // The element's own color for most properties, the inherited color for
    // color itself; nothing while it is not known.
    std::optional<Colour> currentColour;
    bool insideVisitedLink = false;
};

struct RelativeColour;

// A parsed <color>: a colour, or what becomes one in a context
// (currentcolor, a system colour, light-dark(), and color-mix() or relative
// colours of those). Cheap to copy; nodes are shared and immutable.
class ColourValue {
public:
    ColourValue(const Colour& colour);

    static ColourValue CurrentColour();
    static ColourValue System(SystemColour colour);
    static ColourValue LightDark(ColourValue light, ColourValue dark);
    // Mixes the two colours, at once if neither needs a context.
    static ColourValue Mix(ColourSpace space, HueMethod method, ColourValue first, ColourValue second,
                           MixProportions proportions);
    // Computes the relative colour, at once if its origin needs no context.
    static ColourValue Relative(RelativeColour relative);

    // The colour in that context; nothing if it needs currentcolor and the
    // context does not give it.
    std::optional<Colour> Resolve(const ColourContext& context) const;

    // The colour itself when it needs no context, else nullptr.
    const Colour* AbsoluteColour() const;
    // The currentcolor keyword by itself, which for color means "inherit".
    bool IsCurrentColour() const;
    // Whether it needs currentcolor, in a mix or a relative colour too.
    bool DependsOnCurrentColour() const;

    // What a value holds, defined where it is resolved.
    struct Node;

private:
    explicit ColourValue(std::shared_ptr<const Node> node) : node_(std::move(node)) { }

    std::shared_ptr<const Node> node_;
};

}  // namespace tavelin::css
