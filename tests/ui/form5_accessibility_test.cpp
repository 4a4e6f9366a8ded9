#include "tests/ui/form5_fixture.h"

#include <QAccessible>
#include <QMenuBar>

#include <set>

namespace tavelin {
namespace {

QString AccessibleText(QWidget* control, QAccessible::Text what)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(what) : QString();
}

// Every stop of the focus order says what it is and what it does, and no
// two stops sound alike.
TEST_F(Form5Test, EveryControlThatTakesTheFocusHasItsOwnNameAndADescription)
{
    auto form = open();
    control<QAction>(*form, "hexshitei")->trigger();
    control<QAction>(*form, "iromihon")->trigger();
    std::set<QString> seen;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        const QString name = AccessibleText(widget, QAccessible::Name);
        EXPECT_FALSE(name.trimmed().isEmpty()) << widget->objectName().toStdString();
        EXPECT_FALSE(AccessibleText(widget, QAccessible::Description).isEmpty()) << widget->objectName().toStdString();
        EXPECT_TRUE(seen.insert(name).second) << name.toStdString();
    }
    EXPECT_EQ(seen.size(), 16u);  // every control of the focus order
}

// The bars edit the chosen category, also while the colour is carried over
// to it, and say so from the moment it is chosen, before any tick.
TEST_F(Form5Test, ScrollBarsNameTheCategoryTheyEdit)
{
    auto form = open();
    struct Case {
        int category;
        bool carryOver;
        const char* name;
    };
    const Case cases[] = {
        {0, false, "背景"},    {1, false, "文字"},    {2, false, "リンク前"},
        {3, true, "リンク中"}, {4, true, "リンク後"}, {0, false, "背景"},
    };
    for (const Case& c : cases) {
        control<QCheckBox>(*form, "Uketugu")->setChecked(c.carryOver);
        option(*form, c.category)->click();
        const QString category = QString::fromUtf8(c.name);
        const QString channels[] = {QStringLiteral("赤"), QStringLiteral("緑"), QStringLiteral("青")};
        for (int n = 0; n < 3; ++n) {
            EXPECT_EQ(AccessibleText(hs(*form, n), QAccessible::Name), category + u'の' + channels[n]) << c.name;
            EXPECT_TRUE(AccessibleText(hs(*form, n), QAccessible::Description).startsWith(category + u'の')) << c.name;
        }
    }
}

// The option buttons are Tab stops, the preview is not: each button's
// description ends with its colour's contrast as the preview words it, and
// follows the colours at the next tick.
TEST_F(Form5Test, OptionButtonsDescribeTheContrastOfTheirColour)
{
    writeSettings("0;0=255\n0;1=255\n0;2=255\n1;0=119\n1;1=119\n1;2=119\n2;0=0\n2;1=0\n2;2=255\n"
                  "3;0=255\n3;1=0\n3;2=0\n4;0=128\n4;1=0\n4;2=128\n");
    auto form = open();
    const char* const onWhite[] = {
        "背景の色を編集する。文字とのコントラスト比 4.48:1 AA（大きな文字のみ）",
        "文字の色を編集する。背景とのコントラスト比 4.48:1 AA（大きな文字のみ）",
        "リンク前の色を編集する。背景とのコントラスト比 8.59:1 AAA",
        "リンク中の色を編集する。背景とのコントラスト比 4.00:1 AA（大きな文字のみ）",
        "リンク後の色を編集する。背景とのコントラスト比 9.42:1 AAA",
    };
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(AccessibleText(option(*form, n), QAccessible::Description), QString::fromUtf8(onWhite[n])) << n;

    SetScrollBars(*form, {0, 0, 0});
    EXPECT_EQ(AccessibleText(option(*form, 0), QAccessible::Description), QString::fromUtf8(onWhite[0]));
    form->Timer1_Timer();
    const char* const onBlack[] = {
        "背景の色を編集する。文字とのコントラスト比 4.69:1 AA",
        "文字の色を編集する。背景とのコントラスト比 4.69:1 AA",
        "リンク前の色を編集する。背景とのコントラスト比 2.44:1 不足",
        "リンク中の色を編集する。背景とのコントラスト比 5.25:1 AA",
        "リンク後の色を編集する。背景とのコントラスト比 2.23:1 不足",
    };
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(AccessibleText(option(*form, n), QAccessible::Description), QString::fromUtf8(onBlack[n])) << n;
    EXPECT_TRUE(control<QLabel>(*form, "Label1(0)")->toolTip().contains("文字／背景　4.69:1　AA\n"));
}

// The preview's tooltip and description give the contrast of the colours the
// page has, follow a change at the next tick and stay untouched while nothing
// changes.
TEST_F(Form5Test, PreviewDescribesTheContrastOfTheColours)
{
    writeSettings("1;0=119\n1;1=119\n1;2=119\n");
    auto form = open();
    auto* box = control<QLabel>(*form, "Label1(0)");
    EXPECT_TRUE(box->toolTip().contains("文字／背景　4.69:1　AA\n")) << box->toolTip().toStdString();
    EXPECT_EQ(AccessibleText(box, QAccessible::Description), box->toolTip());

    int changes = 0;
    struct Counter : QObject {
        int& count;
        explicit Counter(int& c) : count(c) { }
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::ToolTipChange;
            return false;
        }
    } counter(changes);
    box->installEventFilter(&counter);
    form->Timer1_Timer();
    EXPECT_EQ(changes, 0);

    SetScrollBars(*form, {255, 255, 255});
    form->Timer1_Timer();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(box->toolTip().contains("文字／背景　4.48:1　AA（大きな文字のみ）\n"));
    EXPECT_TRUE(box->toolTip().contains("リンク前／背景　21.00:1　AAA\n"));
    EXPECT_EQ(AccessibleText(box, QAccessible::Description), box->toolTip());
    box->removeEventFilter(&counter);
}

}  // namespace
}  // namespace tavelin
