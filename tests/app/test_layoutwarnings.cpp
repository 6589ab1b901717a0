// SPDX-License-Identifier: GPL-3.0-or-later
// The designer's layout warnings: the count under the page, its list, and the
// overlap outlines of the page canvas and the magnifier.
#include "editor/pageeditor.h"
#include "model/definitions.h"
#include "model/items.h"
#include "model/pagefile.h"
#include "render/itemfactory.h"
#include "render/pagepreview.h"
#include "support/layoutcases.h"
#include "views/magnifier.h"
#include "views/pagecanvas.h"
#include "windowfixture.h"

#include <QMenu>
#include <QTimer>
#include <QToolButton>

using namespace vyx;
using vyx::test::addLayoutCaseRows;
using vyx::test::LayoutCase;
using vyx::test::layoutCase;
using vyx::test::WindowFixture;

namespace {

// layoutCase() looks a case up by this name, so the text has to match the shared case list
// exactly.
const QString SwappingCase = QStringLiteral("field over the thermal assist, order changes");

// Only 1 takes the singular: 1 gives "1 layout warning" and 3 gives "3 layout warnings".
QString countText(qsizetype findings)
{
    return findings == 1 ? QStringLiteral("1 layout warning")
                         : QStringLiteral("%1 layout warnings").arg(findings);
}

// Looks at the pixels one by one until one matches. Alpha is forced to opaque on both sides, so
// 0x00ff8000 and 0xffff8000 count as the same colour.
bool holdsColour(const QImage& picture, QRgb colour)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if ((pixels.pixel(x, y) | 0xff000000) == (colour | 0xff000000))
                return true;
        }
    }
    return false;
}

// The outline just outside an item's top-left corner in a view's own pixels.
QRgb outlineCornerOf(PageCanvas& canvas, const PageItem& item)
{
    const QImage shot = canvas.grab().toImage();
    // Goes up and left from the item's position by half the zoom and then by one more pixel. At
    // zoom 3 that is 1 + 1 = 2 pixels in each direction, as the half is cut to a whole number.
    const QPoint corner =
        canvas.fromPage(item.pos()) - QPoint(canvas.zoom() / 2, canvas.zoom() / 2) - QPoint(1, 1);
    // A grabbed picture is in device pixels while `corner` is in widget coordinates, so on a
    // screen with ratio 2 the point (10, 20) is read at (20, 40).
    return shot.pixel(corner * shot.devicePixelRatio()) | 0xff000000;
}

} // namespace

class TestLayoutWarnings : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again for each data row, so no case sees
    // the items, selection or undo steps of the one before.
    void init()
    {
        m_f = std::make_unique<WindowFixture>();
        QVERIFY(m_f->start());
    }
    void cleanup() { m_f.reset(); }
    void countOfEveryCase_data();
    void countOfEveryCase();
    void countFollowsEditsUndoAndLoad();
    void overlapOutlinedInBothViewsOnly();
    void entrySelectsItsItem();

private:
    // Looks the button up in the current window on each call; a stored pointer would dangle once
    // cleanup() has destroyed that window.
    QToolButton* count() const { return m_f->control<QToolButton>("layoutWarnings"); }
    std::unique_ptr<WindowFixture> m_f;
};

void TestLayoutWarnings::countOfEveryCase_data()
{
    addLayoutCaseRows();
}

void TestLayoutWarnings::countOfEveryCase()
{
    QFETCH(const LayoutCase*, layoutCase);
    QVERIFY(count());
    QVERIFY(!count()->isVisible());
    layoutCase->build(m_f->window->page());
    const qsizetype findings = layoutCase->findings.size();
    // The count may be brought up to date after the edit has returned, so the check retries
    // instead of looking once.
    QTRY_COMPARE(count()->isVisible(), findings > 0);
    if (findings > 0)
        QCOMPARE(count()->text(), countText(findings));
}

void TestLayoutWarnings::countFollowsEditsUndoAndLoad()
{
    Page& page = m_f->window->page();
    PageEditor& editor = *m_f->window->editor();
    layoutCase("touching on the right").build(page);
    PageItem* altimeter = page.find(QStringLiteral("VF02"));
    editor.Highlight(altimeter);
    // One step to the left turns touching into overlapping, which is the smallest move that should
    // bring a warning. The undo below shows that touching alone gives none.
    editor.SEXPosChange(altimeter->left - 1);
    QTRY_VERIFY(count()->isVisible());
    QCOMPARE(count()->text(), QStringLiteral("1 layout warning"));
    editor.undo();
    QTRY_VERIFY(!count()->isVisible());
    editor.redo();
    QTRY_VERIFY(count()->isVisible());
    // Another item off the page adds its own.
    editor.Highlight(page.find(QStringLiteral("VF01")));
    // With its top ten pixels above MAXY the item reaches past the lower edge. It also leaves the
    // other item, so one finding replaces the other and the count stays at 1.
    editor.SEYPosChange(MAXY - 10);
    QTRY_COMPARE(count()->text(),
                 QStringLiteral("1 layout warning")); // apart now, but off the page

    Page swapped;
    layoutCase(SwappingCase).build(swapped);
    const QString path = m_f->home.path() + QStringLiteral("/swapped.dat");
    // The second page is built apart from the window and written to a file, so the count has to
    // follow a load and not a series of edits.
    vyx::test::writeFileBytes(path, EncodePageFile(swapped));
    m_f->window->loadPageFile(path);
    QTRY_COMPARE(page.items().size(), std::size_t(2));
    QTRY_COMPARE(count()->text(), QStringLiteral("1 layout warning"));
    m_f->window->ClearPage();
    QTRY_VERIFY(!count()->isVisible());
}

void TestLayoutWarnings::overlapOutlinedInBothViewsOnly()
{
    Page& page = m_f->window->page();
    layoutCase(SwappingCase).build(page);
    const PageItem& lower = *page.find(QStringLiteral("VF01"));
    const PageItem& upper = *page.find(QStringLiteral("VF02"));
    // The third item overlaps nothing and serves as the counterexample: a canvas that outlined all
    // its items in the warning colour would fail on it.
    const PageItem& apart = *page.addItem(makeTextItem(0, 0, "Apart", {10, 250}));
    Magnifier& magnifier = *m_f->window->magnifier();
    magnifier.toggle(m_f->window.get());
    // The magnifier has to be on screen before its canvas is grabbed and compared.
    QVERIFY(QTest::qWaitForWindowExposed(&magnifier));
    magnifier.setZoom(3);

    const QRgb warning = PageCanvas::OVERLAP_COLOUR;
    for (PageCanvas* canvas : {m_f->control<PageCanvas>("VyxPage"), magnifier.canvas()}) {
        // Only the first comparison retries, to give the view time to repaint; the next two then
        // read the same finished state.
        QTRY_COMPARE(outlineCornerOf(*canvas, lower), warning);
        QCOMPARE(outlineCornerOf(*canvas, upper), warning);
        QVERIFY(outlineCornerOf(*canvas, apart) != warning);
    }
    // The selection's outline is drawn over the warning's.
    m_f->window->editor()->Highlight(page.find(QStringLiteral("VF01")));
    QTRY_COMPARE(outlineCornerOf(*magnifier.canvas(), lower), PageCanvas::SELECTION_COLOUR);

    // The outlines belong to the views on screen. Neither the rendered page picture nor the
    // exported bitmap may contain their colour.
    QVERIFY(!holdsColour(pagePicture(page), warning));
    const QString path = m_f->home.path() + QStringLiteral("/page.bmp");
    QString error;
    QVERIFY2(SaveToBmp(page, path, &error), qPrintable(error));
    const QImage exported(path);
    // The size also proves that the file was read. An image that failed to load has no pixels, so
    // the colour search below would pass on it without testing anything.
    QCOMPARE(exported.size(), QSize(PREVIEW_PANEL_WIDTH, PREVIEW_PANEL_HEIGHT));
    QVERIFY(!holdsColour(exported, warning));
}

void TestLayoutWarnings::entrySelectsItsItem()
{
    Page& page = m_f->window->page();
    layoutCase("text over a field, order kept").build(page);
    // The page gets three kinds of finding: an overlap from the case, this item reaching past the
    // lower edge, and a text with an escape byte in it.
    page.addItem(makeNumericItem(26, defaultAttributes(findInstrument(26)), {10, MAXY - 10}));
    page.addItem(makeTextItem(0, 0, "\x1b[31m&Co", {100, 200}));
    QTRY_COMPARE(count()->text(), QStringLiteral("3 layout warnings"));

    QStringList listed;
    // The list is a menu of its own event loop: it is read and chosen from there.
    QTimer::singleShot(0, this, [&] {
        QMenu* menu = count()->menu();
        QTRY_VERIFY(menu->isVisible());
        for (QAction* action : menu->actions())
            listed << action->text();
        // Clicking the first entry both chooses it and closes the menu, which lets the outer click
        // on the button return.
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(menu->actions().at(0)).center());
    });
    // This click returns only after the menu has closed, so `listed`, which the timer's function
    // fills by reference, is complete when it is compared below.
    QTest::mouseClick(count(), Qt::LeftButton);
    QTRY_COMPARE(page.selected(), page.find(QStringLiteral("VT01")));
    // Control bytes are shown as escapes; "&" is a letter.
    QCOMPARE(listed, (QStringList{"VT01 Text \u201cHi\u201d overlaps VF01 Variometer",
                                  "VF02 Altimeter 1 is partly off the page",
                                  "VT02 Text \u201c\\x1b[31m&&Co\u201d has characters the page "
                                  "font cannot draw: \u201c\\x1b\u201d"}));
}

QTEST_MAIN(TestLayoutWarnings)
#include "test_layoutwarnings.moc"
