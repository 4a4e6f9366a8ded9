// What screen readers and other assistive technologies call the controls of
// Form5 and how they describe them. Captions too short to say what a control
// does, or absent, get a name that does; no two controls that take the focus
// share one.
#include "ui/form5.h"

#include "core/contrast.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace tavelin {

namespace {

void Name(QWidget* control, const QString& name, const QString& description)
{
    if (!name.isEmpty())
        control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

// Qt tells assistive technology of every name or description set, also of
// one set to what it was, and a screen reader speaks the focused control's
// again: only real changes are passed on.
void Redescribe(QWidget* control, const QString& description)
{
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

void Rename(QWidget* control, const QString& name, const QString& description)
{
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
    Redescribe(control, description);
}

}  // namespace

void Form5::NameControls()
{
    // The preview's description is the contrast of its colours, set by the poll.
    Label1[0]->setAccessibleName(QStringLiteral("見本"));

    // The option buttons' descriptions carry the contrast too, set with the preview's.
    for (int n = 0; n < CategoryCount; ++n)
        Option1[n]->setAccessibleName(categoryNames[n].toString());
    NameScrollBars();

    Name(Uketugu, {}, QStringLiteral("オンのときは、色の項目を切り替えても今の色を新しい項目に受け継ぐ"));
    Text1->setAccessibleName(QStringLiteral("タグ"));
    DescribeTagBox();
    Name(HEXprop, QStringLiteral("16進数の色"),
         QStringLiteral("#と6桁の16進数、または色の名前。Enterで決定、Escapeで取り消し"));
    Name(HEXok, QStringLiteral("16進数の色を決定"), QStringLiteral("入力した色を今の項目に使う"));
    Name(Command2, {}, QStringLiteral("タグをクリップボードにコピーする"));
    Name(Command3, {}, QStringLiteral("タグを隠す、または表示する"));
    Name(List1, QStringLiteral("色の表"), QStringLiteral("選んだ色を今の項目に使う"));
    Name(o, QStringLiteral("色の表を閉じる"), QStringLiteral("スクロールバーを今の色に合わせて色の表を閉じる"));
}

void Form5::DescribeTagBox()
{
    Redescribe(Text1,
               document_.tagForm() == TagForm::Css ? QStringLiteral("コピーして使うCSS")
                                                   : QStringLiteral("コピーして使うbodyタグ"));
}

// The three bars edit whichever category is chosen, and the focus order puts
// them apart from the option buttons that say which: each bar names it. The
// description leaves the value out (a hex pair, say): a screen reader speaks
// the focused control's description again whenever it changes, which would
// follow every key press on the bar.
void Form5::NameScrollBars()
{
    for (int n = 0; n < ChannelCount; ++n) {
        const QString name = QStringLiteral("%1の%2").arg(categoryNames[document_.currentCategory], channelNames[n]);
        Rename(HS[n], name, name + QStringLiteral("の値、0から255"));
    }
}

// The preview, which carries the whole contrast description, is no Tab stop;
// the option buttons are, so each tells the contrast of its own colour: the
// text colours against the background, the background against the text.
void Form5::DescribeCategoryContrast()
{
    const PageColours& colours = document_.pageColours;
    for (int n = 0; n < CategoryCount; ++n) {
        const int against = n == 0 ? 1 : 0;
        const QString description = QStringLiteral("%1の色を編集する。%2とのコントラスト比 %3")
                                        .arg(categoryNames[n], categoryNames[against],
                                             TextContrastSummary(ColourOf(colours, n), ColourOf(colours, against)));
        Redescribe(Option1[n], description);
    }
}

}  // namespace tavelin
