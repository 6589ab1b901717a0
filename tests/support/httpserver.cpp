// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/httpserver.h"

#include "shell/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTcpSocket>
#include <QTimer>

namespace vyx::test {

// Plays a small scripted HTTP server for tests. accept() gathers the bytes of a connection until
// the request head is complete, records it and calls answer(), which follows the modes set in
// m_answer at that moment; an answer therefore has to be set before the request arrives. Bytes
// held back wait in m_held until release(). The two free functions at the end supply an address
// without a listener and write the host setting that the program under test reads.
TestHttpServer::TestHttpServer()
{
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qFatal("test HTTP server: %s", qPrintable(m_server.errorString()));
    connect(&m_server, &QTcpServer::newConnection, this, &TestHttpServer::accept);
}

QString TestHttpServer::host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort());
}

void TestHttpServer::serve(const QByteArray& versionsFile)
{
    Answer answer;
    answer.body = versionsFile;
    setAnswer(answer);
}

void TestHttpServer::keepSilent()
{
    Answer answer;
    answer.silent = true;
    setAnswer(answer);
}

void TestHttpServer::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Shared by the handler's calls, because one request may arrive over several readyRead
        // signals.
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
            request->append(socket->readAll());
            const qsizetype end = request->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            QStringList head =
                QString::fromLatin1(request->left(end)).split(QStringLiteral("\r\n"));
            // Bytes after the blank line stay in the buffer as the start of a next request on the
            // same connection.
            request->remove(0, end + 4);
            const QString line = head.takeFirst();
            // "HEAD /velmora.inf HTTP/1.1" is cut at its last space and recorded as "HEAD
            // /velmora.inf"; the cut at the first space below gives the method "HEAD".
            m_requests << line.left(line.lastIndexOf(' '));
            m_requestHeaders << head;
            answer(socket, line.left(line.indexOf(' ')).toLatin1());
        });
    }
}

void TestHttpServer::answer(QTcpSocket* socket, const QByteArray& method)
{
    const Answer& a = m_answer;
    if (a.silent)
        return;
    const bool get = method == "GET";
    QByteArray bytes = a.interim + a.statusLine + "\r\n";
    for (const QByteArray& header : a.headers)
        bytes += header + "\r\n";
    // Branches off before the blank line is added, so the client never sees the end of the
    // headers.
    if (a.endless == Endless::HeaderLines) {
        send(socket, bytes);
        sendEndless(socket, a.endless);
        return;
    }
    // HEAD announces the length too, though it gets no body: a 25-byte body gives "Content-Length:
    // 25" for both methods.
    if (a.contentLength)
        bytes += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
    bytes += "\r\n";
    // No Transfer-Encoding line is added here; a test that wants the client to read chunks puts it
    // in the headers.
    if (get && a.endless == Endless::Chunks) {
        send(socket, bytes + a.body);
        sendEndless(socket, a.endless);
        return;
    }
    if (get && a.dripMs > 0) {
        send(socket, bytes);
        drip(socket, a.body);
        return;
    }
    if (get)
        bytes += a.body;
    // holdAfter counts from the first byte of the answer, not of the body. With the default status
    // line, no extra headers and a 25-byte body the head takes 17 + 20 + 2 = 39 bytes, so 49 lets
    // 10 body bytes through.
    const bool hold = get && a.holdAfter >= 0;
    // The values are copied into the handler because setAnswer() may replace m_answer before the
    // delay is over.
    QTimer::singleShot(a.delayMs, socket,
                       [this, socket = QPointer<QTcpSocket>(socket), bytes, hold,
                        holdAfter = a.holdAfter, keepOpen = a.keepOpen] {
                           if (!socket)
                               return;
                           if (hold) {
                               send(socket, bytes.left(holdAfter));
                               m_held.append({socket, bytes.mid(holdAfter)});
                               return;
                           }
                           send(socket, bytes);
                           // Closing waits until the bytes already written have gone out.
                           if (!keepOpen)
                               socket->disconnectFromHost();
                       });
}

void TestHttpServer::send(QTcpSocket* socket, const QByteArray& bytes)
{
    m_bytesSent += socket->write(bytes);
}

void TestHttpServer::sendEndless(QTcpSocket* socket, Endless endless)
{
    // The chunk size is hexadecimal: 1000 announces the 0x1000 = 4096 filler bytes that follow.
    const QByteArray piece = endless == Endless::Chunks
                                 ? QByteArray("1000\r\n") + QByteArray(0x1000, ';') + "\r\n"
                                 : QByteArray("X-Filler: ") + QByteArray(100, 'x') + "\r\n";
    // Kept topped up as the client reads, until it hangs up.
    auto topUp = [this, socket, piece] {
        // The limit ends the loop when the client stops reading; bytesWritten starts it again once
        // data has left the buffer.
        while (socket->state() == QAbstractSocket::ConnectedState &&
               socket->bytesToWrite() < 64 * 1024)
            send(socket, piece);
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, topUp);
    topUp();
}

void TestHttpServer::drip(QTcpSocket* socket, const QByteArray& bytes)
{
    // As a child of the socket, the timer goes away with the connection.
    auto* timer = new QTimer(socket);
    auto next = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [this, socket, bytes, next, timer] {
        if (*next >= bytes.size()) {
            timer->stop();
            return;
        }
        send(socket, bytes.mid((*next)++, 1));
    });
    timer->start(m_answer.dripMs);
}

void TestHttpServer::release()
{
    for (const auto& [socket, rest] : std::as_const(m_held)) {
        // The pointer is null when the client hung up and its socket was deleted in the meantime.
        if (!socket)
            continue;
        socket->write(rest);
        socket->disconnectFromHost();
    }
    m_held.clear();
}

QString unusedHost()
{
    // Listening on port 0 lets the system pick a free port, which is given up again before its
    // number is returned.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("127.0.0.1:%1").arg(port);
}

void writeVersionsHost(const QString& host)
{
    const QString path = Settings::defaultPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Application/VersionsHost"), host);
    // Writes the file out now, so that a program started next finds the host in it.
    settings.sync();
}

} // namespace vyx::test
