#include "tests/support/document_test.h"

namespace tavelin {
namespace {

using Colour = std::array<double, ChannelCount>;

using ColourDocumentTest = DocumentTest;

TEST_F(ColourDocumentTest, ShowCategoryPaintsWhatTheCategoryPaints)
{
    const struct {
        int category;
        Colour stored;
        std::array<int, 3> scroll;
        const char* caption;  // the background leaves the word's caption and colour alone
        Rgb sampleColour;
        Rgb previewBack;
    } cases[] = {
        {0, {255, 128, 0}, {255, 128, 0}, "テキスト", {-1, -1, -1}, {255, 128, 0}},
        {3, {127.5, 128.5, 2.5}, {128, 128, 2}, "リンク中", {128, 128, 2}, {255, 255, 255}},
    };
    for (const auto& c : cases) {
        RecordingView fresh;
        ColourDocument document(fresh, QString());
        document.pageColours[c.category] = c.stored;
        document.ChooseCategory(c.category, false);
        EXPECT_EQ(fresh.scroll, c.scroll) << c.category;
        EXPECT_EQ(fresh.caption, c.caption) << c.category;
        EXPECT_EQ(fresh.sampleColour, c.sampleColour) << c.category;
        EXPECT_EQ(fresh.previewBack, c.previewBack) << c.category;
    }
}

TEST_F(ColourDocumentTest, WordKeepsTheLastTextCategoryAfterSwitchingToBackground)
{
    doc.pageColours[0] = {10, 20, 30};
    doc.pageColours[2] = {0, 0, 255};
    doc.ChooseCategory(2, false);
    doc.ChooseCategory(0, false);
    EXPECT_EQ(view.caption, "リンク前");
    EXPECT_EQ(view.sampleColour, (Rgb{0, 0, 255}));
    EXPECT_EQ(view.previewBack, (Rgb{10, 20, 30}));
}

TEST_F(ColourDocumentTest, BuildBodyTagWritesTheTagBox)
{
    doc.pageColours[1] = {10, 5, 200};
    doc.BuildBodyTag();
    EXPECT_EQ(view.tag, "<body bgcolor='#000000' text='#0A05C8' link='#000000' alink='#000000' vlink='#000000'  >");
}

// The slider stage makes the scroll bars the current colour and shows it;
// a stored fraction gives way to the whole number the bar shows.
TEST_F(ColourDocumentTest, SliderStageTakesThePositionsIntoTheCurrentCategory)
{
    doc.pageColours[2] = {127.5, 0, 0};
    doc.ChooseCategory(2, false);
    doc.SliderStage({128, 64, 255});
    EXPECT_EQ(doc.pageColours[2], (Colour{128, 64, 255}));
    EXPECT_EQ(view.sampleColour, (Rgb{128, 64, 255}));
    EXPECT_TRUE(view.tag.contains("link='#8040FF'"));
    EXPECT_EQ(doc.pageColours[0], (Colour{0, 0, 0}));
}

// With carry-over the scroll bars keep the colour of the category edited
// before, and the next tick gives it to the new one, which keeps its own
// values until then.
TEST_F(ColourDocumentTest, CarryOverGivesTheShownColourToTheNewCategoryAtTheNextTick)
{
    doc.pageColours[1] = {10, 20, 30};
    doc.pageColours[4] = {1, 2, 3};
    doc.ChooseCategory(1, false);
    doc.ChooseCategory(4, true);
    EXPECT_EQ(view.scroll, (std::array<int, 3>{10, 20, 30}));
    EXPECT_EQ(view.caption, "テキスト");
    EXPECT_EQ(doc.pageColours[4], (Colour{1, 2, 3}));
    doc.SliderStage({view.scroll[0], view.scroll[1], view.scroll[2]});
    EXPECT_EQ(doc.pageColours[4], (Colour{10, 20, 30}));
    EXPECT_EQ(doc.pageColours[1], (Colour{10, 20, 30}));
}

// Switching the form rewrites the box at once, of the colours it showed:
// while the colour table is open with no row selected the store can be
// ahead of the box, and only a tick may bring it up to date.
TEST_F(ColourDocumentTest, TagFormRewritesTheBoxOfTheColoursItShows)
{
    doc.SetTagForm(TagForm::Css);
    EXPECT_TRUE(view.calls.empty());  // no tag yet: the first one is built in that form
    doc.BuildBodyTag();
    EXPECT_TRUE(view.tag.startsWith("body { background-color: #000000;"));

    doc.pageColours[0] = {255, 255, 255};
    doc.SetTagForm(TagForm::Body);
    EXPECT_TRUE(view.tag.startsWith("<body bgcolor='#000000' "));
    doc.BuildBodyTag();
    EXPECT_TRUE(view.tag.startsWith("<body bgcolor='#FFFFFF' "));
    EXPECT_EQ(doc.tagForm(), TagForm::Body);
}

// Undo gives back all fifteen values and puts the current category's into
// the scroll bars, so that the next slider stage keeps them.
TEST_F(ColourDocumentTest, UndoAndRedoRestoreAllValuesAndTheScrollBars)
{
    doc.ChooseCategory(2, false);
    doc.SettleStep();
    const PageColours before = doc.pageColours;
    doc.pageColours[0] = {255, 255, 204};
    doc.pageColours[2] = {0, 0, 238};
    doc.pageColours[4] = {85, 26, 139};
    const PageColours after = doc.pageColours;
    doc.SettleStep();

    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.pageColours, before);
    EXPECT_EQ(view.scroll, (std::array<int, 3>{0, 0, 0}));
    EXPECT_TRUE(view.tag.startsWith("<body bgcolor='#000000' "));
    doc.SliderStage({view.scroll[0], view.scroll[1], view.scroll[2]});
    EXPECT_EQ(doc.pageColours, before);

    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(doc.pageColours, after);
    EXPECT_EQ(view.scroll, (std::array<int, 3>{0, 0, 238}));
    EXPECT_EQ(view.sampleColour, (Rgb{0, 0, 238}));
    EXPECT_FALSE(doc.Redo());
}

// A change not settled yet, a tick's say, is taken back by itself first.
TEST_F(ColourDocumentTest, UndoTakesBackAChangeNotYetSettled)
{
    doc.SettleStep();
    doc.SliderStage({1, 2, 3});
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.pageColours, PageColours{});
    EXPECT_FALSE(doc.Undo());
}

class TableStageTest : public DocumentTest {
protected:
    TableStageTest()
    {
        WriteTable("#008000\r\ngreen\r\n#FF8000\r\norange\r\n");
        doc.LoadColourTable(true);
        doc.ChooseCategory(3, false);
        view.calls.clear();
    }
};

TEST_F(TableStageTest, NothingHappensWithoutASelection)
{
    doc.TableStage(std::nullopt, true);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(doc.pageColours[3], (Colour{0, 0, 0}));
}

// A name row stands for the value line before it; the scroll bars move
// only when they follow the table.
TEST_F(TableStageTest, TheSelectedRowColoursTheCurrentCategory)
{
    for (const bool follow : {false, true}) {
        view.calls.clear();
        doc.TableStage(3, follow);
        EXPECT_EQ(doc.pageColours[3], (Colour{255, 128, 0}));
        EXPECT_EQ(view.sampleColour, (Rgb{255, 128, 0}));
        EXPECT_TRUE(view.tag.contains("alink='#FF8000'"));
        EXPECT_EQ(view.calls.front() == "scroll0=255", follow) << follow;
        doc.pageColours[3] = {0, 0, 0};
    }
}

}  // namespace
}  // namespace tavelin
