#include "shell/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace vyx {

const QString AUTOSEARCH = QStringLiteral("Autosearch");
const QString DEFAULT_VERSIONS_HOST = QStringLiteral("www.velmora.com");

namespace {

const QString ComPortKey = QStringLiteral("Application/ComPort");
const QString VersionsHostKey = QStringLiteral("Application/VersionsHost");
const QString LastFolderKey = QStringLiteral("Application/LastFolder");
const QString RecentFilesKey = QStringLiteral("Application/RecentFiles");
const QString MagnifierGeometryKey = QStringLiteral("Magnifier/Geometry");
const QString MagnifierZoomKey = QStringLiteral("Magnifier/Zoom");
const QString MagnifierGridKey = QStringLiteral("Magnifier/Grid");
constexpr int DefaultMagnifierZoom = 4;
const QString PortsGroup = QStringLiteral("Ports");

} // namespace

Settings::Settings() : Settings(defaultPath()) {}

Settings::Settings(const QString& path) : m_path(path) {}

QString Settings::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/VyxPages/VyxPages.cfg");
}

QString Settings::comPort() const
{
    const QString port = QSettings(m_path, QSettings::IniFormat).value(ComPortKey).toString();
    return port.isEmpty() ? AUTOSEARCH : port;
}

void Settings::setComPort(const QString& port)
{
    write(ComPortKey, port);
}

void Settings::write(const QString& key, const QVariant& value)
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSettings settings(m_path, QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
}

QByteArray Settings::magnifierGeometry() const
{
    return QSettings(m_path, QSettings::IniFormat).value(MagnifierGeometryKey).toByteArray();
}

void Settings::setMagnifierGeometry(const QByteArray& geometry)
{
    write(MagnifierGeometryKey, geometry);
}

int Settings::magnifierZoom() const
{
    bool ok = false;
    const int zoom = QSettings(m_path, QSettings::IniFormat).value(MagnifierZoomKey).toInt(&ok);
    return ok && zoom >= MIN_MAGNIFIER_ZOOM && zoom <= MAX_MAGNIFIER_ZOOM ? zoom
                                                                          : DefaultMagnifierZoom;
}

void Settings::setMagnifierZoom(int zoom)
{
    write(MagnifierZoomKey, zoom);
}

bool Settings::magnifierGrid() const
{
    return QSettings(m_path, QSettings::IniFormat).value(MagnifierGridKey, true).toBool();
}

void Settings::setMagnifierGrid(bool grid)
{
    write(MagnifierGridKey, grid);
}

QString Settings::lastFolder() const
{
    return QSettings(m_path, QSettings::IniFormat).value(LastFolderKey).toString();
}

void Settings::setLastFolder(const QString& folder)
{
    write(LastFolderKey, folder);
}

QStringList Settings::recentFiles() const
{
    QStringList files =
        QSettings(m_path, QSettings::IniFormat).value(RecentFilesKey).toStringList();
    files.removeAll(QString());
    files.removeDuplicates();
    return files.mid(0, MAX_RECENT_FILES);
}

void Settings::setRecentFiles(const QStringList& files)
{
    write(RecentFilesKey, files.mid(0, MAX_RECENT_FILES));
}

QString Settings::versionsHost() const
{
    const QString host =
        QSettings(m_path, QSettings::IniFormat).value(VersionsHostKey).toString().trimmed();
    return host.isEmpty() ? DEFAULT_VERSIONS_HOST : host;
}

bool Settings::hasPortMapping() const
{
    return QSettings(m_path, QSettings::IniFormat).childGroups().contains(PortsGroup);
}

QMap<int, QString> Settings::portMapping() const
{
    static const QRegularExpression name(QStringLiteral("^COM([1-9][0-9]?|100)$"));
    QSettings settings(m_path, QSettings::IniFormat);
    settings.beginGroup(PortsGroup);
    QMap<int, QString> mapping;
    for (const QString& key : settings.childKeys()) {
        const QRegularExpressionMatch match = name.match(key);
        const QString device = settings.value(key).toString();
        if (match.hasMatch() && !device.isEmpty())
            mapping.insert(match.captured(1).toInt(), device);
    }
    return mapping;
}

} // namespace vyx
