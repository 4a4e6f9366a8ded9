#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tavelin {

// The bytes of the file at path, or nothing when the file cannot be opened
// or read (missing, a directory, no permission, a read error).
std::optional<QByteArray> ReadUserFile(const QString& path);

// The whole text of the file at path, decoded as DecodeUserText does, or
// nothing when the file cannot be read.
std::optional<QString> ReadUserTextFile(const QString& path);

}  // namespace tavelin
