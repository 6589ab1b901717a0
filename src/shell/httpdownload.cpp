// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/httpdownload.h"

#include "model/savetarget.h"
#include "shell/appinfo.h"

#include <QCoreApplication>
#include <QNetworkProxy>

namespace vyx {

namespace {

constexpr quint16 HTTP_PORT = 80;

// One request per connection: "Connection: close" makes the server's close
// the end of a body that announces no length.
QByteArray requestText(const QByteArray& method, const QUrl& address)
{
    return method + ' ' + address.path(QUrl::FullyEncoded).toLatin1() +
           " HTTP/1.1\r\nHost: " + address.authority(QUrl::FullyEncoded).toLatin1() +
           "\r\nUser-Agent: VyxPages/" + VERSION.toLatin1() + "\r\nConnection: close\r\n\r\n";
}

} // namespace

qint32 announcedLength(const QList<QByteArray>& headerLines)
{
    qint32 length = 0;
    for (const QByteArray& line : headerLines) {
        if (!line.toUpper().contains("CONTENT-LENGTH:"))
            continue;
        bool ok = false;
        const qint32 number = line.mid(line.indexOf(':') + 1).trimmed().toInt(&ok);
        length = ok ? number : 0;
    }
    return length;
}

HttpDownload::HttpDownload(QObject* parent) : QObject(parent)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &HttpDownload::giveUp);
}

HttpDownload::~HttpDownload()
{
    // Dropped without its finished() reaching an object that is going away.
    dropSocket();
}

void HttpDownload::DownloadHTTP(const QUrl& address, const QString& target)
{
    if (isRunning())
        return;
    m_address = address;
    m_target = target;
    m_writeError.clear();
    m_notUnderstood.clear();
    m_bodyRefused = false;
    m_captionShown = false;
    HttpTotalBytes = 0;
    HttpCurrentBytes = 0;
    m_deadline.start(m_timeLimitMs);
    if (address.scheme() != QLatin1String("http") || address.host().isEmpty()) {
        // Fails like an unreachable server: after the caller has returned.
        m_stage = Stage::Head;
        QTimer::singleShot(0, this, [this] { finish(false); });
        return;
    }
    request(Stage::Head);
}

void HttpDownload::request(Stage stage)
{
    dropSocket();
    m_stage = stage;
    m_response =
        HttpResponse(stage == Stage::Head ? HttpResponse::Method::Head : HttpResponse::Method::Get);
    m_received = 0;

    auto* socket = new QTcpSocket(this);
    m_socket = socket;
    socket->setProxy(QNetworkProxy::NoProxy);
    // What the socket keeps unread is bounded too; it is read as it comes.
    socket->setReadBufferSize(HttpResponse::MAX_HEAD + HttpResponse::MAX_BODY);
    const QByteArray text = requestText(stage == Stage::Head ? "HEAD" : "GET", m_address);
    connect(socket, &QTcpSocket::connected, this, [socket, text] { socket->write(text); });
    connect(socket, &QTcpSocket::readyRead, this, &HttpDownload::bytesArrived);
    connect(socket, &QTcpSocket::disconnected, this, &HttpDownload::connectionEnded);
    connect(socket, &QTcpSocket::errorOccurred, this, &HttpDownload::connectionEnded);
    socket->connectToHost(m_address.host(), quint16(m_address.port(HTTP_PORT)));
}

void HttpDownload::bytesArrived()
{
    if (!m_socket)
        return;
    const QByteArray arrived = m_socket->readAll();
    if (arrived.isEmpty())
        return;
    const bool headDoneBefore = m_response.headDone();
    m_received += arrived.size();
    m_response.feed(arrived);
    if (m_stage == Stage::Get) {
        if (headDoneBefore) {
            DownloadOnStatus(SocketEvent::ReadCount, arrived.size());
        } else if (m_response.headDone()) {
            // The head counts as it came, before the body bytes that came with it.
            DownloadOnStatus(SocketEvent::ReadCount, m_response.headSize());
            DownloadOnStatus(SocketEvent::ReadCount, m_received - m_response.headSize());
        }
    }
    if (m_response.state() != HttpResponse::State::NeedsMore)
        answerEnded();
}

void HttpDownload::connectionEnded()
{
    // Both signals of one close arrive; so may those of the HEAD's connection
    // after the GET started.
    if (sender() != m_socket.data())
        return;
    bytesArrived();
    if (sender() != m_socket.data())
        return;
    m_response.end();
    answerEnded();
}

void HttpDownload::answerEnded()
{
    const HttpResponse::State state = m_response.state();
    if (state == HttpResponse::State::NotUnderstood)
        m_notUnderstood = m_response.fault();
    const bool complete = state == HttpResponse::State::Complete;
    if (m_stage == Stage::Head && complete) {
        // Any answer at all: its size is all the HEAD is for.
        HttpTotalBytes = announcedLength(m_response.headerLines());
        request(Stage::Get);
        DownloadOnStatus(SocketEvent::Connect, 0);
        return;
    }
    finish(complete && m_response.succeeded() && !m_response.body().isEmpty() && bodyTaken() &&
           saveBody());
}

void HttpDownload::giveUp()
{
    if (isRunning())
        finish(false);
}

bool HttpDownload::bodyTaken()
{
    m_bodyRefused = m_bodyCheck && !m_bodyCheck(m_response.body());
    return !m_bodyRefused;
}

bool HttpDownload::saveBody()
{
    // Under the same rule as every file the program writes: never through a
    // pipe, a device or a link, whole or not at all.
    return replaceFile(m_target, m_response.body(), &m_writeError, TargetName::OwnedByProgram);
}

void HttpDownload::DownloadOnStatus(SocketEvent reason, qint64 value)
{
    if (HttpTotalBytes == 0)
        return;
    if (reason == SocketEvent::Connect) {
        HttpCurrentBytes = 0;
        return;
    }
    if (value == 0)
        return;
    HttpCurrentBytes += qint32(value);
    const int percent = qRound(HttpCurrentBytes * (100.0 / HttpTotalBytes));
    m_captionShown = true;
    emit progressChanged(
        QCoreApplication::translate("HttpDownload", "Download in progress %1%").arg(percent));
}

void HttpDownload::dropSocket()
{
    if (!m_socket)
        return;
    QTcpSocket* socket = m_socket;
    m_socket = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void HttpDownload::finish(bool written)
{
    m_deadline.stop();
    dropSocket();
    m_stage = Stage::Idle;
    m_response = HttpResponse();
    // Also after a failure: a stale percentage would claim a download still runs.
    if (m_captionShown)
        emit progressChanged(QString());
    emit finished(written);
}

} // namespace vyx
