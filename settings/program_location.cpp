#include "settings/program_location.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tavelin {

static QFileInfo Executable()
{
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    const QString real = exe.canonicalFilePath();
    return real.isEmpty() ? exe : QFileInfo(real);
}

QString ProgramDirectory()
{
    return Executable().absolutePath();
}

QString ProgramBaseName()
{
    return Executable().completeBaseName();
}

}  // namespace tavelin
