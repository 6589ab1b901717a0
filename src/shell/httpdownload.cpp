#include "shell/httpdownload.h"

#include "model/savetarget.h"
#include "shell/appinfo.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace vyx {

namespace {

// An interim answer (1xx) is never the file: only a final status counts.
constexpr int FIRST_ACCEPTED_STATUS = 200;
constexpr int LAST_ACCEPTED_STATUS = 299;

QNetworkRequest requestFor(const QUrl& address)
{
    QNetworkRequest request(address);
    // A moved file is not the versions file; the status itself is the answer.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // Plain HTTP/1.1, so the header lines counted for the progress are the ones sent.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("VyxPages/") + VERSION);
    return request;
}

// Qt joins repeated header lines into one, separated by ", "; they are split
// back so that a later line still replaces an earlier one.
QList<QByteArray> headerLines(const QNetworkReply& reply)
{
    QList<QByteArray> lines;
    for (const QNetworkReply::RawHeaderPair& pair : reply.rawHeaderPairs()) {
        for (const QByteArray& value : pair.second.split(','))
            lines << pair.first + ": " + value.trimmed();
    }
    return lines;
}

// The bytes of the status line, the header lines and the blank line that ends
// them, as they came over the socket.
qint64 headerSize(const QNetworkReply& reply)
{
    const QByteArray statusLine =
        "HTTP/1.1 " +
        QByteArray::number(reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()) +
        ' ' + reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray() + "\r\n";
    qint64 size = statusLine.size() + 2;
    for (const QNetworkReply::RawHeaderPair& pair : reply.rawHeaderPairs())
        size += pair.first.size() + 2 + pair.second.size() + 2;
    return size;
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
    m_manager.setProxy(QNetworkProxy::NoProxy);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &HttpDownload::giveUp);
}

HttpDownload::~HttpDownload()
{
    // Dropped without its finished() reaching an object that is going away.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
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
    m_reply = m_manager.head(requestFor(m_address));
    m_reply->setReadBufferSize(MAX_BODY + 1);
    connect(m_reply, &QNetworkReply::finished, this, &HttpDownload::headFinished);
}

void HttpDownload::headFinished()
{
    QNetworkReply* head = m_reply;
    head->deleteLater();
    // No status at all: no connection, no answer, or a broken one. The status
    // of an answer is not examined.
    if (!head->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
        finish(false);
        return;
    }
    HttpTotalBytes = announcedLength(headerLines(*head));

    m_reply = m_manager.get(requestFor(m_address));
    // Without a bound the network thread keeps buffering an endless body
    // faster than it is read here.
    m_reply->setReadBufferSize(MAX_BODY + 1);
    DownloadOnStatus(SocketEvent::Connect, 0);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &HttpDownload::getHeadersArrived);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpDownload::getBytesArrived);
    connect(m_reply, &QNetworkReply::finished, this, &HttpDownload::getFinished);
}

void HttpDownload::getHeadersArrived()
{
    // Qt may report the headers again (never for a plain GET); they are counted once.
    disconnect(m_reply, &QNetworkReply::metaDataChanged, this, &HttpDownload::getHeadersArrived);
    DownloadOnStatus(SocketEvent::ReadCount, headerSize(*m_reply));
}

void HttpDownload::getBytesArrived()
{
    const QByteArray chunk = m_reply->readAll();
    if (chunk.isEmpty())
        return;
    DownloadOnStatus(SocketEvent::ReadCount, chunk.size());
    if (m_body.size() + chunk.size() > MAX_BODY) {
        giveUp();
        return;
    }
    m_body += chunk;
}

void HttpDownload::getFinished()
{
    getBytesArrived();
    if (!m_reply)
        return; // the last bytes made the body too large
    QNetworkReply* get = m_reply;
    get->deleteLater();
    const int status = get->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A transport error after the status means the body came short.
    const bool complete = get->error() == QNetworkReply::NoError;
    // An empty body is no versions file, whatever the status says.
    finish(status >= FIRST_ACCEPTED_STATUS && status <= LAST_ACCEPTED_STATUS && complete &&
           !m_body.isEmpty() && saveBody());
}

void HttpDownload::giveUp()
{
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    finish(false);
}

bool HttpDownload::saveBody()
{
    // Under the same rule as every file the program writes: never through a
    // pipe or device, whole or not at all.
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
    HttpCurrentBytes += qint32(value);
    const int percent = qRound(HttpCurrentBytes * (100.0 / HttpTotalBytes));
    m_captionShown = true;
    emit progressChanged(QStringLiteral("Download in progress %1%").arg(percent));
}

void HttpDownload::finish(bool written)
{
    m_deadline.stop();
    m_reply = nullptr;
    m_body.clear();
    // Also after a failure: a stale percentage would claim a download still runs.
    if (m_captionShown)
        emit progressChanged(QString());
    emit finished(written);
}

} // namespace vyx
