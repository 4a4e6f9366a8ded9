#pragma once

#include "import/css/page_cascade.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavelin::css {

// The computed values of custom properties on the page's targets and the
// substitution of var() with them, as the browser does it: a custom
// property inherits; its value has its own var() replaced on the element
// that declares it; one that refers to itself, directly or through others,
// is guaranteed-invalid, as is one that is initial or was never set;
// var() takes its fallback where the property is guaranteed-invalid. env()
// and attr() take their fallbacks. Values are worked out only when asked
// for, and how much substitution may produce in all is bounded, so that
// chains that double at every step cannot run away.
class CustomProperties {
public:
    // workLimit: how many bytes all substitutions together may produce
    // before the values asked for later count as invalid.
    CustomProperties(const PageCascade& cascade, std::size_t workLimit);

    // The text that value becomes on target with its var() replaced;
    // nothing when it is invalid at computed-value time. The visited link
    // uses the link's custom properties.
    std::optional<std::string> Substitute(Target target, std::string_view value);

private:
    struct Computed {
        bool valid = false;
        std::string value;
    };
    struct Entry {
        bool resolving = false;
        bool inCycle = false;
        Computed computed;
    };
    using Entries = std::unordered_map<std::string, Entry>;

    // The computed value of the custom property name on target.
    const Computed& Value(Target target, std::string_view name);
    Computed Compute(Target target, std::string_view name);
    bool SubstituteInto(Target target, std::string_view text, std::string& out);
    bool SubstituteFunction(Target target, ComponentValues function, std::string& out);
    bool Spend(std::size_t bytes);

    const PageCascade& cascade_;
    std::array<Entries, CustomPropertyTargetCount> entries_;
    // The properties being worked out, innermost last, for finding cycles.
    std::vector<Entry*> resolving_;
    std::size_t workLeft_;
    int depth_ = 0;
};

}  // namespace tavelin::css
