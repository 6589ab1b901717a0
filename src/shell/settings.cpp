// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/settings.h"

#include "model/savetarget.h"
#include "shell/inilines.h"
#include "shell/lockfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QMutex>
#include <QRegularExpression>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#endif

namespace vyx {

const QString AUTOSEARCH = QStringLiteral("Autosearch");
const QString DEFAULT_VERSIONS_HOST = QStringLiteral("www.velmora.com");

namespace {

const QString ApplicationSection = QStringLiteral("Application");
const QString MagnifierSection = QStringLiteral("Magnifier");
const QString PagesSection = QStringLiteral("Pages");
const QString ItemsSection = QStringLiteral("Items");
const QString EditorSection = QStringLiteral("Editor");
const QString MainWindowSection = QStringLiteral("MainWindow");
const QString HelpSection = QStringLiteral("Help");
const QString PortsSection = QStringLiteral("Ports");
const QString ComPortKey = QStringLiteral("ComPort");
const QString VersionsHostKey = QStringLiteral("VersionsHost");
const QString CheckVersionsKey = QStringLiteral("CheckVersions");
const QString LanguageKey = QStringLiteral("Language");
const QString GeometryKey = QStringLiteral("Geometry");
const QString ZoomKey = QStringLiteral("Zoom");
const QString GridKey = QStringLiteral("Grid");
const QString LastFolderKey = QStringLiteral("LastFolder");
// One key a file ("File1" the most recent), so that every name stays a plain string.
const QString RecentFilesSection = QStringLiteral("RecentFiles");
constexpr int DefaultMagnifierZoom = 4;

QString windowSection(SavedWindow window)
{
    switch (window) {
    case SavedWindow::Main:
        return MainWindowSection;
    case SavedWindow::Magnifier:
        return MagnifierSection;
    case SavedWindow::Items:
        return ItemsSection;
    case SavedWindow::Pages:
        return PagesSection;
    case SavedWindow::Help:
        return HelpSection;
    }
    Q_UNREACHABLE();
    return {};
}

// Held while the file is read and rewritten, by this program and by QSettings
// (which takes the same name), so that two writers never lose each other's key.
constexpr int LockWaitMs = 5000;

// Whether a read could have found something at `path`: no file there, or a
// link to none, is the usual first start and worth no word; nor is a folder
// on the way that cannot be entered, since nothing tells whether a file lies
// behind it.
bool somethingAt(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ||
           (errno != ENOENT && errno != ENOTDIR && errno != EACCES);
#else
    return QFileInfo::exists(path);
#endif
}

// The file as it is on disk. None reads as empty; so does one that cannot be
// read (not a regular file, no permission), with the reason in `problem`.
IniLines readIniFile(const QString& path, QString* problem)
{
    problem->clear();
    QFile file(path);
    QString reason;
    // Never a pipe: the program would wait at start for a writer.
    if (!openRegularFile(file, &reason)) {
        if (somethingAt(path))
            *problem = reason;
        return IniLines();
    }
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *problem = file.errorString();
        return IniLines();
    }
    return IniLines(text);
}

// What tells that the file has changed since it was read: another file in its
// place (every writer here and QSettings replace it whole), another size, or
// another modification or status-change time (an edit in place). A stat costs
// far less than reading and splitting the file, so it is taken on every read.
// An edit in place that keeps the size within one tick of the file system's
// clock (a few milliseconds) shows only at the file's next change.
struct FileStamp
{
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0;
    qint64 changed = 0;

    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const QString& path)
{
#ifdef Q_OS_LINUX
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    constexpr qint64 NsPerSecond = 1000000000;
    return {true,
            quint64(status.st_dev),
            quint64(status.st_ino),
            qint64(status.st_size),
            qint64(status.st_mtim.tv_sec) * NsPerSecond + status.st_mtim.tv_nsec,
            qint64(status.st_ctim.tv_sec) * NsPerSecond + status.st_ctim.tv_nsec};
#else
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return {true,
            0,
            0,
            info.size(),
            info.lastModified().toMSecsSinceEpoch(),
            info.metadataChangeTime().toMSecsSinceEpoch()};
#endif
}

QString lockHeldFailure(const QString& lockPath)
{
    return QStringLiteral("another program has held its lock file %1 for %2 seconds")
        .arg(QDir::toNativeSeparators(lockPath))
        .arg(LockWaitMs / 1000);
}

struct FailureHandler
{
    QMutex mutex;
    Settings::WriteFailureHandler show;
};

FailureHandler& failureHandler()
{
    static FailureHandler handler;
    return handler;
}

void reportWriteFailure(const QString& path, const QString& reason)
{
    const QString message =
        QStringLiteral("The settings file %1 cannot be written: %2. The changed settings are "
                       "not saved.")
            .arg(QDir::toNativeSeparators(path), reason);
    FailureHandler& handler = failureHandler();
    // Held while showing, so that the handler's owner cannot go meanwhile.
    const QMutexLocker locker(&handler.mutex);
    if (handler.show)
        handler.show(message);
    else
        qWarning("%s", qPrintable(message));
}

} // namespace

// The settings file of one path as last read, shared by every Settings of that
// path: the designer's windows and the upload's worker thread alike.
class SettingsStore
{
public:
    // Changes the lines; false when it changes no value.
    using Change = std::function<bool(IniLines& lines)>;

    explicit SettingsStore(QString path) : m_path(std::move(path)) {}

    IniLines lines()
    {
        const QMutexLocker locker(&m_mutex);
        refresh();
        return m_lines;
    }

    QString readProblem()
    {
        const QMutexLocker locker(&m_mutex);
        refresh();
        return m_readProblem;
    }

    // Writes the file once when `change` changes a value, never when it does not.
    void update(const Change& change)
    {
        IniLines current = lines();
        if (!change(current))
            return;
        QString reason;
        const bool written = replace(change, &reason);
        bool report = false;
        {
            const QMutexLocker locker(&m_mutex);
            // One message while the file stays unwritable, not one for each setting.
            report = !written && !m_failing;
            m_failing = !written;
        }
        if (report)
            reportWriteFailure(m_path, reason);
    }

private:
    // With m_mutex held.
    void refresh()
    {
        const FileStamp stamp = stampOf(m_path);
        if (m_read && stamp == m_stamp)
            return;
        m_lines = readIniFile(m_path, &m_readProblem);
        m_stamp = stamp;
        m_read = true;
    }

    bool replace(const Change& change, QString* reason)
    {
        const QString folder = QFileInfo(m_path).absolutePath();
        if (!QDir().mkpath(folder)) {
            *reason = QStringLiteral("its folder %1 cannot be made")
                          .arg(QDir::toNativeSeparators(folder));
            return false;
        }
        const QString lockPath = m_path + QStringLiteral(".lock");
        QLockFile lock(lockPath);
        const LockAttempt attempt = takeLockFile(lock, LockWaitMs);
        if (attempt.outcome != LockAttempt::Outcome::Taken) {
            *reason = attempt.outcome == LockAttempt::Outcome::Held ? lockHeldFailure(lockPath)
                                                                    : attempt.problem;
            return false;
        }
        const QMutexLocker locker(&m_mutex);
        // Read again under the lock: another program may have written since.
        refresh();
        // Replaced, a file that could not be read would lose every line it holds.
        if (!m_readProblem.isEmpty() && QFileInfo(m_path).isFile()) {
            *reason =
                QStringLiteral("it cannot be read (%1); it was not replaced").arg(m_readProblem);
            return false;
        }
        IniLines lines = m_lines;
        if (!change(lines))
            return true;
        const QByteArray text = lines.text();
        if (!replaceFile(m_path, text, reason))
            return false;
        // Kept as the file now reads, so that the next read needs no disk.
        m_lines = IniLines(text);
        m_stamp = stampOf(m_path);
        return true;
    }

    QMutex m_mutex;
    const QString m_path;
    IniLines m_lines;
    QString m_readProblem;
    FileStamp m_stamp;
    bool m_read = false;
    bool m_failing = false;
};

namespace {

// One store a path for the life of the process: a program uses one or two.
std::shared_ptr<SettingsStore> storeFor(const QString& path)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<SettingsStore>> stores;
    const QMutexLocker locker(&mutex);
    std::shared_ptr<SettingsStore>& store = stores[QFileInfo(path).absoluteFilePath()];
    if (!store)
        store = std::make_shared<SettingsStore>(path);
    return store;
}

} // namespace

Settings::Settings() : Settings(defaultPath()) {}

Settings::Settings(const QString& path) : m_path(path), m_store(storeFor(path)) {}

QString Settings::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/VyxPages/VyxPages.cfg");
}

void Settings::setWriteFailureHandler(WriteFailureHandler handler)
{
    FailureHandler& current = failureHandler();
    const QMutexLocker locker(&current.mutex);
    current.show = std::move(handler);
}

QString Settings::readProblem() const
{
    return m_store->readProblem();
}

QString Settings::unreadableMessage() const
{
    const QString problem = readProblem();
    if (problem.isEmpty())
        return {};
    return QStringLiteral("The settings file %1 cannot be read: %2. The default settings are "
                          "used until it can be.")
        .arg(QDir::toNativeSeparators(m_path), problem);
}

QString Settings::value(const QString& section, const QString& key) const
{
    return m_store->lines().value(section, key);
}

void Settings::write(const QList<Entry>& entries)
{
    m_store->update([&entries](IniLines& lines) {
        bool changed = false;
        for (const Entry& entry : entries) {
            if (lines.value(entry.section, entry.key) != entry.value) {
                lines.set(entry.section, entry.key, entry.value);
                changed = true;
            }
        }
        return changed;
    });
}

QString Settings::comPort() const
{
    const QString port = value(ApplicationSection, ComPortKey);
    return port.isEmpty() ? AUTOSEARCH : port;
}

void Settings::setComPort(const QString& port)
{
    write({{ApplicationSection, ComPortKey, port}});
}

// Hex: one plain word that survives any hand edit of the lines around it.
QByteArray Settings::windowGeometry(SavedWindow window) const
{
    return QByteArray::fromHex(value(windowSection(window), GeometryKey).toLatin1());
}

void Settings::setWindowGeometry(SavedWindow window, const QByteArray& geometry)
{
    write({{windowSection(window), GeometryKey, QString::fromLatin1(geometry.toHex())}});
}

QString Settings::pagesSetFile() const
{
    return value(PagesSection, QStringLiteral("SetFile"));
}

void Settings::setPagesSetFile(const QString& path)
{
    write({{PagesSection, QStringLiteral("SetFile"), path}});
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
    write({{MagnifierSection, ZoomKey, QString::number(zoom)}});
}

bool Settings::magnifierGrid() const
{
    return value(MagnifierSection, GridKey).compare(QLatin1String("false"), Qt::CaseInsensitive) !=
           0;
}

void Settings::setMagnifierGrid(bool grid)
{
    write({{MagnifierSection, GridKey, grid ? QStringLiteral("true") : QStringLiteral("false")}});
}

bool Settings::snapping() const
{
    return value(EditorSection, QStringLiteral("Snap"))
               .compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

void Settings::setSnapping(bool snap)
{
    write({{EditorSection, QStringLiteral("Snap"),
            snap ? QStringLiteral("true") : QStringLiteral("false")}});
}

QString Settings::lastFolder() const
{
    return value(ApplicationSection, LastFolderKey);
}

void Settings::setLastFolder(const QString& folder)
{
    write({{ApplicationSection, LastFolderKey, folder}});
}

QStringList Settings::recentFiles() const
{
    const IniLines lines = m_store->lines();
    QStringList files;
    for (int i = 1; i <= MAX_RECENT_FILES; ++i)
        files << lines.value(RecentFilesSection, QStringLiteral("File%1").arg(i));
    files.removeAll(QString());
    files.removeDuplicates();
    return files;
}

void Settings::setRecentFiles(const QStringList& files)
{
    write(recentFileEntries(files));
}

void Settings::setLastFolderAndRecentFiles(const QString& folder, const QStringList& files)
{
    write(QList<Entry>{{ApplicationSection, LastFolderKey, folder}} + recentFileEntries(files));
}

QList<Settings::Entry> Settings::recentFileEntries(const QStringList& files)
{
    // Unused keys are emptied, so a shorter list leaves no old name behind.
    QList<Entry> entries;
    for (int i = 1; i <= MAX_RECENT_FILES; ++i)
        entries.append({RecentFilesSection, QStringLiteral("File%1").arg(i), files.value(i - 1)});
    return entries;
}

QString Settings::versionsHost() const
{
    // Taken as written: a value that is no host name is reported by the
    // versions check, not replaced here in silence.
    const QString host = value(ApplicationSection, VersionsHostKey).trimmed();
    return host.isEmpty() ? DEFAULT_VERSIONS_HOST : host;
}

bool Settings::checkVersions() const
{
    return value(ApplicationSection, CheckVersionsKey)
               .trimmed()
               .compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

QString Settings::language() const
{
    // A language and an optional territory, as QLocale names them; anything
    // else would make the loader look for files of an odd name.
    static const QRegularExpression localeName(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
    const QString language = value(ApplicationSection, LanguageKey).trimmed();
    return localeName.match(language).hasMatch() ? language : QString();
}

bool Settings::hasPortMapping() const
{
    return m_store->lines().hasSection(PortsSection);
}

QMap<int, QString> Settings::portMapping() const
{
    static const QRegularExpression name(QStringLiteral("^COM([1-9][0-9]?|100)$"));
    QMap<int, QString> mapping;
    for (const auto& [key, device] : m_store->lines().entries(PortsSection)) {
        const QRegularExpressionMatch match = name.match(key);
        if (match.hasMatch() && !device.isEmpty())
            mapping.insert(match.captured(1).toInt(), device);
    }
    return mapping;
}

} // namespace vyx
