// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QWidget>

class QVariantAnimation;

namespace vyx {

// The full-width header of a palette section: white bold caption on the
// palette's blue, with an arrow that tells whether the section is open.
class RollOutHeader : public QAbstractButton
{
    Q_OBJECT
public:
    RollOutHeader(const QString& caption, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// A collapsible palette section: a 27-px header button over a body. A click
// on the header expands the section to its expanded height or collapses it back
// to the header, animated; the section's height is fixed at every step, so a
// layout moves the sections below with it. The body is hidden while closed.
class RollOut : public QWidget
{
    Q_OBJECT
public:
    static constexpr int HEADER_HEIGHT = 27;

    RollOut(const QString& caption, int expandedHeight, QWidget* parent = nullptr);

    QString caption() const;
    int expandedHeight() const { return m_expandedHeight; }
    bool isExpanded() const { return m_expanded; }
    RollOutHeader* header() const { return m_header; }
    // Samples go here; the body's area below the header is what an open section shows.
    QWidget* body() const { return m_body; }

    void setExpanded(bool expanded);
    void toggle() { setExpanded(!m_expanded); }

signals:
    void expandedChanged(bool expanded);
    // The section has finished opening to its expanded height.
    void opened();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    RollOutHeader* m_header;
    QWidget* m_body;
    QVariantAnimation* m_animation;
    int m_expandedHeight;
    bool m_expanded = false;
};

} // namespace vyx
