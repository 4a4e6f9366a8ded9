#include "import/charset_prescan.h"
#include "import/encoding_labels.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace tavelin {
namespace {

TEST(EncodingOfLabel, TheStandardsLabelsOnly)
{
    const struct {
        const char* label;
        const char* encoding;
    } cases[] = {
        {"utf-8", "UTF-8"},
        {" UTF8\t", "UTF-8"},
        {"Shift_JIS", "Shift_JIS"},
        {"sjis", "Shift_JIS"},
        {"MS932", "Shift_JIS"},
        {"x-sjis", "Shift_JIS"},
        {"euc-jp", "EUC-JP"},
        {"ISO-2022-JP", "ISO-2022-JP"},
        {"iso-8859-1", "windows-1252"},
        {"US-ASCII", "windows-1252"},
        {"gb2312", "GBK"},
        {"ks_c_5601-1987", "EUC-KR"},
        {"utf-16", "UTF-16LE"},
        {"iso-2022-kr", "replacement"},
        {"windows-874", "windows-874"},
        {"windows-874\xE2\x80\xB3", ""},  // a typographic quote that ICU would overlook
        {"shift_jis2004", ""},
        {"cp932", ""},
        {"utf 8", ""},
        {"", ""},
        {"x-unicode20utf8x", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EncodingOfLabel(c.label), QByteArrayView(c.encoding)) << c.label;
}

TEST(PrescanForEncoding, MetaTagsInTheFirst1024Bytes)
{
    const struct {
        QByteArray page;
        const char* encoding;
    } cases[] = {
        {"<meta charset=\"Shift_JIS\">", "Shift_JIS"},
        {"<META CHARSET=euc-jp>", "EUC-JP"},
        {"<meta charset='iso-2022-jp'/>", "ISO-2022-JP"},
        {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=x-sjis\">", "Shift_JIS"},
        {"<meta content='text/html;charset = \"EUC-JP\"' http-equiv=content-type>", "EUC-JP"},
        {"<meta content=\"text/html; charset=euc-jp\">", ""},  // content without the pragma
        {"<meta http-equiv=refresh content=\"0; charset=euc-jp\">", ""},
        {"<meta content=\"text/html; charset=euc-jp\" http-equiv=content-type charset=sjis>", "Shift_JIS"},
        {"<meta charset=bogus><meta charset=euc-jp>", "EUC-JP"},
        {"<meta charset=utf-16le>", "UTF-8"},
        {"<meta charset=UTF-16BE>", "UTF-8"},
        {"<meta charset=x-user-defined>", "windows-1252"},
        {"<meta charset=latin1>", "windows-1252"},
        {"<meta charset=gb2312>", "GBK"},
        {"<meta charset=windows-874\xE2\x80\xB3>", ""},
        {"<!-- <meta charset=euc-jp> --><meta charset=sjis>", "Shift_JIS"},
        {"<!--><meta charset=euc-jp>", "EUC-JP"},
        {"<p title='<meta charset=euc-jp>'><meta charset=sjis>", "Shift_JIS"},
        {"<metacharset=euc-jp><meta charset=sjis>", "Shift_JIS"},
        {"<meta name=x charset=euc-jp charset=sjis>", "EUC-JP"},
        {"<!DOCTYPE html><?xml?></x><meta charset=euc-jp>", "EUC-JP"},
        {"<meta charset=euc-jp", ""},
        {"<html>no declaration</html>", ""},
        {QByteArray(1010, ' ') + "<meta charset=euc-jp>", ""},  // past byte 1024
        {QByteArray(990, ' ') + "<meta charset=euc-jp>", "EUC-JP"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrescanForEncoding(c.page), QByteArrayView(c.encoding)) << c.page.right(80).toStdString();
}

}  // namespace
}  // namespace tavelin
