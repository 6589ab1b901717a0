#include "model/pagefile.h"
#include "support/cliprocess.h"
#include "support/testenv.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

using namespace vyx;
using vyx::test::CliRun;
using vyx::test::runCli;

namespace {

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray SamplePage = R"({
  "fields": [
    {"id": 23, "x": 10, "y": 276, "font": 6, "cells": 4, "reverse": 0, "border": 2, "label": 2},
    {"id": 43, "x": 0, "y": 0, "border": 1, "label": 1, "reverse": 1},
    {"id": 26, "x": 20, "y": 60, "font": 4, "border": 0, "label": 0},
    {"id": 3, "option": 1, "y": 30},
    {"id": 6},
    {"id": 15, "x": 0, "y": 100, "width": 168, "height": 120},
    {"id": 60, "x": 150, "y": 200}
  ],
  "texts": [
    {"number": 1, "x": 5, "y": 7, "size": 1, "color": 3, "text": "AB"},
    {"number": 4, "x": 100, "y": 280, "size": 2, "color": 0, "text": "Thermal"}
  ]
})";

} // namespace

class TestPageCli : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_home.emplace(); }
    void cleanup() { m_home.reset(); }
    void buildDumpBuildIsByteIdentical();
    void infoListsItems();
    void buildRefusesBadPages_data();
    void buildRefusesBadPages();
    void damagedFilesFail_data();
    void damagedFilesFail();
    void usageErrors_data();
    void usageErrors();

private:
    std::optional<test::TestHome> m_home;
    QTemporaryDir m_dir;
};

void TestPageCli::buildDumpBuildIsByteIdentical()
{
    writeFile(m_dir.filePath("sample.json"), SamplePage);
    const QString first = m_dir.filePath("first.dat");
    CliRun run = runCli({"build", m_dir.filePath("sample.json"), "-o", first});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QByteArray firstBytes = readFile(first);
    QCOMPARE(firstBytes.size(), PAGE_FILE_BYTES);
    QVERIFY(isIntactPageFile(firstBytes));
    // The text numbered 4 keeps its record.
    QCOMPARE(firstBytes.mid(textRecordOffset(4) + 8, 7), QByteArray("Thermal"));

    run = runCli({"dump", first});
    QCOMPARE(run.status, 0);
    QVERIFY(QJsonDocument::fromJson(run.out).isObject());
    writeFile(m_dir.filePath("dumped.json"), run.out);
    const QString second = m_dir.filePath("second.dat");
    run = runCli({"build", m_dir.filePath("dumped.json"), "-o", second});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(readFile(second), firstBytes);
}

void TestPageCli::infoListsItems()
{
    writeFile(m_dir.filePath("sample.json"), SamplePage);
    const QString page = m_dir.filePath("info.dat");
    QCOMPARE(runCli({"build", m_dir.filePath("sample.json"), "-o", page}).status, 0);
    const CliRun run = runCli({"info", page});
    QCOMPARE(run.status, 0);
    const QString out = QString::fromUtf8(run.out);
    QVERIFY2(out.contains("7 field(s), 2 text(s)"), qPrintable(out));
    QVERIFY(out.contains("id 23 DIS_VARIO at 10,276 size 69x44 attributes 64022"));
    QVERIFY(out.contains("id 3 DIS_BUSSOLA_RULLO at 42,30"));
    QVERIFY(out.contains("id 26 DIS_ALT1 at 20,60 size 197x54 attributes 44000"));
    QVERIFY(out.contains("id 6 DIS_HSI at 47,31"));
    QVERIFY(out.contains("VT02  text \"Thermal\" at 100,280"));
}

void TestPageCli::buildRefusesBadPages_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");
    QTest::newRow("not json") << QByteArray("{\"fields\": [") << "not a JSON page object";
    QTest::newRow("unknown id") << QByteArray(R"({"fields":[{"id":16,"x":0,"y":0}]})")
                                << "field 1 (id 16): instrument id 16 is not in the catalog";
    QTest::newRow("unknown option") << QByteArray(R"({"fields":[{"id":3,"option":2,"y":0}]})")
                                    << "field 1 (id 3): option 2 is not in the catalog";
    QTest::newRow("second of one id")
        << QByteArray(R"({"fields":[{"id":23,"x":0,"y":0},{"id":23,"x":0,"y":100}]})")
        << "field 2 (id 23): a second item of instrument id 23";
    QTest::newRow("outside the page")
        << QByteArray(R"({"fields":[{"id":23,"x":200,"y":0}]})")
        << "field 1 (id 23): x 200 with width 69 does not lie inside the page width 240";
    QTest::newRow("below the page") << QByteArray(R"({"fields":[{"id":60,"x":0,"y":300}]})")
                                    << "field 1 (id 60): y 300 with height 84";
    QTest::newRow("fixed axis differs") << QByteArray(R"({"fields":[{"id":6,"x":0,"y":31}]})")
                                        << "field 1 (id 6): \"x\" is fixed at 47 by the catalog";
    QTest::newRow("map too narrow")
        << QByteArray(R"({"fields":[{"id":15,"x":0,"y":0,"width":100}]})")
        << "field 1 (id 15): width 100 is outside 120 .. 240";
    QTest::newRow("bad border") << QByteArray(R"({"fields":[{"id":23,"x":0,"y":0,"border":3}]})")
                                << "field 1 (id 23): border must be 0, 1 or 2";
    QTest::newRow("missing position")
        << QByteArray(R"({"fields":[{"id":23,"y":0}]})") << "field 1 (id 23): \"x\" is missing";
    QTest::newRow("typo in a key") << QByteArray(R"({"fields":[{"id":23,"x":0,"y":0,"lable":1}]})")
                                   << "field 1 (id 23): unknown key \"lable\"";
    QTest::newRow("text too long")
        << QByteArray(R"({"texts":[{"x":0,"y":0,"text":"123456789012345678901"}]})")
        << "text 1: the text must be 1 to 20 bytes long";
    QTest::newRow("text bytes, not characters")
        << QByteArray(R"({"texts":[{"x":0,"y":0,"text":"ééééééééééé"}]})")
        << "text 1: the text must be 1 to 20 bytes long";
    QTest::newRow("empty text") << QByteArray(R"({"texts":[{"x":0,"y":0,"text":""}]})")
                                << "text 1: the text must be 1 to 20 bytes long";
    QTest::newRow("number 0") << QByteArray(R"({"texts":[{"number":0,"x":0,"y":0,"text":"a"}]})")
                              << "text 1 (number 0): number must be 1 .. 20";
    QTest::newRow("number twice")
        << QByteArray(
               R"({"texts":[{"number":2,"x":0,"y":0,"text":"a"},{"number":2,"x":0,"y":40,"text":"b"}]})")
        << "text 2 (number 2): number 2 is used twice";
    QByteArray many = "{\"texts\":[";
    for (int i = 0; i < 21; ++i)
        many += QByteArray(i ? "," : "") + "{\"x\":0,\"y\":0,\"text\":\"a\"}";
    QTest::newRow("21 texts") << many + "]}"
                              << "more than 20 texts";
}

void TestPageCli::buildRefusesBadPages()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    writeFile(m_dir.filePath("bad.json"), json);
    const QString out = m_dir.filePath("bad.dat");
    const CliRun run = runCli({"build", m_dir.filePath("bad.json"), "-o", out});
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(!QFile::exists(out));
}

void TestPageCli::damagedFilesFail_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray(4112, 'x');
}

void TestPageCli::damagedFilesFail()
{
    QFETCH(QByteArray, content);
    const QString path = m_dir.filePath("damaged.dat");
    writeFile(path, content);
    for (const QString& command : {QStringLiteral("info"), QStringLiteral("dump")}) {
        const CliRun run = runCli({command, path});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(PAGE_FILE_CORRUPTED), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }
}

void TestPageCli::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no command") << QStringList{};
    QTest::newRow("unknown command") << QStringList{"frobnicate"};
    QTest::newRow("info without file") << QStringList{"info"};
    QTest::newRow("build without output") << QStringList{"build", "page.json"};
    QTest::newRow("unknown option") << QStringList{"dump", "--colour", "page.dat"};
}

void TestPageCli::usageErrors()
{
    QFETCH(QStringList, arguments);
    QCOMPARE(runCli(arguments).status, 2);
}

QTEST_GUILESS_MAIN(TestPageCli)
#include "test_pagecli.moc"
