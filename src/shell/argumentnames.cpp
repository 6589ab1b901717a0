// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/argumentnames.h"

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vyx {

namespace {

// Carries arguments that are not valid UTF-8 through QString and back to bytes, and gives readers
// and writers a path for files with such names. Decoding and printing share one strict UTF-8
// scanner, and both name classes start from argumentBytes(). Each then offers the toolkit's own
// spelling if it round-trips, or else a path through an open descriptor that the object owns, so
// the object must outlive the use of path(). A writer calls commit() after writing, since the
// destructor deletes a temporary file that was not renamed.
constexpr char16_t KeptByte = 0xDC00; // + the byte, 0x80 to 0xFF

// Length of the valid UTF-8 sequence at `at` and its code point; 0 when the
// byte there does not start one (overlong forms and surrogates included).
int utf8Sequence(QByteArrayView bytes, qsizetype at, char32_t& codePoint)
{
    const auto byte = [&](qsizetype i) { return quint8(bytes[i]); };
    const quint8 lead = byte(at);
    int length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    // 0xC0 and 0xC1 could start only overlong forms, and leads above 0xF4 only code points past
    // U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // The minimum catches what the lead byte lets through: E0 80 80 decodes to 0, below 0x800. ED
    // A0 80 decodes to U+D800 and fails as a surrogate.
    return codePoint < minimum || surrogate || codePoint > 0x10FFFF ? 0 : length;
}

bool isKeptByte(QStringView text, qsizetype at)
{
    const char16_t c = text[at].unicode();
    // A low surrogate after a high one is half of an ordinary character: U+10080 is D800 DC80, and
    // its second unit is no kept byte.
    return c >= KeptByte + 0x80 && c <= KeptByte + 0xFF &&
           !(at > 0 && text[at - 1].isHighSurrogate());
}

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// True when the toolkit's own spelling of the name gives back its bytes.
bool toolkitSpells(const QByteArray& bytes, QString& spelled)
{
    spelled = QFile::decodeName(bytes);
    return QFile::encodeName(spelled) == bytes;
}

// The path is plain ASCII whatever bytes the real name holds, and resolves only while fd stays
// open.
QString procPath(int fd)
{
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

} // namespace

QStringList decodeArguments(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int a = 0; a < argc; ++a) {
        const QByteArrayView bytes(argv[a]);
        QString argument;
        qsizetype run = 0; // start of the valid UTF-8 not yet copied
        for (qsizetype i = 0; i < bytes.size();) {
            char32_t codePoint = 0;
            const int length = utf8Sequence(bytes, i, codePoint);
            if (length > 0) {
                i += length;
                continue;
            }
            // The bytes 61 FF 62 append "a", then U+DCFF, and leave run at 2, so the "b" is copied
            // after the loop.
            argument += QString::fromUtf8(bytes.sliced(run, i - run));
            argument += QChar(char16_t(KeptByte + quint8(bytes[i])));
            run = ++i;
        }
        argument += QString::fromUtf8(bytes.sliced(run));
        arguments << argument;
    }
    return arguments;
}

QByteArray argumentBytes(const QString& argument)
{
    QByteArray bytes;
    qsizetype run = 0;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        if (!isKeptByte(argument, i))
            continue;
        // Kept bytes are cut out first, because toUtf8() would replace a lone surrogate and lose
        // the byte.
        bytes += QStringView(argument).sliced(run, i - run).toUtf8();
        bytes += char(argument[i].unicode() - KeptByte);
        run = i + 1;
    }
    bytes += QStringView(argument).sliced(run).toUtf8();
    return bytes;
}

QString printableBytes(QByteArrayView bytes)
{
    QString text;
    const auto escape = [&](QByteArrayView part) {
        for (const char byte : part)
            text += QStringLiteral("\\x%1").arg(quint8(byte), 2, 16, QLatin1Char('0'));
    };
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t codePoint = 0;
        const int length = utf8Sequence(bytes, i, codePoint);
        if (length == 0)
            escape(bytes.sliced(i, 1));
        else if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F))
            escape(bytes.sliced(i, length));
        else
            text += QString::fromUtf8(bytes.sliced(i, length));
        // An invalid byte has length 0 but was shown as one byte; without the minimum of 1 the
        // loop would never end.
        i += qMax(length, 1);
    }
    return text;
}

QString printableText(const QString& text)
{
    return printableBytes(argumentBytes(text));
}

ReadableName::ReadableName(const QString& argument)
{
    const QByteArray bytes = argumentBytes(argument);
    if (toolkitSpells(bytes, m_path))
        return;
    // O_PATH reaches the file without reading it; opening the link then checks
    // the permissions as opening the name would.
    m_fd = ::open(bytes.constData(), O_PATH | O_CLOEXEC);
    if (m_fd < 0) {
        m_error = systemError(errno);
        // toolkitSpells() fills m_path even when it returns false, and that spelling does not name
        // this file.
        m_path.clear();
        return;
    }
    m_path = procPath(m_fd);
}

ReadableName::~ReadableName()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

WritableName::WritableName(const QString& argument)
{
    QByteArray bytes = argumentBytes(argument);
    if (toolkitSpells(bytes, m_path))
        return;
    // A link to an existing file is written through: the name to replace is the file's.
    if (char* real = ::realpath(bytes.constData(), nullptr)) {
        // If the resolved name can be spelled, the writer gets it directly and needs no temporary
        // file. For a name that does not exist yet realpath() fails, and bytes stays as given.
        bytes = real;
        std::free(real);
        if (toolkitSpells(bytes, m_path))
            return;
    }
    m_path.clear();
    const qsizetype slash = bytes.lastIndexOf('/');
    const QByteArray folder = slash < 0    ? QByteArray(".")
                              : slash == 0 ? QByteArray("/")
                                           : bytes.left(slash);
    // "a/b" splits into "a" and "b"; a bare "b" has slash -1, so mid(0) keeps it whole. "a/"
    // leaves no leaf and is refused.
    m_leaf = bytes.mid(slash + 1);
    if (m_leaf.isEmpty()) {
        m_error = systemError(EISDIR);
        return;
    }
    m_dirFd = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_dirFd < 0) {
        m_error = systemError(errno);
        return;
    }
    struct stat existing = {};
    if (::fstatat(m_dirFd, m_leaf.constData(), &existing, 0) == 0 && !S_ISREG(existing.st_mode)) {
        m_error = QStringLiteral("it exists and is not a regular file; it was not replaced");
        return;
    }
    // The temporary file lies in the target's folder, so the rename stays within one directory,
    // and the process id keeps other processes' files apart.
    m_temporaryLeaf = ".vyxpages-" + QByteArray::number(::getpid()) + ".part";
    m_path = procPath(m_dirFd) + QLatin1Char('/') + QString::fromLatin1(m_temporaryLeaf);
}

WritableName::~WritableName()
{
    if (m_dirFd < 0)
        return;
    // The unlink needs m_dirFd, so it comes before the close.
    if (!m_temporaryLeaf.isEmpty())
        ::unlinkat(m_dirFd, m_temporaryLeaf.constData(), 0);
    ::close(m_dirFd);
}

bool WritableName::commit()
{
    if (m_temporaryLeaf.isEmpty())
        return true;
    // Replaces an existing file in one step. On failure m_temporaryLeaf stays set, so the
    // destructor still removes the file.
    if (::renameat(m_dirFd, m_temporaryLeaf.constData(), m_dirFd, m_leaf.constData()) != 0) {
        m_error = systemError(errno);
        return false;
    }
    // Keeps the destructor from unlinking that name and makes a second commit() a successful
    // no-op.
    m_temporaryLeaf.clear();
    return true;
}

} // namespace vyx
