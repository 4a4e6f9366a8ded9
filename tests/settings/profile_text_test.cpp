#include "settings/profile_text.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tavelin {
namespace {

using namespace std::string_view_literals;

QByteArray Bytes(std::string_view text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

// Text as a Windows editor saves it in UTF-16: the text's own units, two bytes
// each, low byte first or last.
QByteArray Utf16(std::u16string_view text, bool bigEndian)
{
    QByteArray bytes;
    for (const char16_t unit : text) {
        const char low = char(unit & 0xff);
        const char high = char(unit >> 8);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

struct Case {
    const char* what;
    QByteArray file;                 // the file as it was
    std::optional<QByteArray> read;  // "0;0" of [Tavelin] read from it
    QByteArray written;              // the file once "0;0" is set to "200"
};

// Each hand-edited file is read as the Windows profile functions read it, and
// rewritten with nothing but the one entry changed.
TEST(ProfileText, ReadsAndRewritesHandEditedFiles)
{
    const Case cases[] = {
        {"entry replaced in place", Bytes("[Tavelin]\n0;0=5\n"), Bytes("5"), Bytes("[Tavelin]\n0;0=200\n")},
        {"lone CR ends a line", Bytes("[Tavelin]\r0;1=1\r0;0=5\r"), Bytes("5"), Bytes("[Tavelin]\r0;1=1\r0;0=200\r")},
        {"lone CR file gets a lone CR", Bytes("[Tavelin]\r0;1=1"), std::nullopt, Bytes("[Tavelin]\r0;1=1\r0;0=200")},
        {"new section in a lone CR file", Bytes("[Other]\ra=1\r"), std::nullopt,
         Bytes("[Other]\ra=1\r[Tavelin]\r0;0=200\r")},
        {"lone CR does not swallow an empty LF line", Bytes("[Tavelin]\rx=1\n\n[U]\r"), std::nullopt,
         Bytes("[Tavelin]\rx=1\n0;0=200\r\n\n[U]\r")},
        {"double quotes", Bytes("[Tavelin]\n0;0=\"42\"\n"), Bytes("42"), Bytes("[Tavelin]\n0;0=200\n")},
        {"single quotes inside blanks", Bytes("[Tavelin]\n0;0 = '42' \n"), Bytes("42"), Bytes("[Tavelin]\n0;0=200\n")},
        {"one pair of quotes only", Bytes("[Tavelin]\n0;0=\"'42'\"\n"), Bytes("'42'"), Bytes("[Tavelin]\n0;0=200\n")},
        {"quotes that do not match", Bytes("[Tavelin]\n0;0=\"42'\n"), Bytes("\"42'"), Bytes("[Tavelin]\n0;0=200\n")},
        {"a lone quote", Bytes("[Tavelin]\n0;0=\"\n"), Bytes("\""), Bytes("[Tavelin]\n0;0=200\n")},
        {"key without \"=\" is the key, empty", Bytes("[Tavelin]\n0;0\n0;0=5\n"), Bytes(""),
         Bytes("[Tavelin]\n0;0=200\n0;0=5\n")},
        {"NUL ends a value", Bytes("[Tavelin]\n0;0=42\0junk\n"sv), Bytes("42"), Bytes("[Tavelin]\n0;0=200\n")},
        {"NUL after quotes", Bytes("[Tavelin]\n0;0=\"42\"\0 x\n"sv), Bytes("42"), Bytes("[Tavelin]\n0;0=200\n")},
        {"NUL ends a key", Bytes("[Tavelin]\n0;0\0old=5\n"sv), Bytes("5"), Bytes("[Tavelin]\n0;0=200\n")},
        {"only the first section of a name counts", Bytes("[Tavelin]\nx=1\n\n[tavelin]\n0;0=5\n"), std::nullopt,
         Bytes("[Tavelin]\nx=1\n0;0=200\n\n[tavelin]\n0;0=5\n")},
        {"names that start alike", Bytes("[Tavelin2]\n0;0=1\n[Tavelin]\n0;00=2\n0;0x\n\n"), std::nullopt,
         Bytes("[Tavelin2]\n0;0=1\n[Tavelin]\n0;00=2\n0;0x\n0;0=200\n\n")},
        {"header with a second \"]\"", Bytes("[ Tavelin ]]\n0;0=5\n"), Bytes("5"), Bytes("[ Tavelin ]]\n0;0=200\n")},
        {"header without \"]\"", Bytes("[Tavelin\n0;0=5"), Bytes("5"), Bytes("[Tavelin\n0;0=200")},
        {"UTF-8 byte-order mark", Bytes("\xEF\xBB\xBF[Tavelin]\r\n0;0=5\r\n"), Bytes("5"),
         Bytes("\xEF\xBB\xBF[Tavelin]\r\n0;0=200\r\n")},
        {"UTF-8 byte-order mark alone", Bytes("\xEF\xBB\xBF"), std::nullopt, Bytes("\xEF\xBB\xBF[Tavelin]\n0;0=200\n")},
        {"UTF-16 LE, value given as UTF-8, an unpaired surrogate kept",
         Utf16(u"\xFEFF; \xD800\r\n[Tavelin]\r\n0;0='\xE9'\r\n[x]\r\n", false), Bytes("\xC3\xA9"),
         Utf16(u"\xFEFF; \xD800\r\n[Tavelin]\r\n0;0=200\r\n[x]\r\n", false)},
        {"UTF-16 BE, section added", Utf16(u"\xFEFF[Other]\r\nx=1\r\n", true), std::nullopt,
         Utf16(u"\xFEFF[Other]\r\nx=1\r\n[Tavelin]\r\n0;0=200\r\n", true)},
        {"UTF-16 LE with an odd last byte, which stays last", Utf16(u"\xFEFF[Tavelin]\r\n0;1=1", false) + '\r',
         std::nullopt, Utf16(u"\xFEFF[Tavelin]\r\n0;1=1\r\n0;0=200", false) + '\r'},
        {"a byte-order mark inside the file belongs to the name after it",
         Bytes("[Tavelin]\n\xEF\xBB\xBF"
               "0;0=5\n"),
         std::nullopt,
         Bytes("[Tavelin]\n\xEF\xBB\xBF"
               "0;0=5\n0;0=200\n")},
        {"form feed and ^Z are blanks", Bytes("[Tavelin]\n0;0=\f5\x1a\n\x1a"), Bytes("5"),
         Bytes("[Tavelin]\n0;0=200\n\x1a")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FindProfileValue(c.file, "Tavelin", "0;0"), c.read);
        const QByteArray written = SetProfileValue(c.file, "Tavelin", "0;0", "200");
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(FindProfileValue(written, "Tavelin", "0;0"), Bytes("200"));
    }
}

TEST(ProfileText, NamesAndValuesPassedInAreTakenAsTheProfileFunctionsTakeThem)
{
    const QByteArray written = SetProfileValue({}, QStringLiteral(" Tavelin\t"), QStringLiteral(" 0;0 "),
                                               QStringLiteral("  7\0junk"));
    EXPECT_EQ(written, Bytes("[Tavelin]\n0;0=7\n"));
    EXPECT_EQ(FindProfileValue(written, QStringLiteral("tavelin "), QStringLiteral("0;0\0x")), Bytes("7"));
}

TEST(ProfileText, ANameThatStartsWithAByteOrderMarkReadsBack)
{
    const QString key = QStringLiteral(u"\xFEFF"
                                       u"0;0");
    const QByteArray written = SetProfileValue({}, "Tavelin", key, "7");
    EXPECT_EQ(FindProfileValue(written, "Tavelin", key), Bytes("7"));
    EXPECT_EQ(FindProfileValue(written, "Tavelin", "0;0"), std::nullopt);
}

}  // namespace
}  // namespace tavelin
