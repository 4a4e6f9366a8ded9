#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace tavelin {

// The two places where the window hands over to the desktop. Tests replace
// them so that no modal dialog and no real editor is involved.
struct PlatformSeams {
    // Shows an open dialog with the given filter; an empty name means cancelled.
    std::function<QString(QWidget* parent, const QString& filter)> chooseFileToOpen;
    // Opens a document with the desktop's default handler without waiting.
    std::function<bool(const QUrl& url)> openWithDesktop;

    static PlatformSeams Desktop();
};

}  // namespace tavelin
