#include "core/colour_table.h"

#include "core/ascii.h"
#include "core/text_trim.h"

#include <algorithm>

namespace tavelin {

qsizetype ColourTable::Append(const QStringList& lines)
{
    const qsizetype count = std::min(lines.size(), MaxEntries - entries_.size());
    for (qsizetype i = 0; i < count; ++i) {
        const QStringView trimmed = TrimSpaces(lines[i]);
        lastIndexOf_.insert(trimmed.toString(), entries_.size());
        lastIndexIgnoringCaseOf_.insert(AsciiLowerCase(trimmed), entries_.size());
        longestEntry_ = std::max(longestEntry_, trimmed.size());
        entries_.append(lines[i]);
    }
    return count;
}

std::optional<QString> ColourTable::LookUpColourName(QStringView name) const
{
    if (name.size() > longestEntry_)
        return std::nullopt;
    // A name found only as the first entry has no value line before it, so
    // it counts as not found.
    qsizetype index = lastIndexOf_.value(name.toString(), 0);
    if (index == 0)
        index = lastIndexIgnoringCaseOf_.value(AsciiLowerCase(name), 0);
    if (index == 0)
        return std::nullopt;
    return TrimSpaces(entries_[index - 1]).toString();
}

const QString& ColourTable::ValueLineOf(qsizetype index) const
{
    Q_ASSERT(index >= 0 && index < entries_.size());
    return entries_[index - index % 2];
}

}  // namespace tavelin
