#include "import/css/custom_properties.h"

#include "import/css/component_reader.h"
#include "import/css/css_parser.h"
#include "import/css/property_values.h"

namespace tavelin::css {

namespace {

// How deep substitution may go, through custom properties referring to
// others and fallbacks within fallbacks, before the value counts as
// invalid; far beyond any real chain, and within any thread's stack.
constexpr int maxDepth = 128;

std::optional<Target> ParentOf(Target target)
{
    switch (target) {
    case Target::Html:
        return std::nullopt;
    case Target::Body:
        return Target::Html;
    default:
        return Target::Body;
    }
}

Target OwnerOfCustomProperties(Target target)
{
    return target == Target::VisitedLink ? Target::Link : target;
}

bool IsSubstitutionFunction(const Token& token)
{
    return IsFunction(&token, "var") || IsFunction(&token, "env") || IsFunction(&token, "attr");
}

}  // namespace

CustomProperties::CustomProperties(const PageCascade& cascade, std::size_t workLimit)
    : cascade_(cascade), workLeft_(workLimit)
{
}

std::optional<std::string> CustomProperties::Substitute(Target target, std::string_view value)
{
    std::string out;
    if (!SubstituteInto(OwnerOfCustomProperties(target), value, out))
        return std::nullopt;
    return out;
}

const CustomProperties::Computed& CustomProperties::Value(Target target, std::string_view name)
{
    static const Computed invalid;
    Entries& entries = entries_[int(target)];
    const std::string key(name);
    if (const auto found = entries.find(key); found != entries.end()) {
        Entry& entry = found->second;
        if (!entry.resolving)
            return entry.computed;
        // A cycle: every property from this one on the way in is in it.
        for (auto at = resolving_.rbegin(); at != resolving_.rend(); ++at) {
            (*at)->inCycle = true;
            if (*at == &entry)
                break;
        }
        return invalid;
    }
    Entry& entry = entries[key];
    if (depth_ >= maxDepth)
        return entry.computed;
    entry.resolving = true;
    resolving_.push_back(&entry);
    ++depth_;
    Computed computed = Compute(target, name);
    --depth_;
    resolving_.pop_back();
    entry.resolving = false;
    if (!entry.inCycle)
        entry.computed = std::move(computed);
    return entry.computed;
}

CustomProperties::Computed CustomProperties::Compute(Target target, std::string_view name)
{
    const CandidateSet<CustomValue>* candidates = cascade_.CustomCandidates(target, name);
    const Candidate<CustomValue>* winner = candidates ? candidates->Winner(cascade_.Layers()) : nullptr;
    const CssWideKeyword keyword = winner ? winner->value.keyword : CssWideKeyword::Inherit;
    if (keyword == CssWideKeyword::Initial)
        return {};
    if (keyword == CssWideKeyword::Inherit || keyword == CssWideKeyword::Unset) {
        const std::optional<Target> parent = ParentOf(target);
        if (!parent)
            return {};
        const Computed& inherited = Value(*parent, name);
        return Spend(inherited.value.size()) ? inherited : Computed{};
    }
    Computed computed{true, {}};
    if (!SubstituteInto(target, winner->value.text, computed.value))
        return {};
    return computed;
}

bool CustomProperties::SubstituteInto(Target target, std::string_view text, std::string& out)
{
    if (depth_ >= maxDepth)
        return false;
    StyleSheetParser parser(text);
    const ComponentValues tokens = parser.ParseComponentValueList();
    if (tokens.empty()) {
        // Comments only, or more tokens than a value may hold: nothing to
        // substitute that could be read.
        if (!Spend(text.size()))
            return false;
        out.append(text);
        return true;
    }
    ++depth_;
    std::size_t copied = 0;
    bool valid = true;
    for (std::size_t at = 0; valid && at < tokens.size(); ++at) {
        const Token& token = tokens[at];
        if (!IsSubstitutionFunction(token))
            continue;
        const Token& closing = tokens[at + token.closingOffset];
        const std::size_t start = std::size_t(token.source.data() - text.data());
        const std::size_t end = std::size_t(closing.source.data() + closing.source.size() - text.data());
        // Comments around what is put in keep it from running into its
        // neighbours, as the browser keeps substituted tokens apart.
        valid = Spend(start - copied + 8);
        if (valid) {
            out.append(text.substr(copied, start - copied)).append("/**/");
            valid = SubstituteFunction(target, tokens.subspan(at, std::size_t(token.closingOffset) + 1), out);
            out.append("/**/");
        }
        copied = end;
        at += token.closingOffset;
    }
    --depth_;
    if (!valid || !Spend(text.size() - copied))
        return false;
    out.append(text.substr(copied));
    return true;
}

bool CustomProperties::SubstituteFunction(Target target, ComponentValues function, std::string& out)
{
    ComponentReader arguments(function.subspan(1, function.size() - 2));
    const Token* name = arguments.NextSkippingWhitespace();
    if (!name || name->type != TokenType::Ident)
        return false;
    std::optional<ComponentValues> fallback;
    while (const Token* token = arguments.Next()) {
        if (token->type == TokenType::Comma) {
            fallback = arguments.Rest();
            break;
        }
    }
    if (IsFunction(&function.front(), "var") && name->text.starts_with("--")) {
        const Computed& value = Value(target, name->text);
        if (value.valid) {
            if (!Spend(value.value.size()))
                return false;
            out.append(value.value);
            return true;
        }
    }
    return fallback && SubstituteInto(target, SourceText(*fallback), out);
}

bool CustomProperties::Spend(std::size_t bytes)
{
    if (bytes > workLeft_) {
        workLeft_ = 0;
        return false;
    }
    workLeft_ -= bytes;
    return true;
}

}  // namespace tavelin::css
