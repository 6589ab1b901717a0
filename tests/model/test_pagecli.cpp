// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/definitions.h"
#include "model/pagefile.h"
#include "support/cliprocess.h"
#include "support/testenv.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace vyx;
using vyx::test::CliRun;
using vyx::test::runCli;

namespace {

// QVERIFY leaves only this helper when the open fails; the test is marked as failed but the caller
// runs on. The file is closed on return, so a program started afterwards sees all of the content.
// An existing file is truncated, which lets tests reuse names.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that cannot be opened reads as empty, so a missing output shows up as a failed comparison
// in the caller.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Ids 3 and 6 leave out coordinates the catalog fixes, and id 26 leaves out its cells, so the
// tests can see the defaults filled in. The text numbers 1 and 4 leave a gap on purpose, to show
// whether a number survives the build.
const QByteArray SamplePage = R"({
  "fields": [
    {"id": 23, "x": 10, "y": 276, "font": 6, "cells": 4, "reverse": 0, "border": 2, "label": 2},
    {"id": 43, "x": 0, "y": 0, "border": 1, "label": 1, "reverse": 1},
    {"id": 26, "x": 20, "y": 60, "font": 4, "border": 0, "label": 0},
    {"id": 3, "option": 1, "y": 30},
    {"id": 6},
    {"id": 15, "x": 0, "y": 100, "width": 168, "height": 120},
    {"id": 60, "x": 150, "y": 200}
  ],
  "texts": [
    {"number": 1, "x": 5, "y": 7, "size": 1, "color": 3, "text": "AB"},
    {"number": 4, "x": 100, "y": 280, "size": 2, "color": 0, "text": "Thermal"}
  ]
})";

bool isNamedPipe(const QString& path)
{
    // The struct keyword is needed because stat is also the name of the function called below. The
    // braces are an initialiser that zeroes the variable.
    struct stat status
    {
    };
    // stat follows links, so a link to a pipe counts as a pipe. A path that cannot be examined
    // gives false.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

} // namespace

// Runs the command-line program as a child process and judges it by exit status, output, error
// text and the files it leaves. Status 0 is success, 1 a refused page or file, 2 a wrong command
// line. Most tests put their files into the shared m_dir and overwrite what an earlier row left
// there, so a test that checks for a missing file needs a name no other test writes.
class TestPageCli : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each data row as well as each plain test, so no row
    // sees the TestHome of another.
    void init() { m_home.emplace(); }
    void cleanup() { m_home.reset(); }
    void buildDumpBuildIsByteIdentical();
    void infoListsItems();
    void buildRefusesBadPages_data();
    void buildRefusesBadPages();
    void buildRefusesBeforeDrawing();
    void unnumberedTextsTakeFreeNumbers();
    void damagedFilesFail_data();
    void damagedFilesFail();
    void usageErrors_data();
    void usageErrors();
    void decoderAndBuilderAgree_data();
    void decoderAndBuilderAgree();
    void textsBeyondTwentyAreLeftOut();
    void writersRefuseWhatIsNotAFile_data();
    void writersRefuseWhatIsNotAFile();
    void writersFollowALinkToAFile_data();
    void writersFollowALinkToAFile();

private:
    std::optional<test::TestHome> m_home;
    // Lives as long as the test object, unlike m_home, so files stay from one test to the next.
    QTemporaryDir m_dir;
};

void TestPageCli::buildDumpBuildIsByteIdentical()
{
    writeFile(m_dir.filePath("sample.json"), SamplePage);
    const QString first = m_dir.filePath("first.dat");
    CliRun run = runCli({"build", m_dir.filePath("sample.json"), "-o", first});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QByteArray firstBytes = readFile(first);
    QCOMPARE(firstBytes.size(), PAGE_FILE_BYTES);
    QVERIFY(isIntactPageFile(firstBytes));
    // The text numbered 4 keeps its record.
    QCOMPARE(firstBytes.mid(textRecordOffset(4) + 8, 7), QByteArray("Thermal"));

    run = runCli({"dump", first});
    QCOMPARE(run.status, 0);
    QVERIFY(QJsonDocument::fromJson(run.out).isObject());
    writeFile(m_dir.filePath("dumped.json"), run.out);
    const QString second = m_dir.filePath("second.dat");
    run = runCli({"build", m_dir.filePath("dumped.json"), "-o", second});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    // All bytes are compared, the digest included. The dump must therefore carry the text numbers
    // and every value that the sample left to the catalog.
    QCOMPARE(readFile(second), firstBytes);
}

void TestPageCli::infoListsItems()
{
    writeFile(m_dir.filePath("sample.json"), SamplePage);
    const QString page = m_dir.filePath("info.dat");
    QCOMPARE(runCli({"build", m_dir.filePath("sample.json"), "-o", page}).status, 0);
    const CliRun run = runCli({"info", page});
    QCOMPARE(run.status, 0);
    const QString out = QString::fromUtf8(run.out);
    QVERIFY2(out.contains("7 field(s), 2 text(s)"), qPrintable(out));
    // The attributes repeat the JSON values in the order font, cells, reverse, border, label: 6,
    // 4, 0, 2, 2.
    QVERIFY(out.contains("id 23 DIS_VARIO at 10,276 size 69x44 attributes 64022"));
    // The sample gave only y 30; x 42 comes from the catalog.
    QVERIFY(out.contains("id 3 DIS_BUSSOLA_RULLO at 42,30"));
    // The sample gave no cells, so the second digit is the default 4; font 4 and three zeros make
    // up the rest.
    QVERIFY(out.contains("id 26 DIS_ALT1 at 20,60 size 197x54 attributes 44000"));
    // Neither coordinate was in the sample, so both are the catalog's.
    QVERIFY(out.contains("id 6 DIS_HSI at 47,31"));
    // Built as number 4 but listed as VT02, since reading a page file gives texts the lowest free
    // numbers. The record in the file is still the fourth.
    QVERIFY(out.contains("VT02  text \"Thermal\" at 100,280"));
}

// Each message is only a part of the expected error text. Items are counted from 1 in the order of
// their array, with the id or the number in brackets where the JSON gives one.
void TestPageCli::buildRefusesBadPages_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");
    QTest::newRow("not json") << QByteArray("{\"fields\": [") << "not a JSON page object";
    // This one is valid JSON, so the message can go on to say what the top level is.
    QTest::newRow("top-level array")
        << QByteArray(R"([{"texts":[]}])")
        << "not a JSON page object: the top level is an array, not an object";
    // The editor refuses these too: an invisible item nobody can click.
    QTest::newRow("only zero-width characters")
        << QByteArray(R"({"texts":[{"x":0,"y":0,"text":"\u200b\u200b\u2060"}]})")
        << "text 1: the text has no character that can be shown";
    // The raw string hands the escape to the JSON parser unchanged. D800 opens a surrogate pair,
    // but B follows where the second half belongs.
    QTest::newRow("lone surrogate") << QByteArray(R"({"texts":[{"x":0,"y":0,"text":"A\ud800B"}]})")
                                    << "text 1: \"text\" holds half of a surrogate pair";
    QTest::newRow("unknown id") << QByteArray(R"({"fields":[{"id":16,"x":0,"y":0}]})")
                                << "field 1 (id 16): instrument id 16 is not in the catalog";
    QTest::newRow("unknown option") << QByteArray(R"({"fields":[{"id":3,"option":2,"y":0}]})")
                                    << "field 1 (id 3): option 2 is not in the catalog";
    // The two lie at different heights, so the refusal rests on the repeated id and not on their
    // places.
    QTest::newRow("second of one id")
        << QByteArray(R"({"fields":[{"id":23,"x":0,"y":0},{"id":23,"x":0,"y":100}]})")
        << "field 2 (id 23): a second item of instrument id 23";
    // The whole item must fit, not just its corner: 200 + 69 = 269, past 240.
    QTest::newRow("outside the page")
        << QByteArray(R"({"fields":[{"id":23,"x":200,"y":0}]})")
        << "field 1 (id 23): x 200 with width 69 does not lie inside the page width 240";
    // 300 + 84 = 384, past the page height of 320.
    QTest::newRow("below the page") << QByteArray(R"({"fields":[{"id":60,"x":0,"y":300}]})")
                                    << "field 1 (id 60): y 300 with height 84";
    // The y of 31 is the catalog's own value and passes; x 0 against the fixed 47 is what gets
    // refused.
    QTest::newRow("fixed axis differs") << QByteArray(R"({"fields":[{"id":6,"x":0,"y":31}]})")
                                        << "field 1 (id 6): \"x\" is fixed at 47 by the catalog";
    QTest::newRow("map too narrow")
        << QByteArray(R"({"fields":[{"id":15,"x":0,"y":0,"width":100}]})")
        << "field 1 (id 15): width 100 is outside 120 .. 240";
    // Each attribute takes one digit in the attribute string, so 10 is the first value that cannot
    // be written.
    QTest::newRow("border not a digit")
        << QByteArray(R"({"fields":[{"id":23,"x":0,"y":0,"border":10}]})")
        << "field 1 (id 23): border must be a digit 0 .. 9";
    // Refused before anything is drawn: a picture of that size would not fit in memory.
    QTest::newRow("map a million wide")
        << QByteArray(R"({"fields":[{"id":15,"x":0,"y":0,"width":1000000}]})")
        << "field 1 (id 15): width 1000000 is outside 120 .. 240";
    // Both sizes are out of range; the width is the one reported.
    QTest::newRow("thermal assist a million high")
        << QByteArray(R"({"fields":[{"id":60,"x":0,"y":0,"width":1000000,"height":1000000}]})")
        << "field 1 (id 60): width 1000000 is outside 40 .. 128";
    QTest::newRow("text a million below")
        << QByteArray(R"({"texts":[{"x":0,"y":1000000,"text":"a"}]})")
        << "text 1: y 1000000 does not lie inside the page height 320";
    QTest::newRow("text and hex") << QByteArray(
                                         R"({"texts":[{"x":0,"y":0,"text":"a","hex":"41"}]})")
                                  << "text 1: give either \"text\" or \"hex\", not both";
    // 4a would be a valid byte if case did not matter, so this row pins the uppercase rule.
    QTest::newRow("hex in lowercase") << QByteArray(R"({"texts":[{"x":0,"y":0,"hex":"4a"}]})")
                                      << "text 1: \"hex\" must be uppercase hex text";
    QTest::newRow("missing position")
        << QByteArray(R"({"fields":[{"id":23,"y":0}]})") << "field 1 (id 23): \"x\" is missing";
    // A misspelt key is an error and not ignored; otherwise the label would quietly fall back to
    // its default.
    QTest::newRow("typo in a key") << QByteArray(R"({"fields":[{"id":23,"x":0,"y":0,"lable":1}]})")
                                   << "field 1 (id 23): unknown key \"lable\"";
    // 21 bytes, one more than a text may have.
    QTest::newRow("text too long")
        << QByteArray(R"({"texts":[{"x":0,"y":0,"text":"123456789012345678901"}]})")
        << "text 1: the text must be 1 to 20 bytes long";
    // An é takes two bytes in UTF-8, so more than ten of them pass the limit of 20 bytes although
    // there are fewer than 20 characters.
    QTest::newRow("text bytes, not characters")
        << QByteArray(R"({"texts":[{"x":0,"y":0,"text":"ééééééééééé"}]})")
        << "text 1: the text must be 1 to 20 bytes long";
    QTest::newRow("empty text") << QByteArray(R"({"texts":[{"x":0,"y":0,"text":""}]})")
                                << "text 1: the text must be 1 to 20 bytes long";
    // Text numbers begin at 1, so 0 does not stand for "any free number"; leaving the key out does
    // that.
    QTest::newRow("number 0") << QByteArray(R"({"texts":[{"number":0,"x":0,"y":0,"text":"a"}]})")
                              << "text 1 (number 0): number must be 1 .. 20";
    QTest::newRow("number twice")
        << QByteArray(
               R"({"texts":[{"number":2,"x":0,"y":0,"text":"a"},{"number":2,"x":0,"y":40,"text":"b"}]})")
        << "text 2 (number 2): number 2 is used twice";
    // Builds a list one text longer than a page may hold, with a comma before each text but the
    // first. No text has a number, so the count is the only thing to refuse.
    QByteArray many = "{\"texts\":[";
    for (int i = 0; i < 21; ++i)
        many += QByteArray(i ? "," : "") + "{\"x\":0,\"y\":0,\"text\":\"a\"}";
    // The message names no single text because it is the list as a whole that is refused.
    QTest::newRow("21 texts") << many + "]}"
                              << "more than 20 texts";
}

void TestPageCli::buildRefusesBadPages()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    writeFile(m_dir.filePath("bad.json"), json);
    const QString out = m_dir.filePath("bad.dat");
    const CliRun run = runCli({"build", m_dir.filePath("bad.json"), "-o", out});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // A refused page must leave no output file. The rows share this name, so a file left by one of
    // them would fail the rows after it too.
    QVERIFY(!QFile::exists(out));
}

void TestPageCli::unnumberedTextsTakeFreeNumbers()
{
    // The text without a number comes first, yet number 1 stays for the text asking for it.
    writeFile(m_dir.filePath("texts.json"),
              R"({"texts":[{"x":0,"y":0,"text":"free"},{"number":1,"x":0,"y":40,"text":"one"}]})");
    const QString page = m_dir.filePath("texts.dat");
    CliRun run = runCli({"build", m_dir.filePath("texts.json"), "-o", page});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QByteArray bytes = readFile(page);
    // Numbers asked for have to be settled before free ones are handed out. Going strictly by list
    // order, "free" would take 1 and "one" would then find its number used.
    QCOMPARE(bytes.mid(textRecordOffset(1) + 8, 3), QByteArray("one"));
    QCOMPARE(bytes.mid(textRecordOffset(2) + 8, 4), QByteArray("free"));
}

void TestPageCli::buildRefusesBeforeDrawing()
{
    // Drawn before the check, this map would take some 500 MB.
    writeFile(m_dir.filePath("huge.json"),
              R"({"fields":[{"id":15,"x":0,"y":0,"width":1000000,"height":120}]})");
    const CliRun run =
        runCli({"build", m_dir.filePath("huge.json"), "-o", m_dir.filePath("huge.dat")});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("width 1000000 is outside 120 .. 240"), qPrintable(run.err));
    // The largest of this test's finished children, in KiB; the others are small.
    rusage children{};
    // Covers children that have ended and been waited for, which is why it is asked after runCli.
    // The peak cannot be reset, so a large child in an earlier test would count here as well.
    QCOMPARE(::getrusage(RUSAGE_CHILDREN, &children), 0);
    // 1000000 x 120 pixels at four bytes each come to 480 MB, so a limit of 250 MB tells a drawn
    // map from a refused one with room on both sides.
    QVERIFY2(children.ru_maxrss < 250 * 1024, qPrintable(QString::number(children.ru_maxrss)));
}

void TestPageCli::damagedFilesFail_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    // 4096 page bytes and 16 digest bytes make 4112, so the size is right and the digest has to
    // reveal the damage.
    QTest::newRow("garbage") << QByteArray(4112, 'x');
}

void TestPageCli::damagedFilesFail()
{
    QFETCH(QByteArray, content);
    const QString path = m_dir.filePath("damaged.dat");
    writeFile(path, content);
    for (const QString& command : {QStringLiteral("info"), QStringLiteral("dump")}) {
        const CliRun run = runCli({command, path});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(PAGE_FILE_CORRUPTED), qPrintable(run.err));
        // Nothing may reach standard output on failure, or a dump sent to a file would look like a
        // page.
        QVERIFY(run.out.isEmpty());
    }
}

// The files named here are not created by these tests, and the expected status is 2 and not 1: the
// command line has to be refused for its own sake.
void TestPageCli::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no command") << QStringList{};
    QTest::newRow("unknown command") << QStringList{"frobnicate"};
    QTest::newRow("info without file") << QStringList{"info"};
    QTest::newRow("build without output") << QStringList{"build", "page.json"};
    QTest::newRow("unknown option") << QStringList{"dump", "--colour", "page.dat"};
}

void TestPageCli::usageErrors()
{
    QFETCH(QStringList, arguments);
    QCOMPARE(runCli(arguments).status, 2);
}

void TestPageCli::decoderAndBuilderAgree_data()
{
    // An empty page with these bytes at this offset, its digest made to match.
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("note");      // what info and dump say; empty: nothing
    QTest::addColumn<bool>("buildAccepts"); // the dump; byte-identical when there is no note
    // The first eight bytes of a field record are x, y low, y high, font, cells, reverse, border
    // and label. The bytes 0A 64 00 06 05 00 02 02 therefore mean x 10, y 100, font 6, 5 cells,
    // reverse 0, border 2, label 2.
    const int vario = fieldRecordOffset(DIS_VARIO);
    // A text record holds x, y low, y high, size, colour, a byte normally FF, the length, another
    // byte normally FF, and then the text.
    const int text1 = textRecordOffset(1);

    // What the decoder reads on purpose, build reads too.
    QTest::newRow("cells 5") << vario << QByteArray("\x0A\x64\x00\x06\x05\x00\x02\x02", 8)
                             << QString() << true;
    // Both values are single digits, which is all the decoder asks of an attribute.
    QTest::newRow("font 9, label 7")
        << vario << QByteArray("\x0A\x64\x00\x09\x04\x00\x02\x07", 8) << QString() << true;
    // The length is passed because the bytes contain zeros, at which a plain C string would end.
    // "AB" is a literal of its own because A and B are hex digits and would be read as part of the
    // \xFF escape.
    QTest::newRow("text size 7, colour 5") << text1
                                           << QByteArray("\x05\x07\x00\x07\x05\xFF\x02\xFF"
                                                         "AB",
                                                         10)
                                           << QString() << true;
    // The two bytes that are normally FF hold 4 and 6 here. They have to survive dump and build,
    // or the rebuilt file would differ.
    QTest::newRow("text with reserved digits") << text1
                                               << QByteArray("\x05\x07\x00\x01\x03\x04\x02\x06"
                                                             "AB",
                                                             10)
                                               << QString() << true;
    // C3 opens a two-byte sequence that 28 cannot complete, so these bytes are no valid text for
    // JSON. The dump still has to carry them exactly for the rebuilt file to match.
    QTest::newRow("text bytes that are not UTF-8")
        << text1 << QByteArray("\x05\x07\x00\x01\x03\xFF\x02\xFF\xC3\x28", 10) << QString() << true;
    // The designer moves a text of the filler to the first free text record.
    QTest::newRow("text in the filler")
        << textRecordOffset(21)
        << QByteArray("\x05\x07\x00\x01\x03\xFF\x02\xFF"
                      "AB",
                      10)
        << "byte 2800 (in text record 1) is 255 where build writes 5" << true;
    // What the page rules refuse, or bytes this program never writes, are told.
    QTest::newRow("field below the page")
        << vario << QByteArray("\x0A\x90\x01\x06\x04\x00\x02\x02", 8)
        << "field 1 (id 23): y 400 does not lie inside the page height 320" << false;
    // C8 is 200, and 200 + 69 = 269 passes the page width. The file can still be read and dumped;
    // it is build that refuses it.
    QTest::newRow("field across the right edge")
        << vario << QByteArray("\xC8\x00\x00\x06\x04\x00\x02\x02", 8)
        << "field 1 (id 23): x 200 with width 69 does not lie inside the page width 240" << false;
    // The size follows in bytes 4 and 5, height before width: 78 is 120 and 64 is 100, so only the
    // width is too small.
    QTest::newRow("map narrower than allowed")
        << fieldRecordOffset(DIS_MAPPA)
        << QByteArray("\x00\x64\x00\x00\x78\x64\x00\x00\x00\x00", 10)
        << "field 1 (id 15): width 100 is outside 120 .. 240" << false;
    // The x byte is 0 where the catalog fixes 47; y is 1F, or 31, as it should be. The record of
    // id 6 starts at 6 x 28 = 168, the byte named in the note. The catalog's x wins, so build
    // accepts the dump but writes another byte.
    QTest::newRow("fixed position given otherwise")
        << fieldRecordOffset(DIS_HSI) << QByteArray("\x00\x1F\x00\x00\x00\x00\x00\x00", 8)
        << "byte 168 (in the field record of id 6) is 0 where build writes 47" << true;
    // The first byte of the record is still FF, so it counts as empty and yields no item. The dump
    // cannot carry the stray byte, and only the note tells of it.
    QTest::newRow("stray byte in an empty record")
        << 5 << QByteArray(1, '\0')
        << "byte 5 (in the field record of id 0) is 0 where build writes 255" << true;
    // 4095 is the last byte before the digest, so the comparison behind the note must run to the
    // very end of the page.
    QTest::newRow("stray byte in the filler")
        << 4095 << QByteArray(1, '\0') << "byte 4095 (in the filler) is 0 where build writes 255"
        << true;
}

void TestPageCli::decoderAndBuilderAgree()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, note);
    QFETCH(bool, buildAccepts);
    QByteArray page(PAGE_BYTES, char(EMPTY_BYTE));
    // As many bytes are replaced as are put in, so the page keeps its size.
    page.replace(offset, bytes.size(), bytes);
    // Has to follow the change, or the file would be refused as corrupted before any record is
    // looked at.
    page += pageDigest(page);
    const QString file = m_dir.filePath("page.dat");
    writeFile(file, page);

    const CliRun info = runCli({"info", file});
    // A note is no failure: info and dump end with 0 even for a page that build will refuse.
    QCOMPARE(info.status, 0);
    const CliRun dump = runCli({"dump", file});
    QCOMPARE(dump.status, 0);
    if (note.isEmpty()) {
        QCOMPARE(info.err, QString());
        QCOMPARE(dump.err, QString());
    } else {
        const QString told = file + ": note: build of its dump gives another file: " + note;
        // The whole error output is compared, so exactly one note is expected, however many bytes
        // differ.
        QCOMPARE(info.err.trimmed(), "vyxpages-cli info: " + told);
        QCOMPARE(dump.err.trimmed(), "vyxpages-cli dump: " + told);
    }
    writeFile(m_dir.filePath("dump.json"), dump.out);
    const QString rebuilt = m_dir.filePath("rebuilt.dat");
    const CliRun build = runCli({"build", m_dir.filePath("dump.json"), "-o", rebuilt});
    QVERIFY2((build.status == 0) == buildAccepts, qPrintable(build.err));
    // With a note the files are meant to differ, so the bytes are compared only without one. Hex
    // makes a mismatch readable.
    if (note.isEmpty())
        QCOMPARE(readFile(rebuilt).toHex(), page.toHex());
}

void TestPageCli::textsBeyondTwentyAreLeftOut()
{
    QByteArray page(PAGE_BYTES, char(EMPTY_BYTE));
    // Number 21 lands just behind the twentieth text record, where the decoder still finds a text.
    for (int number = 1; number <= 21; ++number) {
        // Eight head bytes with length 1 and one letter, B for the first text and V for the last,
        // so each can be told apart.
        page.replace(textRecordOffset(number), 9,
                     QByteArray("\x05\x00\x00\x00\x00\xFF\x01\xFF", 8) + char('A' + number));
        // Sets the low byte of y: 14 for the first text, 252 for the 18th. From the 19th on the
        // value wraps, 266 becoming 10, so every y stays within the page.
        page[textRecordOffset(number) + 1] = char(number * 14);
    }
    page += pageDigest(page);
    const QString file = m_dir.filePath("texts.dat");
    writeFile(file, page);
    const QString skipped =
        QStringLiteral("The page file holds more than 20 free texts; the others were skipped.");

    const CliRun info = runCli({"info", file});
    QCOMPARE(info.status, 0);
    // Only the start is compared, which leaves room for a note after the message.
    QVERIFY2(info.err.startsWith("vyxpages-cli info: " + skipped), qPrintable(info.err));
    QVERIFY(info.outLines().first().endsWith(QStringLiteral("0 field(s), 20 text(s)")));
    const CliRun dump = runCli({"dump", file});
    QVERIFY2(dump.err.startsWith("vyxpages-cli dump: " + skipped), qPrintable(dump.err));
    QCOMPARE(QJsonDocument::fromJson(dump.out).object().value("texts").toArray().size(), 20);
    writeFile(m_dir.filePath("dump.json"), dump.out);
    // Build refuses 21 texts, so it accepts this dump only because the surplus text was dropped
    // while reading.
    const CliRun build =
        runCli({"build", m_dir.filePath("dump.json"), "-o", m_dir.filePath("twenty.dat")});
    QVERIFY2(build.status == 0, qPrintable(build.err));
}

void TestPageCli::writersRefuseWhatIsNotAFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("throughLink");
    // Qt Test turns a C string into a QString for the column, so the same pointer can serve the
    // row name and the data.
    for (const char* command : {"build", "export"}) {
        QTest::addRow("%s into a named pipe", command) << command << false;
        QTest::addRow("%s through a link to a named pipe", command) << command << true;
    }
}

void TestPageCli::writersRefuseWhatIsNotAFile()
{
    // A directory for each row, since creating the pipe or the link fails when the name already
    // exists.
    QTemporaryDir dir;
    QFETCH(QString, command);
    QFETCH(bool, throughLink);
    writeFile(dir.filePath("sample.json"), SamplePage);
    // Makes the page file export reads; the row for build uses the JSON directly.
    QCOMPARE(runCli({"build", dir.filePath("sample.json"), "-o", dir.filePath("page.dat")}).status,
             0);
    const QString pipe = dir.filePath("pipe.bmp");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QString target = pipe;
    if (throughLink) {
        target = dir.filePath("link.bmp");
        QVERIFY(QFile::link(pipe, target));
    }
    const QString input = dir.filePath(command == "build" ? "sample.json" : "page.dat");

    // Opening a pipe for writing normally waits for a reader, and there is none here. The type has
    // to be checked before the open, or this run would hang.
    const CliRun run = runCli({command, input, "-o", target});
    QCOMPARE(run.status, 1);
    // The message names the path as given, so in the link rows it names the link and not the pipe
    // behind it.
    QVERIFY2(run.err.contains(target + ": it exists and is not a regular file"),
             qPrintable(run.err));
    // Replacing the target with a finished file would also avoid the wait but destroy the pipe, so
    // both pipe and link must still be what they were.
    QVERIFY(isNamedPipe(pipe));
    QCOMPARE(QFileInfo(target).isSymLink(), throughLink);
}

void TestPageCli::writersFollowALinkToAFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("start"); // of what the file holds afterwards
    // The page is built from an empty object, so its first records are empty and begin with FF. A
    // BMP picture begins with BM.
    QTest::newRow("build") << "build" << QByteArray("\xFF\xFF\xFF");
    QTest::newRow("export") << "export" << QByteArray("BM");
}

void TestPageCli::writersFollowALinkToAFile()
{
    QTemporaryDir dir;
    QFETCH(QString, command);
    QFETCH(QByteArray, start);
    writeFile(dir.filePath("sample.json"), "{}");
    QCOMPARE(runCli({"build", dir.filePath("sample.json"), "-o", dir.filePath("page.dat")}).status,
             0);
    const QString file = dir.filePath("old.bmp");
    const QString link = dir.filePath("link.bmp");
    writeFile(file, "old");
    QVERIFY(QFile::link(file, link));
    const QString input = dir.filePath(command == "build" ? "sample.json" : "page.dat");

    const CliRun run = runCli({command, input, "-o", link});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    // Renaming a new file onto the given path would turn the link into a plain file. The link has
    // to stay and the new content has to arrive in the file it points to.
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(readFile(file).startsWith(start));
}

// No GUI application is needed, as drawing is left to the program being run.
QTEST_GUILESS_MAIN(TestPageCli)
#include "test_pagecli.moc"
