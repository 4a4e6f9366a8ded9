#include "ui/program_files.h"

#include "settings/program_location.h"

#include <QDir>

namespace tavelin {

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

ProfileFile ProgramFiles::Settings() const
{
    return ProfileFile(directory, baseName);
}

}  // namespace tavelin
