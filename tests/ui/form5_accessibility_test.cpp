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

TEST_F(Form5Test, ControlsHaveJapaneseAccessibleNames)
{
    auto form = open();
    const std::pair<const char*, const char*> names[] = {{"Label1(0)", "見本"},
                                                         {"Option1(0)", "背景"},
                                                         {"Option1(1)", "文字"},
                                                         {"Option1(2)", "リンク前"},
                                                         {"Option1(3)", "リンク中"},
                                                         {"Option1(4)", "リンク後"},
                                                         {"HS(0)", "赤"},
                                                         {"HS(1)", "緑"},
                                                         {"HS(2)", "青"},
                                                         {"Uketugu", "設定を受け継ぐ"},
                                                         {"Text1", "タグ"},
                                                         {"HEXprop", "16進数の色"},
                                                         {"HEXok", "16進数の色を決定"},
                                                         {"Command2", "COPY"},
                                                         {"Command3", "HIDE"},
                                                         {"List1", "色の表"},
                                                         {"o", "色の表を閉じる"}};
    for (const auto& [control, name] : names) {
        QWidget* widget = form->findChild<QWidget*>(control);
        ASSERT_NE(widget, nullptr) << control;
        EXPECT_EQ(AccessibleText(widget, QAccessible::Name), QString::fromUtf8(name)) << control;
        EXPECT_FALSE(AccessibleText(widget, QAccessible::Description).isEmpty()) << control;
    }
}

TEST_F(Form5Test, NoTwoControlsThatTakeTheFocusShareAName)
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
        EXPECT_TRUE(seen.insert(name).second) << name.toStdString();
    }
    EXPECT_EQ(seen.size(), 16u);  // every control of the focus order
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
