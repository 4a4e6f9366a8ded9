#include "settings/leading_number.h"

#include <limits>

namespace tavelin {

double LeadingNumber(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;

    QByteArray number;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        number.append(char(text[i++].unicode()));

    bool seenPoint = false;
    bool seenDigit = false;
    bool wholePartNonZero = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            seenDigit = true;
            wholePartNonZero = wholePartNonZero || (!seenPoint && c != u'0');
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        number.append(char(c.unicode()));
    }
    if (!seenDigit)
        return 0.0;
    // A lone trailing point ("12.") is still a number; QByteArray::toDouble
    // reads it in the C locale whatever the user's locale is.
    bool inRange = false;
    const double value = number.toDouble(&inRange);
    // toDouble gives 0 for a number out of a double's range. One too small is
    // 0 indeed, but one too large ("1" and 309 zeros) must stay the largest
    // value, so that the range check that follows makes it 255, not 0.
    if (!inRange && wholePartNonZero) {
        constexpr double largest = std::numeric_limits<double>::max();
        return number.startsWith('-') ? -largest : largest;
    }
    return value;
}

}  // namespace tavelin
