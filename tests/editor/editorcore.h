// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/document.h"
#include "editor/pageeditor.h"
#include "editor/propertypanel.h"
#include "editor/sample.h"
#include "model/itemnames.h"
#include "model/page.h"
#include "model/pagefile.h"
#include "render/artwork.h"
#include "render/itemfactory.h"
#include "support/recordingmessages.h"

#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace vyx::test {

// The property panel as the editor fills it: what it shows now.
class RecordingPanel : public PropertyPanel
{
public:
    void showItem(const PanelContent& content) override { shown = content; }
    void showPosition(QPoint topLeft) override
    {
        shown.x.value = topLeft.x();
        shown.y.value = topLeft.y();
    }
    void showSize(QSize size) override
    {
        shown.width.value = size.width();
        shown.height.value = size.height();
    }
    void ResetFields() override { shown = PanelContent(); }
    void showCursorPosition(const QString& x, const QString& y) override
    {
        cursorX = x;
        cursorY = y;
    }

    PanelContent shown;
    QString cursorX;
    QString cursorY;
};

// Every palette sample by its name, made as the palette makes it; a text
// sample's box is its "Abcd" drawn as a page text of its size.
class SampleTable : public SampleSource
{
public:
    std::optional<Sample> sampleNamed(const QString& name) const override
    {
        const std::optional<SampleName> parsed = parseSampleName(name);
        if (!parsed)
            return std::nullopt;
        if (parsed->kind == SampleName::Text) {
            const QImage abcd = makeTextItem(parsed->size, parsed->colour, "Abcd", {}).picture;
            return Sample{name, -1, {}, {}, abcd.size(), {}};
        }
        const QSize size = palettePictureSize(name);
        if (size.isEmpty())
            return std::nullopt;
        const QString hint =
            parsed->kind == SampleName::Graphic ? QString::number(parsed->option) : QString();
        return Sample{name, parsed->id, hint, palettePicture(name), size, instrumentCaption(name)};
    }
};

// The page editor without a window: a document with its page, a recording
// property panel, a table of samples and recorded messages. The helpers act as
// a view does, in page pixels.
struct EditorCore
{
    RecordingMessages messages;
    RecordingPanel panel;
    SampleTable samples;

    Document& document() { return m_document; }
    Page& page() { return m_document.page(); }
    PageEditor& editor() { return m_editor; }
    bool modified() const { return m_document.isModified(); }

    static QSize sampleSize(const QString& name) { return SampleTable().sampleNamed(name)->size; }

    // A drag of a sample held at `hotSpot` over the page point `at`: accepted there?
    bool dragOver(const QString& name, QPoint hotSpot, QPoint at)
    {
        const std::unique_ptr<QMimeData> data(encodeSampleDrag({name, hotSpot}));
        return m_editor.dragMove(data.get(), at);
    }
    // The same drag let go at `at`; the placed item, if any.
    PageItem* drop(const QString& name, QPoint hotSpot, QPoint at)
    {
        const std::unique_ptr<QMimeData> data(encodeSampleDrag({name, hotSpot}));
        return placedBy([&] { m_editor.drop(data.get(), at); });
    }
    // A numeric or graphic sample dropped with its top-left corner at `corner`.
    PageItem* placeAt(const QString& name, QPoint corner)
    {
        return drop(name, QPoint(0, 0), corner);
    }
    // A double-click on the sample in the palette.
    PageItem* doubleClick(const QString& name)
    {
        const std::optional<Sample> sample = samples.sampleNamed(name);
        return sample ? placedBy([&] { m_editor.GenericOnDblClick(*sample); }) : nullptr;
    }

    // The mouse over the page, in page pixels.
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        m_pointer = at;
        m_editor.VyxPageMouseDown(at, button);
    }
    void moveTo(QPoint at)
    {
        m_pointer = at;
        m_editor.VyxPageMouseMove(at);
    }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        m_pointer = at;
        m_editor.VyxPageMouseUp(at, button);
    }
    // Press, move in a few steps, release: one mouse drag.
    void dragMouse(QPoint from, QPoint to)
    {
        press(from);
        for (int step = 1; step <= 4; ++step)
            moveTo(from + (to - from) * step / 4);
        release(to);
    }
    void click(QPoint at)
    {
        press(at);
        release(at);
    }
    // A double-click: its second press edits a free text under it, as the
    // page's views do, and is a press like the first anywhere else.
    void doubleClickAt(QPoint at)
    {
        click(at);
        if (PageItem* item = m_editor.itemAt(at); !item || !m_editor.editText(*item))
            press(at);
        release(at);
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        m_editor.keyPress(key, modifiers);
    }
    // The cursor a view shows with the pointer where it last was.
    Qt::CursorShape cursor() const { return m_editor.cursorAt(m_pointer); }

    // A point of the item that no item above it covers.
    QPoint visiblePoint(const PageItem& item) const
    {
        for (int y = item.top; y < item.top + item.height(); ++y) {
            for (int x = item.left; x < item.left + item.width(); ++x) {
                if (m_editor.itemAt(QPoint(x, y)) == &item)
                    return {x, y};
            }
        }
        return item.pos();
    }
    QPoint cursorLabels() const { return {panel.cursorX.toInt(), panel.cursorY.toInt()}; }

    // Saves the page in a folder of the fixture's own as the designer's Save
    // does: written whole, then the history's clean index. The file's path.
    QString saveAs(const QString& name)
    {
        const QString path = m_files.filePath(name);
        return m_document.saveAs(path) ? path : QString();
    }
    // Opens a page file as the designer's Open does, and shows its selection.
    void open(const QString& path)
    {
        m_document.open(path);
        m_editor.showSelection();
    }

private:
    template <typename Act> PageItem* placedBy(Act act)
    {
        const std::size_t before = page().items().size();
        act();
        return page().items().size() > before ? page().items().back().get() : nullptr;
    }

    QTemporaryDir m_files;
    Document m_document{Settings(m_files.filePath(QStringLiteral("VyxPages.cfg"))), messages};
    PageEditor m_editor{m_document, samples, messages, panel};
    QPoint m_pointer;
};

} // namespace vyx::test
