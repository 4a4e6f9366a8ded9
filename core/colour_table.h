#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace tavelin {

// The named-colour table: the lines of color.txt, a value line ("#RRGGBB")
// and a name line in turn, one copy of the file per load. Entries are only
// ever appended.
class ColourTable {
public:
    // Entry indices are 16-bit signed, so the table never grows beyond this;
    // a load that would go further stops there.
    static constexpr qsizetype MaxEntries = 32767;

    // Appends lines in order until the table is full; returns how many of
    // them (from the front) went in.
    qsizetype Append(const QStringList& lines);

    // The value line, without its blanks, before the last entry that equals
    // name once its own blanks are removed; name itself when there is none.
    // Letter case counts.
    QString LookUpColourName(const QString& name) const;

    // The value line of the pair that index falls in, counting pairs from
    // the start of the whole table: entry index when even, the entry before
    // it when odd. The entry is given as stored, blanks included.
    // Requires 0 <= index < size().
    const QString& ValueLineOf(qsizetype index) const;

    qsizetype size() const { return entries_.size(); }
    const QString& at(qsizetype index) const { return entries_.at(index); }

private:
    QStringList entries_;
    // Each blank-trimmed entry text and the index of its last occurrence, so
    // that the lookup, run on every tick of the poll, does not scan the table.
    QHash<QString, qsizetype> lastIndexOf_;
};

}  // namespace tavelin
