#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringView>

#include <optional>

namespace tavelin {

// An HTML page decoded a piece at a time, in the encoding a browser picks:
// the one a byte-order mark (UTF-8, UTF-16LE, UTF-16BE) names, else the one
// the page declares in its first 1024 bytes when Qt can decode it, else
// UTF-8 when the page is valid UTF-8, else Shift_JIS. Markup is read from the
// decoded text, never from the bytes, since in some encodings (ISO-2022-JP)
// the bytes of a character can look like "<" or ">"; decoding a piece at a
// time lets a large page be read without holding all of its text at once.
class HtmlPageDecoder {
public:
    // How many bytes of the page are decoded at a time: few enough for the
    // piece to stay in the processor's cache while the markup is read.
    static constexpr qsizetype PieceBytes = 64 * 1024;

    explicit HtmlPageDecoder(QByteArrayView page);

    HtmlPageDecoder(const HtmlPageDecoder&) = delete;
    HtmlPageDecoder& operator=(const HtmlPageDecoder&) = delete;

    // The next piece of the page's text, never empty before the end, or an
    // empty view once all of it has been given out. Pieces follow each other
    // without gap or overlap; each view stays valid until the next call.
    QStringView NextPiece();

    // Whether the piece NextPiece gave out last begins the page anew. A page
    // without a byte-order mark or a declaration is read as UTF-8 until it
    // shows that it is not, and then from its beginning as Shift_JIS; what
    // was made of the earlier pieces is then to be thrown away.
    bool StartedOver() const { return startedOver_; }

    // The Encoding Standard's name of the encoding the page is decoded in so
    // far: "UTF-8" while a page without a declaration is still valid UTF-8.
    QByteArray Encoding() const { return tryingUtf8_ ? QByteArray("UTF-8") : encoding_; }

private:
    // The encoding a byte-order mark or a declaration that Qt can decode
    // names, or nothing when the page is to be tried as UTF-8 first.
    static QByteArray EncodingFor(QByteArrayView page);
    void StartOverAsShiftJis();
    // Whether the decoder still holds the first bytes of a character that
    // the page ends inside. Only asked once the page has been decoded.
    bool HoldsBackBytes();

    QByteArrayView page_;
    QByteArray encoding_;
    QByteArray decoderName_;  // the name QStringDecoder knows encoding_ by
    bool tryingUtf8_ = false;
    std::optional<QStringDecoder> decoder_;
    QByteArrayView rest_;
    // Whether the page ends inside a character, which then ends in U+FFFD:
    // the odd last byte of a UTF-16 page, or bytes that a decoder holds back.
    bool endsInsideACharacter_ = false;
    bool finished_ = false;
    bool startedOver_ = false;
    QString buffer_;
};

}  // namespace tavelin
