#include "core/colour_document.h"

#include "tests/support/recording_view.h"

#include <gtest/gtest.h>

namespace tavelin {
namespace {

class ColourDocumentTest : public ::testing::Test {
protected:
    void Select(int category)
    {
        doc.currentCategory = category;
        doc.ShowCategory(category);
    }

    RecordingView view;
    ColourDocument doc{view, QString()};
};

TEST_F(ColourDocumentTest, ShowCategoryZeroPaintsTheBoxAndKeepsTheWord)
{
    doc.pageColours[0] = {255, 128, 0};
    Select(0);
    EXPECT_EQ(view.scroll, (std::array<int, 3>{255, 128, 0}));
    EXPECT_EQ(view.previewBack, (Rgb{255, 128, 0}));
    EXPECT_EQ(view.caption, "テキスト");
    EXPECT_EQ(view.sampleColour, (Rgb{-1, -1, -1}));
    EXPECT_EQ(view.calls, (std::vector<QString>{"scroll0=255", "scroll1=128", "scroll2=0", "preview"}));
}

TEST_F(ColourDocumentTest, ShowCategoryThreeColoursTheWordAndKeepsTheBox)
{
    doc.pageColours[3] = {127.5, 128.5, 2.5};
    Select(3);
    EXPECT_EQ(view.scroll, (std::array<int, 3>{128, 128, 2}));
    EXPECT_EQ(view.caption, "リンク中");
    EXPECT_EQ(view.sampleColour, (Rgb{128, 128, 2}));
    EXPECT_EQ(view.previewBack, (Rgb{255, 255, 255}));
}

TEST_F(ColourDocumentTest, WordKeepsTheLastTextCategoryAfterSwitchingToBackground)
{
    doc.pageColours[0] = {10, 20, 30};
    doc.pageColours[2] = {0, 0, 255};
    Select(2);
    Select(0);
    EXPECT_EQ(view.caption, "リンク前");
    EXPECT_EQ(view.sampleColour, (Rgb{0, 0, 255}));
    EXPECT_EQ(view.previewBack, (Rgb{10, 20, 30}));
}

TEST_F(ColourDocumentTest, UpdatePreviewPaintsOnlyTheCurrentCategory)
{
    doc.pageColours[0] = {255, 128, 0};
    doc.UpdatePreview();
    EXPECT_EQ(view.previewBack, (Rgb{255, 128, 0}));
    EXPECT_EQ(view.calls, std::vector<QString>{"preview"});

    doc.currentCategory = 4;
    doc.pageColours[4] = {1, 2, 3};
    doc.UpdatePreview();
    EXPECT_EQ(view.sampleColour, (Rgb{1, 2, 3}));
    EXPECT_EQ(view.previewBack, (Rgb{255, 128, 0}));
}

TEST_F(ColourDocumentTest, BuildBodyTagWritesTheTagBox)
{
    doc.pageColours[1] = {10, 5, 200};
    doc.BuildBodyTag();
    EXPECT_EQ(view.tag,
              "<body bgcolor='#000000' text='#0A05C8' link='#000000' alink='#000000' "
              "vlink='#000000'  >");
}

}  // namespace
}  // namespace tavelin
