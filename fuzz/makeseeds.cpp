// SPDX-License-Identifier: GPL-3.0-or-later
// vyxfuzzseeds DIR: writes the starting corpus of every fuzz target into DIR/<target>,
// made with the program's own encoders and the simulator's instrument, so the
// seeds are what the program and an instrument really exchange.
#include "../tools/vyxsim/instrument.h"
#include "link/linereader.h"
#include "link/nmea.h"
#include "link/vlmprot.h"
#include "model/definitions.h"
#include "model/hextext.h"
#include "model/messages.h"
#include "model/page.h"
#include "model/pagefile.h"
#include "model/pagejson.h"
#include "render/pagebuilder.h"
#include "shell/appinfo.h"
#include "shell/inilines.h"
#include "shell/runtimedir.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

using namespace vyx;

namespace {

// Puts each seed at root/target/name. A failed write is reported on stderr and returned as false,
// so the caller can go on with the other seeds and still remember the failure.
class Seeds
{
public:
    explicit Seeds(QString root) : m_root(std::move(root)) {}

    bool write(const QString& target, const QString& name, const QByteArray& bytes)
    {
        const QString dir = m_root + QLatin1Char('/') + target;
        QFile file(dir + QLatin1Char('/') + name);
        // The folder has to exist before the open, because QFile makes no directories; mkpath also
        // succeeds when it is already there. WriteOnly truncates, so a second run into the same
        // DIR replaces the seeds of the same name.
        if (!QDir().mkpath(dir) || !file.open(QIODevice::WriteOnly) ||
            file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "vyxfuzzseeds: cannot write %s\n", qPrintable(file.fileName()));
            return false;
        }
        return true;
    }

private:
    QString m_root;
};

// Builds one entry of a page's "fields" array. A key is left out where it does not apply: "option"
// for a field that is not graphic, "x" or "y" for an axis that the catalog row fixes.
QJsonObject field(int id, int option, bool graphic, int x, int y, bool xFixed, bool yFixed)
{
    QJsonObject object{{"id", id}};
    if (graphic)
        object["option"] = option;
    if (!xFixed)
        object["x"] = x;
    if (!yFixed)
        object["y"] = y;
    return object;
}

// One page per catalog row, one per kind of free text, and a mixed page.
QList<QPair<QString, QJsonObject>> samplePages()
{
    QList<QPair<QString, QJsonObject>> pages{{QStringLiteral("empty"), QJsonObject()}};
    for (const TInstruments& row : INSTRUMENTS) {
        // An ID that is graphic gets its pages from INSTRUGRAPH below, where each row also
        // supplies the option.
        if (InstrumentIsGraphic(row.ID))
            continue;
        pages.append(
            {QStringLiteral("field%1").arg(row.ID),
             QJsonObject{{"fields", QJsonArray{field(row.ID, 0, false, 3, 5, row.POSX != FREE_POS,
                                                     row.POSY != FREE_POS)}}}});
    }
    for (const TInstrugraph& row : INSTRUGRAPH) {
        // The name carries ID and option, so rows that share an ID but differ in option do not
        // overwrite each other's file.
        pages.append({QStringLiteral("graphic%1-%2").arg(row.ID).arg(row.OP),
                      QJsonObject{{"fields", QJsonArray{field(row.ID, row.OP, true, 0, 0,
                                                              row.POSX != FREE_POS,
                                                              row.POSY != FREE_POS)}}}});
    }
    // Six pages, text00 to text23: the name is the size followed by the colour, and the number is
    // the size plus one. Size 2 with colour 3 gives text23 with number 3.
    for (int size = 0; size <= 2; ++size) {
        for (const int colour : {0, 3}) {
            const QJsonObject text{{"number", size + 1}, {"x", 5},          {"y", 7},
                                   {"size", size},       {"color", colour}, {"text", "Thermal"}};
            pages.append({QStringLiteral("text%1%2").arg(size).arg(colour),
                          QJsonObject{{"texts", QJsonArray{text}}}});
        }
    }
    // Covers what the single-item pages leave out: optional keys such as font, border and width,
    // several items together, and text numbers with a gap (1, then 4). main finds this page by its
    // name "mixed" and uses its stream for the upload sentences, so the two names must stay equal.
    const QByteArray mixed = R"({
        "fields": [
            {"id": 23, "x": 10, "y": 276, "font": 6, "cells": 4, "reverse": 0, "border": 2, "label": 2},
            {"id": 43, "x": 0, "y": 0, "border": 1, "label": 1, "reverse": 1},
            {"id": 3, "option": 1, "y": 30},
            {"id": 15, "x": 0, "y": 100, "width": 168, "height": 120},
            {"id": 60, "x": 150, "y": 200}
        ],
        "texts": [
            {"number": 1, "x": 5, "y": 7, "size": 1, "color": 3, "text": "AB"},
            {"number": 4, "x": 100, "y": 280, "size": 2, "color": 0, "text": "Thermal"}
        ]})";
    // A syntax slip in the literal would not stop here: fromJson would give a null document, whose
    // object is empty, and the page would build like "empty".
    pages.append({QStringLiteral("mixed"), QJsonDocument::fromJson(mixed).object()});
    return pages;
}

// The sentences of an upload of `stream` into block 201, as WriteMem frames them.
QList<QByteArray> memoryWrites(const QByteArray& stream)
{
    const QByteArray hex = StreamToTextHex(stream);
    QList<QByteArray> sentences;
    // Positions in the hex text count characters, two to a byte, while the sentence gives its
    // offset and length in bytes, hence the halving. With chunks of N bytes the second sentence
    // starts at character 2N and states offset N. The last chunk may be shorter, and its stated
    // length follows what mid() returned.
    for (qsizetype done = 0; done < hex.size(); done += 2 * WRITE_CHUNK_BYTES) {
        const QByteArray chunk = hex.mid(done, 2 * WRITE_CHUNK_BYTES);
        sentences << BuildSentence("PVLMWMM,1,201," + QByteArray::number(done / 2) + ',' +
                                   QByteArray::number(chunk.size() / 2) + ',' + chunk);
    }
    return sentences;
}

// The instrument's answers, as the simulator gives them in its various humours.
QList<QByteArray> answers(const QList<QByteArray>& sentences)
{
    QList<QByteArray> all;
    // Starts from the default behaviour and applies one change, so each entry below departs from
    // the normal instrument in a single trait.
    const auto humour = [](auto change) {
        sim::Behaviour behaviour;
        change(behaviour);
        return behaviour;
    };
    const sim::Behaviour humours[] = {
        sim::Behaviour(),
        humour([](sim::Behaviour& b) { b.bangStart = true; }),
        humour([](sim::Behaviour& b) { b.wrongChecksum = true; }),
        humour([](sim::Behaviour& b) { b.lowercaseChecksum = true; }),
        humour([](sim::Behaviour& b) { b.noiseBytes = 20; }),
        humour([](sim::Behaviour& b) { b.lfOnly = true; }),
        humour([](sim::Behaviour& b) { b.modelField = "VELMORA VYX SE"; }),
    };
    // A new instrument for each behaviour, so nothing written under one carries over to the next.
    // The default behaviour comes first, and main relies on that when it pairs sentences with
    // replies.
    for (const sim::Behaviour& behaviour : humours) {
        sim::Instrument instrument(behaviour);
        // chopped(2) takes off the CR LF that ends a framed sentence.
        for (const QByteArray& sentence : sentences)
            all << instrument.receive(sentence.chopped(2)).answer;
    }
    return all;
}

// Answers to the versions file's GET as servers frame them, and as hostile
// ones break the framing.
QList<QPair<QString, QByteArray>> httpAnswers()
{
    const QByteArray file =
        "[Velmora]\r\nVyxPages=" + VERSION.toLatin1() + "\r\nVyxFirmware=1.3\r\n";
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    const QByteArray length = "Content-Length: " + QByteArray::number(file.size()) + "\r\n";
    // Ends with the blank line that closes the head, unlike the length line above, which needs a
    // further CR LF after it.
    const QByteArray chunked = "Transfer-Encoding: chunked\r\n\r\n";
    // Chunk sizes are hexadecimal in HTTP. The extension after the size and the trailer field
    // after the zero chunk are both legal, and a parser has to get past them without taking them
    // into the body.
    const QByteArray chunks = QByteArray::number(file.size(), 16) + ";part=1\r\n" + file +
                              "\r\n0\r\nExpires: never\r\n\r\n";
    // "length" must stay first, as main takes the first entry for the HEAD seed. In "huge-chunk"
    // one byte is already received when a chunk of the largest signed 64-bit size is announced, so
    // adding the two without a check would overflow.
    return {
        {QStringLiteral("length"), ok + length + "\r\n" + file},
        {QStringLiteral("chunked"), ok + chunked + chunks},
        {QStringLiteral("until-close"), ok + "\r\n" + file},
        {QStringLiteral("early-hints"),
         "HTTP/1.1 103 Early Hints\r\nLink: </a.css>; rel=preload\r\n\r\n" + ok + length + "\r\n" +
             file},
        {QStringLiteral("not-found"), "HTTP/1.1 404 Not Found\r\n" + length + "\r\n" + file},
        {QStringLiteral("two-lengths"), ok + length + "Content-Length: 5\r\n\r\n" + file},
        {QStringLiteral("gzip-chunked"), ok + "Transfer-Encoding: gzip, chunked\r\n\r\n" + chunks},
        {QStringLiteral("folded"), ok + "X-Note: one\r\n two\r\n" + length + "\r\n" + file},
        {QStringLiteral("huge-chunk"), ok + chunked + "1\r\n[\r\n7fffffffffffffff\r\n"},
    };
}

// fuzz_httpresponse's control bytes: the answer to GET or HEAD, the connection
// closed after it, cut in its middle.
QByteArray httpSeed(const QByteArray& answer, bool toHead)
{
    // Bit 0 of the first byte selects HEAD and bit 1 the close, giving 2 for GET and 3 for HEAD.
    // The cut follows low byte first: an answer of 600 bytes is cut at 300, stored as 2c 01. The
    // target reduces it modulo the size plus one, which leaves half the size unchanged.
    const qsizetype cut = answer.size() / 2;
    return QByteArray(1, char((toHead ? 1 : 0) | 2)) + char(cut & 0xff) + char(cut >> 8) + answer;
}

// A settings file, then the values to write into it, each after a 0xFF byte.
QByteArray settingsInput(const QByteArray& file, const QStringList& values)
{
    QByteArray input = file;
    for (const QString& value : values)
        input += '\xff' + value.toUtf8();
    return input;
}

// Settings files written by hand and by the program's own writer, with values
// that need quoting among plain ones.
QList<QPair<QString, QByteArray>> settingsSeeds()
{
    // The target has six places to write to, so the seventh value goes to the first place again
    // and replaces what was there. The fifth value needs its explicit length of 10 because it
    // contains a NUL, and its literal is split so that the 1 does not become part of the octal
    // escape.
    const QStringList values{
        QStringLiteral("/home/pilot/Pages"),
        QStringLiteral("/home/pilot/a\n[Ports]\nCOM1=/dev/evil\n;/thermal.dat"),
        QStringLiteral("COM3"),
        QStringLiteral(" \"quoted\" "),
        QString::fromLatin1("C:\\x\0"
                            "1\t\x7f\r\n",
                            10),
        QString(),
        QString::fromUtf8("/home/pilot/H\xC3\xB6he, \xE2\x9C\x88"),
    };
    // Holds a byte order mark, comments, blanks around an equals sign and a quoted value.
    // Application and RecentFiles exist here but Pages and Magnifier do not, so the target both
    // writes into present sections and has to add missing ones.
    const QByteArray byHand = "\xEF\xBB\xBF; my settings\r\n[Application]\r\nComPort=COM3\r\n"
                              "VersionsHost=mirror.example\r\n\r\n[Ports]\r\n; the blue one\r\n"
                              "COM1=\"/dev/serial/by-id/usb-A,if00\\x1\"\r\nCOM2 = /dev/ttyUSB1\r\n"
                              "[RecentFiles]\r\nFile1=/home/pilot/a.dat\r\n";
    IniLines written;
    for (qsizetype i = 0; i < values.size(); ++i) {
        // LastFolder is set anew on each pass and ends with the last value, while File1 to File7
        // keep one value each.
        written.set(QStringLiteral("Application"), QStringLiteral("LastFolder"), values[i]);
        written.set(QStringLiteral("RecentFiles"), QStringLiteral("File%1").arg(i + 1), values[i]);
    }
    return {{QStringLiteral("empty.ini"), settingsInput(QByteArray(), values)},
            {QStringLiteral("by-hand.ini"), settingsInput(byHand, values)},
            {QStringLiteral("written.ini"), settingsInput(written.text(), values)}};
}

} // namespace

int main(int argc, char* argv[])
{
    // Has to be set before the application object is made, since that is when Qt picks its
    // platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ensurePrivateRuntimeDir();
    QGuiApplication application(argc, argv);
    // Checked after the application is made, because QGuiApplication removes the Qt options it
    // recognises from argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: vyxfuzzseeds DIR\n");
        return 2;
    }
    Seeds seeds(QString::fromLocal8Bit(argv[1]));
    bool written = true;

    QByteArray mixedStream;
    SilentMessages unheard;
    for (const auto& [name, json] : samplePages()) {
        Page page;
        QString error;
        if (!buildPageFromJson(json, page, &error)) {
            std::fprintf(stderr, "vyxfuzzseeds: %s: %s\n", qPrintable(name), qPrintable(error));
            return 1;
        }
        const QByteArray stream = EncodePageFile(page);
        // The dump is read back from the encoded stream, not taken from the sample's JSON, so
        // these seeds have the form that dumping a page file gives.
        const QByteArray dump =
            QJsonDocument(pageRecordsToJson(readPageRecords(stream, unheard))).toJson();
        // The &= still calls write() after an earlier failure; a short-circuiting && would skip
        // the remaining seeds.
        written &= seeds.write(QStringLiteral("pagefile"), name + ".dat", stream);
        written &= seeds.write(QStringLiteral("pagebuild"), name + ".json", dump);
        if (name == QLatin1String("mixed"))
            mixedStream = stream;
    }

    // The identity query is element 0, so the memory writes start at 1, which the mid(1, 3) below
    // counts on.
    const QList<QByteArray> sentences =
        QList<QByteArray>{identityQuery()} + memoryWrites(mixedStream);
    const QList<QByteArray> replies = answers(sentences);
    QByteArray conversation;
    for (qsizetype i = 0; i < sentences.size(); ++i)
        conversation += sentences[i] + replies.value(i);
    // The counter runs on from the sentence seeds into the hextext ones, so the hextext names do
    // not start at 0.
    int n = 0;
    for (const QByteArray& line : sentences.mid(0, 4) + replies)
        written &= seeds.write(QStringLiteral("sentence"), QStringLiteral("%1.txt").arg(n++), line);
    // Element 5 is the hex data, after the sentence name, two fixed fields, the offset and the
    // length.
    for (const QByteArray& sentence : sentences.mid(1, 3))
        written &= seeds.write(QStringLiteral("hextext"), QStringLiteral("%1.hex").arg(n++),
                               ParseNMEA(sentence).value(5));
    written &=
        seeds.write(QStringLiteral("hextext"), QStringLiteral("page.bin"), mixedStream.left(440));
    written &=
        seeds.write(QStringLiteral("linereader"), QStringLiteral("conversation.txt"), conversation);
    // One line too long to accept, then a normal reply, so the reader has to find its place again
    // after the overflow.
    written &= seeds.write(QStringLiteral("linereader"), QStringLiteral("long-line.txt"),
                           QByteArray(LineReader::MaxLine + 10, 'x') + "\r\n" + replies.first());
    for (const auto& [name, answer] : httpAnswers()) {
        written &=
            seeds.write(QStringLiteral("httpresponse"), name + ".http", httpSeed(answer, false));
    }
    written &= seeds.write(QStringLiteral("httpresponse"), QStringLiteral("head.http"),
                           httpSeed(httpAnswers().first().second, true));
    for (const auto& [name, input] : settingsSeeds())
        written &= seeds.write(QStringLiteral("settings"), name, input);
    return written ? 0 : 1;
}
