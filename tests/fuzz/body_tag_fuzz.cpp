// Reading the colour attributes of a page's body. The input is a page's text
// in UTF-8. Its line ends, whatever they are, are made LF, CR LF and a lone
// CR in turn: all three pages give the same colours. And the page read in two
// pieces, cut where the input's first byte says, or as a UTF-8 file decoded a
// piece at a time, gives the colours the whole text gives.
#include "import/charset_prescan.h"
#include "import/page_reading.h"
#include "import/page_tag_reader.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using namespace tavelin;

QString Describe(const PageColourTexts& values)
{
    QStringList texts;
    for (const auto& value : values)
        texts << (value ? u'"' + *value + u'"' : QStringLiteral("none"));
    return texts.join(u' ');
}

void RequireSame(const PageColourTexts& got, const PageColourTexts& want, const char* property)
{
    FuzzRequire(got == want, property, Describe(got) + QStringLiteral("\nwant ") + Describe(want));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    QString lf = QString::fromUtf8(FuzzBytes(data + 1, size - 1));
    lf.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const PageColourTexts values = ReadBodyColours(lf);

    RequireSame(ReadBodyColours(QString(lf).replace(u'\n', QStringLiteral("\r\n"))), values,
                "CR LF line ends give the colours LF gives");
    RequireSame(ReadBodyColours(QString(lf).replace(u'\n', u'\r')), values,
                "lone CR line ends give the colours LF gives");

    const qsizetype cut = lf.isEmpty() ? 0 : data[0] % (lf.size() + 1);
    PageTagReader reader;
    reader.Read(QStringView(lf).first(cut));
    reader.Read(QStringView(lf).sliced(cut));
    RequireSame(reader.Values(), values, "a page read in two pieces gives its colours");
    // As a file, in UTF-8, the text is the same unless it declares another
    // encoding.
    const QByteArray file = lf.toUtf8();
    const QByteArrayView declared = PrescanForEncoding(file);
    if (declared.isEmpty() || declared == "UTF-8") {
        RequireSame(ReadBodyColoursOfHtmlFile(file), values, "the page as a file gives the colours of its text");
    }
    return 0;
}
