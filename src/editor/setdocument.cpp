// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/setdocument.h"

#include "model/messages.h"
#include "model/savetarget.h"

#include <QDir>
#include <QFileInfo>
#include <QUndoCommand>
#include <algorithm>

namespace vyx {

// A change of the slots' page files, kept as the whole list before and after.
class SlotsCommand : public QUndoCommand
{
public:
    // The old list is read from the document here, so the command must be built before the pages
    // change.
    SlotsCommand(SetDocument& document, const std::array<QString, SET_SLOTS>& after,
                 const QString& text)
        : QUndoCommand(text), m_document(document), m_before(document.set().pages), m_after(after)
    {
    }
    void undo() override { m_document.setPages(m_before); }
    void redo() override { m_document.setPages(m_after); }

private:
    SetDocument& m_document;
    std::array<QString, SET_SLOTS> m_before;
    std::array<QString, SET_SLOTS> m_after;
};

namespace {

const QString PageSetExtension = QStringLiteral(".vyxset");

QString absolute(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

// Names in the order a file manager shows them: "page2" before "page10",
// whatever the locale's collation offers.
bool nameBefore(const QString& a, const QString& b)
{
    // Walks both names in step, comparing runs of digits as numbers and other characters one at a
    // time without regard to case.
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            // By value: leading zeros aside, the number with fewer digits is smaller.
            while (i < a.size() && a[i] == u'0')
                ++i;
            while (j < b.size() && b[j] == u'0')
                ++j;
            qsizetype endA = i;
            qsizetype endB = j;
            while (endA < a.size() && a[endA].isDigit())
                ++endA;
            while (endB < b.size() && b[endB].isDigit())
                ++endB;
            // Comparing lengths first avoids converting to an integer, so long numbers cannot
            // overflow: in "page2" and "page10" the runs have one and two digits, and "page2"
            // comes first.
            if (endA - i != endB - j)
                return endA - i < endB - j;
            // With equal lengths, comparing the text digit by digit gives the numeric order.
            const int order =
                QStringView(a).sliced(i, endA - i).compare(QStringView(b).sliced(j, endB - j));
            if (order != 0)
                return order < 0;
            // Equal numbers, such as "02" and "2", decide nothing, and the comparison goes on
            // after them.
            i = endA;
            j = endB;
            continue;
        }
        const int order =
            QStringView(a).sliced(i, 1).compare(QStringView(b).sliced(j, 1), Qt::CaseInsensitive);
        if (order != 0)
            return order < 0;
        ++i;
        ++j;
    }
    // One name has run out: "page" has 0 characters left against 1 for "page1" and comes first.
    // "page02" and "page2" tie.
    return a.size() - i < b.size() - j;
}

void sortByName(QStringList& paths)
{
    // Stable, so files whose names tie stay in the order they were given.
    std::stable_sort(paths.begin(), paths.end(), [](const QString& a, const QString& b) {
        return nameBefore(QFileInfo(a).fileName(), QFileInfo(b).fileName());
    });
}

} // namespace

SetDocument::SetDocument(Settings settings, Messages& messages, QObject* parent)
    : QObject(parent), m_settings(std::move(settings)), m_messages(messages),
      m_disk(MAX_SET_FILE_BYTES)
{
    // Any edit, undo or redo that crosses the saved state reaches the views as changed().
    connect(&m_history, &QUndoStack::cleanChanged, this, &SetDocument::changed);
    connect(&m_disk, &DiskFile::mayHaveChanged, this, &SetDocument::followDisk);
}

QString SetDocument::displayName() const
{
    return m_fileName.isEmpty() ? tr("New set") : QFileInfo(m_fileName).fileName();
}

int SetDocument::slotOf(const QString& path) const
{
    // Empty slots hold an empty path, so this must not be searched for.
    if (path.isEmpty())
        return -1;
    // The edits store absolute paths, so the argument is brought to the same form before the texts
    // are compared.
    const QString wanted = absolute(path);
    for (int slot = 0; slot < SET_SLOTS; ++slot) {
        if (m_set.pages[slot] == wanted)
            return slot;
    }
    return -1;
}

bool SetDocument::readSetFile(const QString& path, PageSet& set, QByteArray& bytes,
                              QString* error) const
{
    // The set from the very bytes that are kept, so that the disk is compared
    // with what was read.
    if (const std::optional<QByteArray> read = m_disk.read(path)) {
        bytes = *read;
        return pageSetFromBytes(bytes, absolute(path), set, error);
    }
    // Unreadable: the reader says why in its own words.
    bytes.clear();
    return readPageSet(path, set, error);
}

void SetDocument::openLast()
{
    PageSet last;
    QByteArray bytes;
    const QString lastFile = m_settings.pagesSetFile();
    if (!lastFile.isEmpty() && readSetFile(lastFile, last, bytes, nullptr))
        replaceSet(last, lastFile, bytes);
}

void SetDocument::newSet()
{
    // Without a file name save() refuses until saveAs() has given one. The remembered set file
    // stays in the settings, so openLast() would still read it.
    replaceSet(PageSet(), QString(), QByteArray());
}

bool SetDocument::open(const QString& path)
{
    PageSet read;
    QByteArray bytes;
    QString error;
    // Reads into locals, so a failure leaves the shown set and its history alone.
    if (!readSetFile(path, read, bytes, &error)) {
        m_messages.error(error);
        return false;
    }
    replaceSet(read, absolute(path), bytes);
    m_settings.setPagesSetFile(m_fileName);
    return true;
}

bool SetDocument::save()
{
    return !m_fileName.isEmpty() && saveAs(m_fileName);
}

bool SetDocument::saveAs(const QString& path)
{
    QString target = absolute(path);
    // Completed before the comparison with m_fileName, so that "comp" is recognised as the open
    // "comp.vyxset". A name with another suffix keeps it.
    if (QFileInfo(target).suffix().isEmpty())
        target += PageSetExtension;
    if (target == m_fileName && !m_disk.mayWriteOver(m_messages, displayName()))
        return false;
    // The default name goes into a copy first and reaches m_set only once the file is written.
    PageSet saved = m_set;
    if (saved.name.isEmpty())
        saved.name = QFileInfo(target).completeBaseName();
    const QByteArray bytes = pageSetFileBytes(target, saved);
    QString error;
    if (!replaceFile(target, bytes, &error)) {
        m_messages.error(writeFailureText(target, error));
        return false;
    }
    // The page files keep their absolute paths; only the file's place moved.
    m_set.name = saved.name;
    // Has to be worked out before m_fileName is overwritten.
    const bool renamed = target != m_fileName;
    m_fileName = target;
    m_settings.setPagesSetFile(m_fileName);
    // The bytes just written become the known content, against which the file on disk is compared
    // later.
    m_disk.setKnown(m_fileName, bytes);
    setDiffersFromDisk(false);
    m_history.setClean();
    // The two calls above emit only when the modified state flips, so saving an unmodified set
    // under a new name needs its own signal.
    if (renamed)
        emit changed();
    return true;
}

void SetDocument::followDisk()
{
    PageSet onDisk;
    QByteArray bytes;
    // Besides classifying the file, this fills `bytes` and `onDisk`, which the Load case below
    // hands to replaceSet().
    const auto content = [&](const QByteArray& read) {
        bytes = read;
        if (!pageSetFromBytes(read, m_fileName, onDisk, nullptr))
            return DiskFile::Content::Unusable;
        return onDisk == m_set ? DiskFile::Content::AsShown : DiskFile::Content::Other;
    };
    switch (m_disk.follow(isModified(), content, m_messages, displayName())) {
    case DiskFile::Step::Same:
        setDiffersFromDisk(false);
        break;
    case DiskFile::Step::TakeAsSaved:
        setDiffersFromDisk(false);
        // The present place in the history now counts as saved, without anything being written.
        m_history.setClean();
        break;
    case DiskFile::Step::Load:
        replaceSet(onDisk, m_fileName, bytes);
        break;
    case DiskFile::Step::KeepShown:
        // Makes the set modified even when the history is clean.
        setDiffersFromDisk(true);
        break;
    }
}

void SetDocument::setDiffersFromDisk(bool differs)
{
    // Compares the combined state: with unsaved edits in the history, the flag alone changes
    // nothing the views see.
    const bool wasModified = isModified();
    m_differsFromDisk = differs;
    if (isModified() != wasModified)
        emit changed();
}

void SetDocument::replaceSet(const PageSet& set, const QString& fileName, const QByteArray& bytes)
{
    // The old steps hold page lists of the former set, and undoing one would put them into the new
    // set.
    m_history.clear();
    m_fileName = fileName;
    // Copied field by field, leaving the pages to setPages(): assigning the whole set would leave
    // it no difference to report.
    m_set.name = set.name;
    m_set.otherKeys = set.otherKeys;
    m_disk.setKnown(fileName, bytes);
    m_differsFromDisk = false;
    setPages(set.pages);
    // Emitted last, when name, pages and disk state all belong to the new set.
    emit changed();
}

void SetDocument::setPages(const std::array<QString, SET_SLOTS>& pages)
{
    QList<int> changedSlots;
    // The differences must be collected before the new list overwrites the old one.
    for (int slot = 0; slot < SET_SLOTS; ++slot) {
        if (m_set.pages[slot] != pages[slot])
            changedSlots << slot;
    }
    m_set.pages = pages;
    emit slotsChanged(changedSlots);
}

void SetDocument::edit(const std::array<QString, SET_SLOTS>& pages, const QString& text)
{
    // An edit that changes nothing leaves no undo step. Otherwise the push itself runs redo(),
    // which calls setPages(), so the pages are not set here.
    if (pages != m_set.pages)
        m_history.push(new SlotsCommand(*this, pages, text));
}

void SetDocument::setSlotFile(int slot, const QString& path)
{
    std::array<QString, SET_SLOTS> pages = m_set.pages;
    // `slot` counts from 0 and must be below SET_SLOTS; the step's text counts from 1.
    pages[slot] = absolute(path);
    edit(pages, tr("Choose %1 for slot %2").arg(QFileInfo(path).fileName()).arg(slot + 1));
}

void SetDocument::emptySlot(int slot)
{
    std::array<QString, SET_SLOTS> pages = m_set.pages;
    pages[slot].clear();
    edit(pages, tr("Empty slot %1").arg(slot + 1));
}

void SetDocument::swapSlots(int from, int to)
{
    // A drop on the same slot or outside the set is ignored.
    if (from == to || from < 0 || to < 0 || from >= SET_SLOTS || to >= SET_SLOTS)
        return;
    std::array<QString, SET_SLOTS> pages = m_set.pages;
    std::swap(pages[from], pages[to]);
    edit(pages, tr("Swap slots %1 and %2").arg(from + 1).arg(to + 1));
}

int SetDocument::fill(int slot, QStringList paths)
{
    sortByName(paths);
    std::array<QString, SET_SLOTS> pages = m_set.pages;
    int placed = 0;
    // With slot 4 taken, three files dropped on slot 3 go to 3, 5 and 6.
    for (int target = slot; target < SET_SLOTS && placed < paths.size(); ++target) {
        // The slot dropped on takes the first file, whatever it held; after it
        // only empty slots are filled.
        if (target != slot && !pages[target].isEmpty())
            continue;
        pages[target] = absolute(paths[placed++]);
    }
    // A single placed file is necessarily in `slot` itself, so the text can name it.
    edit(pages, placed == 1 ? tr("Fill slot %1").arg(slot + 1) : tr("Fill %1 slots").arg(placed));
    return placed;
}

int SetDocument::fillFromFolder(const QString& folder)
{
    const QDir dir(folder);
    QStringList paths;
    // The listing gives bare names, so the folder is put in front before slotOf() looks them up.
    for (const QString& name : dir.entryList({QStringLiteral("*.dat")}, QDir::Files))
        paths << dir.filePath(name);
    sortByName(paths);
    // A page already in the set is not put there twice.
    QStringList fresh;
    for (const QString& path : std::as_const(paths)) {
        if (slotOf(path) < 0)
            fresh << absolute(path);
    }
    std::array<QString, SET_SLOTS> pages = m_set.pages;
    int filled = 0;
    // Stops at whichever runs out first: five new files and three empty slots fill three, and two
    // files stay out.
    for (QString& page : pages) {
        if (page.isEmpty() && filled < fresh.size())
            page = fresh[filled++];
    }
    // When nothing was filled the list is unchanged, so edit() adds no step and 0 is returned.
    edit(pages, tr("Fill %1 slots from %2").arg(filled).arg(dir.dirName()));
    return filled;
}

} // namespace vyx
