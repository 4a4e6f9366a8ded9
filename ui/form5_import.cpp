// Taking the page colours over from an HTML file: its body attributes and
// its style sheets, as a browser shows them.
#include "ui/form5.h"

#include "core/user_text_file.h"
#include "import/page_import.h"

namespace tavelin {

void Form5::filecolor_Click()
{
    // Loaded before the dialog so that colour names in the file resolve, and
    // loaded again at every use, even when the dialog is cancelled.
    document_.LoadColourTable(false);
    const QString path = seams_.chooseFileToOpen(this, dialogFilter_);
    if (!path.isEmpty())
        ImportColoursFromFile(path);
}

// The one place that reads a page, for the menu command and for a drop
// alike; the colour table is loaded by the caller.
void Form5::ImportColoursFromFile(const QString& path)
{
    // Only this file counts: a colour it does not set keeps the value it
    // has now, also one changed by hand since an earlier import.
    const std::optional<QByteArray> page = ReadUserFile(path);
    if (!page)
        return;
    document_.ImportBodyColours(ImportPageColours(*page, path));
    document_.SetScrollBarsFrom(document_.currentCategory);
}

}  // namespace tavelin
