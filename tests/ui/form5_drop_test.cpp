#include "tests/ui/form5_fixture.h"

namespace tavelin {
namespace {

class Form5DropTest : public Form5Test {
protected:
    void SetUp() override
    {
        // A name only the table knows: it resolves only once the table is loaded.
        WriteFile(dir.filePath("color.txt"), "#123456\nmine\n");
        writeSettings("0;0=1\n0;1=2\n0;2=3\n");
    }
    QUrl page(const char* name, const QByteArray& html)
    {
        WriteFile(dir.filePath(name), html);
        return QUrl::fromLocalFile(dir.filePath(name));
    }
    static int tableRows(Form5& form) { return control<QListWidget>(form, "List1")->count(); }
    static bool canUndo(Form5& form) { return control<QAction>(form, "modosu")->isEnabled(); }
};

// As the import command with that file: the table first, then the page's
// colours, the scroll bars showing the current category's; one step.
TEST_F(Form5DropTest, ALocalFileIsImported)
{
    auto form = open();
    const QUrl first = page("first.html", "<body bgcolor=#FFFFCC text=mine>");
    const QUrl second = page("second.html", "<body bgcolor=#000080 link=#00FF00>");
    EXPECT_TRUE(Drop(*form, {first, second}));
    EXPECT_EQ(form->document().pageColours[0], (std::array<double, 3>{255, 255, 204}));
    EXPECT_EQ(form->document().pageColours[1], (std::array<double, 3>{0x12, 0x34, 0x56}));
    EXPECT_EQ(form->document().pageColours[2], (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(scrollBars(*form), (std::array<int, 3>{255, 255, 204}));
    EXPECT_TRUE(tag(*form).startsWith("<body bgcolor='#FFFFCC' text='#123456' link='#000000'"));
    EXPECT_EQ(tableRows(*form), 2);

    form->Timer1_Timer();
    ASSERT_TRUE(canUndo(*form));
    control<QAction>(*form, "modosu")->trigger();
    EXPECT_EQ(form->document().pageColours[0], (std::array<double, 3>{1, 2, 3}));
    EXPECT_EQ(form->document().pageColours[1], (std::array<double, 3>{0, 0, 0}));
    EXPECT_FALSE(canUndo(*form));
}

TEST_F(Form5DropTest, WhatCannotBeReadChangesNothing)
{
    auto form = open();
    const QString tagBefore = tag(*form);
    const struct {
        const char* what;
        QList<QUrl> urls;
        bool taken;  // whether the window takes the drag at all
    } cases[] = {
        {"a remote page", {QUrl("https://example.org/page.html")}, false},
        {"a remote page before a local one", {QUrl("https://example.org/"), page("a.html", "<body text=red>")}, false},
        {"a missing file", {QUrl::fromLocalFile(dir.filePath("missing.html"))}, true},
        {"a folder", {QUrl::fromLocalFile(dir.path())}, true},
        {"nothing", {}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Drop(*form, c.urls), c.taken) << c.what;
        form->Timer1_Timer();
        EXPECT_EQ(tag(*form), tagBefore) << c.what;
        EXPECT_EQ(scrollBars(*form), (std::array<int, 3>{1, 2, 3})) << c.what;
        EXPECT_EQ(tableRows(*form), 0) << c.what;
        EXPECT_FALSE(canUndo(*form)) << c.what;
    }
}

}  // namespace
}  // namespace tavelin
