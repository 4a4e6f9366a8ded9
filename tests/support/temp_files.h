#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>

namespace tavelin {

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write test file %s", qPrintable(path));
    file.write(bytes);
}

inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs work in a child process without root's rights, so that file
// permissions hold even when the tests run as root. Returns false if the
// child could not run work to its end.
bool RunUnprivileged(const std::function<void()>& work);

}  // namespace tavelin
