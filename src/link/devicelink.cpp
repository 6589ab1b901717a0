// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/devicelink.h"

#include "link/comnames.h"
#include "link/deviceaccess.h"
#include "link/vlmprot.h"
#include "model/definitions.h"
#include "model/pagefile.h"
#include "shell/instrumentrecords.h"
#include "shell/lockfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QThread>

namespace vyx {

// Uploads pages to an instrument over a serial port and keeps a record of what each slot holds.
// pnupdateClick() and uploadPages() both lead to writePages(), which connects, identifies the
// instrument, locks and loads its record, writes the slots in turn and closes the port. The steps
// share Ser, m_identity, m_record and m_failure, so their order matters: the record is chosen by
// the serial number just read, and is saved before a slot is written so that an interrupted write
// shows up as a partial one.
const QString STATUS_CON_TRY = QStringLiteral("Try to connect to port ");
const QString STATUS_CONNECTED = QStringLiteral("Connected on ");
const QString STATUS_NO_DEVICE = QStringLiteral("Unable to connect to device...");
const QString STATUS_DEVICE_RESPONSE_ERROR =
    QStringLiteral("Device connected but the response is not understood.");
const QString WAIT = QStringLiteral("PLEASE WAIT. Do not disconnect the device.");
const QString STATUS_NOT_CON = QStringLiteral("Not connected...");
const QString VERIFY_REQUEST =
    QStringLiteral("Please verify the connection cable and set instrument to VyxTools mode.");
const QString EMPTY_LINE = QStringLiteral(" ");
const QString STATUS_PAGE_FINISHED = QStringLiteral("Page upload finished.");
const QString STATUS_ABORT = QStringLiteral("Operation aborted...");
const QString STATUS_WRITE_FAILURE = QStringLiteral("Failed to write device...");
const QString NO_PAGE_SELECTED = QStringLiteral(
    QT_TRANSLATE_NOOP("DeviceLink", "You must select the destination page. Please use set page "
                                    "button to select the destination page ID"));

QString recordFailureLine(const QString& reason)
{
    return QStringLiteral("The record of what the instrument holds cannot be written: %1; "
                          "nothing more was written.")
        .arg(reason);
}

QString surplusLine(int slotNumber)
{
    return QStringLiteral("The instrument answered more often than it was asked while slot %1 "
                          "was written: the slot holds a page written in part. Write it again "
                          "before flying.")
        .arg(slotNumber);
}

QString partlyWrittenLine(int slotNumber, int bytes, int total)
{
    return QStringLiteral("Slot %1 now holds a partly written page (%2 of %3 bytes). Write it "
                          "again before flying.")
        .arg(slotNumber)
        .arg(bytes)
        .arg(total);
}

namespace {

// What the instrument's record names as where a page came from.
QString recordedSource(const PageUpload& page)
{
    // Tested first because an unsaved page may have a path too, although the file there does not
    // hold what is being sent.
    if (page.unsaved)
        return unsavedPageSource(page.path);
    return page.path.isEmpty() ? page.source : page.path;
}

// The trailing blanks are part of the names: CheckModel() compares whole byte strings, so a
// trimmed model would be refused.
const QByteArray AcceptedModels[] = {"VYX BT       ", "VYX SE       "};
const QString NEW_FIRMWARE =
    QStringLiteral("NEW VELMORA VYX FIRMWARE AVAILABLE. Please visit Velmora web site.");
constexpr quint8 PAGE_BANK = 1;
// Lets a port that has just opened settle before it is spoken to.
constexpr unsigned long SEARCH_PAUSE_MS = 250;
// Another upload that is just ending gives its instrument's record up within
// this time; one that is still writing is named instead of waited for.
constexpr int RECORD_LOCK_WAIT_MS = 2000;

QString text(const QByteArray& deviceText)
{
    return QString::fromUtf8(deviceText);
}

QString caption(int slot)
{
    return QString::fromUtf8(PAGES[slot].NAME);
}

// "slot 3", "slots 1, 5", "none", with the slot numbers a user picks.
QString slotList(const QList<int>& pageSlots)
{
    if (pageSlots.isEmpty())
        return QStringLiteral("none");
    QStringList numbers;
    // Slots are handled in this code as indexes into PAGES; the ID is looked up only for text that
    // users read.
    for (const int slot : pageSlots)
        numbers << QString::number(PAGES[slot].ID);
    return (pageSlots.size() == 1 ? QStringLiteral("slot ") : QStringLiteral("slots ")) +
           numbers.join(QStringLiteral(", "));
}

} // namespace

bool FirmwareOutdated(QByteArrayView version, const QString& firmware)
{
    // Compares at most the first four bytes, as text: "1.05" sorts before "1.10". The qMin keeps
    // first() within a shorter version, and an empty `firmware` makes no version outdated.
    return version.first(qMin<qsizetype>(4, version.size())) < firmware.toUtf8();
}

DeviceLink::DeviceLink(const Settings& settings, LinkObserver& observer)
    : m_settings(settings), m_observer(observer), ComPort(settings.comPort())
{
    // Bytes the port reports as written come back through SerOnStatus(), which feeds both the
    // progress display and the test in uploadSlot() of whether anything was sent.
    Ser.setStatusHook(
        [this](HookSerialReason reason, qint64 value) { SerOnStatus(reason, value); });
    FillComs();
}

DeviceLink::~DeviceLink() = default;

void DeviceLink::setFirmware(const QString& firmware)
{
    // StartConnection() copies Firmware under the same lock, so the text may be set from another
    // thread while a connection starts.
    const QMutexLocker locker(&m_firmwareLock);
    Firmware = firmware;
}

void DeviceLink::FillComs()
{
    // Autosearch takes index 0, so that COMn sits at index n of the menu.
    m_comMenu = QStringList{AUTOSEARCH};
    for (int n = 1; n <= COM_NAME_COUNT; ++n)
        m_comMenu << comName(n);
    // The search starts at 1 to pass over the Autosearch entry. A name that is not in the menu
    // gives -1, which the block below replaces with 0.
    m_comChecked = int(m_comMenu.indexOf(ComPort, 1));
    // An unknown stored name is used as "Autosearch"; the file keeps it until
    // the user picks a port or a search succeeds.
    if (comNumber(ComPort) == 0) {
        ComPort = AUTOSEARCH;
        m_comChecked = 0;
    }
}

void DeviceLink::checkComItem(const QString& name)
{
    // The name is taken as it is. One that is not in the menu, such as a device path, leaves
    // m_comChecked at -1, and OpenConnection() still resolves it.
    ComPort = name;
    m_comChecked = int(m_comMenu.indexOf(name));
}

void DeviceLink::HandlePmComItem(int index)
{
    if (index < 0 || index >= m_comMenu.size())
        return;
    checkComItem(m_comMenu[index]);
    // A choice from the menu is stored in the settings; useComPort() changes the port for this
    // object without storing it.
    m_settings.setComPort(ComPort);
    log(QStringLiteral("Selected com port: ") + ComPort);
}

void DeviceLink::useComPort(const QString& name)
{
    checkComItem(name);
}

void DeviceLink::HandlePmPageItem(int index)
{
    if (index < 0 || index >= int(PAGES.size()))
        return;
    // Index and name are set together: pnupdateClick() tests the name to see whether a page was
    // chosen, then writes to the index.
    m_pageChecked = index;
    PageSelected = QString::fromUtf8(PAGES[index].NAME);
    log(QStringLiteral("Selected page: ") + PageSelected);
}

bool DeviceLink::CheckModel(QByteArrayView model)
{
    for (const QByteArray& accepted : AcceptedModels) {
        if (model == accepted)
            return true;
    }
    return false;
}

void DeviceLink::SerOnStatus(HookSerialReason Reason, qint64 Value)
{
    // The port hands a sentence over in one write; the count stays in characters.
    if (Reason == HookSerialReason::HR_WriteCount) {
        // Adds up until StartConnection() or writePage() sets it back to 0, so during a slot it
        // counts that slot's bytes alone.
        TotalByteWritten += int(Value);
        m_observer.progressChanged(TotalByteWritten);
    }
}

// Tries COM1 to COM100 until an instrument answers, and expects ComPort to be AUTOSEARCH on entry.
// The result is read from ComPort after the loop: only a find replaces it, through checkComItem(),
// so an unchanged value means -1. A found port is closed again, and OpenConnection() reopens it
// with the timeout meant for the upload.
int DeviceLink::SearchDevice()
{
    log(QStringLiteral("Device discovery..."));
    FillComs();
    // Abort was cleared as the connection started; clearing it again here would
    // lose an abort given in between.
    m_observer.abortVisibleChanged(true);
    // Read once, so that the numbers keep meaning the same devices throughout the search.
    const ComNames names = ComNames::fromSettings(m_settings);
    QStringList refused; // devices this user may not open
    QString firstRefusal;
    bool cancelled = false;
    for (int n = 1; n <= COM_NAME_COUNT; ++n) {
        // Tested before each port, so an abort given while one is being tried takes effect at the
        // next at the latest.
        if (Abort) {
            log(QStringLiteral("Device discovery cancelled."));
            cancelled = true;
            break;
        }
        const QString port = comName(n);
        // The status line is no log: the designer shows it in its language.
        m_observer.statusChanged(
            QCoreApplication::translate("DeviceLink", "Connection search: %1").arg(port));
        // A name that does not open costs no pause.
        if (Ser.Connect(names.device(port))) {
            Ser.Config();
            Ser.setDeadlockTimeout(SerialLink::SearchDeadlockTimeout);
            QThread::msleep(SEARCH_PAUSE_MS);
            Ser.Purge();
            Ser.Flush();
            Ser.SetSynaError(0);
        } else if (isAccessRefusal(Ser.LastError())) {
            // Only the first refusal is kept as a full sentence; later ones are listed by device
            // path, so many refused ports do not flood the log.
            if (refused.isEmpty())
                firstRefusal =
                    openFailureText(port, names.device(port), Ser.LastError(), Ser.LastErrorText());
            refused << names.device(port);
        }
        DeviceIdentity identity;
        quint8 id = 0;
        // After a failed Connect() there is no active instance, so GetId() is not called and the
        // loop moves on to the next name.
        if (Ser.InstanceActive() && GetId(Ser, identity, id) == 0) {
            // An answer from an unaccepted model ends the whole search; the ports after it are not
            // tried. ComPort is still AUTOSEARCH, so the search reports failure.
            if (!CheckModel(identity.Model)) {
                // The port stays open; the caller's StopConnection closes it.
                log(STATUS_DEVICE_RESPONSE_ERROR);
                m_failure = STATUS_DEVICE_RESPONSE_ERROR;
                break;
            }
            log(QStringLiteral("Device found connected to ") + port);
            log(QStringLiteral("Model: ") + text(identity.Model) + QStringLiteral(" Ver.:") +
                text(identity.Version) + QStringLiteral(" SN:") + text(identity.SN));
            checkComItem(port);
            // The port is stored, and ComPort now names it, so the next start goes straight there
            // without a search.
            m_settings.setComPort(port);
            Ser.CloseSocket();
            m_observer.abortVisibleChanged(false);
            break;
        }
        Ser.CloseSocket();
    }
    const int result = ComPort == AUTOSEARCH ? -1 : 0;
    if (result != 0) {
        // The instrument may well be behind a port this user may not open.
        if (!refused.isEmpty()) {
            log(firstRefusal);
            if (refused.size() > 1)
                log(QStringLiteral("Also refused: ") + refused.mid(1).join(QStringLiteral(", ")) +
                    QLatin1Char('.'));
            // A wrong model found on the way has already set the reason and takes precedence over
            // a refused port.
            if (m_failure.isEmpty())
                m_failure = firstRefusal;
        }
        const QString notFound =
            QStringLiteral("Device not found. Please verify the connection cable.");
        log(notFound);
        // The verdict is the operator's abort, not a cable to check.
        if (cancelled)
            m_failure = QStringLiteral("%1 during the search for the instrument; nothing was "
                                       "written.")
                            .arg(STATUS_ABORT);
        else if (m_failure.isEmpty())
            m_failure = notFound;
    }
    m_observer.statusChanged(QString());
    m_observer.abortVisibleChanged(false);
    return result;
}

// Opens ComPort after closing any port still open. It returns nothing: the caller asks
// Ser.InstanceActive(), and on failure finds the reason in m_failure and m_openRefused.
void DeviceLink::OpenConnection()
{
    CloseConnection();
    const QString device = ComNames::fromSettings(m_settings).device(ComPort);
    if (Ser.Connect(device)) {
        Ser.Config();
    } else {
        // The error is read straight after the failed Connect(), before the calls further down
        // that reset it with SetSynaError(0).
        m_failure = openFailureText(ComPort, device, Ser.LastError(), Ser.LastErrorText());
        m_openRefused = isAccessRefusal(Ser.LastError());
    }
    Ser.setDeadlockTimeout(SerialLink::ConnectionDeadlockTimeout);
    log(STATUS_CON_TRY + ComPort);
    Ser.Purge();
    Ser.Flush();
    Ser.SetSynaError(0);
}

void DeviceLink::CloseConnection()
{
    if (Ser.InstanceActive())
        Ser.CloseSocket();
}

// Returns 1 with the port open and m_identity filled in. Otherwise it returns 0 after
// StopConnection() has closed the port and reset the display, with the reason in m_failure for the
// upload report.
int DeviceLink::StartConnection(const QStringList& pageCaptions, const QStringList& notes)
{
    // Cleared for each start, since the search keeps a reason that is already set and would
    // otherwise report one from an earlier run.
    m_failure.clear();
    m_openRefused = false;
    m_observer.logCleared();
    log(QStringLiteral("Selected com port: ") + ComPort);
    for (const QString& page : pageCaptions)
        log(QStringLiteral("Selected page: ") + page);
    for (const QString& note : notes)
        log(note);
    // Cleared before Abort is offered, so that no abort given from then on is lost.
    Abort = false;
    m_observer.abortVisibleChanged(true);
    // Every Start counts from 0: the identity queries must not show on top of
    // the last upload's position.
    TotalByteWritten = 0;
    m_observer.progressChanged(0);
    m_observer.progressVisibleChanged(true);

    // A successful search has put the port it found into ComPort, which OpenConnection() then uses
    // like one the user picked.
    if (ComPort == AUTOSEARCH && SearchDevice() != 0) {
        StopConnection();
        return 0;
    }
    OpenConnection();
    if (!Ser.InstanceActive()) {
        // The user can act on a refusal: say which device and what to do. The
        // cable advice would send them the wrong way.
        if (m_openRefused)
            log(m_failure);
        log(STATUS_NOT_CON);
        if (!m_openRefused)
            log(VERIFY_REQUEST);
        StopConnection();
        return 0;
    }
    // A search hides Abort when it ends, so it is offered again for the identification and the
    // upload.
    m_observer.abortVisibleChanged(true);
    log(STATUS_CONNECTED + ComPort);

    DeviceIdentity& identity = m_identity;
    // Emptied first, so that a failed query cannot leave the previous instrument's serial number
    // behind; the record is chosen by that number.
    identity = DeviceIdentity();
    quint8 id = 0;
    const int identified = GetId(Ser, identity, id);
    if (identified != 0) {
        // An abort is told apart from a missing answer, so that the user is not sent to look for a
        // fault after stopping the upload.
        const bool aborted = identified == PROT_ABORTED;
        log(aborted ? STATUS_ABORT : STATUS_NO_DEVICE);
        m_failure = aborted
                        ? QStringLiteral("%1 while identifying the instrument on %2.")
                              .arg(STATUS_ABORT, ComPort)
                        : QStringLiteral("No usable answer from an instrument on %1.").arg(ComPort);
        StopConnection();
        return 0;
    }
    // Needed here as well as in the search, because a port the user picked has not been checked
    // before.
    if (!CheckModel(identity.Model)) {
        log(STATUS_DEVICE_RESPONSE_ERROR);
        m_failure = QStringLiteral("The device on %1 is a \"%2\", not an accepted instrument.")
                        .arg(ComPort, text(identity.Model).trimmed());
        StopConnection();
        return 0;
    }
    Ser.Flush();
    log(QStringLiteral("Model found: ") + text(identity.Model) +
        QStringLiteral(" Serial number: ") + text(identity.SN) + QStringLiteral(" Version: ") +
        text(identity.Version));
    QString firmware;
    {
        // Held only for the copy, so the observer is called without the lock.
        const QMutexLocker locker(&m_firmwareLock);
        firmware = Firmware;
    }
    // Only a notice: an instrument with older firmware is still written to.
    if (FirmwareOutdated(identity.Version, firmware)) {
        log(NEW_FIRMWARE);
        m_observer.firmwareNoticeShown();
    }
    log(WAIT);
    return 1;
}

void DeviceLink::StopConnection()
{
    // CloseConnection() does nothing when no port is open, so this also serves the paths on which
    // opening failed.
    CloseConnection();
    m_observer.statusChanged(QString());
    m_observer.progressChanged(0);
    m_observer.abortVisibleChanged(false);
    m_observer.progressVisibleChanged(false);
}

DeviceLink::UploadResult DeviceLink::pnupdateClick(const QByteArray& pageStream,
                                                   const QString& path, bool unsaved)
{
    log(QStringLiteral("Selected com port: ") + ComPort);
    // Tested before the port is opened, so a forgotten choice costs no search and leaves the
    // instrument alone.
    if (PageSelected.isEmpty()) {
        m_observer.pageMissing(NO_PAGE_SELECTED);
        return UploadResult::NoPageSelected;
    }
    log(QStringLiteral("Selected page: ") + PageSelected);
    // A single page goes through the same path as several. UploadChoice::All writes it even when
    // the record says that the slot already holds it.
    return writePages({PageUpload{m_pageChecked, pageStream, QString(), path, {}, unsaved}},
                      UploadChoice::All, {})
        .result;
}

DeviceLink::UploadReport DeviceLink::uploadPages(const QList<PageUpload>& pages,
                                                 UploadChoice choice,
                                                 const QList<int>& leftAsTheyAre)
{
    log(QStringLiteral("Selected com port: ") + ComPort);
    for (const PageUpload& page : pages)
        log(QStringLiteral("Selected page: ") + caption(page.slot));
    return writePages(pages, choice, leftAsTheyAre);
}

// Locks, loads and saves the record of the instrument just identified, so StartConnection() must
// have succeeded. Without a record store it returns Finished at once, and the upload goes on
// without a record. The save also shows that the record can be written before any slot is touched.
DeviceLink::UploadResult DeviceLink::beginRecord()
{
    if (!m_records)
        return UploadResult::Finished;
    const UploadResult locked = lockRecord(m_identity.SN);
    if (locked != UploadResult::Finished)
        return locked;
    // Read under the lock: another upload may have ended just before.
    QString error;
    m_record = m_records->load(m_identity.SN, &error);
    // A problem while loading is only logged; the upload goes on with the record that load()
    // returned.
    if (!error.isEmpty())
        log(error);
    m_record.model = text(m_identity.Model).trimmed();
    m_record.version = text(m_identity.Version).trimmed();
    m_record.lastConnected = QDateTime::currentDateTimeUtc();
    m_record.port = ComPort;
    if (!saveRecord())
        return UploadResult::RecordFailed;
    m_observer.recordChanged(m_record);
    return UploadResult::Finished;
}

// Takes the lock on the record for `serial` and keeps it in m_recordLock until endRecord(). Each
// result other than Finished leaves its reason in m_failure, which writePages() logs and reports.
DeviceLink::UploadResult DeviceLink::lockRecord(const QByteArray& serial)
{
    m_recordLock = m_records->lockFor(serial);
    // The callback lets an abort end the wait early; that comes back as Stopped and is reported as
    // Aborted.
    const LockAttempt attempt =
        takeLockFile(*m_recordLock, RECORD_LOCK_WAIT_MS, [] { return bool(Abort); });
    switch (attempt.outcome) {
    case LockAttempt::Outcome::Taken:
        return UploadResult::Finished;
    case LockAttempt::Outcome::Refused:
        m_failure = recordFailureLine(attempt.problem);
        return UploadResult::RecordFailed;
    case LockAttempt::Outcome::Stopped:
        m_failure = QStringLiteral("%1 while waiting for the record of what the instrument holds.")
                        .arg(STATUS_ABORT);
        return UploadResult::Aborted;
    case LockAttempt::Outcome::Held:
        // Leaves the switch for the message below, which names the holder and the lock file.
        break;
    }
    m_failure = QStringLiteral("Another upload (%1) is writing to the instrument with serial "
                               "number %2; nothing was written. Start again when it has ended "
                               "(its lock file is %3).")
                    .arg(lockHolder(*m_recordLock), QString::fromUtf8(serial),
                         QDir::toNativeSeparators(m_recordLock->fileName()));
    return UploadResult::RecordFailed;
}

void DeviceLink::endRecord()
{
    // Destroying the QLockFile releases the lock. writePages() comes here on its failure paths
    // too, where there may be no lock to drop.
    m_recordLock.reset();
}

bool DeviceLink::saveRecord()
{
    QString error;
    // A save writes all slots at once, so it also settles a finished slot that was still waiting.
    // On failure the flag stays set and m_failure says why.
    if (m_records->save(m_record, &error)) {
        m_recordUnsaved = false;
        return true;
    }
    m_failure = recordFailureLine(error);
    return false;
}

// Runs a whole upload and sorts each page into one list of the report: written, partial,
// notTouched or skipped. A failure to connect or to get the record puts all pages in notTouched.
DeviceLink::UploadReport DeviceLink::writePages(const QList<PageUpload>& pages, UploadChoice choice,
                                                const QList<int>& leftAsTheyAre)
{
    // With a single page there is no line announcing the slot and no summary at the end.
    const bool several = pages.size() > 1;
    QStringList captions;
    for (const PageUpload& page : pages)
        captions << caption(page.slot);
    // Said with the choice of pages, before anything is written.
    QStringList notes;
    for (const int slot : leftAsTheyAre)
        notes << leftAsItWasLine(PAGES[slot].ID);
    for (const PageUpload& page : pages) {
        for (const QString& warning : page.warnings)
            notes << QStringLiteral("Warning: ") + warning;
    }

    UploadReport report;
    // report.result is left at its initial value here, unlike on the other paths, and the end of
    // the method relies on that.
    if (StartConnection(captions, notes) != 1) {
        for (const PageUpload& page : pages)
            report.notTouched << page.slot;
        report.failure = m_failure;
    } else if (const UploadResult begun = beginRecord(); begun != UploadResult::Finished) {
        log(m_failure);
        report.result = begun;
        for (const PageUpload& page : pages)
            report.notTouched << page.slot;
        report.failure = m_failure;
    } else {
        report.result = UploadResult::Finished;
        // -1 means that no slot has been written whole in this run, so doubtSlot() has nothing to
        // withdraw.
        m_lastWhole = -1;
        for (const PageUpload& page : pages) {
            // The loop keeps going after a failure only to list the remaining pages as not
            // touched.
            if (report.result != UploadResult::Finished) {
                report.notTouched << page.slot;
                continue;
            }
            // Skipping needs a record to compare with; without one, Changed writes the page just
            // as All does. A skipped slot leaves m_lastWhole alone, since nothing was sent for it.
            if (choice == UploadChoice::Changed && m_records &&
                slotState(m_record, page.slot, page.stream) == SlotState::OnInstrument) {
                log(QStringLiteral("Slot %1 (%2) skipped: the instrument holds this page "
                                   "already.")
                        .arg(PAGES[page.slot].ID)
                        .arg(caption(page.slot)));
                report.skipped << page.slot;
                continue;
            }
            uploadSlot(page, several, report);
        }
        // The last slot written whole goes to disk before the port closes.
        if (m_recordUnsaved && !saveRecord() && report.result == UploadResult::Finished) {
            log(m_failure);
            report.result = UploadResult::RecordFailed;
            report.failure = m_failure;
        }
    }
    // Comes after the last save, so no other upload can load the record while this one still has
    // changes to write.
    endRecord();
    if (several)
        log(writtenSummary(report));
    // When the connection failed, StartConnection() has already called StopConnection().
    if (report.result != UploadResult::NotConnected)
        StopConnection();
    return report;
}

// Writes one page and keeps the record in step: 0 bytes are saved before sending, and afterwards
// the entry becomes the full count, the acknowledged count, or the old entry if nothing was sent.
// The outcome goes into `report`, whose result changes only on failure.
void DeviceLink::uploadSlot(const PageUpload& page, bool announce, UploadReport& report)
{
    const int slot = page.slot;
    const int total = int(page.stream.size());
    // Kept so that the old entry can be put back when no byte of the new page went out.
    const std::optional<SlotRecord> before = m_record.held[slot];
    // Describes the slot as holding `bytes` of the new page: a count equal to `total` stands for a
    // whole page, a smaller one for a page written in part.
    const auto recordHeld = [&](int bytes) {
        m_record.held[slot] = SlotRecord{streamDigest(page.stream), QDateTime::currentDateTimeUtc(),
                                         recordedSource(page), bytes, total};
    };
    if (m_records) {
        // Written ahead, together with the slot before if it ended whole:
        // whenever the program stops from here on, the record says at most
        // that this slot holds the new page in part.
        recordHeld(0);
        if (!saveRecord()) {
            // Nothing has been sent, so the entry in memory goes back to what the slot still
            // holds.
            m_record.held[slot] = before;
            log(m_failure);
            report.result = UploadResult::RecordFailed;
            report.failure = m_failure;
            report.notTouched << slot;
            return;
        }
        m_observer.recordChanged(m_record);
    }

    int acknowledged = 0;
    bool surplus = false;
    const UploadResult result = writePage(page, announce, acknowledged, surplus);
    // writePage() sets the counter to 0 and the port's hook raises it, so this tells whether any
    // byte left, even without an acknowledgement.
    const bool sent = TotalByteWritten > 0;
    // A surplus answer found before this slot's first acknowledgement, waiting
    // before its first sentence or heard within that sentence's wire time, may
    // belong to the slot written before.
    if (surplus && acknowledged == 0)
        doubtSlot(m_lastWhole, report);
    if (result == UploadResult::Finished) {
        report.written << slot;
        // Remembered in case a surplus answer turns up at the start of the next slot and casts
        // doubt on this one.
        m_lastWhole = slot;
        if (m_records) {
            // On disk with the next slot's write ahead, before its first
            // sentence, or as the upload ends: one save instead of two.
            recordHeld(total);
            // Cleared by the next successful save, either for the following slot or at the end of
            // writePages().
            m_recordUnsaved = true;
            m_observer.recordChanged(m_record);
        }
        return;
    }
    report.result = result;
    report.failure = QStringLiteral("%1 while writing slot %2 (%3).")
                         .arg(result == UploadResult::Aborted ? STATUS_ABORT : STATUS_WRITE_FAILURE)
                         .arg(PAGES[slot].ID)
                         .arg(caption(slot));
    if (!sent) {
        // Nothing went out: the slot holds what it held.
        if (m_records) {
            m_record.held[slot] = before;
            saveRecord(); // failing, the record says "in part": more doubt, never less
            m_observer.recordChanged(m_record);
        }
        report.notTouched << slot;
        return;
    }
    // Surplus answers leave no acknowledgement to trust.
    const int held = surplus ? 0 : acknowledged;
    if (m_records) {
        recordHeld(held);
        saveRecord(); // failing, the record keeps 0 bytes: still "in part"
        m_observer.recordChanged(m_record);
    }
    report.partial << PartialSlot{slot, held, total};
    log(surplus ? surplusLine(PAGES[slot].ID) : partlyWrittenLine(PAGES[slot].ID, held, total));
}

// Moves a slot from written to partial with 0 bytes counted as held. A slot of -1, or one no
// longer listed as written, is left alone, so a slot is not reported twice.
void DeviceLink::doubtSlot(int slot, UploadReport& report)
{
    if (slot < 0 || !report.written.removeOne(slot))
        return;
    // Without a record store the slot may have no entry to take the size from, so the size of a
    // page file stands in.
    const int total = m_record.held[slot] ? m_record.held[slot]->total : PAGE_FILE_BYTES;
    report.partial << PartialSlot{slot, 0, total};
    log(surplusLine(PAGES[slot].ID));
    if (m_records && m_record.held[slot]) {
        // The digest and source stay; the count of 0 is what marks the page as not whole, so a
        // later upload of changes does not take it for a finished one.
        m_record.held[slot]->bytes = 0;
        saveRecord();
        m_observer.recordChanged(m_record);
    }
}

// Sends one page and reduces the protocol's result to Finished, Aborted or WriteFailed. The record
// is left to uploadSlot(), which gets the acknowledged bytes and the surplus flag through the two
// references.
DeviceLink::UploadResult DeviceLink::writePage(const PageUpload& page, bool announce,
                                               int& acknowledged, bool& surplus)
{
    // uploadSlot() reads this after the call, so bytes from the identity queries or the slot
    // before must not remain in it.
    TotalByteWritten = 0;
    // Taken before the first sentence: later edits of the page cannot change it.
    const QByteArray hex = StreamToTextHex(page.stream);
    log(EMPTY_LINE);
    if (announce)
        log(QStringLiteral("Writing ") +
            (page.source.isEmpty() ? QString() : page.source + QStringLiteral(" into ")) +
            caption(page.slot));
    m_observer.statusChanged(QCoreApplication::translate("DeviceLink", "Writing..."));
    const int slotNumber = PAGES[page.slot].ID;
    const int total = int(page.stream.size());
    acknowledged = 0;
    m_observer.slotProgress(slotNumber, 0, total);
    // The callback stores each new count as it comes in, so when WriteMem() stops early
    // `acknowledged` still holds the last one.
    const int result = WriteMem(Ser, PAGE_BANK, PAGES[page.slot].ADDR, 0, hex, [&](int bytes) {
        acknowledged = bytes;
        m_observer.slotProgress(slotNumber, bytes, total);
    });
    // Passed out separately, because the return value below is WriteFailed for this case as for
    // other write errors.
    surplus = result == PROT_SURPLUS_ANSWER;
    if (result == PROT_ABORTED) {
        log(STATUS_ABORT);
        return UploadResult::Aborted;
    }
    if (result != 0) {
        log(STATUS_WRITE_FAILURE);
        return UploadResult::WriteFailed;
    }
    log(STATUS_PAGE_FINISHED);
    return UploadResult::Finished;
}

// Builds the closing line, for example "Written: slots 1, 3. Written in part: slot 5 (100 of 400
// bytes)." The written part appears even when empty, as "none"; the others appear only when they
// have slots.
QString DeviceLink::writtenSummary(const UploadReport& report)
{
    QString summary = QStringLiteral("Written: %1.").arg(slotList(report.written));
    if (!report.partial.isEmpty()) {
        QStringList parts;
        for (const PartialSlot& part : report.partial)
            parts << QStringLiteral("%1 (%2 of %3 bytes)")
                         .arg(PAGES[part.slot].ID)
                         .arg(part.bytes)
                         .arg(part.total);
        summary += QStringLiteral(" Written in part: %1 %2.")
                       .arg(parts.size() == 1 ? QStringLiteral("slot") : QStringLiteral("slots"),
                            parts.join(QStringLiteral(", ")));
    }
    if (!report.notTouched.isEmpty())
        summary += QStringLiteral(" Not touched: %1.").arg(slotList(report.notTouched));
    if (!report.skipped.isEmpty())
        summary += QStringLiteral(" Skipped, already on the instrument: %1.")
                       .arg(slotList(report.skipped));
    return summary;
}

} // namespace vyx
