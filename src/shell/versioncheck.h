// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/httpdownload.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace vyx {

class Settings;

// Log lines of the versions check, texts exact.
extern const QString VERSIONS_UPDATED;      // the download wrote the copy
extern const QString VERSIONS_NOT_UPDATED;  // it did not
extern const QString NEW_VERSION_AVAILABLE; // the file names a newer program
extern const QString VERSION_IS_CURRENT;    // it does not
extern const QString VERSIONS_NOT_KNOWN;    // there is no copy to read
// The download's answer was not a versions file, and the copy stays as it was.
extern const QString VERSIONS_ANSWER_REFUSED;

// The two values of the versions file, empty when the file or the key is missing.
struct VersionsFile
{
    QString VyxPages;    // newest program version
    QString VyxFirmware; // newest instrument firmware
    bool read = false;   // the file could be read, and is no larger than a download
};

// Reads section "Velmora" of the versions file copy. A copy larger than any
// download writes (HttpResponse::MAX_BODY) is not read.
VersionsFile readVersionsFile(const QString& path);
// Whether `text` reads as a versions file: section "Velmora" holding
// "VyxPages" or "VyxFirmware". Only such a download replaces the copy.
bool isVersionsFile(const QByteArray& text);

// VERSIONINFOURL: "http://" + host + "/velmora.inf"; invalid when `host` is
// not a plain host name or address with an optional port.
QUrl VERSIONINFOURL(const QString& host);

// Orders two dotted versions part by part: parts that are both numbers by
// value, any other pair as text; a missing part counts as 0, so 1.2 equals
// 1.2.0. Negative, zero or positive as `a` comes before, with or after `b`.
int compareVersions(const QString& a, const QString& b);
// True when `newest` comes after the program's own VERSION.
bool isNewerProgram(const QString& newest);

// Whether the designer runs the check at start. The settings file's
// [Application] CheckVersions=false, or VYXPAGES_NO_NETWORK set to anything
// but empty or "0", turns it off; the command line's "versions" runs it all
// the same, since it is asked to.
enum class StartupCheck
{
    On,
    OffInSettings,
    OffInEnvironment
};
StartupCheck startupCheck(const Settings& settings);
// One line for the About box, in its language: whether the check at start is on, and what
// turned it off.
QString startupCheckText(StartupCheck check);

// The check run at start and by the command line: downloads the versions
// file from `host` into the copy at `copyPath`, then reads the copy (the old
// one when the download failed) and reports the log lines in order.
class VersionCheck : public QObject
{
    Q_OBJECT
public:
    VersionCheck(const QString& host, const QString& copyPath, QObject* parent = nullptr);

    void start();
    bool isRunning() const { return m_download.isRunning(); }
    // The download's time-out, for tests that need it sooner.
    void setTimeLimit(int ms) { m_download.setTimeLimit(ms); }

signals:
    // The progress label's caption; empty when the download has ended.
    void progressChanged(const QString& caption);
    // `downloaded`: the copy was replaced. `firmware`: VyxFirmware of the copy
    // as it now is.
    void finished(bool downloaded, const QStringList& logLines, const QString& firmware);

private:
    void downloadFinished(bool downloaded);

    HttpDownload m_download;
    QString m_host;
    QString m_copyPath;
    QStringList m_lines;
};

} // namespace vyx
