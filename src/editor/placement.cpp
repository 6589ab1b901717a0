// SPDX-License-Identifier: GPL-3.0-or-later
// Placing palette samples on the page: by drag and drop or by double-click.
#include "editor/pageeditor.h"

#include "editor/addremoveitem.h"
#include "editor/changeattribute.h"
#include "editor/editcommand.h"
#include "editor/itemcopy.h"
#include "editor/propertypanel.h"
#include "model/definitions.h"
#include "model/itemnames.h"
#include "model/items.h"
#include "model/messages.h"
#include "render/itemfactory.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>

namespace vyx {

// These texts are functions, not constants, so each call looks up the translation in force at that
// moment. Going through PageEditor::tr files them under that class's translation context.
QString fieldLimitReached()
{
    return PageEditor::tr("You have reach the maximum components per page allowed.");
}

QString textLimitReached()
{
    return PageEditor::tr("You have reach the maximum free text labels per page allowed.");
}

QString oneItemPerType()
{
    return PageEditor::tr("Only one component for each type allowed per page.");
}

QString textTooLong()
{
    return PageEditor::tr("The free text label length can be maximum 20 char.");
}

QString textTooWideOnDrop()
{
    return PageEditor::tr("The free text label size can be maximum 239 px.");
}

// placeText picks this wording when there is no drop corner, and editText uses it for every edit.
QString textTooWideOnDoubleClick()
{
    return PageEditor::tr("The free text label size exceeded screen width.");
}

QString textShowsNothing()
{
    return PageEditor::tr("The free text label has no character that can be shown.");
}

QString textNotStorable()
{
    return PageEditor::tr(
        "The free text label holds half of a character pair, which cannot be stored.");
}

QString freeTextCaption()
{
    return PageEditor::tr("Free text label");
}

QString freeTextPrompt()
{
    return PageEditor::tr("Please input here the text caption");
}

namespace {

bool insidePage(QRect box)
{
    // The sums are exclusive far edges, so a box that ends exactly at MAXX or MAXY still fits.
    // QRect::right() and bottom() would be one less than these sums.
    return box.left() >= 0 && box.top() >= 0 && box.left() + box.width() <= MAXX &&
           box.top() + box.height() <= MAXY;
}

// Pulls one free axis of an item inside the page: start < 0 -> 0, end past the
// page -> page - size.
int pulledInside(int start, int size, int page)
{
    // With a page of 100 and a size of 30, a start of -5 gives 0, 80 gives 70, and 40 stays 40.
    if (start < 0)
        return 0;
    if (start + size > page)
        return page - size;
    return start;
}

} // namespace

// Keeps the sample for the length of the drag, so that sourceOf can return it without a lookup by
// name. A second call replaces the earlier one.
void PageEditor::StartDrag(const Sample& sample, QPoint hotSpot)
{
    FDragObject = std::make_unique<TControlDragObject>(
        TControlDragObject::CreateWithHotSpot(sample, hotSpot.x(), hotSpot.y()));
}

void PageEditor::EndDrag()
{
    FDragObject.reset();
}

// Turns the mime data into a sample and hot spot for dragMove and drop. The result is a copy, so
// it stays valid if EndDrag clears FDragObject; nullopt means the data does not decode or names an
// unknown sample.
std::optional<TControlDragObject> PageEditor::sourceOf(const QMimeData* data) const
{
    const std::optional<SampleDrag> drag = decodeSampleDrag(data);
    if (!drag)
        return std::nullopt;
    // The names must match because an FDragObject may be set while the data comes from another
    // drag. On a match the hot spot given to StartDrag counts, not the decoded one.
    if (FDragObject && FDragObject->control().name == drag->name)
        return *FDragObject;
    // A drag that did not start here (another view's, a test's) names its sample.
    std::optional<Sample> sample = m_samples.sampleNamed(drag->name);
    if (!sample)
        return std::nullopt;
    return TControlDragObject::CreateWithHotSpot(std::move(*sample), drag->hotSpot.x(),
                                                 drag->hotSpot.y());
}

bool PageEditor::dragMove(const QMimeData* data, QPoint at)
{
    const std::optional<TControlDragObject> source = sourceOf(data);
    return source && takesDrop(*source, at);
}

bool PageEditor::drop(const QMimeData* data, QPoint at)
{
    const std::optional<TControlDragObject> source = sourceOf(data);
    // The test runs again at the drop point, since nothing below it checks a numeric item's
    // position. It also updates the cursor position shown in the panel.
    if (!source || !takesDrop(*source, at))
        return false;
    VyxPageDragDrop(*source, at);
    return true;
}

bool PageEditor::takesDrop(const TControlDragObject& source, QPoint at)
{
    // A placed item under the pointer is no obstacle: the drop is on the page
    // at that point, as a double-click may place over items too.
    return VyxPageDragOver(source, at);
}

bool PageEditor::VyxPageDragOver(const TControlDragObject& source, QPoint at)
{
    const Sample& sample = source.control();
    // The pointer holds the sample at the hot spot, so the item's corner lies up and left of it:
    // pointer (50, 40) with hot spot (10, 5) gives (40, 35).
    const QPoint corner = at - source.hotSpot();
    m_panel.showCursorPosition(QString::number(corner.x()), QString::number(corner.y()));
    // This measures the palette sample. A graphic item is built at its catalog size instead, which
    // is why placeGraphic corrects the position again.
    if (insidePage(QRect(corner, sample.size)))
        return true;
    // Graphic instruments are taken anywhere over the page and pulled inside.
    return InstrumentIsGraphic(quint8(sample.tag));
}

void PageEditor::VyxPageDragDrop(const TControlDragObject& source, QPoint at)
{
    placeSample(source.control(), at - source.hotSpot());
}

// Passing no corner marks a double-click: the item starts from (0, 0), and a text that is too wide
// gets the double-click wording.
void PageEditor::GenericOnDblClick(const Sample& sample)
{
    placeSample(sample, std::nullopt);
}

// Common path of drops and double-clicks. Both free numbers are fetched before the kind is known;
// a text then uses nn and an instrument n. A name that does not parse places nothing and shows no
// message.
void PageEditor::placeSample(const Sample& sample, std::optional<QPoint> dropCorner)
{
    int n = 0;
    int nn = 0;
    if (!freeNumbers(n, nn))
        return;
    const std::optional<SampleName> parsed = parseSampleName(sample.name);
    if (!parsed)
        return;
    switch (parsed->kind) {
    case SampleName::Text:
        placeText(*parsed, dropCorner, nn);
        break;
    case SampleName::Graphic:
        placeGraphic(sample, dropCorner, n);
        break;
    case SampleName::Numeric:
        placeNumeric(parsed->id, dropCorner, n);
        break;
    }
}

// Returns false after showing one message; zero from either search means no number is free. If
// both are used up, only the field message appears.
bool PageEditor::freeNumbers(int& field, int& text)
{
    // Both limits first, whatever the item: a page full of texts refuses
    // instruments too.
    field = m_page.VFFindFirstEmpty();
    text = m_page.VTFindFirstEmpty();
    if (field == 0) {
        m_messages.error(fieldLimitReached());
        return false;
    }
    if (text == 0) {
        m_messages.error(textLimitReached());
        return false;
    }
    return true;
}

void PageEditor::copySelected()
{
    if (m_selection.isEmpty())
        return;
    const std::vector<PageItem*> items = m_selection.inStackingOrder();
    QString error;
    // The clipboard takes ownership of the mime data. When encoding fails it is left as it was and
    // only the error is shown.
    if (QMimeData* copy = encodeItemCopy({items.begin(), items.end()}, &error))
        QGuiApplication::clipboard()->setMimeData(copy);
    else
        m_messages.error(error);
}

void PageEditor::paste()
{
    if (m_pressed)
        return;
    QString error;
    std::optional<std::vector<NewItem>> made =
        decodeItemCopy(QGuiApplication::clipboard()->mimeData(), &error);
    if (!made) {
        m_messages.error(error);
        return;
    }
    // Several items take a path that skips a refused instrument and carries on, while a single one
    // stops at its refusal. front() below counts on a successful decode holding at least one item.
    if (made->size() > 1) {
        pasteItems(std::move(*made));
        return;
    }
    NewItem& one = made->front();
    int n = 0;
    int nn = 0;
    if (!freeNumbers(n, nn))
        return;
    if (one.kind == ItemKind::Field && !m_page.IsFirst(int(one.tag))) {
        refuseSecond(int(one.tag));
        return;
    }
    place(std::move(one), one.kind == ItemKind::Text ? nn : n, tr("Paste"));
}

void PageEditor::pasteItems(std::vector<NewItem> items)
{
    // What fits is pasted. An instrument the page has already stays out: the
    // message names the item that has it, which joins the pasted ones in the
    // selection as the one marked, as a single paste's refusal marks it.
    std::vector<PageItem*> pasted;
    std::vector<PageItem*> holders;
    for (NewItem& item : items) {
        int n = 0;
        int nn = 0;
        // Numbers are looked up anew for each item because every addItem uses one up. When they
        // run out, freeNumbers has shown its message and the loop ends, but the items already
        // added stay and are recorded below.
        if (!freeNumbers(n, nn))
            break;
        if (item.kind == ItemKind::Field && !m_page.IsFirst(int(item.tag))) {
            if (PageItem* holder = fieldOf(int(item.tag)))
                holders.push_back(holder);
            continue;
        }
        const int number = item.kind == ItemKind::Text ? nn : n;
        if (PageItem* placed = m_page.addItem(std::move(item), number))
            pasted.push_back(placed);
    }
    std::vector<std::unique_ptr<EditCommand>> edits;
    // The items are on the page before their commands exist, as PlaceItem requires: its first redo
    // has nothing to insert and returns at once.
    for (PageItem* item : pasted)
        edits.push_back(std::make_unique<PlaceItem>(m_page, *item, tr("Paste")));
    pushEdits(std::move(edits), tr("Paste %n items", nullptr, int(pasted.size())));
    if (holders.empty())
        return;
    QStringList names;
    for (const PageItem* holder : holders)
        names << itemTitle(*holder);
    std::vector<PageItem*> selected = pasted;
    selected.insert(selected.end(), holders.begin(), holders.end());
    // The selection is set after the edits are pushed, and before the message is shown. Without
    // holders this function returns earlier and leaves the selection to the calls above.
    m_selection.set(std::move(selected), holders.front());
    m_messages.error(
        oneItemPerType() + QLatin1Char('\n') +
        tr("Not pasted, already on the page: %1.").arg(QLocale().createSeparatedList(names)));
}

void PageEditor::placeGraphic(const Sample& sample, std::optional<QPoint> dropCorner, int number)
{
    if (!m_page.IsFirst(int(sample.tag))) {
        refuseSecond(int(sample.tag));
        return;
    }
    // The catalog row is found by tag and the first character of the hint. A negative row means no
    // match, so it must be ruled out before it is used as an index.
    const int row = AScanFG(INSTRUGRAPH, int(sample.tag), sample.hint.left(1), m_messages);
    if (row < 0)
        return;
    const TInstrugraph& r = INSTRUGRAPH[std::size_t(row)];
    NewItem made = makeGraphicItem(row, QSize(r.DEFW, r.DEFH), dropCorner.value_or(QPoint(0, 0)));
    // Axes the catalog leaves free are pulled inside the page with the item's
    // final size; a fixed axis keeps the catalog's value.
    if (r.POSX == FREE_POS)
        made.pos.rx() = pulledInside(made.pos.x(), made.picture.width(), MAXX);
    // Each axis is judged separately, so an item can have a fixed x and still follow the drop in
    // y. The picture's own size is used, not DEFW and DEFH.
    if (r.POSY == FREE_POS)
        made.pos.ry() = pulledInside(made.pos.y(), made.picture.height(), MAXY);
    place(std::move(made), number);
}

void PageEditor::placeNumeric(int id, std::optional<QPoint> dropCorner, int number)
{
    if (!m_page.IsFirst(id)) {
        refuseSecond(id);
        return;
    }
    const int row = AScan(INSTRUMENTS, id, m_messages);
    if (row < 0)
        return;
    // The drop point as it is: the drag-over test kept the box inside the page.
    place(makeNumericItem(id, defaultAttributes(row), dropCorner.value_or(QPoint(0, 0))), number);
}

void PageEditor::placeText(const SampleName& sample, std::optional<QPoint> dropCorner, int number)
{
    // A new text starts with an empty prompt and zero in both reserved digits; size and colour
    // come from the sample's name.
    std::optional<NewItem> made =
        askText({sample.size, sample.colour, 0, 0}, dropCorner.value_or(QPoint(0, 0)),
                dropCorner ? textTooWideOnDrop() : textTooWideOnDoubleClick(), QString());
    if (made)
        place(std::move(*made), number);
}

// Asks for the caption and builds the item without touching the page, so placeText can add it and
// editText can compare it with the existing one. Cancelling or an empty answer gives nullopt
// silently; a refusal shows its message first.
std::optional<NewItem> PageEditor::askText(const TextStyle& style, QPoint corner,
                                           const QString& tooWide, const QString& current)
{
    const std::optional<QString> answer =
        m_messages.textInput(freeTextCaption(), freeTextPrompt(), current);
    if (!answer || answer->isEmpty())
        return std::nullopt;
    QByteArray text;
    if (freeTextBytes(*answer, text) != TextRefusal::None) {
        m_messages.error(textNotStorable());
        return std::nullopt;
    }
    NewItem made =
        makeTextItem(style.size, style.colour, text, corner, style.reserved3, style.reserved6);
    // The check needs the built item as well as the bytes, so it can only come after makeTextItem.
    switch (freeTextRefusal(text, made)) {
    case TextRefusal::None:
        break;
    case TextRefusal::TooLong:
        m_messages.error(textTooLong());
        return std::nullopt;
    case TextRefusal::TooWide:
        m_messages.error(tooWide);
        return std::nullopt;
    case TextRefusal::ShowsNothing:
        m_messages.error(textShowsNothing());
        return std::nullopt;
    // Both cases were dealt with before the item was built, so no message is given here.
    case TextRefusal::Empty:
    case TextRefusal::NotStorable:
        return std::nullopt;
    }
    const QSize size = made.picture.size();
    // Only the right and bottom edges are corrected. A text 30 wide placed 10 short of MAXX moves
    // back to MAXX - 30.
    if (made.pos.x() + size.width() > MAXX)
        made.pos.rx() = MAXX - size.width();
    if (made.pos.y() + size.height() > MAXY)
        made.pos.ry() = MAXY - size.height();
    return made;
}

bool PageEditor::editText(PageItem& item)
{
    // Digits up to index 5 are read below, hence the minimum of six. False means the item was not
    // handled here; once the prompt has been shown the result is true, even after a cancel.
    if (!item.isText() || item.hint.size() < 6)
        return false;
    Highlight(&item);
    // Turns a digit character into its value, '3' into 3.
    const auto digit = [&item](int index) { return item.hint.at(index) - '0'; };
    const std::optional<NewItem> made =
        askText({digit(0), digit(1), digit(2), digit(5)}, item.pos(), textTooWideOnDoubleClick(),
                QString::fromUtf8(item.text()));
    // Cancelled, refused or the same words: nothing to record.
    if (!made || made->hint == item.hint)
        return true;
    // The position is recorded along with the hint because a longer caption near an edge may have
    // been moved back inside. The item itself is unchanged until the command runs.
    m_document.undoStack().push(new ChangeAttribute(
        m_page, item, tr("Edit"), {item.hint, item.pos()}, {made->hint, made->pos}));
    return true;
}

void PageEditor::refuseSecond(int instrumentId)
{
    m_messages.error(oneItemPerType());
    if (PageItem* holder = fieldOf(instrumentId))
        Highlight(holder);
}

PageItem* PageEditor::fieldOf(int instrumentId) const
{
    // Texts are skipped whatever their tag, since they do not count as instruments. The pointer
    // returned still belongs to the page.
    for (const auto& item : m_page.items()) {
        if (!item->isText() && item->tag == instrumentId)
            return item.get();
    }
    return nullptr;
}

// Adds first and records second: the PlaceItem constructor needs the item on the page, and its
// first redo does nothing. If addItem returns null, no undo step is made.
void PageEditor::place(NewItem item, int number, const QString& verb)
{
    PageItem* placed = m_page.addItem(std::move(item), number);
    if (!placed)
        return;
    m_document.undoStack().push(new PlaceItem(m_page, *placed, verb));
}

} // namespace vyx
