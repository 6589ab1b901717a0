// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/uploadjob.h"

#include "model/definitions.h"
#include "shell/instrumentrecords.h"
#include "shell/settings.h"

#include <QThread>

namespace vyx {

// Runs one upload at a time on a thread of its own and passes the link's reports on as signals.
// Both starts go through run, which hands the pages to the relay, starts the thread and keeps the
// upload's report in m_report. The relay emits from whichever thread the link calls it on.
// threadEnded, back on the job's thread, joins the worker before the report is read, so m_report
// needs no lock.
class UploadJob::Relay : public LinkObserver
{
public:
    explicit Relay(UploadJob& job) : m_job(job) {}

    // The pages of the upload that runs, for pageStarted.
    void setPages(const QList<PageUpload>& pages) { m_pages = pages; }

    void logAppended(const QString& line) override { emit m_job.logAppended(line); }
    void logCleared() override { emit m_job.logCleared(); }
    void statusChanged(const QString& text) override { emit m_job.statusChanged(text); }
    void progressChanged(int position) override { emit m_job.progressChanged(position); }
    void abortVisibleChanged(bool visible) override { emit m_job.abortVisibleChanged(visible); }
    void progressVisibleChanged(bool visible) override
    {
        emit m_job.progressVisibleChanged(visible);
    }
    void firmwareNoticeShown() override { emit m_job.firmwareNoticeShown(); }
    void pageMissing(const QString& warning) override { emit m_job.pageMissing(warning); }
    void recordChanged(const InstrumentRecord& record) override
    {
        emit m_job.recordChanged(record);
    }
    void slotProgress(int slotNumber, int bytes, int total) override
    {
        // Every page's write starts at 0 bytes.
        if (bytes == 0) {
            for (int i = 0; i < m_pages.size(); ++i) {
                // The link reports a slot's ID while a page holds an index into PAGES, so the two
                // are compared through the table. The second of three pages is announced as 2 of
                // 3.
                if (PAGES[m_pages[i].slot].ID == slotNumber)
                    emit m_job.pageStarted(m_pages[i], i + 1, int(m_pages.size()));
            }
        }
        emit m_job.slotProgress(slotNumber, bytes, total);
    }

private:
    UploadJob& m_job;
    QList<PageUpload> m_pages;
};

// The link holds a reference to the relay, so the relay is made first and, by member order,
// destroyed last.
UploadJob::UploadJob(const Settings& settings, const InstrumentRecords& records, QObject* parent)
    : QObject(parent), m_relay(std::make_unique<Relay>(*this)),
      m_link(std::make_unique<DeviceLink>(settings, *m_relay))
{
    m_link->setRecords(&records);
}

UploadJob::~UploadJob()
{
    if (!m_thread)
        return;
    // The wait blocks this thread, so the queued threadEnded cannot run: the thread is joined and
    // deleted here instead.
    abort();
    m_thread->wait();
    delete m_thread;
}

bool UploadJob::startPage(const QByteArray& stream, const QString& path, bool unsaved)
{
    if (isRunning())
        return false;
    // Without a destination only the warning comes; no port is touched.
    if (m_link->pageSelected().isEmpty()) {
        // Runs on the caller's thread; true is returned although neither running nor finished will
        // follow.
        m_link->pnupdateClick(stream);
        return true;
    }
    const PageUpload page{m_link->pageChecked(), stream, QString(), path, {}, unsaved};
    return run(
        [this, stream, path, unsaved] {
            DeviceLink::UploadReport report;
            report.result = m_link->pnupdateClick(stream, path, unsaved);
            return report;
        },
        {page});
}

bool UploadJob::startPages(const QList<PageUpload>& pages, UploadChoice choice,
                           const QList<int>& leftAsTheyAre)
{
    return run([this, pages, choice,
                leftAsTheyAre] { return m_link->uploadPages(pages, choice, leftAsTheyAre); },
               pages);
}

bool UploadJob::run(std::function<DeviceLink::UploadReport()> upload,
                    const QList<PageUpload>& pages)
{
    if (isRunning())
        return false;
    m_relay->setPages(pages);
    // The worker owns copies of the stream and the page list, so the caller may drop its own once
    // run returns.
    m_thread = QThread::create([this, upload = std::move(upload)] { m_report = upload(); });
    // Queued behind everything the link reported from its thread.
    connect(m_thread, &QThread::finished, this, &UploadJob::threadEnded, Qt::QueuedConnection);
    // Said before the thread starts, so that nothing can slip in between.
    emit running(true);
    m_thread->start();
    return true;
}

void UploadJob::threadEnded()
{
    // QThread emits finished shortly before the thread has really ended, and deleting it while it
    // still runs would crash.
    m_thread->wait();
    delete m_thread;
    // Cleared before the signals, so that their receivers find isRunning false.
    m_thread = nullptr;
    emit running(false);
    emit targetChanged();
    emit finished(m_report);
}

void UploadJob::choosePort(int index)
{
    m_link->HandlePmComItem(index);
    emit targetChanged();
}

void UploadJob::choosePage(int index)
{
    m_link->HandlePmPageItem(index);
    emit targetChanged();
}

void UploadJob::abort()
{
    // Only asks the upload to stop: m_thread stays set until threadEnded has run.
    DeviceLink::lbabortClick();
}

void UploadJob::setFirmware(const QString& firmware)
{
    m_link->setFirmware(firmware);
}

} // namespace vyx
