#include "core/text_decoding.h"

#include <gtest/gtest.h>

namespace tavelin {
namespace {

TEST(DecodeUserText, Utf8WhenValidShiftJisOtherwise)
{
    EXPECT_EQ(DecodeUserText("plain ascii"), "plain ascii");
    EXPECT_EQ(DecodeUserText("\xef\xbb\xbf\xe8\x89\xb2"), "色");  // BOM dropped
    EXPECT_EQ(DecodeUserText("\x90\x46\x82\xcc\x95\x5c"), "色の表");  // Shift_JIS, incl. 0x5C trail byte
    EXPECT_EQ(DecodeUserText("\x87\x40"), "①");  // a code page 932 extension
    EXPECT_EQ(DecodeUserText(QByteArray("a\0b", 3)), QString::fromUtf8("a\0b", 3));
}

}  // namespace
}  // namespace tavelin
