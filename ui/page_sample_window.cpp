#include "ui/page_sample_window.h"

#include "core/contrast.h"
#include "ui/japanese_font.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>

#include <algorithm>
#include <iterator>

namespace tavelin {

namespace {

constexpr int Background = 0;
constexpr int Text = 1;

// The sample's lines, top to bottom, by category; the links in the order
// of the preview's description.
struct Line {
    int category;
    QStringView text;
};
constexpr Line lines[] = {
    {Text, u"本文の文字です。"},
    {2, u"未訪問のリンク"},
    {4, u"訪問済みのリンク"},
    {3, u"クリック中のリンク"},
};

constexpr int Gap = 8;  // between the two windows, and around the lines

QColor ToQColor(Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

void SetColour(QWidget* widget, QPalette::ColorRole role, Rgb colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, ToQColor(colour));
    widget->setPalette(palette);
}

}  // namespace

PageSampleWindow::PageSampleWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("mihon"));
    setWindowTitle(QStringLiteral("ページの見本"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setAccessibleName(QStringLiteral("ページの見本"));
    setAccessibleDescription(QStringLiteral("背景の色の上に、本文の文字と三つのリンクを今の色で示す。"
                                            "それぞれの後ろは背景とのコントラスト比"));
    setFont(JapaneseFont(12));
    setAutoFillBackground(true);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(Gap * 2, Gap * 2, Gap * 2, Gap * 2);
    grid->setHorizontalSpacing(Gap * 2);
    grid->setVerticalSpacing(Gap);
    // The window fits its lines, which grow and shrink with the ratios' words.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    for (std::size_t n = 0; n < std::size(lines); ++n) {
        const int category = lines[n].category;
        auto* sample = new QLabel(lines[n].text.toString(), this);
        sample->setObjectName(QStringLiteral("Sample(%1)").arg(category));
        sample->setAccessibleDescription(QStringLiteral("%1の色の見本").arg(categoryNames[category]));
        if (category != Text) {
            QFont underlined = sample->font();
            underlined.setUnderline(true);
            sample->setFont(underlined);
        }
        auto* ratio = new QLabel(this);
        ratio->setObjectName(QStringLiteral("Ratio(%1)").arg(category));
        ratio->setAccessibleDescription(QStringLiteral("%1と背景とのコントラスト比").arg(categoryNames[category]));
        grid->addWidget(sample, static_cast<int>(n), 0);
        grid->addWidget(ratio, static_cast<int>(n), 1);
        rows_[n] = {category, sample, ratio};
    }
}

void PageSampleWindow::ShowColours(const PageColours& colours)
{
    // Comparing fifteen numbers is all that a tick changing nothing costs.
    if (shown_ == colours)
        return;
    shown_ = colours;

    const Rgb background = ColourOf(colours, Background);
    const Rgb text = ColourOf(colours, Text);
    SetColour(this, QPalette::Window, background);
    for (const Row& row : rows_) {
        const Rgb colour = ColourOf(colours, row.category);
        SetColour(row.sample, QPalette::WindowText, colour);
        // The ratios are read as the page's text is, in its colour.
        SetColour(row.ratio, QPalette::WindowText, text);
        row.ratio->setText(TextContrastSummary(colour, background));
    }
}

// Right of the main window, else left of it, else under or over it: the
// first place where the whole sample fits on the screen without covering
// the window. On a screen too small for any, it goes right, kept on screen.
void PageSampleWindow::PlaceBeside(const QWidget& beside)
{
    adjustSize();
    const QRect main = beside.frameGeometry();
    const QPoint places[] = {{main.right() + 1 + Gap, main.top()},
                             {main.left() - Gap - width(), main.top()},
                             {main.left(), main.bottom() + 1 + Gap},
                             {main.left(), main.top() - Gap - height()}};
    QPoint at = places[0];
    if (const QScreen* where = beside.screen()) {
        const QRect room = where->availableGeometry();
        const auto fits = [&](QPoint place) { return room.contains(QRect(place, size())); };
        const QPoint* found = std::find_if(std::begin(places), std::end(places), fits);
        at = found != std::end(places) ? *found : places[0];
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - width())));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - height())));
    }
    move(at);
}

void PageSampleWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closedByUser();
}

}  // namespace tavelin
