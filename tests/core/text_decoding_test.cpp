#include "core/text_decoding.h"

#include <gtest/gtest.h>

namespace tavelin {
namespace {

TEST(DecodeUserText, Utf8WhenValidShiftJisOtherwise)
{
    EXPECT_EQ(DecodeUserText("plain ascii"), "plain ascii");
    EXPECT_EQ(DecodeUserText("\xef\xbb\xbf\xe8\x89\xb2"), "色");      // BOM dropped
    EXPECT_EQ(DecodeUserText("\x90\x46\x82\xcc\x95\x5c"), "色の表");  // Shift_JIS, incl. 0x5C trail byte
    EXPECT_EQ(DecodeUserText("\x87\x40"), "①");                       // a code page 932 extension
    EXPECT_EQ(DecodeUserText(QByteArray("a\0b", 3)), QString::fromUtf8("a\0b", 3));
}

// Bytes that begin a UTF-8 sequence at the very end are no valid UTF-8, and
// Shift_JIS decodes them whole.
TEST(DecodeUserText, NothingIsLeftBehindAtTheEnd)
{
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"\xD9", "ﾙ"},
        {"abc\xE3\x81", "abc縺"},
        {"<body>\xC3", "<body>ﾃ"},
        {"#FF0000\r\n\x90\xd4", "#FF0000\r\n赤"},
        {"abc\x82", "abc\uFFFD"},  // a lead byte whose second byte never came
        {"\x82\xa0\x82", "あ\uFFFD"},
        {"\x82\x60\x82", "Ａ\uFFFD"},
        {"\x82 a", "\u001A a"},  // an ASCII byte after a lead byte stands for itself
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeUserText(c.bytes), c.text) << c.bytes.toHex().toStdString();
}

}  // namespace
}  // namespace tavelin
