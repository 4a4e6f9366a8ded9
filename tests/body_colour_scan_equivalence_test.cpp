#include "core/body_colour_scan.h"

#include "core/text_trim.h"

#include <gtest/gtest.h>

#include <random>

namespace tavelin {
namespace {

// The scan read word for word: positions count from 1, and each value's end
// is searched afresh from its start.
BodyColourValues PlainScan(QString& text)
{
    text = text.toLower();
    const auto mid = [&](qsizetype position, qsizetype length) { return text.mid(position - 1, length); };
    // The position of the first c at or after start, 0 when there is none.
    const auto find = [&](qsizetype start, QChar c) -> qsizetype {
        const qsizetype index = start > text.size() ? -1 : text.indexOf(c, start - 1);
        return index + 1;
    };

    BodyColourValues found;
    bool tag = false;
    bool body = false;
    for (qsizetype p = 1; p < text.size(); ++p) {
        if (mid(p, 1) == "<")
            tag = true;
        if (mid(p, 1) == ">") {
            tag = false;
            body = false;
        }
        if (tag && mid(p, 4) == "body")
            body = true;
        if (!tag || !body)
            continue;
        for (int category = 0; category < CategoryCount; ++category) {
            const QString name = attributeNames[category].toString();
            if (mid(p, name.size()) != name)
                continue;
            qsizetype start = p + name.size() + 1;
            if (mid(start, 1) == "\"" || mid(start, 1) == "'")
                ++start;
            const qsizetype angle = find(start, u'>');
            const qsizetype space = find(start, u' ');
            qsizetype end = text.size() + 1;
            if (angle > 0 && space > 0)
                end = std::min(angle, space);
            else if (angle > 0)
                end = angle;
            else if (space > 0)
                end = space;
            found[category] = TrimSpaces(mid(start, end - start)).toString();
        }
    }
    return found;
}

// Text made of the pieces the scan reacts to, in random order; half of the
// texts end inside a body tag.
QString RandomHtml(std::mt19937& random)
{
    static const char* const pieces[] = {
        "<", ">", " ", "body", "BODY", "bgcolor", "text", "link", "alink", "vlink", "LINK",
        "Text", "BgColor", "=", "'", "\"", "#", "0", "9", "a", "F", "x", "tbody", "</"};
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(0, 60);
    QString html;
    for (int n = length(random); n > 0; --n)
        html += QLatin1StringView(pieces[piece(random)]);
    if (random() % 2) {
        html += u"<body";
        for (int n = length(random) / 4; n > 0; --n) {
            const QLatin1StringView next(pieces[piece(random)]);
            if (next != QLatin1StringView(">"))
                html += next;
        }
    }
    return html;
}

TEST(ScanBodyColours, AgreesWithThePlainScan)
{
    std::mt19937 random(20240611);
    int withValues = 0;
    for (int run = 0; run < 20000; ++run) {
        const QString html = RandomHtml(random);
        QString plain = html;
        QString scanned = html;
        const BodyColourValues expected = PlainScan(plain);
        ASSERT_EQ(ScanBodyColours(scanned), expected) << html.toStdString();
        ASSERT_EQ(scanned, plain);
        withValues += std::any_of(expected.begin(), expected.end(), [](const QString& v) { return !v.isEmpty(); });
    }
    // The comparison means something only if many texts hold values.
    EXPECT_GT(withValues, 5000);
}

}  // namespace
}  // namespace tavelin
