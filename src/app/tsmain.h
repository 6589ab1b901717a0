// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/uploadjob.h"
#include "model/page.h"
#include "shell/folders.h"
#include "shell/instrumentrecords.h"
#include "shell/settings.h"

#include <QByteArray>
#include <QWidget>
#include <functional>
#include <memory>

class QActionGroup;
class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QThread;

namespace vyx {

class Document;
class FileDialogs;
class HelpWindow;
class LayoutWatch;
class ItemsWindow;
class Magnifier;
class Messages;
class PageCanvas;
class PageEditor;
class PagesWindow;
class Palette;
class PropertyControls;
class PanelButton;
class RadioGroup;
class SetDocument;
class VersionCheck;

// The questions before unsaved changes would be lost, in the language shown.
QString openConfirmation();
QString clearConfirmation();
// "The page is empty. Write an empty page into slot N?"
QString emptyPageQuestion(int slotNumber);

// The designer's one window: page designer and page uploader tabs, the palette,
// the page's document, the settings file and the program's folders.
// Messages and file dialogs come from outside, so tests can answer them. The
// uploader tab shows what the upload job reports.
class TSMain : public QWidget
{
    Q_OBJECT
public:
    using DocumentsLocator = std::function<std::optional<QString>()>;

    static constexpr int CLIENT_WIDTH = 898;
    static constexpr int CLIENT_HEIGHT = 473;

    TSMain(Messages& messages, FileDialogs& dialogs, Settings settings = Settings(),
           DocumentsLocator documents = GetMyDocuments, QWidget* parent = nullptr);
    ~TSMain() override;

    Page& page();
    bool Modified() const;
    const QByteArray& pageStream() const;
    QString comPort() const { return m_job->link().comPort(); }
    QString pageSelected() const { return m_job->link().pageSelected(); }
    UploadJob& uploadJob() const { return *m_job; }
    QString homeDir() const { return HomeDir; }
    QString pgDir() const { return PgDir; }
    bool canClose() const { return StClose; }
    bool canChangeTab() const { return CanChange; }
    Palette* samplePalette() const { return m_palette; }
    PageEditor* editor() const { return m_editor; }
    // The tool windows are made when first opened or asked for: a start that
    // needs none of them does not pay for them.
    Magnifier* magnifier();
    PagesWindow* pagesWindow();
    ItemsWindow* itemsWindow();
    // Made when first asked for.
    HelpWindow* helpWindow() const { return m_help; }

    // The guide and the key list (F1), and the About box (from the help and the
    // version label).
    void showHelp();
    void showAbout();
    Document* document() const { return m_document; }
    SetDocument* setDocument() const { return m_set; }

    // While a device connection runs the window cannot close, the tabs cannot
    // switch and no second device operation can start.
    void setConnectionActive(bool active);

    // Loads a page file as "Open" does after its confirmation and dialog.
    void loadPageFile(const QString& path);
    // Opens a page file as "Open" does, with its confirmation but no dialog: a
    // recent file, a dropped file.
    void openWithoutDialog(const QString& path);

    // Appends a line to the uploader log.
    void log(const QString& line);
    // Newest known instrument firmware, for the notice after identification.
    void setFirmware(const QString& firmware);
    bool uploadRunning() const { return m_job->isRunning(); }
    bool versionsCheckRunning() const;

    void ClearPage();

signals:
    // An upload started with "Start" has ended and the window is unlocked.
    void uploadEnded();
    // The versions check of the start has ended and logged its lines.
    void versionsChecked();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    bool FormClose();
    // One question for all that is unsaved, the page and the set: Save,
    // Discard or Cancel. True when the window may close.
    bool saveBeforeClosing();
    // A switch while CanChange is false is undone at once.
    void onTabChanged(int index);

    void pnopenClick();
    // True when the page was saved into a page file.
    bool pnsaveClick();
    void pnclearClick();
    // Ctrl+S: the page's own file without a dialog, else Save's dialog. True
    // when the page is saved.
    bool saveToCurrentFile();
    // The title, the uploader's picture and labels: what the page is and where it goes.
    void showDocument();
    void showUploadTarget();
    void showRecentFiles(QMenu* menu);

    void FillComs();
    void showComDevices();
    void pncomClick();
    void HandlePmComItem(QAction* item);
    void pnpageClick();
    void HandlePmPageItem(QAction* item);
    void pnupdateClick();
    // Start into a slot whose page in the set is another file asks first.
    bool mayWriteOverTheSet();
    // The page open belongs to the set: its slot, when none is chosen yet.
    void proposeSetSlot();
    void lbabortClick();
    // What the upload job reports, shown on the uploader tab.
    void connectUploadJob();
    void uploadFinished();
    // The page being written and where, while a set upload runs.
    void showPageBeingWritten(const PageUpload& page, int ordinal, int count);
    void saveLogToFile();

    // The versions file: checked at start, once the window is on screen.
    void checkVersions();
    void showVersionsProgress(const QString& caption);
    void versionsCheckEnded(bool downloaded, const QStringList& logLines, const QString& firmware);

    void buildWindow();
    void buildDesignerTab();
    void buildPropertyPanel();
    void buildUploaderTab();
    void buildEditor();
    void buildRecentFilesMenu();
    void addToolWindowActions(QMenu* pageMenu);
    // The overlap outlines of both views and the count of findings under the page.
    void buildLayoutWarnings();
    void buildShortcuts();
    void onDesignerTab(const std::function<void()>& command);

    Messages& m_messages;
    FileDialogs& m_dialogs;
    Settings Ini;
    DocumentsLocator m_documents;
    // The page, its stream and its history.
    Document* m_document = nullptr;
    SetDocument* m_set = nullptr;
    bool m_shown = false;
    int m_shownTab = 0;

    // Program state, named as the rest of the program knows it.
    UploadJob* m_job = nullptr;
    // Lines of the versions check that ended while an upload ran: they wait
    // for its end, so that they never stand inside its log.
    QStringList m_heldLogLines;
    VersionCheck* m_versionCheck = nullptr;
    // Set when shown; the check starts after the first paint.
    QString m_versionsCheckDue;
    QString HomeDir;
    QString PgDir;
    bool StClose = true;
    bool CanChange = true;

    // Left pane.
    QLabel* m_brandStrip = nullptr;
    QLabel* lbnewfirmware = nullptr;
    QLabel* m_productLogo = nullptr;
    QLabel* lbversion = nullptr;
    QTabWidget* m_tabs = nullptr;
    QWidget* tabpage = nullptr;
    QWidget* tabcon = nullptr;
    Palette* m_palette = nullptr;
    std::unique_ptr<PropertyControls> m_panel;
    PageEditor* m_editor = nullptr;
    LayoutWatch* m_layoutWatch = nullptr;
    Magnifier* m_magnifier = nullptr;
    PagesWindow* m_pages = nullptr;
    InstrumentRecords m_records;
    ItemsWindow* m_itemsWindow = nullptr;
    HelpWindow* m_help = nullptr;
    bool m_connectionActive = false;

    // "Page designer" tab.
    PageCanvas* VyxPage = nullptr;
    QLabel* lbxpos = nullptr;
    QLabel* lbypos = nullptr;
    QLabel* lbname = nullptr;
    QSpinBox* SEXPos = nullptr;
    QSpinBox* SEYPos = nullptr;
    QSpinBox* SEwdt = nullptr;
    QSpinBox* SEhgt = nullptr;
    QLabel* LBXFixed = nullptr;
    QLabel* LBYFixed = nullptr;
    QLabel* LBWFixed = nullptr;
    QLabel* LBHFixed = nullptr;
    QCheckBox* chkreverse = nullptr;
    RadioGroup* rgborder = nullptr;
    RadioGroup* rglabel = nullptr;
    RadioGroup* rgsize = nullptr;
    PanelButton* pnopen = nullptr;
    PanelButton* pnsave = nullptr;
    PanelButton* pnclear = nullptr;

    // "Page uploader" tab: what Start sends, then where.
    QLabel* imgupload = nullptr;
    QLabel* lbuploadname = nullptr;
    PanelButton* pncom = nullptr;
    PanelButton* pnpage = nullptr;
    PanelButton* pnupdate = nullptr;
    QPlainTextEdit* m_logView = nullptr;
    QLabel* lbprogress = nullptr;
    QProgressBar* m_uploadProgress = nullptr;
    QPushButton* lbabort = nullptr;

    QMenu* FComPopup = nullptr;
    QActionGroup* m_comChoice = nullptr;
    QMenu* FPagePopup = nullptr;
    QActionGroup* m_pageChoice = nullptr;
    QMenu* m_logMenu = nullptr;
};

} // namespace vyx
