#include "core/colour_table.h"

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

// The lookup as a plain scan of the whole table, the last match winning.
QString ScannedLookUp(const ColourTable& table, const QString& name)
{
    QString result = name;
    for (qsizetype i = 1; i < table.size(); ++i) {
        if (TrimSpaces(table.at(i)) == name)
            result = TrimSpaces(table.at(i - 1)).toString();
    }
    return result;
}

TEST(ColourTableLookUp, GivesTheValueLineBeforeTheLastMatchingEntry)
{
    const ColourTable table = TableOf({"#008000", "green", " #FF0000 ", "  red  ", "#111111",
                                       "Red", "#800000", "red", "#0000FF", "blue\t"});
    const struct {
        const char* name;
        const char* result;
    } cases[] = {
        {"green", "#008000"},
        {"red", "#800000"},
        {"Red", "#111111"},
        {"RED", "RED"},
        {"gree", "gree"},
        {"blue", "blue"},
        {"blue\t", "#0000FF"},
        {"#FF0000", "green"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.LookUpColourName(c.name), c.result) << c.name;
}

TEST(ColourTableLookUp, ValueLineComesWithoutItsBlanks)
{
    EXPECT_EQ(TableOf({"  #FF8000 ", " orange "}).LookUpColourName("orange"), "#FF8000");
}

TEST(ColourTableLookUp, EmptyTableGivesEveryNameBack)
{
    EXPECT_EQ(ColourTable().LookUpColourName("green"), "green");
    EXPECT_EQ(ColourTable().LookUpColourName(""), "");
}

TEST(ColourTableLookUp, NameOnlyInTheFirstEntryComesBackUnchanged)
{
    EXPECT_EQ(TableOf({"white", "#FFFFFF"}).LookUpColourName("white"), "white");
    EXPECT_EQ(TableOf({"white", "#FFFFFF", "#EEEEEE", "white"}).LookUpColourName("white"),
              "#EEEEEE");
}

TEST(ColourTableLookUp, EmptyNameMatchesEmptyAndAllBlankEntries)
{
    const struct {
        QStringList lines;
        const char* result;
    } cases[] = {
        {{"#000001", "a"}, ""},
        {{"#000001", "", "#000002", "b"}, "#000001"},
        {{"#000001", "", " #000002 ", "   ", "#000003", "c"}, "#000002"},
        {{"", "#000001"}, ""},
        {{"#000001", "\t"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TableOf(c.lines).LookUpColourName(""), c.result) << c.lines.join('|').toStdString();
}

TEST(ColourTableLookUp, AgreesWithAScanOfTheWholeTable)
{
    const QStringList file = {"#000001", "one", " #000002", "two ", "", "#000003", "one",
                              "  ", "#000004", "two", "#000005"};
    ColourTable table;
    for (int load = 0; load < 3; ++load) {
        table.Append(file);
        for (const QString& name : file + QStringList{"three", "One", "#000006"}) {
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
    EXPECT_EQ(table.Append({"#000001", "beyond1", "#000002", "beyond2", "#000003", "beyond3",
                            "#000004", "beyond4"}),
              7);
    EXPECT_EQ(table.size(), ColourTable::MaxEntries);
    EXPECT_EQ(table.at(32766), "#000004");
    EXPECT_EQ(table.LookUpColourName("beyond3"), "#000003");
    EXPECT_EQ(table.LookUpColourName("beyond4"), "beyond4");
    EXPECT_EQ(table.Append({"more"}), 0);
    EXPECT_EQ(table.size(), ColourTable::MaxEntries);
}

}  // namespace
}  // namespace tavelin
