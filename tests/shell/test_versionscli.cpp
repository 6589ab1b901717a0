// vyxpages-cli versions, run as a user would, against a server on the loopback.
#include "shell/folders.h"
#include "support/cliprocess.h"
#include "support/httpserver.h"
#include "support/testenv.h"

#include <QFile>
#include <QTest>

using namespace vyx;
using vyx::test::CliRun;
using vyx::test::runCli;
using vyx::test::TestHome;
using vyx::test::TestHttpServer;

class TestVersionsCli : public QObject
{
    Q_OBJECT
private slots:
    void versions_data();
    void versions();
};

void TestVersionsCli::versions_data()
{
    QTest::addColumn<QByteArray>("statusLine");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("copy");
    const QByteArray served = "[Velmora]\nVyxPages=1.2.1\n";
    QTest::newRow("downloaded")
        << QByteArray("HTTP/1.1 200 OK") << 0
        << QStringList{"Versions file successfully update.",
                       "New VyxPages version available. Please download it form Velmora web site."}
        << served;
    QTest::newRow("not found: the lines all the same, status 1")
        << QByteArray("HTTP/1.1 404 Not Found") << 1
        << QStringList{"Problem to update versions info file. To update this file you must be "
                       "connected to internet.",
                       "VyxPages is updated."}
        << QByteArray("(missing)");
}

void TestVersionsCli::versions()
{
    QFETCH(QByteArray, statusLine);
    QFETCH(int, status);
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, copy);
    TestHome home;
    TestHttpServer server;
    TestHttpServer::Answer answer;
    answer.statusLine = statusLine;
    answer.body = "[Velmora]\nVyxPages=1.2.1\n";
    server.setAnswer(answer);
    test::writeVersionsHost(server.host());

    const CliRun run = runCli({"versions"});
    QCOMPARE(run.status, status);
    QCOMPARE(run.outLines(), lines);
    QCOMPARE(server.requests(), (QStringList{"HEAD /velmora.inf", "GET /velmora.inf"}));
    // The home folder is made where missing, and the copy lands in it.
    QFile file(foldersUnder(home.documentsDir()).versionsFile);
    QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)"), copy);
}

QTEST_MAIN(TestVersionsCli)
#include "test_versionscli.moc"
