// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document.h"

#include "editor/restackitems.h"
#include "model/messages.h"
#include "model/page.h"
#include "model/pagefile.h"
#include "render/pageloader.h"
#include "render/pagepreview.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <algorithm>

namespace vyx {

// Keeps the page, its undo history and its file in step, so that the page's modified flag tells
// whether what is shown still has to be saved. Steps in the history arrive at historyMoved and
// changes on disk at followDisk, and both work the flag out with differsFromSaved. Opening a file
// and taking another program's version share load, and save goes through saveAs; load and saveAs
// hand m_disk the bytes that later comparisons are made against.
const QString PROGRAM_TITLE = QStringLiteral("Velmora VyxPages");
QString untitledName()
{
    return Document::tr("Untitled");
}

namespace {

// A new stacking order shows in the preview only: the page file has no place for it.
bool changesPageFile(const QUndoCommand* step)
{
    return !dynamic_cast<const RestackItems*>(step);
}

QString missingFileText(const QString& path)
{
    return Document::tr("The page file %1 does not exist.").arg(QDir::toNativeSeparators(path));
}

} // namespace

Document::Document(Settings settings, Messages& messages, QObject* parent)
    : QObject(parent), m_settings(std::move(settings)), m_messages(messages),
      m_disk(MAX_PAGE_FILE_BYTES)
{
    connect(&m_undoStack, &QUndoStack::indexChanged, this, &Document::historyMoved);
    connect(&m_page, &Page::modifiedChanged, this, &Document::changed);
    connect(&m_disk, &DiskFile::mayHaveChanged, this, &Document::followDisk);
}

Document::~Document()
{
    // The history empties itself as it goes; there is nothing left to follow it.
    disconnect(&m_undoStack, nullptr, this, nullptr);
}

void Document::historyMoved(int index)
{
    // The step that ran: an undone one stands at the new index, a done, redone
    // or merged one just below it.
    const int ran = index < m_historyIndex ? index : index - 1;
    m_historyIndex = index;
    // A restacking step leaves the flag as it is, even when markModified set it. Once the history
    // has been cleared there is no command to find; the null pointer counts as a change to the
    // file, so the flag is worked out anew.
    if (changesPageFile(m_undoStack.command(ran)))
        m_page.setModified(differsFromSaved());
}

bool Document::differsFromSaved() const
{
    if (m_differsFromDisk)
        return true;
    const int clean = m_undoStack.cleanIndex();
    // The clean index is negative once the saved state can no longer be reached, as when steps
    // were undone past it and a new one was pushed.
    if (clean < 0)
        return true;
    const int index = m_undoStack.index();
    // Works in both directions: clean at 2 and index at 5, or the reverse, looks at steps 2, 3 and
    // 4.
    for (int step = std::min(clean, index); step < std::max(clean, index); ++step) {
        if (changesPageFile(m_undoStack.command(step)))
            return true;
    }
    return false;
}

void Document::markModified()
{
    m_page.setModified(true);
}

void Document::markSaved()
{
    // Marking the stack clean does not move its index, so historyMoved is not called and the flag
    // has to be cleared here.
    m_undoStack.setClean();
    m_page.setModified(false);
}

QString Document::displayName() const
{
    return m_fileName.isEmpty() ? untitledName() : QFileInfo(m_fileName).fileName();
}

QString Document::windowTitle() const
{
    return displayName() + QStringLiteral("[*] \u2014 ") + PROGRAM_TITLE;
}

bool Document::isModified() const
{
    return m_page.isModified();
}

QByteArray Document::streamAsShown(QString* fault) const
{
    *fault = encodingFault(m_page);
    return fault->isEmpty() ? EncodePageFile(m_page) : QByteArray();
}

bool Document::fileHolds(const QByteArray& stream) const
{
    QByteArray held;
    return !m_fileName.isEmpty() &&
           readPageFile(m_fileName, held, PageSource::RegularFileOnly).status ==
               LoadStatus::Loaded &&
           held == stream;
}

QByteArray Document::streamToSend(QString* fault)
{
    QByteArray stream = streamAsShown(fault);
    // On a fault m_stream keeps the bytes it had.
    if (fault->isEmpty())
        m_stream = stream;
    return stream;
}

QString Document::dialogFolder() const
{
    const QString last = m_settings.lastFolder();
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : m_pageFolder;
}

QString Document::saveDialogFolder() const
{
    const QString folder = dialogFolder();
    return QFileInfo(folder).isWritable() ? folder : m_pageFolder;
}

QStringList Document::recentFiles() const
{
    return m_settings.recentFiles();
}

bool Document::mayDiscard(const QString& question) const
{
    return !m_page.isModified() || m_messages.confirm(question);
}

bool Document::open(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!QFileInfo::exists(absolute)) {
        m_messages.error(missingFileText(path));
        QStringList recent = m_settings.recentFiles();
        // The list holds absolute paths, so the absolute one is looked up, and the settings are
        // written only if an entry really went.
        if (recent.removeAll(absolute) > 0)
            m_settings.setRecentFiles(recent);
        return false;
    }
    if (!load(absolute))
        return false;
    remember(absolute, true);
    return true;
}

bool Document::load(const QString& absolute)
{
    if (openPageFile(absolute, m_page, m_stream, m_messages).status != LoadStatus::Loaded)
        return false;
    // A fresh history: the page as opened is its clean state.
    m_differsFromDisk = false;
    // Clearing a history with steps in it emits indexChanged, and historyMoved then reads
    // m_differsFromDisk; that is why it is reset first.
    m_undoStack.clear();
    m_disk.setKnown(absolute, m_stream);
    setFileName(absolute);
    // Sent last, so receivers that ask for the name, stream or history get those of the new page.
    emit pageReplaced();
    return true;
}

bool Document::saveAs(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Only the document's own file is checked for another program's changes; for a different path
    // no question is asked here.
    if (absolute == m_fileName && !m_disk.mayWriteOver(m_messages, displayName()))
        return false;
    QString error;
    if (!writePageFile(absolute, m_page, m_stream, &error)) {
        m_messages.error(writeFailureText(absolute, error));
        return false;
    }
    // The bytes just written become the known ones, so the notice this write causes is found to be
    // no change.
    m_disk.setKnown(absolute, m_stream);
    m_differsFromDisk = false;
    markSaved();
    setFileName(absolute);
    remember(absolute, true);
    return true;
}

void Document::followDisk()
{
    const auto content = [this](const QByteArray& read) {
        if (!isIntactPageFile(read))
            return DiskFile::Content::Unusable;
        QString fault;
        // Compared with the page as shown, unsaved edits included, so a file that already holds
        // those edits counts as saved.
        return streamAsShown(&fault) == read ? DiskFile::Content::AsShown
                                             : DiskFile::Content::Other;
    };
    switch (m_disk.follow(isModified(), content, m_messages, displayName())) {
    case DiskFile::Step::Same:
        // Also reached when another program puts the known bytes back: the flag then follows the
        // history alone again.
        setDiffersFromDisk(false);
        break;
    case DiskFile::Step::TakeAsSaved:
        m_differsFromDisk = false;
        markSaved();
        break;
    case DiskFile::Step::Load:
        // Goes to load directly, so the last folder and the recent files stay as they are.
        load(m_fileName);
        break;
    case DiskFile::Step::KeepShown:
        setDiffersFromDisk(true);
        break;
    }
}

void Document::setDiffersFromDisk(bool differs)
{
    // Without this return, each notice that changes nothing would work the flag out from the
    // history and drop one set by markModified.
    if (differs == m_differsFromDisk)
        return;
    m_differsFromDisk = differs;
    m_page.setModified(differsFromSaved());
}

bool Document::save()
{
    return !m_fileName.isEmpty() && saveAs(m_fileName);
}

bool Document::savePicture(const QString& path, const char* format)
{
    QString error;
    if (!savePagePicture(m_page, path, format, &error)) {
        m_messages.error(writeFailureText(path, error));
        return false;
    }
    // Only the folder is remembered: a picture has no place among the recent page files.
    remember(QFileInfo(path).absoluteFilePath(), false);
    return true;
}

void Document::ClearPage()
{
    m_page.ClearPage();
    m_undoStack.clear();
}

void Document::clear()
{
    ClearPage();
    m_differsFromDisk = false;
    m_disk.setKnown(QString(), QByteArray());
    setFileName(QString());
}

void Document::setFileName(const QString& path)
{
    // Saving under the same name emits nothing here; a change of the saved state is reported
    // through the page's modifiedChanged.
    if (m_fileName == path)
        return;
    m_fileName = path;
    emit changed();
}

void Document::remember(const QString& path, bool recent)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!recent) {
        m_settings.setLastFolder(folder);
        return;
    }
    QStringList files = m_settings.recentFiles();
    // Removed before it is put in front, so a file opened again moves up instead of standing
    // twice: a, b, c with b opened gives b, a, c.
    files.removeAll(path);
    files.prepend(path);
    m_settings.setLastFolderAndRecentFiles(folder, files);
}

std::optional<QString> droppedPageFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return std::nullopt;
    // Only the first URL counts, whatever follows it.
    const QUrl url = data->urls().first();
    if (!url.isLocalFile())
        return std::nullopt;
    const QString path = url.toLocalFile();
    // The suffix is what follows the last dot, in either case: "page.DAT" passes, "page.dat.bak"
    // does not.
    if (QFileInfo(path).suffix().compare(QLatin1String("dat"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return path;
}

} // namespace vyx
