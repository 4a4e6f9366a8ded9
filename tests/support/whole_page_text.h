#pragma once

#include "import/html_page_decoder.h"

namespace tavelin {

// The whole text of an HTML page as its decoder gives it out in pieces,
// starting over where the decoder does.
inline QString WholePageText(QByteArrayView page)
{
    HtmlPageDecoder decoder(page);
    QString text;
    for (QStringView piece = decoder.NextPiece(); !piece.isEmpty(); piece = decoder.NextPiece()) {
        if (decoder.StartedOver())
            text.clear();
        text += piece;
    }
    return text;
}

}  // namespace tavelin
