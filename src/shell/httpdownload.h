#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

namespace vyx {

// The size a response announces: the integer after the first colon of the last
// header line that contains "CONTENT-LENGTH:" in any letter case; 0 when there
// is none or it is not a number.
qint32 announcedLength(const QList<QByteArray>& headerLines);

// The HTTP client of the versions file: a HEAD for the announced size, then a
// GET whose body replaces the target file. It runs on the event loop of the
// thread that owns it and reports its end through finished(), so the window
// never waits for the network. No proxy, no redirects followed.
class HttpDownload : public QObject
{
    Q_OBJECT
public:
    // The whole download, both requests, gives up after this long.
    static constexpr int TIMEOUT_MS = 10000;
    // A versions file is a few lines; a bigger body is something else.
    static constexpr qsizetype MAX_BODY = 64 * 1024;

    // The socket events that move the progress label.
    enum class SocketEvent
    {
        Connect,  // the request went out: counting starts afresh
        ReadCount // bytes arrived, header lines included
    };

    explicit HttpDownload(QObject* parent = nullptr);
    ~HttpDownload() override;

    // Starts downloading `address` into `target`; finished(true) once the file
    // was written. A final status outside 200 … 299, a transport error, an
    // empty body, a body over MAX_BODY, the time-out or a failed write leave
    // the file as it was. Ignored while a download runs.
    void DownloadHTTP(const QUrl& address, const QString& target);
    bool isRunning() const { return m_reply != nullptr; }
    // Why the last download wrote nothing although its answer was good (the
    // copy is not a regular file, the disk is full); empty otherwise.
    QString writeError() const { return m_writeError; }
    // TIMEOUT_MS unless a test needs its time-out sooner.
    void setTimeLimit(int ms) { m_timeLimitMs = ms; }

    qint32 totalBytes() const { return HttpTotalBytes; }
    qint32 currentBytes() const { return HttpCurrentBytes; }

signals:
    // "Download in progress " + percent + "%" while counting; empty when done.
    void progressChanged(const QString& caption);
    void finished(bool written);

private:
    void DownloadOnStatus(SocketEvent reason, qint64 value);
    void headFinished();
    void getHeadersArrived();
    void getBytesArrived();
    void getFinished();
    void giveUp();
    bool saveBody();
    void finish(bool written);

    QNetworkAccessManager m_manager;
    QTimer m_deadline;
    QPointer<QNetworkReply> m_reply;
    QUrl m_address;
    QString m_target;
    QByteArray m_body;
    QString m_writeError;
    int m_timeLimitMs = TIMEOUT_MS;
    bool m_captionShown = false;
    qint32 HttpTotalBytes = 0;
    qint32 HttpCurrentBytes = 0;
};

} // namespace vyx
