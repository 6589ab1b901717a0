// SPDX-License-Identifier: GPL-3.0-or-later
// The identity exchange and the memory write against vyxsim on a real
// pseudo-terminal.
#include "link/nmea.h"
#include "link/seriallink.h"
#include "link/vlmprot.h"
#include "simulator.h"

#include <QElapsedTimer>
#include <QTest>

using namespace vyx;
using vyx::test::Simulator;

namespace {

// A result that is the port's own error number, whichever it is.
constexpr int AnyPortError = -1;

// Looks for capitals only. A checksum made of digits alone reads the same in lowercase and would
// be of no use to the lowercase test.
bool hasHexLetter(const QByteArray& checksum)
{
    return checksum.contains('A') || checksum.contains('B') || checksum.contains('C') ||
           checksum.contains('D') || checksum.contains('E') || checksum.contains('F');
}

// A pilot text that makes the simulator's default identity reply carry a hex
// letter in its checksum, so that writing it in lowercase changes it.
QString pilotWithLetterChecksum()
{
    // The NMEA checksum is the XOR of the characters, so changing the last letter changes it
    // directly. From 'A' (0x41) to 'P' (0x50) the low four bits take all sixteen values, so the
    // low checksum digit does too, and a letter from A to F turns up within those sixteen tries.
    // The empty return is only a guard, which identity_data checks.
    for (char extra = 'A'; extra <= 'Z'; ++extra) {
        const QByteArray pilot = QByteArray("PILOT") + extra;
        if (hasHexLetter(ChkSumNMEA("PVLMVID,VELMORA VYX BT,1.3.0,100042," + pilot)))
            return QString::fromLatin1(pilot);
    }
    return {};
}

// Leaves the link at the wanted speed with no old input and no old error, so that the LastError()
// checks at the end of the tests speak only of the call under test. It returns false when the
// simulator did not start or the port did not open.
bool openOn(SerialLink& link, const Simulator& simulator, qint32 baud = SerialLink::InstrumentBaud)
{
    if (!simulator.isRunning() || !link.Connect(simulator.devicePath()))
        return false;
    link.Config(baud);
    link.Purge();
    link.SetSynaError(0);
    return true;
}

QString hexOf(int bytes)
{
    QByteArray data;
    // Conversion to char keeps the low eight bits, and a step of 7 runs through all 256 values
    // before repeating. The data begins 01 08 0F, while byte 110 is 771 modulo 256, or 03, so a
    // second chunk stored in place of the first would be noticed.
    for (int i = 0; i < bytes; ++i)
        data.append(char(i * 7 + 1));
    return QString::fromLatin1(StreamToTextHex(data));
}

} // namespace

// The tests look at each exchange from both ends: the code returned by GetId or WriteMem and the
// link's last error on this side, the sentences reported and the block contents on the simulator's
// side. A right return code alone would not show that too much was sent.
class TestVlmProt : public QObject
{
    Q_OBJECT
private slots:
    // Abort is global and several tests raise it. Left set, it would make the next test's transfer
    // end with PROT_ABORTED.
    void init() { Abort = false; }
    void identity_data();
    void identity();
    void identityNeedsAnOpenPort();
    void writeChunks_data();
    void writeChunks();
    void writeRefusesTextThatIsNotHex_data();
    void writeRefusesTextThatIsNotHex();
    void writeStopsAtTheFirstFailure_data();
    void writeStopsAtTheFirstFailure();
    void noAnswerSoonerThanItsSentence_data();
    void noAnswerSoonerThanItsSentence();
    void purgeKeepsWhatWasSent();
    void abortBeforeTheFirstChunk();
    void abortDuringAChunkStopsBeforeTheNext();
    void abortEndsTheWaitForATricklingReply_data();
    void abortEndsTheWaitForATricklingReply();
};

void TestVlmProt::identity_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("model");
    // The lowercase row needs a checksum with a letter in it. Without one its reply would be
    // identical to an accepted one and the expected PROT_NO_ANSWER would be wrong.
    const QString pilot = pilotWithLetterChecksum();
    QVERIFY(!pilot.isEmpty());

    // The expected model is what follows "VELMORA " in the field, filled with blanks to 13
    // characters: "VYX BT" is 6 characters and gets 7 blanks.
    QTest::newRow("accepted model") << QStringList() << 0 << QByteArray("VYX BT       ");
    QTest::newRow("other model") << QStringList{"--model", "VELMORA VYX XC"} << 0
                                 << QByteArray("VYX XC       ");
    QTest::newRow("bang start") << QStringList{"--bang"} << 0 << QByteArray("VYX BT       ");
    QTest::newRow("noise before start")
        << QStringList{"--noise", "300"} << 0 << QByteArray("VYX BT       ");
    // A field that ends before the model part is still a valid answer and gives 13 blanks, whereas
    // the empty field in the next row counts as no answer at all.
    QTest::newRow("short model field")
        << QStringList{"--model", "VELMORA"} << 0 << QByteArray(13, ' ');
    QTest::newRow("empty model field")
        << QStringList{"--model", ""} << PROT_NO_ANSWER << QByteArray();
    QTest::newRow("wrong checksum")
        << QStringList{"--wrong-checksum"} << PROT_NO_ANSWER << QByteArray();
    QTest::newRow("lowercase checksum")
        << QStringList{"--lowercase-checksum", "--pilot", pilot} << PROT_NO_ANSWER << QByteArray();
    // Noise ahead of the sentence is tolerated up to a limit: 300 characters pass in the row
    // above, 5000 do not.
    QTest::newRow("line longer than allowed")
        << QStringList{"--noise", "5000"} << PROT_NO_ANSWER << QByteArray();
    // Never complete, so it waits out the reply time-out; silence is the same case here.
    QTest::newRow("LF-only ending")
        << QStringList{"--lf-only"} << int(QSerialPort::TimeoutError) << QByteArray();
}

void TestVlmProt::identity()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, result);
    QFETCH(QByteArray, model);
    Simulator simulator(arguments);
    SerialLink link;
    QVERIFY(openOn(link, simulator));

    DeviceIdentity identity;
    quint8 id = 0;
    QCOMPARE(GetId(link, identity, id), result);
    // On failure the model stays empty and the id stays 0, so a caller never sees half an
    // identity.
    QCOMPARE(identity.Model, model);
    QCOMPARE(id, quint8(result == 0 ? 1 : 0));
    if (result == 0) {
        QCOMPARE(identity.Version, QByteArray("1.3.0"));
        QCOMPARE(identity.SN, QByteArray("100042"));
    }
    // A failed receive leaves no error behind.
    QCOMPARE(link.LastError(), 0);
    // One query in every row, the failing ones included: GetId does not ask again after a bad or
    // missing reply.
    QCOMPARE(simulator.reports(), QStringList{"VID"});
}

void TestVlmProt::identityNeedsAnOpenPort()
{
    SerialLink link;
    QVERIFY(!link.Connect(QString()));
    DeviceIdentity identity;
    quint8 id = 0;
    // With no open port both calls give the protocol's own code, not a port error number.
    QCOMPARE(GetId(link, identity, id), PROT_NO_ANSWER);
    QCOMPARE(WriteMem(link, 1, 201, 0, "00"), PROT_NO_ANSWER);
}

void TestVlmProt::writeChunks_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QStringList>("sentences");
    // A report line ends with the offset and the byte count; the 7 before them is the block. A
    // sentence carries at most 110 bytes, so 300 bytes from offset 100 go out as 110 at 100, 110
    // at 210 and 80 at 320.
    QTest::newRow("one byte") << 1 << QStringList{"WMM 1 7 100 1"};
    QTest::newRow("exactly one chunk") << 110 << QStringList{"WMM 1 7 100 110"};
    QTest::newRow("one byte more") << 111 << QStringList{"WMM 1 7 100 110", "WMM 1 7 210 1"};
    QTest::newRow("three chunks") << 300
                                  << QStringList{"WMM 1 7 100 110", "WMM 1 7 210 110",
                                                 "WMM 1 7 320 80"};
}

void TestVlmProt::writeChunks()
{
    QFETCH(int, bytes);
    QFETCH(QStringList, sentences);
    Simulator simulator;
    SerialLink link;
    QVERIFY(openOn(link, simulator));
    int written = 0;
    // Set after openOn, so the count starts with the first sentence of the write.
    link.setStatusHook([&written](HookSerialReason reason, qint64 value) {
        if (reason == HookSerialReason::HR_WriteCount)
            written += int(value);
    });

    const QByteArray hex = hexOf(bytes).toLatin1();
    QCOMPARE(WriteMem(link, 1, 7, 100, hex), 0);
    QCOMPARE(simulator.reports(), sentences);
    // The block holds the bytes at their offset, erased memory before them.
    QByteArray expected(100, '\xFF');
    // Decoding starts at position 100, behind the erased bytes, so expected has the same layout as
    // the simulator's block.
    qsizetype pos = expected.size();
    QVERIFY(TextHexToStream(hex, expected, pos));
    QCOMPARE(simulator.block(1, 7), expected);
    // Every character of every sentence is counted: "$", body, "*", checksum, CR LF.
    int characters = 0;
    // The loop counts hex characters, two to a byte, so 220 characters are one chunk of 110 bytes.
    // At done = 220 the offset sent is 100 + 110 = 210.
    for (qsizetype done = 0; done < hex.size(); done += 220) {
        const QByteArray chunk = hex.mid(done, 220);
        characters += int(BuildSentence("PVLMWMM,1,7," + QByteArray::number(100 + done / 2) + "," +
                                        QByteArray::number(chunk.size() / 2) + "," + chunk)
                              .size());
    }
    QCOMPARE(written, characters);
}

void TestVlmProt::writeRefusesTextThatIsNotHex_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("odd length") << QByteArray("ABC");
    // These are valid hex digits to most parsers, but WriteMem accepts capitals only.
    QTest::newRow("lowercase") << QByteArray("ab");
    QTest::newRow("not hex") << QByteArray("0G");
}

void TestVlmProt::writeRefusesTextThatIsNotHex()
{
    QFETCH(QByteArray, hex);
    Simulator simulator;
    SerialLink link;
    QVERIFY(openOn(link, simulator));
    // The text is checked as a whole before anything is sent, so the simulator reports no sentence
    // even where the first character is a valid digit, as in "0G".
    QCOMPARE(WriteMem(link, 1, 7, 0, hex), PROT_NO_ANSWER);
    QCOMPARE(simulator.reports(), QStringList());
}

void TestVlmProt::writeStopsAtTheFirstFailure_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("sentences");
    // What the simulator's block holds at the end, which can be more than was acknowledged: in the
    // first row 110 bytes are stored although their acknowledgement is rejected.
    QTest::addColumn<int>("keptBytes");
    QTest::newRow("wrong checksum acknowledgement")
        << QStringList{"--wrong-checksum"} << PROT_NO_ANSWER << QStringList{"WMM 1 7 0 110"} << 110;
    QTest::newRow("device disappears") << QStringList{"--vanish-after", "1"} << AnyPortError
                                       << QStringList{"WMM 1 7 0 110", "VANISH"} << 110;
    // Answers carry no number: after one answer too many, none can be trusted.
    QTest::newRow("every sentence answered twice")
        << QStringList{"--repeat-acks"} << PROT_SURPLUS_ANSWER << QStringList{"WMM 1 7 0 110"}
        << 110;
    QTest::newRow("first sentence answered twice, the second not at all")
        << QStringList{"--double-ack", "0", "--drop-write", "1"} << PROT_SURPLUS_ANSWER
        << QStringList{"WMM 1 7 0 110"} << 110;
    // All 330 bytes are in the block here, and the write still fails: the link also looks for a
    // surplus answer after the last sentence.
    QTest::newRow("last sentence answered twice")
        << QStringList{"--double-ack", "2"} << PROT_SURPLUS_ANSWER
        << QStringList{"WMM 1 7 0 110", "WMM 1 7 110 110", "WMM 1 7 220 110"} << 330;
    // Waits out the reply time-out.
    QTest::newRow("acknowledgements stop")
        << QStringList{"--stop-after", "1"} << int(QSerialPort::TimeoutError)
        << QStringList{"WMM 1 7 0 110", "IGNORED WMM 1 7 110 110"} << 110;
}

void TestVlmProt::writeStopsAtTheFirstFailure()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, result);
    QFETCH(QStringList, sentences);
    QFETCH(int, keptBytes);
    Simulator simulator(arguments);
    SerialLink link;
    QVERIFY(openOn(link, simulator));

    const QByteArray hex = hexOf(330).toLatin1();
    const int written = WriteMem(link, 1, 7, 0, hex);
    // The number for a vanished device depends on the system, so this row asks only for a failure
    // that is neither an abort nor a missing answer.
    if (result == AnyPortError)
        QVERIFY2(written != 0 && written != PROT_ABORTED && written != PROT_NO_ANSWER,
                 qPrintable(QString::number(written)));
    else
        QCOMPARE(written, result);
    // The failure is reported through the return value alone. The link's own error is cleared even
    // after a time-out or a lost port.
    QCOMPARE(link.LastError(), 0);
    QCOMPARE(simulator.reports(), sentences);
    // Two hex characters stand for a byte, so 110 kept bytes are 220 characters. The whole block
    // is compared, which also shows that nothing was stored beyond them.
    QCOMPARE(simulator.block(1, 7).toHex().toUpper(), hex.left(2 * keptBytes));
}

void TestVlmProt::noAnswerSoonerThanItsSentence_data()
{
    QTest::addColumn<int>("portBaud");
    QTest::addColumn<int>("instrumentBaud");       // vyxsim's pace
    QTest::addColumn<QStringList>("misbehaviour"); // vyxsim's other options
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("trusted"); // bytes acknowledged when the write ended

    // 400 bytes: three sentences of 110 bytes and a shorter last one of 70. The
    // instrument answers sentence k a second time once a few characters of
    // sentence k + 1 have reached it, long before all of them can, and loses
    // sentence k + 1: that second answer must not pass for its acknowledgement.
    for (const int baud : {19200, 115200}) {
        // Fills the two speed columns and returns the row, so each use below streams only the
        // remaining three: options, result and trusted bytes.
        const auto row = [baud](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(QStringLiteral("%1 baud: %2").arg(baud).arg(name)))
                   << baud << baud;
        };
        // Only sentence 0 counts as acknowledged, hence 110. The rows below lose a later sentence
        // and so keep 220 and 330.
        row("sentence 1 lost, the answer to sentence 0 again as sentence 1 begins")
            << QStringList{"--double-ack", "0", "--second-ack-after", "1", "--drop-write", "1"}
            << PROT_SURPLUS_ANSWER << 110;
        row("sentence 2 lost, the answer to sentence 1 again 60 characters into it")
            << QStringList{"--double-ack", "1", "--second-ack-after", "60", "--drop-write", "2"}
            << PROT_SURPLUS_ANSWER << 220;
        // The last sentence has 140 hex characters against 220 in a full one, so its earliest
        // possible answer comes sooner. The limit has to follow the length of the sentence
        // actually sent.
        row("the shorter last sentence lost, the answer to the one before it again")
            << QStringList{"--double-ack", "2", "--second-ack-after", "1", "--drop-write", "3"}
            << PROT_SURPLUS_ANSWER << 330;
        // Its own answer would come too, later: the early one is still one too many.
        row("sentence 1 kept, the answer to sentence 0 again as sentence 1 begins")
            << QStringList{"--double-ack", "0", "--second-ack-after", "1"} << PROT_SURPLUS_ANSWER
            << 110;
        // Every answer comes as soon as the wire allows, and none is doubted.
        row("an instrument that answers as soon as it can") << QStringList() << 0 << 400;
    }
    // The port's speed gives only the earliest moment for an answer. A slower instrument answers
    // later than that, which must not be held against it.
    QTest::newRow("a slower instrument, at 19200 baud behind a 115200-baud port")
        << 115200 << 19200 << QStringList() << 0 << 400;
    QTest::newRow("an instrument that thinks 30 ms before each answer")
        << 115200 << 115200 << QStringList{"--delay", "30"} << 0 << 400;
}

// A pseudo-terminal does not slow data down to a baud rate, so the simulator keeps the pace
// itself. At ten bits a character, the 220 hex characters of a full sentence need about 115 ms at
// 19200 baud and about 19 ms at 115200; an answer before that cannot belong to the sentence.
void TestVlmProt::noAnswerSoonerThanItsSentence()
{
    QFETCH(int, portBaud);
    QFETCH(int, instrumentBaud);
    QFETCH(QStringList, misbehaviour);
    QFETCH(int, result);
    QFETCH(int, trusted);
    Simulator simulator(QStringList{"--baud", QString::number(instrumentBaud)} + misbehaviour);
    SerialLink link;
    QVERIFY(openOn(link, simulator, portBaud));

    int acknowledged = 0;
    // The callback receives the running total, not the size of the last chunk, so plain assignment
    // is enough: it ends at 400 although the last sentence carries 70 bytes.
    QCOMPARE(WriteMem(link, 1, 7, 0, hexOf(400).toLatin1(),
                      [&acknowledged](int bytes) { acknowledged = bytes; }),
             result);
    QCOMPARE(acknowledged, trusted);
    QCOMPARE(link.LastError(), 0);
}

void TestVlmProt::purgeKeepsWhatWasSent()
{
    Simulator simulator;
    SerialLink link;
    QVERIFY(openOn(link, simulator));
    // The instrument has not read the query yet when the input is purged.
    simulator.pause();
    // The flush moves the query out of the link before the purge. With the simulator paused it
    // then lies unread in the terminal, where a purge that also cleared the sending direction
    // would destroy it and no VID would be reported.
    link.SendString(identityQuery());
    link.Flush();
    link.Purge();
    simulator.resume();
    QVERIFY(simulator.waitForReports(QStringLiteral("VID"), 1, 10000));
}

void TestVlmProt::abortBeforeTheFirstChunk()
{
    Simulator simulator;
    SerialLink link;
    QVERIFY(openOn(link, simulator));
    Abort = true;
    // The text is valid hex, so the result can come only from the abort flag, which is looked at
    // before the first sentence goes out.
    QCOMPARE(WriteMem(link, 1, 7, 0, "0102"), PROT_ABORTED);
    QCOMPARE(simulator.reports(), QStringList());
}

void TestVlmProt::abortDuringAChunkStopsBeforeTheNext()
{
    Simulator simulator;
    SerialLink link;
    QVERIFY(openOn(link, simulator));
    // Raises the flag as soon as the first characters are written, so the abort falls inside the
    // first chunk. The 200 bytes need two, 110 and 90, which leaves one to hold back.
    link.setStatusHook([](HookSerialReason reason, qint64) {
        if (reason == HookSerialReason::HR_WriteCount)
            Abort = true;
    });
    QCOMPARE(WriteMem(link, 1, 7, 0, hexOf(200).toLatin1()), PROT_ABORTED);
    // The chunk in flight was sent and acknowledged; the next was never sent.
    QCOMPARE(simulator.reports(), QStringList{"WMM 1 7 0 110"});
    QCOMPARE(simulator.block(1, 7).size(), 110);
}

void TestVlmProt::abortEndsTheWaitForATricklingReply_data()
{
    QTest::addColumn<bool>("identity"); // else a memory write
    QTest::newRow("identity reply") << true;
    QTest::newRow("acknowledgement") << false;
}

void TestVlmProt::abortEndsTheWaitForATricklingReply()
{
    QFETCH(bool, identity);
    // A byte every 2.5 s: each keeps the silence time-out from running out.
    Simulator simulator({"--trickle", "2500"});
    SerialLink link;
    QVERIFY(openOn(link, simulator));
    // The first byte received raises the flag, so the call is already in the middle of a reply.
    // Checking the flag only before the wait would not end it; it has to be looked at while the
    // bytes come in.
    link.setStatusHook([](HookSerialReason reason, qint64) {
        if (reason == HookSerialReason::HR_ReadCount)
            Abort = true;
    });
    QElapsedTimer clock;
    clock.start();
    DeviceIdentity received;
    quint8 id = 0;
    const int result = identity ? GetId(link, received, id) : WriteMem(link, 1, 7, 0, "0102");
    QCOMPARE(result, PROT_ABORTED);
    // The reply alone would take minutes; the abort takes a moment.
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    // An abort, like a failed receive, leaves no error on the link.
    QCOMPARE(link.LastError(), 0);
}

QTEST_GUILESS_MAIN(TestVlmProt)
#include "test_vlmprot.moc"
