// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/sample.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

namespace vyx {

// Packs a palette drag into mime data and reads it back; both functions must stream the name first
// and the hot spot second.
const QString SAMPLE_MIME_TYPE = QStringLiteral("application/x-vyxpages-sample");

QMimeData* encodeSampleDrag(const SampleDrag& drag)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out << drag.name << drag.hotSpot;
    // Created without an owner, so the caller takes it over.
    auto* mime = new QMimeData;
    mime->setData(SAMPLE_MIME_TYPE, data);
    return mime;
}

std::optional<SampleDrag> decodeSampleDrag(const QMimeData* mime)
{
    if (!mime || !mime->hasFormat(SAMPLE_MIME_TYPE))
        return std::nullopt;
    QDataStream in(mime->data(SAMPLE_MIME_TYPE));
    SampleDrag drag;
    in >> drag.name >> drag.hotSpot;
    // A stream keeps its first error, so one check covers both fields.
    if (in.status() != QDataStream::Ok || drag.name.isEmpty())
        return std::nullopt;
    return drag;
}

} // namespace vyx
