// The decoding of a user's text file (color.txt and the like). Valid UTF-8
// comes back as it is, byte-order mark aside; and every byte is decoded, the
// last ones too, so that a line end after the text adds exactly one
// character.
#include "core/text_decoding.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tavelin;
    const QByteArray bytes = FuzzBytes(data, size);
    const QString text = DecodeUserText(bytes);

    if (bytes.isValidUtf8()) {
        const QByteArray withoutMark = bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
        FuzzRequire(text.toUtf8() == withoutMark, "valid UTF-8 comes back unchanged");
    }
    const QString longer = DecodeUserText(bytes + '\n');
    FuzzRequire(longer.size() == text.size() + 1 && longer.endsWith(u'\n'), "nothing is dropped at the end of the text",
                QStringLiteral("%1 characters, %2 with a line end").arg(text.size()).arg(longer.size()));
    return 0;
}
