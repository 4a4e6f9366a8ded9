#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavelin::css {

// The cascade layers of a page's author style sheets, in the order in which
// their declarations cascade. Layers are ordered by where their names first
// appear, a layer's sublayers among themselves in the same way, and the
// declarations a layer holds directly come after those of all its
// sublayers; unlayered declarations are those of the root, the implicit
// outer layer, and so come last. Since a new layer only ever joins its
// parent's sublayers at their end, comparing two layers gives the same
// answer whatever layers come later, so declarations can be weighed as
// they are read.
class CascadeLayers {
public:
    using Id = std::uint32_t;
    static constexpr Id Root = 0;

    CascadeLayers();

    // The sublayer of parent with that name, added after its other
    // sublayers if it is new. When the layers already take as much memory as
    // allowed, a new one is its parent.
    Id Named(Id parent, std::string_view name);
    // A new sublayer of parent without a name, which no later rule can add to.
    Id Anonymous(Id parent);

    // Less than 0 when the declarations that a holds come before those that
    // b holds, 0 when a and b are the same layer, more than 0 otherwise.
    int Compare(Id a, Id b) const;

    // How many layers may be made in all; never more than MaxLayers, far
    // beyond what any style sheet uses, so that finding a layer by its name
    // stays quick however many a sheet names.
    void SetCapacity(std::size_t layers) { capacity_ = layers < MaxLayers ? layers : MaxLayers; }
    std::size_t Count() const { return layers_.size(); }

    // The memory one layer is counted as taking, with its name and the room
    // its containers grow by.
    static constexpr std::size_t BytesPerLayer = 128;
    static constexpr std::size_t MaxLayers = 1 << 14;

private:
    struct Layer {
        Id parent;
        std::uint32_t index;  // among its parent's sublayers
        std::uint32_t depth;
        std::uint32_t children;  // sublayers so far
    };

    Id Add(Id parent);
    int CompareUncached(Id a, Id b) const;

    std::vector<Layer> layers_;
    // Named layers by their parent and a hash of their name: names are not
    // kept, and two names that hash alike (one chance in 2^64) share a layer.
    std::unordered_map<std::uint64_t, Id> named_;
    std::size_t capacity_ = 0;
    // Comparisons of layers in different branches walk up to where the
    // branches meet; the same pairs come back rule after rule.
    struct CachedComparison {
        Id a = 0;
        Id b = 0;
        int result = 0;
    };
    mutable std::array<CachedComparison, 256> cache_{};
};

}  // namespace tavelin::css
