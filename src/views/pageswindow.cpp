// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/pageswindow.h"

#include "editor/document.h"
#include "editor/setdocument.h"
#include "link/comnames.h"
#include "link/uploadjob.h"
#include "model/definitions.h"
#include "model/messages.h"
#include "render/layoutchecks.h"
#include "shell/argumentnames.h"
#include "views/toolwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDrag>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace vyx {

namespace {

// The format holds the dragged tile's slot as decimal text, counted from 0: mouseMoveEvent writes
// "4" for slot 5 and draggedSlot reads it back.
const char* const SlotMimeType = "application/x-vyxpages-slot";
constexpr int PictureWidth = 120; // the 240 x 320 page at half size
constexpr int PictureHeight = 160;
constexpr int TilePadding = 6;
// The constructor places the tiles by this number and the Up and Down keys step by it, so the keys
// keep matching the rows on screen.
constexpr int TilesPerRow = 6;
constexpr int TextLine = 15;
// Height of the band laid over the top of the picture; it leaves 2 pixels above and below the 16
// pixel icon.
constexpr int OutcomeBand = 20;
// Several changes on disk make one redraw: a safe writer's file, then its rename.
constexpr int DiskSettleMs = 20;

QString setFilter()
{
    return PagesWindow::tr("Page set (*.vyxset)");
}

QString setSaveQuestion(const QString& name)
{
    return PagesWindow::tr("The page set %1 has unsaved changes. Save them first?").arg(name);
}

// One wording for the painted band and for the accessible name. None gives an empty string, and
// both callers test for None before they ask.
QString outcomeText(SlotOutcome outcome)
{
    switch (outcome) {
    case SlotOutcome::Written:
        return PagesWindow::tr("written");
    case SlotOutcome::WrittenInPart:
        return PagesWindow::tr("written in part");
    case SlotOutcome::NotTouched:
        return PagesWindow::tr("not written");
    case SlotOutcome::None:
        break;
    }
    return QString();
}

} // namespace

// The slot number is the one the user sees, counted from 1; planUpload adds 1 to its index before
// the call.
QString unsavedPageQuestion(const QString& name, int slotNumber)
{
    return PagesWindow::tr("%1 (slot %2) has unsaved changes: upload as shown / upload as saved "
                           "/ cancel")
        .arg(name)
        .arg(slotNumber);
}

// The object name counts from 1, while m_slot and everything handed to the window count from 0.
// describe() runs here so that the tile has an accessible name before the first setContent.
SlotTile::SlotTile(PagesWindow& window, int slot) : QWidget(&window), m_window(window), m_slot(slot)
{
    setObjectName(QStringLiteral("slotTile%1").arg(slot + 1));
    setAcceptDrops(true);
    setToolTip(slotName(slot));
    setFocusPolicy(Qt::StrongFocus);
    describe();
}

// Width 120 + 2 * 6 = 132, height 160 + 2 * 6 + 6 * 15 = 262. Of the six text lines two are for
// the slot name above the picture, the other four for the file line and up to three state lines
// below it. A change to the drawing in paintEvent has to keep to this sum.
QSize SlotTile::sizeHint() const
{
    return {PictureWidth + 2 * TilePadding, PictureHeight + 2 * TilePadding + 6 * TextLine};
}

// Replaces picture, texts and hint together, but leaves the outcome alone, so a redraw after a
// change on disk does not wipe the result of the last upload. File names and system messages can
// reach the hint, hence the escaping before it goes into rich text.
void SlotTile::setContent(const QImage& halfPicture, const QString& fileLine,
                          const QString& stateLine, const QString& stateHint)
{
    m_picture = halfPicture;
    m_fileLine = fileLine;
    m_stateLine = stateLine;
    // As rich text, so that a long explanation wraps instead of running off the screen.
    setToolTip(stateHint.isEmpty()
                   ? slotName(m_slot)
                   : QStringLiteral("<p>%1<br>%2</p>")
                         .arg(slotName(m_slot).toHtmlEscaped(), stateHint.toHtmlEscaped()));
    // The accessible description carries the plain hint without the markup of the tooltip, and is
    // emptied when there is no hint.
    setAccessibleDescription(stateHint);
    describe();
    update();
}

// The outcome stays on the tile until the next upload starts or the set reports the slot as
// changed; both set it back to None.
void SlotTile::setOutcome(SlotOutcome outcome)
{
    m_outcome = outcome;
    describe();
    update();
}

// Builds what a screen reader says from the same parts that are painted, so it has to run after
// each change to one of them. A state of "in the designer\npage" becomes two parts, and the whole
// reads as slot name, file line, outcome, "in the designer", "page".
void SlotTile::describe()
{
    QStringList parts{slotName(m_slot)};
    if (!m_fileLine.isEmpty())
        parts << m_fileLine;
    if (m_outcome != SlotOutcome::None)
        parts << outcomeText(m_outcome);
    parts << m_stateLine.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    setAccessibleName(parts.join(QStringLiteral(", ")));
}

// Returns -1 for no data, another format, text that is no number, or a number outside the set.
// Callers use the result as an index into the slots, so the range has to be checked here and not
// only where the drag begins.
int SlotTile::draggedSlot(const QMimeData* data)
{
    if (!data || !data->hasFormat(QLatin1String(SlotMimeType)))
        return -1;
    bool ok = false;
    const int slot = data->data(QLatin1String(SlotMimeType)).toInt(&ok);
    return ok && slot >= 0 && slot < SET_SLOTS ? slot : -1;
}

QStringList SlotTile::draggedPageFiles(const QMimeData* data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() &&
            url.toLocalFile().endsWith(QLatin1String(".dat"), Qt::CaseInsensitive))
            paths << url.toLocalFile();
    }
    return paths;
}

// Draws from top to bottom: background and frame, the slot name on two lines, the picture with the
// outcome band over its upper edge, the file line, then the state lines. The band comes after the
// picture because it covers part of it.
void SlotTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().mid().color());
    // QPainter draws the right and bottom edges of an outline one pixel beyond the rectangle's
    // size, so it is made one smaller to stay inside the tile.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // The tile that has the keys is framed in the highlight colour.
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
    painter.setPen(palette().windowText().color());
    const int width = rect().width() - 2 * TilePadding;
    // Draws one line of text, cut with an ellipsis to the tile's width. The text is measured in
    // the very font it is drawn in, since bold text is wider.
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
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, slotName(m_slot));
    // The picture starts at y = 6 + 2 * 15 + 2 = 38 and its last row is 197. The text below is
    // placed from this rectangle, so moving the picture moves the text with it.
    const QRect picture(TilePadding, TilePadding + 2 * TextLine + 2, PictureWidth, PictureHeight);
    if (m_picture.isNull())
        painter.fillRect(picture, palette().alternateBase());
    else
        painter.drawImage(picture, m_picture);
    painter.setPen(palette().mid().color());
    // The frame lies just outside the picture: one pixel up and left, and one past its last column
    // and row, so no pixel of the page is covered.
    painter.drawRect(picture.adjusted(-1, -1, 0, 0));
    if (m_outcome != SlotOutcome::None) {
        // Words and an icon on a band of their own colours: readable in any
        // theme, and not told by colour alone.
        const QRect band(picture.left(), picture.top(), picture.width(), OutcomeBand);
        // Only a slot written completely gets the green band; one written in part and one not
        // written share the red band and the warning icon, and the words tell them apart.
        const bool whole = m_outcome == SlotOutcome::Written;
        painter.fillRect(band, whole ? QColor(0, 110, 40) : QColor(170, 30, 20));
        const QIcon icon = style()->standardIcon(whole ? QStyle::SP_DialogApplyButton
                                                       : QStyle::SP_MessageBoxWarning);
        icon.paint(&painter, QRect(band.left() + 2, band.top() + 2, 16, 16));
        painter.setPen(Qt::white);
        painter.setFont(bold);
        painter.drawText(band.adjusted(20, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         outcomeText(m_outcome));
    }
    painter.setPen(palette().windowText().color());
    line(picture.bottom() + 4, m_fileLine, false);
    // Starts at the file line's own position and is raised before each draw, so the states come
    // below it: the file line at 201, then states at 216, 231 and 246. A fourth state line would
    // start at 261 and fall off a tile of the hinted height.
    int y = picture.bottom() + 4;
    for (const QString& state : m_stateLine.split(QLatin1Char('\n')))
        line(y += TextLine, state, false);
}

// Remembers where the button went down; mouseMoveEvent measures from this point whether the move
// has become a drag.
void SlotTile::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressedAt = event->position().toPoint();
    QWidget::mousePressEvent(event);
}

// A drag starts only once the pointer has gone the platform's drag distance from the press, so
// that a click or double click with a slightly unsteady hand does not pick up the tile.
void SlotTile::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - m_pressedAt).manhattanLength() <
            QApplication::startDragDistance())
        return;
    // The drag object takes over the data through setMimeData, and Qt disposes of the drag object
    // when the drag is done, so neither is deleted here.
    auto* data = new QMimeData;
    data->setData(QLatin1String(SlotMimeType), QByteArray::number(m_slot));
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    if (!m_picture.isNull())
        drag->setPixmap(QPixmap::fromImage(m_picture.scaled(PictureWidth / 2, PictureHeight / 2)));
    // Does not return until the drag has ended. The swap itself is done by the tile that gets the
    // drop, so the result is not needed here.
    drag->exec(Qt::MoveAction);
}

void SlotTile::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_window.openSlot(m_slot);
}

// A menu asked for by key opens at the middle of the tile, because the mouse pointer may be
// anywhere then.
void SlotTile::contextMenuEvent(QContextMenuEvent* event)
{
    showMenu(event->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(rect().center())
                                                            : event->globalPos());
}

// Keys handled in full return at once; an arrow key only works out the slot to go to. For other
// keys next stays -1 and the event goes on to QWidget.
void SlotTile::keyPressEvent(QKeyEvent* event)
{
    // The tiles stand in rows of six.
    int next = -1;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_window.openSlot(m_slot);
        return;
    case Qt::Key_Menu:
        showMenu(mapToGlobal(rect().center()));
        return;
    case Qt::Key_F10:
        // F10 with no modifier, or with others than Shift alone, is not the menu key and is passed
        // on.
        if (event->modifiers() != Qt::ShiftModifier)
            break;
        showMenu(mapToGlobal(rect().center()));
        return;
    case Qt::Key_Left:
        next = m_slot - 1;
        break;
    case Qt::Key_Right:
        next = m_slot + 1;
        break;
    case Qt::Key_Up:
        // Up from slot index 2 gives 2 - 6 = -4, which the range check below turns down, so the
        // focus stays in the first row.
        next = m_slot - TilesPerRow;
        break;
    case Qt::Key_Down:
        next = m_slot + TilesPerRow;
        break;
    default:
        break;
    }
    // Left and Right run on across the rows: from index 5 Right goes to 6, the first tile of the
    // next row, if the set has that slot. A step out of the set is left to QWidget.
    if (next >= 0 && next < SET_SLOTS) {
        m_window.tile(next)->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget::keyPressEvent(event);
}

// The highlight frame depends on the focus, so the tile has to be painted again when it gains the
// focus, and likewise in focusOutEvent when it loses it.
void SlotTile::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void SlotTile::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

// The menu lives on the stack and exec waits until it is closed, so the actions run while both the
// menu and this tile still exist.
void SlotTile::showMenu(QPoint globalAt)
{
    QMenu menu(this);
    menu.addAction(PagesWindow::tr("Choose file..."), this,
                   [this] { m_window.chooseSlotFile(m_slot); });
    QAction* empty =
        menu.addAction(PagesWindow::tr("Empty slot"), this, [this] { m_window.emptySlot(m_slot); });
    QAction* show = menu.addAction(PagesWindow::tr("Show in file manager"), this,
                                   [this] { m_window.showSlotInFileManager(m_slot); });
    // Emptying and showing need a file name in the slot. The name alone counts: a slot whose file
    // is missing or unreadable can still be emptied.
    const bool named = !m_window.pageSet().pages[m_slot].isEmpty();
    empty->setEnabled(named);
    show->setEnabled(named);
    menu.exec(globalAt);
}

// Accepts another tile or page files from outside. What is not accepted here gets no dropEvent on
// this tile.
void SlotTile::dragEnterEvent(QDragEnterEvent* event)
{
    if (draggedSlot(event->mimeData()) >= 0)
        event->acceptProposedAction();
    else if (!draggedPageFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

// A dragged tile comes before files if the data should hold both. Tiles swap their slots; files
// are filled in with this slot as the start.
void SlotTile::dropEvent(QDropEvent* event)
{
    const int from = draggedSlot(event->mimeData());
    const QStringList files = draggedPageFiles(event->mimeData());
    if (from < 0 && files.isEmpty())
        return;
    event->acceptProposedAction();
    if (from >= 0)
        m_window.swapSlots(from, m_slot);
    else
        m_window.dropPageFiles(m_slot, files);
}

// Builds the widgets first, then connects the signals, and calls refresh last, because refresh
// writes into the tiles and the labels. From then on the set, the open document, the upload job
// and the file watcher each drive the display through their signals. The set, document, job and
// messages are held by reference and must outlive the window.
PagesWindow::PagesWindow(SetDocument& set, Document& document, UploadJob& job, Messages& messages,
                         Settings settings, QWidget* parent)
    // A window of its own, not a tool of the designer's: its keys (Ctrl+Z,
    // Ctrl+S) act on the set, never on the page.
    : QWidget(parent, Qt::Window), m_set(set), m_document(document), m_job(job),
      m_messages(messages), m_settings(std::move(settings)),
      m_place(new ToolWindowPlace(*this, m_settings, SavedWindow::Pages, ToolSide::Below))
{
    setObjectName(QStringLiteral("pagesWindow"));
    setAcceptDrops(true);
    // The dialogs are kept as functions, so that they can be replaced and the rest of the window
    // works without a real dialog. For the file and folder dialogs an empty path means cancelled,
    // and the callers test for it.
    m_dialogs.openSet = [this](const QString& folder) {
        return QFileDialog::getOpenFileName(this, PagesWindow::tr("Open page set"), folder,
                                            setFilter());
    };
    m_dialogs.saveSet = [this](const QString& folder, const QString& name) {
        return QFileDialog::getSaveFileName(this, PagesWindow::tr("Save page set"),
                                            QDir(folder).filePath(name), setFilter());
    };
    m_dialogs.choosePage = [this](const QString& folder) {
        return QFileDialog::getOpenFileName(this, PagesWindow::tr("Choose a page for the slot"),
                                            folder, PagesWindow::tr("Vyx page (*.dat)"));
    };
    m_dialogs.chooseFolder = [this](const QString& folder) {
        return QFileDialog::getExistingDirectory(
            this, PagesWindow::tr("Fill the empty slots from a folder"), folder);
    };
    // Both upload buttons have the same role, so the answer is told by which button was clicked.
    // Closing the box or pressing Escape matches neither and counts as Cancel.
    m_dialogs.unsavedPage = [this](const QString& question) {
        QMessageBox box(QMessageBox::Question, PagesWindow::tr("Upload"), question,
                        QMessageBox::NoButton, this);
        QPushButton* shown =
            box.addButton(PagesWindow::tr("Upload as shown"), QMessageBox::AcceptRole);
        QPushButton* saved =
            box.addButton(PagesWindow::tr("Upload as saved"), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Cancel);
        // Enter pressed without reading must not start writing to the instrument.
        box.setDefaultButton(QMessageBox::Cancel);
        box.exec();
        if (box.clickedButton() == shown)
            return UnsavedAnswer::AsShown;
        return box.clickedButton() == saved ? UnsavedAnswer::AsSaved : UnsavedAnswer::Cancel;
    };

    auto* bar = new QHBoxLayout;
    buildButtons(bar);
    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    // Fills the grid row by row: slot index 7 goes to row 7 / 6 = 1, column 7 % 6 = 1.
    for (int slot = 0; slot < SET_SLOTS; ++slot) {
        m_tiles[slot] = new SlotTile(*this, slot);
        grid->addWidget(m_tiles[slot], slot / TilesPerRow, slot % TilesPerRow);
    }
    const auto label = [this](const QString& name) {
        auto* shown = new QLabel(this);
        shown->setObjectName(name);
        return shown;
    };
    m_target = label(QStringLiteral("uploadTarget"));
    m_instrument = label(QStringLiteral("instrumentLabel"));
    m_status = label(QStringLiteral("uploadStatus"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(grid);
    layout->addWidget(m_target);
    layout->addWidget(m_instrument);
    layout->addWidget(m_status);
    buildShortcuts();

    // A change of the set as a whole touches the title and the files to watch; the tiles are
    // brought up to date by slotsChanged, which names the slots concerned.
    connect(&m_set, &SetDocument::changed, this, [this] {
        showTitle();
        watchFiles();
    });
    connect(&m_set, &SetDocument::slotsChanged, this, &PagesWindow::slotsChanged);
    // Saving the page refreshes its tile at once; a change of the open page's
    // modified mark shows as well.
    connect(&m_document, &Document::changed, this, &PagesWindow::refresh);
    connect(&m_job, &UploadJob::running, this, &PagesWindow::uploadRunning);
    connect(&m_job, &UploadJob::pageStarted, this, &PagesWindow::pageStarted);
    // The job counts slots from 1, the arrays here from 0. Once all bytes are through, the text is
    // emptied and showTile falls back to the slot's ordinary state.
    connect(&m_job, &UploadJob::slotProgress, this, [this](int slotNumber, int bytes, int total) {
        const int slot = slotNumber - 1;
        m_progress[slot] = bytes < total
                               ? PagesWindow::tr("writing %1 of %2 bytes").arg(bytes).arg(total)
                               : QString();
        showTile(slot);
    });
    connect(&m_job, &UploadJob::recordChanged, this, [this](const InstrumentRecord& record) {
        // What the instrument being written holds, as it is recorded.
        m_record = record;
        for (int slot = 0; slot < SET_SLOTS; ++slot)
            showTile(slot);
    });
    connect(&m_job, &UploadJob::finished, this, &PagesWindow::uploadFinished);
    // Another port may mean another instrument, so the record has to be looked up again along with
    // the target line. The tiles take it up when they are next shown.
    connect(&m_job, &UploadJob::targetChanged, this, [this] {
        showTarget();
        loadRecord();
    });
    m_diskChanged.setSingleShot(true);
    m_diskChanged.setInterval(DiskSettleMs);
    // Each notice starts the timer anew, so refresh runs once, 20 ms after the last notice of a
    // burst, instead of in the middle of a file being replaced.
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_diskChanged,
            qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_diskChanged,
            qOverload<>(&QTimer::start));
    // The set file itself is followed by the set's document.
    connect(&m_diskChanged, &QTimer::timeout, this, &PagesWindow::refresh);
    m_status->hide();
    showTarget();
    // The first refresh reads the slots, loads the instrument's record, fills title and tiles and
    // sets up the watcher, so none of these needs a call of its own here.
    refresh();
}

void PagesWindow::buildButtons(QHBoxLayout* bar)
{
    const auto button = [this](const QString& text, const QString& name, auto action) {
        auto* pushButton = new QPushButton(text, this);
        pushButton->setObjectName(name);
        // Clicking a button does not take the keyboard focus from the tile that has it; the
        // buttons are still reached with Tab.
        pushButton->setFocusPolicy(Qt::TabFocus);
        connect(pushButton, &QPushButton::clicked, this, action);
        return pushButton;
    };
    bar->addWidget(
        button(PagesWindow::tr("New set"), QStringLiteral("newSet"), [this] { newSet(); }));
    // The question about unsaved changes comes before the file dialog, so a user who cancels it is
    // not made to choose a file first. openSet does not ask by itself.
    bar->addWidget(button(PagesWindow::tr("Open set..."), QStringLiteral("openSet"), [this] {
        if (!maySetGo())
            return;
        const QString path = m_dialogs.openSet(folder());
        if (!path.isEmpty())
            openSet(path);
    }));
    bar->addWidget(
        button(PagesWindow::tr("Save set"), QStringLiteral("saveSet"), [this] { saveSet(); }));
    bar->addWidget(button(PagesWindow::tr("Save set as..."), QStringLiteral("saveSetAs"), [this] {
        const QString path = m_dialogs.saveSet(folder(), QFileInfo(setFile()).fileName());
        if (!path.isEmpty())
            saveSetAs(path);
    }));
    bar->addWidget(button(PagesWindow::tr("Fill from folder..."), QStringLiteral("fillFromFolder"),
                          [this] { fillFromFolder(); }));
    bar->addStretch();
    m_uploadAll = button(PagesWindow::tr("Upload all"), QStringLiteral("uploadAll"),
                         [this] { upload(UploadChoice::All); });
    m_uploadChanged = button(PagesWindow::tr("Upload changed"), QStringLiteral("uploadChanged"),
                             [this] { upload(UploadChoice::Changed); });
    // Abort only asks the job to stop. The window goes back to its idle state when the job reports
    // running(false) and finished, not on the click.
    m_abort =
        button(PagesWindow::tr("Abort"), QStringLiteral("abortUpload"), [] { UploadJob::abort(); });
    // Shown only while this window's upload runs, so Escape reaches it then alone.
    m_abort->setShortcut(Qt::Key_Escape);
    m_abort->setToolTip(PagesWindow::tr("Abort the upload (%1)")
                            .arg(QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText)));
    m_abort->hide();
    bar->addWidget(m_uploadAll);
    bar->addWidget(m_uploadChanged);
    bar->addWidget(m_abort);
}

// The actions are added to the window itself, so their shortcuts work whichever tile or button in
// it has the focus. Undo and redo come from the set's own history.
void PagesWindow::buildShortcuts()
{
    QAction* undo = m_set.history().createUndoAction(this);
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = m_set.history().createRedoAction(this);
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    auto* save = new QAction(PagesWindow::tr("Save set"), this);
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(save, &QAction::triggered, this, [this] { saveSet(); });
    // The key that shows the window hides it again.
    auto* hideWindow = new QAction(PagesWindow::tr("Hide"), this);
    hideWindow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(hideWindow, &QAction::triggered, this, &QWidget::hide);
    addActions({undo, redo, save, hideWindow});
}

const PageSet& PagesWindow::pageSet() const
{
    return m_set.set();
}

QString PagesWindow::setFile() const
{
    return m_set.fileName();
}

bool PagesWindow::isSetModified() const
{
    return m_set.isModified();
}

// Where the dialogs start: beside the set file, or, for a set not saved yet, in the folder the
// open document uses for its dialogs.
QString PagesWindow::folder() const
{
    return setFile().isEmpty() ? m_document.dialogFolder() : QFileInfo(setFile()).absolutePath();
}

void PagesWindow::toggle(const QWidget* mainWindow)
{
    m_place->toggle(mainWindow);
}

void PagesWindow::closeEvent(QCloseEvent* event)
{
    // Closing only hides it: the set stays, modified or not.
    event->accept();
}

void PagesWindow::changeEvent(QEvent* event)
{
    // Back to the window: whatever changed meanwhile shows, even where the
    // file system sends no notice (a network folder).
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        m_set.lookAtDisk();
        refresh();
    }
    QWidget::changeEvent(event);
}

// A drag over the space between the tiles is taken only for page files. A dragged tile is refused
// there, as there is no slot to swap it with.
void PagesWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!SlotTile::draggedPageFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

// Files dropped beside the tiles go to the first empty slot. With none free nothing is replaced;
// the user is told to pick a tile instead.
void PagesWindow::dropEvent(QDropEvent* event)
{
    const QStringList files = SlotTile::draggedPageFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    const auto empty = std::find(pageSet().pages.cbegin(), pageSet().pages.cend(), QString());
    if (empty == pageSet().pages.cend()) {
        m_messages.information(PagesWindow::tr("The set has no empty slot; drop the page on the "
                                               "tile of the slot it is for."));
        return;
    }
    dropPageFiles(int(empty - pageSet().pages.cbegin()), files);
}

// Tells whether the present set may be replaced. True when nothing is unsaved, when the save
// worked, or when the user discards the changes; a caller must go on only then.
bool PagesWindow::maySetGo()
{
    if (!isSetModified())
        return true;
    switch (m_messages.askToSave(setSaveQuestion(m_set.displayName()))) {
    case Messages::SaveAnswer::Save:
        // A save that fails or is cancelled keeps the set.
        return saveSet();
    case Messages::SaveAnswer::Discard:
        return true;
    case Messages::SaveAnswer::Cancel:
        break;
    }
    return false;
}

bool PagesWindow::newSet()
{
    if (!maySetGo())
        return false;
    m_set.newSet();
    return true;
}

// Replaces the set without asking, so a caller that has to protect unsaved changes calls maySetGo
// first, as the button does.
bool PagesWindow::openSet(const QString& path)
{
    return m_set.open(path);
}

// A set without a file is sent through the save dialog. Cancelling it returns false, just as a
// failed save does, and maySetGo relies on that to keep the set.
bool PagesWindow::saveSet()
{
    if (setFile().isEmpty()) {
        const QString path = m_dialogs.saveSet(folder(), QStringLiteral("pages.vyxset"));
        return !path.isEmpty() && saveSetAs(path);
    }
    return m_set.save();
}

bool PagesWindow::saveSetAs(const QString& path)
{
    return m_set.saveAs(path);
}

// This and the next three methods only hand the change to the set's document. The tiles follow
// through its slotsChanged signal, so nothing is drawn here.
void PagesWindow::setSlotFile(int slot, const QString& path)
{
    m_set.setSlotFile(slot, path);
}

void PagesWindow::emptySlot(int slot)
{
    m_set.emptySlot(slot);
}

void PagesWindow::swapSlots(int from, int to)
{
    m_set.swapSlots(from, to);
}

void PagesWindow::dropPageFiles(int slot, const QStringList& paths)
{
    m_set.fill(slot, paths);
}

// An empty slot has nothing to open, so it asks for a file instead. A slot whose file is missing
// or unreadable still sends its path on, and the receiver has to cope with that.
void PagesWindow::openSlot(int slot)
{
    if (m_pages[slot].kind == SlotPage::Kind::Empty) {
        chooseSlotFile(slot);
        return;
    }
    emit openRequested(pageSet().pages[slot]);
}

// Starts in the folder of the page now in the slot, or in the set's folder for an empty slot.
// Cancelling leaves the slot as it is.
void PagesWindow::chooseSlotFile(int slot)
{
    const QString current = pageSet().pages[slot];
    const QString path =
        m_dialogs.choosePage(current.isEmpty() ? folder() : QFileInfo(current).absolutePath());
    if (!path.isEmpty())
        setSlotFile(slot, path);
}

void PagesWindow::fillFromFolder()
{
    const QString chosen = m_dialogs.chooseFolder(folder());
    if (chosen.isEmpty())
        return;
    if (m_set.fillFromFolder(chosen) == 0)
        m_messages.information(PagesWindow::tr("No empty slot was filled: %1 holds no page file "
                                               "that is not in the set already, or the set has "
                                               "no empty slot.")
                                   .arg(QDir::toNativeSeparators(chosen)));
}

// Opens the folder that holds the page, not the page itself, which could start another program.
// Nothing happens for an empty slot.
void PagesWindow::showSlotInFileManager(int slot)
{
    const QString path = pageSet().pages[slot];
    if (!path.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

// Settles what would be written before anything is sent: reads the disk again, asks about unsaved
// changes, collects the streams, then adds layout warnings. No value means do not upload; the user
// has either cancelled or already been shown the reason.
std::optional<SetUpload> PagesWindow::planUpload()
{
    // The tiles show what goes, as it is on disk now; the set too, or the
    // question about it comes first.
    m_set.followDisk();
    refresh();
    bool cancelled = false;
    // Called back by planSetUpload for a slot's page. No value means take the file from disk; a
    // stream is used in place of the file. Only the page open in the designer with unsaved changes
    // leads to a question, and after a cancel no further one is asked.
    const PageStandIn asShown = [&](int slot, const QString& path) -> std::optional<QByteArray> {
        if (cancelled || !m_document.isModified() || m_document.fileName() != path)
            return std::nullopt;
        const UnsavedAnswer answer = m_dialogs.unsavedPage(
            unsavedPageQuestion(QFileInfo(path).completeBaseName(), slot + 1));
        if (answer == UnsavedAnswer::AsSaved)
            return std::nullopt;
        QString fault;
        const QByteArray stream =
            answer == UnsavedAnswer::AsShown ? m_document.streamAsShown(&fault) : QByteArray();
        if (!fault.isEmpty())
            m_messages.error(fault);
        // An empty stream comes from the answer Cancel or from a page that could not be turned
        // into a stream. Either one calls off the whole upload, not just this slot.
        cancelled = stream.isEmpty();
        return cancelled ? std::nullopt : std::optional<QByteArray>(stream);
    };
    SetUpload plan = planSetUpload(pageSet(), asShown);
    // Tested before the problems, because after a cancel the plan is of no interest and a list of
    // faults would only puzzle the user.
    if (cancelled)
        return std::nullopt;
    // One faulty slot stops the upload of all of them, so the instrument is not left with half a
    // set for a reason known beforehand.
    if (!plan.problems.isEmpty()) {
        m_messages.error(plan.problems.join(QLatin1Char('\n')));
        return std::nullopt;
    }
    // Said in the log before the writing, never a reason to stop.
    for (PageUpload& page : plan.pages) {
        SilentMessages decoding;
        for (const LayoutFinding& finding : checkPageStream(page.stream, decoding))
            page.warnings << QStringLiteral("%1: %2").arg(page.source, finding.text);
    }
    return plan;
}

// The old outcomes are cleared only once there is a plan, so a cancelled or refused upload leaves
// the results of the last one on the tiles.
void PagesWindow::upload(UploadChoice choice)
{
    if (m_job.isRunning())
        return;
    const std::optional<SetUpload> plan = planUpload();
    if (!plan)
        return;
    for (SlotTile* tile : m_tiles)
        tile->setOutcome(SlotOutcome::None);
    m_progress = {};
    // Set before the start: the job says it runs from inside startPages, and
    // the Abort button and the progress line show only for this window's upload.
    m_uploading = true;
    // If the job does not start, the flag has to go back, or the next upload begun elsewhere would
    // show this window's Abort button and progress line.
    if (!m_job.startPages(plan->pages, choice, plan->emptySlots))
        m_uploading = false;
}

void PagesWindow::setUploadEnabled(bool enabled)
{
    m_uploadAll->setEnabled(enabled);
    m_uploadChanged->setEnabled(enabled);
}

// The job may also be run from elsewhere; the button and the line then stay hidden. The text is
// cleared at the end so that the next upload does not open with an old line.
void PagesWindow::uploadRunning(bool running)
{
    m_abort->setVisible(running && m_uploading);
    m_status->setVisible(running && m_uploading);
    if (!running)
        m_status->clear();
}

void PagesWindow::pageStarted(const PageUpload& page, int ordinal, int count)
{
    if (m_uploading)
        m_status->setText(PagesWindow::tr("Writing %1 into slot %2 (%3 of %4)")
                              .arg(printableText(page.source))
                              .arg(page.slot + 1)
                              .arg(ordinal)
                              .arg(count));
}

// Comes for uploads begun elsewhere too. Those only refresh the tiles, since what they left on the
// instrument may have changed; outcomes and the error message belong to this window's own upload.
// The progress goes first, as an aborted slot would otherwise keep its last "writing" text.
void PagesWindow::uploadFinished(const DeviceLink::UploadReport& report)
{
    m_progress = {};
    // Reads the flag and clears it in one step, so it is down on both paths.
    if (!std::exchange(m_uploading, false)) {
        refresh();
        return;
    }
    for (const int slot : report.written)
        m_tiles[slot]->setOutcome(SlotOutcome::Written);
    for (const DeviceLink::PartialSlot& part : report.partial)
        m_tiles[part.slot]->setOutcome(SlotOutcome::WrittenInPart);
    for (const int slot : report.notTouched)
        m_tiles[slot]->setOutcome(SlotOutcome::NotTouched);
    // The tiles are brought up to date before the message, so the outcome of each slot can be seen
    // while it is read. refresh leaves the outcomes just set in place.
    refresh();
    if (report.result != DeviceLink::UploadResult::Finished)
        m_messages.error(report.failure + QLatin1Char('\n') + DeviceLink::writtenSummary(report));
}

// With Autosearch no port is known yet, so the range to be searched is named. Otherwise the port
// is shown with its device name, or "no device" where none is found for it.
QString PagesWindow::targetText() const
{
    const QString port = m_job.link().comPort();
    if (port == AUTOSEARCH)
        return PagesWindow::tr("Upload to the instrument found on COM1 to COM100 (Autosearch)");
    const QString device = ComNames::fromSettings(m_settings).device(port);
    return PagesWindow::tr("Upload to %1 (%2)")
        .arg(port, device.isEmpty() ? PagesWindow::tr("no device") : device);
}

void PagesWindow::showTarget()
{
    m_target->setText(targetText());
}

// Under Autosearch the instrument connected last on whatever port counts, otherwise the last one
// on the chosen port. With no record m_record becomes a default one, whose empty serial number is
// what showTile tests to say that the slot's state is unknown.
void PagesWindow::loadRecord()
{
    const QString port = m_job.link().comPort();
    const std::optional<InstrumentRecord> record =
        port == AUTOSEARCH ? m_records.lastConnected() : m_records.lastConnectedOn(port);
    m_record = record.value_or(InstrumentRecord());
    if (m_record.serial.isEmpty())
        m_instrument->setText(
            port == AUTOSEARCH ? PagesWindow::tr("No instrument connected yet.")
                               : PagesWindow::tr("No instrument connected yet on %1.").arg(port));
    else
        m_instrument->setText(PagesWindow::tr("Instrument: %1, serial number %2, last connected "
                                              "on %3")
                                  .arg(m_record.model, m_record.serialText(), m_record.port));
}

// The slots named are read again without comparing, and their outcome is dropped, because it spoke
// of the page that was in the slot before.
void PagesWindow::slotsChanged(const QList<int>& changedSlots)
{
    for (const int slot : changedSlots) {
        m_pages[slot] = readSlotPage(pageSet().pages[slot]);
        m_tiles[slot]->setOutcome(SlotOutcome::None);
        showTile(slot);
    }
    watchFiles();
}

// Brings the whole window in line with the disk. Each slot's file is read and compared by kind,
// path and content, and only a difference leads to readSlotPage, which supplies the picture. All
// tiles are still shown again, since the record or the document's modified mark may have changed
// while the files did not.
void PagesWindow::refresh()
{
    for (int slot = 0; slot < SET_SLOTS; ++slot) {
        const SlotFile now = readSlotFile(pageSet().pages[slot]);
        const SlotPage& shown = m_pages[slot];
        // Only a page that changed is drawn again.
        if (now.kind != shown.kind || now.path != shown.path || now.stream != shown.stream)
            m_pages[slot] = readSlotPage(now.path);
    }
    // During an upload the job's recordChanged signal keeps m_record current; loading the stored
    // record then could put an older state in its place.
    if (!m_job.isRunning())
        loadRecord();
    showTitle();
    for (int slot = 0; slot < SET_SLOTS; ++slot)
        showTile(slot);
    watchFiles();
}

// Works out which paths should be watched and gives the watcher only the difference. It has to run
// again after each change, because QFileSystemWatcher drops a file that was removed or renamed,
// even if a new one now has the same name.
void PagesWindow::watchFiles()
{
    QStringList wanted;
    // Leaves out paths that do not exist, which cannot be watched, and repeats: ten pages in one
    // folder add that folder once.
    const auto watch = [&](const QString& path) {
        if (!path.isEmpty() && QFileInfo::exists(path) && !wanted.contains(path))
            wanted << path;
    };
    // Folders too: a file replaced by a rename, or made anew, shows only there.
    watch(setFile());
    watch(QFileInfo(setFile()).absolutePath());
    for (const QString& page : pageSet().pages) {
        watch(page);
        if (!page.isEmpty())
            watch(QFileInfo(page).absolutePath());
    }
    // The records folder, or where it will be made by the first upload.
    watch(m_records.folder());
    if (!QFileInfo::exists(m_records.folder()))
        watch(QFileInfo(m_records.folder()).absolutePath());
    // Taken once, before anything is removed; both comparisons below are made against this same
    // list.
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    QStringList gone;
    for (const QString& path : watched) {
        if (!wanted.contains(path))
            gone << path;
    }
    // Both calls are guarded because QFileSystemWatcher prints a warning when it is given an empty
    // list.
    if (!gone.isEmpty())
        m_watcher.removePaths(gone);
    QStringList added;
    for (const QString& path : std::as_const(wanted)) {
        if (!watched.contains(path))
            added << path;
    }
    if (!added.isEmpty())
        m_watcher.addPaths(added);
}

void PagesWindow::showTitle()
{
    // Qt shows the "[*]" as the modified mark, or hides it, according to setWindowModified, which
    // needs it in the title. It is added after the translation so that no translation can lose it.
    setWindowTitle(tr("Pages: %1").arg(printableText(m_set.displayName())) + QStringLiteral("[*]"));
    setWindowModified(m_set.isModified());
}

// Works out a tile's texts in order of weight: first what is wrong with the file, else what the
// instrument's record says about the page, then a line in front if the page is open in the
// designer, and last the progress of a running upload, which replaces all of these.
void PagesWindow::showTile(int slot)
{
    const SlotPage& page = m_pages[slot];
    // On one line: control characters (a line break in a file name) as escapes,
    // \x0a, as the command line shows them; any font draws those.
    QString fileLine =
        page.path.isEmpty() ? QString() : printableText(QFileInfo(page.path).fileName());
    QString stateLine;
    QString stateHint;
    if (page.kind != SlotPage::Kind::Page) {
        // English in the model, for the log and the command line; translated here.
        stateLine =
            QCoreApplication::translate("SlotFile", qUtf8Printable(slotFileProblem(page.kind)));
        // Why, in the system's words: a loop of links, no permission.
        if (page.kind == SlotPage::Kind::Unreadable) {
            // The reason goes into the tile as a second line, where a long one is cut, and into
            // the hint, where it wraps and can be read whole.
            stateHint = PagesWindow::tr("cannot be read: %1").arg(page.reason);
            stateLine += QLatin1Char('\n') + page.reason;
        }
    } else if (m_record.serial.isEmpty()) {
        stateLine = PagesWindow::tr("page");
        stateHint = PagesWindow::tr("page: a page file that can be written. No instrument has "
                                    "been connected on the upload's port yet, so what this slot "
                                    "of the instrument holds is not known.");
    } else {
        // The instrument's state compares the page file as it is on disk.
        stateLine = QCoreApplication::translate(
            "SlotState", qUtf8Printable(slotStateText(slotState(m_record, slot, page.stream))));
    }
    // The kind is tested as well as the path, because the empty path of an empty slot could match
    // the name of a document that has no file yet.
    if (page.kind == SlotPage::Kind::Page && m_document.fileName() == page.path) {
        if (m_document.isModified())
            fileLine += QLatin1Char('*');
        // Put in front on a line of its own: "page" becomes "in the designer" with "page" below
        // it. paintEvent and describe both split at the line break.
        stateLine = PagesWindow::tr("in the designer\n") + stateLine;
    }
    if (!m_progress[slot].isEmpty())
        stateLine = m_progress[slot];
    // A missing picture stays null and paintEvent fills its place with a plain colour. The page
    // and the target have the same proportions, 240 x 320 to 120 x 160, so ignoring the aspect
    // ratio distorts nothing.
    const QImage half = page.picture.isNull()
                            ? QImage()
                            : page.picture.scaled(PictureWidth, PictureHeight,
                                                  Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_tiles[slot]->setContent(half, fileLine, stateLine, stateHint);
}

} // namespace vyx
