// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace vyx {

class SettingsStore;

extern const QString AUTOSEARCH;            // "Autosearch"
extern const QString DEFAULT_VERSIONS_HOST; // the maker's web server

// The magnifier shows the page at these whole zooms.
constexpr int MIN_MAGNIFIER_ZOOM = 2;
constexpr int MAX_MAGNIFIER_ZOOM = 8;
// The recent-files list keeps this many page files.
constexpr int MAX_RECENT_FILES = 8;

// The windows whose place the settings file keeps, each in its own section.
enum class SavedWindow
{
    Main,      // [MainWindow]
    Magnifier, // [Magnifier]
    Items,     // [Items]
    Pages,     // [Pages]
    Help       // [Help]
};

// The one owner of the settings file (INI): each key is declared here with its
// default and read through here. Values are plain strings, a comma included,
// and read back exactly: one the line cannot hold as it is (a line break in a
// folder name) is written quoted with escapes. Writes go to disk at once and
// change only the key's own line: comments and everything else written by
// hand stay.
//
// The file is read once and kept in memory, shared by every Settings of its
// path in the process and by every thread, and read again when it changes on
// disk (another instance, a hand edit). A value that is already stored is not
// written again.
class Settings
{
public:
    // The per-user file: the generic config location + "/VyxPages/VyxPages.cfg".
    Settings();
    explicit Settings(const QString& path);

    static QString defaultPath();
    QString path() const { return m_path; }

    // Shows a write that failed (a read-only folder, a full disk, the lock held
    // too long by another program): a message naming the file and the reason.
    // Called on the thread that wrote, once until a write of the file succeeds
    // again; set once by the program. Without one the message goes to the log.
    using WriteFailureHandler = std::function<void(const QString& message)>;
    static void setWriteFailureHandler(WriteFailureHandler handler);

    // Why the file cannot be read when something is there (no permission, a
    // folder, a named pipe); empty when it was read or there is none. Every
    // value then reads as its default, and no write replaces the file.
    QString readProblem() const;
    // "The settings file … cannot be read: …", for the command line's warning;
    // empty when it can be.
    QString unreadableMessage() const;

    // [Application] ComPort as stored: "Autosearch" when missing or empty.
    QString comPort() const;
    void setComPort(const QString& port);

    // [Application] VersionsHost: where the versions file is fetched, a host name
    // or address with an optional port (a mirror, a test server). The default
    // when missing or empty; never written by the program.
    QString versionsHost() const;
    // [Application] CheckVersions: whether the designer fetches the versions
    // file at start; true unless "false". Never written by the program.
    bool checkVersions() const;
    // [Application] Language: the translation the designer shows, as a locale
    // name ("de", "fr_CH"); "en" forces English, and a missing, empty or
    // malformed value means the system's language (an empty string). Never
    // written by the program.
    QString language() const;

    // [Ports] COMn=/dev/... as written by the user; empty when the section is absent.
    QMap<int, QString> portMapping() const;
    bool hasPortMapping() const;

    // Geometry in the window's section: its place as last left, as
    // saveGeometry gave it; empty when never saved.
    QByteArray windowGeometry(SavedWindow window) const;
    void setWindowGeometry(SavedWindow window, const QByteArray& geometry);

    // [Magnifier] the magnifier as last left: zoom 2 .. 8 (4 when missing or
    // out of range), grid on or off.
    int magnifierZoom() const;
    void setMagnifierZoom(int zoom);
    bool magnifierGrid() const;
    void setMagnifierGrid(bool grid);
    // [Editor] Snap: whether moving and resizing snap to edges and centres
    // (on when missing).
    bool snapping() const;
    void setSnapping(bool snap);

    // [Pages] SetFile: the page set last opened or saved, opened again at start.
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
    // Both in one write of the file, as Open and Save store them.
    void setLastFolderAndRecentFiles(const QString& folder, const QStringList& files);

private:
    struct Entry
    {
        QString section;
        QString key;
        QString value;
    };

    QString value(const QString& section, const QString& key) const;
    // The entries whose value differs, in one replacement of the file.
    void write(const QList<Entry>& entries);
    static QList<Entry> recentFileEntries(const QStringList& files);

    QString m_path;
    std::shared_ptr<SettingsStore> m_store;
};

} // namespace vyx
