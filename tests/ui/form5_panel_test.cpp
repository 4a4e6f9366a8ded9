#include "tests/ui/form5_fixture.h"

namespace tavelin {
namespace {

class Form5PanelTest : public Form5Test {
protected:
    void SetUp() override { WriteFile(dir.filePath("color.txt"), "#FF0000\r\nred\r\n#008000\r\n  green  \r\n"); }

    static void ConfirmHex(Form5& form, const QString& text)
    {
        control<QAction>(form, "hexshitei")->trigger();
        control<QLineEdit>(form, "HEXprop")->setText(text);
        control<QPushButton>(form, "HEXok")->click();
    }
    static QListWidget* list(Form5& form) { return control<QListWidget>(form, "List1"); }
    static void togglePanel(Form5& form) { control<QAction>(form, "iromihon")->trigger(); }
    static std::array<double, 3> colour(Form5& form, int category) { return form.document().pageColours[category]; }
};

TEST_F(Form5PanelTest, HexEntryWithThePanelClosed)
{
    auto form = open();
    auto* entry = control<QLineEdit>(*form, "HEXprop");
    control<QAction>(*form, "hexshitei")->trigger();
    EXPECT_TRUE(entry->isVisible());
    EXPECT_TRUE(control<QPushButton>(*form, "HEXok")->isVisible());
    EXPECT_EQ(entry->text(), "#FFFFFF");

    entry->setText("'#FF8000'");
    control<QPushButton>(*form, "HEXok")->click();
    EXPECT_TRUE(entry->isHidden());
    EXPECT_EQ(scrollBars(*form), (std::array<int, 3>{255, 128, 0}));
    EXPECT_EQ(colour(*form, 0), (std::array<double, 3>{255, 128, 0}));
    EXPECT_EQ(boxColour(*form), QColor(Qt::black));  // repainted by the next tick
    form->Timer1_Timer();
    EXPECT_EQ(boxColour(*form), QColor(255, 128, 0));
    EXPECT_TRUE(tag(*form).startsWith("<body bgcolor='#FF8000'"));

    control<QAction>(*form, "hexshitei")->trigger();
    EXPECT_EQ(entry->text(), "'#FF8000'");  // the entry keeps its last text
    ConfirmHex(*form, "");
    EXPECT_EQ(colour(*form, 0), (std::array<double, 3>{255, 128, 0}));
}

TEST_F(Form5PanelTest, TableNamesResolveOnceTheTableIsLoadedCssNamesAtOnce)
{
    WriteFile(dir.filePath("color.txt"), "#FF0000\r\nred\r\n#008000\r\n  green  \r\n#FF8000\r\nmikan\r\n");
    auto form = open();
    ConfirmHex(*form, "Green");
    EXPECT_EQ(colour(*form, 0), (std::array<double, 3>{0, 128, 0}));
    ConfirmHex(*form, "mikan");  // no table yet: read as hex from its second character
    EXPECT_EQ(colour(*form, 0), (std::array<double, 3>{0, 10, 0}));
    togglePanel(*form);
    togglePanel(*form);
    ConfirmHex(*form, "MIKAN");
    EXPECT_EQ(colour(*form, 0), (std::array<double, 3>{255, 128, 0}));
    EXPECT_EQ(scrollBars(*form), (std::array<int, 3>{255, 128, 0}));
}

TEST_F(Form5PanelTest, HexEntryReadsFullWidthCharactersAsAscii)
{
    auto form = open();
    ConfirmHex(*form, QStringLiteral("\u3000＂＃ａｂｃ＂"));
    EXPECT_EQ(colour(*form, 0), (std::array<double, 3>{170, 187, 204}));
    ConfirmHex(*form, QStringLiteral("＃ＦＦ８０００"));
    EXPECT_EQ(scrollBars(*form), (std::array<int, 3>{255, 128, 0}));
}

TEST_F(Form5PanelTest, OpeningAndClosingRestoresTheWidth)
{
    auto form = open();
    const int before = form->width();
    togglePanel(*form);
    EXPECT_TRUE(control<QAction>(*form, "iromihon")->isChecked());
    EXPECT_TRUE(list(*form)->isVisible());
    EXPECT_EQ(form->width(), before + 146);
    EXPECT_EQ(form->minimumWidth(), form->maximumWidth());
    EXPECT_EQ(list(*form)->count(), 4);
    EXPECT_EQ(list(*form)->item(3)->text(), "green");  // trimmed for the panel

    togglePanel(*form);
    EXPECT_FALSE(control<QAction>(*form, "iromihon")->isChecked());
    EXPECT_TRUE(list(*form)->isHidden());
    EXPECT_EQ(form->width(), before);

    togglePanel(*form);
    EXPECT_EQ(list(*form)->count(), 8);
    // value lines carry a swatch of their colour
    EXPECT_EQ(list(*form)->item(0)->data(Qt::DecorationRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_FALSE(list(*form)->item(1)->data(Qt::DecorationRole).isValid());
}

TEST_F(Form5PanelTest, PickedRowColoursTheCurrentCategoryAtEveryTick)
{
    auto form = open();
    option(*form, 1)->click();
    togglePanel(*form);
    list(*form)->setCurrentRow(3);  // "green": its value line is the row before
    EXPECT_EQ(colour(*form, 1), (std::array<double, 3>{0, 0, 0}));
    form->Timer1_Timer();
    EXPECT_EQ(colour(*form, 1), (std::array<double, 3>{0, 128, 0}));
    EXPECT_EQ(wordColour(*form), QColor(0, 128, 0));
    EXPECT_TRUE(tag(*form).contains("text='#008000'"));

    // Without the follow option the scroll bars stay and have no effect.
    EXPECT_EQ(scrollBars(*form), (std::array<int, 3>{0, 0, 0}));
    SetScrollBars(*form, {9, 9, 9});
    form->Timer1_Timer();
    EXPECT_EQ(colour(*form, 1), (std::array<double, 3>{0, 128, 0}));

    // With it they jump to the picked colour.
    control<QAction>(*form, "scrollok")->trigger();
    EXPECT_TRUE(control<QAction>(*form, "scrollok")->isChecked());
    form->Timer1_Timer();
    EXPECT_EQ(scrollBars(*form), (std::array<int, 3>{0, 128, 0}));

    // Another category takes the selected colour at the next tick.
    option(*form, 4)->click();
    form->Timer1_Timer();
    EXPECT_EQ(colour(*form, 4), (std::array<double, 3>{0, 128, 0}));
}

TEST_F(Form5PanelTest, OpenPanelWithoutSelectionFreezesTheColours)
{
    auto form = open();
    togglePanel(*form);
    SetScrollBars(*form, {10, 20, 30});
    form->Timer1_Timer();
    EXPECT_EQ(colour(*form, 0), (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(boxColour(*form), QColor(Qt::black));

    ConfirmHex(*form, "#FFFFFF");  // stored, shown only once the panel is closed
    form->Timer1_Timer();
    EXPECT_EQ(colour(*form, 0), (std::array<double, 3>{255, 255, 255}));
    EXPECT_EQ(boxColour(*form), QColor(Qt::black));
    togglePanel(*form);
    form->Timer1_Timer();
    EXPECT_EQ(boxColour(*form), QColor(Qt::white));
}

TEST_F(Form5PanelTest, HexEntryWhileARowIsSelected)
{
    auto form = open();
    togglePanel(*form);
    list(*form)->setCurrentRow(0);
    ConfirmHex(*form, "#0000FF");
    form->Timer1_Timer();
    EXPECT_EQ(colour(*form, 0), (std::array<double, 3>{255, 0, 0}));
    EXPECT_EQ(scrollBars(*form), (std::array<int, 3>{0, 0, 255}));
}

TEST_F(Form5PanelTest, ClosingByMenuLetsTheScrollBarsWinClosingByOkKeepsThePick)
{
    for (const char* closer : {"menu", "o"}) {
        auto form = open();
        togglePanel(*form);
        list(*form)->setCurrentRow(0);
        form->Timer1_Timer();
        if (QByteArray(closer) == "menu")
            togglePanel(*form);
        else
            control<QPushButton>(*form, "o")->click();
        form->Timer1_Timer();
        const std::array<double, 3> expected = QByteArray(closer) == "menu" ? std::array<double, 3>{0, 0, 0}
                                                                            : std::array<double, 3>{255, 0, 0};
        EXPECT_EQ(colour(*form, 0), expected) << closer;
        EXPECT_TRUE(list(*form)->isHidden()) << closer;
    }
}

TEST_F(Form5PanelTest, OkWorksWhileThePanelIsClosed)
{
    writeSettings("0;0=7\n0;1=8\n0;2=9\n");
    auto form = open();
    SetScrollBars(*form, {100, 100, 100});
    control<QPushButton>(*form, "o")->click();
    EXPECT_EQ(scrollBars(*form), (std::array<int, 3>{7, 8, 9}));
    EXPECT_TRUE(control<QAction>(*form, "iromihon")->isChecked());
    EXPECT_TRUE(list(*form)->isVisible());
    EXPECT_TRUE(control<QPushButton>(*form, "o")->focusPolicy() & Qt::TabFocus);
}

TEST_F(Form5PanelTest, SwatchesAreGreyFramedSquaresOfTheirColour)
{
    auto form = open();
    togglePanel(*form);
    QListWidget* rows = list(*form);
    const QImage picture = rows->viewport()->grab().toImage();
    const QRect row = rows->visualItemRect(rows->item(0));  // "#FF0000"
    int red = 0, grey = 0;
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x <= row.right(); ++x) {
            red += picture.pixelColor(x, y) == QColor(Qt::red);
            grey += picture.pixelColor(x, y) == QColor(Qt::gray);
        }
    EXPECT_EQ(red, 10 * 10);
    EXPECT_EQ(grey, 4 * 11);
}

}  // namespace
}  // namespace tavelin
