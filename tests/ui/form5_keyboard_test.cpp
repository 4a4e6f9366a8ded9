#include "tests/ui/form5_fixture.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>

#include <map>

namespace tavelin {
namespace {

class Form5KeyboardTest : public Form5Test {
protected:
    void SetUp() override
    {
        WriteFile(dir.filePath("color.txt"), "#FF0000\nred\n");
        // A steady text cursor: pictures of a focused text box taken a moment
        // apart must not differ by the blink.
        flashTime = QGuiApplication::styleHints()->cursorFlashTime();
        QGuiApplication::styleHints()->setCursorFlashTime(0);
    }
    void TearDown() override { QGuiApplication::styleHints()->setCursorFlashTime(flashTime); }

    std::unique_ptr<Form5> openActive()
    {
        auto form = open();
        QApplication::setActiveWindow(form.get());
        return form;
    }

    // Presses Tab count times; the controls the focus stood on, first to last.
    static std::string Walk(int count)
    {
        QStringList visited;
        for (int i = 0; i < count; ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return visited.join(u' ').toStdString();
    }

    // The smallest rectangle holding every pixel in which two pictures differ.
    static QRect Difference(const QImage& a, const QImage& b)
    {
        QRect changed;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        return changed;
    }

    static QImage picture(QWidget* control) { return control->grab().toImage(); }

    int flashTime = 0;
};

TEST_F(Form5KeyboardTest, TabSkipsHiddenControlsOutOfSightOnesAndUnselectedOptionButtons)
{
    auto form = openActive();
    EXPECT_EQ(Walk(9), "Uketugu Text1 HS(0) Option1(0) Command2 HS(1) HS(2) Command3 Uketugu");

    // The arrow keys choose among the option buttons, and the chosen one is the stop.
    option(*form, 0)->setFocus();
    QTest::keyClick(option(*form, 0), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), option(*form, 1));
    EXPECT_EQ(form->document().currentCategory, 1);
    control<QCheckBox>(*form, "Uketugu")->setFocus();
    EXPECT_EQ(Walk(9), "Uketugu Text1 HS(0) Command2 Option1(1) HS(1) HS(2) Command3 Uketugu");

    option(*form, 3)->click();
    control<QAction>(*form, "hexshitei")->trigger();
    control<QAction>(*form, "iromihon")->trigger();
    control<QCheckBox>(*form, "Uketugu")->setFocus();
    EXPECT_EQ(Walk(13), "Uketugu Text1 HS(0) Command2 Option1(3) HS(1) HS(2) Command3 HEXprop HEXok List1 o Uketugu");

    control<QAction>(*form, "iromihon")->trigger();
    control<QCheckBox>(*form, "Uketugu")->setFocus();
    EXPECT_EQ(Walk(11), "Uketugu Text1 HS(0) Command2 Option1(3) HS(1) HS(2) Command3 HEXprop HEXok Uketugu");
}

// Every stop lies in sight and draws a frame when focused, not just a text
// cursor, and looks the same whether the focus came by Tab, was set by the
// program or came back with the window's activation.
TEST_F(Form5KeyboardTest, EveryStopShowsItsFocusHoweverItCame)
{
    auto form = openActive();
    control<QAction>(*form, "hexshitei")->trigger();
    control<QAction>(*form, "iromihon")->trigger();
    const char* stops[] = {"Uketugu", "Text1",    "HS(0)",   "Option1(0)", "Command2", "HS(1)",
                           "HS(2)",   "Command3", "HEXprop", "HEXok",      "List1",    "o"};
    auto* entry = control<QLineEdit>(*form, "HEXprop");

    std::map<QString, QImage> byProgram;
    form->findChild<QWidget*>("o")->setFocus();
    for (const char* name : stops) {
        QWidget* stop = form->findChild<QWidget*>(name);
        const QImage unfocused = picture(stop);
        stop->setFocus(Qt::OtherFocusReason);
        if (stop == entry)
            entry->selectAll();  // as the Tab key does
        byProgram[name] = picture(stop);
        const QRect frame = Difference(unfocused, byProgram[name]);
        EXPECT_GE(frame.width(), stop->width() / 2) << name;
        EXPECT_GE(frame.height(), stop->height() / 2) << name;
    }

    for (const char* name : stops) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* stop = QApplication::focusWidget();
        ASSERT_EQ(stop->objectName(), name);
        const QRect seen = stop->visibleRegion().boundingRect();
        EXPECT_GE(10 * seen.width() * seen.height(), 9 * stop->width() * stop->height()) << name;
        EXPECT_EQ(picture(stop), byProgram[name]) << name;
    }

    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(form.get());
    EXPECT_EQ(picture(QApplication::focusWidget()), byProgram["o"]);
}

TEST_F(Form5KeyboardTest, HexEntryTakesTheFocusEnterConfirmsEscapeCancels)
{
    auto form = openActive();
    option(*form, 1)->click();
    auto* entry = control<QLineEdit>(*form, "HEXprop");
    struct Case {
        const char* typed;
        Qt::Key key;
        std::array<int, 3> colour;  // category 1 afterwards
    };
    const Case cases[] = {
        {"#00FF00", Qt::Key_Return, {0, 255, 0}},
        {"#FF0000", Qt::Key_Escape, {0, 255, 0}},
        {"#0000FF", Qt::Key_Enter, {0, 0, 255}},
    };
    for (const Case& c : cases) {
        control<QAction>(*form, "hexshitei")->trigger();
        EXPECT_EQ(QApplication::focusWidget(), entry) << c.typed;
        EXPECT_EQ(entry->selectedText(), entry->text()) << c.typed;
        QTest::keyClicks(entry, c.typed);  // replaces the selected text
        QTest::keyClick(entry, c.key);
        EXPECT_TRUE(entry->isHidden()) << c.typed;
        EXPECT_TRUE(control<QPushButton>(*form, "HEXok")->isHidden()) << c.typed;
        EXPECT_EQ(scrollBars(*form), c.colour) << c.typed;
        const auto& stored = form->document().pageColours[1];
        EXPECT_EQ((std::array<int, 3>{int(stored[0]), int(stored[1]), int(stored[2])}), c.colour) << c.typed;
        EXPECT_EQ(QApplication::focusWidget(), option(*form, 1)) << c.typed;
    }
}

TEST_F(Form5KeyboardTest, ClosingButtonsHandTheFocusToTheSelectedOptionButton)
{
    auto form = openActive();
    option(*form, 4)->click();
    control<QAction>(*form, "hexshitei")->trigger();
    auto* ok = control<QPushButton>(*form, "HEXok");
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Space);
    EXPECT_TRUE(ok->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), option(*form, 4));

    control<QAction>(*form, "iromihon")->trigger();
    auto* close = control<QPushButton>(*form, "o");
    close->setFocus();
    QTest::keyClick(close, Qt::Key_Space);
    EXPECT_FALSE(control<QAction>(*form, "iromihon")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), option(*form, 4));
    EXPECT_EQ(close->focusPolicy(), Qt::NoFocus);
}

// The bars lie black at the left, white at the right: every key moves the
// thumb the way it points, stops at the ends, and the colour follows at the
// next tick as after any other change of a bar.
TEST_F(Form5KeyboardTest, ScrollBarKeysGoWhereTheyPoint)
{
    auto form = openActive();
    option(*form, 2)->click();
    struct Case {
        Qt::Key key;
        int from;
        int to;
    };
    const Case cases[] = {
        {Qt::Key_Right, 32, 33},   {Qt::Key_Up, 32, 33},       {Qt::Key_Left, 32, 31},     {Qt::Key_Down, 32, 31},
        {Qt::Key_PageUp, 32, 48},  {Qt::Key_PageDown, 32, 16}, {Qt::Key_Home, 32, 0},      {Qt::Key_End, 32, 255},
        {Qt::Key_Right, 255, 255}, {Qt::Key_Up, 255, 255},     {Qt::Key_PageUp, 250, 255}, {Qt::Key_End, 255, 255},
        {Qt::Key_Left, 0, 0},      {Qt::Key_Down, 0, 0},       {Qt::Key_PageDown, 5, 0},   {Qt::Key_Home, 0, 0},
    };
    for (int channel = 0; channel < 3; ++channel) {
        QScrollBar* bar = hs(*form, channel);
        bar->setFocus();
        for (const Case& c : cases) {
            bar->setValue(c.from);
            form->Timer1_Timer();
            QTest::keyClick(bar, c.key);
            const std::string key = QKeySequence(c.key).toString().toStdString();
            EXPECT_EQ(bar->value(), c.to) << channel << " " << key << " from " << c.from;
            form->Timer1_Timer();
            EXPECT_EQ(form->document().pageColours[2][channel], c.to) << channel << " " << key << " from " << c.from;
            EXPECT_EQ(QApplication::focusWidget(), bar);
        }
    }
}

// Only the keys are turned the right way round: the wheel moves a bar as it
// moves any horizontal Qt scroll bar.
TEST_F(Form5KeyboardTest, WheelMovesTheBarsAsQtsOwn)
{
    auto form = openActive();
    QScrollBar plain(Qt::Horizontal);
    plain.setRange(0, 255);
    plain.setPageStep(16);
    plain.resize(hs(*form, 0)->size());
    for (const int delta : {120, -120}) {
        QScrollBar* bar = hs(*form, 0);
        bar->setValue(128);
        plain.setValue(128);
        for (QScrollBar* target : {bar, &plain}) {
            const QPoint at = target->rect().center();
            QWheelEvent wheel(at, target->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &wheel);
        }
        EXPECT_NE(plain.value(), 128) << delta;
        EXPECT_EQ(bar->value(), plain.value()) << delta;
    }
}

TEST_F(Form5KeyboardTest, F10AndAltReachTheMenus)
{
    auto form = openActive();
    QMenuBar* bar = form->menuBar();
    auto* first = control<QMenu>(*form, "option");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    EXPECT_EQ(bar->activeAction(), first->menuAction());
    EXPECT_TRUE(first->isVisible());
    QTest::keyClick(first, Qt::Key_Escape);
    QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_FALSE(first->isVisible());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
    EXPECT_EQ(bar->activeAction(), first->menuAction());
}

}  // namespace
}  // namespace tavelin
