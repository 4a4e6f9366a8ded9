#include "settings/program_location.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tavelin {

static QFileInfo executable()
{
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    const QString real = exe.canonicalFilePath();
    return real.isEmpty() ? exe : QFileInfo(real);
}

QString ProgramDirectory()
{
    return executable().absolutePath();
}

QString ProgramBaseName()
{
    return executable().completeBaseName();
}

}  // namespace tavelin
