// SPDX-License-Identifier: GPL-3.0-or-later
// vyxpages-cli check: the layout cases as page files, run as a user would.
#include "model/page.h"
#include "model/pagefile.h"
#include "support/cliprocess.h"
#include "support/layoutcases.h"
#include "support/testenv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace vyx;
using vyx::test::addLayoutCaseRows;
using vyx::test::CliRun;
using vyx::test::LayoutCase;
using vyx::test::layoutCase;
using vyx::test::runCli;
using vyx::test::writeFileBytes;

namespace {

// Turns the shared layout cases into page files in a temporary folder, runs vyxpages-cli check
// there and compares its lines, errors and exit status. init() makes one clean file, one with a
// finding and one damaged file anew for each test row, and cleanup() removes the folder. The
// expected findings come from the layout case itself or are spelled out in the rows, and json()
// reads the same result in its machine form.
const QString SwappingCase = QStringLiteral("field over the thermal assist, order changes");

// Runs the case's build function on a fresh Page and encodes the result, so a case leaves nothing
// behind for the next one.
QByteArray pageFileOf(const LayoutCase& c)
{
    Page page;
    c.build(page);
    return EncodePageFile(page);
}

// Puts the file name before each finding, as the command prints it: "page.dat" and "A overlaps B"
// give "page.dat: A overlaps B". No findings give no lines.
QStringList prefixed(const QString& file, const QStringList& findings)
{
    QStringList lines;
    for (const QString& finding : findings)
        lines << file + QStringLiteral(": ") + finding;
    return lines;
}

} // namespace

class TestCheckCommand : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_dir.emplace();
        writeFileBytes(path("clean.dat"), pageFileOf(layoutCase("touching on the right")));
        writeFileBytes(path("swapped.dat"), pageFileOf(layoutCase(SwappingCase)));
        QByteArray bad = pageFileOf(layoutCase(SwappingCase));
        // Flips the lowest bit of one byte. The length stays the same, so only the content can
        // give the damage away.
        bad[100] = char(bad[100] ^ 1);
        writeFileBytes(path("bad.dat"), bad);
    }
    void cleanup() { m_dir.reset(); }
    void linePerFinding_data();
    void linePerFinding();
    void statusOverSeveralFiles_data();
    void statusOverSeveralFiles();
    void json();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Optional so that init() can make a new folder for each row. Resetting it deletes the folder
    // with all its files.
    std::optional<QTemporaryDir> m_dir;
};

void TestCheckCommand::linePerFinding_data()
{
    addLayoutCaseRows();
}

void TestCheckCommand::linePerFinding()
{
    // The fetched pointer hides the function layoutCase inside this test.
    QFETCH(const LayoutCase*, layoutCase);
    writeFileBytes(path("page.dat"), pageFileOf(*layoutCase));
    const CliRun run = runCli({"check", "page.dat"}, m_dir->path());
    // The file is the page as it is opened again.
    QCOMPARE(run.outLines(), prefixed("page.dat", layoutCase->afterReopening()));
    // One finding is enough for status 1; a page without findings gives 0 and prints nothing.
    QCOMPARE(run.status, layoutCase->afterReopening().isEmpty() ? 0 : 1);
    QCOMPARE(run.err, QString());
}

void TestCheckCommand::statusOverSeveralFiles_data()
{
    QTest::addColumn<QStringList>("files");
    // 0 means no findings, 1 some findings, 2 an unreadable file or a wrong command line. 2
    // outranks 1: in the row "missing", swapped.dat still has its finding printed, yet the status
    // is 2.
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("out");
    QTest::addColumn<QStringList>("err");
    const QString swapped = "swapped.dat: VF02 Thermal assist overlaps VF01 Altimeter 1";
    QTest::newRow("clean") << QStringList{"clean.dat"} << 0 << QStringList() << QStringList();
    QTest::newRow("clean and not")
        << QStringList{"clean.dat", "swapped.dat"} << 1 << QStringList{swapped} << QStringList();
    // The files that can be read are still checked.
    QTest::newRow("missing") << QStringList{"missing.dat", "swapped.dat"} << 2
                             << QStringList{swapped}
                             << QStringList{"vyxpages-cli check: missing.dat: No such file or "
                                            "directory"};
    // The clean file adds no line of its own, so the error about bad.dat is all there is to see.
    QTest::newRow("corrupted") << QStringList{"clean.dat", "bad.dat"} << 2 << QStringList()
                               << QStringList{"vyxpages-cli check: bad.dat: " +
                                              PAGE_FILE_CORRUPTED};
    QTest::newRow("no file") << QStringList() << 2 << QStringList()
                             << QStringList{"vyxpages-cli check: check needs one FILE.dat or more. "
                                            "See \"vyxpages-cli check --help\"."};
    // A wrong option stops the command before any file is looked at, although clean.dat could be
    // read.
    QTest::newRow("unknown option") << QStringList{"--fix", "clean.dat"} << 2 << QStringList()
                                    << QStringList{"vyxpages-cli check: Unknown option 'fix'. See "
                                                   "\"vyxpages-cli check --help\"."};
}

void TestCheckCommand::statusOverSeveralFiles()
{
    QFETCH(QStringList, files);
    QFETCH(int, status);
    QFETCH(QStringList, out);
    QFETCH(QStringList, err);
    const CliRun run = runCli(QStringList{"check"} + files, m_dir->path());
    QCOMPARE(run.status, status);
    QCOMPARE(run.outLines(), out);
    QCOMPARE(run.errLines(), err);
}

void TestCheckCommand::json()
{
    const CliRun run = runCli({"check", "--json", "clean.dat", "swapped.dat"}, m_dir->path());
    // The JSON form keeps the exit status of the plain one: swapped.dat has a finding, so 1.
    QCOMPARE(run.status, 1);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray files = document.array();
    // One entry for each file in the order given, with the clean one included.
    QCOMPARE(files.size(), 2);
    QCOMPARE(files[0].toObject().value("file").toString(), QStringLiteral("clean.dat"));
    QCOMPARE(files[0].toObject().value("findings").toArray(), QJsonArray());
    const QJsonArray findings = files[1].toObject().value("findings").toArray();
    QCOMPARE(findings.size(), 1);
    const QJsonObject overlap = findings[0].toObject();
    QCOMPARE(overlap.value("check").toString(), QStringLiteral("overlap"));
    // The order carries meaning: the item that overlaps comes first and the one it covers second,
    // as in the text.
    QCOMPARE(overlap.value("items").toArray(), QJsonArray({"VF02", "VF01"}));
    QCOMPARE(overlap.value("text").toString(),
             QStringLiteral("VF02 Thermal assist overlaps VF01 Altimeter 1"));
    // The default of true makes a missing or non-boolean key fail here instead of passing as
    // false.
    QCOMPARE(overlap.value("reopenSwapsOrder").toBool(true), false);
}

QTEST_MAIN(TestCheckCommand)
#include "test_checkcommand.moc"
