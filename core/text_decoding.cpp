#include "core/text_decoding.h"

#include <QStringDecoder>

namespace tavelin {

QString DecodeUserText(const QByteArray& bytes)
{
    {
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString text = utf8(bytes);
        if (!utf8.hasError())
            return text;
    }  // the failed attempt is freed before the second decoding of a large file
    QStringDecoder cp932("windows-31j");
    return cp932(bytes);
}

}  // namespace tavelin
