#include "import/css/colour_serialisation.h"
#include "import/css/computed_colour.h"
#include "tests/import/css/declared_colour.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace tavelin::css {
namespace {

// Each line of the table is a colour value and what Chromium 156 made of it
// as the color of an element whose parent's color is rgb(1, 2, 3), light
// colour scheme: whether it is valid, its computed value's text, the pixel
// it draws on a transparent canvas and the pixel it draws over white.
TEST(ColourReader, AgreesWithChromiumOnEveryValueOfTheTable)
{
    QFile table(QStringLiteral(TAVELIN_CSS_COLOURS));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    ColourContext context;
    context.currentColour = MakeRgb(1, 2, 3);
    int rows = 0;
    while (!table.atEnd()) {
        const QByteArray line = table.readLine().trimmed();
        if (line.isEmpty())
            continue;
        ++rows;
        const QJsonObject row = QJsonDocument::fromJson(line).object();
        SCOPED_TRACE(line.toStdString());
        const std::optional<ColourValue> value = ParseDeclaredColour(row["value"].toString().toStdString());
        ASSERT_EQ(value.has_value(), row["valid"].toBool());
        if (!value)
            continue;
        const std::optional<Colour> colour = value->Resolve(context);
        ASSERT_TRUE(colour);
        EXPECT_EQ(ColourText(*colour), row["computed"].toString().toStdString());
        const QJsonArray rgba8 = row["rgba8"].toArray();
        EXPECT_EQ(DrawnPixel(*colour), (Rgba8{rgba8[0].toInt(), rgba8[1].toInt(), rgba8[2].toInt(), rgba8[3].toInt()}));
        const QJsonArray overWhite = row["over_white"].toArray();
        EXPECT_EQ(CompositeOver(*colour, Rgb{255, 255, 255}),
                  (Rgb{overWhite[0].toInt(), overWhite[1].toInt(), overWhite[2].toInt()}));
    }
    EXPECT_EQ(rows, 274);
}

}  // namespace
}  // namespace tavelin::css
