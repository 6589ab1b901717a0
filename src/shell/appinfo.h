// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace vyx {

inline const QString VERSION = QStringLiteral("1.2.0");
#if defined(Q_OS_WIN)
inline const QString SO = QStringLiteral(" Win 64bit");
#elif defined(Q_OS_MACOS)
inline const QString SO = QStringLiteral(" macOS 64bit");
#else
inline const QString SO = QStringLiteral(" Linux 64bit");
#endif

// "Ver.: 1.2.0 Linux 64bit", in the language of the translation installed.
inline QString versionCaption()
{
    return QCoreApplication::translate("AppInfo", "Ver.: ") + VERSION + SO;
}

} // namespace vyx
