// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns through Qt's accessibility interfaces: the
// inputs' names, the page's items as children of the page with their places,
// the selection announced, and the Pages window's tiles named with their state.
#include "editor/pageeditor.h"
#include "model/itemnames.h"
#include "model/page.h"
#include "model/pagefile.h"
#include "render/itemfactory.h"
#include "support/testenv.h"
#include "views/pagecanvas.h"
#include "views/pageswindow.h"
#include "views/palette.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QDir>

using namespace vyx;
using namespace vyx::test;

namespace {

// Qt keeps the interface in its own cache and drops it with the object, so callers use the pointer
// without owning it. It is null for an object that has none.
QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The events told to assistive technology, as the interface's name and the kind.
QList<QPair<QString, QAccessible::Event>> told;

// Qt takes the handler as a plain function pointer, which can capture nothing, so the events go to
// the file's own list. The name is read while the event is delivered, as the interface need not
// outlive it; an event without one is kept under an empty name.
void record(QAccessibleEvent* event)
{
    QAccessibleInterface* about = event->accessibleInterface();
    told.append({about ? about->text(QAccessible::Name) : QString(), event->type()});
}

// Goes the way of a double-click on the palette sample and relies on the editor selecting what it
// has just placed: the new item is read back from the selection. Null when the palette has no such
// sample.
PageItem* place(TSMain& window, const char* sample)
{
    PaletteSample* from = window.samplePalette()->sample(QLatin1String(sample));
    if (!from)
        return nullptr;
    window.editor()->GenericOnDblClick(from->identity());
    return window.editor()->selection().primary();
}

} // namespace

// Each test starts a window fixture of its own. The list of told events is shared state, so the
// test that reads it clears it first.
class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void inputsHaveNames_data();
    void inputsHaveNames();
    void pageItemsAreChildrenOfThePage();
    // Needs an AT-SPI session: atspitree.py runs it so.
    void selectionIsAnnounced();
    void tilesTellTheirState();
};

// Each row pairs the name a control is looked up by with the name a screen reader must be given
// for it. Spin boxes, the log, the page and palette samples go through the same check.
void TestAccessibility::inputsHaveNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("x") << "SEXPos"
                       << "Position X";
    QTest::newRow("y") << "SEYPos"
                       << "Position Y";
    QTest::newRow("width") << "SEwdt"
                           << "Width";
    QTest::newRow("height") << "SEhgt"
                            << "Height";
    QTest::newRow("log") << "Memo1"
                         << "Uploader log";
    QTest::newRow("progress") << "ProgressBar1"
                              << "Upload progress";
    QTest::newRow("page") << "VyxPage"
                          << "Page";
    QTest::newRow("palette sample") << "img23"
                                    << "Variometer";
    QTest::newRow("text sample") << "txt130"
                                 << "Free text, size 1, grey";
}

void TestAccessibility::inputsHaveNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    WindowFixture f;
    QVERIFY(f.start());
    // Looked up as a plain QWidget, since the rows name controls of different classes.
    QWidget* widget = f.control<QWidget>(control);
    QVERIFY(widget);
    QAccessibleInterface* shown = accessible(widget);
    QVERIFY(shown);
    QCOMPARE(shown->text(QAccessible::Name), name);
}

void TestAccessibility::pageItemsAreChildrenOfThePage()
{
    WindowFixture f;
    QVERIFY(f.start());
    PageItem* vario = place(*f.window, "img23");
    PageItem* altimeter = place(*f.window, "img26");
    // Were nothing placed the second time, the selection could still hold the first item; the
    // comparison catches that.
    QVERIFY(vario && altimeter && vario != altimeter);
    auto* canvas = f.control<PageCanvas>(QStringLiteral("VyxPage"));
    // Apart, so that each can be found under the pointer.
    altimeter->top = vario->top + vario->height() + 10;
    // The position was written straight into the item, so the page has to be told of it before the
    // places are asked for.
    canvas->page().notifyChanged(altimeter);
    QAccessibleInterface* page = accessible(canvas);
    QCOMPARE(page->childCount(), 2);

    for (PageItem* item : {vario, altimeter}) {
        // Children are numbered by the items' place in the page's stack; indexOfChild below checks
        // the same mapping the other way round.
        QAccessibleInterface* child = page->child(canvas->page().stackIndex(item));
        QVERIFY(child && child->isValid());
        QCOMPARE(child->text(QAccessible::Name), itemTitle(*item));
        QCOMPARE(child->text(QAccessible::Description),
                 QStringLiteral("X %1, Y %2, width %3, height %4")
                     .arg(item->left)
                     .arg(item->top)
                     .arg(item->width())
                     .arg(item->height()));
        QCOMPARE(child->parent(), page);
        QCOMPARE(page->indexOfChild(child), canvas->page().stackIndex(item));
        // The selection is the item placed last.
        QCOMPARE(bool(child->state().selected), item == altimeter);
        // rect() and childAt() both work in screen coordinates, so the middle can be handed on as
        // it is.
        const QPoint middle = child->rect().center();
        QCOMPARE(page->childAt(middle.x(), middle.y()), child);
        // An item's position counts from inside the page's frame, so the frame's width is added
        // before the point is mapped to the screen.
        QCOMPARE(child->rect().topLeft(),
                 canvas->mapToGlobal(QPoint(PageCanvas::FRAME, PageCanvas::FRAME) + item->pos()));
    }
    QCOMPARE(page->text(QAccessible::Name).isEmpty(), false);
    QCOMPARE(page->role(), QAccessible::Canvas);

    // An item that leaves the page leaves the children.
    f.messages.confirmAnswers << true;
    // The altimeter, placed last, is still selected. Without this step deleteSelected would take
    // it and leave the variometer.
    f.window->editor()->Highlight(vario);
    f.window->editor()->deleteSelected();
    QCOMPARE(page->childCount(), 1);
    QCOMPARE(page->child(0)->text(QAccessible::Name), itemTitle(*altimeter));
}

void TestAccessibility::selectionIsAnnounced()
{
    WindowFixture f;
    QVERIFY(f.start());
    PageItem* vario = place(*f.window, "img23");
    QVERIFY(place(*f.window, "img26"));
    // Qt tells nothing until assistive technology listens, which the
    // accessibility bus says (atspitree.py runs this test so).
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("offscreen, no assistive technology can listen");
    // The accessibility bus may answer some time after the program has started, hence the long
    // wait.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 30000);
    auto* canvas = f.control<PageCanvas>(QStringLiteral("VyxPage"));
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    canvas->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(canvas->hasFocus());
    // Emptied and recorded only once the page has the keyboard focus, so that the events of
    // activating the window and focusing the page cannot pass for those of the selection.
    told.clear();
    QAccessible::installUpdateHandler(record);
    f.window->editor()->Highlight(vario);
    // Placing an item both adds it and selects it, so this one step has to yield the new child and
    // the new focus.
    PageItem* netto = place(*f.window, "img25");
    // Recording ends before the checks, which query interfaces themselves.
    QAccessible::installUpdateHandler(nullptr);

    QVERIFY2(told.contains({QStringLiteral("Page"), QAccessible::SelectionWithin}),
             "the page tells that its selection changed");
    QVERIFY2(told.contains({itemTitle(*vario), QAccessible::Focus}),
             "the item selected takes the focus");
    QVERIFY2(netto && told.contains({itemTitle(*netto), QAccessible::ObjectCreated}),
             "a new item is told as a new child");
    // The item placed last is the selected one, so it, and no longer the variometer, is the page's
    // focused child.
    QCOMPARE(accessible(canvas)->focusChild()->text(QAccessible::Name), itemTitle(*netto));
}

void TestAccessibility::tilesTellTheirState()
{
    WindowFixture f;
    QVERIFY(f.start());
    Page page;
    page.addItem(makeTextItem(1, 3, "THERMAL", {5, 7}));
    const QString path = QDir::home().filePath(QStringLiteral("thermal.dat"));
    writeFileBytes(path, EncodePageFile(page));
    PagesWindow* pages = f.window->pagesWindow();
    pages->show();
    pages->setSlotFile(0, path);

    // Slots count from 0 in the code and from 1 in the spoken name: slot 0 is told as Page 1.
    QCOMPARE(accessible(pages->tile(0))->text(QAccessible::Name),
             QStringLiteral("Page 1 Ravolux flight thermal, thermal.dat, page"));
    // Just the ending is compared, since the state is what matters for a slot without a file.
    QVERIFY(accessible(pages->tile(1))
                ->text(QAccessible::Name)
                .endsWith(QStringLiteral(", empty slot")));
}

// The class is declared in a source file, so its moc output is included below; without it the
// test's meta-object would be undefined and the program would not link.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
