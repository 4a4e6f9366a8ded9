#pragma once

#include <array>
#include <cstdint>

namespace tavelin::css {

// The page as selectors see it. Only the root, the body and a link added as
// the body's last child have colours that count; their relatives stand in
// for the rest of the page wherever a selector looks at them: the head
// before the body, and one element of unknown kind before the link (a body
// is taken to hold elements of its own, as nearly every body does). The link
// is there once for each state it is drawn in. Whatever the page holds
// beyond these is taken to match nothing, so a rule scoped to a container
// (".content a", "nav a") never reaches the link.
enum class ModelElement : std::uint8_t { Html, Head, Body, Sibling, Link, ActiveLink, VisitedLink };

inline constexpr int ModelElementCount = 7;

// A set of model elements, one bit each.
using ElementSet = std::uint8_t;

constexpr ElementSet ElementBit(ModelElement element)
{
    return ElementSet(1u << unsigned(element));
}

inline constexpr ElementSet NoElements = 0;
inline constexpr ElementSet AllElements = (1u << ModelElementCount) - 1;
inline constexpr ElementSet LinkStates = ElementBit(ModelElement::Link) | ElementBit(ModelElement::ActiveLink)
    | ElementBit(ModelElement::VisitedLink);
// The page as :has() looks into it: the link once, unvisited and at rest,
// since a browser never lets :has() see a visited link.
inline constexpr ElementSet ElementsSeenByHas = AllElements & ~ElementBit(ModelElement::ActiveLink)
    & ~ElementBit(ModelElement::VisitedLink);

enum class Combinator : std::uint8_t { Descendant, Child, NextSibling, SubsequentSibling };

namespace detail {

// For each element, by combinator: the elements that must hold one of a set
// for it to be related to the set (its ancestors, its parent, the sibling
// just before it, all siblings before it).
constexpr std::array<std::array<ElementSet, 4>, ModelElementCount> relatedBefore = [] {
    constexpr ElementSet html = ElementBit(ModelElement::Html);
    constexpr ElementSet head = ElementBit(ModelElement::Head);
    constexpr ElementSet body = ElementBit(ModelElement::Body);
    constexpr ElementSet sibling = ElementBit(ModelElement::Sibling);
    constexpr std::array<ElementSet, 4> inBody = {ElementSet(html | body), body, sibling, sibling};
    return std::array<std::array<ElementSet, 4>, ModelElementCount>{{
        {NoElements, NoElements, NoElements, NoElements},         // html
        {html, html, NoElements, NoElements},                     // head
        {html, html, head, head},                                 // body
        {ElementSet(html | body), body, NoElements, NoElements},  // the link's sibling
        inBody,                                                   // the link, in each state
        inBody,
        inBody,
    }};
}();

// Every set of model elements, related by each combinator.
constexpr std::array<std::array<ElementSet, AllElements + 1>, 4> relatedElements = [] {
    std::array<std::array<ElementSet, AllElements + 1>, 4> table{};
    for (int combinator = 0; combinator < 4; ++combinator) {
        for (int from = 0; from <= AllElements; ++from) {
            for (int element = 0; element < ModelElementCount; ++element) {
                if (relatedBefore[element][combinator] & from)
                    table[combinator][from] |= ElementSet(1u << element);
            }
        }
    }
    return table;
}();

}  // namespace detail

// The elements that stand in relation to some element of from: its
// descendants, children, next siblings or later siblings.
constexpr ElementSet RelatedElements(ElementSet from, Combinator combinator)
{
    return detail::relatedElements[int(combinator)][from & AllElements];
}

// A selector's specificity (ids, classes, types), each part saturating at
// 1023, packed so that comparing the numbers compares specificities.
using Specificity = std::uint32_t;

constexpr Specificity MakeSpecificity(unsigned ids, unsigned classes, unsigned types)
{
    const auto part = [](unsigned count) { return count > 1023 ? 1023u : count; };
    return part(ids) << 20 | part(classes) << 10 | part(types);
}

constexpr Specificity AddSpecificities(Specificity a, Specificity b)
{
    return MakeSpecificity((a >> 20) + (b >> 20), ((a >> 10) & 1023) + ((b >> 10) & 1023), (a & 1023) + (b & 1023));
}

}  // namespace tavelin::css
