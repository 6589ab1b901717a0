#pragma once

#include <QLabel>
#include <QPoint>
#include <QScrollArea>
#include <QString>
#include <optional>
#include <vector>

class QMimeData;
class QVBoxLayout;

namespace vyx {

class RollOut;

// What a palette drag carries: the sample's name and where the pointer held it.
struct SampleDrag
{
    QString name;
    QPoint hotSpot;
};

extern const QString SAMPLE_MIME_TYPE;
QMimeData* encodeSampleDrag(const SampleDrag& drag);
std::optional<SampleDrag> decodeSampleDrag(const QMimeData* mime);

// One palette sample: a numeric instrument ("img" + id, Tag = id), a graphic
// instrument ("gra" + id + option, Tag = id, Hint = option) or a free-text label
// ("txt" + size + colour + "0", caption "Abcd", Tag = -1). Its object name is
// the sample's name. Pressing and moving asks for a drag, held at the point
// pressed; a double-click is reported.
class PaletteSample : public QLabel
{
    Q_OBJECT
public:
    PaletteSample(const QString& name, QWidget* parent);

    QString name() const { return objectName(); }
    qint64 tag() const { return m_tag; }
    QString hint() const { return m_hint; }
    // The picture a placed item starts from; null for a free-text sample.
    QImage picture() const { return m_picture; }
    bool isText() const { return m_tag < 0; }

signals:
    void doubleClicked(vyx::PaletteSample* sample);
    void dragStarted(vyx::PaletteSample* sample, QPoint hotSpot);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    qint64 m_tag = -1;
    QString m_hint;
    QImage m_picture;
    std::optional<QPoint> m_pressedAt;
};

// The palette pane: the eleven collapsible sections stacked from the top, all
// collapsed at start, in a box that scrolls vertically only.
class Palette : public QScrollArea
{
    Q_OBJECT
public:
    explicit Palette(QWidget* parent = nullptr);

    const std::vector<RollOut*>& sections() const { return m_sections; }
    const std::vector<PaletteSample*>& samples() const { return m_samples; }
    PaletteSample* sample(const QString& name) const;

signals:
    void sampleDoubleClicked(vyx::PaletteSample* sample);
    void sampleDragStarted(vyx::PaletteSample* sample, QPoint hotSpot);

private:
    void addSample(PaletteSample* sample);

    std::vector<RollOut*> m_sections;
    std::vector<PaletteSample*> m_samples;
};

} // namespace vyx
