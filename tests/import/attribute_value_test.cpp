#include "import/attribute_value.h"

#include <QString>

#include <gtest/gtest.h>

namespace tavelin {
namespace {

QString Decoded(QString raw)
{
    const qsizetype length = DecodeAttributeValue(raw.data(), raw.size());
    raw.truncate(length);
    return raw;
}

TEST(DecodeAttributeValue, ReferencesLineEndsAndNul)
{
    const struct {
        QString raw;
        QString value;
    } cases[] = {
        {"#ff8000", "#ff8000"},
        {"&#35;fff", "#fff"},
        {"&#x23;FFF", "#FFF"},
        {"&#X23;fff", "#fff"},
        {"&#35fff", "#fff"},  // the ";" may be missing
        {"&#0035;", "#"},
        {"&num;fff", "#fff"},
        {"&quot;red&quot;", "\"red\""},
        {"&QUOT;", "\""},
        {"&amp;&amp", "&&"},
        {"&ampx", "&ampx"},  // no ";" and a letter follows: no reference
        {"&amp=1", "&amp=1"},
        {"&amp;x", "&x"},
        {"&lt;&gt;&lt-", "<><-"},
        {"&fjlig;", "fj"},
        {"&Tab;&NewLine;", "\t\n"},
        {"&nbsp;", "&nbsp;"},  // other characters stay written as they are
        {"&unknown;", "&unknown;"},
        {"&", "&"},
        {"& #", "& #"},
        {"&#", "&#"},
        {"&#x;", "&#x;"},
        {"&#;", "&#;"},
        {"&#0;", QString(QChar(0xFFFD))},
        {"&#xD800;", QString(QChar(0xFFFD))},
        {"&#x110000;", QString(QChar(0xFFFD))},
        {"&#99999999999999999999;", QString(QChar(0xFFFD))},
        {"&#x80;&#x81;&#x9F;", QStringLiteral("\u20AC\u0081\u0178")},
        {"&#128512;", QStringLiteral("\U0001F600")},
        {"a\r\nb\rc\n", "a\nb\nc\n"},
        {QString("a") + QChar(0) + "b", QStringLiteral("a\uFFFDb")},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decoded(c.raw), c.value) << c.raw.toStdString();
}

}  // namespace
}  // namespace tavelin
