#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tavelin {

// The text of an INI-style profile file, read as the Windows profile functions
// read it and rewritten so that every line a change does not touch stays
// exactly as it was, byte for byte.
//
// The text is 8-bit (taken as UTF-8) unless the file starts with a byte-order
// mark: after a UTF-8 mark it is UTF-8, after a UTF-16 mark of either byte
// order it is UTF-16. Values come back in UTF-8 whatever the file holds, and
// a rewrite keeps the mark and writes the changed entry in the file's own
// encoding.
//
// Profile white space is what the profile functions trim: space, tab,
// vertical tab, form feed and ^Z. Lines end with LF, CR LF or a lone CR. A
// line whose first character other than profile white space is ";" is a
// comment, one that starts with "[" opens a section, and any other line that
// is not all profile white space is an entry "key=value", or a key alone, which has
// an empty value. Names match without regard to letter case; only the first
// section of a name and the first entry of a key in it count. Names and values
// lose the profile white space around them and end at a NUL, and one matching pair of
// double or single quotes around a value is not part of it.
//
// The section, key and value passed in are taken up to a NUL, and the names
// without profile white space around them, as the profile functions take
// them; a value loses the profile white space in front. So whatever is written reads back the same, as
// long as no text holds a line end, the key neither starts with ";" or "[" nor
// holds "=", the section holds no "]", and the value neither ends in profile white
// space nor stands between a matching pair of quotes.

// The value of key in section, or nothing when the section or the key is not
// there.
std::optional<QByteArray> FindProfileValue(const QByteArray& content, const QString& section, const QString& key);

// content with key in section set to value: the first entry of the key is
// replaced in place, a new one goes after the last line of its
// section that is not all profile white space, and a missing section is added at the end of the text. Lines added
// end as the text's first line does, or with LF when it has no line end yet.
QByteArray SetProfileValue(const QByteArray& content, const QString& section, const QString& key, const QString& value);

}  // namespace tavelin
