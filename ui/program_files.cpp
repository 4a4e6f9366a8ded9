#include "ui/program_files.h"

#include "settings/program_location.h"

#include <QDir>
#include <QFileInfo>

namespace tavelin {

namespace {

// The XDG rule written out: QStandardPaths of Qt 6.4 would take a relative
// XDG_CONFIG_HOME, which the rule says to ignore. The folder and file names
// are spelled out rather than taken from the executable's name, so that a
// renamed executable still finds the user's settings.
ProfileFile UsersOwnSettings()
{
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(configHome))
        configHome = QDir::home().filePath(QStringLiteral(".config"));
    return ProfileFile(QDir(configHome).filePath(QStringLiteral("tavelin")), QStringLiteral("tavelin"));
}

}  // namespace

ProgramFiles ProgramFiles::ForProgram()
{
    return {ProgramDirectory(), ProgramBaseName()};
}

QString ProgramFiles::ColourTablePath() const
{
    return QDir(directory).filePath(QStringLiteral("color.txt"));
}

QString ProgramFiles::ReadmePath() const
{
    return QDir(directory).filePath(QStringLiteral("readme.txt"));
}

ProfileFile ProgramFiles::SettingsToLoad() const
{
    if (SettingsStayBesideProgram())
        return BesideProgram();
    const ProfileFile own = UsersOwnSettings();
    return QFileInfo::exists(own.Path()) ? own : BesideProgram();
}

ProfileFile ProgramFiles::SettingsToSave() const
{
    return SettingsStayBesideProgram() ? BesideProgram() : UsersOwnSettings();
}

ProfileFile ProgramFiles::BesideProgram() const
{
    return ProfileFile(directory, baseName);
}

bool ProgramFiles::SettingsStayBesideProgram() const
{
    if (QFileInfo(directory).isWritable())
        return true;
    const QFileInfo file(BesideProgram().Path());
    return file.exists() && file.isWritable();
}

}  // namespace tavelin
