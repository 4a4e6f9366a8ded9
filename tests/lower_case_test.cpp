#include "core/lower_case.h"

#include <gtest/gtest.h>

#include <random>

namespace tavelin {
namespace {

TEST(LowerCaseInPlace, SameAsQtToLower)
{
    // ASCII, characters that keep their length, U+0130 which lower-cases to
    // two, a surrogate pair and NUL.
    static const char16_t* const pieces[] = {
        u"A", u"z", u"<BODY ", u"@[`{", u"色", u"ΑΣ", u"Ａ", u"ǅ", u"İ", u"\U00010400", u"\0"};
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    for (int run = 0; run < 2000; ++run) {
        QString text;
        for (int n = run % 40; n > 0; --n) {
            const char16_t* chosen = pieces[piece(random)];
            text += *chosen ? QString::fromUtf16(chosen) : QString(QChar(0));
        }
        const QString expected = text.toLower();
        LowerCaseInPlace(text);
        ASSERT_EQ(text, expected);
    }
}

TEST(LowerCaseInPlace, LeavesOtherCopiesAlone)
{
    const QString original = "<BODY>";
    QString text = original;
    LowerCaseInPlace(text);
    EXPECT_EQ(text, "<body>");
    EXPECT_EQ(original, "<BODY>");
}

}  // namespace
}  // namespace tavelin
