// SPDX-License-Identifier: GPL-3.0-or-later
// The set file and the record of what an instrument holds: read back as
// written, relative to where the set lies, and never half loaded.
#include "model/instrumentrecord.h"
#include "model/pageset.h"
#include "shell/instrumentrecords.h"
#include "support/testenv.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace vyx;
using vyx::test::readFileBytes;
using vyx::test::writeFileBytes;

// Writes page sets and instrument records into one temporary folder, reads them back and compares,
// then hands both readers malformed files to see that they name the fault and leave the caller's
// object as it was. A function with a _data partner runs once for each row of that partner's
// table. All tests share m_dir for the whole run, so each uses file names of its own. The last two
// tests go through InstrumentRecords, which keeps records as files in a folder and finds them
// again by serial number.
class TestPageSet : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip();
    void relativePathsFollowAMovedFolder();
    void missingPageFileStaysNamed();
    void unknownKeysAreKept();
    void badFileLoadsNothing_data();
    void badFileLoadsNothing();
    void slotStates_data();
    void slotStates();
    void recordRoundTrip();
    void badRecordLoadsNothing_data();
    void badRecordLoadsNothing();
    void serialNumbersStayInsideTheFolder_data();
    void serialNumbersStayInsideTheFolder();
    void lastConnectedComesFirst();

private:
    QTemporaryDir m_dir;
    // Joins names only and creates nothing on disk; a test that needs a file or a folder has to
    // make it itself.
    QString path(const QString& name) const { return m_dir.filePath(name); }
};

void TestPageSet::roundTrip()
{
    PageSet set;
    set.name = QStringLiteral("Comp 2026");
    set.pages[0] = path(QStringLiteral("thermal.dat"));
    // Index 11 is the last of the twelve slots. Neither the page files nor the maps folder exist
    // here, so writing a set must not depend on its pages being there.
    set.pages[11] = path(QStringLiteral("maps/map.dat"));
    QString error;
    QVERIFY2(writePageSet(path(QStringLiteral("a.vyxset")), set, &error), qPrintable(error));
    // The file is also parsed as plain JSON. A round trip alone would pass if writer and reader
    // agreed on a wrong form, such as full paths.
    const QJsonObject written =
        QJsonDocument::fromJson(readFileBytes(path(QStringLiteral("a.vyxset")))).object();
    QCOMPARE(written.value(QStringLiteral("slots")).toArray().at(11).toString(),
             QStringLiteral("maps/map.dat"));
    // An unused slot must be an explicit null that keeps its place. Had the list been shorter,
    // at() would give an undefined value, for which isNull() is false.
    QVERIFY(written.value(QStringLiteral("slots")).toArray().at(1).isNull());
    PageSet read;
    QVERIFY2(readPageSet(path(QStringLiteral("a.vyxset")), read, &error), qPrintable(error));
    // Equality needs full paths again: "maps/map.dat" from the file must come back as the path
    // under m_dir that the set started with.
    QCOMPARE(read, set);
}

void TestPageSet::relativePathsFollowAMovedFolder()
{
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("before")));
    PageSet set;
    set.pages[2] = path(QStringLiteral("before/thermal.dat"));
    // The page exists on disk so that it moves along with the set when the folder is renamed.
    writeFileBytes(set.pages[2], "x");
    QString error;
    QVERIFY(writePageSet(path(QStringLiteral("before/comp.vyxset")), set, &error));
    // After this the full path before/thermal.dat leads nowhere; a set that had stored it would
    // fail the comparison below.
    QVERIFY(QDir(m_dir.path()).rename(QStringLiteral("before"), QStringLiteral("after")));
    PageSet read;
    QVERIFY2(readPageSet(path(QStringLiteral("after/comp.vyxset")), read, &error),
             qPrintable(error));
    // The file holds a name relative to its own folder, so the same bytes now resolve against
    // after/ and no longer against before/.
    QCOMPARE(read.pages[2], path(QStringLiteral("after/thermal.dat")));
    // Saved elsewhere, the set still points at the same files.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("other")));
    // The page now lies outside the folder of the set, so its path cannot be had by just cutting
    // off that folder's name.
    QVERIFY(writePageSet(path(QStringLiteral("other/copy.vyxset")), read, &error));
    PageSet copy;
    QVERIFY(readPageSet(path(QStringLiteral("other/copy.vyxset")), copy, &error));
    QCOMPARE(copy.pages[2], path(QStringLiteral("after/thermal.dat")));
}

void TestPageSet::missingPageFileStaysNamed()
{
    // A set naming a file that is not there still loads: the slot shows it missing.
    writeFileBytes(path(QStringLiteral("m.vyxset")),
                   R"({"slots": [null, "gone.dat", null, null, null, null, null, null, null,
                    null, null, null]})");
    PageSet read;
    QString error;
    QVERIFY2(readPageSet(path(QStringLiteral("m.vyxset")), read, &error), qPrintable(error));
    // The second entry of the list is index 1, and its name is joined to the folder of the set
    // file although nothing exists there.
    QCOMPARE(read.pages[1], path(QStringLiteral("gone.dat")));
    // A set without a "name" key is valid and gets an empty name; only a name of the wrong type is
    // refused, as a row of badFileLoadsNothing_data shows.
    QVERIFY(read.name.isEmpty());
}

void TestPageSet::unknownKeysAreKept()
{
    // "briefing" stands for a key the test never touches through PageSet. It is a nested object,
    // so keeping only plain values would not be enough.
    writeFileBytes(path(QStringLiteral("u.vyxset")),
                   R"({"name": "N", "briefing": {"task": 3}, "slots": [null, null, null, null,
                    null, null, null, null, null, null, null, "map.dat"]})");
    PageSet set;
    QString error;
    QVERIFY(readPageSet(path(QStringLiteral("u.vyxset")), set, &error));
    set.pages[0] = path(QStringLiteral("t.dat"));
    // Overwrites the very file that was read, with one slot changed, as an edit followed by a save
    // does.
    QVERIFY(writePageSet(path(QStringLiteral("u.vyxset")), set, &error));
    const QJsonObject written =
        QJsonDocument::fromJson(readFileBytes(path(QStringLiteral("u.vyxset")))).object();
    QCOMPARE(written.value(QStringLiteral("briefing")).toObject().value(QStringLiteral("task")),
             QJsonValue(3));
    // Shows that the file really was rewritten; otherwise "briefing" could have survived only
    // because nothing was saved.
    QCOMPARE(written.value(QStringLiteral("slots")).toArray().at(0).toString(),
             QStringLiteral("t.dat"));
}

// Each row pairs the bytes of a file with a part of the message expected for it. The parts are
// matched as substrings, so a row may leave out the end of the sentence.
void TestPageSet::badFileLoadsNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("fault");
    // Eleven entries, one short of a full list: a row either stops there or adds the twelfth
    // itself, which puts the fault in the last slot.
    const QByteArray nulls11 = "null, null, null, null, null, null, null, null, null, null, null";
    QTest::newRow("not JSON") << QByteArray("{\"slots\": [") << QStringLiteral("not valid JSON");
    QTest::newRow("array") << QByteArray("[]") << QStringLiteral("no JSON object");
    QTest::newRow("no slots") << QByteArray("{\"name\": \"x\"}")
                              << QStringLiteral("\"slots\" must be a list of 12");
    QTest::newRow("eleven slots") << "{\"slots\": [" + nulls11 + "]}"
                                  << QStringLiteral("\"slots\" must be a list of 12");
    // Messages count slots from 1, so the bad entry at index 11 is reported as slot 12.
    QTest::newRow("number in slot 12") << "{\"slots\": [" + nulls11 + ", 7]}"
                                       << QStringLiteral("slot 12 must be null or a page file");
    QTest::newRow("empty name in slot 12")
        << "{\"slots\": [" + nulls11 + ", \"\"]}" << QStringLiteral("slot 12 must be null");
    QTest::newRow("name not text") << "{\"name\": 5, \"slots\": [" + nulls11 + ", null]}"
                                   << QStringLiteral("\"name\" must be a text");
    // One byte over 1 MiB. Blanks alone are no valid JSON either, so this message shows that the
    // size is judged before the content is parsed.
    QTest::newRow("too large") << QByteArray(1024 * 1024 + 1, ' ')
                               << QStringLiteral("the file is too large to be a page set.");
}

void TestPageSet::badFileLoadsNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, fault);
    const QString file = path(QStringLiteral("bad.vyxset"));
    writeFileBytes(file, content);
    PageSet set;
    // The set starts out filled so that a half load would show. A reader that filled slots as it
    // went would clear pages[4] with the fifth null, long before it met a fault in slot 12.
    set.name = QStringLiteral("kept");
    set.pages[4] = QStringLiteral("/kept.dat");
    const PageSet before = set;
    QString error;
    QVERIFY(!readPageSet(file, set, &error));
    // The message must name the file in the platform's own spelling, so the user can tell which
    // set was refused.
    QVERIFY2(error.contains(QDir::toNativeSeparators(file)), qPrintable(error));
    QVERIFY2(error.contains(fault), qPrintable(error));
    QCOMPARE(set, before);
}

// The rows differ in how many bytes were acknowledged and in the page the set wants. The record
// built in slotStates() is for a page of 4112 times 'a', so only the row with 'b' has another
// digest.
void TestPageSet::slotStates_data()
{
    QTest::addColumn<int>("bytes");         // acknowledged of the recorded write; -1: none
    QTest::addColumn<QByteArray>("stream"); // the page the set has for the slot
    QTest::addColumn<QString>("state");
    const QByteArray page(4112, 'a');
    // With -1 no record is made for the slot. That differs from the last row, where a write was
    // recorded but 0 of its 4112 bytes were acknowledged.
    QTest::newRow("never written") << -1 << page << QStringLiteral("unknown");
    QTest::newRow("same page whole") << 4112 << page << QStringLiteral("on the instrument");
    QTest::newRow("another page whole")
        << 4112 << QByteArray(4112, 'b') << QStringLiteral("differs");
    // 2200 of 4112 bytes were acknowledged, so a matching digest is not enough to call the page
    // held.
    QTest::newRow("same page in part") << 2200 << page << QStringLiteral("written in part");
    QTest::newRow("nothing acknowledged") << 0 << page << QStringLiteral("written in part");
}

void TestPageSet::slotStates()
{
    QFETCH(int, bytes);
    QFETCH(QByteArray, stream);
    QFETCH(QString, state);
    InstrumentRecord record;
    // The digest is of the page that was sent, whatever part of it arrived. The two fields left
    // empty must not matter for the state.
    if (bytes >= 0)
        record.held[6] = SlotRecord{streamDigest(QByteArray(4112, 'a')), {}, {}, bytes, 4112};
    // Checks the choice of the state and its wording in one go.
    QCOMPARE(slotStateText(slotState(record, 6, stream)), state);
}

void TestPageSet::recordRoundTrip()
{
    InstrumentRecord record;
    record.serial = "100042";
    record.model = QStringLiteral("VYX BT");
    record.version = QStringLiteral("1.3.0");
    // Given in UTC, so the comparison does not hang on the time zone of the machine.
    record.lastConnected = QDateTime(QDate(2026, 7, 1), QTime(9, 30), Qt::UTC);
    record.held[0] = SlotRecord{streamDigest("x"), record.lastConnected, path("t.dat"), 4112, 4112};
    // A write that stopped at 2200 of 4112 bytes must keep both numbers. Slot 1 stays empty
    // between two held ones, so a reader that closed gaps would put this one in the wrong place.
    record.held[2] = SlotRecord{streamDigest("y"), record.lastConnected, path("g.dat"), 2200, 4112};
    QString error;
    QVERIFY(writeInstrumentRecord(path(QStringLiteral("r.json")), record, &error));
    InstrumentRecord read;
    QVERIFY2(readInstrumentRecord(path(QStringLiteral("r.json")), read, &error), qPrintable(error));
    QCOMPARE(read, record);
}

// In the first row the text is 11 bytes long and ends where a value should follow, so the parser
// stops at its end, byte 11.
void TestPageSet::badRecordLoadsNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("fault");
    // The parser's own words and the byte where it stopped.
    QTest::newRow("not JSON") << QByteArray("{\"serial\": ")
                              << QStringLiteral("not valid JSON at byte 11 (");
    QTest::newRow("array") << QByteArray("[]") << QStringLiteral("the file holds no JSON object.");
    // Valid JSON is not enough: a record is filed under its serial number, so one without it is
    // refused.
    QTest::newRow("no serial") << QByteArray("{\"model\": \"VYX BT\"}")
                               << QStringLiteral("it names no serial number.");
    QTest::newRow("too large") << QByteArray(1024 * 1024 + 1, ' ')
                               << QStringLiteral(
                                      "the file is too large to be an instrument record.");
}

void TestPageSet::badRecordLoadsNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, fault);
    const QString file = path(QStringLiteral("bad-record.json"));
    writeFileBytes(file, content);
    InstrumentRecord record;
    // Set beforehand so that a reader which cleared or partly filled the record before failing
    // would be caught.
    record.serial = "kept";
    const InstrumentRecord before = record;
    QString error;
    QVERIFY(!readInstrumentRecord(file, record, &error));
    // The whole opening of the message is compared, not just the path, so its wording is fixed
    // here as well.
    QVERIFY2(error.startsWith(QStringLiteral("The instrument record %1 cannot be used: ")
                                  .arg(QDir::toNativeSeparators(file))),
             qPrintable(error));
    QVERIFY2(error.contains(fault), qPrintable(error));
    QCOMPARE(record, before);
}

void TestPageSet::serialNumbersStayInsideTheFolder_data()
{
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << QByteArray("100042") << QStringLiteral("100042.json");
    // Dots are escaped as well as slashes: '.' becomes %2e and '/' becomes %2f, which leaves one
    // plain file name and no way up to a parent folder.
    QTest::newRow("climbs out") << QByteArray("../../x")
                                << QStringLiteral("%2e%2e%2f%2e%2e%2fx.json");
    QTest::newRow("blank") << QByteArray("A 1") << QStringLiteral("A%201.json");
    // Decoded as text, both would read "?1" and share one record.
    QTest::newRow("not UTF-8, one") << QByteArray("\xff"
                                                  "1")
                                    << QStringLiteral("%ff1.json");
    // The literal is split because \x takes every hex digit that follows: "\xfe1" would be one
    // oversized escape, not the byte fe and the digit 1.
    QTest::newRow("not UTF-8, other") << QByteArray("\xfe"
                                                    "1")
                                      << QStringLiteral("%fe1.json");
}

void TestPageSet::serialNumbersStayInsideTheFolder()
{
    QFETCH(QByteArray, serial);
    QFETCH(QString, file);
    // Each row gets a folder of its own, named after the row, so that all() below finds exactly
    // the one record saved here. The test does not create it, yet save() has to succeed.
    const QString folder = path(QStringLiteral("instruments-") + QTest::currentDataTag());
    const InstrumentRecords records(folder);
    QCOMPARE(records.pathOf(serial), folder + QLatin1Char('/') + file);
    InstrumentRecord record;
    record.serial = serial;
    record.model = QStringLiteral("VYX BT");
    QString error;
    QVERIFY2(records.save(record, &error), qPrintable(error));
    // Read back through the folder as the Pages window and "slots --all" do.
    const QList<InstrumentRecord> all = records.all();
    QCOMPARE(all.size(), 1);
    // Compares raw bytes: even ff, which is not valid UTF-8, must come back from the file
    // unchanged.
    QCOMPARE(all.first().serial, serial);
    QCOMPARE(records.load(serial).model, QStringLiteral("VYX BT"));
}

void TestPageSet::lastConnectedComesFirst()
{
    const InstrumentRecords records(path(QStringLiteral("last")));
    // Nothing has been saved and the folder was not made, so there is no record to return; this
    // must be an empty result, not a failure.
    QVERIFY(!records.lastConnected());
    QString error;
    // The latest day, 9, belongs to the middle record. Taking the first or last one, by order of
    // saving or by serial number, would give A or C and fail.
    for (const auto& [serial, day] : {std::pair{"A", 3}, std::pair{"B", 9}, std::pair{"C", 5}}) {
        InstrumentRecord record;
        record.serial = serial;
        record.lastConnected = QDateTime(QDate(2026, 1, day), QTime(12, 0), Qt::UTC);
        QVERIFY(records.save(record, &error));
    }
    QCOMPARE(records.lastConnected()->serial, QByteArray("B"));
    QCOMPARE(records.all().size(), 3);
}

QTEST_GUILESS_MAIN(TestPageSet)
#include "test_pageset.moc"
