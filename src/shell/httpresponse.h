// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace vyx {

// One HTTP/1.1 answer taken apart from the bytes of its connection, in pieces
// of any size, with no socket in sight: what the versions file's client reads,
// and what a fuzz target can feed. Every part of the answer is bounded, and an
// answer whose framing HTTP/1.1 forbids is refused rather than guessed at, so
// that garbage never passes for the file.
class HttpResponse
{
public:
    // A versions file is a few lines; a bigger body is something else.
    static constexpr qsizetype MAX_BODY = 64 * 1024;
    // The status line and header lines of one answer, the blank line included.
    static constexpr qsizetype MAX_HEAD = 16 * 1024;

    // The request answered: the answer to HEAD ends with its head.
    enum class Method
    {
        Get,
        Head
    };

    enum class State
    {
        NeedsMore,    // the answer is not over yet
        Complete,     // status(), headerLines() and body() are the answer
        CutShort,     // the connection ended before the answer did
        TooLarge,     // the head or the body is over its bound
        NotUnderstood // the framing is not HTTP/1.1's; fault() says how
    };

    explicit HttpResponse(Method method = Method::Get);

    // Takes the next bytes of the connection. Interim answers (1xx) are
    // skipped; a final answer outside 200 … 299 is complete at its head, since
    // its body is never the file. Bytes past the end of the answer, and any
    // fed once the state is no longer NeedsMore, are ignored.
    State feed(QByteArrayView bytes);
    // The connection ended: only a body without an announced end is complete.
    State end();

    State state() const { return m_state; }
    bool headDone() const { return m_headDone; }
    // The bytes of the heads up to the final one's blank line, once it came.
    qsizetype headSize() const { return m_headSize; }
    int status() const { return m_status; }
    bool succeeded() const;
    // The final answer's header lines, trimmed.
    const QList<QByteArray>& headerLines() const { return m_headerLines; }
    const QByteArray& body() const { return m_body; }
    // What was wrong, for NotUnderstood ("conflicting Content-Length headers").
    QString fault() const { return m_fault; }

private:
    // How the end of the body is known.
    enum class Framing
    {
        Length,    // Content-Length bytes
        Chunked,   // chunks up to the empty one
        UntilClose // the server closes the connection
    };

    void readHead();
    void headArrived();
    void chooseFraming();
    void readBody();
    void readChunks();
    bool readChunkSize();
    void refuse(const QString& fault);

    Method m_method;
    State m_state = State::NeedsMore;
    QByteArray m_input; // received, not yet taken apart
    bool m_headDone = false;
    qsizetype m_headSize = 0;
    int m_status = 0;
    QList<QByteArray> m_headerLines;
    Framing m_framing = Framing::UntilClose;
    qsizetype m_length = 0; // Framing::Length
    qsizetype m_chunkLeft =
        -1; // Framing::Chunked: data bytes left in this chunk, -1 at a size line
    QByteArray m_body;
    QString m_fault;
};

} // namespace vyx
