#include "core/body_colour_scan.h"

#include "core/lower_case.h"

#include <QStringView>

#include <algorithm>

namespace tavelin {

namespace {

// The end of the value that starts at start: the nearer of the first blank
// and the first ">" from there, or the end of text when neither follows.
qsizetype ValueEnd(QStringView text, qsizetype start)
{
    const auto delimiter = std::find_if(text.begin() + start, text.end(),
                                        [](QChar c) { return c == u' ' || c == u'>'; });
    return delimiter - text.begin();
}

// Whether word stands in text from position at on. QStringView::startsWith
// would do, but it is not inlined, and the scan asks this up to twice for
// every character of the text.
bool StandsAt(QStringView text, qsizetype at, QStringView word)
{
    return text.size() - at >= word.size() && std::equal(word.begin(), word.end(), text.begin() + at);
}

constexpr QStringView bodyLetters = u"body";

// The category whose attribute name begins with each ASCII character, or -1.
// The names begin with different letters, so at most one of them can stand
// at any position, and the scan need compare only that one.
constexpr std::array<int, 128> categoryByFirstLetter = [] {
    std::array<int, 128> categories{};
    categories.fill(-1);
    for (int category = 0; category < CategoryCount; ++category)
        categories[attributeNames[category].front().unicode()] = category;
    return categories;
}();
static_assert(std::count_if(categoryByFirstLetter.begin(), categoryByFirstLetter.end(),
                            [](int category) { return category >= 0; })
              == CategoryCount);

bool IsQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

}  // namespace

BodyColourValues ScanBodyColours(QString& text)
{
    LowerCaseInPlace(text);
    const QStringView scanned(text);
    const qsizetype size = scanned.size();

    // Where the last value of each category starts, or -1. A value's end
    // depends only on its start, so it is searched for once per category
    // when the scan is over, not once per match: a text full of names and
    // short of delimiters would otherwise be searched to its end again and
    // again.
    std::array<qsizetype, CategoryCount> valueStarts;
    valueStarts.fill(-1);
    bool inTag = false;
    bool inBody = false;
    // No name fits at the last position, so the scan stops before it.
    for (qsizetype p = 0; p + 1 < size; ++p) {
        const char16_t c = scanned[p].unicode();
        if (c == u'<')
            inTag = true;
        if (c == u'>')
            inTag = inBody = false;
        if (inTag && !inBody && StandsAt(scanned, p, bodyLetters))
            inBody = true;
        if (!inTag || !inBody || c >= categoryByFirstLetter.size())
            continue;
        const int category = categoryByFirstLetter[c];
        if (category < 0 || !StandsAt(scanned, p, attributeNames[category]))
            continue;
        // The character after the name, normally "=", is passed over unseen;
        // a name at the very end leaves an empty value.
        qsizetype start = std::min(p + attributeNames[category].size() + 1, size);
        if (start < size && IsQuote(scanned[start]))
            ++start;
        valueStarts[category] = start;
    }

    // A value stops at the first blank after its start, so it holds no blank
    // at either end to trim.
    BodyColourValues values;
    for (int category = 0; category < CategoryCount; ++category) {
        const qsizetype start = valueStarts[category];
        if (start >= 0)
            values[category] = text.sliced(start, ValueEnd(scanned, start) - start);
    }
    return values;
}

}  // namespace tavelin
