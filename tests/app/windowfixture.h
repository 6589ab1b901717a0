#pragma once

#include "app/tsmain.h"
#include "scripteddialogs.h"
#include "support/recordingmessages.h"
#include "support/testenv.h"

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

    bool start(TSMain::DocumentsLocator documents = GetMyDocuments)
    {
        window = std::make_unique<TSMain>(messages, dialogs, Settings(), std::move(documents));
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }

    template<typename T>
    T* control(const QString& name) const
    {
        return window->findChild<T*>(name);
    }

    void click(const QString& name) const
    {
        QWidget* button = control<QWidget>(name);
        QVERIFY2(button, qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

} // namespace vyx::test
