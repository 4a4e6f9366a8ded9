#include "core/text_decoding.h"

#include "core/charset_prescan.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <array>

namespace tavelin {

namespace {

constexpr auto wholeText = QStringConverter::Flag::Stateless;

// Whether bytes, read as Shift_JIS, end in the first byte of a two-byte
// character. The decoder keeps such a byte back for the character's second
// byte and never gives it out.
bool EndsInShiftJisLeadByte(QByteArrayView bytes)
{
    qsizetype at = 0;
    while (at < bytes.size()) {
        const uchar lead = bytes[at];
        if (!((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC))) {
            ++at;
            continue;
        }
        if (at + 1 == bytes.size())
            return true;
        const uchar trail = bytes[at + 1];
        const bool validTrail = (trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFC);
        // An ASCII byte after a lead byte is read again as a character.
        at += !validTrail && trail < 0x80 ? 1 : 2;
    }
    return false;
}

QString DecodeShiftJis(QByteArrayView bytes)
{
    QStringDecoder decoder("windows-31j", wholeText);
    QString text = decoder(bytes);
    if (decoder.hasError() && EndsInShiftJisLeadByte(bytes))
        text.append(QChar::ReplacementCharacter);
    return text;
}

QString DecodeUtf16(QStringDecoder::Encoding encoding, QByteArrayView bytes)
{
    // Qt drops a last odd byte or turns it into U+FFFD depending on what
    // comes before it; a browser always makes it U+FFFD.
    QString text = QStringDecoder(encoding, wholeText)(bytes.first(bytes.size() / 2 * 2));
    if (bytes.size() % 2 != 0)
        text.append(QChar::ReplacementCharacter);
    return text;
}

// The ICU converter that decodes an encoding as the Encoding Standard
// defines it, where the standard's name for it means something else to ICU.
QByteArrayView DecoderName(QByteArrayView encoding)
{
    struct Alias {
        QByteArrayView encoding;
        QByteArrayView decoder;
    };
    static constexpr std::array<Alias, 4> aliases = {{
        {"Shift_JIS", "windows-31j"},  // ICU's Shift_JIS lacks the code page 932 extensions
        {"GBK", "gb18030"},            // the standard decodes GBK with the gb18030 decoder
        {"Big5", "Big5-HKSCS"},        // the standard's Big5 includes HKSCS
        {"EUC-KR", "windows-949"},     // the standard's EUC-KR is the Unified Hangul Code
    }};
    for (const Alias& alias : aliases) {
        if (alias.encoding == encoding)
            return alias.decoder;
    }
    return encoding;
}

}  // namespace

QString DecodeUserText(const QByteArray& bytes)
{
    {
        QStringDecoder utf8(QStringDecoder::Utf8, wholeText);
        QString text = utf8(bytes);
        if (!utf8.hasError())
            return text;
    }  // the failed attempt is freed before the second decoding of a large file
    return DecodeShiftJis(bytes);
}

QString DecodeHtmlPage(const QByteArray& bytes)
{
    const QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        return QStringDecoder(QStringDecoder::Utf8, wholeText)(view.sliced(3));
    if (view.startsWith("\xFE\xFF"))
        return DecodeUtf16(QStringDecoder::Utf16BE, view.sliced(2));
    if (view.startsWith("\xFF\xFE"))
        return DecodeUtf16(QStringDecoder::Utf16LE, view.sliced(2));

    const QByteArrayView declared = PrescanForEncoding(view);
    if (declared == "Shift_JIS")
        return DecodeShiftJis(view);
    if (!declared.isEmpty()) {
        // Null-terminated for QStringDecoder.
        QStringDecoder decoder(DecoderName(declared).toByteArray().constData(), wholeText);
        if (decoder.isValid())
            return decoder(view);
    }
    return DecodeUserText(bytes);
}

}  // namespace tavelin
