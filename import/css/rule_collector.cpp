#include "import/css/rule_collector.h"

#include "import/css/component_reader.h"
#include "import/css/media_queries.h"
#include "import/css/supports_conditions.h"

#include <algorithm>
#include <iterator>

namespace tavelin::css {

namespace {

// Whether name is a layer's dotted name: identifiers other than the
// CSS-wide keywords, with "." and no white space between them.
bool IsLayerName(ComponentValues name)
{
    ComponentReader reader(name);
    reader.SkipWhitespace();
    for (;;) {
        const Token* part = reader.Next();
        if (!part || part->type != TokenType::Ident
            || CssWideKeywordOf(ComponentValues(part, 1)) != CssWideKeyword::None)
            return false;
        if (reader.OnlyWhitespaceLeft())
            return true;
        if (!IsDelim(reader.Next(), '.'))
            return false;
    }
}

// The at-rules other than @media, @supports and @layer that the browser
// reads (none of which can hold anything for the page's colours): once
// one has come, @import no longer may. Rules it cannot read do not count.
bool IsOtherKnownAtRule(std::string_view name, bool hasBlock)
{
    static constexpr std::string_view withBlocks[] = {
        "container",         "counter-style", "font-face",      "font-feature-values", "font-palette-values",
        "function",          "keyframes",     "page",           "position-try",        "property",
        "-webkit-keyframes", "scope",         "starting-style", "view-transition",
    };
    if (!hasBlock)
        return name == "namespace";
    return std::find(std::begin(withBlocks), std::end(withBlocks), name) != std::end(withBlocks);
}

constexpr ElementSet targetElements = ElementBit(ModelElement::Html) | ElementBit(ModelElement::Body) | LinkStates;

// The properties that matter on each target: the canvas comes from the
// root's and the body's backgrounds, the link's colours from its color
// alone, and a visited link takes nothing but its colour from the rules
// that match it as visited.
bool MattersOn(Target target, Property property)
{
    switch (target) {
    case Target::Html:
    case Target::Body:
        return true;
    case Target::Link:
    case Target::ActiveLink:
        return property == Property::Color || property == Property::ColorScheme;
    case Target::VisitedLink:
        return property == Property::Color;
    }
    return false;
}

}  // namespace

RuleCollector::RuleCollector(PageCascade& cascade, const SelectorMatcher& selectors, CascadeLayers::Id layer,
                             ImportLoader* imports)
    : cascade_(cascade), selectors_(selectors), imports_(imports)
{
    layers_.push_back({layer, -1});
}

RuleCollector::RuleCollector(PageCascade& cascade, const SelectorMatcher& selectors, Target target)
    : cascade_(cascade), selectors_(selectors), attributeOf_(target), importsAllowed_(false)
{
    layers_.push_back({CascadeLayers::Root, -1});
}

BlockContent RuleCollector::AtRule(std::string_view name, ComponentValues prelude, bool hasBlock)
{
    if (name == "import") {
        if (frames_.empty() && importsAllowed_ && !hasBlock)
            ImportRule(prelude);
        return BlockContent::Skip;
    }
    if (name == "layer")
        return LayerRule(prelude, hasBlock);
    if (name == "media" && hasBlock) {
        importsAllowed_ = false;
        return MatchesMediaQueryList(prelude) ? EnterGroup(CurrentLayer()) : BlockContent::Skip;
    }
    if (name == "supports" && hasBlock) {
        const std::optional<bool> holds = EvaluateSupportsCondition(prelude, selectors_);
        importsAllowed_ = importsAllowed_ && !holds;
        return holds.value_or(false) ? EnterGroup(CurrentLayer()) : BlockContent::Skip;
    }
    if (IsOtherKnownAtRule(name, hasBlock))
        importsAllowed_ = false;
    return BlockContent::Skip;
}

BlockContent RuleCollector::EnterGroup(int layer)
{
    frames_.push_back({CurrentStyle(), layer, false});
    return CurrentStyle() >= 0 ? BlockContent::Declarations : BlockContent::Rules;
}

// "@layer a, b.c;" puts the layers in order, unless a name in it is
// invalid; "@layer name { … }" and "@layer { … }" open one. Only the
// statement may come before @import.
BlockContent RuleCollector::LayerRule(ComponentValues prelude, bool hasBlock)
{
    if (!hasBlock) {
        const bool valid = ForEachCommaSeparated(prelude, [](ComponentValues name) { return IsLayerName(name); });
        if (!valid)
            return BlockContent::Skip;
        const CascadeLayers::Id parent = LayerId(CurrentLayer());
        ForEachCommaSeparated(prelude, [&](ComponentValues name) { return LayerNamed(name, parent).has_value(); });
        return BlockContent::Skip;
    }
    ComponentReader reader(prelude);
    if (reader.OnlyWhitespaceLeft()) {
        layers_.push_back({std::nullopt, CurrentLayer()});
    } else {
        if (!IsLayerName(prelude))
            return BlockContent::Skip;
        layers_.push_back({LayerNamed(prelude, LayerId(CurrentLayer())), CurrentLayer()});
    }
    importsAllowed_ = false;
    return EnterGroup(int(layers_.size()) - 1);
}

// A layer's dotted name ("a.b.c") inside parent, its parts made as needed.
std::optional<CascadeLayers::Id> RuleCollector::LayerNamed(ComponentValues name, CascadeLayers::Id parent)
{
    if (!IsLayerName(name))
        return std::nullopt;
    ComponentReader reader(name);
    CascadeLayers::Id layer = parent;
    while (const Token* part = reader.NextSkippingWhitespace()) {
        if (part->type == TokenType::Ident)
            layer = cascade_.Layers().Named(layer, part->text);
    }
    return layer;
}

CascadeLayers::Id RuleCollector::LayerId(int layer)
{
    OpenLayer& open = layers_[layer];
    if (!open.id)
        open.id = cascade_.Layers().Anonymous(LayerId(open.parent));
    return *open.id;
}

// @import url [layer | layer(name)] [supports(…)] [media queries]; read
// only when its conditions hold.
void RuleCollector::ImportRule(ComponentValues prelude)
{
    ComponentReader reader(prelude);
    const Token* url = reader.NextSkippingWhitespace();
    std::string_view address;
    if (url && (url->type == TokenType::Url || url->type == TokenType::String)) {
        address = url->text;
    } else if (IsFunction(url, "url")) {
        ComponentReader argument(reader.ContentsOf(url));
        const Token* text = argument.NextSkippingWhitespace();
        if (!text || text->type != TokenType::String || !argument.OnlyWhitespaceLeft())
            return;
        address = text->text;
    } else {
        return;
    }
    std::optional<CascadeLayers::Id> layer = LayerId(0);
    const Token* token = reader.PeekSkippingWhitespace();
    if (IsIdent(token, "layer")) {
        reader.Next();
        layer = cascade_.Layers().Anonymous(*layer);
    } else if (IsFunction(token, "layer")) {
        reader.Next();
        layer = LayerNamed(reader.ContentsOf(token), *layer);
        if (!layer)
            return;
    }
    token = reader.PeekSkippingWhitespace();
    if (IsFunction(token, "supports")) {
        reader.Next();
        if (!EvaluateImportSupports(reader.ContentsOf(token), selectors_))
            return;
    }
    if (!MatchesMediaQueryList(reader.Rest()))
        return;
    if (imports_)
        imports_->Import(address, *layer);
}

bool RuleCollector::StyleRule(ComponentValues prelude)
{
    const int parent = CurrentStyle();
    std::optional<SelectorListMatch> match = selectors_.MatchList(prelude, parent >= 0 ? &styles_[parent] : nullptr);
    if (!match)
        return false;
    importsAllowed_ = false;
    if (match->elements == NoElements)
        return false;
    styles_.push_back(*match);
    frames_.push_back({int(styles_.size()) - 1, CurrentLayer(), true});
    return true;
}

void RuleCollector::EndBlock()
{
    if (frames_.empty())
        return;
    const Frame frame = frames_.back();
    frames_.pop_back();
    if (frame.styleRule)
        styles_.pop_back();
    if (frame.layer != CurrentLayer() && frame.layer == int(layers_.size()) - 1)
        layers_.pop_back();
}

void RuleCollector::Declaration(std::string_view name, ComponentValues value, bool important)
{
    std::array<std::optional<Specificity>, TargetCount> targets{};
    if (attributeOf_) {
        targets[int(*attributeOf_)] = 0;
        AddDeclaration(name, value, important, targets, {CascadeLevel::Tier::StyleAttribute, CascadeLayers::Root});
        return;
    }
    const int style = CurrentStyle();
    if (style < 0 || !(styles_[style].elements & targetElements))
        return;
    const SelectorListMatch& match = styles_[style];
    for (int target = 0; target < TargetCount; ++target) {
        const ModelElement element = ElementOf(Target(target));
        if (match.elements & ElementBit(element))
            targets[target] = match.specificity[int(element)];
    }
    AddDeclaration(name, value, important, targets, {CascadeLevel::Tier::Sheets, LayerId(CurrentLayer())});
}

void RuleCollector::AddDeclaration(std::string_view name, ComponentValues value, bool important,
                                   const std::array<std::optional<Specificity>, TargetCount>& targets,
                                   CascadeLevel level)
{
    if (name.starts_with("--")) {
        const Candidate<CustomValue> candidate{{level, 0, cascade_.NextOrder(), important},
                                               {SourceText(value), CssWideKeywordOf(value)}};
        for (int target = 0; target < CustomPropertyTargetCount; ++target) {
            if (!targets[target])
                continue;
            Candidate<CustomValue> weighed = candidate;
            weighed.priority.specificity = *targets[target];
            cascade_.AddCustom(Target(target), name, weighed);
        }
        return;
    }
    if (!IsPageColourProperty(name))
        return;
    const std::optional<LonghandValues> longhands = ReadDeclaration(name, value, selectors_.QuirksMode());
    if (!longhands)
        return;
    const CascadePriority priority{level, 0, cascade_.NextOrder(), important};
    for (int target = 0; target < TargetCount; ++target) {
        if (!targets[target])
            continue;
        for (int index = 0; index < longhands->count; ++index) {
            const auto& [property, declared] = longhands->values[index];
            if (!MattersOn(Target(target), property))
                continue;
            Candidate<DeclaredValue> candidate{priority, declared};
            candidate.priority.specificity = *targets[target];
            cascade_.Add(Target(target), property, candidate);
        }
    }
}

}  // namespace tavelin::css
