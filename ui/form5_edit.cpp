// The edit menu: undo and redo around the poll, the tag box's form and the
// page sample window.
#include "ui/form5.h"

#include "ui/page_sample_window.h"

#include <QAction>
#include <QListWidget>

#include <algorithm>

namespace tavelin {

// Most changes reach the colours at a tick, not when the user acts: the poll
// takes the scroll bars, a carried-over colour or the table's pick into the
// store. So steps are ended here, after each tick's stage, and only while no
// scroll bar is held: a drag, a press on an arrow or the trough, or a key
// held with its auto-repeat, goes on over many ticks and is one step from
// press to release. The step's "before" is the colours as the previous step
// left them, which is what they were when the press came. Actions that change
// the store at once (an import, a hex entry) end their step at the next tick
// too, together with what that tick does: a hex entry that the table's pick
// overrides at once shows no change and is no step.
void Form5::SettleStepUnlessHeld()
{
    if (std::none_of(HS.begin(), HS.end(), [](const ColourScrollBar* bar) { return bar->isHeld(); }))
        document_.SettleStep();
    UpdateUndoItems();
}

void Form5::UpdateUndoItems()
{
    const bool canUndo = document_.history().canUndo();
    const bool canRedo = document_.history().canRedo();
    if (modosu->isEnabled() != canUndo)
        modosu->setEnabled(canUndo);
    if (yarinaoshi->isEnabled() != canRedo)
        yarinaoshi->setEnabled(canRedo);
}

// The open table applies its selected row at every tick, which would take
// the restored colour straight back and end a new step: the pick is dropped.
void Form5::modosu_Click()
{
    if (document_.Undo())
        List1->clearSelection();
    UpdateUndoItems();
}

void Form5::yarinaoshi_Click()
{
    if (document_.Redo())
        List1->clearSelection();
    UpdateUndoItems();
}

void Form5::cssdekaku_Click()
{
    cssdekaku->setChecked(!cssdekaku->isChecked());
    document_.SetTagForm(cssdekaku->isChecked() ? TagForm::Css : TagForm::Body);
    DescribeTagBox();
}

void Form5::pagemihon_Click()
{
    if (pagemihon->isChecked()) {
        pagemihon->setChecked(false);
        pageSample_->hide();
    } else {
        pagemihon->setChecked(true);
        OpenPageSample();
    }
}

void Form5::ApplyViewSettings(const ViewSettings& view)
{
    cssdekaku->setChecked(view.tagForm == TagForm::Css);
    document_.SetTagForm(view.tagForm);
    DescribeTagBox();
    pagemihon->setChecked(view.pageSample);
}

void Form5::OpenPageSample()
{
    if (!pageSample_) {
        pageSample_ = new PageSampleWindow(this);
        connect(pageSample_, &PageSampleWindow::closedByUser, this, [this] { pagemihon->setChecked(false); });
        // Undo and redo reach the main window from the sample too.
        pageSample_->addActions({modosu, yarinaoshi});
    }
    pageSample_->ShowColours(document_.pageColours);
    pageSample_->PlaceBeside(*this);
    pageSample_->show();
}

void Form5::ShowPageSample()
{
    if (pageSample_ && pageSample_->isVisible())
        pageSample_->ShowColours(document_.pageColours);
}

}  // namespace tavelin
