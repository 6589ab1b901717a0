// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

namespace vyx::test {

// An HTTP server on 127.0.0.1 at a free port. It runs on the test's own thread,
// so it answers while the test waits in an event loop (QTRY_*, QSignalSpy::wait),
// never inside a blocking wait. Every request gets the same answer; the
// connection closes after it. Hostile answers (endless, dripping, cut short)
// are modes of the same answer.
class TestHttpServer : public QObject
{
    Q_OBJECT
public:
    // What follows the headers of a GET answer instead of ending it.
    enum class Endless
    {
        No,
        HeaderLines, // header lines for ever, the blank line never comes (HEAD too)
        Chunks       // after the body, chunks of a chunked body for ever; no last chunk
    };

    struct Answer
    {
        QByteArray statusLine = "HTTP/1.1 200 OK";
        QList<QByteArray> headers; // raw header lines
        QByteArray body;           // sent with the answer to GET only
        bool contentLength = true; // adds "Content-Length: " + the body's size
        int delayMs = 0;           // before answering
        bool silent = false;       // accept the connection and never answer
        qsizetype holdAfter = -1;  // GET: stop after this many bytes until release()
        // Whole interim answers sent first, e.g. "HTTP/1.1 103 Early Hints\r\n…\r\n\r\n".
        QByteArray interim;
        Endless endless = Endless::No;
        int dripMs = 0;        // GET: one byte every dripMs, connection left open
        bool keepOpen = false; // do not close after the answer
    };

    TestHttpServer();

    // "127.0.0.1:" + port, as the VersionsHost setting takes it.
    QString host() const;
    void setAnswer(const Answer& answer) { m_answer = answer; }
    // Answers 200 with `versionsFile` as the body.
    void serve(const QByteArray& versionsFile);
    // Accepts every connection and never answers.
    void keepSilent();
    // Sends what holdAfter kept back and closes.
    void release();
    // Request lines received so far, without the protocol: "HEAD /velmora.inf".
    QStringList requests() const { return m_requests; }
    // The header lines of each of those requests.
    QList<QStringList> requestHeaders() const { return m_requestHeaders; }
    // Bytes written to all connections so far: an endless answer that the
    // client stopped reading stays small.
    qint64 bytesSent() const { return m_bytesSent; }

private:
    void accept();
    void answer(QTcpSocket* socket, const QByteArray& method);
    void send(QTcpSocket* socket, const QByteArray& bytes);
    void sendEndless(QTcpSocket* socket, Endless endless);
    void drip(QTcpSocket* socket, const QByteArray& bytes);

    QTcpServer m_server;
    Answer m_answer;
    QStringList m_requests;
    QList<QStringList> m_requestHeaders;
    QList<QPair<QPointer<QTcpSocket>, QByteArray>> m_held;
    qint64 m_bytesSent = 0;
};

// A loopback address where nothing listens: connections are refused at once.
QString unusedHost();

// Points [Application] VersionsHost of the test home's settings file at `host`.
void writeVersionsHost(const QString& host);

} // namespace vyx::test
