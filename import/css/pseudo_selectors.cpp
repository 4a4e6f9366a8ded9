#include "import/css/pseudo_selectors.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tavelin::css {

namespace {

constexpr ElementSet html = ElementBit(ModelElement::Html);
constexpr ElementSet head = ElementBit(ModelElement::Head);
constexpr ElementSet body = ElementBit(ModelElement::Body);
constexpr ElementSet link = ElementBit(ModelElement::Link);
constexpr ElementSet activeLink = ElementBit(ModelElement::ActiveLink);
constexpr ElementSet visitedLink = ElementBit(ModelElement::VisitedLink);
// The elements that are the only one of their kind among their siblings:
// all but the link's unknown sibling. The link is taken to be the body's
// only direct <a>, as links mostly stand inside paragraphs and lists.
constexpr ElementSet onlyOfType = html | head | body | LinkStates;

struct NamedPseudoClass {
    std::string_view name;
    PlainPseudoClass pseudoClass;
};

// In the order of their names, for a binary search. States the page never
// shows with scripts off and no one at the keyboard (hover, focus, a target,
// form states, media playing, full screen) match nothing; the link is
// active only in its active state, and no ancestor of it is.
constexpr auto plainPseudoClasses = std::to_array<NamedPseudoClass>({
    {"-webkit-any-link", {LinkStates}},
    {"-webkit-autofill", {}},
    {"-webkit-drag", {}},
    {"-webkit-full-page-media", {}},
    {"-webkit-full-screen", {}},
    {"-webkit-full-screen-ancestor", {}},
    {"-webkit-full-screen-controls-hidden", {}},
    {"-webkit-full-screen-document", {}},
    {"active", {activeLink}},
    {"active-view-transition", {}},
    {"any-link", {LinkStates}},
    {"autofill", {}},
    {"buffering", {}},
    {"checked", {}},
    {"closed", {}},
    {"corner-present", {NoElements, true}},
    {"current", {}},
    {"decrement", {NoElements, true}},
    {"default", {}},
    {"defined", {AllElements}},
    {"disabled", {}},
    {"double-button", {NoElements, true}},
    {"empty", {}},
    {"enabled", {}},
    {"end", {NoElements, true}},
    {"first-child", {html | head}},
    {"first-of-type", {onlyOfType}},
    {"focus", {}},
    {"focus-visible", {}},
    {"focus-within", {}},
    {"fullscreen", {}},
    {"future", {}},
    {"has-slotted", {}},
    {"horizontal", {NoElements, true}},
    {"host", {}},
    {"hover", {}},
    {"in-range", {}},
    {"increment", {NoElements, true}},
    {"indeterminate", {}},
    {"invalid", {}},
    {"last-child", {html | body | LinkStates}},
    {"last-of-type", {onlyOfType}},
    {"link", {link | activeLink}},
    {"modal", {}},
    {"muted", {}},
    {"no-button", {NoElements, true}},
    {"only-child", {html}},
    {"only-of-type", {onlyOfType}},
    {"open", {}},
    {"optional", {}},
    {"out-of-range", {}},
    {"past", {}},
    {"paused", {}},
    {"picture-in-picture", {}},
    {"placeholder-shown", {}},
    {"playing", {}},
    {"popover-open", {}},
    {"read-only", {AllElements}},
    {"read-write", {}},
    {"required", {}},
    {"root", {html}},
    {"scope", {html}},
    {"seeking", {}},
    {"single-button", {NoElements, true}},
    {"stalled", {}},
    {"start", {NoElements, true}},
    {"target", {}},
    {"target-current", {}},
    {"user-invalid", {}},
    {"user-valid", {}},
    {"valid", {}},
    {"vertical", {NoElements, true}},
    {"visited", {visitedLink}},
    {"volume-locked", {}},
    {"window-inactive", {NoElements, true}},
    {"xr-overlay", {}},
});

static_assert(std::is_sorted(plainPseudoClasses.begin(), plainPseudoClasses.end(),
                             [](const NamedPseudoClass& a, const NamedPseudoClass& b) { return a.name < b.name; }));

constexpr auto plainPseudoElements = std::to_array<std::string_view>({
    "after",           "backdrop",    "before",          "checkmark",
    "column",          "cue",         "details-content", "file-selector-button",
    "first-letter",    "first-line",  "grammar-error",   "marker",
    "picker-icon",     "placeholder", "scroll-marker",   "scroll-marker-group",
    "search-text",     "selection",   "spelling-error",  "target-text",
    "view-transition",
});

constexpr auto functionalPseudoElements = std::to_array<std::string_view>({
    "cue",
    "highlight",
    "part",
    "picker",
    "scroll-button",
    "slotted",
    "view-transition-group",
    "view-transition-image-pair",
    "view-transition-new",
    "view-transition-old",
});

template <std::size_t size> bool Contains(const std::array<std::string_view, size>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::optional<PlainPseudoClass> PlainPseudoClassNamed(std::string_view lowerName)
{
    const auto found = std::lower_bound(
        plainPseudoClasses.begin(), plainPseudoClasses.end(), lowerName,
        [](const NamedPseudoClass& entry, std::string_view name) { return entry.name < name; });
    if (found == plainPseudoClasses.end() || found->name != lowerName)
        return std::nullopt;
    return found->pseudoClass;
}

bool IsPseudoElementName(std::string_view lowerName, bool function)
{
    if (lowerName.starts_with("-webkit-") && lowerName.size() > 8)
        return true;
    return function ? Contains(functionalPseudoElements, lowerName) : Contains(plainPseudoElements, lowerName);
}

bool IsLegacyPseudoElementName(std::string_view lowerName)
{
    return lowerName == "before" || lowerName == "after" || lowerName == "first-line" || lowerName == "first-letter";
}

}  // namespace tavelin::css
