// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/httpresponse.h"

#include <algorithm>
#include <optional>

namespace vyx {

namespace {

constexpr int FIRST_ACCEPTED_STATUS = 200;
constexpr int LAST_ACCEPTED_STATUS = 299;
// A chunk-size line is a few hex digits and perhaps an extension.
constexpr qsizetype MAX_CHUNK_LINE = 1024;
// Hex digits of a 64-bit number: a longer chunk size is no size at all.
constexpr qsizetype MAX_CHUNK_SIZE_DIGITS = 16;

const QByteArray LineEnd = "\r\n";
const QByteArray HeadEnd = "\r\n\r\n";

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

// An obsolete line folding: a header line that goes on from the one before.
bool isFolded(const QByteArray& line)
{
    return line.startsWith(' ') || line.startsWith('\t');
}

// The values of the header lines named `name` (any letter case), trimmed, in order.
QList<QByteArray> headerValues(const QList<QByteArray>& lines, QByteArrayView name)
{
    QList<QByteArray> values;
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.first(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            values << line.mid(colon + 1).trimmed();
    }
    return values;
}

// A decimal number without its leading zeros, so that equal values are equal
// texts whatever their length; nothing when `text` is not one.
std::optional<QByteArray> decimalNumber(const QByteArray& text)
{
    if (text.isEmpty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    qsizetype zeros = 0;
    while (zeros < text.size() - 1 && text[zeros] == '0')
        ++zeros;
    return text.sliced(zeros);
}

// The value of decimal digits, or cap + 1 for any larger one: no length overflows.
qsizetype cappedDecimal(const QByteArray& digits, qsizetype cap)
{
    qsizetype value = 0;
    for (const char c : digits)
        value = qMin(value * 10 + (c - '0'), cap + 1);
    return value;
}

// The value of 1 to 16 hex digits; nothing for any other text.
std::optional<quint64> chunkSizeOf(const QByteArray& text)
{
    if (text.isEmpty() || text.size() > MAX_CHUNK_SIZE_DIGITS)
        return std::nullopt;
    quint64 value = 0;
    for (const char c : text) {
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + quint64(digit);
    }
    return value;
}

} // namespace

HttpResponse::HttpResponse(Method method) : m_method(method) {}

bool HttpResponse::succeeded() const
{
    return m_headDone && m_status >= FIRST_ACCEPTED_STATUS && m_status <= LAST_ACCEPTED_STATUS;
}

HttpResponse::State HttpResponse::feed(QByteArrayView bytes)
{
    if (m_state != State::NeedsMore)
        return m_state;
    m_input += bytes;
    if (!m_headDone)
        readHead();
    if (m_state == State::NeedsMore && m_headDone)
        readBody();
    return m_state;
}

HttpResponse::State HttpResponse::end()
{
    if (m_state == State::NeedsMore) {
        m_state =
            m_headDone && m_framing == Framing::UntilClose ? State::Complete : State::CutShort;
    }
    return m_state;
}

void HttpResponse::readHead()
{
    while (m_state == State::NeedsMore && !m_headDone) {
        const qsizetype end = m_input.indexOf(HeadEnd);
        const qsizetype size = end + HeadEnd.size();
        // Endless header lines end here, as soon as they pass the bound.
        if ((end < 0 && m_input.size() > MAX_HEAD) || (end >= 0 && size > MAX_HEAD)) {
            m_state = State::TooLarge;
            return;
        }
        if (end < 0)
            return;
        const QList<QByteArray> lines = m_input.first(end).split('\n');
        m_input.remove(0, size);
        m_headSize += size;
        const int status = statusOf(lines.first().trimmed());
        if (status < 0)
            return refuse(QStringLiteral("it does not begin with an HTTP status line"));
        // Unfolding would be a guess at which header the line belongs to.
        if (std::any_of(lines.begin() + 1, lines.end(), isFolded))
            return refuse(QStringLiteral("a header line is continued on a folded line"));
        // An interim answer ("100 Continue", "103 Early Hints") precedes the real one.
        if (status >= 100 && status < 200 && status != 101)
            continue;
        m_status = status;
        for (qsizetype i = 1; i < lines.size(); ++i)
            m_headerLines << lines[i].trimmed();
        m_headDone = true;
        headArrived();
    }
}

void HttpResponse::headArrived()
{
    if (m_method == Method::Head || !succeeded())
        m_state = State::Complete;
    else
        chooseFraming();
}

// HTTP/1.1 frames a body by one coding or one length; an answer that offers
// several is refused, since each reading would give another file.
void HttpResponse::chooseFraming()
{
    const QList<QByteArray> codings = headerValues(m_headerLines, "transfer-encoding");
    const QList<QByteArray> lengths = headerValues(m_headerLines, "content-length");
    if (!codings.isEmpty()) {
        // Chunked is the one coding every client reads, and the request asks for no other.
        if (codings.size() != 1 || codings.first().compare("chunked", Qt::CaseInsensitive) != 0)
            return refuse(QStringLiteral("a Transfer-Encoding other than chunked"));
        if (!lengths.isEmpty())
            return refuse(QStringLiteral("both Transfer-Encoding and Content-Length headers"));
        m_framing = Framing::Chunked;
        return;
    }
    if (lengths.isEmpty())
        return;
    // One value, however often it is repeated, in lines or in a list.
    std::optional<QByteArray> length;
    for (const QByteArray& line : lengths) {
        for (const QByteArray& item : line.split(',')) {
            const std::optional<QByteArray> number = decimalNumber(item.trimmed());
            if (!number)
                return refuse(QStringLiteral("a Content-Length header that is not a number"));
            if (length && *length != *number)
                return refuse(QStringLiteral("conflicting Content-Length headers"));
            length = number;
        }
    }
    m_length = cappedDecimal(*length, MAX_BODY);
    m_framing = Framing::Length;
    // A body announced too large is refused before it comes.
    if (m_length > MAX_BODY)
        m_state = State::TooLarge;
}

void HttpResponse::readBody()
{
    switch (m_framing) {
    case Framing::Length: {
        const qsizetype take = qMin(m_input.size(), m_length - m_body.size());
        m_body += m_input.first(take);
        m_input.clear(); // anything past the announced length is not the file
        if (m_body.size() == m_length)
            m_state = State::Complete;
        return;
    }
    case Framing::UntilClose:
        if (m_input.size() > MAX_BODY - m_body.size()) {
            m_state = State::TooLarge;
            return;
        }
        m_body += m_input;
        m_input.clear();
        return;
    case Framing::Chunked:
        readChunks();
        return;
    }
}

void HttpResponse::readChunks()
{
    while (m_state == State::NeedsMore) {
        if (m_chunkLeft < 0 && !readChunkSize())
            return;
        const qsizetype take = qMin(m_input.size(), m_chunkLeft);
        m_body += m_input.first(take);
        m_input.remove(0, take);
        m_chunkLeft -= take;
        if (m_chunkLeft > 0 || m_input.size() < LineEnd.size())
            return;
        if (!m_input.startsWith(LineEnd))
            return refuse(QStringLiteral("a chunk does not end where its size says"));
        m_input.remove(0, LineEnd.size());
        m_chunkLeft = -1;
    }
}

// True when a chunk's data follows; false while the line is incomplete and
// when the answer ended with it.
bool HttpResponse::readChunkSize()
{
    const qsizetype end = m_input.indexOf(LineEnd);
    // Known to be too long as soon as the line cannot end within the bound.
    if (end > MAX_CHUNK_LINE || (end < 0 && m_input.size() > MAX_CHUNK_LINE + 1)) {
        m_state = State::TooLarge;
        return false;
    }
    if (end < 0)
        return false;
    // Extensions after ';' are not needed.
    const QByteArray sizeText = m_input.first(end).split(';').first().trimmed();
    m_input.remove(0, end + LineEnd.size());
    const std::optional<quint64> size = chunkSizeOf(sizeText);
    if (!size) {
        refuse(QStringLiteral("a chunk size that is not a hex number"));
        return false;
    }
    // Against the room left, so that no sum of sizes can overflow.
    if (*size > quint64(MAX_BODY - m_body.size())) {
        m_state = State::TooLarge;
        return false;
    }
    // The last chunk; trailer lines, if any, are not needed.
    if (*size == 0) {
        m_state = State::Complete;
        return false;
    }
    m_chunkLeft = qsizetype(*size);
    return true;
}

void HttpResponse::refuse(const QString& fault)
{
    m_state = State::NotUnderstood;
    m_fault = fault;
}

} // namespace vyx
