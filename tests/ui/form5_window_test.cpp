#include "tests/ui/form5_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

namespace tavelin {
namespace {

const QString ZeroTag = QStringLiteral(
    "<body bgcolor='#000000' text='#000000' link='#000000' alink='#000000' vlink='#000000'  >");

TEST_F(Form5Test, FirstStartWithoutSettingsFile)
{
    auto form = open();
    EXPECT_EQ(scrollBars(*form), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(boxColour(*form), QColor(Qt::black));
    EXPECT_EQ(caption(*form), "テキスト");
    EXPECT_EQ(wordColour(*form), QLabel().palette().color(QPalette::WindowText));
    EXPECT_EQ(tag(*form), ZeroTag);
    EXPECT_TRUE(option(*form, 0)->isChecked());
    EXPECT_EQ(form->document().currentCategory, 0);
    EXPECT_TRUE(control<QLineEdit>(*form, "HEXprop")->isHidden());
    EXPECT_TRUE(control<QPushButton>(*form, "HEXok")->isHidden());
    EXPECT_TRUE(control<QListWidget>(*form, "List1")->isHidden());
    EXPECT_EQ(form->focusWidget(), control<QCheckBox>(*form, "Uketugu"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("tavelin.ini")));
}

TEST_F(Form5Test, StartShowsSavedBackgroundAndDefaultWord)
{
    writeSettings("0;0=255\n0;1=128\n0;2=0\n1;0=10\n1;1=5\n1;2=200\n4;0=127.5\n");
    auto form = open();
    EXPECT_EQ(scrollBars(*form), (std::array<int, 3>{255, 128, 0}));
    EXPECT_EQ(boxColour(*form), QColor(255, 128, 0));
    EXPECT_EQ(caption(*form), "テキスト");
    EXPECT_EQ(wordColour(*form), QLabel().palette().color(QPalette::WindowText));
    EXPECT_EQ(tag(*form),
              "<body bgcolor='#FF8000' text='#0A05C8' link='#000000' alink='#000000' "
              "vlink='#800000'  >");
}

TEST_F(Form5Test, ScrollBarsTakeEffectAtTheNextTick)
{
    auto form = open();
    SetScrollBars(*form, {1, 200, 3});
    EXPECT_EQ(tag(*form), ZeroTag);
    EXPECT_EQ(boxColour(*form), QColor(Qt::black));
    form->Timer1_Timer();
    EXPECT_TRUE(tag(*form).startsWith("<body bgcolor='#01C803' text='#000000'"));
    EXPECT_EQ(boxColour(*form), QColor(1, 200, 3));
}

TEST_F(Form5Test, CategorySwitchShowsTheStoredColour)
{
    writeSettings("0;0=9\n0;1=9\n0;2=9\n2;0=0\n2;1=0\n2;2=255\n");
    auto form = open();
    option(*form, 2)->click();
    EXPECT_EQ(form->document().currentCategory, 2);
    EXPECT_EQ(scrollBars(*form), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(caption(*form), "リンク前");
    EXPECT_EQ(wordColour(*form), QColor(0, 0, 255));
    form->Timer1_Timer();
    EXPECT_EQ(form->document().pageColours[2], (std::array<double, 3>{0, 0, 255}));
    EXPECT_EQ(form->document().pageColours[0], (std::array<double, 3>{9, 9, 9}));

    option(*form, 0)->click();  // the word keeps the link caption and colour
    EXPECT_EQ(caption(*form), "リンク前");
    EXPECT_EQ(wordColour(*form), QColor(0, 0, 255));
    EXPECT_EQ(boxColour(*form), QColor(9, 9, 9));
}

TEST_F(Form5Test, CategorySwitchWithCarryOver)
{
    writeSettings("0;0=1\n0;1=2\n0;2=3\n3;0=200\n");
    auto form = open();
    control<QCheckBox>(*form, "Uketugu")->click();
    option(*form, 3)->click();
    EXPECT_EQ(scrollBars(*form), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(caption(*form), "テキスト");
    EXPECT_EQ(form->document().pageColours[3], (std::array<double, 3>{200, 0, 0}));
    form->Timer1_Timer();
    EXPECT_EQ(form->document().pageColours[3], (std::array<double, 3>{1, 2, 3}));
    EXPECT_EQ(form->document().pageColours[0], (std::array<double, 3>{1, 2, 3}));
    EXPECT_EQ(caption(*form), "テキスト");
    EXPECT_EQ(wordColour(*form), QColor(1, 2, 3));
    EXPECT_TRUE(tag(*form).contains("bgcolor='#010203'"));
    EXPECT_TRUE(tag(*form).contains("alink='#010203'"));
}

TEST_F(Form5Test, TypedTagTextIsReplacedAtTheNextTick)
{
    auto form = open();
    auto* box = control<QPlainTextEdit>(*form, "Text1");
    box->selectAll();
    box->insertPlainText("typed by the user");
    EXPECT_EQ(tag(*form), "typed by the user");
    form->Timer1_Timer();
    EXPECT_EQ(tag(*form), ZeroTag);
}

TEST_F(Form5Test, HideAndCopy)
{
    auto form = open();
    auto* box = control<QPlainTextEdit>(*form, "Text1");
    control<QPushButton>(*form, "Command3")->click();
    EXPECT_TRUE(box->isHidden());

    SetScrollBars(*form, {255, 255, 255});
    form->Timer1_Timer();
    QGuiApplication::clipboard()->clear();
    control<QPushButton>(*form, "Command2")->click();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("<body bgcolor='#FFFFFF' text="));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), tag(*form));

    control<QPushButton>(*form, "Command3")->click();
    EXPECT_FALSE(box->isHidden());
    EXPECT_TRUE(tag(*form).startsWith("<body bgcolor='#FFFFFF'"));
}

TEST_F(Form5Test, ClosingByMenuSavesTheColours)
{
    auto form = open();
    SetScrollBars(*form, {255, 64, 0});
    form->Timer1_Timer();
    control<QAction>(*form, "closeall")->trigger();
    EXPECT_EQ(settingsFile(),
              "[Tavelin]\n0;0=255\n0;1=64\n0;2=0\n1;0=0\n1;1=0\n1;2=0\n2;0=0\n2;1=0\n"
              "2;2=0\n3;0=0\n3;1=0\n3;2=0\n4;0=0\n4;1=0\n4;2=0\n[View]\nTagForm=body\nPageSample=0\n");
}

TEST_F(Form5Test, ClosingTheWindowSavesTheColours)
{
    writeSettings("; mine\n4;2=17\n");
    auto form = open();
    form->show();
    form->close();
    EXPECT_EQ(settingsFile(),
              "[Tavelin]\n; mine\n4;2=17\n0;0=0\n0;1=0\n0;2=0\n1;0=0\n1;1=0\n1;2=0\n"
              "2;0=0\n2;1=0\n2;2=0\n3;0=0\n3;1=0\n3;2=0\n4;0=0\n4;1=0\n[View]\nTagForm=body\nPageSample=0\n");
}

TEST_F(Form5Test, SessionEndSavesAndClosingSavesAgain)
{
    auto form = open();
    SetScrollBars(*form, {1, 2, 3});
    form->Timer1_Timer();
    form->CommitSessionData();
    EXPECT_TRUE(settingsFile().startsWith("[Tavelin]\n0;0=1\n0;1=2\n0;2=3\n"));
    EXPECT_TRUE(form->isVisible());

    // The logout was cancelled and the user went on.
    SetScrollBars(*form, {4, 5, 6});
    form->Timer1_Timer();
    form->close();
    EXPECT_TRUE(settingsFile().startsWith("[Tavelin]\n0;0=4\n0;1=5\n0;2=6\n"));
}

TEST_F(Form5Test, HelpOpensTheReadmeBesideTheProgram)
{
    auto form = open();
    control<QAction>(*form, "helpopne")->trigger();
    ASSERT_EQ(openedUrls.size(), 1u);
    EXPECT_EQ(openedUrls[0], QUrl::fromLocalFile(QDir(dir.path()).absoluteFilePath("readme.txt")));
    EXPECT_TRUE(openedUrls[0].isLocalFile());
}

TEST_F(Form5Test, WindowFrame)
{
    auto form = open();
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->centralWidget()->size(), QSize(348, 217));
    EXPECT_EQ(form->centralWidget()->y(), form->menuBar()->height());
    // A QIcon made from a missing file is not null; only its pixmap shows the fault.
    EXPECT_TRUE(QFileInfo::exists(":/tavelin.xpm"));
    EXPECT_FALSE(form->windowIcon().pixmap(32).isNull());
}

// The poll runs by itself once the window is shown: a scroll-bar step
// reaches the tag without anyone calling the handler.
TEST_F(Form5Test, AScrollBarStepReachesTheTagByItself)
{
    auto form = open();
    form->show();
    hs(*form, 1)->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tag(*form).startsWith("<body bgcolor='#001000' "); }, 5000))
        << tag(*form).toStdString();
}

TEST_F(Form5Test, MenusHoldExactlyTheirItems)
{
    auto form = open();
    struct Item {
        QString caption;
        QList<QKeySequence> shortcuts = {};
        bool enabled = true;  // none is checked at the first start
    };
    const std::vector<std::pair<QString, std::vector<Item>>> expected = {
        {"OPTION", {{"ファイルの色を取得"}, {"１６進数で指定する。"}, {"閉じる"}}},
        {"編集",
         {{"元に戻す", {QKeySequence("Ctrl+Z")}, false},
          {"やり直し", {QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}, false},
          {"CSSで書く"}}},
        {"色の表", {{"色の表を表示"}, {"スクロールバーの動作"}, {"ページの見本"}}},
        {"ヘルプ", {{"ヘルプ"}}},
    };
    const QList<QAction*> menus = form->menuBar()->actions();
    ASSERT_EQ(menus.size(), 4);
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(menus[m]->text(), expected[m].first);
        const QList<QAction*> items = menus[m]->menu()->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(expected[m].second.size())) << m;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const Item& want = expected[m].second[i];
            EXPECT_EQ(items[i]->text(), want.caption);
            EXPECT_FALSE(items[i]->isSeparator());
            EXPECT_EQ(items[i]->shortcuts(), want.shortcuts) << want.caption.toStdString();
            EXPECT_EQ(items[i]->isEnabled(), want.enabled) << want.caption.toStdString();
            EXPECT_FALSE(items[i]->isChecked());
        }
    }
}

TEST_F(Form5Test, ControlsLieAboveLabels)
{
    auto form = open();
    QWidget* client = form->centralWidget();
    // Label4(0) overlaps the buttons of categories 3 and 4, which take the clicks.
    const std::pair<const char*, const char*> onTop[] = {{"Option1(3)", "Label4(0)"}, {"Option1(4)", "Label4(0)"}};
    for (const auto& [upper, lower] : onTop) {
        QWidget* top = client->findChild<QWidget*>(upper);
        QWidget* bottom = client->findChild<QWidget*>(lower);
        const QRect overlap = top->geometry() & bottom->geometry();
        ASSERT_FALSE(overlap.isEmpty()) << upper;
        EXPECT_EQ(client->childAt(overlap.center()), top) << upper;
    }
    // The preview word is drawn over the box but lets the mouse through to it.
    QWidget* word = client->findChild<QWidget*>("Writing");
    QWidget* box = client->findChild<QWidget*>("Label1(0)");
    EXPECT_GT(client->children().indexOf(word), client->children().indexOf(box));
    EXPECT_EQ(client->childAt(word->geometry().center()), box);
}

TEST_F(Form5Test, PlacesFollowTheDesignTable)
{
    auto form = open();
    const std::pair<const char*, QRect> places[] = {
        {"Label1(0)", {48, 0, 153, 57}},   {"Writing", {88, 16, 97, 33}}, {"Option1(0)", {256, 0, 17, 25}},
        {"Option1(4)", {256, 72, 17, 17}}, {"HS(2)", {0, 96, 233, 17}},   {"Uketugu", {264, 96, 65, 25}},
        {"Command2", {120, 128, 161, 25}}, {"Text1", {0, 160, 345, 41}},  {"List1", {352, 0, 145, 196}},
        {"o", {376, 200, 105, 17}}};
    for (const auto& [name, rect] : places)
        EXPECT_EQ(form->centralWidget()->findChild<QWidget*>(name)->geometry(), rect) << name;
}

// A click in the trough pages towards the click, as on classic scroll bars,
// instead of jumping there.
TEST_F(Form5Test, ScrollBarTroughClicksPage)
{
    auto form = open();
    for (int n = 0; n < 3; ++n) {
        QScrollBar* bar = hs(*form, n);
        EXPECT_FALSE(bar->style()->styleHint(QStyle::SH_ScrollBar_LeftClickAbsolutePosition, nullptr, bar));
    }
}

TEST_F(Form5Test, FocusMovesInTheDesignOrder)
{
    auto form = open();
    control<QAction>(*form, "iromihon")->trigger();  // puts o in sight, a stop
    const char* order[] = {"Uketugu",    "Text1",      "HS(0)",      "Option1(0)", "Command2", "Option1(1)",
                           "Option1(2)", "Option1(3)", "Option1(4)", "HS(1)",      "HS(2)",    "Command3",
                           "HEXprop",    "HEXok",      "List1",      "o"};
    QWidget* at = form->findChild<QWidget*>(order[0]);
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QWidget* next = at->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus || next->objectName().isEmpty())
            next = next->nextInFocusChain();
        EXPECT_EQ(next->objectName(), order[i]);
        at = next;
    }
}

TEST_F(Form5Test, TheWholeTagCanBeScrolledTo)
{
    auto form = open();
    auto* box = control<QPlainTextEdit>(*form, "Text1");
    QCoreApplication::processEvents();  // the box lays out its scroll bar after being shown
    QScrollBar* bar = box->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);  // the tag needs more lines than the box shows
    EXPECT_TRUE(bar->isVisible());
    bar->setValue(bar->maximum());
    form->Timer1_Timer();  // an unchanged tag is not rewritten, so the view stays
    EXPECT_EQ(bar->value(), bar->maximum());
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    EXPECT_LE(box->cursorRect(end).bottom(), box->viewport()->height());  // the tag's last line in sight
}

}  // namespace
}  // namespace tavelin
