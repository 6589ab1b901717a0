// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/httpdownload.h"

#include "model/savetarget.h"
#include "shell/appinfo.h"

#include <QNetworkProxy>

namespace vyx {

namespace {

// Only a final status counts; interim answers (1xx) are skipped on the way.
constexpr int FIRST_ACCEPTED_STATUS = 200;
constexpr int LAST_ACCEPTED_STATUS = 299;
constexpr quint16 HTTP_PORT = 80;
// A chunk-size line is a few hex digits and perhaps an extension.
constexpr qsizetype MAX_CHUNK_LINE = 1024;

const QByteArray LineEnd = "\r\n";
const QByteArray HeadEnd = "\r\n\r\n";

// One request per connection: "Connection: close" makes the server's close
// the end of a body that announces no length.
QByteArray requestText(const QByteArray& method, const QUrl& address)
{
    return method + ' ' + address.path(QUrl::FullyEncoded).toLatin1() +
           " HTTP/1.1\r\nHost: " + address.authority(QUrl::FullyEncoded).toLatin1() +
           "\r\nUser-Agent: VyxPages/" + VERSION.toLatin1() + "\r\nConnection: close\r\n\r\n";
}

// The status of "HTTP/1.x NNN reason", -1 when the line is something else.
int statusOf(const QByteArray& statusLine)
{
    const QList<QByteArray> parts = statusLine.split(' ');
    if (parts.size() < 2 || !parts[0].startsWith("HTTP/1.") || parts[1].size() != 3)
        return -1;
    bool ok = false;
    const int status = parts[1].toInt(&ok);
    return ok ? status : -1;
}

// The value of the last header line named `name` (any letter case), trimmed.
std::optional<QByteArray> headerValue(const QList<QByteArray>& lines, const QByteArray& name)
{
    std::optional<QByteArray> value;
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name)
            value = line.mid(colon + 1).trimmed();
    }
    return value;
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
    m_body.clear();
    m_writeError.clear();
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
    m_input.clear();
    m_headDone = false;
    m_status = 0;
    m_headerLines.clear();
    m_framing = Framing::UntilClose;
    m_length = 0;
    m_chunkLeft = -1;

    auto* socket = new QTcpSocket(this);
    m_socket = socket;
    socket->setProxy(QNetworkProxy::NoProxy);
    // What the socket keeps unread is bounded too; it is read as it comes.
    socket->setReadBufferSize(MAX_HEAD + MAX_BODY);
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
    m_input += arrived;
    if (!m_headDone) {
        const qsizetype before = m_input.size();
        if (!readHead())
            return;
        if (m_stage == Stage::Get) {
            // The head counts as it came, before the body bytes that came with it.
            DownloadOnStatus(SocketEvent::ReadCount, before - m_input.size());
            DownloadOnStatus(SocketEvent::ReadCount, m_input.size());
        }
        headArrived();
    } else if (m_stage == Stage::Get) {
        DownloadOnStatus(SocketEvent::ReadCount, arrived.size());
    }
    if (m_stage != Stage::Get || !m_headDone)
        return;
    if (readBody())
        finish(!m_body.isEmpty() && saveBody());
}

bool HttpDownload::readHead()
{
    for (;;) {
        const qsizetype end = m_input.indexOf(HeadEnd);
        if (end < 0) {
            // Endless header lines end here, long before the time-out.
            if (m_input.size() > MAX_HEAD)
                finish(false);
            return false;
        }
        if (end + HeadEnd.size() > MAX_HEAD) {
            finish(false);
            return false;
        }
        const QList<QByteArray> lines = m_input.left(end).split('\n');
        m_input.remove(0, end + HeadEnd.size());
        const int status = statusOf(lines.first().trimmed());
        if (status < 0) {
            finish(false);
            return false;
        }
        // An interim answer ("100 Continue", "103 Early Hints") precedes the real one.
        if (status >= 100 && status < 200 && status != 101)
            continue;
        m_status = status;
        for (qsizetype i = 1; i < lines.size(); ++i)
            m_headerLines << lines[i].trimmed();
        m_headDone = true;
        return true;
    }
}

void HttpDownload::headArrived()
{
    if (m_stage == Stage::Head) {
        // Any answer at all: its size is all the HEAD is for.
        HttpTotalBytes = announcedLength(m_headerLines);
        request(Stage::Get);
        DownloadOnStatus(SocketEvent::Connect, 0);
        return;
    }
    if (m_status < FIRST_ACCEPTED_STATUS || m_status > LAST_ACCEPTED_STATUS) {
        finish(false);
        return;
    }
    const std::optional<QByteArray> encoding = headerValue(m_headerLines, "transfer-encoding");
    const std::optional<QByteArray> length = headerValue(m_headerLines, "content-length");
    if (encoding && encoding->toLower().contains("chunked")) {
        m_framing = Framing::Chunked;
    } else if (length) {
        bool ok = false;
        m_length = length->toLongLong(&ok);
        // A body announced too large is refused before it comes.
        if (!ok || m_length < 0 || m_length > MAX_BODY) {
            finish(false);
            return;
        }
        m_framing = Framing::Length;
    }
}

bool HttpDownload::readBody()
{
    switch (m_framing) {
    case Framing::Length: {
        const qsizetype take = qMin(m_input.size(), qsizetype(m_length - m_body.size()));
        m_body += m_input.left(take);
        m_input.clear(); // anything past the announced length is not the file
        return m_body.size() == m_length;
    }
    case Framing::UntilClose:
        m_body += m_input;
        m_input.clear();
        if (m_body.size() > MAX_BODY)
            finish(false);
        return false;
    case Framing::Chunked:
        return readChunks();
    }
    return false;
}

bool HttpDownload::readChunks()
{
    while (isRunning()) {
        if (m_chunkLeft < 0) {
            const qsizetype end = m_input.indexOf(LineEnd);
            if (end < 0) {
                if (m_input.size() > MAX_CHUNK_LINE)
                    finish(false);
                return false;
            }
            const QByteArray sizeText = m_input.left(end).split(';').first().trimmed();
            m_input.remove(0, end + LineEnd.size());
            bool ok = false;
            const qint64 size = sizeText.toLongLong(&ok, 16);
            if (!ok || size < 0 || m_body.size() + size > MAX_BODY) {
                finish(false);
                return false;
            }
            // The last chunk; trailer lines, if any, are not needed.
            if (size == 0)
                return true;
            m_chunkLeft = size;
        }
        const qsizetype take = qMin(m_input.size(), qsizetype(m_chunkLeft));
        m_body += m_input.left(take);
        m_input.remove(0, take);
        m_chunkLeft -= take;
        if (m_chunkLeft > 0 || m_input.size() < LineEnd.size())
            return false;
        if (!m_input.startsWith(LineEnd)) {
            finish(false);
            return false;
        }
        m_input.remove(0, LineEnd.size());
        m_chunkLeft = -1;
    }
    return false;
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
    // Only a body without an announced end ends with the connection; anything
    // else came short, or never came.
    const bool complete = m_stage == Stage::Get && m_headDone && m_framing == Framing::UntilClose;
    finish(complete && !m_body.isEmpty() && saveBody());
}

void HttpDownload::giveUp()
{
    if (isRunning())
        finish(false);
}

bool HttpDownload::saveBody()
{
    // Under the same rule as every file the program writes: never through a
    // pipe, a device or a link, whole or not at all.
    return replaceFile(m_target, m_body, &m_writeError, TargetName::OwnedByProgram);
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
    emit progressChanged(QStringLiteral("Download in progress %1%").arg(percent));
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
    m_input.clear();
    m_body.clear();
    // Also after a failure: a stale percentage would claim a download still runs.
    if (m_captionShown)
        emit progressChanged(QString());
    emit finished(written);
}

} // namespace vyx
