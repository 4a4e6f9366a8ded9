#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>
#include <concepts>

namespace tavelin {

// ASCII as HTML, CSS and colour names know it, for characters of any width:
// bytes of an encoding label, UTF-16 code units of a page, UTF-8 bytes of a
// style sheet. Only A-Z and a-z pair up in letter case. Unicode case mapping
// would be wrong here (it pairs "K" with the Kelvin sign and turns U+0130
// into two characters) and slow.

// Also int, as a tokenizer reads code points with -1 for the end of its text.
template <typename Char>
concept Character =
    std::same_as<Char, char> || std::same_as<Char, char16_t> || std::same_as<Char, char32_t> || std::same_as<Char, int>;

template <Character Char> constexpr Char AsciiLower(Char c)
{
    return c >= Char('A') && c <= Char('Z') ? Char(c + ('a' - 'A')) : c;
}

template <Character Char> constexpr bool IsAsciiAlpha(Char c)
{
    return AsciiLower(c) >= Char('a') && AsciiLower(c) <= Char('z');
}

template <Character Char> constexpr bool IsAsciiDigit(Char c)
{
    return c >= Char('0') && c <= Char('9');
}

template <Character Char> constexpr bool IsAsciiAlphanumeric(Char c)
{
    return IsAsciiDigit(c) || IsAsciiAlpha(c);
}

template <Character Char> constexpr bool IsAsciiHexDigit(Char c)
{
    return IsAsciiDigit(c) || (AsciiLower(c) >= Char('a') && AsciiLower(c) <= Char('f'));
}

// The value of a hex digit in either letter case, or -1 for any other
// character.
template <Character Char> constexpr int HexDigitValue(Char c)
{
    if (IsAsciiDigit(c))
        return int(c - Char('0'));
    if (IsAsciiHexDigit(c))
        return int(AsciiLower(c) - Char('a')) + 10;
    return -1;
}

// HTML's and CSS's white space: tab, line feed, form feed, carriage return
// and the space U+0020.
template <Character Char> constexpr bool IsAsciiWhitespace(Char c)
{
    return c == Char('\t') || c == Char('\n') || c == Char('\f') || c == Char('\r') || c == Char(' ');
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
