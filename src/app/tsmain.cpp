// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tsmain.h"

#include "app/aboutbox.h"
#include "app/helpwindow.h"
#include "app/panelbutton.h"
#include "app/startuptrace.h"
#include "app/userdialogs.h"
#include "editor/document.h"
#include "editor/pageeditor.h"
#include "editor/setdocument.h"
#include "link/comnames.h"
#include "link/deviceaccess.h"
#include "model/definitions.h"
#include "model/messages.h"
#include "model/pagefile.h"
#include "model/savetarget.h"
#include "render/pageloader.h"
#include "render/pagepreview.h"
#include "shell/appinfo.h"
#include "shell/versioncheck.h"
#include "views/itemswindow.h"
#include "views/magnifier.h"
#include "views/pagecanvas.h"
#include "views/pageswindow.h"
#include "views/propertycontrols.h"
#include "views/radiogroup.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QThread>

namespace vyx {

QString openConfirmation()
{
    return TSMain::tr("The page was not saved. If you continue with page load you will lose any "
                      "change. Do you want continue?");
}

QString clearConfirmation()
{
    return TSMain::tr("The page was not saved. If you continue with page clear you will lose any "
                      "change. Do you want continue?");
}

QString emptyPageQuestion(int slotNumber)
{
    return TSMain::tr("The page is empty. Write an empty page into slot %1?").arg(slotNumber);
}

namespace {

// "COM1 — /dev/ttyUSB0 (FTDI, FT232R USB UART, USB 0403:6001)".
QString comMenuCaption(const QString& name, const SerialDevice& device)
{
    QStringList details;
    if (!device.description.isEmpty())
        details << device.description;
    if (device.access == SerialDevice::Access::PermissionDenied)
        details << TSMain::tr("no permission");
    QString caption = name + QStringLiteral(" \u2014 ") + device.path;
    if (!details.isEmpty())
        caption += QStringLiteral(" (%1)").arg(details.join(QStringLiteral(", ")));
    // A menu takes "&" for a shortcut mark.
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// "Set page: 3 — Ravolux start thermal": the slot's number, then its name
// without the "Page 3 " that the number already says.
QString slotCaption(int slot)
{
    const QString name = slotName(slot);
    const QString prefix =
        QCoreApplication::translate("Slots", "Page %1 ").arg(PAGES[std::size_t(slot)].ID);
    return TSMain::tr("Set page: %1 \u2014 %2")
        .arg(PAGES[std::size_t(slot)].ID)
        .arg(name.startsWith(prefix) ? name.mid(prefix.size()) : name);
}

// The caption fits the button; the whole text is its tool tip.
void setButtonCaption(PanelButton* button, const QString& caption)
{
    constexpr int Margin = 8;
    button->setText(
        button->fontMetrics().elidedText(caption, Qt::ElideRight, button->width() - Margin));
    button->setToolTip(caption);
}

} // namespace

TSMain::TSMain(Messages& messages, FileDialogs& dialogs, Settings settings,
               DocumentsLocator documents, QWidget* parent)
    : QWidget(parent), m_messages(messages), m_dialogs(dialogs), Ini(std::move(settings)),
      m_documents(std::move(documents))
{
    // A settings write may fail on the upload's worker thread: the box is shown
    // on the window's own.
    Settings::setWriteFailureHandler([this](const QString& message) {
        QMetaObject::invokeMethod(
            this, [this, message] { m_messages.error(message); }, Qt::QueuedConnection);
    });
    FormCreate();
}

TSMain::~TSMain()
{
    // The window never closes during an upload; this covers the program being
    // torn down anyway: the job aborts and waits before the widgets go.
    delete m_job;
    // Later failures go to the log rather than to a window that is gone.
    Settings::setWriteFailureHandler(nullptr);
}

void TSMain::FormCreate()
{
    m_document = new Document(Ini, m_messages, this);
    // The set is a small file: known from the start, so the uploader can
    // propose the open page's slot before the Pages window was ever shown.
    m_set = new SetDocument(Ini, m_messages, this);
    m_set->openLast();
    buildWindow();
    connect(m_document, &Document::changed, this, &TSMain::showDocument);
    // Opened, or read again after another program changed the file.
    connect(m_document, &Document::pageReplaced, m_editor, &PageEditor::showSelection);
    // The uploader's picture follows the page while it is shown; queued, so that
    // an item on its way out is gone when it is drawn.
    const Page* page = &m_document->page();
    for (const auto changed : {&Page::itemAdded, &Page::itemAboutToBeRemoved, &Page::itemChanged})
        connect(
            page, changed, this, [this] { showUploadTarget(); }, Qt::QueuedConnection);
    connect(page, &Page::stackingChanged, this, &TSMain::showUploadTarget);
    m_job = new UploadJob(Ini, m_records, this);
    connectUploadJob();

    FComPopup = new QMenu(pncom);
    FComPopup->setObjectName(QStringLiteral("FComPopup"));
    m_comChoice = new QActionGroup(FComPopup);
    connect(m_comChoice, &QActionGroup::triggered, this, &TSMain::HandlePmComItem);
    connect(FComPopup, &QMenu::aboutToShow, this, &TSMain::showComDevices);
    FillComs();

    FPagePopup = new QMenu(pnpage);
    FPagePopup->setObjectName(QStringLiteral("FPagePopup"));
    m_pageChoice = new QActionGroup(FPagePopup);
    for (int slot = 0; slot < int(PAGES.size()); ++slot) {
        QAction* item = FPagePopup->addAction(slotName(slot));
        item->setCheckable(true);
        m_pageChoice->addAction(item);
    }
    connect(m_pageChoice, &QActionGroup::triggered, this, &TSMain::HandlePmPageItem);

    showDocument();
    markStartup("settings, ports and menus");
}

void TSMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // Where it was left at the last close; the first time in the middle of the screen.
    const QScreen* screen = this->screen();
    if (!restoreGeometry(Ini.windowGeometry(SavedWindow::Main)) && screen)
        move(screen->availableGeometry().center() - rect().center());
    FormShow();
}

void TSMain::FormShow()
{
    // The keys start with the page, not with the first control that takes
    // them, the tabs, where an arrow key would switch to the uploader.
    VyxPage->setFocus(Qt::OtherFocusReason);
    lbversion->setText(versionCaption());
    lbversion->adjustSize();
    CanChange = true;
    page().setModified(false);
    StClose = true;

    // Once: every setting then has its default, and none is saved over the file.
    if (const QString problem = Ini.readProblem(); !problem.isEmpty())
        m_messages.warning(tr("The settings file %1 cannot be read: %2. The default settings are "
                              "used until it can be.")
                               .arg(QDir::toNativeSeparators(Ini.path()), problem));

    const std::optional<QString> documents = m_documents();
    if (!documents) {
        m_messages.error(
            QCoreApplication::translate("Folders", qUtf8Printable(MY_DOCUMENTS_NOT_FOUND)));
        return;
    }
    const AppFolders folders = foldersUnder(*documents);
    HomeDir = folders.HomeDir;
    PgDir = folders.PgDir;
    m_document->setPageFolder(PgDir);
    for (const QString& failure : createFolders(folders))
        m_messages.error(failure);
    // Turned off, the check leaves the last copy to name the firmware an
    // upload compares with.
    if (startupCheck(Ini) == StartupCheck::On)
        m_versionsCheckDue = folders.versionsFile;
    else
        setFirmware(readVersionsFile(folders.versionsFile).VyxFirmware);
}

void TSMain::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Queued, so that the first picture reaches the screen before the check
    // opens its connection.
    if (!m_versionsCheckDue.isEmpty() && !m_versionCheck)
        QMetaObject::invokeMethod(this, &TSMain::checkVersions, Qt::QueuedConnection);
}

void TSMain::closeEvent(QCloseEvent* event)
{
    if (FormClose()) {
        // Its place for the next start: taken as it goes, not at every move.
        Ini.setWindowGeometry(SavedWindow::Main, saveGeometry());
        event->accept();
    } else {
        event->ignore();
    }
}

bool TSMain::FormClose()
{
    if (!StClose || !saveBeforeClosing())
        return false;
    for (QWidget* window :
         std::initializer_list<QWidget*>{m_magnifier, m_pages, m_itemsWindow, m_help}) {
        if (window)
            window->close();
    }
    ClearPage();
    return true;
}

bool TSMain::saveBeforeClosing()
{
    const bool page = m_document->isModified();
    const bool set = m_set->isModified();
    if (!page && !set)
        return true;
    // Whole sentences, so that a translation can order them its own way.
    const QString question =
        page && set
            ? tr("The page %1 and the page set %2 have unsaved changes. Save them before the "
                 "program closes?")
                  .arg(m_document->displayName(), m_set->displayName())
        : page ? tr("The page %1 has unsaved changes. Save them before the program closes?")
                     .arg(m_document->displayName())
               : tr("The page set %1 has unsaved changes. Save them before the program closes?")
                     .arg(m_set->displayName());
    switch (m_messages.askToSave(question)) {
    case Messages::SaveAnswer::Discard:
        return true;
    case Messages::SaveAnswer::Cancel:
        return false;
    case Messages::SaveAnswer::Save:
        break;
    }
    // Each through its own writer; one that fails or is cancelled keeps the window.
    if (m_document->isModified() && !saveToCurrentFile())
        return false;
    return !m_set->isModified() || (m_pages && m_pages->saveSet());
}

void TSMain::onTabChanged(int index)
{
    if (!CanChange) {
        // The tab widget has no veto of its own: the switch is undone before
        // anything is painted.
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(m_shownTab);
        return;
    }
    m_shownTab = index;
    if (m_tabs->currentWidget() == tabcon)
        proposeSetSlot();
    showUploadTarget();
}

void TSMain::setConnectionActive(bool active)
{
    StClose = !active;
    CanChange = !active;
    for (PanelButton* button : {pncom, pnpage, pnupdate})
        button->setEnabled(!active);
    // The magnifier and the items window edit too; what is being sent must not change.
    m_connectionActive = active;
    if (m_pages)
        m_pages->setUploadEnabled(!active);
    if (m_magnifier)
        m_magnifier->setEnabled(!active);
    if (m_itemsWindow)
        m_itemsWindow->setEnabled(!active);
}

void TSMain::log(const QString& line)
{
    m_logView->appendPlainText(line);
}

Page& TSMain::page()
{
    return m_document->page();
}

bool TSMain::Modified() const
{
    return m_document->isModified();
}

const QByteArray& TSMain::pageStream() const
{
    return m_document->stream();
}

void TSMain::ClearPage()
{
    m_document->ClearPage();
}

void TSMain::pnopenClick()
{
    if (!m_document->mayDiscard(openConfirmation()))
        return;
    const std::optional<QString> fileName = m_dialogs.openPage(m_document->dialogFolder());
    if (fileName)
        loadPageFile(*fileName);
}

void TSMain::openWithoutDialog(const QString& path)
{
    if (!StClose || !m_document->mayDiscard(openConfirmation()))
        return;
    loadPageFile(path);
}

void TSMain::loadPageFile(const QString& path)
{
    m_document->open(path);
}

bool TSMain::pnsaveClick()
{
    QString folder = m_document->saveDialogFolder();
    QString proposal = QStringLiteral("PG-") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmm"));
    for (;;) {
        const std::optional<SaveChoice> choice = m_dialogs.savePage(folder, proposal);
        if (!choice)
            return false;
        // A name refused or a write that failed, said in its message: the
        // dialog comes back with the choice, to change it.
        folder = QFileInfo(choice->path).absolutePath();
        proposal = QFileInfo(choice->path).fileName();
        // A page is never written under a picture's name, nor a picture under a page's.
        if (const QString problem = saveNameProblem(*choice); !problem.isEmpty()) {
            m_messages.error(problem);
            continue;
        }
        switch (choice->type) {
        case SaveType::PageBitmap:
            if (m_document->savePicture(choice->path, "BMP"))
                return false;
            continue;
        case SaveType::PagePng:
            if (m_document->savePicture(choice->path, "PNG"))
                return false;
            continue;
        case SaveType::PageFile:
            break;
        }
        if (m_document->saveAs(choice->path))
            return true;
    }
}

bool TSMain::saveToCurrentFile()
{
    if (m_document->fileName().isEmpty())
        return pnsaveClick();
    return m_document->save();
}

void TSMain::pnclearClick()
{
    if (!m_document->mayDiscard(clearConfirmation()))
        return;
    m_document->clear();
}

void TSMain::showDocument()
{
    setWindowTitle(m_document->windowTitle());
    setWindowModified(m_document->isModified());
    showUploadTarget();
}

void TSMain::showUploadTarget()
{
    // Drawn only while the uploader tab is shown; switching to it draws it.
    if (!imgupload || m_tabs->currentWidget() != tabcon)
        return;
    // Drawn from the bytes Start would send, so it shows what the instrument gets.
    imgupload->setPixmap(QPixmap::fromImage(pictureOfStream(EncodePageFile(page()))));
    const QString mark = m_document->isModified() ? QStringLiteral("*") : QString();
    lbuploadname->setText(m_document->displayName() + mark);
    lbuploadname->setToolTip(QDir::toNativeSeparators(m_document->fileName()));

    const QString port = m_job->link().comPort();
    QString comCaption = tr("Set COM: %1").arg(port);
    if (port != AUTOSEARCH) {
        const QString device = ComNames::fromSettings(Ini).device(port);
        comCaption += QStringLiteral(" \u2192 ") + (device.isEmpty() ? tr("no device") : device);
    }
    setButtonCaption(pncom, comCaption);
    const int slot = m_job->link().pageChecked();
    setButtonCaption(pnpage, slot < 0 ? tr("Set page") : slotCaption(slot));
}

void TSMain::showRecentFiles(QMenu* menu)
{
    menu->clear();
    for (const QString& path : m_document->recentFiles()) {
        QString caption = QDir::toNativeSeparators(path);
        QAction* entry = menu->addAction(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
        connect(entry, &QAction::triggered, this, [this, path] { openWithoutDialog(path); });
    }
    if (menu->isEmpty())
        menu->addAction(tr("No recent files"))->setEnabled(false);
}

void TSMain::dragEnterEvent(QDragEnterEvent* event)
{
    if (StClose && droppedPageFile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TSMain::dropEvent(QDropEvent* event)
{
    const std::optional<QString> path = droppedPageFile(event->mimeData());
    if (!path) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The file manager waits for the drop to end; the question comes after.
    QMetaObject::invokeMethod(
        this, [this, file = *path] { openWithoutDialog(file); }, Qt::QueuedConnection);
}

void TSMain::FillComs()
{
    FComPopup->clear();
    for (const QString& name : m_job->link().comMenu()) {
        QAction* item = FComPopup->addAction(name);
        item->setCheckable(true);
        m_comChoice->addAction(item);
    }
    const QList<QAction*> items = FComPopup->actions();
    if (m_job->link().comChecked() >= 0)
        items.at(m_job->link().comChecked())->setChecked(true);
}

// Devices come and go while the program runs, so the menu looks them up each
// time it opens. Only the caption changes: the choice stays the COM name.
void TSMain::showComDevices()
{
    const ComNames names = ComNames::fromSettings(Ini);
    QStringList paths;
    for (const QString& name : m_job->link().comMenu())
        paths << (comNumber(name) ? names.device(name) : QString());
    const QList<SerialDevice> devices = describeDevices(paths);
    const QList<QAction*> items = FComPopup->actions();
    for (int i = 0; i < items.size() && i < devices.size(); ++i) {
        const QString name = m_job->link().comMenu().at(i);
        items[i]->setText(devices[i].access == SerialDevice::Access::NotPresent
                              ? name
                              : comMenuCaption(name, devices[i]));
    }
}

void TSMain::pncomClick()
{
    FComPopup->popup(QCursor::pos());
}

void TSMain::HandlePmComItem(QAction* item)
{
    m_job->choosePort(int(FComPopup->actions().indexOf(item)));
}

void TSMain::pnpageClick()
{
    FPagePopup->popup(QCursor::pos());
}

void TSMain::HandlePmPageItem(QAction* item)
{
    m_job->choosePage(int(FPagePopup->actions().indexOf(item)));
}

void TSMain::pnupdateClick()
{
    if (m_job->isRunning())
        return;
    // The page file as it is now: another program's version is taken, or asked
    // about, before anything goes out.
    m_document->followDisk();
    QString fault;
    const QByteArray stream = m_document->streamToSend(&fault);
    if (!fault.isEmpty()) {
        m_messages.error(fault);
        return;
    }
    if (!m_job->link().pageSelected().isEmpty() &&
        ((page().items().empty() && !m_messages.confirm(emptyPageQuestion(
                                        PAGES[std::size_t(m_job->link().pageChecked())].ID))) ||
         !mayWriteOverTheSet()))
        return;
    // The instrument's record names the page's file only when the file holds
    // what goes out.
    m_job->startPage(stream, m_document->fileName(), !m_document->fileHolds(stream));
}

bool TSMain::mayWriteOverTheSet()
{
    const int slot = m_job->link().pageChecked();
    const QString setPage = m_set->set().pages[std::size_t(slot)];
    if (setPage.isEmpty() || setPage == m_document->fileName())
        return true;
    return m_messages.confirm(tr("Write %1 into slot %2? The set has %3 there.")
                                  .arg(m_document->displayName())
                                  .arg(slot + 1)
                                  .arg(QFileInfo(setPage).fileName()));
}

void TSMain::proposeSetSlot()
{
    const int slot = m_set->slotOf(m_document->fileName());
    if (slot >= 0 && m_job->link().pageSelected().isEmpty() && !m_job->isRunning())
        m_job->choosePage(slot);
}

void TSMain::connectUploadJob()
{
    // Locked at once, before the link reports anything, so that no second
    // Start, port or page choice can slip in.
    connect(m_job, &UploadJob::running, this, &TSMain::setConnectionActive);
    connect(m_job, &UploadJob::finished, this, &TSMain::uploadFinished);
    connect(m_job, &UploadJob::logAppended, this, &TSMain::log);
    connect(m_job, &UploadJob::logCleared, m_logView, &QPlainTextEdit::clear);
    connect(m_job, &UploadJob::statusChanged, lbprogress, &QLabel::setText);
    connect(m_job, &UploadJob::progressChanged, m_uploadProgress, &QProgressBar::setValue);
    connect(m_job, &UploadJob::abortVisibleChanged, lbabort, &QWidget::setVisible);
    connect(m_job, &UploadJob::progressVisibleChanged, m_uploadProgress, &QProgressBar::setVisible);
    connect(m_job, &UploadJob::firmwareNoticeShown, lbnewfirmware, &QLabel::show);
    // The link words its warning in English, for the command line; shown here
    // in the window's language.
    connect(m_job, &UploadJob::pageMissing, this, [this](const QString& warning) {
        m_messages.warning(QCoreApplication::translate("DeviceLink", qUtf8Printable(warning)));
    });
    connect(m_job, &UploadJob::pageStarted, this, &TSMain::showPageBeingWritten);
    connect(m_job, &UploadJob::targetChanged, this, &TSMain::showUploadTarget);
}

void TSMain::uploadFinished()
{
    // A search may have found the port and checked it.
    const QList<QAction*> items = FComPopup->actions();
    if (m_job->link().comChecked() >= 0)
        items.at(m_job->link().comChecked())->setChecked(true);
    for (const QString& line : std::exchange(m_heldLogLines, {}))
        log(line);
    showUploadTarget();
    emit uploadEnded();
}

void TSMain::showPageBeingWritten(const PageUpload& page, int ordinal, int count)
{
    if (count < 2)
        return;
    imgupload->setPixmap(QPixmap::fromImage(pictureOfStream(page.stream)));
    lbuploadname->setText(tr("%1 \u2192 slot %2 (%3 of %4)")
                              .arg(page.source)
                              .arg(page.slot + 1)
                              .arg(ordinal)
                              .arg(count));
    lbuploadname->setToolTip(QDir::toNativeSeparators(page.path));
}

void TSMain::lbabortClick()
{
    UploadJob::abort();
}

bool TSMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lbversion && event->type() == QEvent::MouseButtonRelease)
        showAbout();
    return QWidget::eventFilter(watched, event);
}

void TSMain::showHelp()
{
    if (!m_help) {
        // The magnifier's zoom keys are in the list too.
        magnifier();
        m_help =
            new HelpWindow(keysOf({this, m_editor->pageMenu(), m_editor->itemMenu()}), Ini, this);
        connect(m_help, &HelpWindow::aboutRequested, this, &TSMain::showAbout);
    }
    m_help->showBeside(this);
}

void TSMain::showAbout()
{
    AboutBox about({VERSION, HomeDir, QFileInfo(Ini.path()).absolutePath(),
                    startupCheckText(startupCheck(Ini))},
                   this);
    about.exec();
}

void TSMain::setFirmware(const QString& firmware)
{
    m_job->setFirmware(firmware);
}

void TSMain::checkVersions()
{
    if (m_versionsCheckDue.isEmpty() || m_versionCheck)
        return;
    const QString versionsFile = std::exchange(m_versionsCheckDue, QString());
    // An upload started while the download runs compares with the last known firmware.
    setFirmware(readVersionsFile(versionsFile).VyxFirmware);
    m_versionCheck = new VersionCheck(Ini.versionsHost(), versionsFile, this);
    connect(m_versionCheck, &VersionCheck::progressChanged, this, &TSMain::showVersionsProgress);
    connect(m_versionCheck, &VersionCheck::finished, this, &TSMain::versionsCheckEnded);
    m_versionCheck->start();
}

bool TSMain::versionsCheckRunning() const
{
    return !m_versionsCheckDue.isEmpty() || (m_versionCheck && m_versionCheck->isRunning());
}

void TSMain::showVersionsProgress(const QString& caption)
{
    // The label belongs to an upload while one runs.
    if (!uploadRunning())
        lbprogress->setText(caption);
}

void TSMain::versionsCheckEnded(bool, const QStringList& logLines, const QString& firmware)
{
    if (m_job->isRunning())
        m_heldLogLines << logLines;
    else
        for (const QString& line : logLines)
            log(line);
    setFirmware(firmware);
    emit versionsChecked();
}

void TSMain::saveLogToFile()
{
    const std::optional<QString> fileName = m_dialogs.saveLog(PgDir);
    if (!fileName)
        return;
    QString text = m_logView->toPlainText();
#ifdef Q_OS_WIN
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
#endif
    QString error;
    if (!replaceFile(*fileName, text.toUtf8(), &error))
        m_messages.error(writeFailureText(*fileName, error));
}

} // namespace vyx
