#include "tests/ui/form5_fixture.h"

#include "core/contrast.h"

#include <QApplication>
#include <QClipboard>
#include <QTextDocument>

namespace tavelin {
namespace {

// The worked example: white page, black text, blue, red and purple links.
const QByteArray WorkedExample = "0;0=255\n0;1=255\n0;2=255\n2;2=255\n3;0=255\n4;0=128\n4;2=128\n";
const QString WorkedCss = QStringLiteral("body { background-color: #FFFFFF; color: #000000; }\n"
                                         "a:link { color: #0000FF; }\n"
                                         "a:visited { color: #800080; }\n"
                                         "a:active { color: #FF0000; }");

class Form5EditTest : public Form5Test {
protected:
    static void trigger(Form5& form, const char* item) { control<QAction>(form, item)->trigger(); }
    static bool checked(Form5& form, const char* item) { return control<QAction>(form, item)->isChecked(); }
    static QWidget* sample(Form5& form) { return form.findChild<QWidget*>(QStringLiteral("mihon")); }
    static QLabel* sampleLabel(Form5& form, const QString& name)
    {
        QLabel* label = sample(form)->findChild<QLabel*>(name);
        if (!label)
            ADD_FAILURE() << "no label " << name.toStdString();
        return label;
    }
};

TEST_F(Form5EditTest, CssFormInTheTagBox)
{
    writeSettings(WorkedExample);
    auto form = open();
    auto* box = control<QPlainTextEdit>(*form, "Text1");
    trigger(*form, "cssdekaku");
    EXPECT_TRUE(checked(*form, "cssdekaku"));
    EXPECT_EQ(tag(*form), WorkedCss);
    EXPECT_EQ(box->document()->blockCount(), 4);
    control<QPushButton>(*form, "Command2")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), WorkedCss);

    // Rebuilt at the tick as the body tag is: typed text goes, values below 16 get two digits.
    box->selectAll();
    box->insertPlainText("typed by the user");
    option(*form, 1)->click();
    SetScrollBars(*form, {1, 10, 15});
    form->Timer1_Timer();
    EXPECT_TRUE(tag(*form).startsWith("body { background-color: #FFFFFF; color: #010A0F; }\na:link"))
        << tag(*form).toStdString();

    trigger(*form, "cssdekaku");
    EXPECT_FALSE(checked(*form, "cssdekaku"));
    EXPECT_EQ(tag(*form), "<body bgcolor='#FFFFFF' text='#010A0F' link='#0000FF' alink='#FF0000' vlink='#800080'  >");
}

TEST_F(Form5EditTest, TagFormAndSampleAreKeptBetweenRuns)
{
    {
        auto form = open();
        trigger(*form, "cssdekaku");
        trigger(*form, "pagemihon");
        form->close();
    }
    EXPECT_EQ(settingsFile(),
              "[Tavelin]\n0;0=0\n0;1=0\n0;2=0\n1;0=0\n1;1=0\n1;2=0\n2;0=0\n2;1=0\n2;2=0\n"
              "3;0=0\n3;1=0\n3;2=0\n4;0=0\n4;1=0\n4;2=0\n[View]\nTagForm=css\nPageSample=1\n");
    {
        auto form = open();
        EXPECT_TRUE(checked(*form, "cssdekaku"));
        EXPECT_TRUE(tag(*form).startsWith("body { background-color: #000000;"));
        EXPECT_TRUE(checked(*form, "pagemihon"));
        ASSERT_TRUE(sample(*form));
        EXPECT_TRUE(sample(*form)->isVisible());
        trigger(*form, "cssdekaku");
        trigger(*form, "pagemihon");
        EXPECT_FALSE(sample(*form)->isVisible());
        form->close();
    }
    EXPECT_TRUE(settingsFile().endsWith("4;2=0\n[View]\nTagForm=body\nPageSample=0\n"));
    auto form = open();
    EXPECT_FALSE(checked(*form, "cssdekaku"));
    EXPECT_FALSE(sample(*form));
}

TEST_F(Form5EditTest, PageSampleShowsAndFollowsTheColours)
{
    writeSettings(WorkedExample);
    auto form = open();
    form->move(0, 0);
    trigger(*form, "pagemihon");
    QWidget* window = sample(*form);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->windowTitle(), "ページの見本");
    EXPECT_FALSE(window->accessibleName().isEmpty());
    EXPECT_GT(window->x(), form->frameGeometry().right());  // beside it, where the screen has room
    EXPECT_EQ(window->y(), form->y());

    const Rgb white{255, 255, 255};
    const struct {
        int category;
        const char* text;
        QColor colour;
        bool underlined;
    } lines[] = {
        {1, "本文の文字です。", Qt::black, false},
        {2, "未訪問のリンク", QColor(0, 0, 255), true},
        {4, "訪問済みのリンク", QColor(128, 0, 128), true},
        {3, "クリック中のリンク", QColor(255, 0, 0), true},
    };
    int top = -1;
    for (const auto& line : lines) {
        QLabel* text = sampleLabel(*form, QStringLiteral("Sample(%1)").arg(line.category));
        QLabel* ratio = sampleLabel(*form, QStringLiteral("Ratio(%1)").arg(line.category));
        EXPECT_EQ(text->text(), line.text);
        EXPECT_EQ(text->palette().color(QPalette::WindowText), line.colour) << line.text;
        EXPECT_EQ(text->font().underline(), line.underlined) << line.text;
        const QColor c = line.colour;
        EXPECT_EQ(ratio->text(), TextContrastSummary({c.red(), c.green(), c.blue()}, white)) << line.text;
        EXPECT_GT(text->y(), top) << line.text;  // in this order, top to bottom
        EXPECT_EQ(ratio->y(), text->y()) << line.text;
        top = text->y();
    }
    EXPECT_EQ(sampleLabel(*form, "Ratio(1)")->text(), "21.00:1 AAA");
    EXPECT_EQ(window->grab().toImage().pixelColor(2, 2), QColor(Qt::white));

    SetScrollBars(*form, {0, 0, 0});  // the background turns black, as the text is
    form->Timer1_Timer();
    EXPECT_EQ(sampleLabel(*form, "Ratio(1)")->text(), "1.00:1 不足");
    EXPECT_EQ(window->grab().toImage().pixelColor(2, 2), QColor(Qt::black));

    window->close();  // the close button
    EXPECT_FALSE(checked(*form, "pagemihon"));
    trigger(*form, "pagemihon");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(sampleLabel(*form, "Ratio(1)")->text(), "1.00:1 不足");
    trigger(*form, "pagemihon");
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(checked(*form, "pagemihon"));
}

}  // namespace
}  // namespace tavelin
