#include "core/colour_document.h"
#include "core/css_colour_names.h"

#include "tests/support/recording_view.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace tavelin {
namespace {

class ShippedColourTableTest : public ::testing::Test {
protected:
    ShippedColourTableTest() { doc.LoadColourTable(true); }

    RecordingView view;
    ColourDocument doc{view, QStringLiteral(TAVELIN_SHIPPED_COLOUR_TABLE)};
};

TEST_F(ShippedColourTableTest, HoldsTheNamedColoursInPairs)
{
    const ColourTable& table = doc.colourTable();
    ASSERT_EQ(table.size(), 296);
    const QRegularExpression valueLine(QStringLiteral("^#[0-9A-F]{6}$"));
    const QRegularExpression nameLine(QStringLiteral("^[a-z]+$"));
    QSet<QString> names;
    for (qsizetype i = 0; i < table.size(); i += 2) {
        EXPECT_TRUE(valueLine.match(table.at(i)).hasMatch()) << i;
        EXPECT_TRUE(nameLine.match(table.at(i + 1)).hasMatch()) << i + 1;
        names.insert(table.at(i + 1));
    }
    EXPECT_EQ(names.size(), 148);
    EXPECT_EQ(table.at(0), "#F0F8FF");
    EXPECT_EQ(table.at(1), "aliceblue");
    EXPECT_EQ(table.at(295), "yellowgreen");
}

// The shipped table and the names browsers know in pages are one list: a
// name must mean the same whether it is typed or imported.
TEST_F(ShippedColourTableTest, EveryPairIsTheCssNamedColourOfItsName)
{
    const ColourTable& table = doc.colourTable();
    for (qsizetype i = 0; i + 1 < table.size(); i += 2)
        EXPECT_EQ(CssColourValueLine(table.at(i + 1)), table.at(i)) << table.at(i + 1).toStdString();
}

TEST_F(ShippedColourTableTest, WellKnownNamesGiveTheirValues)
{
    const struct {
        const char* name;
        const char* value;
    } cases[] = {
        {"white", "#FFFFFF"}, {"black", "#000000"},  {"rebeccapurple", "#663399"},
        {"teal", "#008080"},  {"orange", "#FFA500"}, {"grey", "#808080"},
        {"gray", "#808080"},  {"cyan", "#00FFFF"},   {"yellowgreen", "#9ACD32"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(doc.colourTable().LookUpColourName(QString::fromUtf8(c.name)), c.value) << c.name;
    doc.ApplyColourText(u"'teal'", 2, ColourTextSource::ColourTable);
    EXPECT_EQ(doc.pageColours[2], (std::array<double, ChannelCount>{0, 128, 128}));
}

}  // namespace
}  // namespace tavelin
