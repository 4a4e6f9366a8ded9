#pragma once

#include <QString>

namespace tavelin {

// A settings file: "<base name in lower case>.ini" in a directory. A file whose
// name differs from that only in letter case is found and used, for reading and
// for writing alike, so there is never a second copy. The caller decides which
// directory holds the program's settings.
class ProfileFile {
public:
    ProfileFile(QString directory, QString baseName);

    // The value of key in section, or defaultValue when the file, the section
    // or the key is missing or the file cannot be read. Values longer than
    // 127 bytes come back cut to 127 bytes.
    QString ReadSetting(const QString& section, const QString& key, const QString& defaultValue) const;

    // Sets key in section to value, creating directory, file, section and key
    // as needed. The file is replaced as a whole or not at all, except that a
    // writable file in a directory that cannot be written is rewritten in
    // place. A failed write is silent and leaves the old file as it was.
    void WriteSetting(const QString& section, const QString& key, const QString& value) const;

    // The file's path: an existing file under any letter case, otherwise the
    // lower-case name that a first write creates. Looked up anew at every call.
    QString Path() const;

private:
    QString directory_;
    QString baseName_;
};

}  // namespace tavelin
