#include "tests/ui/form5_fixture.h"

#include "core/rounding.h"

#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <functional>

namespace tavelin {
namespace {

class Form5UndoTest : public Form5Test {
protected:
    void SetUp() override
    {
        WriteFile(dir.filePath("color.txt"), "#FF8000\norange\n#008000\ngreen\n");
        // White page, green text, blue links.
        writeSettings("0;0=255\n0;1=255\n0;2=255\n1;1=128\n2;2=238\n3;2=238\n4;2=238\n");
    }

    using Action = std::function<void(Form5&)>;

    static void trigger(Form5& form, const char* item) { control<QAction>(form, item)->trigger(); }
    static bool canUndo(Form5& form) { return control<QAction>(form, "modosu")->isEnabled(); }
    static bool canRedo(Form5& form) { return control<QAction>(form, "yarinaoshi")->isEnabled(); }
    static PageColours colours(Form5& form) { return form.document().pageColours; }
    static std::array<int, 3> shown(const PageColours& colours, int category)
    {
        const auto& c = colours[category];
        return {RoundHalfEven(c[0]), RoundHalfEven(c[1]), RoundHalfEven(c[2])};
    }

    // Where a part of a scroll bar lies: an arrow, the trough or the thumb.
    static QPoint centreOf(QScrollBar* bar, QStyle::SubControl part)
    {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Horizontal;
        option.state |= QStyle::State_Horizontal;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.subControls = QStyle::SC_All;
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
    }
    static void click(QScrollBar* bar, QStyle::SubControl part)
    {
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, centreOf(bar, part));
    }
    static void confirmHex(Form5& form, const QString& text)
    {
        trigger(form, "hexshitei");
        control<QLineEdit>(form, "HEXprop")->setText(text);
        control<QPushButton>(form, "HEXok")->click();
    }
    static void sendKey(QWidget* to, QEvent::Type type, Qt::Key key, bool autoRepeat)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(to, &event);
    }
    void import(Form5& form, const QByteArray& html)
    {
        chosenFile = dir.filePath("page.html");
        WriteFile(chosenFile, html);
        trigger(form, "filecolor");
    }
    void pick(Form5& form, int row)
    {
        if (!control<QAction>(form, "iromihon")->isChecked())
            trigger(form, "iromihon");
        control<QListWidget>(form, "List1")->setCurrentRow(row);
    }
};

// Each action, with the ticks that carry it into the colours, is one step:
// one undo brings back the colours from before it, the scroll bars show the
// current category's, and the next tick keeps them; redo brings back the
// colours after it.
TEST_F(Form5UndoTest, EachActionIsOneStep)
{
    const struct {
        const char* name;
        Action setUp;  // before the colours the step starts from
        Action act;
    } cases[] = {
        {"import by the menu",
         {},
         [this](Form5& form) { import(form, "<body bgcolor=#FFFFCC text=orange vlink=#551A8B>"); }},
        {"import by a drop",
         {},
         [this](Form5& form) {
             WriteFile(dir.filePath("dropped.html"), "<body link=#FF0000>");
             Drop(form, {QUrl::fromLocalFile(dir.filePath("dropped.html"))});
         }},
        {"hex entry",
         {},
         [](Form5& form) {
             option(form, 1)->click();
             confirmHex(form, "#123456");
         }},
        {"drag of the thumb", [](Form5& form) { hs(form, 1)->setValue(0); },
         [](Form5& form) {
             QScrollBar* bar = hs(form, 1);
             const QPoint from = centreOf(bar, QStyle::SC_ScrollBarSlider);
             QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, from);
             for (const int dx : {20, 60, 90}) {
                 QTest::mouseMove(bar, from + QPoint(dx, 0));
                 form.Timer1_Timer();
             }
             QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, from + QPoint(90, 0));
             EXPECT_GT(bar->value(), 0);
         }},
        {"key held on a bar",
         {},
         [](Form5& form) {
             QScrollBar* bar = hs(form, 2);
             bar->setFocus();
             sendKey(bar, QEvent::KeyPress, Qt::Key_Left, false);
             for (int n = 0; n < 3; ++n) {
                 form.Timer1_Timer();
                 sendKey(bar, QEvent::KeyRelease, Qt::Key_Left, true);
                 sendKey(bar, QEvent::KeyPress, Qt::Key_Left, true);
             }
             form.Timer1_Timer();
             sendKey(bar, QEvent::KeyRelease, Qt::Key_Left, false);
             EXPECT_EQ(bar->value(), 251);
         }},
        {"click on an arrow", {}, [](Form5& form) { click(hs(form, 0), QStyle::SC_ScrollBarSubLine); }},
        {"click in the trough", {}, [](Form5& form) { click(hs(form, 1), QStyle::SC_ScrollBarSubPage); }},
        {"table pick",
         {},
         [this](Form5& form) {
             pick(form, 1);  // "orange"
             form.Timer1_Timer();
             form.Timer1_Timer();  // the row applied again changes nothing
         }},
        {"carry-over",
         {},
         [](Form5& form) {
             control<QCheckBox>(form, "Uketugu")->click();
             option(form, 3)->click();
         }},
        {"the panel's OK opening it on a kept pick",
         [this](Form5& form) {
             option(form, 1)->click();
             pick(form, 3);  // the text's own green: no change
             form.Timer1_Timer();
             control<QPushButton>(form, "o")->click();  // closes the panel
             option(form, 2)->click();
         },
         [](Form5& form) { control<QPushButton>(form, "o")->click(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = open();
        if (c.setUp)
            c.setUp(*form);
        form->Timer1_Timer();
        const PageColours before = colours(*form);
        const bool couldUndo = canUndo(*form);
        c.act(*form);
        form->Timer1_Timer();
        const PageColours after = colours(*form);
        ASSERT_NE(after, before);
        EXPECT_TRUE(canUndo(*form));
        EXPECT_FALSE(canRedo(*form));

        trigger(*form, "modosu");
        const int category = form->document().currentCategory;
        EXPECT_EQ(colours(*form), before);
        EXPECT_EQ(scrollBars(*form), shown(before, category));
        form->Timer1_Timer();
        EXPECT_EQ(colours(*form), before);
        EXPECT_EQ(canUndo(*form), couldUndo);
        EXPECT_TRUE(canRedo(*form));

        trigger(*form, "yarinaoshi");
        EXPECT_EQ(colours(*form), after);
        EXPECT_EQ(scrollBars(*form), shown(after, category));
        form->Timer1_Timer();
        EXPECT_EQ(colours(*form), after);
        EXPECT_FALSE(canRedo(*form));
    }
}

TEST_F(Form5UndoTest, AnActionThatChangesNothingIsNoStep)
{
    const struct {
        const char* name;
        Action act;
    } cases[] = {
        {"hex entry of the colour shown", [](Form5& form) { confirmHex(form, "#ffffff"); }},
        {"arrow at the end", [](Form5& form) { click(hs(form, 0), QStyle::SC_ScrollBarAddLine); }},
        {"category switch", [](Form5& form) { option(form, 2)->click(); }},
        {"carry-over of the same colour",
         [](Form5& form) {
             option(form, 2)->click();
             form.Timer1_Timer();
             control<QCheckBox>(form, "Uketugu")->click();
             option(form, 4)->click();
         }},
        {"table pick of the colour shown",
         [this](Form5& form) {
             option(form, 1)->click();
             pick(form, 2);
         }},
        {"hex entry that the table's pick overrides",
         [this](Form5& form) {
             option(form, 1)->click();
             pick(form, 3);
             form.Timer1_Timer();
             confirmHex(form, "#123456");
         }},
        {"import of a page without colours", [this](Form5& form) { import(form, "<body>"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = open();
        form->Timer1_Timer();
        const PageColours before = colours(*form);
        c.act(*form);
        form->Timer1_Timer();
        EXPECT_EQ(colours(*form), before);
        EXPECT_FALSE(canUndo(*form));
    }
}

TEST_F(Form5UndoTest, EachRowChosenIsAStepAndANewStepClearsRedo)
{
    auto form = open();
    option(*form, 2)->click();
    const PageColours start = colours(*form);
    pick(*form, 0);  // orange
    form->Timer1_Timer();
    pick(*form, 2);  // green
    form->Timer1_Timer();
    form->Timer1_Timer();
    EXPECT_EQ(shown(colours(*form), 2), (std::array<int, 3>{0, 128, 0}));
    trigger(*form, "modosu");
    form->Timer1_Timer();
    EXPECT_EQ(shown(colours(*form), 2), (std::array<int, 3>{255, 128, 0}));
    EXPECT_TRUE(canRedo(*form));

    trigger(*form, "iromihon");  // undo put the scroll bars to the restored colour: no step
    form->Timer1_Timer();
    EXPECT_TRUE(canRedo(*form));
    SetScrollBars(*form, {9, 9, 9});
    form->Timer1_Timer();
    EXPECT_FALSE(canRedo(*form));
    trigger(*form, "modosu");
    EXPECT_EQ(shown(colours(*form), 2), (std::array<int, 3>{255, 128, 0}));
    trigger(*form, "modosu");
    EXPECT_EQ(colours(*form), start);
    EXPECT_FALSE(canUndo(*form));
}

// While the hex entry has the focus, Ctrl+Z is its own: it takes back the
// typing, not a colour.
TEST_F(Form5UndoTest, CtrlZInTheHexEntryIsTheEntrysOwn)
{
    auto form = open();
    QApplication::setActiveWindow(form.get());
    SetScrollBars(*form, {1, 2, 3});
    form->Timer1_Timer();
    const PageColours stepped = colours(*form);

    trigger(*form, "hexshitei");
    auto* entry = control<QLineEdit>(*form, "HEXprop");
    QTest::keyClicks(entry, "#12");
    QTest::keyClick(entry, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(entry->text(), "#FFFFFF");
    EXPECT_EQ(colours(*form), stepped);

    QTest::keyClick(entry, Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown(colours(*form), 0), (std::array<int, 3>{255, 255, 255}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(colours(*form), stepped);
}

}  // namespace
}  // namespace tavelin
