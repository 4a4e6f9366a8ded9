// A page dropped on the window is imported as the import command does.
#include "ui/form5.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

namespace tavelin {

namespace {

// The file a drop brings: the first of its URLs, when that is a local file.
QString DroppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.isEmpty() || !urls.front().isLocalFile())
        return {};
    return urls.front().toLocalFile();
}

}  // namespace

void Form5::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Form5::dropEvent(QDropEvent* event)
{
    Form_DragDrop(*event->mimeData());
    event->acceptProposedAction();
}

void Form5::Form_DragDrop(const QMimeData& data)
{
    // Unlike the menu command, which loads the table before it knows of a
    // file, a drop that brings nothing to read changes nothing at all.
    const QFileInfo file(DroppedFile(&data));
    if (file.filePath().isEmpty() || !file.isFile() || !file.isReadable())
        return;
    document_.LoadColourTable(false);
    ImportColoursFromFile(file.filePath());
}

}  // namespace tavelin
