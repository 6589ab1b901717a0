// SPDX-License-Identifier: GPL-3.0-or-later
// The colour arithmetic the widgets use to stay readable in any theme.
#include "render/contrast.h"

#include <QTest>

using namespace vyx;

// Covers the contrast ratio first, then the two helpers that choose colours: readableOn() for a
// single colour and onBase() for a palette.
class TestContrast : public QObject
{
    Q_OBJECT
private slots:
    void ratio_data();
    void ratio();
    void readableOn_data();
    void readableOn();
    void onBaseTakesTheBaseColours();
};

void TestContrast::ratio_data()
{
    QTest::addColumn<QColor>("one");
    QTest::addColumn<QColor>("other");
    QTest::addColumn<double>("expected");
    // The largest ratio there is: (1 + 0.05) / (0 + 0.05) = 21. The next row swaps the colours, as
    // the order must not matter.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("either way round") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("the same") << QColor(128, 128, 128) << QColor(128, 128, 128) << 1.0;
    // The text grey of the page's free texts on the page's white.
    QTest::newRow("grey on white") << QColor(128, 128, 128) << QColor(Qt::white) << 3.95;
}

void TestContrast::ratio()
{
    QFETCH(QColor, one);
    QFETCH(QColor, other);
    QFETCH(double, expected);
    // The expected values are rounded to two places, so an exact comparison would fail for the
    // grey.
    QVERIFY2(qAbs(contrastRatio(one, other) - expected) < 0.01,
             qPrintable(QString::number(contrastRatio(one, other))));
}

// `lighter` tells which way the shade has to move: up on a dark ground, down on white.
void TestContrast::readableOn_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<bool>("lighter");
    QTest::newRow("red on a dark button") << QColor(0xc0, 0, 0) << QColor(53, 53, 53) << true;
    QTest::newRow("orange on white") << QColor(0xff, 0xa0, 0) << QColor(Qt::white) << false;
    QTest::newRow("orange on black") << QColor(0xb0, 0x5a, 0) << QColor(Qt::black) << true;
}

void TestContrast::readableOn()
{
    QFETCH(QColor, colour);
    QFETCH(QColor, ground);
    QFETCH(bool, lighter);
    // The row must start out unreadable; otherwise the colour would come back unchanged and the
    // test would prove nothing.
    QVERIFY(contrastRatio(colour, ground) < READABLE_CONTRAST);
    const QColor shade = vyx::readableOn(colour, ground);
    QVERIFY(contrastRatio(shade, ground) >= READABLE_CONTRAST);
    // Reaching the contrast is not enough: the direction of the change is checked as well.
    QCOMPARE(shade.lightness() > colour.lightness(), lighter);
    // A colour readable already stays as it is.
    QCOMPARE(vyx::readableOn(shade, ground), shade);
}

void TestContrast::onBaseTakesTheBaseColours()
{
    QPalette colours;
    // Text and WindowText differ on purpose, so a palette passed through unchanged fails.
    colours.setColor(QPalette::Base, QColor(35, 35, 35));
    colours.setColor(QPalette::Text, Qt::white);
    colours.setColor(QPalette::Window, QColor(53, 53, 53));
    colours.setColor(QPalette::WindowText, QColor(200, 200, 200));
    // This must follow the call that sets Text for every group, which would overwrite it. With its
    // own grey, the disabled group shows whether the groups are carried over one by one.
    colours.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    const QPalette on = onBase(colours);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(on.color(group, QPalette::Window), colours.color(group, QPalette::Base));
        QCOMPARE(on.color(group, QPalette::WindowText), colours.color(group, QPalette::Text));
    }
}

QTEST_MAIN(TestContrast)
#include "test_contrast.moc"
