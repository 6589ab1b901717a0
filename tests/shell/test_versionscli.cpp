// SPDX-License-Identifier: GPL-3.0-or-later
// vyxpages-cli versions, run as a user would, against a server on the loopback.
#include "shell/folders.h"
#include "support/cliprocess.h"
#include "support/httpserver.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace vyx;
using vyx::test::CliRun;
using vyx::test::runCli;
using vyx::test::TestHome;
using vyx::test::TestHttpServer;

// Checks the versions command of vyxpages-cli from the outside: its exit status, both output
// streams, the requests it makes and the file it leaves on disk. versions_data() describes one
// situation per row, and versions() sets it up, runs the program once and compares. The old copy
// and the host setting are written before the run because the child process reads them from disk.
// The server shares the test's thread and answers while runCli() waits.
class TestVersionsCli : public QObject
{
    Q_OBJECT
private slots:
    void versions_data();
    void versions();
};

void TestVersionsCli::versions_data()
{
    QTest::addColumn<QByteArray>("statusLine"); // empty: nothing listens
    QTest::addColumn<QByteArray>("oldCopy");    // empty: none
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("error"); // the line on standard error; empty: none
    QTest::addColumn<QByteArray>("copy");
    // These bytes must equal the body versions() gives the server, since the downloaded row
    // compares the saved copy with them.
    const QByteArray served = "[Velmora]\nVyxPages=1.2.1\n";
    const QByteArray old = "[Velmora]\nVyxPages=1.2.0\n";
    const QString notUpdated = "Problem to update versions info file. To update this file you "
                               "must be connected to internet.";
    const QString notKnown =
        "The versions file could not be read; the newest version is not known.";
    QTest::newRow("downloaded")
        << QByteArray("HTTP/1.1 200 OK") << QByteArray() << 0
        << QStringList{"Versions file successfully update.",
                       "New VyxPages version available. Please download it form Velmora web site."}
        << "" << served;
    // The server sends its 1.2.1 body with the 404 as well. A copy still at 1.2.0 and the line
    // "VyxPages is updated." therefore show that the body of a failed answer was not taken.
    QTest::newRow("not found, the old copy read: the lines all the same, status 1")
        << QByteArray("HTTP/1.1 404 Not Found") << old << 1
        << QStringList{notUpdated, "VyxPages is updated."} << "" << old;
    QTest::newRow("not found and no copy: nothing known")
        << QByteArray("HTTP/1.1 404 Not Found") << QByteArray() << 1
        << QStringList{notUpdated, notKnown} << "vyxpages-cli versions: " + notKnown
        << QByteArray("(missing)");
    // The empty status line makes versions() point the program at a port without a listener, so
    // this row has no requests to compare.
    QTest::newRow("nothing reachable and no copy")
        << QByteArray() << QByteArray() << 1 << QStringList{notUpdated, notKnown}
        << "vyxpages-cli versions: " + notKnown << QByteArray("(missing)");
}

void TestVersionsCli::versions()
{
    QFETCH(QByteArray, statusLine);
    QFETCH(QByteArray, oldCopy);
    QFETCH(int, status);
    QFETCH(QStringList, lines);
    QFETCH(QString, error);
    QFETCH(QByteArray, copy);
    TestHome home;
    const QString copyPath = foldersUnder(home.documentsDir()).versionsFile;
    if (!oldCopy.isEmpty()) {
        // Made only for rows with an old copy; in the others the program has to cope without the
        // folder.
        QVERIFY(QDir().mkpath(QFileInfo(copyPath).path()));
        QFile file(copyPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Leaving the block closes the file and so flushes it before the child process starts.
        file.write(oldCopy);
    }
    TestHttpServer server;
    TestHttpServer::Answer answer;
    answer.statusLine = statusLine;
    answer.body = "[Velmora]\nVyxPages=1.2.1\n";
    server.setAnswer(answer);
    test::writeVersionsHost(statusLine.isEmpty() ? test::unusedHost() : server.host());

    const CliRun run = runCli({"versions"});
    QCOMPARE(run.status, status);
    QCOMPARE(run.outLines(), lines);
    QCOMPARE(run.errLines(), error.isEmpty() ? QStringList() : QStringList{error});
    if (!statusLine.isEmpty())
        QCOMPARE(server.requests(), (QStringList{"HEAD /velmora.inf", "GET /velmora.inf"}));
    // The home folder is made where missing, and the copy lands in it.
    QFile file(copyPath);
    // A file that cannot be opened reads as "(missing)", so those rows also fail if the program
    // leaves an empty file behind.
    QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)"), copy);
}

QTEST_MAIN(TestVersionsCli)
#include "test_versionscli.moc"
