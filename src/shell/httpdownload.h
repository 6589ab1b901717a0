// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/httpresponse.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <functional>

namespace vyx {

// The size a response announces: the integer after the first colon of the last
// header line that contains "CONTENT-LENGTH:" in any letter case; 0 when there
// is none or it is not a number.
qint32 announcedLength(const QList<QByteArray>& headerLines);

// The HTTP client of the versions file: a HEAD for the announced size, then a
// GET whose body replaces the target file. It runs on the event loop of the
// thread that owns it and reports its end through finished(), so the window
// never waits for the network. No proxy, no redirects followed.
//
// A few lines over plain HTTP/1.1 are read here directly rather than through
// QNetworkAccessManager, which in Qt 6.4 takes an interim answer ("103 Early
// Hints") for the final one and buffers an endless body in its own thread
// faster than it can be refused. HttpResponse takes the answers apart; here
// are the sockets, the time-out and the progress.
class HttpDownload : public QObject
{
    Q_OBJECT
public:
    // The whole download, both requests, gives up after this long.
    static constexpr int TIMEOUT_MS = 10000;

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
    // empty body, a body the body check refuses, a body over
    // HttpResponse::MAX_BODY, an answer framed against
    // HTTP/1.1, the time-out or a failed write leave the file as it was.
    // Interim answers (1xx) are skipped. Ignored while a download runs.
    void DownloadHTTP(const QUrl& address, const QString& target);
    bool isRunning() const { return m_stage != Stage::Idle; }
    // Why the last download wrote nothing although its answer was good (the
    // copy is not a regular file, the disk is full); empty otherwise.
    QString writeError() const { return m_writeError; }
    // What was wrong with the last download's answer when it broke HTTP/1.1's
    // framing ("conflicting Content-Length headers"); empty otherwise.
    QString notUnderstood() const { return m_notUnderstood; }
    // Whether a body may replace the target; without a check any may. A body
    // it refuses leaves the file as it was.
    using BodyCheck = std::function<bool(const QByteArray& body)>;
    void setBodyCheck(BodyCheck check) { m_bodyCheck = std::move(check); }
    // Whether the last download's answer was good but its body refused by the check.
    bool bodyRefused() const { return m_bodyRefused; }
    // TIMEOUT_MS unless a test needs its time-out sooner.
    void setTimeLimit(int ms) { m_timeLimitMs = ms; }

    qint32 totalBytes() const { return HttpTotalBytes; }
    qint32 currentBytes() const { return HttpCurrentBytes; }

signals:
    // "Download in progress " + percent + "%" while counting; empty when done.
    void progressChanged(const QString& caption);
    void finished(bool written);

private:
    enum class Stage
    {
        Idle,
        Head,
        Get
    };

    void request(Stage stage);
    void bytesArrived();
    void connectionEnded();
    // Acts on the answer once m_response is no longer waiting for more.
    void answerEnded();
    void DownloadOnStatus(SocketEvent reason, qint64 value);
    void giveUp();
    bool bodyTaken();
    bool saveBody();
    void finish(bool written);
    void dropSocket();

    QPointer<QTcpSocket> m_socket;
    QTimer m_deadline;
    Stage m_stage = Stage::Idle;
    QUrl m_address;
    QString m_target;
    HttpResponse m_response;
    qint64 m_received = 0; // bytes of this answer so far
    QString m_writeError;
    QString m_notUnderstood;
    BodyCheck m_bodyCheck;
    bool m_bodyRefused = false;
    int m_timeLimitMs = TIMEOUT_MS;
    bool m_captionShown = false;
    qint32 HttpTotalBytes = 0;
    qint32 HttpCurrentBytes = 0;
};

} // namespace vyx
