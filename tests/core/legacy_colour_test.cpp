#include "core/legacy_colour.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace tavelin {
namespace {

// Each line of the table is a value and the colour a browser made of it in a
// colour attribute, or null where it took no colour.
TEST(ParseLegacyColour, AgreesWithABrowserOnEveryValueOfTheTable)
{
    QFile table(QStringLiteral(TAVELIN_LEGACY_COLOURS));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    int rows = 0;
    while (!table.atEnd()) {
        const QByteArray line = table.readLine().trimmed();
        if (line.isEmpty())
            continue;
        const QJsonObject row = QJsonDocument::fromJson(line).object();
        ASSERT_TRUE(row.contains("value")) << line.toStdString();
        const QString value = row["value"].toString();
        std::optional<Channels> expected;
        if (const QJsonArray browser = row["browser"].toArray(); !browser.isEmpty())
            expected = Channels{browser[0].toInt(), browser[1].toInt(), browser[2].toInt()};
        EXPECT_EQ(ParseLegacyColour(value), expected) << line.toStdString();
        ++rows;
    }
    EXPECT_GT(rows, 0);
}

TEST(ParseLegacyColour, LongValuesAndCharactersBeyondTheBasicPlane)
{
    const struct {
        QString value;
        std::optional<Channels> colour;
    } cases[] = {
        {"TRANSPARENT", std::nullopt},
        {" \t\n#ABC\r\f", Channels{170, 187, 204}},
        {"#abc ", Channels{170, 187, 204}},
        {"#abg", Channels{10, 11, 0}},
        {"LightGoldenrodYellow", Channels{250, 250, 210}},
        {"#" + QString(126, u'f') + "00", Channels{255, 255, 255}},  // cut at 128 with the "#"
        {QString(127, u'0') + "123", Channels{0, 0, 16}},
        {QString(127, u'0') + QStringLiteral("\U0001F600") + "1", Channels{0, 0, 0}},
        {QStringLiteral("\U0001F600\U0001F600\U0001F600"), Channels{0, 0, 0}},
        {QStringLiteral("1\U0001F600"), Channels{1, 0, 0}},
        {QString(QChar(0xD800)) + "12", Channels{0, 1, 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseLegacyColour(c.value), c.colour) << c.value.left(40).toStdString();
}

}  // namespace
}  // namespace tavelin
