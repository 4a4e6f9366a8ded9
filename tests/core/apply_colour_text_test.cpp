#include "tests/support/document_test.h"

namespace tavelin {
namespace {

using Colour = std::array<double, ChannelCount>;

class ApplyColourTextTest : public DocumentTest {
protected:
    ApplyColourTextTest()
    {
        for (auto& category : doc.pageColours)
            category = {7.5, 7.5, 7.5};
    }
};

TEST_F(ApplyColourTextTest, SetsOnlyTheGivenCategoryAndTellsTheViewNothing)
{
    for (const ColourTextSource source :
         {ColourTextSource::HexEntry, ColourTextSource::ColourTable, ColourTextSource::Page}) {
        doc.pageColours[3] = {7.5, 7.5, 7.5};
        doc.ApplyColourText(u"#FF8000", 3, source);
        for (int category = 0; category < CategoryCount; ++category) {
            const Colour expected = category == 3 ? Colour{255, 128, 0} : Colour{7.5, 7.5, 7.5};
            EXPECT_EQ(doc.pageColours[category], expected) << category;
        }
    }
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(ApplyColourTextTest, EmptyTextLeavesTheCategoryButQuotationMarksAloneDoNot)
{
    WriteTable("#0000FF\n\n");
    doc.LoadColourTable(false);
    for (const ColourTextSource source : {ColourTextSource::HexEntry, ColourTextSource::ColourTable}) {
        doc.pageColours[1] = {7.5, 7.5, 7.5};
        doc.ApplyColourText(u"", 1, source);
        doc.ApplyColourText(u"   ", 1, source);
        doc.ApplyColourText(u"\u3000", 1, ColourTextSource::HexEntry);
        EXPECT_EQ(doc.pageColours[1], (Colour{7.5, 7.5, 7.5}));
        doc.ApplyColourText(u"''", 1, source);
        EXPECT_EQ(doc.pageColours[1], (Colour{0, 0, 255}));
    }
}

TEST_F(ApplyColourTextTest, EachSourceReadsInItsOwnWay)
{
    const struct {
        const char16_t* text;
        ColourTextSource source;
        Colour colour;
    } cases[] = {
        {u"＃ＦＦ８０００", ColourTextSource::HexEntry, {255, 128, 0}},
        {u"\u3000＃ｆｆｆ\u3000", ColourTextSource::HexEntry, {255, 255, 255}},
        {u"＃ＦＦ８０００", ColourTextSource::ColourTable, {0, 0, 0}},
        {u"＃ＦＦ８０００", ColourTextSource::Page, {0, 0, 0}},
        {u"#FF800012", ColourTextSource::HexEntry, {255, 128, 0}},
        {u"#FF800012", ColourTextSource::Page, {255, 0, 18}},
        {u"'#FF8000'", ColourTextSource::ColourTable, {255, 128, 0}},
        {u"'#FF8000'", ColourTextSource::Page, {0, 248, 0}},
        {u"chucknorris", ColourTextSource::Page, {192, 0, 0}},
        {u"chucknorris", ColourTextSource::HexEntry, {0, 12, 0}},
        {u" ", ColourTextSource::Page, {0, 0, 0}},
        {u"transparent", ColourTextSource::Page, {7.5, 7.5, 7.5}},
        {u"", ColourTextSource::Page, {7.5, 7.5, 7.5}},
    };
    for (const auto& c : cases) {
        doc.pageColours[2] = {7.5, 7.5, 7.5};
        doc.ApplyColourText(QStringView(c.text), 2, c.source);
        EXPECT_EQ(doc.pageColours[2], c.colour) << QString::fromUtf16(c.text).toStdString() << " " << int(c.source);
    }
}

TEST_F(ApplyColourTextTest, TableNamesWorkOnceTheTableIsLoadedCssNamesAlways)
{
    WriteTable("#FFFFFF\nwhite\n#008001\ngreen\n#FF8000\nmyorange\n");
    doc.ApplyColourText(u"green", 0, ColourTextSource::HexEntry);
    EXPECT_EQ(doc.pageColours[0], (Colour{0, 128, 0}));
    doc.ApplyColourText(u"myorange", 0, ColourTextSource::HexEntry);
    EXPECT_EQ(doc.pageColours[0], (Colour{0, 0, 0}));
    doc.LoadColourTable(false);
    doc.ApplyColourText(u"green", 0, ColourTextSource::HexEntry);
    EXPECT_EQ(doc.pageColours[0], (Colour{0, 128, 1}));
    doc.ApplyColourText(u"MyOrange", 0, ColourTextSource::Page);
    EXPECT_EQ(doc.pageColours[0], (Colour{255, 128, 0}));
}

}  // namespace
}  // namespace tavelin
