// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/settings.h"

#include "model/savetarget.h"
#include "shell/inilines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>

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

// The file as it is on disk: none, or not a regular file, reads as empty.
IniLines readIniFile(const QString& path)
{
    QFile file(path);
    // Never a pipe: the program would wait at start for a writer.
    if (!openRegularFile(file, nullptr))
        return IniLines();
    return IniLines(file.readAll());
}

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
    return readIniFile(m_path).value(section, key);
}

void Settings::write(const QString& section, const QString& key, const QString& value)
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.tryLock(LockWaitMs);
    IniLines lines = readIniFile(m_path);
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
    const IniLines lines = readIniFile(m_path);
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
    return readIniFile(m_path).hasSection(PortsSection);
}

QMap<int, QString> Settings::portMapping() const
{
    static const QRegularExpression name(QStringLiteral("^COM([1-9][0-9]?|100)$"));
    QMap<int, QString> mapping;
    for (const auto& [key, device] : readIniFile(m_path).entries(PortsSection)) {
        const QRegularExpressionMatch match = name.match(key);
        if (match.hasMatch() && !device.isEmpty())
            mapping.insert(match.captured(1).toInt(), device);
    }
    return mapping;
}

} // namespace vyx
