#include "import/css/selector_matching.h"

#include "import/css/an_plus_b.h"
#include "import/css/component_reader.h"
#include "import/css/pseudo_selectors.h"
#include "import/css/style_sheet_decoding.h"

#include <algorithm>
#include <array>

namespace tavelin::css {

namespace {

// How deep functional pseudo-classes may nest in one another; deeper
// selectors are taken as invalid, so that no prelude can exhaust the stack.
constexpr int maxNesting = 32;

constexpr std::string_view probeHref = "x.html";

// The attributes whose values HTML compares in any ASCII letter case when a
// selector asks for them, in the order of their names.
constexpr auto caseInsensitiveAttributes = std::to_array<std::string_view>({
    "accept",   "accept-charset", "align",    "alink",      "axis",   "bgcolor",  "charset",   "checked",  "clear",
    "codetype", "color",          "compact",  "declare",    "defer",  "dir",      "direction", "disabled", "enctype",
    "face",     "frame",          "hreflang", "http-equiv", "lang",   "language", "link",      "media",    "method",
    "multiple", "nohref",         "noresize", "noshade",    "nowrap", "readonly", "rel",       "rev",      "rules",
    "scope",    "scrolling",      "selected", "shape",      "target", "text",     "type",      "valign",   "valuetype",
    "vlink",
});

static_assert(std::is_sorted(caseInsensitiveAttributes.begin(), caseInsensitiveAttributes.end()));

bool EqualText(std::string_view a, std::string_view b, bool ignoreCase)
{
    if (!ignoreCase)
        return a == b;
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

bool IsWhitespace(char c)
{
    return IsAsciiWhitespace(c);
}

// Whether word is one of the white-space-separated words of list.
bool HasWord(std::string_view list, std::string_view word, bool ignoreCase)
{
    std::size_t at = 0;
    while (at < list.size()) {
        while (at < list.size() && IsWhitespace(list[at]))
            ++at;
        std::size_t end = at;
        while (end < list.size() && !IsWhitespace(list[end]))
            ++end;
        if (end > at && EqualText(list.substr(at, end - at), word, ignoreCase))
            return true;
        at = end;
    }
    return false;
}

enum class AttributeOperator { Exists, Equals, Includes, DashMatch, Prefix, Suffix, Substring };

bool AttributeValueMatches(AttributeOperator op, std::string_view value, std::string_view wanted, bool ignoreCase)
{
    switch (op) {
    case AttributeOperator::Exists:
        return true;
    case AttributeOperator::Equals:
        return EqualText(value, wanted, ignoreCase);
    case AttributeOperator::Includes:
        return !wanted.empty() && std::none_of(wanted.begin(), wanted.end(), IsWhitespace)
            && HasWord(value, wanted, ignoreCase);
    case AttributeOperator::DashMatch:
        return EqualText(value, wanted, ignoreCase)
            || (value.size() > wanted.size() && value[wanted.size()] == '-'
                && EqualText(value.substr(0, wanted.size()), wanted, ignoreCase));
    case AttributeOperator::Prefix:
        return !wanted.empty() && value.size() >= wanted.size()
            && EqualText(value.substr(0, wanted.size()), wanted, ignoreCase);
    case AttributeOperator::Suffix:
        return !wanted.empty() && value.size() >= wanted.size()
            && EqualText(value.substr(value.size() - wanted.size()), wanted, ignoreCase);
    case AttributeOperator::Substring:
        if (wanted.empty())
            return false;
        for (std::size_t at = 0; at + wanted.size() <= value.size(); ++at) {
            if (EqualText(value.substr(at, wanted.size()), wanted, ignoreCase))
                return true;
        }
        return false;
    }
    return false;
}

struct Matched {
    ElementSet elements = AllElements;
    Specificity specificity = 0;
};

// Where a complex selector starts: at its first compound; at "&", as a
// nested selector without one does; or at each model element in turn, as
// the relative selectors of :has() do.
enum class Anchor { None, Nesting, EachElement };

// Reads one selector list and matches what it reads at once, so that no
// selector is kept: each simple selector becomes the set of model elements
// it matches, and combinators relate those sets.
class SelectorReader {
public:
    SelectorReader(const SelectorMatcher& matcher, const SelectorListMatch* nesting)
        : matcher_(matcher), nesting_(nesting)
    {
    }

    std::optional<SelectorListMatch> List(ComponentValues values)
    {
        SelectorListMatch list;
        const bool valid = ForEachCommaSeparated(values, [&](ComponentValues part) {
            const bool relative = nesting_ && (StartsWithCombinator(part) || !ContainsNestingSelector(part));
            const std::optional<Matched> matched = Complex(part, relative ? Anchor::Nesting : Anchor::None, 0);
            if (!matched)
                return false;
            Add(list, *matched);
            return true;
        });
        return valid ? std::optional(list) : std::nullopt;
    }

    std::optional<Matched> Complex(ComponentValues values, Anchor anchor, int depth);

private:
    static void Add(SelectorListMatch& list, const Matched& matched)
    {
        list.elements |= matched.elements;
        for (int element = 0; element < ModelElementCount; ++element) {
            if (matched.elements & (1u << element))
                list.specificity[element] = std::max(list.specificity[element], matched.specificity);
        }
        list.maxSpecificity = std::max(list.maxSpecificity, matched.specificity);
    }

    static bool StartsWithCombinator(ComponentValues values)
    {
        ComponentReader reader(values);
        const Token* token = reader.PeekSkippingWhitespace();
        return IsDelim(token, '>') || IsDelim(token, '+') || IsDelim(token, '~');
    }

    static bool ContainsNestingSelector(ComponentValues values)
    {
        return std::any_of(values.begin(), values.end(), [](const Token& token) { return IsDelim(&token, '&'); });
    }

    static std::optional<Combinator> ReadCombinator(ComponentReader& reader)
    {
        const bool whitespace = reader.SkipWhitespace();
        const Token* token = reader.Peek();
        Combinator combinator = Combinator::Descendant;
        if (IsDelim(token, '>'))
            combinator = Combinator::Child;
        else if (IsDelim(token, '+'))
            combinator = Combinator::NextSibling;
        else if (IsDelim(token, '~'))
            combinator = Combinator::SubsequentSibling;
        else
            return whitespace ? std::optional(combinator) : std::nullopt;
        reader.Next();
        reader.SkipWhitespace();
        return combinator;
    }

    ElementSet NestingElements() const { return nesting_ ? nesting_->elements : ElementBit(ModelElement::Html); }
    Specificity NestingSpecificity() const { return nesting_ ? nesting_->maxSpecificity : MakeSpecificity(0, 1, 0); }

    std::optional<Matched> Compound(ComponentReader& reader, int depth, bool& pseudoElement);
    std::optional<Matched> TypeSelector(ComponentReader& reader);
    std::optional<Matched> SubclassSelector(ComponentReader& reader, int depth, bool& pseudoElement);
    std::optional<ElementSet> AttributeSelector(ComponentValues contents);
    std::optional<Matched> PseudoClass(ComponentReader& reader, int depth, bool& pseudoElement);
    std::optional<Matched> FunctionalPseudoClass(const Token& function, ComponentValues arguments, int depth);
    std::optional<Matched> SelectorListArgument(ComponentValues arguments, bool forgiving, Anchor anchor, int depth);
    std::optional<Matched> NthPseudoClass(std::string_view name, ComponentValues arguments, int depth);
    std::optional<Matched> LanguagePseudoClass(ComponentValues arguments);
    std::optional<Matched> DirectionPseudoClass(ComponentValues arguments);

    ElementSet ElementsWithAttribute(std::string_view name, AttributeOperator op, std::string_view value,
                                     std::optional<bool> ignoreCase) const;
    ElementSet ElementsWithId(std::string_view id) const;
    ElementSet ElementsWithClass(std::string_view name) const;

    const SelectorMatcher& matcher_;
    const SelectorListMatch* nesting_;
    bool insideHas_ = false;
};

std::optional<Matched> SelectorReader::Complex(ComponentValues values, Anchor anchor, int depth)
{
    ComponentReader reader(values);
    reader.SkipWhitespace();
    std::array<ElementSet, ModelElementCount> lanes{};
    int laneCount = 1;
    Specificity specificity = 0;
    std::optional<Combinator> combinator;
    if (anchor == Anchor::None) {
        if (StartsWithCombinator(values))
            return std::nullopt;
    } else {
        if (anchor == Anchor::Nesting) {
            lanes[0] = NestingElements();
            specificity = NestingSpecificity();
        } else {
            laneCount = ModelElementCount;
            for (int element = 0; element < ModelElementCount; ++element)
                lanes[element] = ElementSet(1u << element);
        }
        combinator = StartsWithCombinator(values) ? ReadCombinator(reader) : Combinator::Descendant;
    }
    for (;;) {
        bool pseudoElement = false;
        const std::optional<Matched> compound = Compound(reader, depth, pseudoElement);
        if (!compound)
            return std::nullopt;
        specificity = AddSpecificities(specificity, compound->specificity);
        for (int lane = 0; lane < laneCount; ++lane) {
            lanes[lane] = combinator ? ElementSet(compound->elements & RelatedElements(lanes[lane], *combinator))
                                     : compound->elements;
        }
        if (reader.OnlyWhitespaceAhead())
            break;
        if (pseudoElement || !(combinator = ReadCombinator(reader)) || reader.AtEnd())
            return std::nullopt;
    }
    if (anchor != Anchor::EachElement)
        return Matched{lanes[0], specificity};
    ElementSet anchors = NoElements;
    for (int element = 0; element < ModelElementCount; ++element) {
        if (lanes[element] & ElementsSeenByHas)
            anchors |= ElementSet(1u << element);
    }
    return Matched{anchors, specificity};
}

std::optional<Matched> SelectorReader::Compound(ComponentReader& reader, int depth, bool& pseudoElement)
{
    Matched compound;
    bool any = false;
    const Token* first = reader.Peek();
    if (first && (first->type == TokenType::Ident || IsDelim(first, '*') || IsDelim(first, '|'))) {
        const std::optional<Matched> type = TypeSelector(reader);
        if (!type)
            return std::nullopt;
        compound = *type;
        any = true;
    }
    for (;;) {
        const Token* token = reader.Peek();
        if (!token || token->type == TokenType::Whitespace || IsDelim(token, '>') || IsDelim(token, '+')
            || IsDelim(token, '~'))
            break;
        const std::optional<Matched> simple = SubclassSelector(reader, depth, pseudoElement);
        if (!simple)
            return std::nullopt;
        compound.elements &= simple->elements;
        compound.specificity = AddSpecificities(compound.specificity, simple->specificity);
        any = true;
    }
    return any ? std::optional(compound) : std::nullopt;
}

// A type or universal selector with its namespace prefix, if any, which is
// read and let go: the page's elements are all HTML's.
std::optional<Matched> SelectorReader::TypeSelector(ComponentReader& reader)
{
    const Token* name = reader.Next();
    if (IsDelim(name, '|')) {
        name = reader.Next();
    } else if (IsDelim(reader.Peek(), '|')) {
        const std::size_t bar = reader.Position();
        reader.Next();
        const Token* after = reader.Peek();
        if (after && (after->type == TokenType::Ident || IsDelim(after, '*')))
            name = reader.Next();
        else
            reader.Rewind(bar);
    }
    if (IsDelim(name, '*'))
        return Matched{AllElements, 0};
    if (!name || name->type != TokenType::Ident)
        return std::nullopt;
    ElementSet elements = NoElements;
    if (MatchesKeyword(name->text, "html"))
        elements = ElementBit(ModelElement::Html);
    else if (MatchesKeyword(name->text, "head"))
        elements = ElementBit(ModelElement::Head);
    else if (MatchesKeyword(name->text, "body"))
        elements = ElementBit(ModelElement::Body);
    else if (MatchesKeyword(name->text, "a"))
        elements = LinkStates;
    return Matched{elements, MakeSpecificity(0, 0, 1)};
}

std::optional<Matched> SelectorReader::SubclassSelector(ComponentReader& reader, int depth, bool& pseudoElement)
{
    const Token* token = reader.Peek();
    if (token->type == TokenType::Colon)
        return PseudoClass(reader, depth, pseudoElement);
    if (pseudoElement)
        return std::nullopt;
    reader.Next();
    if (token->type == TokenType::Hash) {
        if (!token->hashIsId)
            return std::nullopt;
        return Matched{ElementsWithId(token->text), MakeSpecificity(1, 0, 0)};
    }
    if (IsDelim(token, '.')) {
        const Token* name = reader.Next();
        if (!name || name->type != TokenType::Ident)
            return std::nullopt;
        return Matched{ElementsWithClass(name->text), MakeSpecificity(0, 1, 0)};
    }
    if (token->type == TokenType::OpenSquare) {
        const std::optional<ElementSet> elements = AttributeSelector(reader.ContentsOf(token));
        if (!elements)
            return std::nullopt;
        return Matched{*elements, MakeSpecificity(0, 1, 0)};
    }
    if (IsDelim(token, '&'))
        return Matched{NestingElements(), NestingSpecificity()};
    return std::nullopt;
}

std::optional<ElementSet> SelectorReader::AttributeSelector(ComponentValues contents)
{
    ComponentReader reader(contents);
    const Token* name = reader.NextSkippingWhitespace();
    if (IsDelim(name, '|')) {
        name = reader.Next();
    } else if (name && (name->type == TokenType::Ident || IsDelim(name, '*')) && IsDelim(reader.Peek(), '|')) {
        // "ns|name" or "*|name", unless the bar begins the operator "|=".
        const std::size_t bar = reader.Position();
        reader.Next();
        if (const Token* after = reader.Peek(); after && after->type == TokenType::Ident)
            name = reader.Next();
        else
            reader.Rewind(bar);
    }
    if (!name || name->type != TokenType::Ident)
        return std::nullopt;
    const Token* token = reader.NextSkippingWhitespace();
    if (!token)
        return ElementsWithAttribute(LowerName(name->text), AttributeOperator::Exists, {}, std::nullopt);
    AttributeOperator op = AttributeOperator::Equals;
    if (!IsDelim(token, '=')) {
        const char32_t delim = token->type == TokenType::Delim ? token->delim : 0;
        op = delim == '~'  ? AttributeOperator::Includes
            : delim == '|' ? AttributeOperator::DashMatch
            : delim == '^' ? AttributeOperator::Prefix
            : delim == '$' ? AttributeOperator::Suffix
            : delim == '*' ? AttributeOperator::Substring
                           : AttributeOperator::Exists;
        if (op == AttributeOperator::Exists || !IsDelim(reader.Next(), '='))
            return std::nullopt;
    }
    const Token* value = reader.NextSkippingWhitespace();
    if (!value || (value->type != TokenType::Ident && value->type != TokenType::String))
        return std::nullopt;
    std::optional<bool> ignoreCase;
    if (const Token* flag = reader.NextSkippingWhitespace()) {
        if (IsIdent(flag, "i"))
            ignoreCase = true;
        else if (IsIdent(flag, "s"))
            ignoreCase = false;
        else
            return std::nullopt;
    }
    if (!reader.OnlyWhitespaceLeft())
        return std::nullopt;
    return ElementsWithAttribute(LowerName(name->text), op, value->text, ignoreCase);
}

std::optional<Matched> SelectorReader::PseudoClass(ComponentReader& reader, int depth, bool& pseudoElement)
{
    reader.Next();
    const Token* token = reader.Next();
    const bool doubleColon = token && token->type == TokenType::Colon;
    if (doubleColon)
        token = reader.Next();
    if (!token || (token->type != TokenType::Ident && token->type != TokenType::Function))
        return std::nullopt;
    const bool function = token->type == TokenType::Function;
    const LowerName name(token->text);
    if (doubleColon || (!function && IsLegacyPseudoElementName(name))) {
        if (!IsPseudoElementName(name, function) || insideHas_ || depth > 0)
            return std::nullopt;
        pseudoElement = true;
        return Matched{NoElements, MakeSpecificity(0, 0, 1)};
    }
    if (function) {
        const std::optional<Matched> matched = FunctionalPseudoClass(*token, reader.ContentsOf(token), depth);
        if (matched && pseudoElement)
            return Matched{NoElements, matched->specificity};
        return matched;
    }
    const std::optional<PlainPseudoClass> pseudoClass = PlainPseudoClassNamed(name);
    if (!pseudoClass || (pseudoClass->onlyAfterPseudoElement && !pseudoElement))
        return std::nullopt;
    return Matched{pseudoElement ? NoElements : pseudoClass->elements, MakeSpecificity(0, 1, 0)};
}

std::optional<Matched> SelectorReader::FunctionalPseudoClass(const Token& function, ComponentValues arguments,
                                                             int depth)
{
    if (depth >= maxNesting)
        return std::nullopt;
    const LowerName lowered(function.text);
    const std::string_view name = lowered;
    if (name == "is" || name == "-webkit-any")
        return SelectorListArgument(arguments, true, Anchor::None, depth + 1);
    if (name == "where") {
        std::optional<Matched> matched = SelectorListArgument(arguments, true, Anchor::None, depth + 1);
        if (matched)
            matched->specificity = 0;
        return matched;
    }
    if (name == "not") {
        std::optional<Matched> matched = SelectorListArgument(arguments, false, Anchor::None, depth + 1);
        if (matched)
            matched->elements = ElementSet(AllElements & ~matched->elements);
        return matched;
    }
    if (name == "has") {
        if (insideHas_)
            return std::nullopt;
        insideHas_ = true;
        const std::optional<Matched> matched = SelectorListArgument(arguments, false, Anchor::EachElement, depth + 1);
        insideHas_ = false;
        return matched;
    }
    if (name.starts_with("nth-"))
        return NthPseudoClass(name, arguments, depth + 1);
    if (name == "lang")
        return LanguagePseudoClass(arguments);
    if (name == "dir")
        return DirectionPseudoClass(arguments);
    if (name == "host" || name == "host-context" || name == "state" || name == "active-view-transition-type")
        return Matched{NoElements, MakeSpecificity(0, 1, 0)};
    return std::nullopt;
}

// The argument of :is(), :where(), :not() and :has(): a forgiving list
// drops the selectors it cannot read, a strict one is invalid with them.
// It weighs as much as its most specific selector.
std::optional<Matched> SelectorReader::SelectorListArgument(ComponentValues arguments, bool forgiving, Anchor anchor,
                                                            int depth)
{
    Matched result{NoElements, 0};
    bool empty = true;
    const bool valid = ForEachCommaSeparated(arguments, [&](ComponentValues part) {
        const std::optional<Matched> matched = Complex(part, anchor, depth);
        if (!matched)
            return forgiving;
        empty = false;
        result.elements |= matched->elements;
        result.specificity = std::max(result.specificity, matched->specificity);
        return true;
    });
    if (!valid || (empty && !forgiving))
        return std::nullopt;
    return result;
}

// Where each model element stands among its parent's children, counted from
// the first and from the last: the link comes last after elements of its
// own, at a place not known (0).
std::optional<Matched> SelectorReader::NthPseudoClass(std::string_view name, ComponentValues arguments, int depth)
{
    const bool ofType = name == "nth-of-type" || name == "nth-last-of-type";
    const bool fromLast = name == "nth-last-child" || name == "nth-last-of-type";
    if (!ofType && !fromLast && name != "nth-child")
        return std::nullopt;
    ComponentReader reader(arguments);
    const std::optional<AnPlusB> step = ReadAnPlusB(reader);
    if (!step)
        return std::nullopt;
    Matched of{AllElements, 0};
    if (!reader.OnlyWhitespaceLeft()) {
        if (ofType || !IsIdent(reader.Next(), "of"))
            return std::nullopt;
        const std::optional<Matched> selectors = SelectorListArgument(reader.Rest(), false, Anchor::None, depth);
        if (!selectors)
            return std::nullopt;
        of = *selectors;
    }
    const auto in = [&](ModelElement element) { return (of.elements & ElementBit(element)) != 0; };
    // Places among the siblings that the "of" selectors match.
    std::array<long long, ModelElementCount> places{};
    if (ofType || fromLast) {
        places = {1, fromLast && !ofType && in(ModelElement::Body) ? 2 : 1, 1, 0, 1, 1, 1};
    } else {
        places = {1, 1, in(ModelElement::Head) ? 2 : 1, 0, 0, 0, 0};
    }
    ElementSet elements = NoElements;
    for (int element = 0; element < ModelElementCount; ++element) {
        if (!in(ModelElement(element)) || element == int(ModelElement::Sibling))
            continue;
        const bool matches = places[element] ? step->Matches(places[element]) : step->MatchesAllFrom(2);
        if (matches)
            elements |= ElementSet(1u << element);
    }
    return Matched{elements, AddSpecificities(MakeSpecificity(0, 1, 0), of.specificity)};
}

// The language of each model element: the html element's lang attribute,
// or the body's for the body and what it holds.
std::optional<Matched> SelectorReader::LanguagePseudoClass(ComponentValues arguments)
{
    const auto languageOf = [this](ModelElement element) -> std::string_view {
        const std::string* htmlLanguage = matcher_.AttributesOf(ModelElement::Html).Value("lang");
        const std::string* bodyLanguage = matcher_.AttributesOf(ModelElement::Body).Value("lang");
        const bool inBody = element != ModelElement::Html && element != ModelElement::Head;
        const std::string* language = inBody && bodyLanguage ? bodyLanguage : htmlLanguage;
        return language ? std::string_view(*language) : std::string_view();
    };
    ElementSet elements = NoElements;
    const bool valid = ForEachCommaSeparated(arguments, [&](ComponentValues part) {
        ComponentReader reader(part);
        const Token* range = reader.NextSkippingWhitespace();
        if (!range || (range->type != TokenType::Ident && range->type != TokenType::String)
            || !reader.OnlyWhitespaceLeft())
            return false;
        for (int element = 0; element < ModelElementCount; ++element) {
            const std::string_view language = languageOf(ModelElement(element));
            const bool matches = range->text == "*"
                ? !language.empty()
                : AttributeValueMatches(AttributeOperator::DashMatch, language, range->text, true);
            if (matches && element != int(ModelElement::Sibling))
                elements |= ElementSet(1u << element);
        }
        return true;
    });
    if (!valid)
        return std::nullopt;
    return Matched{elements, MakeSpecificity(0, 1, 0)};
}

// The direction of each model element: the html element's dir attribute,
// or the body's for the body and what it holds; left to right unless one
// says "rtl", as text of unknown direction is taken to run.
std::optional<Matched> SelectorReader::DirectionPseudoClass(ComponentValues arguments)
{
    ComponentReader reader(arguments);
    const Token* direction = reader.NextSkippingWhitespace();
    if (!direction || direction->type != TokenType::Ident || !reader.OnlyWhitespaceLeft())
        return std::nullopt;
    const auto rightToLeft = [](const std::string* dir, bool inherited) {
        if (dir && EqualText(*dir, "rtl", true))
            return true;
        return dir && EqualText(*dir, "ltr", true) ? false : inherited;
    };
    const bool htmlRtl = rightToLeft(matcher_.AttributesOf(ModelElement::Html).Value("dir"), false);
    const bool bodyRtl = rightToLeft(matcher_.AttributesOf(ModelElement::Body).Value("dir"), htmlRtl);
    const ElementSet inBody = ElementSet(ElementBit(ModelElement::Body) | LinkStates);
    const ElementSet outside = ElementSet(ElementBit(ModelElement::Html) | ElementBit(ModelElement::Head));
    ElementSet elements = NoElements;
    if (MatchesKeyword(direction->text, "rtl"))
        elements = ElementSet((htmlRtl ? outside : 0) | (bodyRtl ? inBody : 0));
    else if (MatchesKeyword(direction->text, "ltr"))
        elements = ElementSet((htmlRtl ? 0 : outside) | (bodyRtl ? 0 : inBody));
    return Matched{elements, MakeSpecificity(0, 1, 0)};
}

ElementSet SelectorReader::ElementsWithAttribute(std::string_view name, AttributeOperator op, std::string_view value,
                                                 std::optional<bool> ignoreCase) const
{
    const bool caseInsensitive = ignoreCase.value_or(
        std::binary_search(caseInsensitiveAttributes.begin(), caseInsensitiveAttributes.end(), name));
    ElementSet elements = NoElements;
    for (int element = 0; element < ModelElementCount; ++element) {
        const std::string* actual = matcher_.AttributesOf(ModelElement(element)).Value(name);
        if (actual && AttributeValueMatches(op, *actual, value, caseInsensitive))
            elements |= ElementSet(1u << element);
    }
    return elements;
}

// Only the root and the body have ids and classes; both match in any ASCII
// letter case in quirks mode.
ElementSet SelectorReader::ElementsWithId(std::string_view id) const
{
    ElementSet elements = NoElements;
    for (ModelElement element : {ModelElement::Html, ModelElement::Body}) {
        const std::string* actual = matcher_.AttributesOf(element).Value("id");
        if (actual && EqualText(*actual, id, matcher_.QuirksMode()))
            elements |= ElementBit(element);
    }
    return elements;
}

ElementSet SelectorReader::ElementsWithClass(std::string_view name) const
{
    ElementSet elements = NoElements;
    for (ModelElement element : {ModelElement::Html, ModelElement::Body}) {
        const std::string* classes = matcher_.AttributesOf(element).Value("class");
        if (classes && HasWord(*classes, name, matcher_.QuirksMode()))
            elements |= ElementBit(element);
    }
    return elements;
}

ElementAttributes Utf8Attributes(const HtmlAttributes& attributes)
{
    ElementAttributes converted;
    for (const HtmlAttribute& attribute : attributes)
        converted.attributes.emplace_back(StyleSheetText(attribute.name), StyleSheetText(attribute.value));
    return converted;
}

}  // namespace

const std::string* ElementAttributes::Value(std::string_view name) const
{
    for (const auto& [attributeName, value] : attributes) {
        if (attributeName == name)
            return &value;
    }
    return nullptr;
}

SelectorMatcher::SelectorMatcher(const HtmlAttributes& htmlAttributes, const HtmlAttributes& bodyAttributes,
                                 bool quirksMode)
    : quirksMode_(quirksMode)
{
    attributes_[int(ModelElement::Html)] = Utf8Attributes(htmlAttributes);
    attributes_[int(ModelElement::Body)] = Utf8Attributes(bodyAttributes);
    for (ModelElement link : {ModelElement::Link, ModelElement::ActiveLink, ModelElement::VisitedLink})
        attributes_[int(link)].attributes.emplace_back("href", probeHref);
}

std::optional<SelectorListMatch> SelectorMatcher::MatchList(ComponentValues selectors,
                                                            const SelectorListMatch* nesting) const
{
    return SelectorReader(*this, nesting).List(selectors);
}

bool SelectorMatcher::IsValidComplexSelector(ComponentValues selector) const
{
    return SelectorReader(*this, nullptr).Complex(selector, Anchor::None, 0).has_value();
}

const ElementAttributes& SelectorMatcher::AttributesOf(ModelElement element) const
{
    return attributes_[int(element)];
}

}  // namespace tavelin::css
