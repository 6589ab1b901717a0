// SPDX-License-Identifier: GPL-3.0-or-later
// Building the window's controls at their places; the handlers are in tsmain.cpp.
#include "app/brandart.h"
#include "app/panelbutton.h"
#include "app/startuptrace.h"
#include "app/tsmain.h"
#include "app/windowfont.h"
#include "editor/layoutwatch.h"
#include "editor/pageeditor.h"
#include "render/contrast.h"
#include "views/itemswindow.h"
#include "views/layoutwarnings.h"
#include "views/magnifier.h"
#include "views/pagecanvas.h"
#include "views/pageswindow.h"
#include "views/palette.h"
#include "views/propertycontrols.h"
#include "views/radiogroup.h"
#include "views/toolstrip.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <future>
#include <utility>

namespace vyx {

namespace {

// Builds the main window's controls at fixed pixel positions, joins them to their handlers and
// creates the tool windows on demand. buildWindow runs the builders in a fixed order: the two tabs
// make the widgets, the palette follows, buildEditor ties page, palette and property controls
// together, and the shortcuts and tool strips come last because they draw on the editor's actions.
// The strip and the logo are drawn on another thread meanwhile and collected at the end. Palette
// gestures and the designer's keys pass through onDesignerTab, which runs them while the designer
// tab is shown. m_document must be set beforehand, since buildEditor dereferences it.
const QKeySequence MAGNIFIER_KEYS(Qt::CTRL | Qt::Key_M);
const QKeySequence PAGES_KEYS(Qt::CTRL | Qt::Key_P);
const QKeySequence ITEMS_KEYS(Qt::CTRL | Qt::Key_I);

// The width is measured from the caption and font at this moment. A caller that changes either
// later must measure again, as for lbnewfirmware, or set a fixed width, as for lbxpos, or the new
// text is cut off.
QLabel* label(const QString& name, const QString& caption, QWidget* parent, QPoint at)
{
    auto* control = new QLabel(caption, parent);
    control->setObjectName(name);
    control->move(at);
    control->adjustSize();
    // As high as a line of text, also when made empty for a text shown later
    // (an empty label is a pixel lower).
    const int line =
        control->fontMetrics()
            .boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, 0), Qt::TextSingleLine, QStringLiteral("X"))
            .height();
    control->resize(control->width(), qMax(control->height(), line));
    return control;
}

// A colour through the palette rather than a style sheet: the first style sheet
// costs the start a style of its own.
void setTextColour(QWidget* widget, const QColor& colour)
{
    // Works on a copy with one role changed, so the widget keeps its other colours. A label's text
    // and the lines of a plain QFrame both take WindowText.
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, colour);
    widget->setPalette(colours);
}

// Between the text colour and the ground: 0 is the text's own colour, 1 the ground's.
void setTextTowardsGround(QWidget* widget, double amount)
{
    // The start is the widget's present text colour, so a second call on the same widget fades it
    // further: the steps add up instead of replacing each other.
    const QPalette& colours = widget->palette();
    setTextColour(widget, mixed(colours.color(QPalette::WindowText),
                                colours.color(QPalette::Window), amount));
}

void useBaseColours(QWidget* widget)
{
    // A plain child widget does not paint its own ground, so without the automatic fill the new
    // palette would change the text and leave the background as the parent drew it.
    widget->setAutoFillBackground(true);
    widget->setPalette(onBase(widget->palette()));
}

// The parent may be null and the geometry empty, as for the two tab pages: QTabWidget takes
// ownership of them and sets their size.
QWidget* whitePane(QWidget* parent, const QRect& geometry)
{
    auto* pane = new QWidget(parent);
    pane->setGeometry(geometry);
    useBaseColours(pane);
    return pane;
}

// One row of the property panel. The label sits 3 pixels lower than the 21 pixel high field so
// that their texts line up: y = 24 puts the field at 24 and its label at 27. The label's object
// name is the field's name with "Label" added.
QSpinBox* spinEdit(const QString& name, const QString& caption, QWidget* parent, int y, int minimum,
                   int maximum)
{
    QLabel* named = label(name + QStringLiteral("Label"), caption, parent, {250, y + 3});
    auto* spin = new QSpinBox(parent);
    // A screen reader names the field by its label.
    named->setBuddy(spin);
    spin->setObjectName(name);
    spin->setRange(minimum, maximum);
    spin->setGeometry(309, y, 56, 21);
    spin->setEnabled(false);
    return spin;
}

PanelButton* panelButton(const QString& name, const QString& caption, QWidget* parent,
                         const QRect& geometry)
{
    auto* button = new PanelButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

} // namespace

// The members say what they hold; the object names stay the controls' own
// names, by which the tests find them.
void TSMain::buildWindow()
{
    setObjectName(QStringLiteral("SMain"));
    // A page file dropped from a file manager opens as with "Open".
    setAcceptDrops(true);
    // Single border, system menu and minimise only: the layout is fixed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The panes fill this size up to a one pixel edge. Across, the left pane covers 1 to 636 and
    // the palette 637 to 896 of 898 pixels; down, both cover 1 to 471 of 473. A change to one
    // width has to be carried through the others.
    setFixedSize(CLIENT_WIDTH, CLIENT_HEIGHT);
    // The font comes before the controls, because they inherit it from their parents and label()
    // measures its text as soon as it is made.
    setFont(windowFont());
    useBaseColours(this);
    markStartup("window fonts");
    // The strip and the logo take about as long to draw as the controls take
    // to build: they are drawn beside them, once the window's font is known.
    auto artwork = std::async(std::launch::async, [colours = palette()] {
        // The worker uses its own copy of the palette, taken after useBaseColours, and so touches
        // no widget. It returns images because pixmaps are to be made on the GUI thread.
        return std::pair(decorativeStrip(), productLogo(colours));
    });

    QWidget* left = whitePane(this, {1, 1, 636, 471});
    m_brandStrip = new QLabel(left);
    m_brandStrip->setObjectName(QStringLiteral("Image1"));
    m_brandStrip->setGeometry(0, 0, 190, 470);

    // Made after m_brandStrip, so it is stacked above that sibling; white text needs the strip's
    // picture behind it.
    lbnewfirmware =
        label(QStringLiteral("lbnewfirmware"), tr("New Vyx firmware available!"), left, {19, 10});
    QFont bold = lbnewfirmware->font();
    bold.setBold(true);
    lbnewfirmware->setFont(bold);
    setTextColour(lbnewfirmware, Qt::white);
    // Bold text is wider than the regular text label() measured, so the size is taken again.
    lbnewfirmware->adjustSize();
    lbnewfirmware->hide();

    // The header and the tabs share the space right of the strip: 190 + 446 = 636 is the left
    // pane's width, and 48 + 423 = 471 is its height.
    QWidget* header = whitePane(left, {190, 0, 446, 48});
    m_productLogo = new QLabel(header);
    m_productLogo->setObjectName(QStringLiteral("Image2"));
    m_productLogo->setGeometry(0, 0, 446, 48);
    lbversion = label(QStringLiteral("lbversion"), tr("Ver.:"), header, {200, 32});
    setTextTowardsGround(lbversion, 0.3);
    lbversion->setToolTip(tr("About VyxPages"));
    lbversion->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the window receives the label's events in eventFilter.
    lbversion->installEventFilter(this);

    m_tabs = new QTabWidget(left);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    m_tabs->setGeometry(190, 48, 446, 423);
    // The page has no parent until addTab. Its controls are built after that, so they inherit the
    // window's font and are measured in it.
    tabpage = whitePane(nullptr, {});
    tabpage->setObjectName(QStringLiteral("tabpage"));
    tabcon = whitePane(nullptr, {});
    tabcon->setObjectName(QStringLiteral("tabcon"));
    m_tabs->addTab(tabpage, tr("Page designer"));
    m_tabs->addTab(tabcon, tr("Page uploader"));
    m_tabs->setCurrentWidget(tabpage);
    // Connected after both pages are in and the first is chosen: adding the first tab already
    // changes the current index from -1 to 0, which would run onTabChanged on a half-built window.
    connect(m_tabs, &QTabWidget::currentChanged, this, &TSMain::onTabChanged);

    buildDesignerTab();
    buildUploaderTab();
    markStartup("tabs and their controls, with the first use of the window font");

    QWidget* palettePane = whitePane(this, {637, 1, 260, 471});
    m_palette = new Palette(palettePane);
    m_palette->setGeometry(0, 0, 260, 471);
    markStartup("palette");

    // The editor needs the property widgets, the canvas and the palette made above. The shortcuts
    // ask it for the redo keys, and the two strips below look up actions in its menus, so none of
    // these steps can move ahead of it.
    buildEditor();
    buildShortcuts();
    // The tool windows and the help, found without knowing a key.
    const auto tool = [this](const char* action, ToolStrip::Icon icon) {
        // The action is found by its object name, which the compiler cannot check: a renamed
        // action gives a null pointer here. The names are those set in addToolWindowActions and
        // buildEditor.
        return ToolStrip::Entry{m_editor->pageMenu()->findChild<QAction*>(QLatin1String(action)),
                                icon};
    };
    auto* tools = new ToolStrip({tool("pagesAction", ToolStrip::Icon::Pages),
                                 tool("itemsAction", ToolStrip::Icon::Items),
                                 tool("magnifierAction", ToolStrip::Icon::Magnifier),
                                 tool("helpAction", ToolStrip::Icon::Help)},
                                header);
    // Placed from the right edge with a 4 pixel margin: a strip 100 pixels wide would start at 446
    // - 100 - 4 = 342.
    tools->move(header->width() - tools->width() - 4, 4);
    // Aligning, in the designer tab's row above the panel: the panel itself has
    // no row to spare.
    const auto align = [this](const char* action, ToolStrip::Icon icon) {
        // As for the tool strip, the names must match the object names of the actions in the align
        // menu, or the lookup returns null.
        return ToolStrip::Entry{m_editor->alignMenu()->findChild<QAction*>(QLatin1String(action)),
                                icon};
    };
    auto* aligning =
        new ToolStrip({align("alignLeft", ToolStrip::Icon::AlignLeft),
                       align("alignHorizontalCentres", ToolStrip::Icon::AlignHorizontalCentres),
                       align("alignRight", ToolStrip::Icon::AlignRight),
                       align("alignTop", ToolStrip::Icon::AlignTop),
                       align("alignVerticalCentres", ToolStrip::Icon::AlignVerticalCentres),
                       align("alignBottom", ToolStrip::Icon::AlignBottom),
                       align("distributeHorizontally", ToolStrip::Icon::DistributeHorizontally),
                       align("distributeVertically", ToolStrip::Icon::DistributeVertically)},
                      m_tabs);
    aligning->setObjectName(QStringLiteral("alignStrip"));
    m_tabs->setCornerWidget(aligning, Qt::TopRightCorner);
    // QTabWidget shows a corner widget beside every tab, so it is hidden by hand on the
    // uploader's. The slot asks for the current widget instead of using the signal's index:
    // onTabChanged, connected earlier, runs first and may undo the switch. If it goes from 1 back
    // to 0, the outer signal still carries 1, yet the strip stays visible.
    connect(m_tabs, &QTabWidget::currentChanged, aligning,
            [this, aligning] { aligning->setVisible(m_tabs->currentWidget() == tabpage); });
    markStartup("editor and keys");

    // Blocks until both pictures are drawn, and rethrows here anything the worker threw. A
    // future's result can be taken once, so both images are unpacked from the one call.
    const auto [strip, logo] = artwork.get();
    m_brandStrip->setPixmap(QPixmap::fromImage(strip));
    m_productLogo->setPixmap(QPixmap::fromImage(logo));
    markStartup("waiting for the strip and the logo");
}

// The canvas fills the top left corner; the property column starts at x = 250 and the cursor line
// at y = 328, just past a page of 240 by 320 pixels.
void TSMain::buildDesignerTab()
{
    VyxPage = new PageCanvas(page(), tabpage);
    VyxPage->move(0, 0);

    label(QStringLiteral("Label15"), tr("Cursor position:"), tabpage, {0, 328});
    label(QStringLiteral("Label21"), tr("X:"), tabpage, {88, 328});
    lbxpos = label(QStringLiteral("lbxpos"), QStringLiteral("0"), tabpage, {102, 328});
    // The label was measured for "0" but has to hold a three-digit coordinate. A width of 28 ends
    // at 130, just before the "Y:" at 134.
    lbxpos->setFixedWidth(28);
    label(QStringLiteral("Label16"), tr("Y:"), tabpage, {134, 328});
    lbypos = label(QStringLiteral("lbypos"), QStringLiteral("0"), tabpage, {148, 328});
    lbypos->setFixedWidth(28);

    buildPropertyPanel();

    pnopen = panelButton(QStringLiteral("pnopen"), tr("Open"), tabpage, {251, 272, 177, 21});
    pnsave = panelButton(QStringLiteral("pnsave"), tr("Save"), tabpage, {251, 296, 177, 21});
    pnclear = panelButton(QStringLiteral("pnclear"), tr("Clear"), tabpage, {251, 328, 177, 21});
    pnclear->setToolTip(tr("Remove every item and start a new page"));
    // The key's name comes from QKeySequence in the platform's own spelling, but it is not tied to
    // the shortcut itself. A key changed in buildShortcuts must be changed in these tooltips too.
    pnopen->setToolTip(
        tr("Open a page file (%1)")
            .arg(QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText)));
    pnsave->setToolTip(
        tr("Save the page as a page file or a bitmap (%1); %2 saves to the page's "
           "own file")
            .arg(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S).toString(QKeySequence::NativeText),
                 QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText)));
    connect(pnopen, &PanelButton::clicked, this, &TSMain::pnopenClick);
    connect(pnsave, &PanelButton::clicked, this, &TSMain::pnsaveClick);
    connect(pnclear, &PanelButton::clicked, this, &TSMain::pnclearClick);

    auto* notice = new QLabel(
        tr("Drag an instrument or a text from the palette onto the page, or double-click it. "
           "Click an item to select it, drag it to move it and set its attributes above. Save "
           "the page as a page file to upload it to your Vyx on the \"Page uploader\" tab, or "
           "as a bitmap to share it."),
        tabpage);
    notice->setObjectName(QStringLiteral("Label9"));
    // The box has a fixed size, so the wrapped text, in whatever language it is shown, has to fit
    // 427 by 42 pixels; what runs over is cut off.
    notice->setGeometry(1, 352, 427, 42);
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notice->setFont(windowFont(9));
    setTextTowardsGround(notice, 0.3);
}

// Creates the controls in their idle state, with the input controls disabled, and connects
// nothing. buildEditor hands the widgets to PropertyControls, so each must exist before it runs.
void TSMain::buildPropertyPanel()
{
    label(QStringLiteral("Label17"), tr("Field name:"), tabpage, {250, 0});
    lbname = label(QStringLiteral("lbname"), QString(), tabpage, {320, 0});
    lbname->setFixedWidth(108);

    // The range covers the whole page because no item is known yet. The limit named in the tooltip
    // depends on the item: one 100 pixels wide can stand at 240 - 100 = 140 at most.
    SEXPos = spinEdit(QStringLiteral("SEXPos"), tr("Position X"), tabpage, 24, 0, MAXX);
    SEYPos = spinEdit(QStringLiteral("SEYPos"), tr("Position Y"), tabpage, 48, 0, MAXY);
    SEwdt = spinEdit(QStringLiteral("SEwdt"), tr("Width"), tabpage, 72, 120, 240);
    SEhgt = spinEdit(QStringLiteral("SEhgt"), tr("Height"), tabpage, 96, 120, 240);
    SEwdt->setValue(120);
    SEhgt->setValue(120);
    const QString typed = tr("Type a number and press Enter; Escape drops it. Both give the keys "
                             "back to the page.");
    SEXPos->setToolTip(tr("Left edge of the item in page pixels, from 0 to 240 "
                          "less its width. The arrow keys move it too (Shift: ten "
                          "pixels).\n") +
                       typed);
    SEYPos->setToolTip(tr("Top edge of the item in page pixels, from 0 to 320 "
                          "less its height. The arrow keys move it too (Shift: ten "
                          "pixels).\n") +
                       typed);
    SEwdt->setToolTip(tr("Width of the map or the thermal assist in pixels, within "
                         "its instrument's limits and the page.\n") +
                      typed);
    SEhgt->setToolTip(tr("Height of the map or the thermal assist in pixels, within "
                         "its instrument's limits and the page.\n") +
                      typed);
    // These labels start empty, so the width is set by hand. They stand 3 pixels right of the
    // field, which ends at 309 + 56 = 365, and reach to 428; the y offset is the one spinEdit
    // uses.
    const auto fixedLabel = [this](const QString& name, int y) {
        QLabel* fixed = label(name, QString(), tabpage, {368, y + 3});
        fixed->setFixedWidth(60);
        return fixed;
    };
    LBXFixed = fixedLabel(QStringLiteral("LBXFixed"), 24);
    LBYFixed = fixedLabel(QStringLiteral("LBYFixed"), 48);
    LBWFixed = fixedLabel(QStringLiteral("LBWFixed"), 72);
    LBHFixed = fixedLabel(QStringLiteral("LBHFixed"), 96);

    chkreverse = new QCheckBox(tr("Reverse color"), tabpage);
    chkreverse->setObjectName(QStringLiteral("chkreverse"));
    chkreverse->move(253, 120);
    chkreverse->adjustSize();
    chkreverse->setEnabled(false);
    chkreverse->setToolTip(tr("White on black instead of black on white"));

    // The second argument of tr() tells this "None" from the one in the label group, so a language
    // can use different words for them. The index follows the order of the captions: 2 is
    // "Rounded" here and "Top" below, so reordering them changes what an index means.
    rgborder = new RadioGroup(tr("Border"), {tr("None", "no border"), tr("Squared"), tr("Rounded")},
                              1, tabpage);
    rgborder->setObjectName(QStringLiteral("rgborder"));
    rgborder->setGeometry(250, 143, 89, 80);
    rgborder->setItemIndex(2);
    rgborder->setEnabled(false);
    rgborder->setToolTip(tr("The frame around a numeric field: none, squared or "
                            "rounded; without one the page shows a dotted outline "
                            "that the instrument does not draw"));

    rglabel =
        new RadioGroup(tr("Label"), {tr("None", "no caption"), tr("Left"), tr("Top")}, 1, tabpage);
    rglabel->setObjectName(QStringLiteral("rglabel"));
    rglabel->setGeometry(346, 143, 82, 78);
    rglabel->setItemIndex(2);
    rglabel->setEnabled(false);
    rglabel->setToolTip(tr("Where a numeric field shows its caption: nowhere, left or on top"));

    rgsize = new RadioGroup(tr("Size"), {tr("Normal"), tr("48 px"), tr("72 px")}, 3, tabpage);
    rgsize->setObjectName(QStringLiteral("rgsize"));
    rgsize->setGeometry(251, 223, 178, 40);
    rgsize->setItemIndex(0);
    rgsize->setEnabled(false);
    rgsize->setToolTip(tr("The height of a numeric field's digits: normal, 48 or "
                          "72 pixels, where the instrument offers them"));
}

void TSMain::buildUploaderTab()
{
    // What Start sends, as the designer shows it, beside where it goes.
    auto* frame = new QFrame(tabcon);
    frame->setObjectName(QStringLiteral("imguploadframe"));
    // Two pixels more each way than the page leave a one pixel outline around the picture, which
    // sits at (1, 1) in its full size without scaling.
    frame->setGeometry(8, 8, MAXX + 2, MAXY + 2);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    // A plain frame draws its lines in the text colour, so this greys the outline to halfway
    // between text and ground.
    setTextTowardsGround(frame, 0.5);
    imgupload = new QLabel(frame);
    imgupload->setObjectName(QStringLiteral("imgupload"));
    imgupload->setGeometry(1, 1, MAXX, MAXY);
    lbuploadname = label(QStringLiteral("lbuploadname"), QString(), tabcon, {8, 334});
    lbuploadname->setFixedWidth(MAXX + 2);

    pncom = panelButton(QStringLiteral("pncom"), tr("Set COM"), tabcon, {258, 8, 180, 21});
    pnpage = panelButton(QStringLiteral("pnpage"), tr("Set page"), tabcon, {258, 34, 180, 21});
    pnupdate = panelButton(QStringLiteral("pnupdate"), tr("Start"), tabcon, {258, 60, 180, 21});
    pncom->setToolTip(tr("Choose the port of the instrument: COM1 to COM100, or "
                         "Autosearch to try them all"));
    pnpage->setToolTip(tr("Choose the page slot to write, 1 to 12"));
    pnupdate->setToolTip(tr("Find the instrument and write the page open in the "
                            "designer into the chosen slot"));
    connect(pncom, &PanelButton::clicked, this, &TSMain::pncomClick);
    connect(pnpage, &PanelButton::clicked, this, &TSMain::pnpageClick);
    connect(pnupdate, &PanelButton::clicked, this, &TSMain::pnupdateClick);

    m_logView = new QPlainTextEdit(tabcon);
    m_logView->setObjectName(QStringLiteral("Memo1"));
    m_logView->setGeometry(258, 88, 180, 240);
    m_logView->setReadOnly(true);
    m_logView->setAccessibleName(tr("Uploader log"));
    // With the bar permanently there, the text width stays the same as the log grows, so lines
    // already wrapped do not wrap anew when it first overflows.
    m_logView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Replaces the text view's built-in menu with a signal, which the connection below answers
    // with the "Save log" menu.
    m_logView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_logMenu = new QMenu(m_logView);
    m_logMenu->setObjectName(QStringLiteral("PopupMenu2"));
    QAction* saveLog = m_logMenu->addAction(tr("Save log"));
    saveLog->setObjectName(QStringLiteral("MenuItem5"));
    connect(saveLog, &QAction::triggered, this, &TSMain::saveLogToFile);
    connect(m_logView, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { m_logMenu->popup(m_logView->mapToGlobal(at)); });

    lbprogress = new QLabel(tabcon);
    lbprogress->setObjectName(QStringLiteral("lbprogress"));
    lbprogress->setGeometry(8, 352, 430, 16);

    m_uploadProgress = new QProgressBar(tabcon);
    m_uploadProgress->setObjectName(QStringLiteral("ProgressBar1"));
    // The bar ends at 8 + 384 = 392, leaving 4 pixels before the Abort button, which ends at 438
    // like the log and the progress text.
    m_uploadProgress->setGeometry(8, 370, 384, 14);
    m_uploadProgress->setRange(0, 9326);
    m_uploadProgress->setValue(0);
    m_uploadProgress->setTextVisible(false);
    m_uploadProgress->setAccessibleName(tr("Upload progress"));
    m_uploadProgress->hide();

    // A button, shown only while a connection runs, so Escape reaches it then alone.
    lbabort = new QPushButton(tr("Abort"), tabcon);
    lbabort->setObjectName(QStringLiteral("lbabort"));
    lbabort->setGeometry(396, 364, 42, 22);
    // Set after the text on purpose: a later setText() on a button replaces its shortcut with the
    // one in the text, or clears it, so Escape would have to be set again.
    lbabort->setShortcut(Qt::Key_Escape);
    lbabort->setToolTip(tr("Click here to abort current operation (%1)")
                            .arg(QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText)));
    QPalette red = lbabort->palette();
    // The red is worked out against the button's own colour, so that it depends on the palette in
    // use and not on an assumed light ground.
    red.setColor(QPalette::ButtonText,
                 readableOn(QColor(0xc0, 0x00, 0x00), red.color(QPalette::Button)));
    lbabort->setPalette(red);
    lbabort->hide();
    connect(lbabort, &QPushButton::clicked, this, &TSMain::lbabortClick);
}

void TSMain::buildEditor()
{
    // The widgets are matched to the struct's members by position. Several neighbours have the
    // same type, so two swapped labels or spin boxes would still compile and show each other's
    // values.
    m_panel = std::make_unique<PropertyControls>(PropertyControls::Widgets{
        lbname, SEXPos, SEYPos, SEwdt, SEhgt, LBXFixed, LBYFixed, LBWFixed, LBHFixed, chkreverse,
        rgborder, rglabel, rgsize, lbxpos, lbypos});
    // The editor takes the panel in its constructor, while the panel learns of the editor and the
    // canvas through attach(). Each needs the other, hence the two steps.
    m_editor = new PageEditor(*m_document, *m_palette, m_messages, *m_panel, this);
    m_panel->attach(*m_editor, VyxPage);
    m_palette->watch(page());
    VyxPage->setEditor(m_editor);
    // The palette places nothing on a page that is not on screen. The keys go
    // to the page, so the arrow keys move the new item at once.
    connect(m_palette, &Palette::sampleDoubleClicked, this, [this](PaletteSample* sample) {
        onDesignerTab([this, sample] {
            m_editor->GenericOnDblClick(sample->identity());
            VyxPage->setFocus(Qt::OtherFocusReason);
        });
    });
    connect(m_palette, &Palette::sampleDragStarted, this,
            [this](PaletteSample* sample, QPoint hotSpot) {
                // The sample is held by pointer, which works because onDesignerTab runs the
                // command before it returns and does not store it.
                onDesignerTab([this, sample, hotSpot] { dragSample(*sample, hotSpot, *m_editor); });
            });

    buildLayoutWarnings();
    QMenu* pageMenu = m_editor->pageMenu();
    pageMenu->addSeparator();
    addToolWindowActions(pageMenu);
    QAction* help = pageMenu->addAction(tr("Help"));
    help->setObjectName(QStringLiteral("helpAction"));
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QAction::triggered, this, &TSMain::showHelp);
    buildRecentFilesMenu();
}

// Each entry gets two functions: one reads the member and may return null, the other goes through
// the accessor that creates the window. Opening the menu therefore creates no tool window;
// choosing an entry does.
void TSMain::addToolWindowActions(QMenu* pageMenu)
{
    // Checked while the window is shown; a window never made is not shown.
    const auto toolAction = [this, pageMenu](const QString& caption, const QString& name,
                                             const QKeySequence& keys, auto window, auto toggle) {
        QAction* action = pageMenu->addAction(caption);
        action->setObjectName(name);
        action->setCheckable(true);
        action->setShortcut(keys);
        // The check mark is worked out anew before the menu appears, since a window can also be
        // shown or hidden by its key, the tool strip or its own close button.
        connect(pageMenu, &QMenu::aboutToShow, action,
                [this, action, window] { action->setChecked(window() && window()->isVisible()); });
        connect(action, &QAction::triggered, this, toggle);
    };
    toolAction(
        tr("Magnifier"), QStringLiteral("magnifierAction"), MAGNIFIER_KEYS,
        [this] { return m_magnifier; }, [this] { magnifier()->toggle(this); });
    toolAction(
        tr("Pages"), QStringLiteral("pagesAction"), PAGES_KEYS, [this] { return m_pages; },
        [this] { pagesWindow()->toggle(this); });
    toolAction(
        tr("Items"), QStringLiteral("itemsAction"), ITEMS_KEYS, [this] { return m_itemsWindow; },
        [this] { itemsWindow()->toggle(this); });
}

// Creates the window on the first call and returns the same one afterwards. It needs m_editor and
// m_layoutWatch, so it must not be called before buildEditor has run. The main window is its
// parent and deletes it.
Magnifier* TSMain::magnifier()
{
    if (!m_magnifier) {
        m_magnifier = new Magnifier(*m_editor, Ini, this);
        m_magnifier->canvas()->setLayoutWatch(m_layoutWatch);
        // A connection may already be running when the window is first made. A change of state
        // cannot reach a window that does not exist yet, so the present state is applied here.
        m_magnifier->setEnabled(!m_connectionActive);
    }
    return m_magnifier;
}

PagesWindow* TSMain::pagesWindow()
{
    if (!m_pages) {
        m_pages = new PagesWindow(*m_set, *m_document, *m_job, m_messages, Ini, this);
        // A page chosen there opens through openWithoutDialog, and so with the same question about
        // unsaved changes as a recent or dropped file.
        connect(m_pages, &PagesWindow::openRequested, this, &TSMain::openWithoutDialog);
        // Only uploading is switched off during a connection, where the magnifier and the items
        // window are disabled as a whole because they edit the page.
        m_pages->setUploadEnabled(!m_connectionActive);
    }
    return m_pages;
}

ItemsWindow* TSMain::itemsWindow()
{
    if (!m_itemsWindow) {
        m_itemsWindow = new ItemsWindow(*m_editor, Ini, this);
        m_itemsWindow->setEnabled(!m_connectionActive);
    }
    return m_itemsWindow;
}

// One watch serves the canvas, the warnings button and, once made, the magnifier, so they share
// the same findings. The button takes the editor by reference, which is why buildEditor calls this
// after creating it. At x = 178 the button clears the Y value, which ends at 148 + 28 = 176.
void TSMain::buildLayoutWarnings()
{
    m_layoutWatch = new LayoutWatch(page(), this);
    VyxPage->setLayoutWatch(m_layoutWatch);
    auto* warnings = new LayoutWarningsButton(*m_layoutWatch, *m_editor, tabpage);
    warnings->setFont(windowFont(9));
    // Beside the cursor position, under the page.
    warnings->move(178, 326);
}

void TSMain::buildRecentFilesMenu()
{
    QMenu* recent = m_editor->pageMenu()->addMenu(tr("Recent files"));
    recent->setObjectName(QStringLiteral("recentFilesMenu"));
    // The submenu is filled each time it is about to open, so files opened or saved since the last
    // time need no update here.
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { showRecentFiles(recent); });
}

// Runs the command at once or drops it: nothing is queued for the return to the designer tab.
// Callers can therefore capture pointers that are valid just for the duration of the call.
void TSMain::onDesignerTab(const std::function<void()>& command)
{
    // The designer's commands wait while the uploader tab, which may hold a
    // running connection, is shown.
    if (m_tabs->currentWidget() == tabpage)
        command();
}

// anyTab makes a key that works on both tabs; shortcut wraps it so that the command runs on the
// designer tab alone. A key sequence must be registered once: with two active shortcuts on the
// same keys, Qt reports an ambiguous activation and activated is not emitted.
void TSMain::buildShortcuts()
{
    // The help lists each key with its What's This text.
    const auto anyTab = [this](const QKeySequence& keys, const QString& what,
                               std::function<void()> command) {
        auto* key = new QShortcut(keys, this);
        key->setWhatsThis(what);
        connect(key, &QShortcut::activated, this, command);
    };
    const auto shortcut = [this, anyTab](const QKeySequence& keys, const QString& what,
                                         std::function<void()> command) {
        // The command is captured by value because the shortcut outlives this function and its
        // local lambdas.
        anyTab(keys, what, [this, command] { onDesignerTab(command); });
    };
    shortcut(QKeySequence::Open, tr("Open a page file"), [this] { pnopenClick(); });
    // Saving changes nothing the uploader sends: it works on either tab.
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    save->setWhatsThis(tr("Save the page to its own file (the first time: as Save)"));
    connect(save, &QShortcut::activated, this, [this] { saveToCurrentFile(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
             tr("Save the page as a page file or a bitmap, in a new file"),
             [this] { pnsaveClick(); });
    // The page menu shows these keys beside the actions that name the step.
    shortcut(QKeySequence::Undo, tr("Undo the last edit"), [this] { m_editor->undo(); });
    // A standard key turned into a QKeySequence keeps just the platform's first binding. Redo
    // often has several, so each key of the editor's action gets its own shortcut: two keys in the
    // list make two shortcuts with the same help text.
    for (const QKeySequence& keys : m_editor->redoAction()->shortcuts())
        shortcut(keys, tr("Redo the edit last undone"), [this] { m_editor->redo(); });
    shortcut(QKeySequence::Copy, tr("Copy the selected item, to paste it on this page or another"),
             [this] { m_editor->copySelected(); });
    shortcut(QKeySequence::Paste, tr("Paste the copied item at the place it was copied from"),
             [this] { m_editor->paste(); });
    // The tool windows are windows of their own, on either tab as from the
    // tool strip; the two that edit the page lock while a connection runs.
    anyTab(MAGNIFIER_KEYS, tr("Show or hide the magnifier"), [this] { magnifier()->toggle(this); });
    anyTab(PAGES_KEYS,
           tr("Show or hide the Pages window: the page set and what the "
              "instrument holds"),
           [this] { pagesWindow()->toggle(this); });
    anyTab(ITEMS_KEYS, tr("Show or hide the items window: every item, top first"),
           [this] { itemsWindow()->toggle(this); });
    // Help works on either tab.
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    help->setWhatsThis(tr("Open this help"));
    connect(help, &QShortcut::activated, this, &TSMain::showHelp);
}

} // namespace vyx
