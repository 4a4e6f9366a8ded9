#pragma once

#include "import/css/css_colour.h"
#include "import/css/custom_properties.h"
#include "import/css/page_cascade.h"
#include "import/css/property_values.h"

#include <array>
#include <optional>

namespace tavelin::css {

// What a page brings to the computed styles beside its style sheets.
struct PageStyleFacts {
    bool quirksMode = false;
    // The schemes the page's <meta name="color-scheme"> names, which an
    // element of color-scheme "normal" is drawn in.
    ColourSchemes pageSchemes;
    // The colours the body's link, alink and vlink attributes give links
    // where the browser's own style colours them.
    std::optional<Colour> linkColour;
    std::optional<Colour> activeLinkColour;
    std::optional<Colour> visitedLinkColour;
};

// The computed style of one target, as far as the page's colours go.
struct ComputedTarget {
    ColourSchemes schemes;
    ColourScheme scheme = ColourScheme::Light;
    Colour colour;
    Colour background;  // transparent unless set
    bool backgroundImage = false;
};

// Computes the five targets' styles from the cascade in the order they
// inherit: the root, the body, then the link in each state. For the visited
// link, colour is that of the rules matching it as visited, with the alpha
// of its colour at rest, as the browser draws visited links.
std::array<ComputedTarget, TargetCount> ComputeTargets(const PageCascade& cascade, CustomProperties& customProperties,
                                                       const PageStyleFacts& facts);

}  // namespace tavelin::css
