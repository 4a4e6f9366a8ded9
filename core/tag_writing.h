#pragma once

#include "core/rgb.h"
#include "core/rounding.h"

#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>

namespace tavelin {

// What the body tag and the style-sheet form share to write their text. The
// poll rewrites the tag a hundred times a second, so both write through a
// pointer into storage reserved beforehand, neither allocating nor going
// through QString's character-by-character append.

// Grows text by `by` characters and gives where they start.
inline char16_t* Grow(QString& text, qsizetype by)
{
    const qsizetype at = text.size();
    text.resize(at + by);
    return reinterpret_cast<char16_t*>(text.data()) + at;
}

inline char16_t* Put(char16_t* out, QStringView text)
{
    return std::copy(text.utf16(), text.utf16() + text.size(), out);
}

// The six hex digits of a colour, its channels rounded, in capitals and two
// digits each: 10 gives 0A, 255 gives FF.
inline char16_t* PutHexDigits(char16_t* out, const std::array<double, ChannelCount>& channels)
{
    constexpr char16_t digits[] = u"0123456789ABCDEF";
    for (double channel : channels) {
        const int value = RoundHalfEven(channel);
        *out++ = digits[(value >> 4) & 0xF];
        *out++ = digits[value & 0xF];
    }
    return out;
}

}  // namespace tavelin
