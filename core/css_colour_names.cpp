#include "core/css_colour_names.h"

#include "core/ascii.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tavelin {

namespace {

struct NamedColour {
    std::u16string_view name;
    std::u16string_view valueLine;
};

// The named colours of CSS Color Module Level 4, sorted by name.
constexpr std::array<NamedColour, 148> cssColours = {{
    {u"aliceblue", u"#F0F8FF"},
    {u"antiquewhite", u"#FAEBD7"},
    {u"aqua", u"#00FFFF"},
    {u"aquamarine", u"#7FFFD4"},
    {u"azure", u"#F0FFFF"},
    {u"beige", u"#F5F5DC"},
    {u"bisque", u"#FFE4C4"},
    {u"black", u"#000000"},
    {u"blanchedalmond", u"#FFEBCD"},
    {u"blue", u"#0000FF"},
    {u"blueviolet", u"#8A2BE2"},
    {u"brown", u"#A52A2A"},
    {u"burlywood", u"#DEB887"},
    {u"cadetblue", u"#5F9EA0"},
    {u"chartreuse", u"#7FFF00"},
    {u"chocolate", u"#D2691E"},
    {u"coral", u"#FF7F50"},
    {u"cornflowerblue", u"#6495ED"},
    {u"cornsilk", u"#FFF8DC"},
    {u"crimson", u"#DC143C"},
    {u"cyan", u"#00FFFF"},
    {u"darkblue", u"#00008B"},
    {u"darkcyan", u"#008B8B"},
    {u"darkgoldenrod", u"#B8860B"},
    {u"darkgray", u"#A9A9A9"},
    {u"darkgreen", u"#006400"},
    {u"darkgrey", u"#A9A9A9"},
    {u"darkkhaki", u"#BDB76B"},
    {u"darkmagenta", u"#8B008B"},
    {u"darkolivegreen", u"#556B2F"},
    {u"darkorange", u"#FF8C00"},
    {u"darkorchid", u"#9932CC"},
    {u"darkred", u"#8B0000"},
    {u"darksalmon", u"#E9967A"},
    {u"darkseagreen", u"#8FBC8F"},
    {u"darkslateblue", u"#483D8B"},
    {u"darkslategray", u"#2F4F4F"},
    {u"darkslategrey", u"#2F4F4F"},
    {u"darkturquoise", u"#00CED1"},
    {u"darkviolet", u"#9400D3"},
    {u"deeppink", u"#FF1493"},
    {u"deepskyblue", u"#00BFFF"},
    {u"dimgray", u"#696969"},
    {u"dimgrey", u"#696969"},
    {u"dodgerblue", u"#1E90FF"},
    {u"firebrick", u"#B22222"},
    {u"floralwhite", u"#FFFAF0"},
    {u"forestgreen", u"#228B22"},
    {u"fuchsia", u"#FF00FF"},
    {u"gainsboro", u"#DCDCDC"},
    {u"ghostwhite", u"#F8F8FF"},
    {u"gold", u"#FFD700"},
    {u"goldenrod", u"#DAA520"},
    {u"gray", u"#808080"},
    {u"green", u"#008000"},
    {u"greenyellow", u"#ADFF2F"},
    {u"grey", u"#808080"},
    {u"honeydew", u"#F0FFF0"},
    {u"hotpink", u"#FF69B4"},
    {u"indianred", u"#CD5C5C"},
    {u"indigo", u"#4B0082"},
    {u"ivory", u"#FFFFF0"},
    {u"khaki", u"#F0E68C"},
    {u"lavender", u"#E6E6FA"},
    {u"lavenderblush", u"#FFF0F5"},
    {u"lawngreen", u"#7CFC00"},
    {u"lemonchiffon", u"#FFFACD"},
    {u"lightblue", u"#ADD8E6"},
    {u"lightcoral", u"#F08080"},
    {u"lightcyan", u"#E0FFFF"},
    {u"lightgoldenrodyellow", u"#FAFAD2"},
    {u"lightgray", u"#D3D3D3"},
    {u"lightgreen", u"#90EE90"},
    {u"lightgrey", u"#D3D3D3"},
    {u"lightpink", u"#FFB6C1"},
    {u"lightsalmon", u"#FFA07A"},
    {u"lightseagreen", u"#20B2AA"},
    {u"lightskyblue", u"#87CEFA"},
    {u"lightslategray", u"#778899"},
    {u"lightslategrey", u"#778899"},
    {u"lightsteelblue", u"#B0C4DE"},
    {u"lightyellow", u"#FFFFE0"},
    {u"lime", u"#00FF00"},
    {u"limegreen", u"#32CD32"},
    {u"linen", u"#FAF0E6"},
    {u"magenta", u"#FF00FF"},
    {u"maroon", u"#800000"},
    {u"mediumaquamarine", u"#66CDAA"},
    {u"mediumblue", u"#0000CD"},
    {u"mediumorchid", u"#BA55D3"},
    {u"mediumpurple", u"#9370DB"},
    {u"mediumseagreen", u"#3CB371"},
    {u"mediumslateblue", u"#7B68EE"},
    {u"mediumspringgreen", u"#00FA9A"},
    {u"mediumturquoise", u"#48D1CC"},
    {u"mediumvioletred", u"#C71585"},
    {u"midnightblue", u"#191970"},
    {u"mintcream", u"#F5FFFA"},
    {u"mistyrose", u"#FFE4E1"},
    {u"moccasin", u"#FFE4B5"},
    {u"navajowhite", u"#FFDEAD"},
    {u"navy", u"#000080"},
    {u"oldlace", u"#FDF5E6"},
    {u"olive", u"#808000"},
    {u"olivedrab", u"#6B8E23"},
    {u"orange", u"#FFA500"},
    {u"orangered", u"#FF4500"},
    {u"orchid", u"#DA70D6"},
    {u"palegoldenrod", u"#EEE8AA"},
    {u"palegreen", u"#98FB98"},
    {u"paleturquoise", u"#AFEEEE"},
    {u"palevioletred", u"#DB7093"},
    {u"papayawhip", u"#FFEFD5"},
    {u"peachpuff", u"#FFDAB9"},
    {u"peru", u"#CD853F"},
    {u"pink", u"#FFC0CB"},
    {u"plum", u"#DDA0DD"},
    {u"powderblue", u"#B0E0E6"},
    {u"purple", u"#800080"},
    {u"rebeccapurple", u"#663399"},
    {u"red", u"#FF0000"},
    {u"rosybrown", u"#BC8F8F"},
    {u"royalblue", u"#4169E1"},
    {u"saddlebrown", u"#8B4513"},
    {u"salmon", u"#FA8072"},
    {u"sandybrown", u"#F4A460"},
    {u"seagreen", u"#2E8B57"},
    {u"seashell", u"#FFF5EE"},
    {u"sienna", u"#A0522D"},
    {u"silver", u"#C0C0C0"},
    {u"skyblue", u"#87CEEB"},
    {u"slateblue", u"#6A5ACD"},
    {u"slategray", u"#708090"},
    {u"slategrey", u"#708090"},
    {u"snow", u"#FFFAFA"},
    {u"springgreen", u"#00FF7F"},
    {u"steelblue", u"#4682B4"},
    {u"tan", u"#D2B48C"},
    {u"teal", u"#008080"},
    {u"thistle", u"#D8BFD8"},
    {u"tomato", u"#FF6347"},
    {u"turquoise", u"#40E0D0"},
    {u"violet", u"#EE82EE"},
    {u"wheat", u"#F5DEB3"},
    {u"white", u"#FFFFFF"},
    {u"whitesmoke", u"#F5F5F5"},
    {u"yellow", u"#FFFF00"},
    {u"yellowgreen", u"#9ACD32"},
}};

static_assert(std::is_sorted(cssColours.begin(), cssColours.end(),
                             [](const NamedColour& a, const NamedColour& b) { return a.name < b.name; }));

constexpr qsizetype longestName = 20;
static_assert(std::all_of(cssColours.begin(), cssColours.end(),
                          [](const NamedColour& colour) { return colour.name.size() <= longestName; }));

}  // namespace

QStringView CssColourValueLine(QStringView name)
{
    // A page's value can be as long as the page; no name is.
    if (name.size() > longestName)
        return {};
    const QString lower = AsciiLowerCase(name);
    const std::u16string_view key(reinterpret_cast<const char16_t*>(lower.utf16()), lower.size());
    const auto found = std::lower_bound(
        cssColours.begin(), cssColours.end(), key,
        [](const NamedColour& colour, std::u16string_view wanted) { return colour.name < wanted; });
    if (found == cssColours.end() || found->name != key)
        return {};
    return found->valueLine;
}

}  // namespace tavelin
