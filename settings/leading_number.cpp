#include "settings/leading_number.h"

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
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            seenDigit = true;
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
    return number.toDouble();
}

}  // namespace tavelin
