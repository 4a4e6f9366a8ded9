#include "core/colour_table.h"

#include "core/text_trim.h"

#include <algorithm>

namespace tavelin {

qsizetype ColourTable::Append(const QStringList& lines)
{
    const qsizetype count = std::min(lines.size(), MaxEntries - entries_.size());
    for (qsizetype i = 0; i < count; ++i) {
        lastIndexOf_.insert(TrimSpaces(lines[i]).toString(), entries_.size());
        entries_.append(lines[i]);
    }
    return count;
}

QString ColourTable::LookUpColourName(const QString& name) const
{
    // A name found only as the first entry has no value line before it, so
    // it stands for itself like a name that is not found.
    const qsizetype index = lastIndexOf_.value(name, 0);
    if (index == 0)
        return name;
    return TrimSpaces(entries_[index - 1]).toString();
}

const QString& ColourTable::ValueLineOf(qsizetype index) const
{
    Q_ASSERT(index >= 0 && index < entries_.size());
    return entries_[index - index % 2];
}

}  // namespace tavelin
