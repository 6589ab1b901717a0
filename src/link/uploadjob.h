// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/devicelink.h"
#include "link/upload.h"
#include "model/instrumentrecord.h"

#include <QObject>
#include <functional>
#include <memory>

class QThread;

namespace vyx {

class InstrumentRecords;
class Settings;

// Where the designer's uploads live: the job owns the device link and the
// thread its blocking port work runs on, and says what the link reports as Qt
// signals, queued in order to the thread that owns the job. One upload runs at
// a time; the port and slot menus are the link's, used while none runs.
class UploadJob : public QObject
{
    Q_OBJECT
public:
    // `records` must outlive the job.
    UploadJob(const Settings& settings, const InstrumentRecords& records,
              QObject* parent = nullptr);
    // A running upload is aborted and waited for.
    ~UploadJob() override;

    DeviceLink& link() { return *m_link; }
    const DeviceLink& link() const { return *m_link; }
    bool isRunning() const { return m_thread != nullptr; }

    // Start: `stream` into the slot checked in the slot menu. Without a checked
    // slot only the warning comes, at once, and nothing runs. False when an
    // upload runs already. `path` and `unsaved` tell the instrument's record
    // where the page came from, as PageUpload's do.
    bool startPage(const QByteArray& stream, const QString& path, bool unsaved);
    // Several pages in one connection; see DeviceLink::uploadPages.
    bool startPages(const QList<PageUpload>& pages, UploadChoice choice,
                    const QList<int>& leftAsTheyAre = {});
    // The user picks a port or a slot in the menus (indices into the link's
    // menus): the link's choice, and targetChanged.
    void choosePort(int index);
    void choosePage(int index);
    // The operator's Abort, from any thread.
    static void abort();
    // Newest known instrument firmware; may change while an upload runs.
    void setFirmware(const QString& firmware);

signals:
    void logAppended(const QString& line);
    void logCleared();
    void statusChanged(const QString& text);
    void progressChanged(int position);
    void abortVisibleChanged(bool visible);
    void progressVisibleChanged(bool visible);
    void firmwareNoticeShown();
    // Start without a destination page: the warning box.
    void pageMissing(const QString& warning);
    // `bytes` of `total` acknowledged into slot `slotNumber` (1 to 12).
    void slotProgress(int slotNumber, int bytes, int total);
    void recordChanged(const vyx::InstrumentRecord& record);
    // A page's write begins: page `ordinal` (from 1) of the `count` given.
    void pageStarted(const vyx::PageUpload& page, int ordinal, int count);
    // The port or the slot an upload goes to changed (a search may change it).
    void targetChanged();
    // True from the moment an upload starts until its thread has ended.
    void running(bool running);
    // The upload has ended and the job is idle again.
    void finished(const vyx::DeviceLink::UploadReport& report);

private:
    // The link's observer: turns what the link reports into the job's signals.
    class Relay;

    bool run(std::function<DeviceLink::UploadReport()> upload, const QList<PageUpload>& pages);
    void threadEnded();

    std::unique_ptr<Relay> m_relay;
    std::unique_ptr<DeviceLink> m_link;
    QThread* m_thread = nullptr;
    DeviceLink::UploadReport m_report;
};

} // namespace vyx
