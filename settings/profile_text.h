#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tavelin {

// The text of an INI-style profile file, worked on as raw bytes so that a
// rewrite leaves every line it does not touch exactly as it was. Section and
// key names match without regard to letter case; lines whose first non-blank
// character is ";" are comments.

// The value of key in section, with blanks around it removed, or nothing when
// the section or the key is not there. The first matching entry counts.
std::optional<QByteArray> FindProfileValue(const QByteArray& content,
                                           const QString& section, const QString& key);

// content with key in section set to value: an existing entry is rewritten in
// place, a new one goes after the last non-blank line of its section, and a
// missing section is added at the end of the text.
QByteArray SetProfileValue(const QByteArray& content, const QString& section,
                           const QString& key, const QString& value);

}  // namespace tavelin
