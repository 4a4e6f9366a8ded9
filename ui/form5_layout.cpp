// The controls and menus of Form5: captions, places, sizes, fonts and the
// keyboard focus order of the window's design.
#include "ui/form5.h"

#include "ui/colour_scroll_bar.h"
#include "ui/japanese_font.h"
#include "ui/swatch_delegate.h"
#include "ui/twips.h"
#include "ui/wrapping_check_box.h"

#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>

namespace tavelin {

namespace {

template <typename Widget> Widget* Place(Widget* widget, const QString& name, const QRect& twips)
{
    widget->setObjectName(name);
    widget->setGeometry(twips);
    return widget;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& at, bool opaque)
{
    auto* label = Place(new QLabel(caption, parent), name, at);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setAutoFillBackground(opaque);
    return label;
}

}  // namespace

void Form5::CreateControls()
{
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    setCentralWidget(client_);

    // Labels come first so that every other control lies above them.
    Label1[0] = MakeLabel(client_, "Label1(0)", QString(9, u' '), TwipRect(720, 0, 2295, 855), true);
    Label1[0]->setFont(JapaneseFont(12, true));
    QPalette box = Label1[0]->palette();
    box.setColor(QPalette::Window, Qt::white);
    box.setColor(QPalette::WindowText, Qt::black);
    Label1[0]->setPalette(box);
    previewBack_ = Qt::white;

    Writing = MakeLabel(client_, "Writing", QStringLiteral("テキスト"), TwipRect(1320, 240, 1455, 495), false);
    Writing->setFont(JapaneseFont(15.75, true));
    // The word lies over the box; the box beneath shows the contrast tooltip.
    Writing->setAttribute(Qt::WA_TransparentForMouseEvents);

    const auto category = [](int n) { return categoryNames[n].toString(); };
    Label3 = MakeLabel(client_, "Label3", category(0), TwipRect(4200, 120, 615, 255), false);
    Label2 = MakeLabel(client_, "Label2", category(1), TwipRect(4200, 360, 615, 375), false);
    Label5 = MakeLabel(client_, "Label5", category(2), TwipRect(4200, 600, 615, 255), false);
    Label8 = MakeLabel(client_, "Label8", category(3), TwipRect(4200, 840, 615, 255), false);
    Label9 = MakeLabel(client_, "Label9", category(4), TwipRect(4200, 1080, 615, 255), true);

    const int channelHeights[] = {375, 375, 255};
    for (int n = 0; n < 3; ++n) {
        Label4[n] = MakeLabel(client_, QStringLiteral("Label4(%1)").arg(n), channelNames[n].toString(),
                              TwipRect(3600, 960 + 240 * n, 375, channelHeights[n]), false);
        Label4[n]->setFont(JapaneseFont(9.75));
    }
    Label7 = MakeLabel(client_, "Label7", QStringLiteral("黒←"), TwipRect(0, 1680, 375, 255), true);
    Label6 = MakeLabel(client_, "Label6", QStringLiteral("→白"), TwipRect(3120, 1680, 375, 255), true);

    Option1Group = new QButtonGroup(this);
    const int optionTops[] = {0, 360, 600, 840, 1080};
    for (int n = 0; n < 5; ++n) {
        Option1[n] = Place(new QRadioButton(QStringLiteral("Option1"), client_), QStringLiteral("Option1(%1)").arg(n),
                           TwipRect(3840, optionTops[n], 255, n == 0 ? 375 : 255));
        Option1Group->addButton(Option1[n], n);
    }
    connect(Option1Group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked)
            return;
        // Only the selected button is a Tab stop, also when it was selected
        // without being focused; Qt on its own keeps the last focused one.
        for (int n = 0; n < 5; ++n)
            Option1[n]->setFocusPolicy(n == id ? Qt::StrongFocus : Qt::ClickFocus);
        Option1_Click(id);
    });

    for (int n = 0; n < 3; ++n) {
        HS[n] = Place(new ColourScrollBar(client_), QStringLiteral("HS(%1)").arg(n),
                      TwipRect(0, 960 + 240 * n, 3495, 255));
        HS[n]->setRange(0, 255);
        HS[n]->setSingleStep(1);
        HS[n]->setPageStep(16);
        HS[n]->setFocusPolicy(Qt::StrongFocus);
        connect(HS[n], &QScrollBar::valueChanged, this, [this, n] { HS_Change(n); });
    }

    Uketugu = Place(new WrappingCheckBox(QStringLiteral("設定を受け継ぐ"), client_), "Uketugu",
                    TwipRect(3960, 1440, 975, 375));

    HEXprop = Place(new QLineEdit(QStringLiteral("#FFFFFF"), client_), "HEXprop", TwipRect(0, 1920, 975, 270));
    HEXok = Place(new QPushButton(QStringLiteral("OK"), client_), "HEXok", TwipRect(1080, 1920, 495, 255));
    // Enter in the entry confirms it as OK does; Escape in it or on OK hides
    // it without applying it.
    connect(HEXprop, &QLineEdit::returnPressed, this, &Form5::HEXok_Click);
    auto* cancelHex = new QAction(this);
    cancelHex->setShortcut(Qt::Key_Escape);
    cancelHex->setShortcutContext(Qt::WidgetShortcut);
    HEXprop->addAction(cancelHex);
    HEXok->addAction(cancelHex);
    connect(cancelHex, &QAction::triggered, this, &Form5::HideHexEntry);
    Command2 = Place(new QPushButton(QStringLiteral("COPY"), client_), "Command2", TwipRect(1800, 1920, 2415, 375));
    Command3 = Place(new QPushButton(QStringLiteral("HIDE"), client_), "Command3", TwipRect(4320, 1920, 735, 375));
    connect(HEXok, &QPushButton::clicked, this, &Form5::HEXok_Click);
    connect(Command2, &QPushButton::clicked, this, &Form5::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form5::Command3_Click);

    Text1 = Place(new QPlainTextEdit(QStringLiteral("ここのタグをコピーして使ってください。\n"), client_), "Text1",
                  TwipRect(0, 2400, 5175, 615));
    Text1->setFont(JapaneseFont(12));
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);  // the tag can need more lines than fit
    Text1->setTabChangesFocus(true);
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] { tagEdited_ = true; });

    // A file dropped anywhere on the window is a page to import: the text
    // boxes would take it as text instead, the entry its name and the tag
    // box, for a moment, its address.
    setAcceptDrops(true);
    for (QWidget* box : {static_cast<QWidget*>(HEXprop), static_cast<QWidget*>(Text1), Text1->viewport()})
        box->setAcceptDrops(false);

    List1 = Place(new QListWidget(client_), "List1", TwipRect(5280, 0, 2175, 2940));
    List1->setUniformItemSizes(true);
    List1->setIconSize(QSize(12, 12));  // swatches no taller than a row's text
    List1->setItemDelegate(new SwatchDelegate(List1));
    List1->hide();
    o = Place(new QPushButton(QStringLiteral("OK"), client_), "o", TwipRect(5640, 3000, 1575, 255));
    o->setFocusPolicy(Qt::NoFocus);  // no stop while it lies beyond the window's edge
    connect(o, &QPushButton::clicked, this, &Form5::o_Click);

    for (QPushButton* button : {HEXok, Command2, Command3, o})
        button->setAutoDefault(false);
}

void Form5::CreateMenus()
{
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);  // the layout starts right under the bar

    auto addItem = [this](QMenu* menu, const char* name, const QString& caption, void (Form5::*handler)(),
                          bool checkable = false) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(checkable);
        connect(action, &QAction::triggered, this, [this, action, handler, checkable](bool checked) {
            // The handlers set the check marks themselves: undo Qt's own toggle first.
            if (checkable)
                action->setChecked(!checked);
            (this->*handler)();
        });
        return action;
    };

    option = bar->addMenu(QStringLiteral("OPTION"));
    option->setObjectName(QStringLiteral("option"));
    filecolor = addItem(option, "filecolor", QStringLiteral("ファイルの色を取得"), &Form5::filecolor_Click);
    hexshitei = addItem(option, "hexshitei", QStringLiteral("１６進数で指定する。"), &Form5::hexshitei_Click);
    closeall = addItem(option, "closeall", QStringLiteral("閉じる"), &Form5::closeall_Click);

    henshu = bar->addMenu(QStringLiteral("編集"));
    henshu->setObjectName(QStringLiteral("henshu"));
    modosu = addItem(henshu, "modosu", QStringLiteral("元に戻す"), &Form5::modosu_Click);
    modosu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    modosu->setEnabled(false);
    yarinaoshi = addItem(henshu, "yarinaoshi", QStringLiteral("やり直し"), &Form5::yarinaoshi_Click);
    yarinaoshi->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    yarinaoshi->setEnabled(false);
    cssdekaku = addItem(henshu, "cssdekaku", QStringLiteral("CSSで書く"), &Form5::cssdekaku_Click, true);

    hokehoke = bar->addMenu(QStringLiteral("色の表"));
    hokehoke->setObjectName(QStringLiteral("hokehoke"));
    iromihon = addItem(hokehoke, "iromihon", QStringLiteral("色の表を表示"), &Form5::iromihon_Click, true);
    scrollok = addItem(hokehoke, "scrollok", QStringLiteral("スクロールバーの動作"), &Form5::scrollok_Click, true);
    pagemihon = addItem(hokehoke, "pagemihon", QStringLiteral("ページの見本"), &Form5::pagemihon_Click, true);

    helpmenu = bar->addMenu(QStringLiteral("ヘルプ"));
    helpmenu->setObjectName(QStringLiteral("helpmenu"));
    helpopne = addItem(helpmenu, "helpopne", QStringLiteral("ヘルプ"), &Form5::helpopne_Click);

    // F10 opens the first menu, as on the common Linux desktops.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] { menuBar()->setActiveAction(option->menuAction()); });
}

void Form5::SetFocusOrder()
{
    QWidget* const order[] = {Uketugu,    Text1, HS[0], Option1[0], Command2, Option1[1], Option1[2], Option1[3],
                              Option1[4], HS[1], HS[2], Command3,   HEXprop,  HEXok,      List1,      o};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

}  // namespace tavelin
