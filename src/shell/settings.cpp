// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/settings.h"

#include "model/savetarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace vyx {

const QString AUTOSEARCH = QStringLiteral("Autosearch");
const QString DEFAULT_VERSIONS_HOST = QStringLiteral("www.velmora.com");

namespace {

const QString ApplicationSection = QStringLiteral("Application");
const QString MagnifierSection = QStringLiteral("Magnifier");
const QString PagesSection = QStringLiteral("Pages");
const QString ItemsSection = QStringLiteral("Items");
const QString PortsSection = QStringLiteral("Ports");
const QString ComPortKey = QStringLiteral("ComPort");
const QString VersionsHostKey = QStringLiteral("VersionsHost");
const QString GeometryKey = QStringLiteral("Geometry");
const QString ZoomKey = QStringLiteral("Zoom");
const QString GridKey = QStringLiteral("Grid");
const QString LastFolderKey = QStringLiteral("LastFolder");
// One key a file ("File1" the most recent), so that every name stays a plain string.
const QString RecentFilesSection = QStringLiteral("RecentFiles");
constexpr int DefaultMagnifierZoom = 4;
// Held while the file is read and rewritten, by this program and by QSettings
// (which takes the same name), so that two writers never lose each other's key.
constexpr int LockWaitMs = 5000;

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

// A value as written by hand, or quoted by QSettings when it holds a comma or
// a semicolon: the quotes and their escapes are taken off.
QString plainValue(const QByteArray& raw)
{
    const QByteArray value = raw.trimmed();
    if (value.size() < 2 || !value.startsWith('"') || !value.endsWith('"'))
        return QString::fromUtf8(value);
    QByteArray unquoted;
    for (qsizetype i = 1; i < value.size() - 1; ++i) {
        if (value[i] == '\\' && i + 1 < value.size() - 1)
            ++i;
        unquoted += value[i];
    }
    return QString::fromUtf8(unquoted);
}

// The settings file as its lines. Read and written here rather than through
// QSettings, which reads a device path holding a comma as a list, writes it
// back changed, and drops every comment on each write: here a write changes
// one line and keeps the others as the user left them.
class IniLines
{
public:
    explicit IniLines(const QString& path)
    {
        QFile file(path);
        // Never a pipe: the program would wait at start for a writer.
        if (!openRegularFile(file, nullptr))
            return;
        QByteArray text = file.readAll();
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

    bool hasSection(const QString& section) const { return sectionStart(section) >= 0; }

    // Keys and values of a section in file order; the first of a repeated key counts.
    QList<QPair<QString, QString>> entries(const QString& section) const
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
                found.append({key, plainValue(line.mid(equals + 1))});
        }
        return found;
    }

    QString value(const QString& section, const QString& key) const
    {
        for (const auto& [name, value] : entries(section)) {
            if (name.compare(key, Qt::CaseInsensitive) == 0)
                return value;
        }
        return {};
    }

    // Replaces the key's line, or adds it at the end of its section (the
    // section at the end of the file when there is none).
    void set(const QString& section, const QString& key, const QString& value)
    {
        const QByteArray entry = key.toUtf8() + '=' + value.toUtf8();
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
                QString::fromUtf8(line.left(equals).trimmed()).compare(key, Qt::CaseInsensitive) ==
                    0) {
                m_lines[i] = line.left(equals).trimmed() + '=' + value.toUtf8();
                return;
            }
            if (!line.isEmpty())
                insertAt = i + 1;
        }
        m_lines.insert(insertAt, entry);
    }

    QByteArray text() const { return m_lines.join('\n') + '\n'; }

private:
    qsizetype sectionStart(const QString& section) const
    {
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            const QByteArray line = m_lines[i].trimmed();
            if (isSectionLine(line) && sectionName(line).compare(section, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }

    QList<QByteArray> m_lines;
};

} // namespace

Settings::Settings() : Settings(defaultPath()) {}

Settings::Settings(const QString& path) : m_path(path) {}

QString Settings::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/VyxPages/VyxPages.cfg");
}

QString Settings::value(const QString& section, const QString& key) const
{
    return IniLines(m_path).value(section, key);
}

void Settings::write(const QString& section, const QString& key, const QString& value)
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.tryLock(LockWaitMs);
    IniLines lines(m_path);
    lines.set(section, key, value);
    QString error;
    if (!replaceFile(m_path, lines.text(), &error))
        qWarning("Cannot write the settings file %s: %s", qPrintable(m_path), qPrintable(error));
}

QString Settings::comPort() const
{
    const QString port = value(ApplicationSection, ComPortKey);
    return port.isEmpty() ? AUTOSEARCH : port;
}

void Settings::setComPort(const QString& port)
{
    write(ApplicationSection, ComPortKey, port);
}

// Hex: one plain word that survives any hand edit of the lines around it.
QByteArray Settings::magnifierGeometry() const
{
    return QByteArray::fromHex(value(MagnifierSection, GeometryKey).toLatin1());
}

void Settings::setMagnifierGeometry(const QByteArray& geometry)
{
    write(MagnifierSection, GeometryKey, QString::fromLatin1(geometry.toHex()));
}

QByteArray Settings::pagesGeometry() const
{
    return QByteArray::fromHex(value(PagesSection, GeometryKey).toLatin1());
}

void Settings::setPagesGeometry(const QByteArray& geometry)
{
    write(PagesSection, GeometryKey, QString::fromLatin1(geometry.toHex()));
}

QString Settings::pagesSetFile() const
{
    return value(PagesSection, QStringLiteral("SetFile"));
}

void Settings::setPagesSetFile(const QString& path)
{
    write(PagesSection, QStringLiteral("SetFile"), path);
}

QByteArray Settings::itemsWindowGeometry() const
{
    return QByteArray::fromHex(value(ItemsSection, GeometryKey).toLatin1());
}

void Settings::setItemsWindowGeometry(const QByteArray& geometry)
{
    write(ItemsSection, GeometryKey, QString::fromLatin1(geometry.toHex()));
}

int Settings::magnifierZoom() const
{
    bool ok = false;
    const int zoom = value(MagnifierSection, ZoomKey).toInt(&ok);
    return ok && zoom >= MIN_MAGNIFIER_ZOOM && zoom <= MAX_MAGNIFIER_ZOOM ? zoom
                                                                          : DefaultMagnifierZoom;
}

void Settings::setMagnifierZoom(int zoom)
{
    write(MagnifierSection, ZoomKey, QString::number(zoom));
}

bool Settings::magnifierGrid() const
{
    return value(MagnifierSection, GridKey).compare(QLatin1String("false"), Qt::CaseInsensitive) !=
           0;
}

void Settings::setMagnifierGrid(bool grid)
{
    write(MagnifierSection, GridKey, grid ? QStringLiteral("true") : QStringLiteral("false"));
}

QString Settings::lastFolder() const
{
    return value(ApplicationSection, LastFolderKey);
}

void Settings::setLastFolder(const QString& folder)
{
    write(ApplicationSection, LastFolderKey, folder);
}

QStringList Settings::recentFiles() const
{
    const IniLines lines(m_path);
    QStringList files;
    for (int i = 1; i <= MAX_RECENT_FILES; ++i)
        files << lines.value(RecentFilesSection, QStringLiteral("File%1").arg(i));
    files.removeAll(QString());
    files.removeDuplicates();
    return files;
}

void Settings::setRecentFiles(const QStringList& files)
{
    // Unused keys are emptied, so a shorter list leaves no old name behind.
    for (int i = 1; i <= MAX_RECENT_FILES; ++i)
        write(RecentFilesSection, QStringLiteral("File%1").arg(i), files.value(i - 1));
}

QString Settings::versionsHost() const
{
    // Taken as written: a value that is no host name is reported by the
    // versions check, not replaced here in silence.
    const QString host = value(ApplicationSection, VersionsHostKey).trimmed();
    return host.isEmpty() ? DEFAULT_VERSIONS_HOST : host;
}

bool Settings::hasPortMapping() const
{
    return IniLines(m_path).hasSection(PortsSection);
}

QMap<int, QString> Settings::portMapping() const
{
    static const QRegularExpression name(QStringLiteral("^COM([1-9][0-9]?|100)$"));
    QMap<int, QString> mapping;
    for (const auto& [key, device] : IniLines(m_path).entries(PortsSection)) {
        const QRegularExpressionMatch match = name.match(key);
        if (match.hasMatch() && !device.isEmpty())
            mapping.insert(match.captured(1).toInt(), device);
    }
    return mapping;
}

} // namespace vyx
