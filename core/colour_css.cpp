#include "core/colour_css.h"

#include "core/tag_writing.h"

namespace tavelin {

namespace {

// The text before each colour of the sheet, and whose colour follows it. The
// link rules stand in the order link, visited, active: with equal
// specificity the later rule wins, and an active link is also a link and
// may be a visited one, so its colour must come last to show.
struct Piece {
    QStringView before;
    int category;
};
constexpr Piece pieces[] = {
    {u"body { background-color: #", 0}, {u"; color: #", 1},
    {u"; }\na:link { color: #", 2},     {u"; }\na:visited { color: #", 4},
    {u"; }\na:active { color: #", 3},
};
constexpr QStringView closing = u"; }";

constexpr qsizetype SheetLength()
{
    qsizetype length = closing.size();
    for (const Piece& piece : pieces)
        length += piece.before.size() + 6;
    return length;
}

}  // namespace

void WriteColourCss(QString& css, const PageColours& colours)
{
    css.resize(0);
    css.reserve(SheetLength());
    char16_t* out = Grow(css, SheetLength());
    for (const Piece& piece : pieces)
        out = PutHexDigits(Put(out, piece.before), colours[piece.category]);
    Put(out, closing);
}

QString ColourCssText(const PageColours& colours)
{
    QString css;
    WriteColourCss(css, colours);
    return css;
}

}  // namespace tavelin
