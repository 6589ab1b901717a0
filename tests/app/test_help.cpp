// SPDX-License-Identifier: GPL-3.0-or-later
// The help window (F1, the page menu) and the About box (help window, version label).
#include "app/aboutbox.h"
#include "app/helpwindow.h"
#include "editor/pageeditor.h"
#include "shell/appinfo.h"
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <functional>

using namespace vyx;
using namespace vyx::test;

namespace {

// Runs `open`, which shows the About box modally, and returns the box's text.
QString aboutTextAfter(const std::function<void()>& open)
{
    QString text;
    // The timer is queued before open() because the modal box keeps open() from returning. It
    // fires inside the box's own event loop, where the box can be read and closed.
    QTimer::singleShot(0, [&text] {
        auto* box = qobject_cast<AboutBox*>(QApplication::activeModalWidget());
        // If something else is modal, or nothing is, the text stays empty and the callers'
        // searches in it fail.
        if (!box)
            return;
        text = box->text();
        // Closing the box ends its event loop; without this open() would not return and the test
        // would hang.
        box->accept();
    });
    open();
    return text;
}

} // namespace

class TestHelp : public QObject
{
    Q_OBJECT
private slots:
    void f1ListsEveryKeyOfTheWindow();
    void pageMenuOpensTheHelp();
    void aboutTellsVersionLicenceAndFolders_data();
    void aboutTellsVersionLicenceAndFolders();
    void aboutTellsWhetherTheVersionsCheckRuns_data();
    void aboutTellsWhetherTheVersionsCheckRuns();
};

// Checks the help text against a fixed list of keys and against the shortcuts found on the live
// objects, so a shortcut added to the window without a line in the help fails here.
void TestHelp::f1ListsEveryKeyOfTheWindow()
{
    WindowFixture f;
    QVERIFY(f.start());
    QTest::keyClick(f.window.get(), Qt::Key_F1);
    QTRY_VERIFY(f.window->helpWindow() && f.window->helpWindow()->isVisible());
    const QString shown = f.window->helpWindow()->browser()->toPlainText();
    QVERIFY(shown.contains("Serial port access"));

    // Every key of the window, its tool windows and its menus, with words for
    // what it does.
    QStringList keys = {"F1",     "Ctrl+M", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y", "Ctrl+O", "Ctrl+S",
                        "Ctrl++", "Ctrl+-", "Ctrl+0", "Del",          "Ctrl+I", "Ctrl+C", "Ctrl+V"};
    // findChildren() searches a whole object tree, and the two menus are named as roots of their
    // own. A key found twice is harmless, since it is only looked up twice.
    const QList<const QObject*> roots = {f.window.get(), f.window->editor()->pageMenu(),
                                         f.window->editor()->itemMenu()};
    for (const QObject* root : roots) {
        for (const QShortcut* shortcut : root->findChildren<QShortcut*>()) {
            // A QShortcut has no visible label, so its whatsThis text is where it has to say what
            // it does.
            QVERIFY2(!shortcut->whatsThis().isEmpty(),
                     qPrintable(shortcut->key().toString() + " says nothing of what it does"));
            // The portable and the native spelling of a key can differ by platform; the native one
            // is what is looked up in the help.
            keys << shortcut->key().toString(QKeySequence::NativeText);
        }
        for (const QAction* action : root->findChildren<QAction*>()) {
            for (const QKeySequence& sequence : action->shortcuts())
                keys << sequence.toString(QKeySequence::NativeText);
        }
    }
    for (const QString& key : keys)
        QVERIFY2(shown.contains(key), qPrintable(key + " is not in the help"));
}

void TestHelp::pageMenuOpensTheHelp()
{
    WindowFixture f;
    QVERIFY(f.start());
    // The action is found by its object name, so renaming "helpAction" breaks this lookup even if
    // the menu entry still works.
    QAction* help = f.window->editor()->pageMenu()->findChild<QAction*>("helpAction");
    QVERIFY(help);
    help->trigger();
    // There is no waiting here, unlike after F1: the window has to be visible by the time
    // trigger() returns.
    QVERIFY(f.window->helpWindow() && f.window->helpWindow()->isVisible());
}

// "help" is a marker for the route through the help window, while "lbversion" is itself the name
// of the control that gets clicked.
void TestHelp::aboutTellsVersionLicenceAndFolders_data()
{
    QTest::addColumn<QString>("from");
    QTest::newRow("help window") << "help";
    QTest::newRow("version label") << "lbversion";
}

void TestHelp::aboutTellsVersionLicenceAndFolders()
{
    QFETCH(QString, from);
    WindowFixture f;
    QVERIFY(f.start());
    const QString text = aboutTextAfter([&] {
        if (from == "help") {
            // The help window is opened first because the About button is looked up inside it.
            f.window->showHelp();
            QTest::mouseClick(f.window->helpWindow()->findChild<QPushButton*>("aboutButton"),
                              Qt::LeftButton);
        } else {
            f.click(from);
        }
    });
    QVERIFY2(text.contains("VyxPages " + VERSION), qPrintable(text));
    // qVersion() gives the Qt version in use at run time, which can differ from the one the
    // program was built with.
    QVERIFY(text.contains(QString::fromLatin1(qVersion())));
    QVERIFY(text.contains("GPL-3.0-or-later"));
    // The folders, each a link the file manager opens.
    const QString settingsFolder = QFileInfo(Settings::defaultPath()).absolutePath();
    for (const QString& folder : {f.window->homeDir(), settingsFolder}) {
        QVERIFY2(text.contains(QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded)),
                 qPrintable(folder + " not linked in " + text));
    }
}

void TestHelp::aboutTellsWhetherTheVersionsCheckRuns_data()
{
    QTest::addColumn<QString>("checkVersions"); // [Application] CheckVersions; empty: none
    QTest::addColumn<QByteArray>("noNetwork");  // VYXPAGES_NO_NETWORK; empty: unset
    QTest::addColumn<QString>("told");
    QTest::newRow("by default") << "" << QByteArray() << "Versions check at start: on";
    // The expected text of both "off" rows includes the cause in brackets, so a check switched off
    // for the wrong reason fails too.
    QTest::newRow("CheckVersions=false")
        << "false" << QByteArray()
        << "Versions check at start: off (CheckVersions=false in the settings file).";
    QTest::newRow("VYXPAGES_NO_NETWORK=1")
        << "" << QByteArray("1") << "Versions check at start: off (VYXPAGES_NO_NETWORK is set).";
}

void TestHelp::aboutTellsWhetherTheVersionsCheckRuns()
{
    QFETCH(QString, checkVersions);
    QFETCH(QByteArray, noNetwork);
    QFETCH(QString, told);
    WindowFixture f;
    // Both switches are set before start(), since what they govern takes place when the window
    // starts.
    f.setQuietStart(checkVersions, noNetwork);
    QVERIFY(f.start());
    const QString text = aboutTextAfter([&] { f.click(QStringLiteral("lbversion")); });
    QVERIFY2(text.contains(told), qPrintable(text));
}

QTEST_MAIN(TestHelp)
#include "test_help.moc"
