#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>
#include <string>
#include <vector>

namespace tavelin {

// An attribute of an element as a browser keeps it: the name in ASCII lower
// case, the value with its character references decoded.
struct HtmlAttribute {
    QString name;
    QString value;

    friend bool operator==(const HtmlAttribute&, const HtmlAttribute&) = default;
};

using HtmlAttributes = std::vector<HtmlAttribute>;

// The value of the attribute name (lower case) among attributes, or nothing.
inline std::optional<QString> AttributeValue(const HtmlAttributes& attributes, QStringView name)
{
    for (const HtmlAttribute& attribute : attributes) {
        if (attribute.name == name)
            return attribute.value;
    }
    return std::nullopt;
}

// A style sheet as the page brings it in, in document order: a <style>
// element with its text, or a <link> element, whose attributes tell whether
// and what it loads.
struct PageStyleSheet {
    enum class Kind { StyleElement, LinkElement };

    Kind kind = Kind::StyleElement;
    HtmlAttributes attributes;  // of the <style> or <link> start tag
    // A <style> element's text, ready for the style sheet tokenizer: UTF-8,
    // its line ends and form feeds LF and its NULs U+FFFD. Kept so from the
    // start, a large style element takes its own size once, not three times.
    std::string text;
};

// What a page gives the cascade of its colours: the attributes of its root
// and body elements, its style sheets, and the page-wide settings that
// decide how they are read. Only what a browser with scripting off builds
// counts: the content of <noscript> does, that of <template> does not.
struct PageStyleSources {
    // The attributes of the html and body elements, each merged from all
    // their start tags as a browser merges them: the first of each name.
    HtmlAttributes htmlAttributes;
    HtmlAttributes bodyAttributes;
    std::vector<PageStyleSheet> sheets;
    // The content of the first <meta name="color-scheme">, if any.
    std::optional<QString> colourSchemeMeta;
    // Whether the page's doctype (or the lack of one) puts it in quirks mode.
    bool quirksMode = false;
    // The encoding the page was decoded in (the Encoding Standard's name),
    // which linked sheets without a declaration of their own fall back on.
    QByteArray encoding;
    // Where the page lies, against which links resolve: a file: URL.
    QUrl baseUrl;
};

}  // namespace tavelin
