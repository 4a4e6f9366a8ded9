#include "core/text_fields.h"

#include <algorithm>

namespace tavelin {

namespace {

bool EndsField(QChar c)
{
    return c == u',' || c == u'\n' || c == u'\r';
}

// The position of the first comma or line end at or after from, or the
// length of text when none follows.
qsizetype NextFieldEnd(QStringView text, qsizetype from)
{
    while (from < text.size() && !EndsField(text[from]))
        ++from;
    return from;
}

// The position after the comma or line end at `at`; CR LF counts as one.
qsizetype PastFieldEnd(QStringView text, qsizetype at)
{
    if (at >= text.size())
        return text.size();
    if (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n')
        return at + 2;
    return at + 1;
}

}  // namespace

QString ReadFields(QString text)
{
    // Fields are never longer than the text they come from, so they are
    // gathered at its front: no second copy of a large file is needed.
    QChar* const chars = text.data();
    const QStringView source(text);
    qsizetype kept = 0;
    const auto keep = [&](qsizetype from, qsizetype to) {
        if (kept != from)
            std::copy(chars + from, chars + to, chars + kept);
        kept += to - from;
    };

    qsizetype pos = 0;
    while (pos < source.size()) {
        while (pos < source.size() && source[pos] == u' ')
            ++pos;
        if (pos < source.size() && source[pos] == u'"') {
            const qsizetype close = source.indexOf(u'"', pos + 1);
            if (close < 0) {
                keep(pos + 1, source.size());
                break;
            }
            keep(pos + 1, close);
            pos = PastFieldEnd(source, NextFieldEnd(source, close + 1));
        } else {
            const qsizetype end = NextFieldEnd(source, pos);
            keep(pos, end);
            pos = PastFieldEnd(source, end);
        }
    }
    text.truncate(kept);
    return text;
}

}  // namespace tavelin
