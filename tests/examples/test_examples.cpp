// SPDX-License-Identifier: GPL-3.0-or-later
// The example pages shipped with the program: each one is built from its JSON by
// the build, opens without a message, survives a dump and build byte for byte,
// and keeps its items on the screen and apart.
#include "model/page.h"
#include "model/pagefile.h"
#include "model/pagejson.h"
#include "render/pagebuilder.h"
#include "render/pageloader.h"
#include "support/recordingmessages.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>
#include <QTest>

using namespace vyx;
using vyx::test::RecordingMessages;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QRect area(const PageItem& item)
{
    return QRect(item.left, item.top, item.width(), item.height());
}

} // namespace

class TestExamples : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_home.emplace(); }
    void cleanup() { m_home.reset(); }
    void thereAreExamples();
    void examplePage_data();
    void examplePage();

private:
    std::optional<test::TestHome> m_home;
};

void TestExamples::thereAreExamples()
{
    const QStringList pages =
        QDir(QStringLiteral(VYX_EXAMPLES_SOURCE)).entryList({QStringLiteral("*.json")});
    QVERIFY2(pages.size() >= 4, qPrintable(pages.join(' ')));
}

void TestExamples::examplePage_data()
{
    QTest::addColumn<QString>("name");
    const QDir sources(QStringLiteral(VYX_EXAMPLES_SOURCE));
    for (const QString& json : sources.entryList({QStringLiteral("*.json")}, QDir::Files))
        QTest::newRow(qPrintable(json)) << QFileInfo(json).completeBaseName();
}

void TestExamples::examplePage()
{
    QFETCH(QString, name);
    const QString jsonPath = QStringLiteral(VYX_EXAMPLES_SOURCE "/") + name + ".json";
    const QString datPath = QStringLiteral(VYX_EXAMPLES_BUILT "/") + name + ".dat";

    // The build made the page file from this very JSON.
    QJsonParseError parseError;
    const QJsonObject json = QJsonDocument::fromJson(readAll(jsonPath), &parseError).object();
    QCOMPARE(parseError.error, QJsonParseError::NoError);
    Page fromJson;
    QString error;
    QVERIFY2(buildPageFromJson(json, fromJson, &error), qPrintable(error));
    const QByteArray stream = readAll(datPath);
    QCOMPARE(stream, EncodePageFile(fromJson));

    // Opening it says nothing and brings every item back.
    RecordingMessages messages;
    Page opened;
    QByteArray openedStream;
    openPageFile(datPath, opened, openedStream, messages);
    QCOMPARE(messages.texts(), QStringList());
    QCOMPARE(opened.items().size(), fromJson.items().size());
    QVERIFY(opened.items().size() >= 5);

    // Dump and build give the same bytes.
    const QJsonObject dumped = pageRecordsToJson(readPageRecords(stream, messages));
    Page rebuilt;
    QVERIFY2(buildPageFromJson(dumped, rebuilt, &error), qPrintable(error));
    QCOMPARE(EncodePageFile(rebuilt), stream);

    // A pilot reads every item whole: on the screen, none covering another.
    const QRect screen(0, 0, 240, 320);
    const auto& items = opened.items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        QVERIFY2(screen.contains(area(*items[i])), qPrintable(items[i]->name()));
        for (std::size_t j = i + 1; j < items.size(); ++j)
            QVERIFY2(!area(*items[i]).intersects(area(*items[j])),
                     qPrintable(items[i]->name() + " overlaps " + items[j]->name()));
    }
}

QTEST_MAIN(TestExamples)
#include "test_examples.moc"
