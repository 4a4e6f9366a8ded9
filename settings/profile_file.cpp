#include "settings/profile_file.h"

#include "settings/profile_text.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace tavelin {

namespace {

constexpr qsizetype MaxValueBytes = 127;

QByteArray CutToLimit(QByteArray value)
{
    if (value.size() <= MaxValueBytes)
        return value;
    qsizetype cut = MaxValueBytes;
    // Never split a UTF-8 sequence: back off to the start of the cut character.
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80)
        --cut;
    value.truncate(cut);
    return value;
}

}  // namespace

ProfileFile::ProfileFile(QString directory, QString baseName)
    : directory_(std::move(directory)), baseName_(std::move(baseName))
{
}

QString ProfileFile::Path() const
{
    const QDir dir(directory_);
    const QString wanted = baseName_.toLower() + QStringLiteral(".ini");
    if (QFileInfo::exists(dir.filePath(wanted)))
        return dir.filePath(wanted);

    QStringList sameButCase;
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : entries) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            sameButCase.append(name);
    }
    if (sameButCase.isEmpty())
        return dir.filePath(wanted);
    // Several spellings can only come from outside the program; pick one
    // consistently so reads and writes meet the same file.
    return dir.filePath(*std::min_element(sameButCase.begin(), sameButCase.end()));
}

QString ProfileFile::ReadSetting(const QString& section, const QString& key, const QString& defaultValue) const
{
    QFile file(Path());
    if (!file.open(QIODevice::ReadOnly))
        return QString::fromUtf8(CutToLimit(defaultValue.toUtf8()));
    const std::optional<QByteArray> value = FindProfileValue(file.readAll(), section, key);
    return QString::fromUtf8(CutToLimit(value ? *value : defaultValue.toUtf8()));
}

void ProfileFile::WriteSetting(const QString& section, const QString& key, const QString& value) const
{
    const QString path = Path();
    QByteArray content;
    if (QFile existing(path); existing.exists()) {
        // Never replace a file we could not read: its other contents would be lost.
        if (!existing.open(QIODevice::ReadOnly))
            return;
        content = existing.readAll();
    }

    // The settings may live in a directory of their own that a first write creates.
    QDir().mkpath(directory_);
    QSaveFile file(path);
    // Where the directory is closed to us but the file is open, the file is
    // rewritten in place: losing the atomic replace beats never saving at all.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(SetProfileValue(content, section, key, value));
    file.commit();
}

}  // namespace tavelin
