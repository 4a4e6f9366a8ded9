#pragma once

#include "import/css/css_parser.h"
#include "import/css/page_cascade.h"
#include "import/css/selector_matching.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tavelin::css {

// Reads the style sheet an @import names into the same cascade: its URL as
// written, resolved against the importing sheet, and the cascade layer its
// rules go into.
class ImportLoader {
public:
    virtual ~ImportLoader() = default;
    virtual void Import(std::string_view url, CascadeLayers::Id layer) = 0;
};

// Gathers what one style sheet's rules give the page's targets into the
// cascade, as the parser reads the sheet: each style rule's selectors are
// matched at once, and only the declarations of rules that match a target
// are looked at. @media, @supports and @layer are followed; @container,
// @scope, @page and the rules that hold no declarations for elements are
// passed over unread. @import is read where it is valid, before every other
// rule but @charset and @layer statements.
class RuleCollector : public StyleSheetVisitor {
public:
    // A style sheet whose rules lie in layer.
    RuleCollector(PageCascade& cascade, const SelectorMatcher& selectors, CascadeLayers::Id layer,
                  ImportLoader* imports);

    // A style attribute: its declarations are target's own, above every rule.
    RuleCollector(PageCascade& cascade, const SelectorMatcher& selectors, Target target);

    BlockContent AtRule(std::string_view name, ComponentValues prelude, bool hasBlock) override;
    bool StyleRule(ComponentValues prelude) override;
    void Declaration(std::string_view name, ComponentValues value, bool important) override;
    void EndBlock() override;

private:
    // A block being read: the style rule it belongs to (an index into
    // styles_, or -1 outside one) and its cascade layer (an index into
    // layers_).
    struct Frame {
        int style;
        int layer;
        bool styleRule;
    };
    // A cascade layer as the sheet opens it; one without a name is made
    // only when something is put in it, as most anonymous layers hold
    // nothing that reaches a target.
    struct OpenLayer {
        std::optional<CascadeLayers::Id> id;
        int parent;
    };

    BlockContent EnterGroup(int layer);
    BlockContent LayerRule(ComponentValues prelude, bool hasBlock);
    void ImportRule(ComponentValues prelude);
    std::optional<CascadeLayers::Id> LayerNamed(ComponentValues name, CascadeLayers::Id parent);
    CascadeLayers::Id LayerId(int layer);
    int CurrentStyle() const { return frames_.empty() ? -1 : frames_.back().style; }
    int CurrentLayer() const { return frames_.empty() ? 0 : frames_.back().layer; }
    void AddDeclaration(std::string_view name, ComponentValues value, bool important,
                        const std::array<std::optional<Specificity>, TargetCount>& targets, CascadeLevel level);

    PageCascade& cascade_;
    const SelectorMatcher& selectors_;
    ImportLoader* imports_ = nullptr;
    std::optional<Target> attributeOf_;
    bool importsAllowed_ = true;
    std::vector<Frame> frames_;
    std::vector<SelectorListMatch> styles_;
    std::vector<OpenLayer> layers_;
};

}  // namespace tavelin::css
