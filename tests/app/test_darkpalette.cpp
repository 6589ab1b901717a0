// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption readable in a light and in a dark theme: the main window's two
// tabs with every palette section open, the Pages window and the help window,
// rendered with Fusion under each palette, and the contrast of each label's and
// button's text measured on the pixels drawn.
#include "app/helpwindow.h"
#include "darkpalette.h"
#include "editor/pageeditor.h"
#include "render/contrast.h"
#include "support/contrast.h"
#include "views/pageswindow.h"
#include "views/palette.h"
#include "views/rollout.h"
#include "windowfixture.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QToolButton>

using namespace vyx;
using namespace vyx::test;

namespace {

// Where a control draws its caption, in its own coordinates; empty for a
// control that shows no words.
QRect captionArea(const QWidget& control)
{
    QStyle* style = control.style();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text().isEmpty() ? QRect() : label->contentsRect();
    if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        return box->title().isEmpty() ? QRect()
                                      : style->subControlRect(QStyle::CC_GroupBox, &option,
                                                              QStyle::SC_GroupBoxLabel, box);
    }
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    if (!button || button->text().isEmpty())
        return {};
    if (const auto* tool = qobject_cast<const QToolButton*>(button);
        tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (qobject_cast<const QCheckBox*>(button))
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
    if (qobject_cast<const QRadioButton*>(button))
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    if (qobject_cast<const QPushButton*>(button))
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // Inside the border of a panel or tool button.
    return button->rect().adjusted(3, 3, -3, -3);
}

// What the control is drawn on: its window, or the content of the scroll area
// it lies in, whose hidden parts the window's picture leaves out.
QWidget* ground(QWidget* control)
{
    QWidget* widget = control;
    while (!widget->isWindow()) {
        QWidget* parent = widget->parentWidget();
        if (qobject_cast<QAbstractScrollArea*>(parent->parentWidget()))
            return widget;
        widget = parent;
    }
    return widget;
}

} // namespace

enum class Shown
{
    DesignerTab,
    UploaderTab,
    PagesWindow,
    HelpWindow
};
Q_DECLARE_METATYPE(Shown)

class TestDarkPalette : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void captionsReadable_data();
    void captionsReadable();
};

void TestDarkPalette::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void TestDarkPalette::cleanup()
{
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void TestDarkPalette::captionsReadable_data()
{
    QTest::addColumn<QPalette>("colours");
    QTest::addColumn<Shown>("shown");
    // Fusion's own, the style set in initTestCase.
    const QPalette light = QApplication::style()->standardPalette();
    for (const auto& [theme, colours] :
         {std::pair("light", light), std::pair("dark", darkPalette())}) {
        for (const auto& [name, shown] : {std::pair("designer tab", Shown::DesignerTab),
                                          std::pair("uploader tab", Shown::UploaderTab),
                                          std::pair("Pages window", Shown::PagesWindow),
                                          std::pair("help window", Shown::HelpWindow)})
            QTest::addRow("%s, %s", theme, name) << colours << shown;
    }
}

void TestDarkPalette::captionsReadable()
{
    QFETCH(QPalette, colours);
    QFETCH(Shown, shown);
    // Set before the windows are made, as a desktop's theme is.
    QApplication::setPalette(colours);
    WindowFixture f;
    QVERIFY(f.start());
    TSMain& main = *f.window;
    QWidget* window = &main;
    switch (shown) {
    case Shown::DesignerTab: {
        // An item selected, so the property panel's captions are enabled.
        PaletteSample* variometer = main.samplePalette()->sample(QStringLiteral("img23"));
        QVERIFY(variometer);
        main.editor()->GenericOnDblClick(variometer->identity());
        for (RollOut* section : main.samplePalette()->sections())
            section->setExpanded(true);
        for (RollOut* section : main.samplePalette()->sections())
            QTRY_COMPARE(section->height(), section->expandedHeight());
        break;
    }
    case Shown::UploaderTab:
        main.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
        break;
    case Shown::PagesWindow:
        window = main.pagesWindow();
        window->show();
        break;
    case Shown::HelpWindow:
        main.showHelp();
        window = main.helpWindow();
        break;
    }
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QHash<QWidget*, QImage> pictures;
    QStringList unreadable;
    int measured = 0;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // The palette's section headers bring their own fixed colours, as the
        // page and its samples do; a disabled control need not stand out.
        if (!control->isVisibleTo(window) || !control->isEnabled() ||
            qobject_cast<RollOutHeader*>(control) || qobject_cast<PaletteSample*>(control))
            continue;
        const QRect area = captionArea(*control);
        if (area.isEmpty())
            continue;
        QWidget* on = ground(control);
        if (!pictures.contains(on))
            pictures.insert(on, on->grab().toImage());
        const QRect inPicture(control->mapTo(on, area.topLeft()), area.size());
        const double ratio = textContrast(pictures[on].copy(inPicture));
        if (ratio < READABLE_CONTRAST)
            unreadable << QStringLiteral("%1 (%2): %3:1")
                              .arg(control->objectName(), control->metaObject()->className())
                              .arg(ratio, 0, 'f', 2);
        ++measured;
    }
    QVERIFY(measured > 0);
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestDarkPalette)
#include "test_darkpalette.moc"
