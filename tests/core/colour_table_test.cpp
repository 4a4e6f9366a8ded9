#include "core/colour_table.h"

#include "core/ascii.h"
#include "core/text_trim.h"

#include <gtest/gtest.h>

namespace tavelin {
namespace {

ColourTable TableOf(const QStringList& lines)
{
    ColourTable table;
    table.Append(lines);
    return table;
}

// The lookup as a plain scan of the whole table, the last match winning:
// first an exact match, then one that ignores the letter case of A-Z.
std::optional<QString> ScannedLookUp(const ColourTable& table, const QString& name)
{
    for (const bool ignoreCase : {false, true}) {
        std::optional<QString> result;
        for (qsizetype i = 1; i < table.size(); ++i) {
            const QStringView entry = TrimSpaces(table.at(i));
            if (ignoreCase ? AsciiLowerCase(entry) == AsciiLowerCase(name) : entry == name)
                result = TrimSpaces(table.at(i - 1)).toString();
        }
        if (result)
            return result;
    }
    return std::nullopt;
}

TEST(ColourTableLookUp, GivesTheValueLineBeforeTheLastMatchingEntry)
{
    const ColourTable table = TableOf({"#008000", "green", " #FF0000 ", "  red  ", "#111111", "Red", "#800000", "red",
                                       "#0000FF", "blue\t", "#222222", "GrEy", "#333333", "K"});
    const struct {
        const char* name;
        std::optional<QString> result;
    } cases[] = {
        {"green", "#008000"},   {"red", "#800000"},
        {"Red", "#111111"},     {"RED", "#800000"},  // no exact match: the last one in any letter case
        {"GREEN", "#008000"},   {"grey", "#222222"},
        {"k", "#333333"},       {"\u212A", std::nullopt},  // the Kelvin sign is no K here
        {"gree", std::nullopt}, {"blue", std::nullopt},
        {"blue\t", "#0000FF"},  {"#FF0000", "green"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.LookUpColourName(QString::fromUtf8(c.name)), c.result) << c.name;
}

TEST(ColourTableLookUp, ValueLineComesWithoutItsBlanks)
{
    EXPECT_EQ(TableOf({"  #FF8000 ", " orange "}).LookUpColourName(u"orange"), "#FF8000");
}

TEST(ColourTableLookUp, EmptyTableFindsNothing)
{
    EXPECT_EQ(ColourTable().LookUpColourName(u"green"), std::nullopt);
    EXPECT_EQ(ColourTable().LookUpColourName(u""), std::nullopt);
}

TEST(ColourTableLookUp, NameOnlyInTheFirstEntryIsNotFound)
{
    EXPECT_EQ(TableOf({"white", "#FFFFFF"}).LookUpColourName(u"white"), std::nullopt);
    EXPECT_EQ(TableOf({"white", "#FFFFFF", "#EEEEEE", "white"}).LookUpColourName(u"white"), "#EEEEEE");
    EXPECT_EQ(TableOf({"white", "#FFFFFF", "#EEEEEE", "White"}).LookUpColourName(u"white"), "#EEEEEE");
}

TEST(ColourTableLookUp, NamesLongerThanEveryEntryAreNotFound)
{
    const ColourTable table = TableOf({"#FFFFFF", "  white  "});
    EXPECT_EQ(table.LookUpColourName(u"white"), "#FFFFFF");
    EXPECT_EQ(table.LookUpColourName(u"whites"), std::nullopt);
    EXPECT_EQ(table.LookUpColourName(QString(1000000, u'x')), std::nullopt);
}

TEST(ColourTableLookUp, EmptyNameMatchesEmptyAndAllBlankEntries)
{
    const struct {
        QStringList lines;
        std::optional<QString> result;
    } cases[] = {
        {{"#000001", "a"}, std::nullopt},
        {{"#000001", "", "#000002", "b"}, "#000001"},
        {{"#000001", "", " #000002 ", "   ", "#000003", "c"}, "#000002"},
        {{"", "#000001"}, std::nullopt},
        {{"#000001", "\t"}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TableOf(c.lines).LookUpColourName(u""), c.result) << c.lines.join('|').toStdString();
}

TEST(ColourTableLookUp, AgreesWithAScanOfTheWholeTable)
{
    const QStringList file = {"#000001", "one", " #000002", "two ", "",       "#000003",
                              "one",     "  ",  "#000004",  "two",  "#000005"};
    ColourTable table;
    for (int load = 0; load < 3; ++load) {
        table.Append(file);
        for (const QString& name : file + QStringList{"three", "One", "TWO", "#000006"}) {
            const QString trimmed = TrimSpaces(name).toString();
            EXPECT_EQ(table.LookUpColourName(trimmed), ScannedLookUp(table, trimmed))
                << "load " << load << " name '" << trimmed.toStdString() << "'";
        }
    }
}

TEST(ColourTableValueLineOf, ByTheParityOfTheIndexAndUnchanged)
{
    const ColourTable table = TableOf({" #A ", "a", "#B", " b ", "#C"});
    const char* const expected[] = {" #A ", " #A ", "#B", "#B", "#C"};
    for (qsizetype index = 0; index < table.size(); ++index)
        EXPECT_EQ(table.ValueLineOf(index), expected[index]) << index;
}

TEST(ColourTableAppend, StopsAtTheCap)
{
    ColourTable table;
    QStringList lines;
    for (int i = 0; i < 32760; ++i)
        lines.append(QString::number(i));
    EXPECT_EQ(table.Append(lines), 32760);
    EXPECT_EQ(table.Append({"#000001", "beyond1", "#000002", "beyond2", "#000003", "beyond3", "#000004", "beyond4"}),
              7);
    EXPECT_EQ(table.size(), ColourTable::MaxEntries);
    EXPECT_EQ(table.at(32766), "#000004");
    EXPECT_EQ(table.LookUpColourName(u"beyond3"), "#000003");
    EXPECT_EQ(table.LookUpColourName(u"beyond4"), std::nullopt);
    EXPECT_EQ(table.Append({"more"}), 0);
    EXPECT_EQ(table.size(), ColourTable::MaxEntries);
}

}  // namespace
}  // namespace tavelin
