#pragma once

#include "import/css/colour_parser.h"
#include "import/css/css_parser.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavelin::css {

// A property's value read as a style attribute gives it to the colour
// parser: through the tokenizer and the rule parser, "!important" and the
// white space around the value gone, blocks closed.
inline std::optional<ColourValue> ParseDeclaredColour(std::string_view value, ColourSyntax syntax = {},
                                                      std::string_view property = "color")
{
    class ValueTaker : public StyleSheetVisitor {
    public:
        ValueTaker(std::string_view property, ColourSyntax syntax) : property_(property), syntax_(syntax) { }

        BlockContent AtRule(std::string_view, ComponentValues, bool) override { return BlockContent::Skip; }
        bool StyleRule(ComponentValues) override { return false; }
        void EndBlock() override { }
        void Declaration(std::string_view name, ComponentValues value, bool) override
        {
            if (name == property_)
                colour = ParseColour(value, syntax_);
        }

        std::optional<ColourValue> colour;

    private:
        std::string_view property_;
        ColourSyntax syntax_;
    };
    const std::string text = std::string(property) + ": " + std::string(value);
    ValueTaker taker(property, syntax);
    StyleSheetParser(text).ParseDeclarationList(taker);
    return taker.colour;
}

}  // namespace tavelin::css
