#pragma once

#include <QMap>
#include <QString>

namespace vyx {

extern const QString AUTOSEARCH;            // "Autosearch"
extern const QString DEFAULT_VERSIONS_HOST; // the maker's web server

// The one owner of the settings file (INI): each key is declared here with its
// default and read through here. Writes go to disk at once.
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

private:
    QString m_path;
};

} // namespace vyx
