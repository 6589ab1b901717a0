// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/devicelink.h"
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
class VersionCheck;

extern const QString CLOSE_CONFIRMATION;
extern const QString OPEN_CONFIRMATION;
extern const QString CLEAR_CONFIRMATION;
// "The page is empty. Write an empty page into slot N?"
QString emptyPageQuestion(int slotNumber);

// The designer's one window: page designer and page uploader tabs, the palette,
// the page model it owns, the settings file and the program's folders.
// Messages and file dialogs come from outside, so tests can answer them. The
// uploader tab shows what its DeviceLink reports; an upload runs on a worker
// thread and reaches the widgets through queued calls, in order.
class TSMain : public QWidget, private LinkObserver
{
    Q_OBJECT
public:
    using DocumentsLocator = std::function<std::optional<QString>()>;

    static constexpr int CLIENT_WIDTH = 898;
    static constexpr int CLIENT_HEIGHT = 473;

    TSMain(Messages& messages, FileDialogs& dialogs, Settings settings = Settings(),
           DocumentsLocator documents = GetMyDocuments, QWidget* parent = nullptr);
    ~TSMain() override;

    Page& page() { return m_page; }
    bool Modified() const { return m_page.isModified(); }
    const QByteArray& pageStream() const { return PageStream; }
    QString comPort() const { return m_link->comPort(); }
    QString pageSelected() const { return m_link->pageSelected(); }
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
    bool uploadRunning() const { return m_uploadThread != nullptr; }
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
    void PageControl1Changing(QObject* sender, bool& allow);
    void PageControl1Change(int index);

    void pnopenClick();
    void pnsaveClick();
    void pnclearClick();
    // Ctrl+S: the page's own file without a dialog, else Save's dialog.
    void saveToCurrentFile();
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
    // "Upload all" and "Upload changed" of the Pages window, on the same worker
    // thread as Start, the log on the uploader tab.
    void uploadSet(const QList<PageUpload>& pages, UploadChoice choice);
    void lbabortClick();
    void uploadThreadFinished();
    void MenuItem5Click();

    // What the link reports, shown on the uploader tab (any thread).
    void onGuiThread(std::function<void()> work);
    void logAppended(const QString& line) override;
    void logCleared() override;
    void statusChanged(const QString& text) override;
    void progressChanged(int position) override;
    void abortVisibleChanged(bool visible) override;
    void progressVisibleChanged(bool visible) override;
    void firmwareNoticeShown() override;
    void pageMissing(const QString& warning) override;
    void slotProgress(int slotNumber, int bytes, int total) override;
    void recordChanged(const InstrumentRecord& record) override;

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
    Page m_page;
    Document* m_document = nullptr;
    bool m_shown = false;
    int m_shownTab = 0;

    // Program state, named as the rest of the program knows it.
    QByteArray PageStream;
    std::unique_ptr<DeviceLink> m_link;
    QThread* m_uploadThread = nullptr;
    VersionCheck* m_versionCheck = nullptr;
    // Set when shown; the check starts after the first paint.
    QString m_versionsCheckDue;
    QString HomeDir;
    QString PgDir;
    bool StClose = true;
    bool CanChange = true;

    // Left pane.
    QLabel* Image1 = nullptr;
    QLabel* lbnewfirmware = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* lbversion = nullptr;
    QTabWidget* PageControl1 = nullptr;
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
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* lbprogress = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* lbabort = nullptr;

    QMenu* FComPopup = nullptr;
    QActionGroup* m_comChoice = nullptr;
    QMenu* FPagePopup = nullptr;
    QActionGroup* m_pageChoice = nullptr;
    QMenu* PopupMenu2 = nullptr;
};

} // namespace vyx
