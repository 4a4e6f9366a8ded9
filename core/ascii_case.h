#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>

namespace tavelin {

// Letter case as HTML and colour names know it: only A-Z and a-z pair up.
// Unicode case mapping would be wrong here (it pairs "K" with the Kelvin sign
// and turns U+0130 into two characters) and slow.

constexpr char16_t AsciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

constexpr bool IsAsciiAlpha(char16_t c)
{
    return AsciiLower(c) >= u'a' && AsciiLower(c) <= u'z';
}

constexpr bool IsAsciiHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (AsciiLower(c) >= u'a' && AsciiLower(c) <= u'f');
}

// Whether text equals lowerWord once its A-Z are made lower case; lowerWord
// is all lower case.
inline bool EqualsIgnoringAsciiCase(QStringView text, QStringView lowerWord)
{
    return text.size() == lowerWord.size()
        && std::equal(text.begin(), text.end(), lowerWord.begin(),
                      [](QChar c, QChar lower) { return AsciiLower(c.unicode()) == lower.unicode(); });
}

inline QString AsciiLowerCase(QStringView text)
{
    QString lower(text.size(), Qt::Uninitialized);
    std::transform(text.begin(), text.end(), lower.begin(), [](QChar c) { return QChar(AsciiLower(c.unicode())); });
    return lower;
}

}  // namespace tavelin
