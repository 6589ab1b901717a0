// SPDX-License-Identifier: GPL-3.0-or-later
// The answer of the versions file's server taken apart without a socket: the
// framings HTTP/1.1 allows, the bounds, and the answers it forbids, each fed
// whole and byte by byte.
#include "shell/httpresponse.h"

#include <QTest>

using namespace vyx;
using State = HttpResponse::State;

namespace {

// The tests compare these names instead of the enum values, so a failing QCOMPARE prints which
// state was reached. The expected states in the data rows are made with this function too.
QString nameOf(State state)
{
    switch (state) {
    case State::NeedsMore:
        return QStringLiteral("NeedsMore");
    case State::Complete:
        return QStringLiteral("Complete");
    case State::CutShort:
        return QStringLiteral("CutShort");
    case State::TooLarge:
        return QStringLiteral("TooLarge");
    case State::NotUnderstood:
        return QStringLiteral("NotUnderstood");
    }
    // A value outside the listed enumerators ends here. The null string equals none of the
    // expected names, so the comparison fails. Without a default label the compiler can warn when
    // an enumerator is added and not listed.
    return QString();
}

// Holds the results as values, because the HttpResponse they come from is local to read() and gone
// when the caller compares them.
struct Outcome
{
    QString state;
    int status = 0;
    QByteArray body;
    QString fault;
};

// Feeds `answer` in pieces of `piece` bytes (all of it at once for 0), then
// ends the connection when `closed`.
Outcome read(const QByteArray& answer, bool toHead, bool closed, qsizetype piece)
{
    HttpResponse response(toHead ? HttpResponse::Method::Head : HttpResponse::Method::Get);
    // The step has to stay above 0 or the loop would not advance. With piece 0 and the 27 bytes of
    // File it is 27, which makes one call; with piece 1 it is 1, which makes 27.
    const qsizetype step = piece > 0 ? piece : qMax<qsizetype>(1, answer.size());
    // The state is not looked at between pieces, so bytes also reach a response that has already
    // completed or failed. Rows with bytes past the end depend on the result staying as it was.
    for (qsizetype at = 0; at < answer.size(); at += step)
        response.feed(QByteArrayView(answer).sliced(at, qMin(step, answer.size() - at)));
    // Only a body framed by the close needs this call to become complete. For the other framings
    // it turns an unfinished answer into CutShort.
    if (closed)
        response.end();
    return {nameOf(response.state()), response.status(), response.body(), response.fault()};
}

// 27 bytes: 11 for the first line with its CR LF and 16 for the second. The constants below are
// computed from it during initialization, so it must stay defined above them.
const QByteArray File = "[Velmora]\r\nVyxPages=1.2.1\r\n";
const QByteArray FileSize = QByteArray::number(File.size());
// "1b" for the 27 bytes, as a chunk-size line states it.
const QByteArray FileHexSize = QByteArray::number(File.size(), 16);
// In two chunks, with an extension and a trailer.
const QByteArray FileChunks = "b;name=value\r\n" + File.first(11) + "\r\n" +
                              QByteArray::number(File.size() - 11, 16).toUpper() + "\r\n" +
                              File.sliced(11) + "\r\n0\r\nExpires: never\r\n\r\n";
// The status line alone. Whoever appends to it brings the headers and the blank line that ends the
// head.
const QByteArray Ok = "HTTP/1.1 200 OK\r\n";

// `headers` must be empty or end in CR LF, since the Content-Length line follows directly. The
// length is taken from `body`, so rows that need a wrong one write the header themselves or cut
// the result.
QByteArray withLength(const QByteArray& headers, const QByteArray& body)
{
    return Ok + headers + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// `chunks` goes in as it stands, so a row can pass broken framing. Nothing ends the body here: the
// caller supplies the chunk of size 0 and the blank line after it.
QByteArray chunked(const QByteArray& headers, const QByteArray& chunks)
{
    return Ok + headers + "Transfer-Encoding: chunked\r\n\r\n" + chunks;
}

} // namespace

// Qt Test calls the _data slot first and then runs the slot of the same name once for each row.
// Both tests pass their rows through read(); one table holds answers that must end in Complete,
// the other those that must not.
class TestHttpResponse : public QObject
{
    Q_OBJECT
private slots:
    void completeAnswer_data();
    void completeAnswer();
    void answerNotTaken_data();
    void answerNotTaken();
};

// There is no state column, because Complete is expected throughout. `closed` is false except
// where the close itself frames the body, so the other rows show that the end is found from the
// bytes alone.
void TestHttpResponse::completeAnswer_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("toHead");
    QTest::addColumn<bool>("closed"); // the connection ended after the answer
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    const QByteArray headers = "Content-Type: text/plain\r\n";

    QTest::newRow("Content-Length") << withLength(headers, File) << false << false << 200 << File;
    QTest::newRow("bytes past the length ignored")
        << withLength(headers, File) + "junk" << false << false << 200 << File;
    // There is no body byte whose arrival could finish the answer, so it has to be complete at the
    // blank line.
    QTest::newRow("Content-Length 0")
        << withLength(headers, "") << false << false << 200 << QByteArray();
    // The head states the length as "27", as "27, 027" and once more as the "27" that withLength()
    // adds. They agree because numbers are compared, not text.
    QTest::newRow("one length repeated, in lines and in a list")
        << withLength("Content-Length: " + FileSize + "\r\ncontent-length: " + FileSize + ", 0" +
                          FileSize + "\r\n",
                      File)
        << false << false << 200 << File;
    QTest::newRow("until the close")
        << Ok + headers + "\r\n" + File << false << true << 200 << File;
    // The chunks are 11 (b) and 16 (10) bytes long. Neither the extension after the semicolon nor
    // the Expires trailer may show up in the body.
    QTest::newRow("chunked, with an extension and a trailer")
        << chunked(headers, FileChunks) << false << false << 200 << File;
    QTest::newRow("chunked in any letter case, blanks around")
        << Ok + "Transfer-Encoding: \t ChUnKeD \r\n\r\n" + FileChunks << false << false << 200
        << File;
    // A 1xx answer is interim: its head is passed over, and status and body come from the answer
    // that follows it.
    QTest::newRow("103 Early Hints, then 200")
        << "HTTP/1.1 103 Early Hints\r\nLink: </a.css>; rel=preload\r\n\r\n" + withLength("", File)
        << false << false << 200 << File;
    // Cutting off the 200 line leaves the headers and the body to follow the 404 line. Those 27
    // body bytes are still fed, yet the body stays empty.
    QTest::newRow("404: complete at its head")
        << "HTTP/1.1 404 Not Found\r\n" + withLength("", File).sliced(Ok.size()) << false << false
        << 404 << QByteArray();
    QTest::newRow("the answer to HEAD ends with its head")
        << withLength(headers, File) << true << false << 200 << QByteArray();
    // The same contradiction in the answer to a GET is NotUnderstood, as the table of answers not
    // taken shows.
    QTest::newRow("HEAD: the lengths frame nothing")
        << Ok + "Content-Length: 5\r\nContent-Length: 6\r\n\r\n"
        << true << false << 200 << QByteArray();
}

void TestHttpResponse::completeAnswer()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, toHead);
    QFETCH(bool, closed);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    // Whole, and as a slow connection hands it over.
    for (const qsizetype piece : {0, 1}) {
        const Outcome outcome = read(answer, toHead, closed, piece);
        // The state comes first, so that a failure names it before a differing status or body. A
        // failed QCOMPARE returns from the test, and the byte-by-byte pass is then not run.
        QCOMPARE(outcome.state, nameOf(State::Complete));
        QCOMPARE(outcome.status, status);
        QCOMPARE(outcome.body, body);
    }
}

// `fault` is empty except for NotUnderstood, the one state here that comes with a text. The texts
// are compared in full, so rewording one in HttpResponse means changing its row.
void TestHttpResponse::answerNotTaken_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("toHead");
    QTest::addColumn<bool>("closed"); // the connection ended after the answer
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("fault");
    const QString tooLarge = nameOf(State::TooLarge);
    const QString cutShort = nameOf(State::CutShort);
    const QString notUnderstood = nameOf(State::NotUnderstood);

    // The same framing completes in the other table, where the connection ends. Without end()
    // nothing tells that the body is whole.
    QTest::newRow("until the close, still open")
        << Ok + "\r\n" + File << false << false << nameOf(State::NeedsMore) << "";
    QTest::newRow("cut short in the head") << Ok + "Content-Le" << false << true << cutShort << "";
    QTest::newRow("cut short in the body")
        << withLength("", File).chopped(5) << false << true << cutShort << "";
    // All 27 bytes have arrived, but without the chunk of size 0 the answer is not known to be
    // whole.
    QTest::newRow("cut short before the last chunk")
        << chunked("", FileHexSize + "\r\n" + File + "\r\n") << false << true << cutShort << "";
    // The filler alone is as long as the limit, and the status line puts the head over it. No
    // blank line follows, so the limit must be applied while the head is still arriving.
    QTest::newRow("head over 16 KiB") << Ok + "X-Filler: " + QByteArray(HttpResponse::MAX_HEAD, 'x')
                                      << false << false << tooLarge << "";
    // One byte over 65536. No body follows, so the header alone is enough to refuse the answer.
    QTest::newRow("Content-Length over 64 KiB") << Ok + "Content-Length: 65537\r\n\r\n"
                                                << false << false << tooLarge << "";
    // The number fits no 64-bit integer. It is still a number, so the outcome is TooLarge and not
    // a fault in the header.
    QTest::newRow("Content-Length of 30 digits")
        << Ok + "Content-Length: 123456789012345678901234567890\r\n\r\n"
        << false << false << tooLarge << "";
    QTest::newRow("body until the close over 64 KiB")
        << Ok + "\r\n" + QByteArray(HttpResponse::MAX_BODY + 1, 'x') << false << true << tooLarge
        << "";
    // The chunk sizes below are literals that match this half: 8000 hex is 32768, and 8001 hex
    // brings the sum to 65537, one over. A different MAX_BODY needs different literals.
    const QByteArray halfBody(HttpResponse::MAX_BODY / 2, 'x');
    QTest::newRow("chunks over 64 KiB together")
        << chunked("", "8000\r\n" + halfBody + "\r\n8001\r\n") << false << false << tooLarge << "";
    // A sum of sizes near 2^63 would overflow.
    QTest::newRow("chunk size near 2^63 after a chunk")
        << chunked("", "1\r\n[\r\n7fffffffffffffff\r\n") << false << false << tooLarge << "";
    // The size before the semicolon is a harmless 1. It is the length of the line, 1102 bytes,
    // that goes over.
    QTest::newRow("chunk-size line over 1 KiB")
        << chunked("", "1;" + QByteArray(1100, 'x') + "\r\n") << false << false << tooLarge << "";

    const QString conflicting = QStringLiteral("conflicting Content-Length headers");
    QTest::newRow("two different Content-Length headers")
        << Ok + "Content-Length: 5\r\nContent-Length: " + FileSize + "\r\n\r\n" + File << false
        << false << notUnderstood << conflicting;
    QTest::newRow("a list of different lengths")
        << Ok + "Content-Length: " + FileSize + ", 5\r\n\r\n" + File << false << false
        << notUnderstood << conflicting;
    const QString notANumber = QStringLiteral("a Content-Length header that is not a number");
    QTest::newRow("Content-Length not a number") << Ok + "Content-Length: 2x\r\n\r\n" + File
                                                 << false << false << notUnderstood << notANumber;
    // Number parsers commonly accept "+27", so the header has to be held to digits alone.
    QTest::newRow("Content-Length with a sign")
        << Ok + "Content-Length: +" + FileSize + "\r\n\r\n" + File << false << false
        << notUnderstood << notANumber;
    QTest::newRow("Content-Length empty")
        << Ok + "Content-Length:\r\n\r\n" + File << false << false << notUnderstood << notANumber;
    const QString notChunked = QStringLiteral("a Transfer-Encoding other than chunked");
    // A list that ends in chunked, chunked given twice and chunked with a parameter are refused
    // like an unknown coding: the one accepted value is the bare word.
    for (const QByteArray coding : {"gzip, chunked", "identity", "chunked, chunked", "chunked;x"}) {
        QTest::addRow("Transfer-Encoding %s", coding.constData())
            << Ok + "Transfer-Encoding: " + coding + "\r\n\r\n" + FileChunks << false << false
            << notUnderstood << notChunked;
    }
    // The helper adds the second line. Two lines count like the list "chunked, chunked" and are
    // refused like it.
    QTest::newRow("Transfer-Encoding chunked on two lines")
        << chunked("Transfer-Encoding: chunked\r\n", FileChunks) << false << false << notUnderstood
        << notChunked;
    QTest::newRow("Transfer-Encoding and Content-Length")
        << chunked("Content-Length: " + FileSize + "\r\n", FileChunks) << false << false
        << notUnderstood << "both Transfer-Encoding and Content-Length headers";
    const QString folded = QStringLiteral("a header line is continued on a folded line");
    QTest::newRow("folded header line, blank")
        << withLength("X-Note: one\r\n two\r\n", File) << false << false << notUnderstood << folded;
    QTest::newRow("folded header line, tab") << withLength("X-Note: one\r\n\ttwo\r\n", File)
                                             << false << false << notUnderstood << folded;
    // Lengths are ignored in the answer to HEAD, but the header lines are still checked for their
    // form.
    QTest::newRow("folded header line in the answer to HEAD")
        << withLength("X-Note: one\r\n two\r\n", "") << true << false << notUnderstood << folded;
    // The connection is closed here, and the state must stay NotUnderstood instead of turning into
    // CutShort.
    QTest::newRow("no status line") << "ICY 200 OK\r\n\r\n" + File << false << true << notUnderstood
                                    << "it does not begin with an HTTP status line";
    const QString notHex = QStringLiteral("a chunk size that is not a hex number");
    // 15 zeros and "1b" make 17 digits whose value is still 27, so it is the count of digits that
    // is refused.
    QTest::newRow("chunk size of 17 hex digits")
        << chunked("", QByteArray(17 - FileHexSize.size(), '0') + FileHexSize + "\r\n" + File +
                           "\r\n0\r\n\r\n")
        << false << false << notUnderstood << notHex;
    QTest::newRow("chunk size with 0x")
        << chunked("", "0x" + FileHexSize + "\r\n" + File + "\r\n0\r\n\r\n") << false << false
        << notUnderstood << notHex;
    QTest::newRow("chunk size missing")
        << chunked("", "\r\n" + File) << false << false << notUnderstood << notHex;
    // After the one byte the size allows, "b" stands where the chunk's CR LF has to be.
    QTest::newRow("chunk longer than its size")
        << chunked("", "1\r\nab\r\n0\r\n\r\n") << false << false << notUnderstood
        << "a chunk does not end where its size says";
}

// Status and body are not compared, so the table promises nothing about them for an answer that
// was not taken.
void TestHttpResponse::answerNotTaken()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, toHead);
    QFETCH(bool, closed);
    QFETCH(QString, state);
    QFETCH(QString, fault);
    for (const qsizetype piece : {0, 1}) {
        const Outcome outcome = read(answer, toHead, closed, piece);
        QCOMPARE(outcome.state, state);
        QCOMPARE(outcome.fault, fault);
    }
}

QTEST_APPLESS_MAIN(TestHttpResponse)
#include "test_httpresponse.moc"
