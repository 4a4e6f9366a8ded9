#pragma once

#include "import/css/cascade_candidates.h"
#include "import/css/cascade_layers.h"
#include "import/css/property_values.h"
#include "import/css/selector_model.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tavelin::css {

// The elements whose styles give the page's colours: the root, the body,
// and the link in each of its states. The visited link takes only the
// colours of the rules that match it as visited; all else it takes from the
// link at rest, as the browser keeps a visited link's style.
enum class Target : std::uint8_t { Html, Body, Link, ActiveLink, VisitedLink };

inline constexpr int TargetCount = 5;
// The targets that have custom properties of their own (the visited link's
// are the link's).
inline constexpr int CustomPropertyTargetCount = 4;

constexpr ModelElement ElementOf(Target target)
{
    constexpr std::array<ModelElement, TargetCount> elements = {ModelElement::Html, ModelElement::Body,
                                                                ModelElement::Link, ModelElement::ActiveLink,
                                                                ModelElement::VisitedLink};
    return elements[int(target)];
}

// A custom property's declared value: its text as written, or a CSS-wide
// keyword.
struct CustomValue {
    std::string_view text;
    CssWideKeyword keyword = CssWideKeyword::None;
};

// What the page's author declarations give its five targets, gathered as
// the sheets are read: for each target and property, what can still decide
// its value. Custom properties are kept by name, within a budget of memory
// that grows with the style sheets read, so that no sheet can make the
// cascade take more memory than the sheets themselves, and to a number of
// names per target far above what design systems define, so that the
// tables stay small enough to be quick: beyond either, custom properties of
// names not yet seen are let go.
class PageCascade {
public:
    PageCascade() { layers_.SetCapacity(budget_ / CascadeLayers::BytesPerLayer); }

    void Add(Target target, Property property, const Candidate<DeclaredValue>& candidate);
    void AddCustom(Target target, std::string_view name, const Candidate<CustomValue>& candidate);

    const CandidateSet<DeclaredValue>& Candidates(Target target, Property property) const
    {
        return standard_[int(target)][int(property)];
    }
    // Null when the target has no declaration of that custom property.
    const CandidateSet<CustomValue>* CustomCandidates(Target target, std::string_view name) const;

    CascadeLayers& Layers() { return layers_; }
    const CascadeLayers& Layers() const { return layers_; }

    std::uint32_t NextOrder() { return ++order_; }

    // Style sheet text read, which widens the budget.
    void NoteBytesRead(std::size_t bytes);
    std::size_t BytesRead() const { return budget_ - baseBudget; }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    using CustomProperties = std::unordered_map<std::string, CandidateSet<CustomValue>, NameHash, std::equal_to<>>;

    // What one kept custom property takes beside its name, as counted
    // against the budget.
    static constexpr std::size_t bytesPerCustomProperty = 160;
    // What even the smallest page may keep.
    static constexpr std::size_t baseBudget = 64 * 1024;
    static constexpr std::size_t maxCustomPropertiesPerTarget = 1 << 15;

    std::array<std::array<CandidateSet<DeclaredValue>, PropertyCount>, TargetCount> standard_;
    std::array<CustomProperties, CustomPropertyTargetCount> custom_;
    CascadeLayers layers_;
    std::uint32_t order_ = 0;
    std::size_t budget_ = baseBudget;
    std::size_t kept_ = 0;
};

}  // namespace tavelin::css
