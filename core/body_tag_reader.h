#pragma once

#include "core/page_colours.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace tavelin {

// The value of each colour attribute of a page's body, in category order;
// nothing where the page does not set it. An attribute without a value, or
// with an empty one, is set to the empty text.
using BodyColourValues = std::array<std::optional<QStringView>, CategoryCount>;

// Reads the five colour attributes (bgcolor, text, link, alink, vlink) of the
// body element that a browser with scripting off builds from page, the
// decoded text of an HTML file.
//
// Tags are read as HTML's tokenizer reads them. Only start tags named "body"
// in any letter case count; comments, bogus comments, doctypes, end tags and
// the text of script, style, title, textarea, xmp, noframes, noembed and
// iframe elements hide what they hold, and plaintext hides the rest of the
// page. Attribute names are whole words in any letter case; values are
// quoted (and may then hold blanks and ">") or unquoted, with line ends made
// LF, NUL made U+FFFD, and numeric character references and the named ones
// of ASCII characters decoded. Within a tag the first of two equal
// attributes counts, and across body tags the first value of each attribute,
// as a browser merges them into one body. A tag cut off by the end of the
// page counts for nothing.
//
// The values are views into page, which is rewritten in place where a value
// had something to decode; page must outlive them.
BodyColourValues ReadBodyColours(QString& page);

}  // namespace tavelin
