#include "core/colour_settings.h"

#include "settings/profile_file.h"
#include "tests/support/temp_files.h"

#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavelin {
namespace {

class ColourSettingsTest : public ::testing::Test {
protected:
    ProfileFile profile() const { return ProfileFile(dir.path(), QStringLiteral("tavelin")); }
    QString iniPath() const { return dir.filePath("tavelin.ini"); }

    QTemporaryDir dir;
};

TEST_F(ColourSettingsTest, NoFileGivesZeros)
{
    PageColours colours;
    for (auto& category : colours)
        category.fill(99);
    LoadColours(colours, profile());
    EXPECT_EQ(colours, PageColours{});
}

TEST_F(ColourSettingsTest, NewFileHoldsTheFifteenEntriesInOrder)
{
    PageColours colours{};
    colours[1] = {255, 255, 255};
    colours[4] = {128, 0, 127.5};
    SaveColours(colours, profile());
    EXPECT_EQ(ReadFile(iniPath()),
              "[Tavelin]\n0;0=0\n0;1=0\n0;2=0\n1;0=255\n1;1=255\n1;2=255\n2;0=0\n2;1=0\n2;2=0\n"
              "3;0=0\n3;1=0\n3;2=0\n4;0=128\n4;1=0\n4;2=127.5\n");

    PageColours loaded;
    LoadColours(loaded, profile());
    EXPECT_EQ(loaded, colours);
}

TEST_F(ColourSettingsTest, HandEditedValuesAreParsedAndKeptInRange)
{
    WriteFile(iniPath(),
              "[Tavelin]\n0;0=12abc\n0;1=abc\n0;2=\n1;0=300\n1;1=-5\n1;2=  64\n"
              "2;0=0.00001\n2;1=255.4\n2;2=+7\n3;0=1.5.3\n");
    PageColours colours;
    LoadColours(colours, profile());
    EXPECT_EQ(colours[0], (std::array<double, 3>{12, 0, 0}));
    EXPECT_EQ(colours[1], (std::array<double, 3>{255, 0, 64}));
    EXPECT_EQ(colours[2], (std::array<double, 3>{0.00001, 255, 7}));
    EXPECT_EQ(colours[3], (std::array<double, 3>{1.5, 0, 0}));
    EXPECT_EQ(colours[4], (std::array<double, 3>{0, 0, 0}));
}

// Windows Notepad saves with a byte-order mark, as UTF-8 or as UTF-16
// ("Unicode"). Such a file loads, and saving keeps its encoding, its mark and
// its one section.
TEST_F(ColourSettingsTest, NotepadFilesLoadAndKeepTheirEncoding)
{
    const QString before = QStringLiteral("[Tavelin]\r\n0;0=\"255\"\r\n0;1\r\n0;2='64'\r\n");
    const QString after = QStringLiteral(
        "[Tavelin]\r\n0;0=255\r\n0;1=0\r\n0;2=64\r\n1;0=0\r\n1;1=0\r\n1;2=0\r\n2;0=0\r\n2;1=0\r\n"
        "2;2=0\r\n3;0=0\r\n3;1=0\r\n3;2=0\r\n4;0=0\r\n4;1=0\r\n4;2=0\r\n");
    const QStringConverter::Encoding encodings[] = {QStringConverter::Utf8, QStringConverter::Utf16LE,
                                                    QStringConverter::Utf16BE};
    for (const QStringConverter::Encoding encoding : encodings) {
        SCOPED_TRACE(QStringConverter::nameForEncoding(encoding));
        QStringEncoder withMark(encoding, QStringEncoder::Flag::WriteBom);
        WriteFile(iniPath(), withMark(before));
        PageColours colours;
        LoadColours(colours, profile());
        EXPECT_EQ(colours[0], (std::array<double, 3>{255, 0, 64}));

        SaveColours(colours, profile());
        QStringEncoder again(encoding, QStringEncoder::Flag::WriteBom);
        EXPECT_EQ(ReadFile(iniPath()), QByteArray(again(after)));
    }
}

TEST(ChannelText, ShortestTextThatReadsBack)
{
    const std::pair<double, const char*> cases[] = {{0, "0"},         {64, "64"},           {255, "255"},
                                                    {127.5, "127.5"}, {0.00001, "0.00001"}, {0.1, "0.1"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ChannelText(value), QString::fromLatin1(text));
}

TEST(ClampChannel, KeepsValuesWithinTheScrollBarRange)
{
    const std::pair<double, double> cases[] = {{-5, 0},
                                               {-0.0, 0},
                                               {300, 255},
                                               {255.4, 255},
                                               {127.5, 127.5},
                                               {std::numeric_limits<double>::quiet_NaN(), 0},
                                               {std::numeric_limits<double>::infinity(), 255},
                                               {std::numeric_limits<double>::max(), 255},
                                               {-std::numeric_limits<double>::max(), 0}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(ClampChannel(value), expected) << value;
        EXPECT_FALSE(std::signbit(ClampChannel(value))) << value;
    }
}

}  // namespace
}  // namespace tavelin
