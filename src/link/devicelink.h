// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/seriallink.h"
#include "link/upload.h"
#include "link/vlmprot.h"
#include "model/instrumentrecord.h"
#include "shell/settings.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

class QLockFile;

namespace vyx {

// Log lines and the warning of the connection and the upload, texts exact.
extern const QString STATUS_CON_TRY;   // followed by the port
extern const QString STATUS_CONNECTED; // followed by the port
extern const QString STATUS_NO_DEVICE;
extern const QString STATUS_DEVICE_RESPONSE_ERROR;
extern const QString WAIT;
extern const QString STATUS_NOT_CON;
extern const QString VERIFY_REQUEST;
extern const QString EMPTY_LINE;
extern const QString STATUS_PAGE_FINISHED;
extern const QString STATUS_ABORT;
extern const QString STATUS_WRITE_FAILURE;
// The warning of a Start without a destination page, English; the designer
// shows it translated (context "DeviceLink").
extern const QString NO_PAGE_SELECTED;

// "Slot 3 now holds a partly written page (770 of 4112 bytes). Write it again
// before flying." for a write that ended after `bytes` acknowledged bytes.
QString partlyWrittenLine(int slotNumber, int bytes, int total);
// "The instrument answered more often than it was asked while slot 3 was
// written: …" for a write whose acknowledgements cannot be trusted.
QString surplusLine(int slotNumber);
// Why an upload stops before a slot: the record could not be written first.
QString recordFailureLine(const QString& reason);

// What the uploader tab shows, reported in order from the thread that runs the
// link. A front end overrides what it displays.
class LinkObserver
{
public:
    virtual ~LinkObserver() = default;
    virtual void logAppended(const QString& /*line*/) {}
    virtual void logCleared() {}
    virtual void statusChanged(const QString& /*text*/) {}
    virtual void progressChanged(int /*position*/) {}
    virtual void abortVisibleChanged(bool /*visible*/) {}
    virtual void progressVisibleChanged(bool /*visible*/) {}
    virtual void firmwareNoticeShown() {}
    // A page write moves on: `bytes` of `total` acknowledged into slot
    // `slotNumber` (1 to 12).
    virtual void slotProgress(int /*slotNumber*/, int /*bytes*/, int /*total*/) {}
    // Start without a destination page: the warning box.
    virtual void pageMissing(const QString& /*warning*/) {}
    // What the instrument found holds, as recorded: once it is identified and
    // again after every slot written.
    virtual void recordChanged(const InstrumentRecord& /*record*/) {}
};

class InstrumentRecords;

// True when the first four characters of the instrument's version sort strictly
// before `firmware`, byte by byte; an empty `firmware` never does.
bool FirmwareOutdated(QByteArrayView version, const QString& firmware);

// The uploader: port choice, search, connection, identification and page
// upload over one serial port. Plain blocking code meant for a worker thread;
// only `Abort` and setFirmware() may be used from another thread
// meanwhile.
class DeviceLink
{
public:
    enum class UploadResult
    {
        NoPageSelected,
        NotConnected,
        Finished,
        Aborted,
        WriteFailed,
        // The record of what the instrument holds could not be written or
        // locked; nothing more was written.
        RecordFailed
    };

    // A slot whose write ended early: the instrument holds the first `bytes`.
    struct PartialSlot
    {
        int slot = -1; // index into PAGES
        int bytes = 0;
        int total = 0;
    };

    // How an upload of one or more pages ended. Every slot is in exactly one
    // list; what a slot holds is counted from acknowledged sentences.
    struct UploadReport
    {
        UploadResult result = UploadResult::NotConnected;
        QList<int> written;         // slots (indices into PAGES) in upload order
        QList<PartialSlot> partial; // written in part
        QList<int> notTouched;      // nothing acknowledged, in upload order
        QList<int> skipped;         // left out: the instrument holds them already
        QString failure;            // one line saying why it stopped; empty when finished
        bool complete() const { return partial.isEmpty() && notTouched.isEmpty(); }
    };

    // Reads ComPort from `settings` and builds the port menu (FillComs).
    DeviceLink(const Settings& settings, LinkObserver& observer);
    ~DeviceLink();

    // Port menu: "Autosearch", then COM1 … COM100; normalises ComPort.
    void FillComs();
    const QStringList& comMenu() const { return m_comMenu; }
    // Index into comMenu() of the item with the check mark, -1 when none.
    int comChecked() const { return m_comChecked; }
    // The user picks a port: check mark, ComPort, settings file, log line.
    void HandlePmComItem(int index);
    // A port for this session only, not stored: "Autosearch", a COM name or a
    // device path (the command line's --port).
    void useComPort(const QString& name);
    QString comPort() const { return ComPort; }

    // The user picks a page slot (index into PAGES): check mark and log line.
    void HandlePmPageItem(int index);
    int pageChecked() const { return m_pageChecked; }
    QString pageSelected() const { return PageSelected; }

    // Newest known instrument firmware, from the versions file. The versions
    // check may end while a connection runs.
    void setFirmware(const QString& firmware);

    // Start: connects, identifies and writes `pageStream` into the checked slot.
    // `path` and `unsaved` tell the instrument's record where the page came
    // from, as PageUpload's do.
    UploadResult pnupdateClick(const QByteArray& pageStream, const QString& path = {},
                               bool unsaved = false);
    // Writes several pages in one connection: searches and identifies the
    // instrument once, then writes the pages in order, each with its log lines,
    // and stops at the first failure. The slot menu's check mark is left alone.
    // With UploadChoice::Changed the pages the instrument's record shows there
    // whole already are skipped, each with a log line saying so. The slots of
    // `leftAsTheyAre` (empty in a set) are named in the log; each page's
    // warnings are logged before the writing starts.
    UploadReport uploadPages(const QList<PageUpload>& pages,
                             UploadChoice choice = UploadChoice::All,
                             const QList<int>& leftAsTheyAre = {});
    // Where the record of each instrument is kept; none: nothing is recorded
    // and every page counts as changed.
    void setRecords(const InstrumentRecords* records) { m_records = records; }
    // "Written: slots 1, 2. Written in part: slot 3 (770 of 4112 bytes). Not
    // touched: slots 4, 5." for a report; the parts without slots are left out.
    static QString writtenSummary(const UploadReport& report);
    static void lbabortClick() { Abort = true; }

    static bool CheckModel(QByteArrayView model);
    int totalByteWritten() const { return TotalByteWritten; }

private:
    int SearchDevice();
    void OpenConnection();
    void CloseConnection();
    // Starts the log afresh with the choice of port and pages and `notes`.
    int StartConnection(const QStringList& pageCaptions, const QStringList& notes);
    void StopConnection();
    UploadReport writePages(const QList<PageUpload>& pages, UploadChoice choice,
                            const QList<int>& leftAsTheyAre);
    // Takes the instrument's record under its lock and notes the connection;
    // anything but Finished, with m_failure set, when it cannot.
    UploadResult beginRecord();
    UploadResult lockRecord(const QByteArray& serial);
    void endRecord();
    // Saves m_record; false with m_failure set when it could not be written.
    bool saveRecord();
    // One slot: written ahead in the record, written, and recorded as it ended.
    void uploadSlot(const PageUpload& page, bool announce, UploadReport& report);
    UploadResult writePage(const PageUpload& page, bool announce, int& acknowledged, bool& surplus);
    // The slot written just before may have caused a surplus answer found
    // before the next slot's first acknowledgement.
    void doubtSlot(int slot, UploadReport& report);
    void SerOnStatus(HookSerialReason Reason, qint64 Value);

    void log(const QString& line) { m_observer.logAppended(line); }
    void checkComItem(const QString& name);

    Settings m_settings;
    LinkObserver& m_observer;
    SerialLink Ser;
    QString ComPort;
    QStringList m_comMenu;
    int m_comChecked = -1;
    QString PageSelected;
    int m_pageChecked = -1;
    QString Firmware;
    QMutex m_firmwareLock;
    int TotalByteWritten = 0;
    DeviceIdentity m_identity;
    const InstrumentRecords* m_records = nullptr;
    InstrumentRecord m_record;
    std::unique_ptr<QLockFile> m_recordLock;
    // The slot last written whole in this connection, -1 for none.
    int m_lastWhole = -1;
    // m_record holds a slot written whole that is not on disk yet.
    bool m_recordUnsaved = false;
    // Why the last connection failed, one line.
    QString m_failure;
    bool m_openRefused = false;
};

} // namespace vyx
