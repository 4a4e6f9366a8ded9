#include "tests/ui/form5_fixture.h"

namespace tavelin {
namespace {

class Form5ImportTest : public Form5Test {
protected:
    void Import(Form5& form, const QByteArray& html)
    {
        chosenFile = dir.filePath("page.html");
        WriteFile(chosenFile, html);
        control<QAction>(form, "filecolor")->trigger();
    }
    static int tableRows(Form5& form) { return control<QListWidget>(form, "List1")->count(); }
};

TEST_F(Form5ImportTest, CancelledDialogChangesNothingButTheTable)
{
    WriteFile(dir.filePath("color.txt"), "#FFFFFF\nwhite\n");
    writeSettings("0;0=1\n0;1=2\n0;2=3\n");
    auto form = open();
    const QString tagBefore = tag(*form);
    control<QAction>(*form, "filecolor")->trigger();
    ASSERT_EQ(dialogFilters.size(), 1u);
    EXPECT_EQ(dialogFilters[0], "HTML文書 (*.html *.htm);;全て (*)");
    EXPECT_EQ(tag(*form), tagBefore);
    EXPECT_EQ(scrollBars(*form), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(tableRows(*form), 2);
}

TEST_F(Form5ImportTest, ImportedColoursStayThroughTheNextTick)
{
    auto form = open();
    Import(*form,
           "<HTML>\n<BODY BGCOLOR='#FFFFCC' TEXT='#000080' LINK='#0000FF' VLINK='#800080'>\n"
           "<P>Hello</P>\n</BODY></HTML>\n");
    EXPECT_EQ(scrollBars(*form), (std::array<int, 3>{255, 255, 204}));
    EXPECT_EQ(boxColour(*form), QColor(255, 255, 204));
    EXPECT_EQ(tag(*form),
              "<body bgcolor='#FFFFCC' text='#000080' link='#0000FF' alink='#000000' "
              "vlink='#800080'  >");
    form->Timer1_Timer();
    EXPECT_EQ(form->document().pageColours[0], (std::array<double, 3>{255, 255, 204}));
    EXPECT_TRUE(tag(*form).startsWith("<body bgcolor='#FFFFCC'"));
}

// A page of today sets its colours in style sheets, its own and those it
// links beside it, and they win over its body attributes as in a browser:
// even over alink, since a link being clicked is still an unvisited one,
// which a:link colours (checked with headless Chromium).
TEST_F(Form5ImportTest, StyleSheetsBesideThePageSetItsColours)
{
    WriteFile(dir.filePath("site.css"), "@import 'links.css';\nbody { color: rgb(0 0 128) }");
    WriteFile(dir.filePath("links.css"), "a:link { color: #0A0B0C } a:visited { color: purple }");
    auto form = open();
    Import(*form,
           "<!DOCTYPE html><link rel=stylesheet href=site.css>"
           "<style>:root { --paper: #FFFFCC } html { background: var(--paper) }</style>"
           "<body bgcolor=red text=red alink=lime>");
    EXPECT_EQ(tag(*form).toStdString(),
              "<body bgcolor='#FFFFCC' text='#000080' link='#0A0B0C' alink='#0A0B0C' vlink='#800080'  >");
}

TEST_F(Form5ImportTest, HandChangeSurvivesALaterImportOfAnotherFile)
{
    auto form = open();
    Import(*form, "<body bgcolor='#FFFFCC' text='#000080'>");
    SetScrollBars(*form, {1, 2, 3});  // the background changed by hand
    form->Timer1_Timer();
    Import(*form, "<BODY TEXT=\"#FF0000\">");
    EXPECT_EQ(form->document().pageColours[0], (std::array<double, 3>{1, 2, 3}));
    EXPECT_EQ(form->document().pageColours[1], (std::array<double, 3>{255, 0, 0}));
    EXPECT_EQ(scrollBars(*form), (std::array<int, 3>{1, 2, 3}));
    form->Timer1_Timer();
    EXPECT_TRUE(tag(*form).startsWith("<body bgcolor='#010203' text='#FF0000'"));
}

TEST_F(Form5ImportTest, ColourNamesResolveThroughTheShippedTable)
{
    QFile::copy(QStringLiteral(TAVELIN_SHIPPED_COLOUR_TABLE), dir.filePath("color.txt"));
    auto form = open();
    option(*form, 1)->click();
    Import(*form, "<body bgcolor=\"White\" text=Teal link='rebeccapurple'>");
    EXPECT_EQ(form->document().pageColours[0], (std::array<double, 3>{255, 255, 255}));
    EXPECT_EQ(form->document().pageColours[1], (std::array<double, 3>{0, 128, 128}));
    EXPECT_EQ(form->document().pageColours[2], (std::array<double, 3>{102, 51, 153}));
    EXPECT_EQ(scrollBars(*form), (std::array<int, 3>{0, 128, 128}));
    EXPECT_EQ(tableRows(*form), 296);
}

TEST_F(Form5ImportTest, UnreadableFileChangesNothing)
{
    writeSettings("0;0=1\n0;1=2\n0;2=3\n");
    auto form = open();
    const QString tagBefore = tag(*form);
    for (const QString& path : {dir.path(), dir.filePath("missing.html")}) {
        chosenFile = path;
        control<QAction>(*form, "filecolor")->trigger();
        EXPECT_EQ(tag(*form), tagBefore);
        EXPECT_EQ(scrollBars(*form), (std::array<int, 3>{1, 2, 3}));
    }
    Import(*form, "<body text=#0000ff>");  // the buffer held nothing from the failed reads
    EXPECT_EQ(form->document().pageColours[1], (std::array<double, 3>{0, 0, 255}));
    EXPECT_EQ(form->document().pageColours[0], (std::array<double, 3>{1, 2, 3}));
}

}  // namespace
}  // namespace tavelin
