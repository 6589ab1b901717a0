// SPDX-License-Identifier: GPL-3.0-or-later
// Sentence framing, the hex codec, line cutting and the pure checks of the
// link: everything that needs no port.
#include "link/comnames.h"
#include "link/devicelink.h"
#include "link/linereader.h"
#include "link/nmea.h"
#include "link/vlmprot.h"

#include <QTest>

using namespace vyx;

// Table-driven Qt Test cases for the link helpers that work on bytes and strings alone. Qt Test
// calls the private slots; a slot whose name ends in _data fills a table first, and the slot of
// the same name without that ending then runs once per row, reading its columns with QFETCH. The
// remaining slots run once with fixed input. Rows share no state, since each run builds its own
// buffers, reader or identity. The cases climb from checksum and position search through trimming,
// splitting and validation to whole identity replies, which are built with the same sentence
// helpers.
class TestSentences : public QObject
{
    Q_OBJECT
private slots:
    void checksum_data();
    void checksum();
    void lastPos_data();
    void lastPos();
    void trim_data();
    void trim();
    void parse_data();
    void parse();
    void validity_data();
    void validity();
    void hexToByte_data();
    void hexToByte();
    // This slot and the next two have no _data partner, so each runs a single time with its input
    // written in the body.
    void textHexToStreamWritesPairsBeforeABadOne();
    void textHexToStreamFillsAGapWithZeros();
    void streamToTextHexRoundTrips();
    void lineReader_data();
    void lineReader();
    void lineReaderBoundsALineWithoutEnd();
    void identityReply_data();
    void identityReply();
    void checkModel_data();
    void checkModel();
    void firmwareNotice_data();
    void firmwareNotice();
    void comNames_data();
    void comNames();
};

void TestSentences::checksum_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("checksum");
    QTest::newRow("empty") << QByteArray() << QByteArray("00");
    // The checksum is the XOR of the body bytes, written as two uppercase hex digits. For PVLMVID
    // the running value goes 50, 06, 4A, 07, 51, 18, 5C.
    QTest::newRow("identity query") << QByteArray("PVLMVID") << QByteArray("5C");
    QTest::newRow("single digit value padded") << QByteArray("A") << QByteArray("41");
    QTest::newRow("xor cancels") << QByteArray("AA") << QByteArray("00");
    // Bytes above 7F must count as unsigned: FF xor 0F is F0, with no sign extension leaking into
    // the two digits.
    QTest::newRow("high bytes") << QByteArray("\xFF\x0F") << QByteArray("F0");
}

void TestSentences::checksum()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, checksum);
    QCOMPARE(ChkSumNMEA(body), checksum);
}

void TestSentences::lastPos_data()
{
    QTest::addColumn<QByteArray>("sub");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("pos");
    // Positions count from 1, which leaves 0 free to mean "not found".
    QTest::newRow("absent") << QByteArray("*") << QByteArray("$ABC") << 0;
    QTest::newRow("empty text") << QByteArray("*") << QByteArray() << 0;
    QTest::newRow("last of several") << QByteArray("*") << QByteArray("a*b*c") << 4;
    QTest::newRow("at the end") << QByteArray("*") << QByteArray("abc*") << 4;
    QTest::newRow("longer substring") << QByteArray("ab") << QByteArray("abxab") << 4;
    // At position 3 only "a" is left, so the pair cannot match there and the search falls back to
    // position 1.
    QTest::newRow("cut at the end does not match") << QByteArray("ab") << QByteArray("aba") << 1;
}

void TestSentences::lastPos()
{
    QFETCH(QByteArray, sub);
    QFETCH(QByteArray, text);
    QFETCH(int, pos);
    QCOMPARE(LastPos(sub, text), pos);
}

void TestSentences::trim_data()
{
    QTest::addColumn<QByteArray>("sentence");
    QTest::addColumn<QByteArray>("body");
    // Trimming only cuts and does not verify: the 3E here is not the XOR of PVLMVID, which is 5C,
    // yet the body comes out all the same.
    QTest::newRow("plain") << QByteArray("$PVLMVID*3E\r\n") << QByteArray("PVLMVID");
    QTest::newRow("text before start") << QByteArray("xx$PVLMVID*3E") << QByteArray("PVLMVID");
    QTest::newRow("bang start") << QByteArray("!PVLMVID*3E") << QByteArray("PVLMVID");
    // "!" counts as a start only when the text holds no "$". Here the cut falls after "$", so "a"
    // is dropped although "!" comes first.
    QTest::newRow("dollar wins over earlier bang") << QByteArray("!a$b*00") << QByteArray("b");
    QTest::newRow("no start character") << QByteArray("PVLMVID*3E") << QByteArray("PVLMVID");
    QTest::newRow("no star") << QByteArray("$PVLMVID") << QByteArray("PVLMVID");
    // The body may contain "*" itself, so the cut is made at the last one: "$A*B*CD" gives "A*B".
    QTest::newRow("last star cuts") << QByteArray("$A*B*CD") << QByteArray("A*B");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestSentences::trim()
{
    QFETCH(QByteArray, sentence);
    QFETCH(QByteArray, body);
    // TrimNMEA works in place, so the fetched sentence is both the input and the result.
    TrimNMEA(sentence);
    QCOMPARE(sentence, body);
}

void TestSentences::parse_data()
{
    QTest::addColumn<QByteArray>("sentence");
    QTest::addColumn<QList<QByteArray>>("elements");
    QTest::newRow("no commas") << QByteArray("$PVLMVID*3E") << QList<QByteArray>{"PVLMVID"};
    // Empty fields keep their place, because callers pick fields by index; dropping one would
    // shift those behind it.
    QTest::newRow("empty middle field")
        << QByteArray("$PVLMX,,C*00") << QList<QByteArray>{"PVLMX", "", "C"};
    QTest::newRow("trailing comma") << QByteArray("$A,B,*00") << QList<QByteArray>{"A", "B", ""};
    // Splitting an empty body gives one empty element, not an empty list.
    QTest::newRow("empty body") << QByteArray("$*00") << QList<QByteArray>{""};
    QTest::newRow("fields with text before start")
        << QByteArray("junk,$PVLMVID,VELMORA VYX BT,1.2*00\r\n")
        << QList<QByteArray>{"PVLMVID", "VELMORA VYX BT", "1.2"};
}

void TestSentences::parse()
{
    QFETCH(QByteArray, sentence);
    QFETCH(QList<QByteArray>, elements);
    // The sentence has to be cut down to its body before it is split. Keeping a copy proves that
    // this happens without altering the caller's argument.
    const QByteArray before = sentence;
    QCOMPARE(ParseNMEA(sentence), elements);
    QCOMPARE(sentence, before);
}

void TestSentences::validity_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("valid");
    // A checksum with a hex letter, so that the lowercase row differs.
    const QByteArray body = "PVLMVID";
    const QByteArray sum = "5C";
    // BuildSentence ends its result with CR LF; chopped(2) takes these two bytes off, so this row
    // and the next cover both forms.
    QTest::newRow("valid") << BuildSentence(body).chopped(2) << true;
    QTest::newRow("valid with CR LF") << BuildSentence(body) << true;
    // The comparison is exact on case: "5c" does not match the computed "5C".
    QTest::newRow("lowercase digits") << "$" + body + "*" + sum.toLower() << false;
    QTest::newRow("wrong value") << QByteArray("$PVLMVID*5D") << false;
    QTest::newRow("one digit only") << "$" + body + "*" + sum.left(1) << false;
    QTest::newRow("nothing after star") << "$" + body + "*" << false;
    QTest::newRow("text before start") << "noise$" + body + "*" + sum << true;
    QTest::newRow("bang start") << "!" + body + "*" + sum << true;
    // The XOR over no bytes is 00, so a sentence with an empty body is valid when it carries that
    // value.
    QTest::newRow("empty body") << QByteArray("$*00") << true;
    // Without "*" the first two characters stand in for the checksum.
    QTest::newRow("no star, head differs") << QByteArray("41A") << false;
    // The two characters "00" cancel to 00, which equals the head of the text, so this passes
    // without any "*".
    QTest::newRow("no star, head equals checksum") << QByteArray("00") << true;
    // An empty line has no head to compare, while the checksum of nothing is "00", so it is
    // rejected.
    QTest::newRow("empty line") << QByteArray() << false;
}

void TestSentences::validity()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, valid);
    QCOMPARE(ChkValidNMEA(line), valid);
}

void TestSentences::hexToByte_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value"); // -1: the conversion error
    QTest::newRow("00") << QByteArray("00") << 0;
    QTest::newRow("FF") << QByteArray("FF") << 255;
    QTest::newRow("A5") << QByteArray("A5") << 0xA5;
    // Exactly two characters from 0-9 and A-F are accepted. Lowercase is an error, in line with
    // the uppercase digits of the checksum.
    QTest::newRow("lowercase") << QByteArray("a5") << -1;
    QTest::newRow("one character") << QByteArray("A") << -1;
    QTest::newRow("three characters") << QByteArray("A50") << -1;
    QTest::newRow("outside hex") << QByteArray("G0") << -1;
    // Number parsers such as strtol skip a leading blank; this conversion must not, or " 1" would
    // pass as 1.
    QTest::newRow("blank") << QByteArray(" 1") << -1;
    QTest::newRow("empty") << QByteArray() << -1;
}

void TestSentences::hexToByte()
{
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    quint8 result = 0;
    QString error;
    // A row expects success exactly when its value is not the -1 marker; the lines below then
    // check either the byte or the error text, which quotes the input.
    QCOMPARE(HexToByte(text, result, &error), value >= 0);
    if (value >= 0)
        QCOMPARE(int(result), value);
    else
        QCOMPARE(error, QString::fromLatin1(text) + QStringLiteral(" is not a Hexformatstring"));
}

void TestSentences::textHexToStreamWritesPairsBeforeABadOne()
{
    QByteArray stream("xyz");
    // Here pos is an index counted from 0 and also the output position: writing starts over "y"
    // and leaves "x" alone.
    qsizetype pos = 1;
    QString error;
    // 41 and 42 are written as "A" and "B" at indexes 1 and 2, then the lone "A" fails. The
    // earlier bytes stay and pos stops at 3, just behind the last byte written, so a failure does
    // not roll back.
    QVERIFY(!TextHexToStream("4142A", stream, pos, &error));
    QCOMPARE(stream, QByteArray("xAB"));
    QCOMPARE(pos, 3);
    QCOMPARE(error, QStringLiteral("A is not a Hexformatstring"));
}

void TestSentences::textHexToStreamFillsAGapWithZeros()
{
    QByteArray stream("a");
    // The stream has one byte, so indexes 1 to 3 have to be filled before 41 lands at index 4.
    qsizetype pos = 4;
    QVERIFY(TextHexToStream("41", stream, pos));
    // The length 5 is given because the literal contains NUL bytes; without it QByteArray would
    // stop at the first one and hold only "a".
    QCOMPARE(stream, QByteArray("a\0\0\0A", 5));
}

void TestSentences::streamToTextHexRoundTrips()
{
    QByteArray bytes;
    // Covers every byte value, including those from 128 up, which are negative where char is
    // signed.
    for (int value = 0; value < 256; ++value)
        bytes.append(char(value));
    const QByteArray hex = StreamToTextHex(bytes);
    // Two digits per byte without separators: 256 bytes give 512 characters.
    QCOMPARE(hex.size(), 512);
    QVERIFY(hex.startsWith("000102"));
    QVERIFY(hex.endsWith("FEFF"));
    QByteArray back;
    qsizetype pos = 0;
    QVERIFY(TextHexToStream(hex, back, pos));
    QCOMPARE(back, bytes);
}

void TestSentences::lineReader_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::newRow("whole line") << QList<QByteArray>{"$A*41\r\n"} << QList<QByteArray>{"$A*41"};
    // A CR at the end of one piece must be kept until the next piece shows whether an LF follows.
    QTest::newRow("split between CR and LF")
        << QList<QByteArray>{"$A*41\r", "\n"} << QList<QByteArray>{"$A*41"};
    QTest::newRow("byte by byte") << QList<QByteArray>{"a", "b", "\r", "\n", "c", "\r", "\n"}
                                  << QList<QByteArray>{"ab", "c"};
    // The unfinished "c" stays in the reader and is not reported as a line.
    QTest::newRow("two lines in one piece")
        << QList<QByteArray>{"a\r\nb\r\nc"} << QList<QByteArray>{"a", "b"};
    QTest::newRow("LF alone ends nothing") << QList<QByteArray>{"a\nb\n"} << QList<QByteArray>{};
    QTest::newRow("CR alone ends nothing") << QList<QByteArray>{"a\rb\r"} << QList<QByteArray>{};
    // The line ends at the first CR LF pair, so the extra CR before it belongs to the content.
    QTest::newRow("CR CR LF keeps a CR")
        << QList<QByteArray>{"a\r\r\n"} << QList<QByteArray>{"a\r"};
    QTest::newRow("empty line") << QList<QByteArray>{"\r\n"} << QList<QByteArray>{""};
    // A line of exactly MaxLine characters is still legal. Its CR arrives alone, so MaxLine + 1
    // bytes without an LF must not count as overflow when the last one is a CR.
    QTest::newRow("longest line") << QList<QByteArray>{QByteArray(LineReader::MaxLine, 'x'), "\r",
                                                       "\n"}
                                  << QList<QByteArray>{QByteArray(LineReader::MaxLine, 'x')};
}

void TestSentences::lineReader()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QList<QByteArray>, lines);
    LineReader reader;
    QList<QByteArray> taken;
    for (const QByteArray& piece : pieces) {
        // The caller must not append more than room() allows, so the precondition is checked
        // before each piece.
        QVERIFY(piece.size() <= reader.room());
        reader.append(piece);
        QByteArray line;
        LineReader::State state;
        // One piece can complete several lines, so take() is called until it stops returning Line.
        // What ends the loop must be Incomplete, as none of these rows may overflow.
        while ((state = reader.take(line)) == LineReader::State::Line)
            taken << line;
        QCOMPARE(state, LineReader::State::Incomplete);
    }
    QCOMPARE(taken, lines);
}

void TestSentences::lineReaderBoundsALineWithoutEnd()
{
    LineReader reader;
    QByteArray line;
    reader.append(QByteArray(LineReader::MaxLine, 'x'));
    QCOMPARE(reader.take(line), LineReader::State::Incomplete);
    // Unlike a CR, this byte cannot begin the line end, so the line is now certain to exceed
    // MaxLine.
    reader.append("y");
    QCOMPARE(reader.take(line), LineReader::State::Overflow);
    // Overflow empties the buffer; the full room is MaxLine plus two bytes for CR LF.
    QCOMPARE(reader.room(), LineReader::MaxLine + 2);
    // The rest of that line is no line of its own, even split before its LF;
    // the next line is read.
    reader.append("tail of the long line\r");
    QCOMPARE(reader.take(line), LineReader::State::Incomplete);
    reader.append("\nok\r\n");
    QCOMPARE(reader.take(line), LineReader::State::Line);
    QCOMPARE(line, QByteArray("ok"));
    QCOMPARE(reader.take(line), LineReader::State::Incomplete);
}

void TestSentences::identityReply_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<QByteArray>("pilot");
    // The first eight characters of the model field are skipped and the next 13 are kept, padded
    // with blanks: "VELMORA VYX BT" gives "VYX BT" and seven blanks. Fields after the pilot are
    // ignored.
    QTest::newRow("all fields") << QByteArray("PVLMVID,VELMORA VYX BT,1.2.3,42,ME,extra") << 0
                                << QByteArray("VYX BT       ") << QByteArray("1.2.3")
                                << QByteArray("42") << QByteArray("ME");
    // Nothing is left after the eight skipped characters, so the model is 13 blanks, yet the reply
    // still counts as an answer. The first field is not compared either: "X" passes.
    QTest::newRow("model of eight characters")
        << QByteArray("X,VELMORA ,1,2,3") << 0 << QByteArray(13, ' ') << QByteArray("1")
        << QByteArray("2") << QByteArray("3");
    // The field has 24 characters; 9 to 21 are the letters A to M, and N to P are dropped.
    QTest::newRow("model cut after 21 characters")
        << QByteArray("X,12345678ABCDEFGHIJKLMNOP") << 0 << QByteArray("ABCDEFGHIJKLM")
        << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("missing fields are empty")
        << QByteArray("X,12345678VYX SE") << 0 << QByteArray("VYX SE       ") << QByteArray()
        << QByteArray() << QByteArray();
    // Without a model the reply is no answer, and the version, serial and pilot that did arrive
    // are not handed out.
    QTest::newRow("empty model field")
        << QByteArray("PVLMVID,,1.2,42,ME") << PROT_NO_ANSWER << QByteArray() << QByteArray()
        << QByteArray() << QByteArray();
    QTest::newRow("no model field") << QByteArray("PVLMVID") << PROT_NO_ANSWER << QByteArray()
                                    << QByteArray() << QByteArray() << QByteArray();
}

void TestSentences::identityReply()
{
    QFETCH(QByteArray, body);
    QFETCH(int, result);
    QFETCH(QByteArray, model);
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, serial);
    QFETCH(QByteArray, pilot);
    DeviceIdentity identity;
    QCOMPARE(ParseIdentityReply(BuildSentence(body).chopped(2), identity), result);
    QCOMPARE(identity.Model, model);
    QCOMPARE(identity.Version, version);
    QCOMPARE(identity.SN, serial);
    QCOMPARE(identity.Pilot, pilot);

    // The same reply with a broken checksum is never taken.
    DeviceIdentity untouched;
    // "ZZ" is not made of hex digits, so it cannot equal the checksum of any body, whichever row
    // is running.
    QCOMPARE(ParseIdentityReply("$" + body + "*ZZ", untouched), PROT_NO_ANSWER);
    QVERIFY(untouched.Model.isEmpty());
}

void TestSentences::checkModel_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("VYX BT") << QByteArray("VYX BT       ") << true;
    QTest::newRow("VYX SE") << QByteArray("VYX SE       ") << true;
    QTest::newRow("lowercase") << QByteArray("vyx bt       ") << false;
    // The comparison includes the padding, so a model must have the 13-character form that
    // ParseIdentityReply produces.
    QTest::newRow("unpadded") << QByteArray("VYX BT") << false;
    QTest::newRow("other model") << QByteArray("VYX XC       ") << false;
    // This is the model that a field of just eight characters yields: the reply parses, but the
    // device is refused here.
    QTest::newRow("blanks") << QByteArray(13, ' ') << false;
}

void TestSentences::checkModel()
{
    QFETCH(QByteArray, model);
    QFETCH(bool, accepted);
    QCOMPARE(DeviceLink::CheckModel(model), accepted);
}

void TestSentences::firmwareNotice_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("notice");
    QTest::newRow("older") << QByteArray("1.2.3") << QStringLiteral("1.3") << true;
    // More characters do not make a version older: "1.30" against "1.3" gives no notice.
    QTest::newRow("longer but not older") << QByteArray("1.30") << QStringLiteral("1.3") << false;
    QTest::newRow("equal") << QByteArray("1.3") << QStringLiteral("1.3") << false;
    QTest::newRow("only four characters count")
        << QByteArray("1.3.0") << QStringLiteral("1.3.1") << true;
    // A device that reports no version is treated as outdated, provided a firmware version is
    // known to compare with.
    QTest::newRow("empty version") << QByteArray() << QStringLiteral("1.3") << true;
    // With no known firmware there is nothing to compare against, so even 0.1 raises no notice.
    QTest::newRow("no known firmware") << QByteArray("0.1") << QString() << false;
    QTest::newRow("newer") << QByteArray("2.0") << QStringLiteral("1.9") << false;
}

void TestSentences::firmwareNotice()
{
    QFETCH(QByteArray, version);
    QFETCH(QString, firmware);
    QFETCH(bool, notice);
    QCOMPARE(FirmwareOutdated(version, firmware), notice);
}

void TestSentences::comNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("device");
    QTest::newRow("mapped") << QStringLiteral("COM3") << QStringLiteral("/dev/ttyUSB0");
    QTest::newRow("highest name") << QStringLiteral("COM100") << QStringLiteral("/dev/ttyS9");
    // An empty result means that no device belongs to the name. QCOMPARE treats a null and an
    // empty QString as equal, so the rows do not tell the two apart.
    QTest::newRow("not mapped") << QStringLiteral("COM4") << QString();
    // The name must match in its exact spelling: COM03 is not read as number 3, although COM3 is
    // mapped.
    QTest::newRow("leading zero") << QStringLiteral("COM03") << QString();
    QTest::newRow("beyond the menu") << QStringLiteral("COM101") << QString();
    // An absolute path bypasses the map and is returned unchanged, even though it is not listed
    // there.
    QTest::newRow("device path as is")
        << QStringLiteral("/dev/pts/7") << QStringLiteral("/dev/pts/7");
    // Only the full path counts as a device; the bare name is refused although /dev/ttyUSB0 is in
    // the map.
    QTest::newRow("relative name") << QStringLiteral("ttyUSB0") << QString();
    QTest::newRow("autosearch") << QStringLiteral("Autosearch") << QString();
}

void TestSentences::comNames()
{
    QFETCH(QString, name);
    QFETCH(QString, device);
    // The map goes from the COM number to the device path; both ends of the tested range, 3 and
    // 100, are filled, and the gaps between them serve the unmapped rows.
    const ComNames names(
        {{3, QStringLiteral("/dev/ttyUSB0")}, {100, QStringLiteral("/dev/ttyS9")}});
    QCOMPARE(names.device(name), device);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in a source file, and it must come after that
// definition.
QTEST_GUILESS_MAIN(TestSentences)
#include "test_sentences.moc"
