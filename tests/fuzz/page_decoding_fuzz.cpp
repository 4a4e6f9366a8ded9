// The decoding of an HTML page, with the encoding taken from the input's
// first byte: none (a byte-order mark in the input may still name one), or a
// declaration of one of the encodings Japanese pages come in, or of another
// that browsers know. Valid UTF-8 read as UTF-8 (the page declaring no other
// encoding, in the fuzzed bytes too) comes back as it is; and no bytes are
// kept back at the end.
#include "import/charset_prescan.h"
#include "import/html_page_decoder.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/whole_page_text.h"

#include <array>

namespace {

constexpr std::array<const char*, 10> declarations = {
    "",
    "<meta charset=utf-8>",
    "<meta charset=shift_jis>",
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=euc-jp\">",
    "<meta charset=iso-2022-jp>",
    "<meta charset=gb18030>",
    "<meta charset=big5>",
    "<meta charset=euc-kr>",
    "<meta charset=windows-1252>",
    "<!-- <meta charset=shift_jis> --><meta charset=utf-8>",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tavelin;
    if (size == 0)
        return 0;
    const QByteArray declaration = declarations[data[0] % declarations.size()];
    const QByteArray page = declaration + FuzzBytes(data + 1, size - 1);
    const QString text = WholePageText(page);

    const bool utf16 = page.startsWith("\xFF\xFE") || page.startsWith("\xFE\xFF");
    // The fuzzed bytes may declare an encoding of their own, which a browser
    // follows as the decoder does.
    const QByteArrayView declared = PrescanForEncoding(page);
    const bool readAsUtf8 = !utf16 && (declared.isEmpty() || declared == "UTF-8");
    if (readAsUtf8 && page.isValidUtf8()) {
        const QByteArray withoutMark = page.startsWith("\xEF\xBB\xBF") ? page.sliced(3) : page;
        FuzzRequire(text.toUtf8() == withoutMark, "valid UTF-8 comes back unchanged");
    }
    // A line end is two bytes in UTF-16. Elsewhere it comes out as itself
    // after the page's text, unless the page ends inside a character: that
    // character is then U+FFFD, and the line end may take its bytes into
    // something else.
    if (!utf16) {
        const QString longer = WholePageText(page + '\n');
        const bool cutCharacter = text.endsWith(QChar(QChar::ReplacementCharacter))
            && longer.startsWith(text.chopped(1));
        FuzzRequire(longer == text + u'\n' || cutCharacter, "nothing is kept back at the end of the page",
                    QStringLiteral("%1 characters, %2 with a line end").arg(text.size()).arg(longer.size()));
    }
    return 0;
}
