// The hex entry and the colour-table panel beside the window.
#include "ui/form5.h"

#include "core/colour_table.h"
#include "core/text_trim.h"
#include "ui/twips.h"

#include <QAction>
#include <QButtonGroup>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace tavelin {

namespace {

// A value line as the table writes it: "#" and six hex digits.
std::optional<QColor> ValueLineColour(QStringView row)
{
    const QStringView text = TrimSpaces(row);
    if (text.size() != 7 || text[0] != u'#')
        return std::nullopt;
    const QColor colour = QColor::fromString(text);
    return colour.isValid() ? std::optional<QColor>(colour) : std::nullopt;
}

}  // namespace

void Form5::hexshitei_Click()
{
    HEXprop->show();
    HEXok->show();
    HEXprop->setFocus(Qt::OtherFocusReason);
    HEXprop->selectAll();
}

void Form5::HEXok_Click()
{
    HideHexEntry();
    document_.ApplyColourText(HEXprop->text(), document_.currentCategory, ColourTextSource::HexEntry);
    document_.SetScrollBarsFrom(document_.currentCategory);
}

// Also what Escape does in the entry: it goes without applying anything.
void Form5::HideHexEntry()
{
    FocusSelectedOptionIfIn({HEXprop, HEXok});
    HEXprop->hide();
    HEXok->hide();
}

// Controls about to disappear hand the focus to the option button of the
// category being edited, instead of Qt's next stop, which may lie out of sight.
void Form5::FocusSelectedOptionIfIn(std::initializer_list<const QWidget*> leaving)
{
    if (std::find(leaving.begin(), leaving.end(), focusWidget()) != leaving.end())
        Option1Group->checkedButton()->setFocus(Qt::OtherFocusReason);
}

void Form5::iromihon_Click()
{
    const int panelWidth = List1->width() + Pixels(20);
    if (iromihon->isChecked()) {
        iromihon->setChecked(false);
        FocusSelectedOptionIfIn({List1, o});
        List1->hide();
        o->setFocusPolicy(Qt::NoFocus);  // out of sight again
        setFixedWidth(width() - panelWidth);
    } else {
        iromihon->setChecked(true);
        document_.LoadColourTable(true);
        List1->show();
        o->setFocusPolicy(Qt::StrongFocus);
        setFixedWidth(width() + panelWidth);
    }
}

void Form5::o_Click()
{
    document_.SetScrollBarsFrom(document_.currentCategory);
    iromihon_Click();
}

void Form5::scrollok_Click()
{
    scrollok->setChecked(!scrollok->isChecked());
}

std::optional<qsizetype> Form5::SelectedTableRow() const
{
    const QListWidgetItem* selected = List1->currentItem();
    if (!selected || !selected->isSelected())
        return std::nullopt;
    return List1->currentRow();
}

void Form5::AppendTableRows(const QStringList& rows)
{
    for (const QString& row : rows) {
        auto* item = new QListWidgetItem(row, List1);
        if (const std::optional<QColor> colour = ValueLineColour(row))
            item->setData(Qt::DecorationRole, *colour);  // drawn by the list as a swatch
    }
}

}  // namespace tavelin
