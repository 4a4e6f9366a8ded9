#include "core/user_text_file.h"

#include "core/text_decoding.h"

#include <QByteArray>
#include <QFile>

namespace tavelin {

std::optional<QByteArray> ReadUserFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<QString> ReadUserTextFile(const QString& path)
{
    const std::optional<QByteArray> bytes = ReadUserFile(path);
    if (!bytes)
        return std::nullopt;
    return DecodeUserText(*bytes);
}

}  // namespace tavelin
