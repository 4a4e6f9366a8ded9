#include "import/html_page_decoder.h"

#include "tests/support/whole_page_text.h"

#include <gtest/gtest.h>

namespace tavelin {
namespace {

TEST(HtmlPageDecoder, ByteOrderMarkThenDeclaredEncodingThenUtf8ThenShiftJis)
{
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"\xEF\xBB\xBF<p>\xE8\x89\xB2", "<p>色"},
        {QByteArray("\xFF\xFE<\0p\0>\0r\x82", 10), "<p>色"},
        {QByteArray("\xFE\xFF\0<\0p\0>\x82r\0", 11), "<p>色\uFFFD"},
        {"\xFF\xFE<", "\uFFFD"},
        {"<meta charset=euc-jp>\xBF\xA7", "<meta charset=euc-jp>色"},
        {"<meta charset=shift_jis>\x90\x46\x82", "<meta charset=shift_jis>色\uFFFD"},
        {"<meta charset=iso-2022-jp>\x1B$B?'\x1B(B<", "<meta charset=iso-2022-jp>色<"},
        {"<meta charset=iso-8859-1>\x80\xE9", "<meta charset=iso-8859-1>€é"},
        {"<meta charset=gb2312>\xC9\xAB", "<meta charset=gb2312>色"},
        {"<meta charset=euc-kr>\xBB\xF6", "<meta charset=euc-kr>색"},
        {"<meta charset=big5>\xA6\xE2", "<meta charset=big5>色"},
        {"<meta charset=utf-16>\xE8\x89\xB2", "<meta charset=utf-16>色"},
        {"<meta charset=utf-8>\x90\x46", "<meta charset=utf-8>\uFFFDF"},
        // Labels browsers do not know, and encodings Qt cannot decode, are
        // passed over.
        {"<meta charset=windows-874\xE2\x80\xB3>\xE8\x89\xB2", "<meta charset=windows-874″>色"},
        {"<meta charset=shift_jis2004>\x90\x46", "<meta charset=shift_jis2004>色"},
        {"<meta charset=iso-2022-kr>\x90\x46", "<meta charset=iso-2022-kr>色"},
        {"<meta charset=iso-8859-16>\xE8\x89\xB2", "<meta charset=iso-8859-16>色"},
        {"\x90\x46", "色"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WholePageText(c.bytes), c.text) << c.bytes.toHex().toStdString();
}

// A browser ends a page that stops inside a character with U+FFFD, in
// every encoding; a decoder would keep the bytes back and give out nothing.
TEST(HtmlPageDecoder, ACharacterCutOffAtTheEndIsAReplacementCharacter)
{
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"\xEF\xBB\xBF<p>\xE8\x89", "<p>\uFFFD"},
        {"<meta charset=utf-8>\xF0\x9F\x8E", "<meta charset=utf-8>\uFFFD"},
        {"<meta charset=euc-jp>\xBF\xA7\xBF", "<meta charset=euc-jp>色\uFFFD"},
        {"<meta charset=gb2312>\xC9", "<meta charset=gb2312>\uFFFD"},
        {"<meta charset=big5>\xA6", "<meta charset=big5>\uFFFD"},
        {"<meta charset=euc-kr>\xBB", "<meta charset=euc-kr>\uFFFD"},
        {"<meta charset=iso-2022-jp>\x1B$B?'?", "<meta charset=iso-2022-jp>色\uFFFD"},
        {"<meta charset=iso-2022-jp>\x1B", "<meta charset=iso-2022-jp>\uFFFD"},
        // Whole characters at the end, and a page left in two-byte mode.
        {"<meta charset=euc-jp>\xBF\xA7", "<meta charset=euc-jp>色"},
        {"<meta charset=iso-2022-jp>\x1B$B?'", "<meta charset=iso-2022-jp>色"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WholePageText(c.bytes), c.text) << c.bytes.toHex().toStdString();
}

// A broken character split between two pieces: the line end after it
// stays, and keeps the attributes on either side apart.
TEST(HtmlPageDecoder, ABrokenCharacterAtTheEndOfAPieceKeepsWhatFollows)
{
    const QByteArray head = "<meta charset=utf-8>";
    constexpr qsizetype piece = HtmlPageDecoder::PieceBytes;
    for (const qsizetype pieceEnd : {piece - 1, piece, piece + 1}) {
        const QByteArray page = head + QByteArray(pieceEnd - head.size() - 1, 'a') + "\xE8\x89\nb";
        EXPECT_EQ(WholePageText(page).right(2), u"\nb") << pieceEnd;
    }
}

// A page longer than one piece, without a declaration: UTF-8 as long as it
// is valid, and from its beginning again as Shift_JIS once it is not.
TEST(HtmlPageDecoder, LongPagesComeInPiecesAndStartOverWhenNotUtf8)
{
    const QByteArray ascii(200000, 'a');
    const struct {
        QByteArray page;
        QString text;
        bool startsOver;
    } cases[] = {
        {ascii + "\xE8\x89\xB2", QString::fromLatin1(ascii) + "色", false},
        {"\xE8\x89\xB2" + ascii + "\x90\x46", "濶ｲ" + QString::fromLatin1(ascii) + "色", true},
        {"\xE8\x89\xB2" + ascii + "\xE8\x89", "濶ｲ" + QString::fromLatin1(ascii) + "濶", true},
        {"<meta charset=utf-8>" + ascii + "\x90\x46", "<meta charset=utf-8>" + QString::fromLatin1(ascii) + "\uFFFDF",
         false},
    };
    for (const auto& c : cases) {
        HtmlPageDecoder decoder(c.page);
        int pieces = 0;
        bool startedOver = false;
        for (QStringView piece = decoder.NextPiece(); !piece.isEmpty(); piece = decoder.NextPiece()) {
            startedOver = startedOver || decoder.StartedOver();
            ++pieces;
        }
        EXPECT_EQ(startedOver, c.startsOver) << c.page.right(10).toHex().toStdString();
        EXPECT_GT(pieces, 2);
        EXPECT_EQ(WholePageText(c.page), c.text) << c.page.right(10).toHex().toStdString();
    }
}

}  // namespace
}  // namespace tavelin
