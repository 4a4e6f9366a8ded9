// Taking the page colours over from the body tags of an HTML file.
#include "ui/form5.h"

#include "core/text_fields.h"
#include "core/user_text_file.h"

namespace tavelin {

void Form5::filecolor_Click()
{
    // Loaded before the dialog so that colour names in the file resolve, and
    // loaded again at every use, even when the dialog is cancelled.
    document_.LoadColourTable(false);
    const QString path = seams_.chooseFileToOpen(this, dialogFilter_);
    if (path.isEmpty())
        return;
    std::optional<QString> text = ReadHtmlPageFile(path);
    if (!text)
        return;
    importedText += ReadFields(std::move(*text));
    document_.ImportBodyColours(importedText);
    document_.SetScrollBarsFrom(document_.currentCategory);
}

}  // namespace tavelin
