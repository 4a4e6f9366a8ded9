#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace tavelin {

// The named-colour table: the lines of color.txt, a value line ("#RRGGBB")
// and a name line in turn, one copy of the file per load. Entries are only
// ever appended.
class ColourTable {
public:
    // The most entries the table holds, the largest count a 16-bit signed
    // index reaches, as the table has always been limited to; a load that
    // would go further stops there.
    static constexpr qsizetype MaxEntries = 32767;

    // Appends lines in order until the table is full; returns how many of
    // them (from the front) went in.
    qsizetype Append(const QStringList& lines);

    // The value line, without its spaces, before the last entry that equals
    // name once its own spaces are removed; failing that, before the last
    // such entry that differs from name only in the letter case of A-Z.
    // Nothing when neither exists.
    std::optional<QString> LookUpColourName(QStringView name) const;

    // The value line of the pair that index falls in, counting pairs from
    // the start of the whole table: entry index when even, the entry before
    // it when odd. The entry is given as stored, spaces included.
    // Requires 0 <= index < size().
    const QString& ValueLineOf(qsizetype index) const;

    qsizetype size() const { return entries_.size(); }
    const QString& at(qsizetype index) const { return entries_.at(index); }

private:
    QStringList entries_;
    // Each entry text without the spaces at its ends, as it is and with A-Z in lower case,
    // and the index of its last occurrence, so that the lookup, run on every
    // tick of the poll, does not scan the table.
    QHash<QString, qsizetype> lastIndexOf_;
    QHash<QString, qsizetype> lastIndexIgnoringCaseOf_;
    // No name longer than the longest trimmed entry can be found, so a long
    // value from a page is not copied to be looked up.
    qsizetype longestEntry_ = 0;
};

}  // namespace tavelin
