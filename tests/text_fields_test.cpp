#include "core/text_fields.h"

#include <gtest/gtest.h>

namespace tavelin {
namespace {

TEST(ReadFields, JoinsTheFieldsOfAText)
{
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"a,b,c", "abc"},
        {"\"a,b\",c", "a,bc"},                      // a comma inside quotes belongs to the field
        {"a \"b\" c,d", "a \"b\" cd"},              // a quote inside another field is ordinary
        {"a\r\nb\nc\rd", "abcd"},                   // CR LF, LF and a lone CR each end a line
        {"\r\n\r", ""},
        {"  a,  b\n   c", "abc"},                   // blanks in front of fields are skipped
        {"\ta,\t\"b\"", "\ta\t\"b\""},              // tabs are not
        {"a  ,b  \n", "a  b  "},                    // trailing blanks are kept
        {"  \"a\"", "a"},
        {"\"a\"junk,b\"c\"junk\r\nd", "ab\"c\"junkd"},  // after a closing quote, up to the field's end
        {"\"two\r\nlines\",z", "two\r\nlinesz"},
        {"a,\"never closed, \r\nat all\n", "anever closed, \r\nat all\n"},
        {"\"\",\"", ""},
        {"a\n\n\n\nb", "ab"},                       // blank lines are empty fields
        {"a\r\n  \r\n   ", "a"},
        {QString::fromUtf16(u"a\0,\0\0", 5), QString::fromUtf16(u"a\0\0\0", 4)},
        {"色,の\r\n表", "色の表"},
    };
    for (const auto& [text, fields] : cases)
        EXPECT_EQ(ReadFields(text), fields) << text.toStdString();
}

}  // namespace
}  // namespace tavelin
