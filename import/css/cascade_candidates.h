#pragma once

#include "import/css/cascade_layers.h"
#include "import/css/property_values.h"
#include "import/css/selector_model.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tavelin::css {

// Where a declaration stands in the author origin: among the presentational
// hints of the body's attributes (below every layer), in a style sheet's
// cascade layer, or in a style attribute (above every layer).
struct CascadeLevel {
    enum class Tier : std::uint8_t { Hints, Sheets, StyleAttribute };

    Tier tier = Tier::Sheets;
    CascadeLayers::Id layer = CascadeLayers::Root;
};

// Less than 0 when declarations at level a cascade below those at b.
inline int CompareLevels(const CascadeLevel& a, const CascadeLevel& b, const CascadeLayers& layers)
{
    if (a.tier != b.tier)
        return a.tier < b.tier ? -1 : 1;
    return a.tier == CascadeLevel::Tier::Sheets ? layers.Compare(a.layer, b.layer) : 0;
}

struct CascadePriority {
    CascadeLevel level;
    Specificity specificity = 0;
    std::uint32_t order = 0;  // of appearance, over all sheets
    bool important = false;
};

template <typename Value> struct Candidate {
    CascadePriority priority;
    Value value;
};

// The author declarations of one property on one element that can still
// decide its value, kept as they come so that no declaration need be held
// longer: of the normal ones, the strongest of each level, for the highest
// levels only (what revert-layer can fall back to, which seldom goes more
// than a layer or two deep); of the important ones, the strongest of the
// style attribute and those of the lowest and highest levels (important
// declarations cascade with the layers' order turned round). Value has a
// member keyword telling its CSS-wide keyword.
template <typename Value> class CandidateSet {
public:
    void Add(const Candidate<Value>& candidate, const CascadeLayers& layers)
    {
        if (candidate.priority.important)
            AddImportant(candidate, layers);
        else
            AddNormal(candidate, layers);
    }

    // The declaration whose value is the cascaded value, revert-layer
    // followed down to the layers below; null where the cascade rolls back
    // to the browser's own style: there is no declaration, or revert.
    const Candidate<Value>* Winner(const CascadeLayers& layers) const
    {
        std::optional<CascadeLevel> below;
        const auto decide = [&](const Candidate<Value>* candidate, bool& decided) -> const Candidate<Value>* {
            decided = candidate->value.keyword != CssWideKeyword::RevertLayer;
            below = candidate->priority.level;
            return candidate->value.keyword == CssWideKeyword::Revert ? nullptr : candidate;
        };
        bool decided = false;
        if (important_) {
            for (const std::optional<Candidate<Value>>* kept : {&important_->attribute, &important_->lowest}) {
                if (*kept && (!below || CompareLevels((*kept)->priority.level, *below, layers) < 0)) {
                    const Candidate<Value>* winner = decide(&**kept, decided);
                    if (decided)
                        return winner;
                }
            }
        }
        for (const Candidate<Value>& candidate : normal_) {
            if (below && CompareLevels(candidate.priority.level, *below, layers) >= 0)
                continue;
            const Candidate<Value>* winner = decide(&candidate, decided);
            if (decided)
                return winner;
        }
        return nullptr;
    }

    // The declaration the browser check takes as deciding, as its
    // developer tools list matching rules: important before normal, and
    // otherwise the last in the order of layers, specificity and
    // appearance, for important declarations too.
    const Candidate<Value>* CheckedWinner() const
    {
        if (important_)
            return important_->attribute ? &*important_->attribute : &*important_->highest;
        return normal_.empty() ? nullptr : &normal_.front();
    }

    bool Empty() const { return normal_.empty() && !important_; }

    static constexpr std::size_t keptLevels = 6;

private:
    struct Important {
        std::optional<Candidate<Value>> attribute;
        std::optional<Candidate<Value>> lowest;
        std::optional<Candidate<Value>> highest;
    };

    // Of two declarations at the same level, whether a wins.
    static bool Stronger(const CascadePriority& a, const CascadePriority& b)
    {
        return a.specificity != b.specificity ? a.specificity > b.specificity : a.order > b.order;
    }

    void AddNormal(const Candidate<Value>& candidate, const CascadeLayers& layers)
    {
        auto at = normal_.begin();
        int comparison = 1;
        while (at != normal_.end()
               && (comparison = CompareLevels(candidate.priority.level, at->priority.level, layers)) < 0)
            ++at;
        if (at != normal_.end() && comparison == 0) {
            if (Stronger(candidate.priority, at->priority))
                *at = candidate;
            return;
        }
        if (at - normal_.begin() >= std::ptrdiff_t(keptLevels))
            return;
        normal_.insert(at, candidate);
        if (normal_.size() > keptLevels)
            normal_.pop_back();
    }

    void AddImportant(const Candidate<Value>& candidate, const CascadeLayers& layers)
    {
        if (!important_)
            important_ = std::make_unique<Important>();
        const auto keep = [&](std::optional<Candidate<Value>>& kept, int wanted) {
            const int comparison = kept ? CompareLevels(candidate.priority.level, kept->priority.level, layers) : 0;
            if (!kept || comparison == wanted || (comparison == 0 && Stronger(candidate.priority, kept->priority)))
                kept = candidate;
        };
        if (candidate.priority.level.tier == CascadeLevel::Tier::StyleAttribute) {
            keep(important_->attribute, 0);
        } else {
            keep(important_->lowest, -1);
            keep(important_->highest, 1);
        }
    }

    std::vector<Candidate<Value>> normal_;  // highest level first
    std::unique_ptr<Important> important_;
};

}  // namespace tavelin::css
