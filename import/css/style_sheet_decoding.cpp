#include "import/css/style_sheet_decoding.h"

#include "import/encoding_labels.h"

#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace tavelin::css {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

bool IsPlainAscii(unsigned char byte)
{
    return byte != 0 && byte < 0x80 && byte != '\r' && byte != '\n' && byte != '\f';
}

// How many bytes of a UTF-8 character start at at: its whole length when it
// is well formed, or 0 when it is not, as the Encoding Standard's decoder
// checks each byte against the ranges allowed after the ones before it.
qsizetype WellFormedUtf8Length(QByteArrayView bytes, qsizetype at)
{
    const unsigned char lead = bytes[at];
    unsigned char lower = 0x80;
    unsigned char upper = 0xBF;
    qsizetype length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lower = lead == 0xE0 ? 0xA0 : 0x80;
        upper = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lower = lead == 0xF0 ? 0x90 : 0x80;
        upper = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    for (qsizetype taken = 1; taken < length; ++taken) {
        if (at + taken >= bytes.size())
            return -taken;
        const unsigned char byte = bytes[at + taken];
        if (byte < lower || byte > upper)
            return -taken;
        lower = 0x80;
        upper = 0xBF;
    }
    return length;
}

// UTF-8 as the Encoding Standard decodes it: each broken sequence, as far
// as it went right, becomes one U+FFFD and the byte that broke it is read
// again.
std::string DecodeUtf8(QByteArrayView bytes)
{
    PreparedStyleText text(bytes.size());
    qsizetype at = 0;
    while (at < bytes.size()) {
        qsizetype plain = at;
        while (plain < bytes.size() && IsPlainAscii(bytes[plain]))
            ++plain;
        text.AppendPlain(bytes.data() + at, std::size_t(plain - at));
        at = plain;
        if (at == bytes.size())
            break;
        const unsigned char byte = bytes[at];
        if (byte < 0x80) {
            text.Append(byte);
            ++at;
            continue;
        }
        const qsizetype length = WellFormedUtf8Length(bytes, at);
        if (length > 0) {
            text.AppendPlain(bytes.data() + at, std::size_t(length));
            at += length;
        } else {
            text.Append(replacementCharacter);
            at += length == 0 ? 1 : -length;
        }
    }
    return text.Take();
}

// UTF-16 read two bytes at a time. A last odd byte, or a high surrogate
// that the text ends on, makes one U+FFFD, as in the Encoding Standard.
std::string DecodeUtf16(QByteArrayView bytes, bool bigEndian)
{
    QString units(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype at = 0; at < units.size(); ++at) {
        const unsigned char first = bytes[2 * at];
        const unsigned char second = bytes[2 * at + 1];
        units[at] = QChar(bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first));
    }
    const bool oddByte = bytes.size() % 2 != 0;
    if (oddByte && !units.isEmpty() && units.back().isHighSurrogate())
        units.chop(1);
    PreparedStyleText text(bytes.size());
    text.AppendUtf16(units);
    if (oddByte)
        text.Append(replacementCharacter);
    return text.Take();
}

std::string DecodeUserDefined(QByteArrayView bytes)
{
    PreparedStyleText text(bytes.size());
    for (const char byte : bytes)
        text.Append((unsigned char)byte < 0x80 ? char32_t(byte) : char32_t(0xF780 + (unsigned char)byte - 0x80));
    return text.Take();
}

std::string DecodeWithQt(QByteArrayView bytes, QByteArrayView encoding)
{
    QStringDecoder decoder(QtDecoderName(encoding).toByteArray().constData());
    if (!decoder.isValid())
        return DecodeUtf8(bytes);
    QString units = decoder(bytes);
    // A decoder keeps back the first bytes of a character until the rest
    // come; a line end sent after the last byte comes out as itself only
    // when none are waiting.
    if (QString(decoder(QByteArrayView("\n"))) != u"\n")
        units += QChar::ReplacementCharacter;
    PreparedStyleText text(units.size());
    text.AppendUtf16(units);
    return text.Take();
}

QByteArrayView EncodingOfByteOrderMark(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return "UTF-8";
    if (bytes.startsWith("\xFE\xFF"))
        return "UTF-16BE";
    if (bytes.startsWith("\xFF\xFE"))
        return "UTF-16LE";
    return {};
}

// The label of an "@charset" rule at the very start, written exactly as
// '@charset "label";' within the first 1024 bytes, its label ASCII.
std::optional<QByteArrayView> CharsetLabel(QByteArrayView bytes)
{
    constexpr QByteArrayView opening = "@charset \"";
    if (!bytes.startsWith(opening))
        return std::nullopt;
    const qsizetype limit = std::min<qsizetype>(bytes.size(), 1024);
    for (qsizetype at = opening.size(); at < limit; ++at) {
        const unsigned char byte = bytes[at];
        if (byte == '"') {
            if (at + 1 < limit && bytes[at + 1] == ';')
                return bytes.sliced(opening.size(), at - opening.size());
            return std::nullopt;
        }
        if (byte >= 0x80)
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

QByteArrayView StyleSheetEncoding(QByteArrayView bytes, QByteArrayView environmentEncoding)
{
    if (const QByteArrayView marked = EncodingOfByteOrderMark(bytes); !marked.isEmpty())
        return marked;
    if (const std::optional<QByteArrayView> label = CharsetLabel(bytes)) {
        const QByteArrayView declared = EncodingOfLabel(*label);
        if (declared.startsWith("UTF-16"))
            return "UTF-8";
        if (!declared.isEmpty())
            return declared;
    }
    // The environment is given by its encoding's name, which is one of the
    // labels but for "replacement".
    if (environmentEncoding == "replacement")
        return "replacement";
    if (const QByteArrayView environment = EncodingOfLabel(environmentEncoding); !environment.isEmpty())
        return environment;
    return "UTF-8";
}

std::string DecodeStyleSheet(QByteArrayView bytes, QByteArrayView environmentEncoding)
{
    const QByteArrayView encoding = StyleSheetEncoding(bytes, environmentEncoding);
    const QByteArrayView marked = EncodingOfByteOrderMark(bytes);
    const QByteArrayView body = bytes.sliced(marked.isEmpty() ? 0 : marked == "UTF-8" ? 3 : 2);
    if (encoding == "UTF-8")
        return DecodeUtf8(body);
    if (encoding == "UTF-16LE" || encoding == "UTF-16BE")
        return DecodeUtf16(body, encoding == "UTF-16BE");
    if (encoding == "replacement")
        return body.isEmpty() ? std::string() : std::string("\xEF\xBF\xBD");
    if (encoding == "x-user-defined")
        return DecodeUserDefined(body);
    return DecodeWithQt(body, encoding);
}

void PreparedStyleText::AppendUtf8(char32_t c)
{
    if (c < 0x80) {
        text_ += char(c);
    } else if (c < 0x800) {
        text_ += {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
    } else if (c < 0x10000) {
        text_ += {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
    } else {
        text_ += {char(0xF0 | (c >> 18)), char(0x80 | ((c >> 12) & 0x3F)), char(0x80 | ((c >> 6) & 0x3F)),
                  char(0x80 | (c & 0x3F))};
    }
}

void PreparedStyleText::Append(char32_t c)
{
    const bool afterCr = afterCr_;
    afterCr_ = c == '\r';
    if (c == '\n' && afterCr)
        return;
    if (c == '\r' || c == '\f')
        c = '\n';
    else if (c == 0 || (c >= 0xD800 && c <= 0xDFFF))
        c = replacementCharacter;
    AppendUtf8(c);
}

void PreparedStyleText::AppendPlain(const char* bytes, std::size_t size)
{
    if (size == 0)
        return;
    text_.append(bytes, size);
    afterCr_ = false;
}

void PreparedStyleText::AppendUtf16(QStringView units)
{
    qsizetype at = 0;
    if (highSurrogate_ && !units.isEmpty()) {
        const char16_t high = std::exchange(highSurrogate_, 0);
        if (QChar::isLowSurrogate(units[0].unicode())) {
            Append(QChar::surrogateToUcs4(high, units[0].unicode()));
            at = 1;
        } else {
            Append(high);
        }
    }
    while (at < units.size()) {
        // Most of a style sheet is plain ASCII, copied a run at a time.
        const qsizetype run = std::find_if(units.begin() + at, units.end(),
                                           [](QChar c) { return c.unicode() >= 0x80 || !IsPlainAscii(c.unicode()); })
            - units.begin();
        if (run > at) {
            const std::size_t end = text_.size();
            text_.resize(end + std::size_t(run - at));
            std::transform(units.begin() + at, units.begin() + run, text_.begin() + std::ptrdiff_t(end),
                           [](QChar c) { return char(c.unicode()); });
            afterCr_ = false;
            at = run;
            continue;
        }
        const char16_t unit = units[at].unicode();
        if (QChar::isHighSurrogate(unit) && at + 1 == units.size()) {
            highSurrogate_ = unit;  // its low surrogate may begin the next piece
        } else if (QChar::isHighSurrogate(unit) && QChar::isLowSurrogate(units[at + 1].unicode())) {
            Append(QChar::surrogateToUcs4(unit, units[at + 1].unicode()));
            ++at;
        } else {
            Append(unit);
        }
        ++at;
    }
}

std::string PreparedStyleText::Take()
{
    if (highSurrogate_)
        Append(std::exchange(highSurrogate_, 0));
    return std::move(text_);
}

std::string StyleSheetText(QStringView text)
{
    PreparedStyleText prepared(text.size());
    prepared.AppendUtf16(text);
    return prepared.Take();
}

}  // namespace tavelin::css
