#pragma once

#include <QString>

#include <optional>

namespace tavelin {

// The whole text of the file at path, decoded as DecodeUserText does, or
// nothing when the file cannot be opened or read (missing, a directory, no
// permission, a read error).
std::optional<QString> ReadUserTextFile(const QString& path);

// The same for an HTML page, decoded as DecodeHtmlPage does.
std::optional<QString> ReadHtmlPageFile(const QString& path);

}  // namespace tavelin
