#include "core/user_text_file.h"

#include "core/text_decoding.h"

#include <QFile>

namespace tavelin {

std::optional<QString> ReadUserTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return DecodeUserText(bytes);
}

}  // namespace tavelin
