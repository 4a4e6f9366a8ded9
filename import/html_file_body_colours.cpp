#include "import/html_file_body_colours.h"

#include "import/body_tag_reader.h"
#include "import/html_page_decoder.h"

#include <optional>

namespace tavelin {

namespace {

// How long a value may be before a body that takes it makes the page be
// read again.
constexpr qsizetype pieceValueLimit = 65536;

}  // namespace

PageColourTexts ReadBodyColoursOfHtmlFile(QByteArrayView file)
{
    // Values are limited at first, so that a tag the page never closes
    // cannot fill memory with a value that counts for nothing; only a body
    // that takes a longer value makes the page be read again without limit.
    for (const std::optional<qsizetype> valueLimit :
         {std::optional<qsizetype>(pieceValueLimit), std::optional<qsizetype>()}) {
        HtmlPageDecoder decoder(file);
        std::optional<BodyTagReader> reader(std::in_place, valueLimit);
        for (QStringView piece = decoder.NextPiece(); !piece.isEmpty(); piece = decoder.NextPiece()) {
            if (decoder.StartedOver())
                reader.emplace(valueLimit);
            if (!reader->AtTextToTheEnd())
                reader->Read(piece);
        }
        if (!reader->Incomplete())
            return reader->Values();
    }
    Q_UNREACHABLE();
}

}  // namespace tavelin
