#include "import/css/style_sheet_decoding.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace tavelin::css {
namespace {

struct DecodingCase {
    std::string bytes;
    const char* environment;
    const char* encoding;
    std::string text;
};

void PrintTo(const DecodingCase& decodingCase, std::ostream* out)
{
    *out << testing::PrintToString(decodingCase.bytes) << " in " << decodingCase.environment;
}

class DecodeSheet : public testing::TestWithParam<DecodingCase> { };

TEST_P(DecodeSheet, ChoosesTheEncodingAndDecodesWithIt)
{
    const DecodingCase& sheet = GetParam();
    EXPECT_EQ(StyleSheetEncoding(QByteArrayView(sheet.bytes), sheet.environment), sheet.encoding);
    EXPECT_EQ(DecodeStyleSheet(QByteArrayView(sheet.bytes), sheet.environment), sheet.text);
}

const std::string charset = "@charset \"windows-1252\"; ";

// A byte-order mark wins over everything, and is dropped.
const DecodingCase byteOrderMarkCases[] = {
    {"\xEF\xBB\xBF"
     "a\xC3\xA9",
     "windows-1252", "UTF-8", "a\xC3\xA9"},
    {"\xEF\xBB\xBF" + charset + "\xC3\xA9", "", "UTF-8", charset + "\xC3\xA9"},
    {"\xEF\xBB\xBF\xEF\xBB\xBF", "", "UTF-8", "\xEF\xBB\xBF"},
    {std::string("\xFF\xFE"
                 "a\0\xE9\0",
                 6),
     "", "UTF-16LE", "a\xC3\xA9"},
    {std::string("\xFE\xFF\0a\0\xE9", 6), "", "UTF-16BE", "a\xC3\xA9"},
    {std::string("\xFE\xFF\xD8\x3D\xDE\x00", 6), "", "UTF-16BE", "\xF0\x9F\x98\x80"},
    {std::string("\xFF\xFE\x00\xD8"
                 "a\0",
                 6),
     "", "UTF-16LE",
     "\xEF\xBF\xBD"
     "a"},
    {std::string("\xFF\xFE\x00\xDC\x00\xD8", 6), "", "UTF-16LE", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {std::string("\xFF\xFE"
                 "a\0b",
                 5),
     "", "UTF-16LE", "a\xEF\xBF\xBD"},
    {std::string("\xFF\xFE\x00\xD8x", 5), "", "UTF-16LE", "\xEF\xBF\xBD"},
    {std::string("\xFF\xFE\r\0\n\0\0\0", 8), "", "UTF-16LE", "\n\xEF\xBF\xBD"},
};
INSTANTIATE_TEST_SUITE_P(ByteOrderMarks, DecodeSheet, testing::ValuesIn(byteOrderMarkCases));

// "@charset" counts only written exactly so at the first byte, and only for
// a label the Encoding Standard knows; a UTF-16 label means UTF-8.
const DecodingCase charsetCases[] = {
    {charset + "\x80\xE9", "", "windows-1252", charset + "\xE2\x82\xAC\xC3\xA9"},
    {charset + "\xE9", "Shift_JIS", "windows-1252", charset + "\xC3\xA9"},
    {"@charset \" SJIS\t\"; \x82\xA0", "", "Shift_JIS", "@charset \" SJIS\t\"; \xE3\x81\x82"},
    {"@charset \"Latin1\";\xE9", "", "windows-1252", "@charset \"Latin1\";\xC3\xA9"},
    {"@charset \"utf-16le\"; \xC3\xA9", "windows-1252", "UTF-8", "@charset \"utf-16le\"; \xC3\xA9"},
    {"@charset \"utf-16\"; \xC3\xA9", "windows-1252", "UTF-8", "@charset \"utf-16\"; \xC3\xA9"},
    {"@charset \"bogus\"; \xE9", "windows-1252", "windows-1252", "@charset \"bogus\"; \xC3\xA9"},
    {"@charset 'windows-1252'; \xE9", "", "UTF-8", "@charset 'windows-1252'; \xEF\xBF\xBD"},
    {"@charset  \"windows-1252\"; \xE9", "", "UTF-8", "@charset  \"windows-1252\"; \xEF\xBF\xBD"},
    {"@charset \"windows-1252\" ; \xE9", "", "UTF-8", "@charset \"windows-1252\" ; \xEF\xBF\xBD"},
    {"@CHARSET \"windows-1252\"; \xE9", "", "UTF-8", "@CHARSET \"windows-1252\"; \xEF\xBF\xBD"},
    {" @charset \"windows-1252\"; \xE9", "", "UTF-8", " @charset \"windows-1252\"; \xEF\xBF\xBD"},
    {"@charset \"latin\xE9\"; ", "", "UTF-8", "@charset \"latin\xEF\xBF\xBD\"; "},
    {"@charset \"" + std::string(1006, ' ') + "latin1\";", "", "windows-1252",
     "@charset \"" + std::string(1006, ' ') + "latin1\";"},
    {"@charset \"" + std::string(1007, ' ') + "latin1\";", "", "UTF-8",
     "@charset \"" + std::string(1007, ' ') + "latin1\";"},
};
INSTANTIATE_TEST_SUITE_P(CharsetRules, DecodeSheet, testing::ValuesIn(charsetCases));

// Without either, the encoding of the page or sheet that refers to this one.
const DecodingCase environmentCases[] = {
    {"\xE9", "windows-1252", "windows-1252", "\xC3\xA9"},
    {"\x82\xA0", "Shift_JIS", "Shift_JIS", "\xE3\x81\x82"},
    {"a\x82", "Shift_JIS", "Shift_JIS", "a\xEF\xBF\xBD"},
    {"\xA4\xA2", "EUC-JP", "EUC-JP", "\xE3\x81\x82"},
    {"\x80\xFF", "x-user-defined", "x-user-defined", "\xEF\x9E\x80\xEF\x9F\xBF"},
    {"a{}", "replacement", "replacement", "\xEF\xBF\xBD"},
    {"", "replacement", "replacement", ""},
    {"\xC3\xA9", "bogus", "UTF-8", "\xC3\xA9"},
    {"\xC3\xA9", "", "UTF-8", "\xC3\xA9"},
};
INSTANTIATE_TEST_SUITE_P(Environments, DecodeSheet, testing::ValuesIn(environmentCases));

// Broken UTF-8 gives one U+FFFD for each piece the Encoding Standard's
// decoder gives up on; line ends and NUL are made ready for the tokenizer.
const DecodingCase utf8Cases[] = {
    {"a\xC3", "", "UTF-8", "a\xEF\xBF\xBD"},
    {"\xE2\x82x", "", "UTF-8", "\xEF\xBF\xBDx"},
    {"\xED\xA0\x80", "", "UTF-8", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"\xF0\x80", "", "UTF-8", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"\xC0\xAF", "", "UTF-8", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"\xF4\x90\x80\x80", "", "UTF-8", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"\xF0\x9F\x98", "", "UTF-8", "\xEF\xBF\xBD"},
    {"\xFF"
     "a\x80",
     "", "UTF-8",
     "\xEF\xBF\xBD"
     "a\xEF\xBF\xBD"},
    {"\xF4\x8F\xBF\xBF\xE0\xA0\x80", "", "UTF-8", "\xF4\x8F\xBF\xBF\xE0\xA0\x80"},
    {std::string("a\r\nb\rc\fd\0e\r\r\n", 13), "", "UTF-8",
     "a\nb\nc\nd\xEF\xBF\xBD"
     "e\n\n"},
    {"\r\xE9\n", "windows-1252", "windows-1252", "\n\xC3\xA9\n"},
};
INSTANTIATE_TEST_SUITE_P(Utf8, DecodeSheet, testing::ValuesIn(utf8Cases));

TEST(StyleSheetText, PreparesDecodedTextTheSameWay)
{
    QString text = QStringLiteral("a\r\nb\fc") + QChar(0) + QChar(0xD800) + QChar(u'd') + QChar(0xDFFF)
        + QString::fromUcs4(U"\U0001F600\u00E9");
    EXPECT_EQ(StyleSheetText(text),
              "a\nb\nc\xEF\xBF\xBD\xEF\xBF\xBD"
              "d\xEF\xBF\xBD\xF0\x9F\x98\x80\xC3\xA9");
}

}  // namespace
}  // namespace tavelin::css
