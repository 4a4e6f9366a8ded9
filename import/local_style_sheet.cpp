#include "import/local_style_sheet.h"

#include <QFile>
#include <QFileInfo>

namespace tavelin {

std::optional<QByteArray> LoadLocalStyleSheet(const QUrl& url)
{
    if (!url.isLocalFile() || (!url.host().isEmpty() && url.host() != u"localhost"))
        return std::nullopt;
    // A FIFO or a device would block the reading or never end it; only a
    // regular file, or a link to one, is a style sheet.
    const QFileInfo info(url.toLocalFile());
    if (!info.isFile() || info.size() > MaxStyleSheetBytes)
        return std::nullopt;
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The file may have grown since it was looked at.
    QByteArray bytes = file.read(MaxStyleSheetBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > MaxStyleSheetBytes)
        return std::nullopt;
    return bytes;
}

}  // namespace tavelin
