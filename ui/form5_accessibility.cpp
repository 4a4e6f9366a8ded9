// What screen readers and other assistive technologies call the controls of
// Form5 and how they describe them. Captions too short to say what a control
// does, or absent, get a name that does; no two controls that take the focus
// share one.
#include "ui/form5.h"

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

}  // namespace

void Form5::NameControls()
{
    // The preview's description is the contrast of its colours, set by the poll.
    Label1[0]->setAccessibleName(QStringLiteral("見本"));

    for (int n = 0; n < CategoryCount; ++n) {
        const QString category = categoryNames[n].toString();
        Name(Option1[n], category, QStringLiteral("%1の色を編集する").arg(category));
    }
    for (int n = 0; n < ChannelCount; ++n) {
        const QString channel = channelNames[n].toString();
        Name(HS[n], channel, QStringLiteral("%1の値、0から255").arg(channel));
    }

    Name(Uketugu, {}, QStringLiteral("オンのときは、色の項目を切り替えても今の色を新しい項目に受け継ぐ"));
    Name(Text1, QStringLiteral("タグ"), QStringLiteral("コピーして使うbodyタグ"));
    Name(HEXprop, QStringLiteral("16進数の色"),
         QStringLiteral("#と6桁の16進数、または色の名前。Enterで決定、Escapeで取り消し"));
    Name(HEXok, QStringLiteral("16進数の色を決定"), QStringLiteral("入力した色を今の項目に使う"));
    Name(Command2, {}, QStringLiteral("タグをクリップボードにコピーする"));
    Name(Command3, {}, QStringLiteral("タグを隠す、または表示する"));
    Name(List1, QStringLiteral("色の表"), QStringLiteral("選んだ色を今の項目に使う"));
    Name(o, QStringLiteral("色の表を閉じる"), QStringLiteral("スクロールバーを今の色に合わせて色の表を閉じる"));
}

}  // namespace tavelin
