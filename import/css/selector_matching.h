#pragma once

#include "import/css/css_token.h"
#include "import/css/selector_model.h"
#include "import/page_style_sources.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavelin::css {

// What a selector list matches among the model elements.
struct SelectorListMatch {
    ElementSet elements = NoElements;
    // For each element it matches, the specificity of the most specific
    // selector of the list that matches it.
    std::array<Specificity, ModelElementCount> specificity{};
    // That of the most specific selector of the list, whatever it matches:
    // what "&" weighs in the rules nested in it, as :is() would.
    Specificity maxSpecificity = 0;
};

// The attributes of one model element, in UTF-8, names in lower case.
struct ElementAttributes {
    std::vector<std::pair<std::string, std::string>> attributes;

    const std::string* Value(std::string_view name) const;
};

// Matches selectors, as a browser parses them, against the model elements
// of one page: its root and body with their own attributes, and a plain
// link <a href="x.html"> added as the body's last child, whose colours are
// the page's link colours.
class SelectorMatcher {
public:
    SelectorMatcher(const HtmlAttributes& htmlAttributes, const HtmlAttributes& bodyAttributes, bool quirksMode);

    // A style rule's selector list; nesting is the match of the rule it is
    // nested in (its selectors are then relative to "&"), or null at the
    // top level. Nothing when the list is invalid, which drops the rule.
    std::optional<SelectorListMatch> MatchList(ComponentValues selectors, const SelectorListMatch* nesting) const;

    // Whether a complex selector is one a browser reads, as @supports
    // selector() asks.
    bool IsValidComplexSelector(ComponentValues selector) const;

    const ElementAttributes& AttributesOf(ModelElement element) const;
    bool QuirksMode() const { return quirksMode_; }

private:
    std::array<ElementAttributes, ModelElementCount> attributes_;
    bool quirksMode_;
};

}  // namespace tavelin::css
