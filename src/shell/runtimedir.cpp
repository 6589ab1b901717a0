// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/runtimedir.h"

#include <QByteArray>
#include <QDir>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vyx {

#ifdef Q_OS_UNIX

namespace {

// What Qt accepts: a folder of this user's, not a link, that nobody else may enter.
bool isPrivateDir(const QByteArray& path)
{
    struct stat status
    {
    };
    return !path.isEmpty() && lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == getuid() && (status.st_mode & 0777) == 0700;
}

QByteArray makePrivateDir()
{
    const QByteArray tmp = QDir::tempPath().toLocal8Bit();
    const QByteArray usual = tmp + "/vyxpages-runtime-" + QByteArray::number(getuid());
    if (mkdir(usual.constData(), 0700) == 0 || isPrivateDir(usual))
        return usual;
    // Someone else holds that name: a fresh folder then.
    QByteArray fresh = tmp + "/vyxpages-runtime-XXXXXX";
    return mkdtemp(fresh.data()) ? fresh : QByteArray();
}

} // namespace

void ensurePrivateRuntimeDir()
{
    if (isPrivateDir(qgetenv("XDG_RUNTIME_DIR")))
        return;
    const QByteArray dir = makePrivateDir();
    if (isPrivateDir(dir))
        qputenv("XDG_RUNTIME_DIR", dir);
}

#else

void ensurePrivateRuntimeDir() {}

#endif

} // namespace vyx
