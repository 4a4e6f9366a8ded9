#include "core/user_text_file.h"

#include "core/text_decoding.h"

#include <QByteArray>
#include <QFile>

namespace tavelin {

namespace {

std::optional<QByteArray> ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<QString> ReadUserTextFile(const QString& path)
{
    const std::optional<QByteArray> bytes = ReadBytes(path);
    if (!bytes)
        return std::nullopt;
    return DecodeUserText(*bytes);
}

std::optional<QString> ReadHtmlPageFile(const QString& path)
{
    const std::optional<QByteArray> bytes = ReadBytes(path);
    if (!bytes)
        return std::nullopt;
    return DecodeHtmlPage(*bytes);
}

}  // namespace tavelin
