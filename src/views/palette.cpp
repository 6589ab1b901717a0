// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/palette.h"

#include "editor/pageeditor.h"
#include "model/itemnames.h"
#include "model/page.h"
#include "render/artwork.h"
#include "render/contrast.h"
#include "render/pagefonts.h"
#include "views/rollout.h"

#include <QApplication>
#include <QDrag>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace vyx {

namespace {

// One or two pictures (the two options of a status icon) under the first one's
// instrument caption.
struct Entry
{
    // Must hold at least one name: the palette's constructor takes the caption from the first
    // without checking.
    std::vector<const char*> names;
};

// One roll-out of the palette. Its entries are placed in the order listed, so reordering them
// moves pictures on the pane.
struct Section
{
    // Marked for translation in the palette's context but stored untranslated; the palette's
    // constructor passes it through tr() when it builds the header.
    const char* caption;
    // Given by hand and passed to the roll-out as it is. The layout does not report the height it
    // used, so a section that gains entries or columns needs this number looked at too.
    int expandedHeight;
    int columns;
    std::vector<Entry> entries;
};

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid. The order here is the order of the sections from top to bottom.
const std::vector<Section>& paletteSections()
{
    // clang-format off
    static const std::vector<Section> sections = {
        {QT_TRANSLATE_NOOP("vyx::Palette", "Time"), 360, 2,
         {{{"img43"}},
          {{"img46"}},
          {{"img44"}},
          {{"img47"}},
          {{"img45"}},
          {{"img48"}},
          {{"img49"}},
          {{"img50"}},
          {{"img51"}}}},
        {QT_TRANSLATE_NOOP("vyx::Palette", "AHRS"), 237, 2,
         {{{"img55"}},
          {{"img54"}},
          {{"img53"}},
          {{"gra050"}},
          {{"img52"}}}},
        {QT_TRANSLATE_NOOP("vyx::Palette", "Free text"), 120, 3,
         {{{"txt000"}},
          {{"txt100"}},
          {{"txt200"}},
          {{"txt030"}},
          {{"txt130"}},
          {{"txt230"}}}},
        {QT_TRANSLATE_NOOP("vyx::Palette", "Altimeters"), 495, 2,
         {{{"gra010"}},
          {{"img26"}},
          {{"img27"}},
          {{"img28"}},
          {{"img29"}},
          {{"img57"}},
          {{"img59"}},
          {{"img30"}},
          {{"img31"}},
          {{"img62"}},
          {{"img63"}}}},
        {QT_TRANSLATE_NOOP("vyx::Palette", "Distance"), 236, 2,
         {{{"img32"}},
          {{"img58"}},
          {{"img33"}},
          {{"img34"}},
          {{"img35"}},
          {{"img61"}}}},
        {QT_TRANSLATE_NOOP("vyx::Palette", "Efficiency"), 283, 2,
         {{{"img36"}},
          {{"img37"}},
          {{"img38"}},
          {{"gra060"}}}},
        {QT_TRANSLATE_NOOP("vyx::Palette", "Variometer"), 241, 2,
         {{{"gra000"}},
          {{"img23"}},
          {{"img24"}},
          {{"img25"}}}},
        {QT_TRANSLATE_NOOP("vyx::Palette", "Speed"), 246, 2,
         {{{"gra020"}},
          {{"img20"}},
          {{"img21"}},
          {{"img22"}}}},
        {QT_TRANSLATE_NOOP("vyx::Palette", "Navigation"), 232, 2,
         {{{"img39"}},
          {{"img42"}},
          {{"img40"}},
          {{"img56"}},
          {{"img41"}},
          {{"gra090"}}}},
        {QT_TRANSLATE_NOOP("vyx::Palette", "Graphical navigation"), 469, 1,
         {{{"gra070"}},
          {{"gra030"}},
          {{"gra040"}},
          {{"gra031"}}}},
        {QT_TRANSLATE_NOOP("vyx::Palette", "Status, info and map"), 460, 3,
         {{{"gra100", "gra101"}},
          {{"gra110", "gra111"}},
          {{"gra120", "gra121"}},
          {{"gra130"}},
          {{"gra140"}},
          {{"img08"}},
          {{"img19"}},
          {{"gra180"}},
          {{"gra600"}},
          {{"gra150"}}}},
    };
    // clang-format on
    return sections;
}

// Samples are laid out for this width so that they fit whether or not the
// vertical scroll bar takes its share of the pane.
constexpr int LayoutWidth = 240;
// Free space at the left and top of a section's body. It comes off the width before the columns
// are divided: 240 - 2 leaves 238, so two columns get 119 each and three get 79.
constexpr int Margin = 2;
constexpr int CaptionHeight = 14;
constexpr int PictureGap = 4;
constexpr int EntryGap = 5;

// Indexed by the sample's colour number, 0 to 3; only number 3 is grey.
const QColor TextSampleColours[] = {Qt::black, Qt::black, Qt::black, QColor(192, 192, 192)};

int textSampleHeight(int sizeClass)
{
    return sizeClass == 2 ? 31 : sizeClass == 1 ? 21 : 18;
}

// Places entries column by column, each in the column that ends highest; an
// entry wider than a column spans the section below everything placed so far.
class MasonryLayout
{
public:
    explicit MasonryLayout(int columns)
        : m_columnWidth((LayoutWidth - Margin) / columns), m_bottoms(std::size_t(columns), Margin)
    {
    }

    // The gap to the next column counts as part of a column, so the limit is 115 in a two-column
    // section and 75 in a three-column one. Only the width matters here.
    bool spans(QSize size) const { return size.width() > m_columnWidth - PictureGap; }
    int columnWidth() const { return m_columnWidth; }

    // Returns the entry's top left corner and reserves its space. With two empty columns a 100 by
    // 50 entry lands at (2, 2) and moves its column's bottom to 57; the next narrow entry then
    // goes to (121, 2).
    QPoint place(QSize size)
    {
        if (spans(size)) {
            const int top = *std::max_element(m_bottoms.begin(), m_bottoms.end());
            // All columns are moved down to the same line, so nothing placed later can fill a hole
            // beside or above the spanning entry.
            std::fill(m_bottoms.begin(), m_bottoms.end(), top + size.height() + EntryGap);
            return {Margin, top};
        }
        // On a tie the first column wins, which fills a fresh row from left to right.
        const auto lowest = std::min_element(m_bottoms.begin(), m_bottoms.end());
        const int column = int(lowest - m_bottoms.begin());
        const QPoint at(Margin + column * m_columnWidth, *lowest);
        *lowest += size.height() + EntryGap;
        return at;
    }

private:
    int m_columnWidth;
    // For each column, the y at which its next entry starts, the gap after the last one included.
    std::vector<int> m_bottoms;
};

} // namespace

// Gives the sample its final size at once but draws no picture: the palette needs the size for its
// layout, while the picture waits for showPicture(). A name that cannot be parsed leaves a plain
// label without text or picture.
PaletteSample::PaletteSample(const QString& name, QWidget* parent) : QLabel(parent)
{
    setObjectName(name);
    setCursor(Qt::OpenHandCursor);
    // Tab reaches it; a click leaves the keys where they were.
    setFocusPolicy(Qt::TabFocus);
    const std::optional<SampleName> parsed = parseSampleName(name);
    if (!parsed)
        return;
    if (parsed->kind == SampleName::Text) {
        // Text has no id of its own to match against a page's items; showPlaced() leaves such
        // samples out by isText().
        m_tag = -1;
        QFont font = pageFont(textSampleHeight(parsed->size));
        setFont(font);
        // A picture of the device's text: its own colour on the device's white.
        QPalette colours = palette();
        // The mask keeps the index inside the four colours whatever number was parsed.
        colours.setColor(QPalette::WindowText, TextSampleColours[parsed->colour & 3]);
        colours.setColor(QPalette::Window, Qt::white);
        setPalette(colours);
        setAutoFillBackground(true);
        setText(QStringLiteral("Abcd"));
        setAccessibleName(tr("Free text, size %1, %2")
                              .arg(parsed->size)
                              .arg(parsed->colour == 3 ? tr("grey") : tr("black")));
        // Text samples take their size from font and text, so this comes after both are set.
        adjustSize();
        return;
    }
    m_tag = parsed->id;
    // Graphics carry their option as the hint, which identity() passes on with the tag; for other
    // pictures it is not set here.
    if (parsed->kind == SampleName::Graphic)
        m_hint = QString::number(parsed->option);
    setFixedSize(palettePictureSize(name));
}

void PaletteSample::setCaption(const QString& caption)
{
    // An empty caption leaves the accessible name alone, so a text sample keeps the description
    // its constructor gave it.
    m_caption = caption;
    if (!caption.isEmpty())
        setAccessibleName(caption);
}

// Asks for the picture anew on each call and keeps no copy; text samples give a null image.
QImage PaletteSample::picture() const
{
    return isText() ? QImage() : palettePicture(name());
}

void PaletteSample::showPicture()
{
    // Opening a section again or dragging a sample calls this repeatedly, so the picture is set
    // only the first time.
    if (m_pictureShown || isText())
        return;
    m_pictureShown = true;
    setPixmap(QPixmap::fromImage(picture()));
}

void PaletteSample::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressedAt = event->position().toPoint();
    QLabel::mousePressEvent(event);
}

void PaletteSample::mouseMoveEvent(QMouseEvent* event)
{
    // A drag needs a left press that began on this sample and enough movement, counted as
    // horizontal plus vertical distance: with a threshold of 10, moving 6 right and 4 down is
    // enough.
    if (m_pressedAt && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - *m_pressedAt).manhattanLength() >=
            QApplication::startDragDistance()) {
        const QPoint hotSpot = *m_pressedAt;
        // Forgotten before the signal goes out, because a receiver may run the whole drag inside
        // it. Further moves then cannot start a second drag from the same press.
        m_pressedAt.reset();
        emit dragStarted(this, hotSpot);
        return;
    }
    QLabel::mouseMoveEvent(event);
}

void PaletteSample::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressedAt.reset();
    QLabel::mouseReleaseEvent(event);
}

void PaletteSample::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double-click arrives here and not in mousePressEvent(), so clearing
    // the position keeps a small movement afterwards from turning into a drag.
    m_pressedAt.reset();
    if (event->button() == Qt::LeftButton)
        emit doubleClicked(this);
}

void PaletteSample::keyPressEvent(QKeyEvent* event)
{
    // Enter places the sample as the double-click does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit doubleClicked(this);
    else
        QLabel::keyPressEvent(event);
}

void PaletteSample::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
    // A one pixel pen draws its right and bottom edges just outside the rectangle's size, so it is
    // shrunk by one to keep them visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Builds all sections and samples up front, with the pictures left undrawn until their section
// opens. Positions are computed once here and do not follow the pane's width.
Palette::Palette(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("palette"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);

    auto* content = new QWidget;
    // White in a light theme, as the window's panes are; the captions keep
    // the text colour that goes with the ground.
    content->setAutoFillBackground(true);
    const QPalette white = onBase(content->palette());
    content->setPalette(white);
    setPalette(white);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    // A hairline between sections keeps the closed headers apart.
    column->setSpacing(1);

    for (const Section& section : paletteSections()) {
        auto* rollOut = new RollOut(tr(section.caption), section.expandedHeight);
        MasonryLayout layout(section.columns);
        for (const Entry& entry : section.entries) {
            const QString captionText = instrumentCaption(QString::fromLatin1(entry.names.front()));
            QLabel* caption = nullptr;
            if (!captionText.isEmpty())
                caption = new QLabel(captionText, rollOut->body());
            std::vector<PaletteSample*> pictures;
            QSize size(0, 0);
            for (const char* name : entry.names) {
                auto* sample = new PaletteSample(QString::fromLatin1(name), rollOut->body());
                sample->setCaption(captionText);
                // The pictures of an entry stand side by side: two of 30 pixels take 30 + 4 + 30 =
                // 64, and the tallest one sets the height.
                size.rwidth() += (pictures.empty() ? 0 : PictureGap) + sample->width();
                size.rheight() = qMax(size.height(), sample->height());
                pictures.push_back(sample);
                addSample(sample);
            }
            if (caption)
                size.rheight() += CaptionHeight;
            // A caption may use its column's whole width, whatever its pictures take.
            const int captionWidth = layout.spans(size) ? size.width() : layout.columnWidth() - 2;
            // Called once per entry, after the caption's height is added, since each call uses up
            // space in the layout.
            const QPoint at = layout.place(size);
            int x = at.x();
            if (caption)
                caption->setGeometry(at.x(), at.y(), qMax(captionWidth, size.width()),
                                     CaptionHeight);
            for (PaletteSample* sample : pictures) {
                sample->move(x, at.y() + (caption ? CaptionHeight : 0));
                x += sample->width() + PictureGap;
            }
        }
        column->addWidget(rollOut);
        m_sections.push_back(rollOut);
        connect(rollOut, &RollOut::opened, this, [this, rollOut] { showSection(rollOut); });
        // Before the opening animation paints its first step.
        connect(rollOut, &RollOut::expandedChanged, this, [rollOut](bool expanded) {
            if (expanded)
                showPictures(rollOut);
        });
    }
    // Takes up the spare height, so that closed sections stay at the top and are not spread over
    // the pane.
    column->addStretch(1);
    setWidget(content);
}

// The data a drag or an insertion works with. It holds a freshly fetched picture, so it is
// complete even when the sample's section was never opened.
Sample PaletteSample::identity() const
{
    return {name(), m_tag, m_hint, picture(), size(), m_caption};
}

void PaletteSample::setDimmed(bool dimmed)
{
    // showPlaced() calls this for every sample on each change of the page; without this check the
    // effect would be replaced each time.
    if (dimmed == m_dimmed)
        return;
    m_dimmed = dimmed;
    if (!dimmed) {
        // Clearing the effect also deletes it, as the widget owns the one it was given. Dimming
        // changes only the look: the sample still takes clicks and drags.
        setGraphicsEffect(nullptr);
        return;
    }
    auto* faint = new QGraphicsOpacityEffect(this);
    faint->setOpacity(0.35);
    setGraphicsEffect(faint);
}

// Keeps the dimming in step with the page's items and sets it once for those already there. The
// page is held by reference, which is sound because the connections end when the page or the
// palette is destroyed.
void Palette::watch(Page& page)
{
    const auto follow = [this, &page] { showPlaced(page); };
    connect(&page, &Page::itemAdded, this, follow);
    connect(&page, &Page::itemAboutToBeRemoved, this,
            [this, &page](PageItem* leaving) { showPlaced(page, leaving); });
    showPlaced(page);
}

// Dims the samples whose tag is already on the page. `leaving` is an item still in the list but
// about to go, so it does not count; a second item with the same tag keeps the sample dimmed.
// Options are not compared, so samples sharing a tag dim together.
void Palette::showPlaced(const Page& page, const PageItem* leaving)
{
    for (PaletteSample* sample : m_samples) {
        const bool placed =
            !sample->isText() &&
            std::any_of(page.items().begin(), page.items().end(), [&](const auto& item) {
                return item.get() != leaving && !item->isText() && item->tag == sample->tag();
            });
        sample->setDimmed(placed);
    }
}

// Gives nothing for a name that is not in the palette.
std::optional<Sample> Palette::sampleNamed(const QString& name) const
{
    if (const PaletteSample* found = sample(name))
        return found->identity();
    return std::nullopt;
}

void dragSample(PaletteSample& sample, QPoint hotSpot, PageEditor& editor)
{
    // The editor must know the sample before exec(), which handles events until the drop or cancel
    // and returns only then. EndDrag() follows in either case, so the editor is not left in a
    // drag.
    editor.StartDrag(sample.identity(), hotSpot);
    // The drag is the toolkit's; it ends before exec() returns.
    auto* drag = new QDrag(&sample);
    drag->setMimeData(encodeSampleDrag({sample.name(), hotSpot}));
    // Samples are pressed in an open section, where their pictures are drawn;
    // the drag image must not be blank when the drag is asked for otherwise.
    sample.showPicture();
    drag->setPixmap(sample.grab());
    drag->setHotSpot(hotSpot);
    drag->exec(Qt::CopyAction);
    editor.EndDrag();
}

// Returns null when no sample has the name, which callers have to check.
PaletteSample* Palette::sample(const QString& name) const
{
    const auto it = std::find_if(m_samples.begin(), m_samples.end(),
                                 [&name](const PaletteSample* s) { return s->name() == name; });
    return it == m_samples.end() ? nullptr : *it;
}

void Palette::showSection(RollOut* section)
{
    // The scroll range must take the section's new height in first; the layout
    // would only get to it after this event.
    widget()->layout()->activate();
    QEvent layoutRequest(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &layoutRequest);
    QScrollBar* bar = verticalScrollBar();
    // Read only after the layout has run, or position and height would be those from before the
    // opening.
    const int top = section->y();
    const int bottom = top + section->height();
    const int visibleHeight = viewport()->height();
    if (top < bar->value())
        bar->setValue(top);
    else if (bottom > bar->value() + visibleHeight)
        bar->setValue(qMin(top, bottom - visibleHeight));
}

void Palette::showPictures(RollOut* section)
{
    for (PaletteSample* sample : section->body()->findChildren<PaletteSample*>())
        sample->showPicture();
}

// Entered in the list for look-up and dimming; the roll-out's body remains the owner. The sample's
// signals are passed on as the palette's own, so listeners need to connect only to the palette.
void Palette::addSample(PaletteSample* sample)
{
    m_samples.push_back(sample);
    connect(sample, &PaletteSample::doubleClicked, this, &Palette::sampleDoubleClicked);
    connect(sample, &PaletteSample::dragStarted, this, &Palette::sampleDragStarted);
}

} // namespace vyx
