#include "core/colour_document.h"

#include "tests/recording_view.h"
#include "tests/temp_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavelin {
namespace {

using Channels = std::array<double, ChannelCount>;

class ApplyColourTextTest : public ::testing::Test {
protected:
    ApplyColourTextTest()
    {
        for (auto& category : doc.pageColours)
            category = {7.5, 7.5, 7.5};
    }

    QTemporaryDir dir;
    QString path = dir.filePath("color.txt");
    RecordingView view;
    ColourDocument doc{view, path};
};

TEST_F(ApplyColourTextTest, SetsOnlyTheGivenCategoryAndTellsTheViewNothing)
{
    doc.ApplyColourText("#FF8000", 3);
    for (int category = 0; category < CategoryCount; ++category) {
        const Channels expected = category == 3 ? Channels{255, 128, 0} : Channels{7.5, 7.5, 7.5};
        EXPECT_EQ(doc.pageColours[category], expected) << category;
    }
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(ApplyColourTextTest, EmptyTextLeavesTheCategoryButQuotationMarksAloneDoNot)
{
    WriteFile(path, "#0000FF\n\n");
    doc.LoadColourTable(false);
    doc.ApplyColourText("", 1);
    doc.ApplyColourText("   ", 1);
    EXPECT_EQ(doc.pageColours[1], (Channels{7.5, 7.5, 7.5}));
    doc.ApplyColourText("''", 1);
    EXPECT_EQ(doc.pageColours[1], (Channels{0, 0, 255}));
}

TEST_F(ApplyColourTextTest, NameIsReadAsHexUntilTheTableIsLoaded)
{
    WriteFile(path, "#FFFFFF\nwhite\n#008000\ngreen\n");
    doc.ApplyColourText("green", 0);
    EXPECT_EQ(doc.pageColours[0], (Channels{0, 14, 0}));
    doc.LoadColourTable(false);
    doc.ApplyColourText("green", 0);
    EXPECT_EQ(doc.pageColours[0], (Channels{0, 128, 0}));
}

}  // namespace
}  // namespace tavelin
