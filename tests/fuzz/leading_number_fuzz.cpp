// The number a settings value starts with, against a plain reading of the
// same grammar by the C library: blanks, an optional sign, digits with at
// most one point, and strtod on exactly those characters.
#include "settings/leading_number.h"
#include "tests/fuzz/fuzz_check.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

double ReferenceLeadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    std::string number;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        number += char(text[i++].unicode());
    bool point = false;
    bool digit = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9')
            digit = true;
        else if (c == u'.' && !point)
            point = true;
        else
            break;
        number += char(c);
    }
    return digit ? std::strtod(number.c_str(), nullptr) : 0.0;
}

// Beyond a double's range a reading may stop at the largest double, and
// below its normal range at zero; everywhere else it is exact.
bool SameNumber(double got, double want)
{
    constexpr double largest = std::numeric_limits<double>::max();
    if (std::isinf(want))
        return got == want || got == std::copysign(largest, want);
    if (std::fabs(want) < std::numeric_limits<double>::min())
        return got == want || got == 0.0;
    return got == want;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tavelin;
    const QString text = QString::fromUtf8(FuzzBytes(data, size));
    const double got = LeadingNumber(text);
    const double want = ReferenceLeadingNumber(text);
    FuzzRequire(SameNumber(got, want), "the leading number is the one strtod reads",
                QStringLiteral("got %1, want %2").arg(got, 0, 'g', 17).arg(want, 0, 'g', 17));
    return 0;
}
