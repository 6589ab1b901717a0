// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace vyx {

// The settings file as its lines. Read and written here rather than through
// QSettings, which reads a device path holding a comma as a list, writes it
// back changed, and drops every comment on each write: here a write changes
// one line and keeps the others as the user left them.
class IniLines
{
public:
    IniLines() = default;
    // The file's text; a byte order mark and the CR of CR LF line ends are dropped.
    explicit IniLines(QByteArray text);

    bool hasSection(const QString& section) const { return sectionStart(section) >= 0; }
    // The names of the sections in file order.
    QStringList sections() const;
    // Keys and values of a section in file order; the first of a repeated key counts.
    QList<QPair<QString, QString>> entries(const QString& section) const;
    QString value(const QString& section, const QString& key) const;

    // Replaces the key's line, or adds it at the end of its section (the
    // section at the end of the file when there is none).
    void set(const QString& section, const QString& key, const QString& value);

    QByteArray text() const { return m_lines.join('\n') + '\n'; }

private:
    qsizetype sectionStart(const QString& section) const;

    QList<QByteArray> m_lines;
};

// A value as its line holds it after "Key=". Written as it is when the line
// keeps it unchanged, so that a file edited by hand keeps its look; otherwise
// (a line break, another control character, a byte order mark, a blank at
// either end, a leading double quote) quoted with backslash escapes as
// QSettings quotes, so that no value can end its line and start a key or a
// section of its own.
QByteArray iniValueText(const QString& value);
// The value a line holds after "Key=": as written, or unquoted and unescaped
// when it is quoted (by this program, by QSettings or by hand).
QString iniValue(QByteArrayView text);

} // namespace vyx
