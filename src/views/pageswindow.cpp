// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/pageswindow.h"

#include "editor/document.h"
#include "model/definitions.h"
#include "model/messages.h"
#include "shell/instrumentrecords.h"
#include "views/toolwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QDrag>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

namespace vyx {

namespace {

const char* const SlotMimeType = "application/x-vyxpages-slot";
constexpr int PictureWidth = 120; // the 240 x 320 page at half size
constexpr int PictureHeight = 160;
constexpr int TilePadding = 6;
constexpr int TextLine = 15;
const QString SetFilter = QStringLiteral("Page set (*.vyxset)");
const QString SetDiscardQuestion =
    QStringLiteral("The page set has unsaved changes. Discard them?");

QString slotCaption(int slot)
{
    return QString::fromUtf8(PAGES[slot].NAME);
}

} // namespace

QString unsavedPageQuestion(const QString& name, int slotNumber)
{
    return QStringLiteral("%1 (slot %2) has unsaved changes: upload as shown / upload as saved "
                          "/ cancel")
        .arg(name)
        .arg(slotNumber);
}

SlotTile::SlotTile(PagesWindow& window, int slot) : QWidget(&window), m_window(window), m_slot(slot)
{
    setObjectName(QStringLiteral("slotTile%1").arg(slot + 1));
    setAcceptDrops(true);
    setToolTip(slotCaption(slot));
}

QSize SlotTile::sizeHint() const
{
    return {PictureWidth + 2 * TilePadding, PictureHeight + 2 * TilePadding + 6 * TextLine};
}

void SlotTile::setContent(const QImage& halfPicture, const QString& fileLine,
                          const QString& stateLine)
{
    m_picture = halfPicture;
    m_fileLine = fileLine;
    m_stateLine = stateLine;
    update();
}

int SlotTile::draggedSlot(const QMimeData* data)
{
    if (!data || !data->hasFormat(QLatin1String(SlotMimeType)))
        return -1;
    bool ok = false;
    const int slot = data->data(QLatin1String(SlotMimeType)).toInt(&ok);
    return ok && slot >= 0 && slot < SET_SLOTS ? slot : -1;
}

void SlotTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().mid().color());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(palette().windowText().color());
    const int width = rect().width() - 2 * TilePadding;
    const auto line = [&](int y, const QString& text, bool bold) {
        QFont font = this->font();
        font.setBold(bold);
        painter.setFont(font);
        painter.drawText(QRect(TilePadding, y, width, TextLine), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(font).elidedText(text, Qt::ElideRight, width));
    };
    // "Page 1 Ravolux flight thermal" takes two lines at this width.
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(QRect(TilePadding, TilePadding, width, 2 * TextLine),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, slotCaption(m_slot));
    const QRect picture(TilePadding, TilePadding + 2 * TextLine + 2, PictureWidth, PictureHeight);
    if (m_picture.isNull())
        painter.fillRect(picture, palette().alternateBase());
    else
        painter.drawImage(picture, m_picture);
    painter.setPen(palette().mid().color());
    painter.drawRect(picture.adjusted(-1, -1, 0, 0));
    painter.setPen(palette().windowText().color());
    line(picture.bottom() + 4, m_fileLine, false);
    int y = picture.bottom() + 4;
    for (const QString& state : m_stateLine.split(QLatin1Char('\n')))
        line(y += TextLine, state, false);
}

void SlotTile::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressedAt = event->position().toPoint();
    QWidget::mousePressEvent(event);
}

void SlotTile::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - m_pressedAt).manhattanLength() <
            QApplication::startDragDistance())
        return;
    auto* data = new QMimeData;
    data->setData(QLatin1String(SlotMimeType), QByteArray::number(m_slot));
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    if (!m_picture.isNull())
        drag->setPixmap(QPixmap::fromImage(m_picture.scaled(PictureWidth / 2, PictureHeight / 2)));
    drag->exec(Qt::MoveAction);
}

void SlotTile::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_window.openSlot(m_slot);
}

void SlotTile::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addAction(QStringLiteral("Choose file..."), this,
                   [this] { m_window.chooseSlotFile(m_slot); });
    QAction* empty =
        menu.addAction(QStringLiteral("Empty slot"), this, [this] { m_window.emptySlot(m_slot); });
    QAction* show = menu.addAction(QStringLiteral("Show in file manager"), this,
                                   [this] { m_window.showSlotInFileManager(m_slot); });
    const bool named = !m_window.pageSet().pages[m_slot].isEmpty();
    empty->setEnabled(named);
    show->setEnabled(named);
    menu.exec(event->globalPos());
}

void SlotTile::dragEnterEvent(QDragEnterEvent* event)
{
    if (draggedSlot(event->mimeData()) >= 0)
        event->acceptProposedAction();
}

void SlotTile::dropEvent(QDropEvent* event)
{
    const int from = draggedSlot(event->mimeData());
    if (from < 0)
        return;
    event->acceptProposedAction();
    m_window.swapSlots(from, m_slot);
}

PagesWindow::PagesWindow(Document& document, Messages& messages, Settings settings, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_document(document), m_messages(messages),
      m_settings(std::move(settings))
{
    setObjectName(QStringLiteral("pagesWindow"));
    m_dialogs.openSet = [this](const QString& folder) {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Open page set"), folder,
                                            SetFilter);
    };
    m_dialogs.saveSet = [this](const QString& folder, const QString& name) {
        QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save page set"),
                                                    QDir(folder).filePath(name), SetFilter);
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".vyxset");
        return path;
    };
    m_dialogs.choosePage = [this](const QString& folder) {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Choose a page for the slot"),
                                            folder, QStringLiteral("Vyx page (*.dat)"));
    };
    m_dialogs.unsavedPage = [this](const QString& question) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Upload"), question,
                        QMessageBox::NoButton, this);
        QPushButton* shown =
            box.addButton(QStringLiteral("Upload as shown"), QMessageBox::AcceptRole);
        QPushButton* saved =
            box.addButton(QStringLiteral("Upload as saved"), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Cancel);
        box.exec();
        if (box.clickedButton() == shown)
            return UnsavedAnswer::AsShown;
        return box.clickedButton() == saved ? UnsavedAnswer::AsSaved : UnsavedAnswer::Cancel;
    };

    const auto button = [this](const QString& text, const QString& name, auto action) {
        auto* pushButton = new QPushButton(text, this);
        pushButton->setObjectName(name);
        pushButton->setFocusPolicy(Qt::TabFocus);
        connect(pushButton, &QPushButton::clicked, this, action);
        return pushButton;
    };
    auto* bar = new QHBoxLayout;
    bar->addWidget(
        button(QStringLiteral("New set"), QStringLiteral("newSet"), [this] { newSet(); }));
    bar->addWidget(button(QStringLiteral("Open set..."), QStringLiteral("openSet"), [this] {
        if (!maySetGo())
            return;
        const QString path = m_dialogs.openSet(folder());
        if (!path.isEmpty())
            openSet(path);
    }));
    bar->addWidget(
        button(QStringLiteral("Save set"), QStringLiteral("saveSet"), [this] { saveSet(); }));
    bar->addWidget(button(QStringLiteral("Save set as..."), QStringLiteral("saveSetAs"), [this] {
        const QString path = m_dialogs.saveSet(folder(), QFileInfo(m_setFile).fileName());
        if (!path.isEmpty())
            saveSetAs(path);
    }));
    bar->addStretch();
    m_uploadAll = button(QStringLiteral("Upload all"), QStringLiteral("uploadAll"),
                         [this] { upload(UploadChoice::All); });
    m_uploadChanged = button(QStringLiteral("Upload changed"), QStringLiteral("uploadChanged"),
                             [this] { upload(UploadChoice::Changed); });
    bar->addWidget(m_uploadAll);
    bar->addWidget(m_uploadChanged);

    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    for (int slot = 0; slot < SET_SLOTS; ++slot) {
        m_tiles[slot] = new SlotTile(*this, slot);
        grid->addWidget(m_tiles[slot], slot / 6, slot % 6);
    }
    m_instrument = new QLabel(this);
    m_instrument->setObjectName(QStringLiteral("instrumentLabel"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(grid);
    layout->addWidget(m_instrument);

    if (const std::optional<InstrumentRecord> last = InstrumentRecords().lastConnected())
        m_record = *last;
    // The set last used comes back quietly; one gone since is simply not opened.
    PageSet last;
    const QString lastFile = m_settings.pagesSetFile();
    if (!lastFile.isEmpty() && readPageSet(lastFile, last, nullptr)) {
        m_set = last;
        m_setFile = lastFile;
    }
    refresh();
    showRecord(m_record);
    // Saving the page refreshes its tile at once; a change of the open page's
    // modified mark shows as well.
    connect(&m_document, &Document::changed, this, &PagesWindow::refresh);
}

QString PagesWindow::folder() const
{
    return m_setFile.isEmpty() ? m_document.dialogFolder() : QFileInfo(m_setFile).absolutePath();
}

void PagesWindow::toggle(const QWidget* mainWindow)
{
    toggleToolWindow(*this, m_settings.pagesGeometry(), sizeHint(), mainWindow, ToolSide::Below);
}

void PagesWindow::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        m_settings.setPagesGeometry(saveGeometry());
    QWidget::hideEvent(event);
}

void PagesWindow::closeEvent(QCloseEvent* event)
{
    // Closing only hides it: the set stays, modified or not.
    event->accept();
}

bool PagesWindow::maySetGo()
{
    return !m_setModified || m_messages.confirm(SetDiscardQuestion);
}

bool PagesWindow::newSet()
{
    if (!maySetGo())
        return false;
    m_set = PageSet();
    m_setFile.clear();
    m_setModified = false;
    refresh();
    return true;
}

bool PagesWindow::openSet(const QString& path)
{
    PageSet read;
    QString error;
    if (!readPageSet(path, read, &error)) {
        m_messages.error(error);
        return false;
    }
    m_set = read;
    m_setFile = QFileInfo(path).absoluteFilePath();
    m_setModified = false;
    m_settings.setPagesSetFile(m_setFile);
    refresh();
    return true;
}

bool PagesWindow::saveSet()
{
    if (m_setFile.isEmpty()) {
        const QString path = m_dialogs.saveSet(folder(), QStringLiteral("pages.vyxset"));
        return !path.isEmpty() && saveSetAs(path);
    }
    return saveSetAs(m_setFile);
}

bool PagesWindow::saveSetAs(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    PageSet saved = m_set;
    if (saved.name.isEmpty())
        saved.name = QFileInfo(absolute).completeBaseName();
    QString error;
    if (!writePageSet(absolute, saved, &error)) {
        m_messages.error(writeFailureText(absolute, error));
        return false;
    }
    m_set = saved;
    m_setFile = absolute;
    m_setModified = false;
    m_settings.setPagesSetFile(m_setFile);
    showTitle();
    return true;
}

void PagesWindow::changeSet()
{
    m_setModified = true;
    showTitle();
}

void PagesWindow::setSlotFile(int slot, const QString& path)
{
    m_set.pages[slot] = QFileInfo(path).absoluteFilePath();
    m_pages[slot] = readSlotPage(m_set.pages[slot]);
    changeSet();
    showTile(slot);
}

void PagesWindow::emptySlot(int slot)
{
    if (m_set.pages[slot].isEmpty())
        return;
    m_set.pages[slot].clear();
    m_pages[slot] = SlotPage();
    changeSet();
    showTile(slot);
}

void PagesWindow::swapSlots(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= SET_SLOTS || to >= SET_SLOTS)
        return;
    std::swap(m_set.pages[from], m_set.pages[to]);
    std::swap(m_pages[from], m_pages[to]);
    changeSet();
    showTile(from);
    showTile(to);
}

void PagesWindow::openSlot(int slot)
{
    if (m_pages[slot].kind == SlotPage::Kind::Empty) {
        chooseSlotFile(slot);
        return;
    }
    emit openRequested(m_set.pages[slot]);
}

void PagesWindow::chooseSlotFile(int slot)
{
    const QString current = m_set.pages[slot];
    const QString path =
        m_dialogs.choosePage(current.isEmpty() ? folder() : QFileInfo(current).absolutePath());
    if (!path.isEmpty())
        setSlotFile(slot, path);
}

void PagesWindow::showSlotInFileManager(int slot)
{
    const QString path = m_set.pages[slot];
    if (!path.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

void PagesWindow::upload(UploadChoice choice)
{
    QList<PageUpload> pages;
    for (int slot = 0; slot < SET_SLOTS; ++slot) {
        const SlotPage& page = m_pages[slot];
        if (page.kind == SlotPage::Kind::Empty)
            continue;
        const QString name = QFileInfo(page.path).fileName();
        if (page.kind != SlotPage::Kind::Page) {
            m_messages.error(
                QStringLiteral("Slot %1 cannot be written: %2 (%3).")
                    .arg(slot + 1)
                    .arg(slotPageProblem(page.kind), QDir::toNativeSeparators(page.path)));
            return;
        }
        PageUpload upload{slot, page.stream, name, page.path};
        if (m_document.isModified() && m_document.fileName() == page.path) {
            const UnsavedAnswer answer = m_dialogs.unsavedPage(
                unsavedPageQuestion(QFileInfo(page.path).completeBaseName(), slot + 1));
            if (answer == UnsavedAnswer::Cancel)
                return;
            if (answer == UnsavedAnswer::AsShown) {
                QString fault;
                upload.stream = m_document.streamAsShown(&fault);
                if (!fault.isEmpty()) {
                    m_messages.error(fault);
                    return;
                }
            }
        }
        pages << upload;
    }
    if (pages.isEmpty()) {
        m_messages.warning(QStringLiteral("The page set names no page to upload."));
        return;
    }
    m_progress = {};
    emit uploadRequested(pages, choice);
}

void PagesWindow::setUploadEnabled(bool enabled)
{
    m_uploadAll->setEnabled(enabled);
    m_uploadChanged->setEnabled(enabled);
}

void PagesWindow::showRecord(const InstrumentRecord& record)
{
    // The record changes when a slot's write has ended, whole or not.
    m_progress = {};
    m_record = record;
    m_instrument->setText(record.serial.isEmpty()
                              ? QStringLiteral("No instrument connected yet.")
                              : QStringLiteral("Instrument: %1, serial number %2")
                                    .arg(record.model, record.serialText()));
    for (int slot = 0; slot < SET_SLOTS; ++slot)
        showTile(slot);
}

void PagesWindow::showSlotProgress(int slotNumber, int bytes, int total)
{
    const int slot = slotNumber - 1;
    if (slot < 0 || slot >= SET_SLOTS)
        return;
    m_progress[slot] =
        bytes < total ? QStringLiteral("writing %1 of %2 bytes").arg(bytes).arg(total) : QString();
    showTile(slot);
}

void PagesWindow::refresh()
{
    for (int slot = 0; slot < SET_SLOTS; ++slot)
        m_pages[slot] = readSlotPage(m_set.pages[slot]);
    showTitle();
    for (int slot = 0; slot < SET_SLOTS; ++slot)
        showTile(slot);
}

void PagesWindow::showTitle()
{
    const QString name =
        m_setFile.isEmpty() ? QStringLiteral("New set") : QFileInfo(m_setFile).fileName();
    setWindowTitle(QStringLiteral("Pages: ") + name + QStringLiteral("[*]"));
    setWindowModified(m_setModified);
}

void PagesWindow::showTile(int slot)
{
    const SlotPage& page = m_pages[slot];
    QString fileLine = page.path.isEmpty() ? QString() : QFileInfo(page.path).fileName();
    QString stateLine;
    if (page.kind != SlotPage::Kind::Page) {
        stateLine = slotPageProblem(page.kind);
    } else {
        // The instrument's state compares the page file as saved.
        stateLine = m_record.serial.isEmpty()
                        ? QStringLiteral("page")
                        : slotStateText(slotState(m_record, slot, page.stream));
        if (m_document.fileName() == page.path) {
            if (m_document.isModified())
                fileLine += QLatin1Char('*');
            stateLine = QStringLiteral("in the designer\n") + stateLine;
        }
    }
    if (!m_progress[slot].isEmpty())
        stateLine = m_progress[slot];
    const QImage half = page.picture.isNull()
                            ? QImage()
                            : page.picture.scaled(PictureWidth, PictureHeight,
                                                  Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_tiles[slot]->setContent(half, fileLine, stateLine);
}

} // namespace vyx
