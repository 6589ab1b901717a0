// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/sample.h"

#include <QLabel>
#include <QPoint>
#include <QScrollArea>
#include <QString>
#include <optional>
#include <vector>

class QVBoxLayout;

namespace vyx {

class Page;
class PageEditor;
struct PageItem;
class RollOut;

// One palette sample: a numeric instrument ("img" + id, Tag = id), a graphic
// instrument ("gra" + id + option, Tag = id, Hint = option) or a free-text label
// ("txt" + size + colour + "0", caption "Abcd", Tag = -1). Its object name is
// the sample's name. Pressing and moving asks for a drag, held at the point
// pressed; a double-click is reported, and so is Enter, for a hand without a
// mouse: Tab reaches the samples of the opened sections. A picture sample has
// its picture's size from the start; the picture itself is put on when its
// section first opens.
class PaletteSample : public QLabel
{
    Q_OBJECT
public:
    PaletteSample(const QString& name, QWidget* parent);

    QString name() const { return objectName(); }
    qint64 tag() const { return m_tag; }
    QString hint() const { return m_hint; }
    // The picture a placed item starts from; null for a free-text sample.
    QImage picture() const;
    // Puts the picture on the sample, drawing it if no one has yet.
    void showPicture();
    bool pictureShown() const { return m_pictureShown; }
    bool isText() const { return m_tag < 0; }
    // The palette's caption over the sample ("Variometer").
    QString caption() const { return m_caption; }
    // Also its name to a screen reader, when it has one.
    void setCaption(const QString& caption);
    // Drawn faint while its instrument is on the page; it still drags, so a
    // second try still hears why it is refused.
    bool dimmed() const { return m_dimmed; }
    void setDimmed(bool dimmed);
    // What the editor places from this sample.
    Sample identity() const;

signals:
    void doubleClicked(vyx::PaletteSample* sample);
    void dragStarted(vyx::PaletteSample* sample, QPoint hotSpot);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    qint64 m_tag = -1;
    QString m_hint;
    QString m_caption;
    bool m_pictureShown = false;
    bool m_dimmed = false;
    std::optional<QPoint> m_pressedAt;
};

// The palette pane: the eleven collapsible sections stacked from the top, all
// collapsed at start, in a box that scrolls vertically only. A section's
// pictures are drawn when it is first opened: nothing of them is seen before,
// and drawing all of them would hold up the window's first appearance.
class Palette : public QScrollArea, public SampleSource
{
    Q_OBJECT
public:
    explicit Palette(QWidget* parent = nullptr);

    const std::vector<RollOut*>& sections() const { return m_sections; }
    const std::vector<PaletteSample*>& samples() const { return m_samples; }
    PaletteSample* sample(const QString& name) const;
    std::optional<Sample> sampleNamed(const QString& name) const override;
    // Follows the page: samples whose instrument is placed are dimmed.
    void watch(Page& page);
    void showPlaced(const Page& page, const PageItem* leaving = nullptr);

signals:
    void sampleDoubleClicked(vyx::PaletteSample* sample);
    void sampleDragStarted(vyx::PaletteSample* sample, QPoint hotSpot);

private:
    void addSample(PaletteSample* sample);
    static void showPictures(RollOut* section);
    // Scrolls an opened section into view: whole, or from its header when it is
    // taller than the pane.
    void showSection(RollOut* section);

    std::vector<RollOut*> m_sections;
    std::vector<PaletteSample*> m_samples;
};

// Runs a drag of the sample held at `hotSpot` to a view of the editor; returns
// when it has ended (dropped or cancelled).
void dragSample(PaletteSample& sample, QPoint hotSpot, PageEditor& editor);

} // namespace vyx
