// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/tsmain.h"
#include "scripteddialogs.h"
#include "support/httpserver.h"
#include "support/recordingmessages.h"
#include "support/testenv.h"

#include <QSettings>
#include <QTest>
#include <memory>

namespace vyx::test {

// A shown main window in a private home, with recorded messages and scripted
// file dialogs.
struct WindowFixture
{
    TestHome home;
    RecordingMessages messages;
    ScriptedDialogs dialogs;
    std::unique_ptr<TSMain> window;
    // Where the window fetches the versions file at start. By default nothing
    // listens there, so the check fails at once and never leaves the loopback.
    QString versionsHost = unusedHost();

    // Shows the window; unless told otherwise, also waits until the versions
    // check has logged its lines, so that they come before anything a test does.
    bool start(TSMain::DocumentsLocator documents = GetMyDocuments, bool waitForVersions = true)
    {
        writeVersionsHost(versionsHost);
        window = std::make_unique<TSMain>(messages, dialogs, Settings(), std::move(documents));
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        return !waitForVersions ||
               QTest::qWaitFor([this] { return !window->versionsCheckRunning(); }, 30000);
    }

    // The two switches of a quiet start, as a user sets them: the setting
    // [Application] CheckVersions (empty: left out) and VYXPAGES_NO_NETWORK
    // (empty: unset until the fixture ends).
    void setQuietStart(const QString& checkVersions, const QByteArray& noNetwork)
    {
        if (!checkVersions.isEmpty())
            QSettings(Settings::defaultPath(), QSettings::IniFormat)
                .setValue(QStringLiteral("Application/CheckVersions"), checkVersions);
        if (!noNetwork.isEmpty()) {
            qputenv("VYXPAGES_NO_NETWORK", noNetwork);
            m_noNetworkSet = true;
        }
    }

    ~WindowFixture()
    {
        if (m_noNetworkSet)
            qunsetenv("VYXPAGES_NO_NETWORK");
    }

    template <typename T> T* control(const QString& name) const
    {
        return window->findChild<T*>(name);
    }

    void click(const QString& name) const
    {
        QWidget* button = control<QWidget>(name);
        QVERIFY2(button, qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }

private:
    bool m_noNetworkSet = false;
};

} // namespace vyx::test
