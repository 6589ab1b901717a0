// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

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
// faster than it can be refused. Every part of the answer is bounded.
class HttpDownload : public QObject
{
    Q_OBJECT
public:
    // The whole download, both requests, gives up after this long.
    static constexpr int TIMEOUT_MS = 10000;
    // A versions file is a few lines; a bigger body is something else.
    static constexpr qsizetype MAX_BODY = 64 * 1024;
    // The status line and header lines of one answer, the blank line included.
    static constexpr qsizetype MAX_HEAD = 16 * 1024;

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
    // the file as it was. Interim answers (1xx) are skipped. Ignored while a
    // download runs.
    void DownloadHTTP(const QUrl& address, const QString& target);
    bool isRunning() const { return m_stage != Stage::Idle; }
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
    enum class Stage
    {
        Idle,
        Head,
        Get
    };
    // How the end of the GET body is known.
    enum class Framing
    {
        Length,    // Content-Length bytes
        Chunked,   // chunks up to the empty one
        UntilClose // the server closes the connection
    };

    void request(Stage stage);
    void bytesArrived();
    void connectionEnded();
    // Takes the final answer's head from m_input; false while it is incomplete.
    bool readHead();
    void headArrived();
    // Moves body bytes from m_input to m_body; true once the body is complete.
    bool readBody();
    bool readChunks();
    void DownloadOnStatus(SocketEvent reason, qint64 value);
    void giveUp();
    bool saveBody();
    void finish(bool written);
    void dropSocket();

    QPointer<QTcpSocket> m_socket;
    QTimer m_deadline;
    Stage m_stage = Stage::Idle;
    QUrl m_address;
    QString m_target;
    QByteArray m_input; // received, not yet taken apart
    bool m_headDone = false;
    int m_status = 0;
    QList<QByteArray> m_headerLines;
    Framing m_framing = Framing::UntilClose;
    qint64 m_length = 0;     // Framing::Length
    qint64 m_chunkLeft = -1; // Framing::Chunked: data bytes left in this chunk, -1 at a size line
    QByteArray m_body;
    QString m_writeError;
    int m_timeLimitMs = TIMEOUT_MS;
    bool m_captionShown = false;
    qint32 HttpTotalBytes = 0;
    qint32 HttpCurrentBytes = 0;
};

} // namespace vyx
