#include "import/attribute_value.h"

#include "core/ascii.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <string_view>

namespace tavelin {

namespace {

struct NamedReference {
    std::u16string_view name;  // without the "&"
    std::u16string_view characters;
};

// The entries of HTML's named character reference table that stand for
// ASCII characters; the few without ";" are the legacy forms browsers also
// accept without it.
constexpr std::array<NamedReference, 54> asciiReferences = {{
    {u"AMP", u"&"},       {u"AMP;", u"&"},          {u"DiacriticalGrave;", u"`"},
    {u"GT", u">"},        {u"GT;", u">"},           {u"Hat;", u"^"},
    {u"LT", u"<"},        {u"LT;", u"<"},           {u"NewLine;", u"\n"},
    {u"QUOT", u"\""},     {u"QUOT;", u"\""},        {u"Tab;", u"\t"},
    {u"UnderBar;", u"_"}, {u"VerticalLine;", u"|"}, {u"amp", u"&"},
    {u"amp;", u"&"},      {u"apos;", u"'"},         {u"ast;", u"*"},
    {u"bsol;", u"\\"},    {u"colon;", u":"},        {u"comma;", u","},
    {u"commat;", u"@"},   {u"dollar;", u"$"},       {u"equals;", u"="},
    {u"excl;", u"!"},     {u"fjlig;", u"fj"},       {u"grave;", u"`"},
    {u"gt", u">"},        {u"gt;", u">"},           {u"lbrace;", u"{"},
    {u"lbrack;", u"["},   {u"lcub;", u"{"},         {u"lowbar;", u"_"},
    {u"lpar;", u"("},     {u"lsqb;", u"["},         {u"lt", u"<"},
    {u"lt;", u"<"},       {u"midast;", u"*"},       {u"num;", u"#"},
    {u"percnt;", u"%"},   {u"period;", u"."},       {u"plus;", u"+"},
    {u"quest;", u"?"},    {u"quot", u"\""},         {u"quot;", u"\""},
    {u"rbrace;", u"}"},   {u"rbrack;", u"]"},       {u"rcub;", u"}"},
    {u"rpar;", u")"},     {u"rsqb;", u"]"},         {u"semi;", u";"},
    {u"sol;", u"/"},      {u"verbar;", u"|"},       {u"vert;", u"|"},
}};

static_assert(std::ranges::is_sorted(asciiReferences, {}, &NamedReference::name));

// Orders references and characters by the first character of the name.
struct ByFirstCharacter {
    bool operator()(const NamedReference& reference, char16_t c) const { return reference.name.front() < c; }
    bool operator()(char16_t c, const NamedReference& reference) const { return c < reference.name.front(); }
};

// What a numeric reference to one of 0x80 to 0x9F stands for: the character
// of windows-1252 there, or 0 where the number is kept.
constexpr std::array<char16_t, 32> c1Replacements = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                     0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr char32_t maxCodePoint = 0x10FFFF;

char32_t CharacterOfNumber(char32_t number)
{
    if (number == 0 || number > maxCodePoint || (number >= 0xD800 && number <= 0xDFFF))
        return 0xFFFD;
    if (number >= 0x80 && number <= 0x9F && c1Replacements[number - 0x80] != 0)
        return c1Replacements[number - 0x80];
    return number;
}

// Reads the value from left to right and writes it over itself; what is
// written never overtakes what is read, since every reference is at least as
// long as the characters it stands for.
class ValueDecoder {
public:
    ValueDecoder(QChar* value, qsizetype size) : chars_(value), size_(size) { }

    qsizetype Decode()
    {
        while (read_ < size_) {
            const char16_t c = chars_[read_].unicode();
            if (c == u'&')
                DecodeReference();
            else if (c == u'\r') {
                ++read_;
                if (read_ < size_ && chars_[read_] == u'\n')
                    ++read_;
                Write(u'\n');
            } else {
                ++read_;
                Write(c == 0 ? char16_t(0xFFFD) : c);
            }
        }
        return written_;
    }

private:
    char16_t At(qsizetype index) const { return index < size_ ? chars_[index].unicode() : 0; }

    void Write(char16_t c) { chars_[written_++] = QChar(c); }

    // Copies the characters from read_ up to end as they are.
    void CopyTo(qsizetype end)
    {
        while (read_ < end)
            Write(chars_[read_++].unicode());
    }

    // At an "&": a reference, or an "&" that stands for itself.
    void DecodeReference()
    {
        const qsizetype start = read_;
        if (At(start + 1) == u'#')
            DecodeNumber(start);
        else if (IsAsciiAlphanumeric(At(start + 1)))
            DecodeName(start);
        else
            CopyTo(start + 1);
    }

    void DecodeNumber(qsizetype start)
    {
        const bool hex = At(start + 2) == u'x' || At(start + 2) == u'X';
        qsizetype digit = start + (hex ? 3 : 2);
        const auto isDigit = [hex](char16_t c) { return hex ? IsAsciiHexDigit(c) : IsAsciiDigit(c); };
        if (!isDigit(At(digit))) {
            CopyTo(digit);  // "&#" or "&#x" without digits stands for itself
            return;
        }
        char32_t number = 0;
        for (; isDigit(At(digit)); ++digit)
            number = std::min<char32_t>(number * (hex ? 16 : 10) + HexDigitValue(At(digit)), maxCodePoint + 1);
        read_ = At(digit) == u';' ? digit + 1 : digit;
        const char32_t character = CharacterOfNumber(number);
        if (QChar::requiresSurrogates(character)) {
            Write(QChar::highSurrogate(character));
            Write(QChar::lowSurrogate(character));
        } else {
            Write(char16_t(character));
        }
    }

    void DecodeName(qsizetype start)
    {
        const QStringView rest(chars_ + start + 1, size_ - start - 1);
        // Only the few names that begin with the letter after "&" are tried,
        // so that a value made of references is read as fast as any other.
        const auto [from, to] = std::equal_range(asciiReferences.begin(), asciiReferences.end(), rest.front().unicode(),
                                                 ByFirstCharacter{});
        const NamedReference* longest = nullptr;
        for (auto reference = from; reference != to; ++reference) {
            if (rest.startsWith(QStringView(reference->name))
                && (!longest || reference->name.size() > longest->name.size()))
                longest = &*reference;
        }
        if (!longest) {
            CopyTo(start + 1);
            return;
        }
        const qsizetype end = start + 1 + longest->name.size();
        // In attribute values a reference without ";" that runs on into a
        // letter, a digit or "=" is no reference, so that URLs keep their
        // query strings ("?a=1&lt=2").
        if (longest->name.back() != u';' && (At(end) == u'=' || IsAsciiAlphanumeric(At(end)))) {
            CopyTo(end);
            return;
        }
        read_ = end;
        for (const char16_t c : longest->characters)
            Write(c);
    }

    QChar* chars_;
    qsizetype size_;
    qsizetype read_ = 0;
    qsizetype written_ = 0;
};

}  // namespace

qsizetype DecodeAttributeValue(QChar* value, qsizetype size)
{
    return ValueDecoder(value, size).Decode();
}

}  // namespace tavelin
