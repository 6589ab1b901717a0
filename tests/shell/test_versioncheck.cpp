// SPDX-License-Identifier: GPL-3.0-or-later
// The versions check against a real HTTP server on the loopback: the download,
// the copy on disk, the log lines and the progress caption.
#include "shell/appinfo.h"
#include "shell/folders.h"
#include "shell/httpdownload.h"
#include "shell/settings.h"
#include "shell/versioncheck.h"
#include "support/httpserver.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

using namespace vyx;
using vyx::test::readFileBytes;
using vyx::test::TestHome;
using vyx::test::TestHttpServer;
using vyx::test::writeFileBytes;
using Answer = TestHttpServer::Answer;

// Makes Answer storable in a QVariant, which addColumn<Answer>() and QFETCH need. The macro has to
// stand at global scope and before the first table that has an Answer column.
Q_DECLARE_METATYPE(TestHttpServer::Answer)

namespace {

// The copy that failing downloads must leave alone. Its 1.2.1 counts as newer than this program,
// and its firmware 1.3 differs from the 9.9 that most refused answers carry, so the reported
// firmware shows which file was read.
const QByteArray OldCopy = "[Velmora]\nVyxPages=1.2.1\nVyxFirmware=1.3\n";

// Fills only these three fields; the rest keep the defaults of Answer. Tests that write their own
// Content-Length or Transfer-Encoding header also turn contentLength off afterwards.
Answer answerWith(const QByteArray& statusLine, const QByteArray& body,
                  const QList<QByteArray>& headers = {})
{
    Answer answer;
    answer.statusLine = statusLine;
    answer.body = body;
    answer.headers = headers;
    return answer;
}

// A versions file padded with comment lines to exactly `size` bytes.
QByteArray paddedVersionsFile(const QByteArray& pages, qsizetype size)
{
    // The closing semicolon opens a comment line, so the padding that follows is not read as a
    // key.
    QByteArray text = "[Velmora]\nVyxPages=" + pages + "\n;";
    // One byte is kept back for the final newline. With pages "1.2.1" the text so far is 26 bytes,
    // so a size of 120 gives 93 dashes and the newline: 26 + 93 + 1 = 120. The size must be at
    // least 27 there, or the result comes out longer than asked.
    text += QByteArray(size - text.size() - 1, '-') + '\n';
    return text;
}

// What the finished signal carried. The defaults remain if the signal does not come, so callers
// test the return value of check() before they look in here.
struct CheckResult
{
    bool downloaded = false;
    QStringList lines;
    QString firmware;
};

} // namespace

// Tests the versions check from its small parsing functions up to whole runs against a local
// server. The plain functions are called directly with table rows. The whole runs put an old copy
// at m_copy or leave it out, set up one server answer and go through check(); then they compare
// the log lines, the firmware and the bytes on disk. Two tests drive HttpDownload on its own,
// because the progress caption is its signal. init() gives each row a new home folder, so no row
// sees the copy another one left.
class TestVersionCheck : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    // Qt Test pairs the slots by name: announcedLength_data() fills the table, then
    // announcedLength() runs once for each row. Rename the two together, or the test loses its
    // rows.
    void announcedLength_data();
    void announcedLength();
    void compareVersions_data();
    void compareVersions();
    void readVersionsFile_data();
    void readVersionsFile();
    void versionsAddress_data();
    void versionsAddress();
    void versionsHostSetting_data();
    void versionsHostSetting();
    void freshCopy_data();
    void freshCopy();
    void failedDownloadKeepsTheCopy_data();
    void failedDownloadKeepsTheCopy();
    void badHostSettingIsReported();
    void progressCountsHeaderBytes();
    void noContentLengthShowsNoProgress();
    void hostileAnswers_data();
    void hostileAnswers();
    void malformedAnswerKeepsTheCopy_data();
    void malformedAnswerKeepsTheCopy();
    void copyThatIsNoRegularFileIsKept_data();
    void copyThatIsNoRegularFileIsKept();
    void answerThatIsNoVersionsFileIsNotKept_data();
    void answerThatIsNoVersionsFileIsNotKept();

private:
    // True means only that the check ended in its own time after start() returned. Whether it
    // replaced the copy is in result.downloaded.
    bool check(const QString& host, CheckResult& result, int timeLimitMs);
    // Uses the time limit of HttpDownload itself. Any limit has to run out within the 30 seconds
    // check() waits, or a row that ends by the time-out fails for the wrong reason.
    bool check(const QString& host, CheckResult& result)
    {
        return check(host, result, HttpDownload::TIMEOUT_MS);
    }

    // Held by pointer so that init() can build a new home for each row and cleanup() can drop it
    // again.
    std::unique_ptr<TestHome> m_home;
    // Where the versions file belongs in the current home. init() sets the path only; a test that
    // wants an old copy writes it.
    QString m_copy;
};

// Qt Test calls this before each test function, and before each row of those that have a table.
void TestVersionCheck::init()
{
    m_home = std::make_unique<TestHome>();
    const AppFolders folders = foldersUnder(m_home->documentsDir());
    // Only the folder is created. The rows without an old copy depend on m_copy not existing at
    // this point.
    QVERIFY(QDir().mkpath(folders.HomeDir));
    m_copy = folders.versionsFile;
}

// Runs after each row, also after a failed one, so the next init() starts with no home in place.
void TestVersionCheck::cleanup()
{
    m_home.reset();
}

// Runs one check to its end in the event loop. The VersionCheck is local, so it and its
// connections are gone before the caller looks at the result.
bool TestVersionCheck::check(const QString& host, CheckResult& result, int timeLimitMs)
{
    VersionCheck versionCheck(host, m_copy);
    versionCheck.setTimeLimit(timeLimitMs);
    // Connected before start() so that the signal cannot be missed. The lambda runs inside the
    // emission, so result is filled by the time the wait below returns.
    QObject::connect(&versionCheck, &VersionCheck::finished,
                     [&](bool downloaded, const QStringList& lines, const QString& firmware) {
                         result = {downloaded, lines, firmware};
                     });
    // Created after the connection above and before start(): its count shows whether the signal
    // came too early, and its wait() runs the event loop.
    QSignalSpy finished(&versionCheck, &VersionCheck::finished);
    versionCheck.start();
    // The check never ends inside start(): the caller is never held up.
    if (finished.count() != 0 || !versionCheck.isRunning())
        return false;
    // The check must also have stopped counting as running by the time it reports the end.
    return finished.wait(30000) && !versionCheck.isRunning();
}

// announcedLength() is lenient: the last matching line decides, even when its value is no number,
// and 0 stands for no usable length. Refusing contradictory lengths is a separate matter, tested
// in malformedAnswerKeepsTheCopy().
void TestVersionCheck::announcedLength_data()
{
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<int>("length");
    QTest::newRow("none") << QList<QByteArray>{"Content-Type: text/plain"} << 0;
    QTest::newRow("usual spelling") << QList<QByteArray>{"Content-Length: 120"} << 120;
    QTest::newRow("lower case, no blank") << QList<QByteArray>{"content-length:120"} << 120;
    QTest::newRow("mixed case, blanks") << QList<QByteArray>{"cONTENT-lENGTH: \t 120"} << 120;
    QTest::newRow("later line replaces")
        << QList<QByteArray>{"Content-Length: 120", "Date: x", "Content-Length: 130"} << 130;
    QTest::newRow("later non-number replaces with 0")
        << QList<QByteArray>{"Content-Length: 120", "Content-Length: many"} << 0;
    QTest::newRow("not a number") << QList<QByteArray>{"Content-Length: 12a"} << 0;
    // 99999999999 is above 2147483647, the largest int, and must give 0 rather than a wrapped
    // number.
    QTest::newRow("beyond 32 bits") << QList<QByteArray>{"Content-Length: 99999999999"} << 0;
    // The name is searched for within the line, so a longer header name that ends in it counts
    // too.
    QTest::newRow("any line containing the name") << QList<QByteArray>{"X-Content-Length: 7"} << 7;
}

void TestVersionCheck::announcedLength()
{
    QFETCH(QList<QByteArray>, lines);
    QFETCH(int, length);
    // The qualifier is needed: inside the class the plain name means the test slot, which hides
    // the function under test. The same holds for compareVersions() and readVersionsFile() below.
    QCOMPARE(vyx::announcedLength(lines), length);
}

// The order is 1, 0 or -1. Parts compare as numbers, so 1.10.0 is above 1.2.0 because 10 > 2,
// although as text it would come first.
void TestVersionCheck::compareVersions_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order"); // of a against b
    QTest::newRow("numbers, not text") << "1.10.0"
                                       << "1.2.0" << 1;
    QTest::newRow("equal") << "1.2.0"
                           << "1.2.0" << 0;
    QTest::newRow("missing part is 0") << "1.2"
                                       << "1.2.0" << 0;
    QTest::newRow("missing part below 1") << "1.2"
                                          << "1.2.1" << -1;
    QTest::newRow("leading zeros") << "1.02.0"
                                   << "1.2.0" << 0;
    // The second part does not fit a 64-bit integer. A conversion that failed or wrapped could
    // make it look smaller than 2.
    QTest::newRow("longer than 64 bits") << "1.99999999999999999999999"
                                         << "1.2" << 1;
    // With a part that is no number the order is that of the text: 'x' comes after '0', so 1.2.x
    // is the higher one.
    QTest::newRow("not a number: text order") << "1.2.x"
                                              << "1.2.0" << 1;
    QTest::newRow("not a number: text order, both") << "1.2.0b"
                                                    << "1.2.0a" << 1;
    QTest::newRow("empty before anything") << ""
                                           << "1.0" << -1;
}

void TestVersionCheck::compareVersions()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    QCOMPARE(vyx::compareVersions(a, b), order);
    // Swapping the arguments must turn the sign round, so each row covers both directions; equal
    // versions give 0 both ways.
    QCOMPARE(vyx::compareVersions(b, a), -order);
}

// The read column tells a file that was read but names nothing from one that was not read at all.
// Both leave the two values empty.
void TestVersionCheck::readVersionsFile_data()
{
    QTest::addColumn<QByteArray>("text"); // "(none)": no file
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("pages");
    QTest::addColumn<QString>("firmware");
    QTest::newRow("both keys") << QByteArray(OldCopy) << true << "1.2.1"
                               << "1.3";
    QTest::newRow("no file") << QByteArray("(none)") << false << ""
                             << "";
    QTest::newRow("no firmware key") << QByteArray("[Velmora]\nVyxPages=1.2.0\n") << true << "1.2.0"
                                     << "";
    // A file edited on another system must still work: the byte order mark, the CR before each LF,
    // blanks around names and values, and letter case make no difference.
    QTest::newRow("CR LF, BOM, blanks, other letter case")
        << QByteArray("\xEF\xBB\xBF[velmora]\r\n  vyxpages = 1.3.0 \r\nVYXFIRMWARE=2.0\r\n") << true
        << "1.3.0"
        << "2.0";
    // VyxPages stands here three times, but in another section, behind a semicolon and in the
    // section after. None of them counts, so the value stays empty while the firmware is found.
    QTest::newRow("other sections and comments ignored")
        << QByteArray("[Other]\nVyxPages=9\n[Velmora]\n;VyxPages=8\nVyxFirmware=1.4\n[Next]\n"
                      "VyxPages=7\n")
        << true << ""
        << "1.4";
    // Of two equal keys the first one wins, and "1,2" stays one string instead of being split into
    // a list at the comma.
    QTest::newRow("first value counts, commas kept")
        << QByteArray("[Velmora]\nVyxPages=1,2\nVyxPages=3\n") << true << "1,2"
        << "";
    // The length is given because the text holds a zero byte, where a plain C string would end: 6
    // + 1 + 1 + 7 = 15 bytes. Such a file counts as read, only without values.
    QTest::newRow("not an INI file") << QByteArray("<html>\x00\xff</html>", 15) << true << ""
                                     << "";
    // 65536 bytes is the largest file accepted, the same limit as for a download, so any copy the
    // check has written can be read back.
    QTest::newRow("64 KiB, as large as a download")
        << paddedVersionsFile("1.2.1", 64 * 1024) << true << "1.2.1"
        << "";
    // Larger than any download writes: not a copy of ours, and not read whole.
    QTest::newRow("a byte over 64 KiB") << paddedVersionsFile("1.2.1", 64 * 1024 + 1) << false << ""
                                        << "";
}

void TestVersionCheck::readVersionsFile()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, read);
    QFETCH(QString, pages);
    QFETCH(QString, firmware);
    // The marker is needed because an empty text would mean an existing, empty file, which is
    // another case than no file.
    if (text != "(none)")
        writeFileBytes(m_copy, text);
    const VersionsFile versions = vyx::readVersionsFile(m_copy);
    QCOMPARE(versions.read, read);
    QCOMPARE(versions.VyxPages, pages);
    QCOMPARE(versions.VyxFirmware, firmware);
}

// The setting may hold a host and a port, nothing else. Anything that would change another part of
// the address, such as a path, a query or a user name, is refused.
void TestVersionCheck::versionsAddress_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("address"); // empty: refused
    QTest::newRow("default") << DEFAULT_VERSIONS_HOST << "http://www.velmora.com/velmora.inf";
    QTest::newRow("address and port") << "127.0.0.1:8080"
                                      << "http://127.0.0.1:8080/velmora.inf";
    QTest::newRow("IPv6") << "[::1]:81"
                          << "http://[::1]:81/velmora.inf";
    QTest::newRow("a path") << "mirror.example/files"
                            << "";
    QTest::newRow("a query") << "mirror.example?x=1"
                             << "";
    QTest::newRow("user") << "me@mirror.example"
                          << "";
    QTest::newRow("bad port") << "mirror.example:http"
                              << "";
    QTest::newRow("blank inside") << "mirror example"
                                  << "";
}

void TestVersionCheck::versionsAddress()
{
    QFETCH(QString, host);
    QFETCH(QString, address);
    // A refused host gives an empty URL, whose text is the empty string in the table.
    // badHostSettingIsReported() shows what the check makes of that.
    QCOMPARE(VERSIONINFOURL(host).toString(), address);
}

// A missing file and an empty value both mean the default host. Blanks around a stored name are
// dropped.
void TestVersionCheck::versionsHostSetting_data()
{
    QTest::addColumn<QString>("stored"); // "(none)": no settings file
    QTest::addColumn<QString>("host");
    QTest::newRow("no settings file") << "(none)" << DEFAULT_VERSIONS_HOST;
    QTest::newRow("empty value") << "" << DEFAULT_VERSIONS_HOST;
    QTest::newRow("a mirror") << " mirror.example:8080 "
                              << "mirror.example:8080";
}

void TestVersionCheck::versionsHostSetting()
{
    QFETCH(QString, stored);
    QFETCH(QString, host);
    if (stored != "(none)")
        test::writeVersionsHost(stored);
    // The Settings object is made only now, after the file is in place, and merely reading through
    // it must not create that file.
    QCOMPARE(Settings().versionsHost(), host);
    // The default is never written.
    QCOMPARE(QFile::exists(Settings::defaultPath()), stored != "(none)");
}

// Rows whose answer must be accepted and stored. The version line follows from comparing VyxPages
// with this program's version, 1.2.0.
void TestVersionCheck::freshCopy_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("versionLine");
    QTest::addColumn<QString>("firmware");
    const QByteArray ok = "HTTP/1.1 200 OK";
    QTest::newRow("1.2.1 is newer")
        << answerWith(ok, "[Velmora]\r\nVyxPages=1.2.1\r\nVyxFirmware=1.3\r\n")
        << NEW_VERSION_AVAILABLE << "1.3";
    QTest::newRow("1.2.0 is this one")
        << answerWith(ok, "[Velmora]\nVyxPages=1.2.0\nVyxFirmware=1.3\n") << VERSION_IS_CURRENT
        << "1.3";
    QTest::newRow("1.1.9 is older")
        << answerWith(ok, "[Velmora]\nVyxPages=1.1.9\n") << VERSION_IS_CURRENT << "";
    QTest::newRow("1.10.0 is newer than 1.2.0")
        << answerWith(ok, "[Velmora]\nVyxPages=1.10.0\n") << NEW_VERSION_AVAILABLE << "";
    QTest::newRow("1.2 is 1.2.0") << answerWith(ok, "[Velmora]\nVyxPages=1.2\n")
                                  << VERSION_IS_CURRENT << "";
    QTest::newRow("a part that is not a number, as text")
        << answerWith(ok, "[Velmora]\nVyxPages=1.2.x\n") << NEW_VERSION_AVAILABLE << "";
    QTest::newRow("no firmware key")
        << answerWith(ok, "[Velmora]\nVyxPages=1.2.1\n") << NEW_VERSION_AVAILABLE << "";
    // The upper limit itself is still accepted; one byte more is a row in
    // failedDownloadKeepsTheCopy_data().
    QTest::newRow("64 KiB exactly")
        << answerWith(ok, paddedVersionsFile("1.2.1", 64 * 1024)) << NEW_VERSION_AVAILABLE << "";
    // Every row before this one has status 200. 299 ends the accepted range; its neighbour 300 is
    // among the failing rows.
    QTest::newRow("last accepted status")
        << answerWith("HTTP/1.1 299 Custom", "[Velmora]\nVyxPages=1.2.1\n") << NEW_VERSION_AVAILABLE
        << "";
    // A wait of 1.5 seconds before the answer must not be taken for a server that does not answer.
    Answer slow = answerWith(ok, "[Velmora]\nVyxPages=1.2.1\n");
    slow.delayMs = 1500;
    QTest::newRow("slow answer within the time-out") << slow << NEW_VERSION_AVAILABLE << "";
}

void TestVersionCheck::freshCopy()
{
    QFETCH(Answer, answer);
    QFETCH(QString, versionLine);
    QFETCH(QString, firmware);
    // The old copy names versions lower than any answer does. If it were still read, the firmware
    // would be 0.1; the rows without a firmware key expect an empty string, so the file must be
    // replaced and not merged.
    writeFileBytes(m_copy, "[Velmora]\nVyxPages=0.1\nVyxFirmware=0.1\n");
    TestHttpServer server;
    server.setAnswer(answer);

    CheckResult result;
    QVERIFY(check(server.host(), result));
    QVERIFY(result.downloaded);
    QCOMPARE(result.lines, (QStringList{VERSIONS_UPDATED, versionLine}));
    QCOMPARE(result.firmware, firmware);
    // The copy is the body byte for byte, with its CR LF line ends where it has them.
    QCOMPARE(readFileBytes(m_copy), answer.body);
    // One check makes exactly two requests, HEAD first and then GET, for the same file.
    QCOMPARE(server.requests(), (QStringList{"HEAD /velmora.inf", "GET /velmora.inf"}));
    // All the check tells the server; the README says so to the user.
    const QStringList headers{"Host: " + server.host(), "User-Agent: VyxPages/" + VERSION,
                              "Connection: close"};
    // Compares the whole lists, so an additional header or another order fails as well. Whoever
    // adds a header has to change this test and the README.
    QCOMPARE(server.requestHeaders(), (QList<QStringList>{headers, headers}));
}

// Rows whose answer must not replace the copy. Both 9.9.9 and the 1.2.1 of OldCopy are newer than
// this program, so the version line cannot tell them apart; the firmware, 9.9 against 1.3, and the
// bytes on disk can.
void TestVersionCheck::failedDownloadKeepsTheCopy_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("serverListens");
    QTest::addColumn<QByteArray>("oldCopy"); // empty: none
    const QByteArray newer = "[Velmora]\nVyxPages=9.9.9\nVyxFirmware=9.9\n";
    Answer silent;
    silent.silent = true;
    // Announces 500 bytes, but the body has only 41 before the connection closes. Its
    // contentLength is off so that the header given here is the only one.
    Answer cut = answerWith("HTTP/1.1 200 OK", newer, {"Content-Length: 500"});
    cut.contentLength = false;

    QTest::newRow("404") << answerWith("HTTP/1.1 404 Not Found", newer) << true << OldCopy;
    QTest::newRow("404, no copy at all")
        << answerWith("HTTP/1.1 404 Not Found", newer) << true << QByteArray();
    // MIRROR is a placeholder. The address of the second server is known only once it runs, so the
    // test puts it in.
    QTest::newRow("301 with a body")
        << answerWith("HTTP/1.1 301 Moved Permanently", newer, {"Location: MIRROR"}) << true
        << OldCopy;
    QTest::newRow("302 with a body")
        << answerWith("HTTP/1.1 302 Found", newer, {"Location: MIRROR"}) << true << OldCopy;
    QTest::newRow("first status past the range")
        << answerWith("HTTP/1.1 300 Multiple Choices", newer) << true << OldCopy;
    // The answer is not used here; the test takes a host on which nothing listens.
    QTest::newRow("no server") << Answer() << false << OldCopy;
    QTest::newRow("no server, no copy at all") << Answer() << false << QByteArray();
    QTest::newRow("body over 64 KiB")
        << answerWith("HTTP/1.1 200 OK", paddedVersionsFile("9.9.9", 64 * 1024 + 1)) << true
        << OldCopy;
    QTest::newRow("connection lost half-way") << cut << true << OldCopy;
    // Runs with the normal time limit, so this row lasts as long as that limit.
    QTest::newRow("never answers: time-out") << silent << true << OldCopy;
}

void TestVersionCheck::failedDownloadKeepsTheCopy()
{
    QFETCH(Answer, answer);
    QFETCH(bool, serverListens);
    QFETCH(QByteArray, oldCopy);
    if (!oldCopy.isEmpty())
        writeFileBytes(m_copy, oldCopy);
    // A redirect points at a server with a good file, which must not be fetched.
    TestHttpServer mirror;
    mirror.serve("[Velmora]\nVyxPages=9.9.9\n");
    // Changes only this row's fetched copy of the answer. The address is complete, so a client
    // that followed redirects would really reach the mirror.
    for (QByteArray& header : answer.headers)
        header.replace("MIRROR", VERSIONINFOURL(mirror.host()).toEncoded());
    TestHttpServer server;
    server.setAnswer(answer);
    const QString host = serverListens ? server.host() : test::unusedHost();

    CheckResult result;
    QVERIFY(check(host, result));
    QVERIFY(!result.downloaded);
    // The old copy is still read; without one, nothing is claimed.
    QCOMPARE(result.lines,
             (QStringList{VERSIONS_NOT_UPDATED,
                          oldCopy.isEmpty() ? VERSIONS_NOT_KNOWN : NEW_VERSION_AVAILABLE}));
    QCOMPARE(result.firmware, oldCopy.isEmpty() ? QString() : QStringLiteral("1.3"));
    // Not a single request, not even a HEAD, may reach the mirror.
    QVERIFY(mirror.requests().isEmpty());
    if (oldCopy.isEmpty())
        QVERIFY(!QFile::exists(m_copy));
    else
        QCOMPARE(readFileBytes(m_copy), oldCopy);
    // No leftover of a half-written copy.
    QCOMPARE(QDir(QFileInfo(m_copy).absolutePath()).entryList(QDir::Files),
             oldCopy.isEmpty() ? QStringList() : QStringList{"velmora.inf"});
}

// A host that gives no address still makes a complete check: the signal comes after start() has
// returned, the setting is named first in the log, and the old copy is read as after any failed
// download.
void TestVersionCheck::badHostSettingIsReported()
{
    writeFileBytes(m_copy, OldCopy);
    CheckResult result;
    QVERIFY(check(QStringLiteral("mirror.example/files"), result));
    QVERIFY(!result.downloaded);
    QCOMPARE(result.lines,
             (QStringList{"The VersionsHost setting \"mirror.example/files\" is not a host name.",
                          VERSIONS_NOT_UPDATED, NEW_VERSION_AVAILABLE}));
    QCOMPARE(result.firmware, QStringLiteral("1.3"));
}

// The bytes of the GET answer's head count towards the progress, while the total is only the
// announced body. So 40/120 shows 33%, 60/120 shows 50%, and at the end (40 + 120)/120 shows 133%.
void TestVersionCheck::progressCountsHeaderBytes()
{
    // The answer to GET: a 40-byte head, then 120 body bytes, held after 60 bytes.
    const QByteArray head = "HTTP/1.1 200 OK\r\ncontent-LENGTH: 120\r\n\r\n";
    // Guards the numbers below: 17 bytes of status line, 21 of header and 2 for the empty line.
    // Another header in the answer would shift all the percentages.
    QCOMPARE(head.size(), 40);
    Answer answer =
        answerWith("HTTP/1.1 200 OK", paddedVersionsFile("1.2.1", 120), {"content-LENGTH: 120"});
    // The length header is already in the list, in an odd spelling. A second one would make the
    // head longer than 40 bytes.
    answer.contentLength = false;
    answer.holdAfter = 60;
    TestHttpServer server;
    server.setAnswer(answer);

    HttpDownload download;
    QStringList captions;
    connect(&download, &HttpDownload::progressChanged,
            [&](const QString& caption) { captions << caption; });
    QSignalSpy finished(&download, &HttpDownload::finished);
    download.DownloadHTTP(VERSIONINFOURL(server.host()), m_copy);

    // Keeps the event loop running until the held part has arrived: the 40 bytes of the head and
    // the first 20 of the body. The HEAD request made before is not in this count.
    QTRY_COMPARE_WITH_TIMEOUT(download.currentBytes(), 60, 15000);
    QCOMPARE(download.totalBytes(), 120);
    QCOMPARE(captions.first(), QStringLiteral("Download in progress 33%")); // the head alone
    QCOMPARE(captions.last(), QStringLiteral("Download in progress 50%"));
    // The download has to be waiting here. Otherwise the captions above would not show a state
    // half-way.
    QVERIFY(finished.isEmpty());

    server.release();
    QVERIFY(finished.wait(15000));
    QCOMPARE(finished.first().first().toBool(), true);
    // 160 counted bytes of 120 announced; the caption is cleared at the end.
    QCOMPARE(captions.mid(captions.size() - 2),
             (QStringList{"Download in progress 133%", QString()}));
    QCOMPARE(readFileBytes(m_copy), answer.body);
}

// Without an announced length there is nothing to divide by, so no caption is sent, not even the
// empty one at the end. The body then ends where the connection closes, and that counts as
// complete.
void TestVersionCheck::noContentLengthShowsNoProgress()
{
    Answer answer = answerWith("HTTP/1.1 200 OK", "[Velmora]\nVyxPages=1.2.1\n");
    answer.contentLength = false;
    TestHttpServer server;
    server.setAnswer(answer);

    HttpDownload download;
    QSignalSpy captions(&download, &HttpDownload::progressChanged);
    QSignalSpy finished(&download, &HttpDownload::finished);
    download.DownloadHTTP(VERSIONINFOURL(server.host()), m_copy);
    QVERIFY(finished.wait(15000));
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(download.totalBytes(), 0);
    QCOMPARE(captions.count(), 0);
    QCOMPARE(readFileBytes(m_copy), answer.body);
}

// Each row has to end by itself: through the size cap, the close of the connection or the time
// limit. Rows that only the time limit can end get a short one, to keep the test quick.
void TestVersionCheck::hostileAnswers_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("timeLimitMs"); // shortened where the case ends by the time-out
    QTest::addColumn<bool>("updated");
    QTest::addColumn<qint64>("maxBytesSent"); // what the server got out before the client stopped
    const QByteArray newer = "[Velmora]\nVyxPages=9.9.9\nVyxFirmware=9.9\n";
    const QByteArray ok = "HTTP/1.1 200 OK";
    const int shortLimit = 2000;
    const qint64 small = 64 * 1024;
    // An endless answer read to the end of the time-out would reach gigabytes.
    const qint64 bounded = 16 * 1024 * 1024;

    // A 1xx answer only announces the real one. It must be skipped, and the 200 after it decides.
    Answer earlyHints = answerWith(ok, newer);
    earlyHints.interim = "HTTP/1.1 103 Early Hints\r\nLink: </style.css>; rel=preload\r\n\r\n";
    QTest::newRow("103 Early Hints, then 200")
        << earlyHints << HttpDownload::TIMEOUT_MS << true << small;
    // Here no final answer follows, so the 103 must not be taken for the result.
    Answer onlyHints = answerWith("HTTP/1.1 103 Early Hints", QByteArray());
    onlyHints.contentLength = false;
    QTest::newRow("103 Early Hints only, then the close")
        << onlyHints << HttpDownload::TIMEOUT_MS << false << small;
    Answer continued = answerWith(ok, newer);
    continued.interim = "HTTP/1.1 100 Continue\r\n\r\n";
    QTest::newRow("100 Continue, then 200")
        << continued << HttpDownload::TIMEOUT_MS << true << small;
    // An empty body is a failed download. The log then has no VERSIONS_ANSWER_REFUSED line, unlike
    // a body with the wrong content.
    QTest::newRow("200 with an empty body")
        << answerWith(ok, QByteArray()) << HttpDownload::TIMEOUT_MS << false << small;

    Answer chunks = answerWith(ok, QByteArray(), {"Transfer-Encoding: chunked"});
    chunks.contentLength = false;
    chunks.endless = TestHttpServer::Endless::Chunks;
    QTest::newRow("chunked without end") << chunks << HttpDownload::TIMEOUT_MS << false << bounded;
    // Without the Transfer-Encoding header the same endless bytes are plain body, which only the
    // size cap can stop.
    Answer endlessBody = answerWith(ok, QByteArray());
    endlessBody.contentLength = false;
    endlessBody.endless = TestHttpServer::Endless::Chunks;
    QTest::newRow("endless body, no Content-Length")
        << endlessBody << HttpDownload::TIMEOUT_MS << false << bounded;
    // The row above has already stored its own copy, so changing the variable does not affect it.
    endlessBody.headers = {"Content-Length: 1000000000"};
    QTest::newRow("endless body, Content-Length 1 GB")
        << endlessBody << HttpDownload::TIMEOUT_MS << false << bounded;
    // After a first chunk, a sum of sizes near 2^63 would overflow.
    Answer hugeChunk = chunks;
    // The first chunk brings one byte, "[". The next size is 2^63 - 1, and 1 + (2^63 - 1) no
    // longer fits a signed 64-bit number, so a cap tested on the plain sum would be passed.
    hugeChunk.body = "1\r\n[\r\n7fffffffffffffff\r\n";
    QTest::newRow("chunk size near 2^63")
        << hugeChunk << HttpDownload::TIMEOUT_MS << false << bounded;
    // The head never ends, so no body begins and the cap on the body cannot help; the time limit
    // does.
    Answer headerLines = answerWith(ok, QByteArray());
    headerLines.endless = TestHttpServer::Endless::HeaderLines;
    QTest::newRow("endless header lines") << headerLines << shortLimit << false << bounded;

    // 41 of 500 announced bytes arrive and then nothing more. As the connection stays open, only
    // the time limit ends the wait.
    Answer lying = answerWith(ok, newer, {"Content-Length: 500"});
    lying.contentLength = false;
    lying.keepOpen = true;
    QTest::newRow("Content-Length larger than the body, left open")
        << lying << shortLimit << false << small;
    // The same answer with the connection closed ends at once, so the normal limit will do. The
    // missing bytes still make it a failure, although the part received is a whole versions file.
    Answer cut = lying;
    cut.keepOpen = false;
    QTest::newRow("closed mid-body") << cut << HttpDownload::TIMEOUT_MS << false << small;
    // The 41 body bytes alone would take about 41 seconds. The limit of 2 seconds must cover the
    // whole download: a timer started again by each byte would not run out with a byte coming
    // every second.
    Answer drip = answerWith(ok, newer);
    drip.dripMs = 1000;
    QTest::newRow("one byte a second") << drip << shortLimit << false << small;
}

// Peak resident memory of this process so far, in bytes.
static qint64 peakMemory()
{
    // A Linux file. Where it cannot be opened, both readings are 0 and the growth measured by the
    // test is 0 as well.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // Cuts off the six characters of the name and takes the first word as the number of KiB:
        // "VmHWM: 20480 kB" gives 20480 * 1024 = 20971520 bytes.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

void TestVersionCheck::hostileAnswers()
{
    QFETCH(Answer, answer);
    QFETCH(int, timeLimitMs);
    QFETCH(bool, updated);
    QFETCH(qint64, maxBytesSent);
    writeFileBytes(m_copy, OldCopy);
    TestHttpServer server;
    server.setAnswer(answer);
    // The peak only rises during the life of the process. The difference therefore shows what this
    // row adds above all the rows before it, not what it uses in total.
    const qint64 peakBefore = peakMemory();

    CheckResult result;
    QVERIFY(check(server.host(), result, timeLimitMs));
    QCOMPARE(result.downloaded, updated);
    QCOMPARE(result.lines, (QStringList{updated ? VERSIONS_UPDATED : VERSIONS_NOT_UPDATED,
                                        NEW_VERSION_AVAILABLE}));
    QCOMPARE(readFileBytes(m_copy), updated ? answer.body : OldCopy);
    // This tells the two files apart, since the version line is the same for 9.9.9 and for 1.2.1.
    QCOMPARE(result.firmware, updated ? QStringLiteral("9.9") : QStringLiteral("1.3"));
    QVERIFY2(server.bytesSent() <= maxBytesSent, qPrintable(QString::number(server.bytesSent())));
    // The body is capped at 64 KiB; the network's buffer must be too.
    const qint64 growth = peakMemory() - peakBefore;
    QVERIFY2(growth < 64 * 1024 * 1024, qPrintable(QString::number(growth)));
}

// The fault text becomes part of a log line that is compared word for word, so a changed message
// in the download has to be changed here too.
void TestVersionCheck::malformedAnswerKeepsTheCopy_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("fault");
    const QByteArray newer = "[Velmora]\nVyxPages=9.9.9\nVyxFirmware=9.9\n";
    // The body has 41 bytes: "41" as a Content-Length, "29" as a chunk size. Apart from the fault
    // named in its row, an answer carries a good body, so only that fault can be the reason for
    // refusing it.
    const QByteArray size = QByteArray::number(newer.size());
    const QByteArray hexSize = QByteArray::number(newer.size(), 16);
    const QByteArray chunks = hexSize + "\r\n" + newer + "\r\n0\r\n\r\n";
    const QByteArray ok = "HTTP/1.1 200 OK";
    // The answer's own framing headers only.
    const auto framed = [&](const QList<QByteArray>& headers, const QByteArray& body) {
        Answer answer = answerWith(ok, body, headers);
        answer.contentLength = false;
        return answer;
    };

    const QString conflicting = QStringLiteral("conflicting Content-Length headers");
    QTest::newRow("two different Content-Length headers")
        << framed({"Content-Length: 5", "Content-Length: " + size}, newer) << conflicting;
    // A list in one header is treated like two headers: 41 and 5 contradict each other.
    QTest::newRow("a list of different lengths")
        << framed({"Content-Length: " + size + ", 5"}, newer) << conflicting;
    QTest::newRow("a length that is not a number")
        << framed({"Content-Length: 4x"}, newer)
        << QStringLiteral("a Content-Length header that is not a number");
    const QString notChunked = QStringLiteral("a Transfer-Encoding other than chunked");
    // Even "gzip, chunked", which ends in chunked, is refused, and so is chunked given twice.
    for (const QByteArray coding : {"gzip, chunked", "identity", "chunked, chunked"}) {
        QTest::addRow("Transfer-Encoding %s", coding.constData())
            << framed({"Transfer-Encoding: " + coding}, chunks) << notChunked;
    }
    // Two header lines of the same name count as one list, here "chunked, chunked", whatever their
    // letter case.
    QTest::newRow("Transfer-Encoding chunked on two lines")
        << framed({"Transfer-Encoding: chunked", "transfer-encoding: chunked"}, chunks)
        << notChunked;
    QTest::newRow("Transfer-Encoding and Content-Length")
        << framed({"Transfer-Encoding: chunked", "Content-Length: " + size}, chunks)
        << QStringLiteral("both Transfer-Encoding and Content-Length headers");
    // A header line that begins with a blank or a tab would continue the line before it.
    const QString folded = QStringLiteral("a header line is continued on a folded line");
    QTest::newRow("folded header line, blank")
        << answerWith(ok, newer, {"X-Note: one", " two"}) << folded;
    QTest::newRow("folded header line, tab")
        << answerWith(ok, newer, {"X-Note: one", "\ttwo"}) << folded;
    // 15 zeros before "29" make 17 digits. The value is still 41, so the number of digits alone is
    // the fault; 16 hex digits already fill 64 bits.
    QTest::newRow("chunk size of 17 hex digits")
        << framed({"Transfer-Encoding: chunked"}, QByteArray(17 - hexSize.size(), '0') + chunks)
        << QStringLiteral("a chunk size that is not a hex number");
    // Size 1 covers only the "[". The line end has to follow there, but the next bytes are "Ve".
    QTest::newRow("chunk longer than its size")
        << framed({"Transfer-Encoding: chunked"}, "1\r\n" + newer + "\r\n0\r\n\r\n")
        << QStringLiteral("a chunk does not end where its size says");
    QTest::newRow("no status line") << answerWith("ICY 200 OK", newer)
                                    << QStringLiteral("it does not begin with an HTTP status line");
}

// An answer HTTP/1.1 forbids is refused whole: no guess at its body replaces
// a good copy, and the log says why.
void TestVersionCheck::malformedAnswerKeepsTheCopy()
{
    QFETCH(Answer, answer);
    QFETCH(QString, fault);
    writeFileBytes(m_copy, OldCopy);
    TestHttpServer server;
    server.setAnswer(answer);

    CheckResult result;
    QVERIFY(check(server.host(), result));
    QVERIFY(!result.downloaded);
    // The reason stands between the failure and the version line, which still comes from the old
    // copy.
    QCOMPARE(result.lines,
             (QStringList{VERSIONS_NOT_UPDATED,
                          "The versions file's answer was not understood: " + fault + ".",
                          NEW_VERSION_AVAILABLE}));
    QCOMPARE(readFileBytes(m_copy), OldCopy);
    QCOMPARE(result.firmware, QStringLiteral("1.3"));
}

// Here the download itself is good and only the writing is refused. A pipe or a folder is not read
// either, so no version is known; the linked file is read and has no VyxPages, which is reported
// as the current version.
void TestVersionCheck::copyThatIsNoRegularFileIsKept_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("versionLine"); // what the copy left in place says
    const QString notRegular =
        QStringLiteral("it exists and is not a regular file; it was not replaced");
    QTest::newRow("named pipe") << "pipe" << notRegular << VERSIONS_NOT_KNOWN;
    QTest::newRow("folder") << "folder" << notRegular << VERSIONS_NOT_KNOWN;
    // Read through the link, which names no version.
    QTest::newRow("link to another file")
        << "link" << QStringLiteral("it is a symbolic link; it was not replaced")
        << VERSION_IS_CURRENT;
}

void TestVersionCheck::copyThatIsNoRegularFileIsKept()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QFETCH(QString, versionLine);
    // The target of the link. It is written for all rows, so the check of its content at the end
    // applies to each of them.
    const QString other = m_home->path() + QStringLiteral("/other.txt");
    writeFileBytes(other, "someone else's file\n");
    if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(m_copy).constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(m_copy));
    else
        QVERIFY(QFile::link(other, m_copy));
    TestHttpServer server;
    server.serve("[Velmora]\nVyxPages=9.9.9\n");

    // Reading a pipe as the copy would wait for a writer for ever.
    CheckResult result;
    QVERIFY(check(server.host(), result));
    QVERIFY(!result.downloaded);
    // Both values go in through one arg() call, so a percent sign in the path is not taken for a
    // place marker.
    QCOMPARE(
        result.lines,
        (QStringList{VERSIONS_NOT_UPDATED,
                     QStringLiteral("Could not write %1: %2").arg(m_copy, reason), versionLine}));
    const QFileInfo copy(m_copy);
    // The link must still be a link, and the file behind it unchanged: neither replacing the link
    // nor writing through it is allowed.
    QCOMPARE(copy.isSymLink(), kind == QLatin1String("link"));
    QCOMPARE(copy.isDir(), kind == QLatin1String("folder"));
    QCOMPARE(readFileBytes(other), QByteArray("someone else's file\n"));
}

// Answers with an accepted status and a complete body, but with the wrong content. To be kept, a
// body needs the [Velmora] section with a key the check knows in it; VyxPages alone is enough, as
// freshCopy() shows.
void TestVersionCheck::answerThatIsNoVersionsFileIsNotKept_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QByteArray>("oldCopy"); // empty: none
    const QByteArray ok = "HTTP/1.1 200 OK";
    const QByteArray portal =
        "<!DOCTYPE html>\n<html><head><title>Sign in to the hotel network</title></head>\n"
        "<body><form action=\"/login\">Room number: <input name=\"room\"></form></body></html>\n";
    // The bytes look random but come from a formula, so each run tests the same ones: 7, 158, 53
    // and so on. As 151 is odd, no value repeats within the 200.
    QByteArray random(200, 0);
    for (int i = 0; i < random.size(); ++i)
        random[i] = char((i * 151 + 7) % 256);

    QTest::newRow("a captive portal's page")
        << answerWith(ok, portal, {"Content-Type: text/html"}) << OldCopy;
    QTest::newRow("a captive portal's page, no copy yet") << answerWith(ok, portal) << QByteArray();
    QTest::newRow("200 random bytes") << answerWith(ok, random) << OldCopy;
    // 206 lies within the accepted range, so the status does not stop it. The five bytes "[Velm"
    // fail as content.
    QTest::newRow("206 with 5 bytes")
        << answerWith("HTTP/1.1 206 Partial Content", "[Velm", {"Content-Range: bytes 0-4/40"})
        << OldCopy;
    QTest::newRow("the section without its keys")
        << answerWith(ok, "[Velmora]\nVyxTools=2.0\n") << OldCopy;
    QTest::newRow("the keys without the section")
        << answerWith(ok, "VyxPages=9.9.9\nVyxFirmware=9.9\n") << OldCopy;
    QTest::newRow("the keys in another section")
        << answerWith(ok, "[Other]\nVyxPages=9.9.9\nVyxFirmware=9.9\n") << OldCopy;
}

// A good answer that is no versions file is no update: the copy stays, with
// the firmware it names, and the log says why.
void TestVersionCheck::answerThatIsNoVersionsFileIsNotKept()
{
    QFETCH(Answer, answer);
    QFETCH(QByteArray, oldCopy);
    if (!oldCopy.isEmpty())
        writeFileBytes(m_copy, oldCopy);
    TestHttpServer server;
    server.setAnswer(answer);

    CheckResult result;
    QVERIFY(check(server.host(), result));
    QVERIFY(!result.downloaded);
    // The refusal has a line of its own, between the failure and what the old copy says.
    QCOMPARE(result.lines,
             (QStringList{VERSIONS_NOT_UPDATED, VERSIONS_ANSWER_REFUSED,
                          oldCopy.isEmpty() ? VERSIONS_NOT_KNOWN : NEW_VERSION_AVAILABLE}));
    QCOMPARE(result.firmware, oldCopy.isEmpty() ? QString() : QStringLiteral("1.3"));
    // A refused answer must not become the first copy either.
    if (oldCopy.isEmpty())
        QVERIFY(!QFile::exists(m_copy));
    else
        QCOMPARE(readFileBytes(m_copy), oldCopy);
}

// Supplies main() with an application object, which the event loop needs. The include after it
// brings in the moc code for the class, since that is declared in this source file and not in a
// header.
QTEST_MAIN(TestVersionCheck)
#include "test_versioncheck.moc"
