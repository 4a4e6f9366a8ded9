#include "import/page_reading.h"

#include "core/text_trim.h"
#include "import/html_page_decoder.h"
#include "import/page_tag_reader.h"

#include <optional>

namespace tavelin {

namespace {

// How long a colour value may be before a body that takes it makes the page
// be read again.
constexpr qsizetype pieceValueLimit = 65536;

}  // namespace

PageReading ReadHtmlFile(QByteArrayView file, const QUrl& pageUrl)
{
    // Values are limited at first, so that a tag the page never closes
    // cannot fill memory with a value that counts for nothing; only a body
    // that takes a longer value makes the page be read again without limit.
    for (const std::optional<qsizetype> valueLimit :
         {std::optional<qsizetype>(pieceValueLimit), std::optional<qsizetype>()}) {
        HtmlPageDecoder decoder(file);
        std::optional<PageTagReader> reader(std::in_place, valueLimit);
        for (QStringView piece = decoder.NextPiece(); !piece.isEmpty(); piece = decoder.NextPiece()) {
            if (decoder.StartedOver())
                reader.emplace(valueLimit);
            if (!reader->AtTextToTheEnd())
                reader->Read(piece);
        }
        if (reader->Incomplete())
            continue;
        PageReading reading{reader->Values(), reader->Collector().TakeSources()};
        reading.styleSources.encoding = decoder.Encoding();
        const std::optional<QString>& base = reader->Collector().BaseHref();
        reading.styleSources.baseUrl = base ? pageUrl.resolved(QUrl(TrimAsciiWhitespace(*base).toString())) : pageUrl;
        return reading;
    }
    Q_UNREACHABLE();
}

PageColourTexts ReadBodyColoursOfHtmlFile(QByteArrayView file)
{
    return ReadHtmlFile(file, QUrl()).bodyColours;
}

}  // namespace tavelin
