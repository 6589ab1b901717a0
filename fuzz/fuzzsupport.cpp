// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzzsupport.h"

#include <QGuiApplication>

namespace vyx::fuzz {

void startGuiApplication(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit Qt's own statics may still need it.
    static const QGuiApplication* application = new QGuiApplication(*argc, *argv);
    Q_UNUSED(application);
}

} // namespace vyx::fuzz
