#pragma once

#include "core/ascii.h"

#include <QStringView>

namespace tavelin {

// text without the spaces (U+0020 only) at either end. Tabs and other white
// space are kept: colour texts and table lines count only spaces as padding.
inline QStringView TrimSpaces(QStringView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == u' ')
        ++from;
    while (to > from && text[to - 1] == u' ')
        --to;
    return text.sliced(from, to - from);
}

// text without the HTML white space at either end.
inline QStringView TrimAsciiWhitespace(QStringView text)
{
    while (!text.isEmpty() && IsAsciiWhitespace(text.front().unicode()))
        text = text.sliced(1);
    while (!text.isEmpty() && IsAsciiWhitespace(text.back().unicode()))
        text.chop(1);
    return text;
}

}  // namespace tavelin
