// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>

class QMimeData;

namespace vyx {

// What the editor needs of a palette sample to place it: its name ("img" + id,
// "gra" + id + option, "txt" + size + colour + "0"), its Tag (the instrument id,
// -1 for a free text), its Hint (a graphic's option), the picture a placed item
// starts from (null for a free text) and the sample's size on screen.
struct Sample
{
    QString name;
    qint64 tag = -1;
    QString hint;
    QImage picture;
    QSize size;
    // The instrument's name as the palette shows it ("Variometer"); empty for
    // a free text.
    QString caption;

    bool isText() const { return tag < 0; }
};

// Where the editor looks up a sample by the name a drag carries.
class SampleSource
{
public:
    virtual ~SampleSource() = default;
    virtual std::optional<Sample> sampleNamed(const QString& name) const = 0;
};

// What a palette drag carries: the sample's name and where the pointer held it.
struct SampleDrag
{
    QString name;
    QPoint hotSpot;
};

extern const QString SAMPLE_MIME_TYPE;
QMimeData* encodeSampleDrag(const SampleDrag& drag);
std::optional<SampleDrag> decodeSampleDrag(const QMimeData* mime);

} // namespace vyx
