#include "core/text_decoding.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace tavelin {

namespace {

constexpr auto wholeText = QStringConverter::Flag::Stateless;

// Whether bytes, read as Shift_JIS, end in the first byte of a two-byte
// character. The decoder keeps such a byte back for the character's second
// byte and never gives it out.
bool EndsInShiftJisLeadByte(QByteArrayView bytes)
{
    const auto isLead = [](uchar byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); };
    if (bytes.isEmpty() || !isLead(bytes.back()))
        return false;
    // A byte below 0x40 is never part of a two-byte character, so reading
    // can start after the last one.
    qsizetype at = bytes.size() - 1;
    while (at > 0 && uchar(bytes[at - 1]) >= 0x40)
        --at;
    while (at < bytes.size()) {
        if (!isLead(bytes[at])) {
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
    QString text = QStringDecoder("windows-31j", wholeText)(bytes);
    if (EndsInShiftJisLeadByte(bytes))
        text.append(QChar::ReplacementCharacter);
    return text;
}

}  // namespace

QString DecodeUserText(const QByteArray& bytes)
{
    if (bytes.isValidUtf8())
        return QStringDecoder(QStringDecoder::Utf8, wholeText)(bytes);
    return DecodeShiftJis(bytes);
}

}  // namespace tavelin
