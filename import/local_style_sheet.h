#pragma once

#include <QByteArray>
#include <QUrl>

#include <optional>

namespace tavelin {

// The most of one style sheet that is read: as much as all the sheets of a
// page may hold together.
inline constexpr qsizetype MaxStyleSheetBytes = 16 * 1024 * 1024;

// The bytes of the style sheet that a page links or imports at url, when url
// is a file: URL of a regular file on this machine no larger than
// MaxStyleSheetBytes; nothing otherwise. Nothing is fetched from the
// network, and a page cannot make the import wait on a pipe or a device.
std::optional<QByteArray> LoadLocalStyleSheet(const QUrl& url);

}  // namespace tavelin
