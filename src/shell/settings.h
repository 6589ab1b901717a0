// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vyx {

extern const QString AUTOSEARCH;            // "Autosearch"
extern const QString DEFAULT_VERSIONS_HOST; // the maker's web server

// The magnifier shows the page at these whole zooms.
constexpr int MIN_MAGNIFIER_ZOOM = 2;
constexpr int MAX_MAGNIFIER_ZOOM = 8;
// The recent-files list keeps this many page files.
constexpr int MAX_RECENT_FILES = 8;

// The one owner of the settings file (INI): each key is declared here with its
// default and read through here. Values are plain strings, a comma included,
// and read back exactly: one the line cannot hold as it is (a line break in a
// folder name) is written quoted with escapes. Writes go to disk at once and
// change only the key's own line: comments and everything else written by
// hand stay.
class Settings
{
public:
    // The per-user file: the generic config location + "/VyxPages/VyxPages.cfg".
    Settings();
    explicit Settings(const QString& path);

    static QString defaultPath();
    QString path() const { return m_path; }

    // [Application] ComPort as stored: "Autosearch" when missing or empty.
    QString comPort() const;
    void setComPort(const QString& port);

    // [Application] VersionsHost: where the versions file is fetched, a host name
    // or address with an optional port (a mirror, a test server). The default
    // when missing or empty; never written by the program.
    QString versionsHost() const;

    // [Ports] COMn=/dev/... as written by the user; empty when the section is absent.
    QMap<int, QString> portMapping() const;
    bool hasPortMapping() const;

    // [Magnifier] the magnifier window as last left: geometry (empty when never
    // saved), zoom 2 .. 8 (4 when missing or out of range), grid on or off.
    QByteArray magnifierGeometry() const;
    void setMagnifierGeometry(const QByteArray& geometry);
    int magnifierZoom() const;
    void setMagnifierZoom(int zoom);
    bool magnifierGrid() const;
    void setMagnifierGrid(bool grid);
    // [Items] the items window's geometry as last left (empty when never saved).
    QByteArray itemsWindowGeometry() const;
    void setItemsWindowGeometry(const QByteArray& geometry);

    // [Pages] the Pages window as last left: geometry, empty when never saved;
    // SetFile, the page set last opened or saved, opened again at start.
    QByteArray pagesGeometry() const;
    void setPagesGeometry(const QByteArray& geometry);
    QString pagesSetFile() const;
    void setPagesSetFile(const QString& path);

    // [Application] LastFolder: the folder of the page file last opened or
    // saved; empty when never stored.
    QString lastFolder() const;
    void setLastFolder(const QString& folder);
    // [RecentFiles] File1 … File8: page files, most recent first, at most
    // MAX_RECENT_FILES; empty names are dropped when read.
    QStringList recentFiles() const;
    void setRecentFiles(const QStringList& files);

private:
    QString value(const QString& section, const QString& key) const;
    void write(const QString& section, const QString& key, const QString& value);

    QString m_path;
};

} // namespace vyx
