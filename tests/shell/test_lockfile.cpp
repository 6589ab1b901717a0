// SPDX-License-Identifier: GPL-3.0-or-later
// Taking a lock file whatever lies at its path: never a wait on a named pipe,
// never a refusal for ever of a lock whose holder cannot be read.
#include "shell/lockfile.h"
#include "support/testenv.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace vyx;
using vyx::test::writeFileBytes;
using Outcome = LockAttempt::Outcome;

// Lets Qt Test keep the enum in a data column. The macro has to stand outside any namespace and
// before addColumn and QFETCH use the type.
Q_DECLARE_METATYPE(LockAttempt::Outcome)

namespace {

// Ages a file by `seconds` (a negative count puts it in the future).
void age(const QString& path, int seconds)
{
    // setFileTime() needs an open file. ReadWrite keeps the content, where WriteOnly would empty
    // the file and turn the garbage case into the empty one.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // 60 gives a time one minute ago, -3600 one an hour ahead.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds),
                             QFileDevice::FileModificationTime));
}

} // namespace

// Each row puts one obstacle at or beside a lock path in a temporary folder, calls takeLockFile()
// once and compares the outcome, then the text that belongs to that outcome.
class TestLockFile : public QObject
{
    Q_OBJECT
private slots:
    void whateverLiesAtThePath_data();
    void whateverLiesAtThePath();
};

// `obstacle` is a code that the test compares whole, by its beginning ("empty", "held") or by its
// end ("stop"), so renaming one can switch off a step of the setup.
void TestLockFile::whateverLiesAtThePath_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<Outcome>("outcome");
    // FILE: the lock's path. For Held, the holder named.
    QTest::addColumn<QString>("problem");
    // arg() fills in %1 here. FILE stays until the test runs, because the temporary folder is not
    // known yet.
    const QString notRegular =
        QStringLiteral("its lock file FILE is %1, not a regular file; remove it and try again");

    QTest::newRow("nothing") << "none" << Outcome::Taken << "";
    // A crash between making the file and writing the holder leaves it empty.
    QTest::newRow("empty, older than the grace") << "empty old" << Outcome::Taken << "";
    // Counted from its date this file has a negative age, which would not pass a grace period
    // before the clock caught up.
    QTest::newRow("empty, dated in the future") << "empty future" << Outcome::Taken << "";
    QTest::newRow("garbage, older than the grace") << "garbage old" << Outcome::Taken << "";
    QTest::newRow("named pipe") << "pipe" << Outcome::Refused << notRegular.arg("a named pipe");
    QTest::newRow("folder") << "folder" << Outcome::Refused << notRegular.arg("a folder");
    // The link leads to a regular file with a well-formed holder, so the refusal is for the link
    // itself.
    QTest::newRow("link to a lock")
        << "link" << Outcome::Refused << notRegular.arg("a symbolic link");
    // Where a stale lock is taken over.
    QTest::newRow("named pipe beside it")
        << "pipe beside" << Outcome::Refused
        << notRegular.arg("a named pipe").replace("FILE", "FILE.rmlock");
    QTest::newRow("held in this process") << "held" << Outcome::Held
                                          << QStringLiteral("test_lockfile, process %1 on %2")
                                                 .arg(QCoreApplication::applicationPid())
                                                 .arg(QSysInfo::machineHostName());
    // A process number from another host says nothing about the processes here, so the lock has to
    // count as held.
    QTest::newRow("held on another computer")
        << "elsewhere" << Outcome::Held << "vyxpages-cli, process 4711 on glider";
    QTest::newRow("held, and the caller stops") << "held, stop" << Outcome::Stopped << "";
}

void TestLockFile::whateverLiesAtThePath()
{
    QFETCH(QString, obstacle);
    QFETCH(Outcome, outcome);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.json.lock"));
    const QByteArray name = QFile::encodeName(path);
    // No file is made before tryLock(). Declared at this level, the lock stays held through
    // takeLockFile() and is released before the temporary folder is removed.
    QLockFile holder(path);
    if (obstacle.startsWith(QLatin1String("empty")))
        writeFileBytes(path, QByteArray());
    if (obstacle == QLatin1String("empty old"))
        age(path, 60);
    if (obstacle == QLatin1String("empty future"))
        age(path, -3600);
    if (obstacle == QLatin1String("garbage old")) {
        writeFileBytes(path, "\x01\x02 no holder\n");
        age(path, 60);
    }
    if (obstacle == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    // QLockFile guards the removal of a stale lock with a second lock of this name. The lock path
    // itself is free in this case.
    if (obstacle == QLatin1String("pipe beside"))
        QCOMPARE(::mkfifo((name + ".rmlock").constData(), 0600), 0);
    if (obstacle == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    if (obstacle == QLatin1String("link")) {
        // Process number, program and host on a line each, as QLockFile writes them.
        writeFileBytes(dir.filePath("other"), "4711\nvyxpages-cli\nglider\n");
        QVERIFY(QFile::link(dir.filePath("other"), path));
    }
    if (obstacle.startsWith(QLatin1String("held")))
        QVERIFY(holder.tryLock(0));
    if (obstacle == QLatin1String("elsewhere"))
        writeFileBytes(path, "4711\nvyxpages-cli\nglider\n");

    QLockFile lock(path);
    // With 0, QLockFile regards no lock as stale for its age alone. The old empty and garbage
    // files must therefore be taken over by takeLockFile() itself.
    lock.setStaleLockTime(0);
    const bool stop = obstacle.endsWith(QLatin1String("stop"));
    // In both held cases the lock is taken by `holder`. The callback's answer alone decides
    // between Held and Stopped.
    const LockAttempt attempt = takeLockFile(lock, 0, [stop] { return stop; });
    QCOMPARE(attempt.outcome, outcome);
    // replace() changes the string in place, hence the copy. FILE.rmlock becomes the path with
    // .rmlock after it.
    if (outcome == Outcome::Refused)
        QCOMPARE(attempt.problem, QString(problem).replace("FILE", path));
    else
        QCOMPARE(attempt.problem, QString());
    // For Held the attempt carries no problem text. The column then holds what lockHolder() reads
    // from the file.
    if (outcome == Outcome::Held)
        QCOMPARE(lockHolder(lock), problem);
    // Reading the file back shows that this process is now written in it as the holder, in place
    // of the empty or garbage content.
    if (outcome == Outcome::Taken) {
        qint64 pid = 0;
        QString host;
        QString program;
        QVERIFY(lock.getLockInfo(&pid, &host, &program));
        QCOMPARE(pid, QCoreApplication::applicationPid());
    }
    // What is refused is left as it was.
    if (obstacle == QLatin1String("pipe"))
        QVERIFY(QFileInfo(path).isFile() == false && QFileInfo::exists(path));
}

QTEST_GUILESS_MAIN(TestLockFile)
#include "test_lockfile.moc"
