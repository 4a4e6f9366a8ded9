#include "import/html_page_decoder.h"

#include "import/charset_prescan.h"
#include "import/encoding_labels.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <array>

namespace tavelin {

namespace {

// How many bytes at the end of bytes begin a UTF-8 sequence that they do
// not finish, which a decoder keeps back for the bytes still to come; 0 when
// bytes end between characters.
qsizetype UnfinishedUtf8Bytes(QByteArrayView bytes)
{
    for (qsizetype back = 1; back <= std::min<qsizetype>(4, bytes.size()); ++back) {
        const uchar byte = bytes[bytes.size() - back];
        if ((byte & 0xC0) == 0x80)
            continue;  // a continuation byte
        const qsizetype length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

}  // namespace

QByteArray HtmlPageDecoder::EncodingFor(QByteArrayView page)
{
    if (page.startsWith("\xEF\xBB\xBF"))
        return "UTF-8";
    if (page.startsWith("\xFE\xFF"))
        return "UTF-16BE";
    if (page.startsWith("\xFF\xFE"))
        return "UTF-16LE";
    if (const QByteArrayView declared = PrescanForEncoding(page); !declared.isEmpty()) {
        if (QStringDecoder(QtDecoderName(declared).toByteArray().constData()).isValid())
            return declared.toByteArray();
    }
    return {};
}

HtmlPageDecoder::HtmlPageDecoder(QByteArrayView page)
    : page_(page),
      encoding_(EncodingFor(page)),
      decoderName_(QtDecoderName(encoding_).toByteArray()),
      tryingUtf8_(encoding_.isEmpty()),
      rest_(page)
{
    // The byte-order mark is taken off here, so that the decoder is told to
    // keep a second one as the character it then is.
    decoder_.emplace(tryingUtf8_ ? "UTF-8" : decoderName_.constData(), QStringConverter::Flag::ConvertInitialBom);
    if (decoderName_.startsWith("UTF-16")) {
        // Qt drops a last odd byte or turns it into U+FFFD depending on
        // what comes before it; a browser always makes it U+FFFD.
        rest_ = page.sliced(2, (page.size() - 2) / 2 * 2);
        endsInsideACharacter_ = page.size() % 2 != 0;
    } else if (page.startsWith("\xEF\xBB\xBF")) {
        rest_ = page.sliced(3);
    }
}

void HtmlPageDecoder::StartOverAsShiftJis()
{
    tryingUtf8_ = false;
    encoding_ = "Shift_JIS";
    decoder_.reset();
    decoder_.emplace("windows-31j");
    rest_ = page_;
    startedOver_ = true;
}

QStringView HtmlPageDecoder::NextPiece()
{
    startedOver_ = false;
    while (!rest_.isEmpty()) {
        qsizetype size = std::min(rest_.size(), PieceBytes);
        // Qt's UTF-8 decoder loses the character after a broken sequence
        // that is split between two calls, so a piece ends between
        // characters.
        if ((tryingUtf8_ || decoderName_ == "UTF-8") && size < rest_.size())
            size -= UnfinishedUtf8Bytes(rest_.first(size));
        const QByteArrayView bytes = rest_.first(size);
        rest_ = rest_.sliced(bytes.size());
        const qsizetype space = decoder_->requiredSpace(bytes.size());
        if (buffer_.size() < space)
            buffer_.resize(space);
        const QChar* const end = decoder_->appendToBuffer(buffer_.data(), bytes);
        if (tryingUtf8_ && (decoder_->hasError() || (rest_.isEmpty() && UnfinishedUtf8Bytes(page_) > 0))) {
            StartOverAsShiftJis();
            continue;
        }
        if (end != buffer_.constData())
            return QStringView(buffer_.constData(), end);
    }
    if (endsInsideACharacter_ || (!finished_ && HoldsBackBytes())) {
        endsInsideACharacter_ = false;
        finished_ = true;
        buffer_ = QString(QChar::ReplacementCharacter);
        return buffer_;
    }
    finished_ = true;
    return {};
}

bool HtmlPageDecoder::HoldsBackBytes()
{
    // A decoder keeps back the first bytes of a character until the rest
    // come, and has no call that tells whether it holds any. A line end
    // decodes as itself unless bytes are waiting before it, so one sent after
    // the last byte tells. UTF-16 is left out: its decoder holds nothing
    // back here, the odd byte having been taken off, and its line end is two
    // bytes.
    if (decoderName_.startsWith("UTF-16"))
        return false;
    return QString((*decoder_)(QByteArrayView("\n"))) != u"\n";
}

}  // namespace tavelin
