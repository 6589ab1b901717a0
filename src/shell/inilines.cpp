// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/inilines.h"

#include <algorithm>
#include <utility>

namespace vyx {

namespace {

bool isSectionLine(const QByteArray& line)
{
    return line.startsWith('[') && line.endsWith(']');
}

bool isCommentLine(const QByteArray& line)
{
    return line.startsWith(';') || line.startsWith('#');
}

QString sectionName(const QByteArray& line)
{
    return QString::fromUtf8(line.mid(1, line.size() - 2)).trimmed();
}

// The escapes that have a letter of their own, as QSettings writes and reads them.
constexpr std::pair<char16_t, char16_t> LetterEscapes[] = {
    {u'\0', u'0'}, {u'\a', u'a'}, {u'\b', u'b'}, {u'\f', u'f'}, {u'\n', u'n'},
    {u'\r', u'r'}, {u'\t', u't'}, {u'\v', u'v'}, {u'"', u'"'},  {u'\\', u'\\'}};

// Written as a number: a control character, which would break the line or be
// trimmed, and the byte order mark, which a UTF-8 decoder drops when it comes
// first (as a value does, after "=" or the opening quote).
bool isWrittenAsNumber(char16_t c)
{
    return c < 0x20 || c == 0x7f || c == QChar::ByteOrderMark;
}

int hexDigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

QString hexEscape(char16_t c)
{
    return QStringLiteral("\\x") + QString::number(c, 16);
}

// What the reader would change: a leading or trailing blank is trimmed, a
// value in double quotes is unquoted, and the characters written as numbers.
bool needsQuotes(QStringView value)
{
    return value.startsWith(u'"') || value.startsWith(u' ') || value.endsWith(u' ') ||
           std::any_of(value.begin(), value.end(),
                       [](QChar c) { return isWrittenAsNumber(c.unicode()); });
}

// A "\x" escape reads on through every hex digit that follows it, as in QSettings.
QString hexCharacter(QStringView text, qsizetype& i)
{
    constexpr char32_t Beyond = 0x110000;
    char32_t code = 0;
    for (int digit; i + 1 < text.size() && (digit = hexDigitValue(text[i + 1].unicode())) >= 0; ++i)
        code = std::min<char32_t>(code * 16 + char32_t(digit), Beyond);
    if (code >= Beyond || QChar::isSurrogate(code))
        return QString(QChar::ReplacementCharacter);
    // Not QString::fromUcs4, which drops a byte order mark.
    return QStringView(QChar::fromUcs4(code)).toString();
}

QString unescaped(QStringView quoted)
{
    QString text;
    for (qsizetype i = 0; i < quoted.size(); ++i) {
        // A backslash at the very end escapes nothing and stays.
        if (quoted[i] != u'\\' || i + 1 == quoted.size()) {
            text += quoted[i];
            continue;
        }
        const char16_t escape = quoted[++i].unicode();
        if (escape == u'x' && i + 1 < quoted.size() &&
            hexDigitValue(quoted[i + 1].unicode()) >= 0) {
            text += hexCharacter(quoted, i);
            continue;
        }
        const auto* letter =
            std::find_if(std::begin(LetterEscapes), std::end(LetterEscapes),
                         [escape](const auto& pair) { return pair.second == escape; });
        // Any other escaped character stands for itself.
        text += QChar(letter != std::end(LetterEscapes) ? letter->first : escape);
    }
    return text;
}

} // namespace

QByteArray iniValueText(const QString& value)
{
    if (!needsQuotes(value))
        return value.toUtf8();
    QString quoted = QStringLiteral("\"");
    // "\0" and "\x1f" read on through the hex digits after them, so such a
    // digit is written as a number of its own.
    bool afterNumber = false;
    for (const QChar c : value) {
        const char16_t code = c.unicode();
        if (afterNumber && hexDigitValue(code) >= 0) {
            quoted += hexEscape(code);
            continue;
        }
        const auto* letter = std::find_if(std::begin(LetterEscapes), std::end(LetterEscapes),
                                          [code](const auto& pair) { return pair.first == code; });
        if (letter != std::end(LetterEscapes)) {
            quoted += u'\\';
            quoted += QChar(letter->second);
            afterNumber = code == u'\0';
        } else if (isWrittenAsNumber(code)) {
            quoted += hexEscape(code);
            afterNumber = true;
        } else {
            quoted += c;
            afterNumber = false;
        }
    }
    quoted += u'"';
    return quoted.toUtf8();
}

QString iniValue(QByteArrayView text)
{
    const QByteArrayView value = text.trimmed();
    if (value.size() < 2 || !value.startsWith('"') || !value.endsWith('"'))
        return QString::fromUtf8(value);
    return unescaped(QString::fromUtf8(value.sliced(1, value.size() - 2)));
}

IniLines::IniLines(QByteArray text)
{
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    m_lines = text.split('\n');
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
    for (QByteArray& line : m_lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
}

QStringList IniLines::sections() const
{
    QStringList names;
    for (const QByteArray& line : m_lines) {
        if (const QByteArray trimmed = line.trimmed(); isSectionLine(trimmed))
            names << sectionName(trimmed);
    }
    return names;
}

QList<QPair<QString, QString>> IniLines::entries(const QString& section) const
{
    QList<QPair<QString, QString>> found;
    const qsizetype start = sectionStart(section);
    if (start < 0)
        return found;
    for (qsizetype i = start + 1; i < m_lines.size(); ++i) {
        const QByteArray line = m_lines[i].trimmed();
        if (isSectionLine(line))
            break;
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0 || isCommentLine(line))
            continue;
        const QString key = QString::fromUtf8(line.left(equals).trimmed());
        const bool seen = std::any_of(found.cbegin(), found.cend(), [&](const auto& entry) {
            return entry.first.compare(key, Qt::CaseInsensitive) == 0;
        });
        if (!seen)
            found.append({key, iniValue(QByteArrayView(line).sliced(equals + 1))});
    }
    return found;
}

QString IniLines::value(const QString& section, const QString& key) const
{
    for (const auto& [name, value] : entries(section)) {
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

void IniLines::set(const QString& section, const QString& key, const QString& value)
{
    const QByteArray text = iniValueText(value);
    const QByteArray entry = key.toUtf8() + '=' + text;
    const qsizetype start = sectionStart(section);
    if (start < 0) {
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            m_lines.append(QByteArray());
        m_lines.append('[' + section.toUtf8() + ']');
        m_lines.append(entry);
        return;
    }
    qsizetype insertAt = start + 1;
    for (qsizetype i = start + 1; i < m_lines.size(); ++i) {
        const QByteArray line = m_lines[i].trimmed();
        if (isSectionLine(line))
            break;
        const qsizetype equals = line.indexOf('=');
        if (equals > 0 && !isCommentLine(line) &&
            QString::fromUtf8(line.left(equals).trimmed()).compare(key, Qt::CaseInsensitive) == 0) {
            m_lines[i] = line.left(equals).trimmed() + '=' + text;
            return;
        }
        if (!line.isEmpty())
            insertAt = i + 1;
    }
    m_lines.insert(insertAt, entry);
}

qsizetype IniLines::sectionStart(const QString& section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QByteArray line = m_lines[i].trimmed();
        if (isSectionLine(line) && sectionName(line).compare(section, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace vyx
