// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/versioncheck.h"

#include "model/savetarget.h"
#include "shell/appinfo.h"
#include "shell/httpresponse.h"
#include "shell/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>

namespace vyx {

// Learns which program version and firmware the versions file names, and turns the outcome into
// log lines. VersionCheck::start() builds the address and hands it to the download, whose finished
// signal leads to downloadFinished(); that reads the copy on disk, compares it with VERSION and
// emits the lines. The verdict rests on the copy and not on the download's success, so an earlier
// copy still answers when the network fails. One parser serves both the check of a fresh answer
// and the reading of the copy, so the two agree on what a versions file is.
const QString VERSIONS_UPDATED = QStringLiteral("Versions file successfully update.");
const QString VERSIONS_NOT_UPDATED = QStringLiteral(
    "Problem to update versions info file. To update this file you must be connected to internet.");
const QString NEW_VERSION_AVAILABLE =
    QStringLiteral("New VyxPages version available. Please download it form Velmora web site.");
const QString VERSION_IS_CURRENT = QStringLiteral("VyxPages is updated.");
const QString VERSIONS_NOT_KNOWN =
    QStringLiteral("The versions file could not be read; the newest version is not known.");
const QString VERSIONS_ANSWER_REFUSED =
    QStringLiteral("The versions file's answer is not a versions file (no [Velmora] section "
                   "with VyxPages or VyxFirmware); it was not kept.");

namespace {

// In lower case because the parser lowers section and key names before it compares them; a capital
// letter here would never match.
const QByteArray VersionsSection = "velmora";
const QByteArray PagesKey = "vyxpages";
const QByteArray FirmwareKey = "vyxfirmware";

// Takes ASCII digits only, and at least one. An empty part (the middle of "1..2") or one with a
// suffix ("3b") is no number, and compareVersions() then orders the pair as text.
bool isNumber(QStringView part)
{
    return !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

// Numbers of any length: without leading zeros, the longer one is larger.
int compareNumbers(QStringView a, QStringView b)
{
    // Stops before the last digit, so "000" becomes "0" and not an empty view.
    const auto significant = [](QStringView digits) {
        qsizetype zeros = 0;
        while (zeros < digits.size() - 1 && digits[zeros] == QLatin1Char('0'))
            ++zeros;
        return digits.sliced(zeros);
    };
    a = significant(a);
    b = significant(b);
    // Nothing is converted to an integer, so no part can overflow: "0010" against "9" becomes "10"
    // against "9", two digits against one, and gives 1. At equal length the text order of digits
    // is also their numeric order.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// A few lines of INI from the network: read by hand rather than through
// QSettings, which would turn commas into lists, unquote values and cache the
// file by its time stamp. Section and key names match in any letter case; the
// first value of a key counts.
struct VersionsText
{
    std::optional<QByteArray> pages;
    std::optional<QByteArray> firmware;
};

VersionsText parseVersionsText(QByteArray text)
{
    // A UTF-8 byte order mark would keep the first line from starting with '[', and a section
    // header there would be missed.
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    VersionsText versions;
    bool inSection = false;
    for (const QByteArray& rawLine : text.split('\n')) {
        // Trimming also takes the '\r' that a CRLF file leaves after the split at '\n'.
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            // Any other section header ends the wanted one; a second [Velmora] further down opens
            // it again, and values already found stay.
            inSection = line.mid(1, line.size() - 2).trimmed().toLower() == VersionsSection;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        // Drops lines without '=' (-1) and lines with an empty key (0).
        if (!inSection || equals <= 0 || line.startsWith(';'))
            continue;
        const QByteArray key = line.left(equals).trimmed().toLower();
        // Only the first '=' separates, so a value may hold more of them. "VyxPages = 2.10" gives
        // the key "vyxpages" and the value "2.10".
        const QByteArray value = line.mid(equals + 1).trimmed();
        // A key with nothing after its '=' is present with an empty value, which differs from an
        // absent key and still counts as the first.
        if (key == PagesKey && !versions.pages)
            versions.pages = value;
        else if (key == FirmwareKey && !versions.firmware)
            versions.firmware = value;
    }
    return versions;
}

} // namespace

VersionsFile readVersionsFile(const QString& path)
{
    QFile file(path);
    if (!openRegularFile(file, nullptr))
        return {};
    // The download never writes more: a larger file is not a copy of ours,
    // and reading it whole would cost as much as it is large.
    const QByteArray text = file.read(HttpResponse::MAX_BODY + 1);
    // The one byte asked for beyond MAX_BODY tells a file of exactly that size, which is accepted,
    // from a larger one. Each early return leaves `read` false.
    if (file.error() != QFileDevice::NoError || text.size() > HttpResponse::MAX_BODY)
        return {};
    // `read` becomes true even when a key is absent; that key's string is then empty.
    const VersionsText versions = parseVersionsText(text);
    return {QString::fromUtf8(versions.pages.value_or(QByteArray())),
            QString::fromUtf8(versions.firmware.value_or(QByteArray())), true};
}

bool isVersionsFile(const QByteArray& text)
{
    const VersionsText versions = parseVersionsText(text);
    return versions.pages || versions.firmware;
}

QUrl VERSIONINFOURL(const QString& host)
{
    // The host is pasted in as text and the parsed result is then checked, so anything in it that
    // is more than a host and port shows up in another part of the URL. "mirror:8080" passes,
    // "mirror/x" changes the path, "me@mirror" yields user info and "mirror?x" a query; these last
    // three give an empty URL.
    const QUrl url(QStringLiteral("http://") + host + QStringLiteral("/velmora.inf"),
                   QUrl::StrictMode);
    const bool plainHost = url.isValid() && !url.host().isEmpty() && url.userInfo().isEmpty() &&
                           url.path() == QLatin1String("/velmora.inf") && !url.hasQuery() &&
                           !url.hasFragment();
    return plainHost ? url : QUrl();
}

int compareVersions(const QString& a, const QString& b)
{
    const QList<QStringView> aParts = QStringView(a).split(QLatin1Char('.'));
    const QList<QStringView> bParts = QStringView(b).split(QLatin1Char('.'));
    const QStringView zero = u"0";
    // Runs to the longer version's end, and the first differing part decides: 1.10 comes after 1.9
    // because 10 > 9, whatever follows.
    for (qsizetype i = 0; i < qMax(aParts.size(), bParts.size()); ++i) {
        const QStringView x = i < aParts.size() ? aParts[i] : zero;
        const QStringView y = i < bParts.size() ? bParts[i] : zero;
        const int order =
            isNumber(x) && isNumber(y) ? compareNumbers(x, y) : x.toUtf8().compare(y.toUtf8());
        // Both comparisons promise only a sign, which is brought to -1 or 1 here.
        if (order != 0)
            return order < 0 ? -1 : 1;
    }
    return 0;
}

bool isNewerProgram(const QString& newest)
{
    return compareVersions(newest, VERSION) > 0;
}

StartupCheck startupCheck(const Settings& settings)
{
    // The environment is asked first, so it is the reason reported when both it and the settings
    // turn the check off.
    const QByteArray noNetwork = qgetenv("VYXPAGES_NO_NETWORK");
    if (!noNetwork.isEmpty() && noNetwork != "0")
        return StartupCheck::OffInEnvironment;
    return settings.checkVersions() ? StartupCheck::On : StartupCheck::OffInSettings;
}

QString startupCheckText(StartupCheck check)
{
    switch (check) {
    // Leaves the switch for the text at the end. Without a default label, compilers can warn when
    // a new enumerator is not handled.
    case StartupCheck::On:
        break;
    case StartupCheck::OffInSettings:
        return QCoreApplication::translate("VersionCheck",
                                           "Versions check at start: off (CheckVersions=false in "
                                           "the settings file).");
    case StartupCheck::OffInEnvironment:
        return QCoreApplication::translate(
            "VersionCheck", "Versions check at start: off (VYXPAGES_NO_NETWORK is set).");
    }
    return QCoreApplication::translate("VersionCheck",
                                       "Versions check at start: on (CheckVersions=false in the "
                                       "settings file turns it off).");
}

VersionCheck::VersionCheck(const QString& host, const QString& copyPath, QObject* parent)
    : QObject(parent), m_host(host), m_copyPath(copyPath)
{
    connect(&m_download, &HttpDownload::progressChanged, this, &VersionCheck::progressChanged);
    connect(&m_download, &HttpDownload::finished, this, &VersionCheck::downloadFinished);
    // A captive portal's page or a cut answer would take the place of a good
    // copy, and with it the firmware notice.
    m_download.setBodyCheck([](const QByteArray& body) { return isVersionsFile(body); });
}

void VersionCheck::start()
{
    // The lines are gathered across start() and downloadFinished(), so those of an earlier run
    // must go first. A complaint about the host thus stands before the download's outcome.
    m_lines.clear();
    const QUrl address = VERSIONINFOURL(m_host);
    if (address.isEmpty()) {
        m_lines
            << QStringLiteral("The VersionsHost setting \"%1\" is not a host name.").arg(m_host);
    }
    // An empty address fails like an unreachable server, after start() returns.
    m_download.DownloadHTTP(address, m_copyPath);
}

void VersionCheck::downloadFinished(bool downloaded)
{
    // The outcome comes first, then the reasons the download gives, then the verdict on the
    // version. The reasons are tested independently, so more than one can be added.
    m_lines << (downloaded ? VERSIONS_UPDATED : VERSIONS_NOT_UPDATED);
    if (m_download.bodyRefused())
        m_lines << VERSIONS_ANSWER_REFUSED;
    if (!m_download.notUnderstood().isEmpty()) {
        m_lines << QStringLiteral("The versions file's answer was not understood: %1.")
                       .arg(m_download.notUnderstood());
    }
    if (!m_download.writeError().isEmpty()) {
        m_lines << QStringLiteral("Could not write %1: %2")
                       .arg(QDir::toNativeSeparators(m_copyPath), m_download.writeError());
    }
    // Read only now, when a successful download has already replaced the copy.
    const VersionsFile versions = readVersionsFile(m_copyPath);
    // Without any copy, nothing is known of the newest version.
    if (!versions.read)
        m_lines << VERSIONS_NOT_KNOWN;
    else
        m_lines << (isNewerProgram(versions.VyxPages) ? NEW_VERSION_AVAILABLE : VERSION_IS_CURRENT);
    emit finished(downloaded, m_lines, versions.VyxFirmware);
}

} // namespace vyx
