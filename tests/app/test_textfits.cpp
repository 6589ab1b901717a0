// SPDX-License-Identifier: GPL-3.0-or-later
// No caption cut short: in the main window at its fixed size, on both tabs
// with every palette section open, and in the Pages window, each visible
// label and button is at least as large as its text needs. One row per
// language the program offers.
#include "app/translations.h"
#include "editor/pageeditor.h"
#include "views/pageswindow.h"
#include "views/palette.h"
#include "views/rollout.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTabWidget>

using namespace vyx;
using namespace vyx::test;

namespace {

QString textOf(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    return QString();
}

// What the control's text needs, or nothing for a control without text.
std::optional<QSize> textNeeds(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty())
            return std::nullopt;
        // A wrapped label needs its height at the width it has.
        if (label->wordWrap())
            return QSize(0, label->heightForWidth(label->width()));
        return label->sizeHint();
    }
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    if (!button || button->text().isEmpty())
        return std::nullopt;
    return button->sizeHint();
}

// Every visible label and button of `window` whose text does not fit.
QStringList cutShort(const QWidget& window)
{
    QStringList cut;
    for (const QWidget* control : window.findChildren<const QWidget*>()) {
        if (!control->isVisibleTo(&window))
            continue;
        const std::optional<QSize> needs = textNeeds(*control);
        if (!needs || (needs->width() <= control->width() && needs->height() <= control->height()))
            continue;
        cut << QStringLiteral("%1 \"%2\" (%3) needs %4 x %5, has %6 x %7")
                   .arg(control->objectName(), textOf(*control), control->metaObject()->className())
                   .arg(needs->width())
                   .arg(needs->height())
                   .arg(control->width())
                   .arg(control->height());
    }
    return cut;
}

} // namespace

class TestTextFits : public QObject
{
    Q_OBJECT
private slots:
    void captionsFit_data();
    void captionsFit();
};

void TestTextFits::captionsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    for (const QString& language : Translations::offered())
        QTest::newRow(qPrintable(language)) << language;
}

void TestTextFits::captionsFit()
{
    QFETCH(QString, language);
    const Translations translations(language);
    WindowFixture f;
    QVERIFY(f.start());
    TSMain& main = *f.window;
    QCOMPARE(main.size(), QSize(898, 473));
    // A free text of twenty letters selected, the longest name the panel
    // shows, and a field, so it shows what it can hold.
    PaletteSample* variometer = main.samplePalette()->sample(QStringLiteral("img23"));
    PaletteSample* text = main.samplePalette()->sample(QStringLiteral("txt000"));
    QVERIFY(variometer && text);
    f.messages.inputAnswers << QStringLiteral("Thermal climb 2.5 ms");
    main.editor()->GenericOnDblClick(text->identity());
    QVERIFY(main.editor()->selection().primary());
    QStringList cut = cutShort(main);
    main.editor()->GenericOnDblClick(variometer->identity());
    for (RollOut* section : main.samplePalette()->sections())
        section->setExpanded(true);
    for (RollOut* section : main.samplePalette()->sections())
        QTRY_COMPARE(section->height(), section->expandedHeight());
    cut << cutShort(main);
    main.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    cut << cutShort(main);
    PagesWindow* pages = main.pagesWindow();
    pages->show();
    QVERIFY(QTest::qWaitForWindowExposed(pages));
    cut << cutShort(*pages);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTextFits)
#include "test_textfits.moc"
