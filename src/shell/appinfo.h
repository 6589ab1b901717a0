// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace vyx {

inline const QString VERSION = QStringLiteral("1.2.0");
inline const QString PREFIX_VER = QStringLiteral("Ver.: ");
#if defined(Q_OS_WIN)
inline const QString SO = QStringLiteral(" Win 64bit");
#elif defined(Q_OS_MACOS)
inline const QString SO = QStringLiteral(" macOS 64bit");
#else
inline const QString SO = QStringLiteral(" Linux 64bit");
#endif

inline QString versionCaption()
{
    return PREFIX_VER + VERSION + SO;
}

} // namespace vyx
