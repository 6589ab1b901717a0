// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorfixture.h"
#include "render/itemfactory.h"
#include "render/pagepreview.h"
#include "views/magnifier.h"

#include <QAction>
#include <QMenu>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QWindow>

using namespace vyx;
using namespace vyx::test;

// Holds the magnifier to the page view: a gesture given in page coordinates must leave an item in
// the same state in either view, and the magnified picture must equal the exported page scaled up.
// Both views work on one document, so they share its items, selection and undo history.
// openMagnifier shows the window, and useView then sends the fixture's later mouse input to the
// magnifier's canvas until useView(nullptr) returns it to the page. Images are compared in one
// pixel format after the known overlays are turned off or taken out.
class TestMagnifier : public QObject
{
    Q_OBJECT
private slots:
    void moveIsTheSameAsOnThePage_data();
    void moveIsTheSameAsOnThePage();
    void resizeIsTheSameAsOnThePage_data();
    void resizeIsTheSameAsOnThePage();
    void dropLandsAtTheDevicePixel_data();
    void dropLandsAtTheDevicePixel();
    void historyIsShared();
    void showsTheExportedPagePixelForPixel();
    void selectionOverlayInBothViews();
    void gridFromFourUp_data();
    void gridFromFourUp();
    void zoomControls();
    void rememberedInTheSettingsFile();
    void openedAndClosedByKeyAndPageMenu();
};

namespace {

// Toggles without asking whether the window is open, so call it while the magnifier is hidden.
// Gives null when the window is not exposed in time.
Magnifier* openMagnifier(EditorFixture& f, int zoom)
{
    Magnifier* magnifier = f.window->magnifier();
    magnifier->toggle(f.window.get());
    if (!QTest::qWaitForWindowExposed(magnifier))
        return nullptr;
    magnifier->setZoom(zoom);
    return magnifier;
}

// The same gesture on the page, then undone and again in the magnifier.
template <typename Gesture> void onBothViews(EditorFixture& f, int zoom, Gesture gesture)
{
    // No view has been chosen yet, so this first run goes to the page.
    gesture();
    Magnifier* magnifier = openMagnifier(f, zoom);
    QVERIFY(magnifier);
    // One undo must bring back the starting state for the second run, so a gesture may push just
    // one step.
    f.document().undoStack().undo();
    f.useView(magnifier->canvas());
    gesture();
}

// The window takes the keyboard, as a click on it would give it.
void focus(QWidget* window)
{
    // windowHandle() is null until the widget has a native window, so the window must have been
    // shown before. Activation arrives later through the window system, hence the waiting
    // comparison.
    window->windowHandle()->requestActivate();
    QTRY_COMPARE(QGuiApplication::focusWindow(), window->windowHandle());
}

// The fast transformation repeats each pixel as a block of zoom by zoom without blending, which is
// what allows exact comparison. The format is fixed because QImages of different formats compare
// unequal.
QImage scaled(const QImage& image, int zoom)
{
    return image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// Takes the real export path: the page is written as a bitmap, read back and cut to MAXX by MAXY.
// The image is in memory before the temporary directory goes. A failed save gives a null image.
QImage exportedPage(const Page& page)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.bmp"));
    QString error;
    if (!SaveToBmp(page, path, &error))
        return {};
    return QImage(path).copy(0, 0, MAXX, MAXY).convertToFormat(QImage::Format_RGB32);
}

// `view` with the overlap warnings' outline pixels put back as `page` has them;
// `outlined` counts them.
QImage withoutOverlapOutlines(QImage view, const QImage& page, int& outlined)
{
    // Converted first so that pixel() returns opaque colours that can match the outline colour
    // exactly.
    view = view.convertToFormat(QImage::Format_RGB32);
    // Covers the part the two images share; a difference in size is left for the caller's
    // comparison to find. Pixels of any other wrong colour are left too. The count is added to, so
    // the caller sets it to zero first.
    for (int y = 0; y < qMin(view.height(), page.height()); ++y) {
        for (int x = 0; x < qMin(view.width(), page.width()); ++x) {
            if (view.pixel(x, y) == PageCanvas::OVERLAP_COLOUR) {
                view.setPixel(x, y, page.pixel(x, y));
                ++outlined;
            }
        }
    }
    return view;
}

} // namespace

void TestMagnifier::moveIsTheSameAsOnThePage_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("delta");
    // From 60, 80 the first move ends at 77, 71. The other two aim for x -30 and for y 340 on a
    // page 320 high, so the handling of the page edges is compared as well.
    for (const int zoom : {3, 8}) {
        QTest::addRow("%dx inside", zoom) << zoom << QPoint(17, -9);
        QTest::addRow("%dx past the left edge", zoom) << zoom << QPoint(-90, 4);
        QTest::addRow("%dx past the bottom edge", zoom) << zoom << QPoint(3, 260);
    }
}

void TestMagnifier::moveIsTheSameAsOnThePage()
{
    QFETCH(int, zoom);
    QFETCH(QPoint, delta);
    EditorFixture f;
    QVERIFY(f.start());
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(60, 80));
    QVERIFY(field);
    QList<QPoint> ends;

    // Runs twice, so `ends` gets the page's result first and the magnifier's second. The press at
    // 65, 85 is five pixels inside the item in both runs.
    onBothViews(f, zoom, [&] {
        f.dragMouse(QPoint(65, 85), QPoint(65, 85) + delta);
        ends << field->pos();
    });

    // A failed check inside onBothViews returns from that helper alone, so the count is checked
    // before the second entry is read.
    QCOMPARE(ends.size(), 2);
    QCOMPARE(ends[1], ends[0]);
    QCOMPARE(f.spin("SEXPos")->value(), ends[1].x());
    QCOMPARE(f.document().undoStack().undoText(), QStringLiteral("Move Variometer"));
}

void TestMagnifier::resizeIsTheSameAsOnThePage_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("id");
    QTest::addColumn<QPoint>("delta");
    for (const int zoom : {3, 8}) {
        // The map is widened and flattened at once; the thermal assist is pulled far beyond its
        // largest size, so the limit must also act alike in both views.
        QTest::addRow("map at %dx", zoom) << zoom << int(DIS_MAPPA) << QPoint(31, -20);
        QTest::addRow("thermal assist at %dx", zoom)
            << zoom << int(DIS_THERMAL_ASSIST) << QPoint(200, 5);
    }
}

void TestMagnifier::resizeIsTheSameAsOnThePage()
{
    QFETCH(int, zoom);
    QFETCH(int, id);
    QFETCH(QPoint, delta);
    EditorFixture f;
    QVERIFY(f.start());
    const TInstrugraph& row = INSTRUGRAPH[std::size_t(findInstrugraph(id, 0))];
    // Put straight on the page, without an undo step, so the resize is the one step that
    // onBothViews has to undo.
    PageItem* item = f.page().addItem(
        makeGraphicItem(findInstrugraph(id, 0), QSize(row.DEFW, row.DEFH), QPoint(40, 60)));
    // Selects the item five pixels in from its top left, well away from the corner that is dragged
    // next.
    f.click(QPoint(45, 65));
    // Taken once and used for both runs: the undo between them puts the corner back here.
    const QPoint corner = item->rect().bottomRight();
    QList<QSize> sizes;

    onBothViews(f, zoom, [&] {
        f.dragMouse(corner, corner + delta);
        sizes << item->picture.size();
    });

    QCOMPARE(sizes.size(), 2);
    // Without this, two gestures that both did nothing would pass as equal.
    QVERIFY(sizes[0] != QSize(row.DEFW, row.DEFH));
    QCOMPARE(sizes[1], sizes[0]);
}

void TestMagnifier::dropLandsAtTheDevicePixel_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("3x") << 3;
    QTest::newRow("8x") << 8;
}

void TestMagnifier::dropLandsAtTheDevicePixel()
{
    QFETCH(int, zoom);
    EditorFixture f;
    QVERIFY(f.start());
    Magnifier* magnifier = openMagnifier(f, zoom);
    QVERIFY(magnifier);
    f.useView(magnifier->canvas());

    PageItem* item = f.drop(QStringLiteral("img23"), QPoint(7, 3), QPoint(101, 57));

    QVERIFY(item);
    // The sample is held at 7, 3 and let go at 101, 57, so its top left lands at 101 - 7 = 94 and
    // 57 - 3 = 54. The result is the same at 3x and 8x.
    QCOMPARE(item->pos(), QPoint(94, 54));
    QCOMPARE(f.cursorLabels(), QPoint(94, 54));
    QCOMPARE(f.labelText("lbname"), QStringLiteral("VF01 \u00b7 Variometer"));
}

void TestMagnifier::historyIsShared()
{
    EditorFixture f;
    QVERIFY(f.start());
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(60, 80));
    Magnifier* magnifier = openMagnifier(f, 5);
    QVERIFY(magnifier);

    // Moved in the magnifier, undone from the main window.
    f.useView(magnifier->canvas());
    f.dragMouse(QPoint(65, 85), QPoint(95, 85));
    QCOMPARE(field->pos(), QPoint(90, 80));
    // The shortcut must go to the window that has the keyboard, so the focus is moved before the
    // key, here and again for the magnifier below.
    focus(f.window.get());
    QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->pos(), QPoint(60, 80));

    // Moved on the page, undone and redone from the magnifier.
    f.useView(nullptr);
    f.dragMouse(QPoint(65, 85), QPoint(65, 125));
    QCOMPARE(field->pos(), QPoint(60, 120));
    focus(magnifier);
    QTest::keyClick(magnifier, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->pos(), QPoint(60, 80));
    QTest::keyClick(magnifier, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(field->pos(), QPoint(60, 120));
    // Arrow keys there too.
    magnifier->canvas()->setFocus();
    QTest::keyClick(magnifier->canvas(), Qt::Key_Left, Qt::ShiftModifier);
    // Shift makes the arrow step ten pixels: x goes from 60 to 50.
    QCOMPARE(field->pos(), QPoint(50, 120));
}

void TestMagnifier::showsTheExportedPagePixelForPixel()
{
    EditorFixture f;
    QVERIFY(f.start());
    Magnifier* magnifier = openMagnifier(f, 4);
    QVERIFY(magnifier);
    // Grid lines are not part of the export and would spoil the comparison from 4x up.
    magnifier->setGrid(false);
    f.useView(magnifier->canvas());
    QVERIFY(f.placeAt(QStringLiteral("gra150"), QPoint(10, 120)));
    QVERIFY(f.placeAt(QStringLiteral("img23"), QPoint(100, 20)));
    // Answers the prompt for the text dropped next. Held at 30, 2, it lands with its top left at
    // 160, 150, over the right part of the map.
    f.messages.inputAnswers = {QStringLiteral("Over")};
    // Held so that it lands partly over the map.
    QVERIFY(f.drop(QStringLiteral("txt100"), QPoint(30, 2), QPoint(190, 152)));
    // An edit in the magnifier shows on the page at once, and the other way round.
    f.dragMouse(QPoint(105, 25), QPoint(125, 30));
    f.useView(nullptr);
    // Takes the map down by ten pixels; it still reaches under the text, so the overlap outlines
    // remain to be found.
    f.dragMouse(QPoint(15, 125), QPoint(15, 135));

    // Without a selection the views add nothing to the page's own picture but
    // the outlines of the text and the map, which overlap.
    f.editor().Highlight(nullptr);
    const QImage page = exportedPage(f.page());
    QVERIFY(!page.isNull());
    int outlined = 0;
    const QImage magnified =
        withoutOverlapOutlines(magnifier->canvas()->grab().toImage(), scaled(page, 4), outlined);
    QCOMPARE(magnified, scaled(page, 4));
    // Shows that the outlines were really drawn, so the helper had something to take out.
    QVERIFY(outlined > 0);
    outlined = 0;
    // The page canvas has a border of FRAME pixels around the page, which is cut away here; the
    // magnifier's canvas is compared whole.
    const QImage onPage = withoutOverlapOutlines(
        f.canvas()->grab().toImage().copy(PageCanvas::FRAME, PageCanvas::FRAME, MAXX, MAXY), page,
        outlined);
    QCOMPARE(onPage, page);
    QVERIFY(outlined > 0);
}

void TestMagnifier::selectionOverlayInBothViews()
{
    EditorFixture f;
    QVERIFY(f.start());
    Magnifier* magnifier = openMagnifier(f, 4);
    QVERIFY(magnifier);
    PageItem* map = f.placeAt(QStringLiteral("gra150"), QPoint(10, 120));
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(100, 20));
    f.messages.inputAnswers = {QStringLiteral("Over")};
    PageItem* text = f.placeAt(QStringLiteral("txt200"), QPoint(90, 10));
    QVERIFY(map && field && text);
    // Reads one widget pixel. Half the zoom is taken off to get from the point fromPage gives to
    // the first pixel of the magnified block: 2 at zoom 4, and 0 at zoom 1 by integer division.
    // `offset` then counts widget pixels, not page pixels.
    const auto shown = [](PageCanvas* view, QPoint pagePoint, QPoint offset) {
        const QPoint at = view->fromPage(pagePoint) - QPoint(view->zoom() / 2, view->zoom() / 2);
        return view->grab().toImage().pixel(at + offset);
    };
    const QRgb colour = PageCanvas::SELECTION_COLOUR;

    // The field's outline shows over the text that covers its corner.
    f.editor().Highlight(field);
    // Guards the setup: the text, placed last at 90, 10, has to cover the point 99, 19 just
    // outside the field's corner.
    QVERIFY(text->rect().contains(field->pos() - QPoint(1, 1)));
    for (PageCanvas* view : {f.canvas(), magnifier->canvas()})
        QCOMPARE(shown(view, field->pos(), QPoint(-1, -1)), colour);
    // The map's corner grip, in both views.
    f.editor().Highlight(map);
    // At zoom 4 the offset is 2, inside the block of the corner pixel; at zoom 1 it is -1, one
    // pixel in from the corner.
    for (PageCanvas* view : {f.canvas(), magnifier->canvas()})
        QCOMPARE(shown(view, map->rect().bottomRight(), QPoint(view->zoom() - 2, view->zoom() - 2)),
                 colour);
    // The page's own picture, and so the export, has none of it.
    QVERIFY(exportedPage(f.page()).pixel(field->pos() - QPoint(1, 1)) != colour);
}

void TestMagnifier::gridFromFourUp_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<bool>("shown");
    QTest::newRow("3x, grid asked") << 3 << true << false;
    QTest::newRow("4x, grid") << 4 << true << true;
    QTest::newRow("8x, grid") << 8 << true << true;
    QTest::newRow("8x, grid off") << 8 << false << false;
}

void TestMagnifier::gridFromFourUp()
{
    QFETCH(int, zoom);
    QFETCH(bool, grid);
    QFETCH(bool, shown);
    EditorFixture f;
    QVERIFY(f.start());
    Magnifier* magnifier = openMagnifier(f, zoom);
    QVERIFY(magnifier);
    magnifier->setGrid(grid);

    const QImage magnified =
        magnifier->canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage plain = scaled(exportedPage(f.page()), zoom);
    // Checked first, since images of different sizes would also count as unequal below.
    QCOMPARE(magnified.size(), plain.size());
    // On a white page the grid is the only thing that is not white.
    QCOMPARE(magnified != plain, shown);
    if (shown) {
        // The first lines run at x = zoom and y = zoom, in one colour. At 4x that is pixels 4, 1
        // and 1, 4, while 1, 1 and 5, 5 inside the blocks stay white.
        QCOMPARE(magnified.pixel(zoom, 1), magnified.pixel(1, zoom));
        QVERIFY(magnified.pixel(zoom, 1) != qRgb(255, 255, 255));
        QCOMPARE(magnified.pixel(1, 1), qRgb(255, 255, 255));
        QCOMPARE(magnified.pixel(zoom + 1, zoom + 1), qRgb(255, 255, 255));
    }
}

void TestMagnifier::zoomControls()
{
    EditorFixture f;
    QVERIFY(f.start());
    Magnifier* magnifier = openMagnifier(f, 4);
    QVERIFY(magnifier);
    magnifier->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(magnifier));

    // One wheel notch is 120 units of angle, so `steps` is the number of notches, negative to zoom
    // out. A single event may carry several: two back take the zoom from 5 to 3.
    const auto wheel = [&](int steps, Qt::KeyboardModifiers modifiers) {
        PageCanvas* canvas = magnifier->canvas();
        const QPointF at = canvas->fromPage(QPoint(120, 160));
        QWheelEvent event(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &event);
    };
    wheel(1, Qt::ControlModifier);
    QCOMPARE(magnifier->zoom(), 5);
    wheel(-2, Qt::ControlModifier);
    QCOMPARE(magnifier->zoom(), 3);
    wheel(1, Qt::NoModifier);
    QCOMPARE(magnifier->zoom(), 3);
    // The second press changes nothing: from 3 the zoom falls to 2 and stops there. The nine steps
    // up stop at 8 in the same way.
    QTest::keyClick(magnifier, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(magnifier, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(magnifier->zoom(), 2);
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(magnifier, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(magnifier->zoom(), 8);
    QCOMPARE(magnifier->canvas()->size(), QSize(240 * 8, 320 * 8));
    QCOMPARE(magnifier->findChild<QLabel*>(QStringLiteral("zoomLabel"))->text(),
             QStringLiteral("8\u00d7"));

    // The largest whole zoom at which the page fits the window.
    magnifier->resize(900, 1100);
    QTRY_COMPARE(magnifier->size(), QSize(900, 1100));
    QTest::keyClick(magnifier, Qt::Key_0, Qt::ControlModifier);
    // The room without scroll bars, so bars that are showing at the present zoom do not make the
    // result smaller. Integer division then gives the whole zoom for each direction, and the
    // smaller one fits both.
    const QSize room = magnifier->findChild<QScrollArea*>()->maximumViewportSize();
    QCOMPARE(magnifier->zoom(), qMin(room.width() / 240, room.height() / 320));
    QVERIFY(magnifier->zoom() >= 3);
}

void TestMagnifier::rememberedInTheSettingsFile()
{
    EditorFixture f;
    QVERIFY(f.start());
    Magnifier* magnifier = openMagnifier(f, 6);
    QVERIFY(magnifier);
    magnifier->setGrid(false);
    magnifier->resize(430, 510);
    magnifier->hide();
    // Ends the first run. The fixture then starts a second window on the same settings, and the
    // magnifier has to be fetched anew from it.
    f.window.reset();

    QVERIFY(f.start());
    magnifier = f.window->magnifier();
    // Zoom and grid are back before the window is shown; its size is checked once it is exposed.
    QCOMPARE(magnifier->zoom(), 6);
    QVERIFY(!magnifier->grid());
    magnifier->toggle(f.window.get());
    QVERIFY(QTest::qWaitForWindowExposed(magnifier));
    QCOMPARE(magnifier->size(), QSize(430, 510));
}

void TestMagnifier::openedAndClosedByKeyAndPageMenu()
{
    EditorFixture f;
    QVERIFY(f.start());
    QVERIFY(f.activate());
    Magnifier* magnifier = f.window->magnifier();

    QTest::keyClick(f.window.get(), Qt::Key_M, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowExposed(magnifier));
    // Beside the main window, not over it.
    QVERIFY(magnifier->frameGeometry().left() > f.window->frameGeometry().left());

    // The page is empty at this point, so the menu is the page's, not an item's.
    QMenu* menu = f.editor().contextMenuAt(QPoint(200, 300));
    QAction* entry = menu->findChild<QAction*>(QStringLiteral("magnifierAction"));
    QVERIFY(entry);
    QVERIFY(menu->actions().contains(entry));
    entry->trigger();
    QVERIFY(!magnifier->isVisible());
    entry->trigger();
    QVERIFY(magnifier->isVisible());
}

QTEST_MAIN(TestMagnifier)
#include "test_magnifier.moc"
