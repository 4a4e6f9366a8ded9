#include "ui/platform_seams.h"

#include <QDesktopServices>
#include <QFileDialog>

namespace tavelin {

PlatformSeams PlatformSeams::Desktop()
{
    return {
        [](QWidget* parent, const QString& filter) {
            return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
        },
        [](const QUrl& url) { return QDesktopServices::openUrl(url); },
    };
}

}  // namespace tavelin
