#include "core/lower_case.h"

#include <algorithm>

namespace tavelin {

void LowerCaseInPlace(QString& text)
{
    const qsizetype size = text.size();
    QChar* const chars = text.data();
    qsizetype i = 0;
    while (i < size) {
        const char16_t c = chars[i].unicode();
        if (c < 0x80) {
            if (c >= u'A' && c <= u'Z')
                chars[i] = QChar(char16_t(c + (u'a' - u'A')));
            ++i;
            continue;
        }
        // Runs of other characters go to Qt whole, so surrogate pairs stay
        // together; case mapping looks at no neighbours, so runs convert
        // alike alone or in the whole text.
        qsizetype runEnd = i + 1;
        while (runEnd < size && chars[runEnd].unicode() >= 0x80)
            ++runEnd;
        const QString lowered = text.sliced(i, runEnd - i).toLower();
        if (lowered.size() != runEnd - i) {
            // A few characters, such as U+0130, lower-case to two.
            text = text.first(i) + text.sliced(i).toLower();
            return;
        }
        std::copy(lowered.begin(), lowered.end(), chars + i);
        i = runEnd;
    }
}

}  // namespace tavelin
