// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/itemfactory.h"

#include "model/definitions.h"
#include "render/artwork.h"
#include "render/decor.h"
#include "render/fielddraw.h"

namespace vyx {

// Turns attributes into drawn items, and placed items back into plain pictures. Each make function
// fills in a NewItem and draws its picture without touching a page. unmarkedPicture goes the other
// way: it reads the attributes out of a placed item's hint and draws them again. A free text is
// tested on both sides of makeTextItem: freeTextBytes comes before it, on the typed characters,
// and freeTextRefusal after it, because width and visibility are known only from the drawn
// picture.
NewItem makeNumericItem(int id, const FieldAttributes& a, QPoint pos)
{
    NewItem item;
    item.kind = ItemKind::Field;
    item.tag = id;
    item.hint = fieldHint(a);
    item.pos = pos;
    Draw(item.picture, id, a.font, a.cells, a.reverse, a.border, a.label);
    return item;
}

NewItem makeGraphicItem(int graphicRow, QSize size, QPoint pos)
{
    const TInstrugraph& row = INSTRUGRAPH.at(std::size_t(graphicRow));
    NewItem item;
    item.kind = ItemKind::Field;
    item.tag = row.ID;
    item.hint = QByteArray::number(row.OP);
    item.pos = QPoint(row.POSX != FREE_POS ? row.POSX : pos.x(),
                      row.POSY != FREE_POS ? row.POSY : pos.y());
    // The ID is padded to two digits, the option is not: ID 7 with option 2 gives "gra072".
    const QString name = QStringLiteral("gra%1%2").arg(row.ID, 2, 10, QLatin1Char('0')).arg(row.OP);
    // Only a row without a default width looks for a stored picture. A null result, for either
    // reason, makes DrawGra draw one.
    QImage stored = row.DEFW == 0 ? palettePicture(name) : QImage();
    if (!stored.isNull())
        item.picture = stored;
    else
        DrawGra(item.picture, size.width(), size.height(), QString::fromLatin1(row.TXT));
    return item;
}

NewItem makeTextItem(int sizeClass, int colour, const QByteArray& text, QPoint pos, int reserved3,
                     int reserved6)
{
    NewItem item;
    item.kind = ItemKind::Text;
    item.tag = -1;
    item.hint = textHint(sizeClass, colour, text, reserved3, reserved6);
    item.pos = pos;
    DrawTxt(item.picture, text, sizeClass, colour);
    return item;
}

TextRefusal freeTextBytes(const QString& text, QByteArray& bytes)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A complete pair takes two QChars, so the low half is skipped here; otherwise the next
        // round would refuse it as a lone half.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return TextRefusal::NotStorable;
    }
    bytes = text.toUtf8();
    return TextRefusal::None;
}

TextRefusal freeTextRefusal(const QByteArray& text, const NewItem& made)
{
    if (text.isEmpty())
        return TextRefusal::Empty;
    if (text.size() > MAX_TEXT_BYTES)
        return TextRefusal::TooLong;
    if (made.picture.width() > MAXX)
        return TextRefusal::TooWide;
    if (made.picture.size().isEmpty())
        return TextRefusal::ShowsNothing;
    return TextRefusal::None;
}

QImage unmarkedPicture(const PageItem& item)
{
    const QPoint at(item.left, item.top);
    if (item.isText()) {
        // The first two hint characters are the size and colour digits. The reserved digits can
        // stay at their defaults because they never reach DrawTxt.
        return makeTextItem(item.hint.at(0) - '0', item.hint.at(1) - '0', item.text(), at).picture;
    }
    if (item.isGraphic()) {
        const int row = item.graphicRow();
        return row < 0 ? item.picture
                       : makeGraphicItem(row, QSize(item.width(), item.height()), at).picture;
    }
    const std::optional<FieldAttributes> a = parseFieldHint(item.hint);
    if (!a)
        return item.picture;
    QImage picture;
    if (a->border == 0)
        drawFieldFace(picture, int(item.tag), a->font, a->cells, a->reverse, a->border, a->label);
    else
        Draw(picture, int(item.tag), a->font, a->cells, a->reverse, a->border, a->label);
    return picture;
}

} // namespace vyx
