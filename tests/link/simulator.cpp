// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator.h"

#include "model/page.h"
#include "model/pagefile.h"
#include "model/pagejson.h"
#include "render/pagebuilder.h"
#include "shell/settings.h"
#include "support/testenv.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSettings>
#include <algorithm>
#include <csignal>

namespace vyx::test {

// Starts the simulator and takes the first line it prints as the path of its pseudo-terminal. A
// failed start, or no line in time, leaves the path empty, and isRunning() then returns false.
Simulator::Simulator(const QStringList& arguments)
{
    m_process.setProgram(builtProgram(QStringLiteral("tools/vyxsim/vyxsim")));
    m_process.setArguments(arguments + QStringList{QStringLiteral("--save-dir"), m_saveDir.path()});
    // Error output goes straight to that of the test, which keeps it out of the lines read as
    // reports.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    if (!m_process.waitForStarted(5000)) {
        qWarning("cannot start %s: %s", qPrintable(m_process.program()),
                 qPrintable(m_process.errorString()));
        return;
    }
    // Output may arrive in pieces, so this waits on until a whole line is there. A wait of 5
    // seconds that brings nothing ends the loop.
    while (!m_process.canReadLine() && m_process.waitForReadyRead(5000)) {
    }
    m_devicePath = QString::fromLocal8Bit(m_process.readLine()).trimmed();
}

Simulator::~Simulator()
{
    resume();
    // The process has to end before the members are destroyed, since m_saveDir then removes the
    // directory the process writes to.
    m_process.kill();
    m_process.waitForFinished(5000);
}

QStringList Simulator::reports()
{
    // The simulator prints before it answers, so a short quiet spell means all is in.
    while (m_process.waitForReadyRead(50)) {
    }
    while (m_process.canReadLine())
        m_reports << QString::fromLocal8Bit(m_process.readLine()).trimmed();
    // The list keeps growing from the start of the simulator, so a second call returns the earlier
    // lines again.
    return m_reports;
}

bool Simulator::waitForReports(const QString& prefix, int count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        while (m_process.canReadLine())
            m_reports << QString::fromLocal8Bit(m_process.readLine()).trimmed();
        const auto matching =
            std::count_if(m_reports.cbegin(), m_reports.cend(),
                          [&](const QString& line) { return line.startsWith(prefix); });
        // Lines collected by earlier calls count too, so `count` is a total since the start and
        // not the number of new lines.
        if (matching >= count)
            return true;
        if (deadline.hasExpired())
            return false;
        m_process.waitForReadyRead(int(qMin<qint64>(deadline.remainingTime(), 1000)));
    }
}

void Simulator::pause()
{
    ::kill(pid_t(m_process.processId()), SIGSTOP);
}

void Simulator::resume()
{
    ::kill(pid_t(m_process.processId()), SIGCONT);
}

QByteArray Simulator::block(int bank, int block) const
{
    // Bank 1, block 203 is read from bank1-block203.bin. A block without a file gives an empty
    // array.
    QFile file(
        QDir(m_saveDir.path()).filePath(QStringLiteral("bank%1-block%2.bin").arg(bank).arg(block)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Simulator::savedBlocks() const
{
    return QDir(m_saveDir.path()).entryList(QDir::Files, QDir::Name);
}

void writePortMapping(const QMap<int, QString>& devices)
{
    const QString path = Settings::defaultPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    // The old section goes first, so ports of an earlier mapping do not linger beside the new
    // ones.
    settings.remove(QStringLiteral("Ports"));
    settings.beginGroup(QStringLiteral("Ports"));
    for (auto it = devices.begin(); it != devices.end(); ++it)
        settings.setValue(QStringLiteral("COM%1").arg(it.key()), it.value());
    settings.endGroup();
    settings.sync();
}

QByteArray samplePageStream()
{
    const QByteArray json = R"({
        "fields": [
            {"id": 23, "x": 10, "y": 200, "font": 6, "cells": 4, "reverse": 0, "border": 2, "label": 2},
            {"id": 3, "y": 50, "option": 1}
        ],
        "texts": [{"number": 1, "x": 5, "y": 7, "size": 1, "color": 3, "text": "AB"}]
    })";
    Page page;
    QString error;
    // The stream is needed where no test check can report an error, such as a member initializer,
    // so a bad sample ends the program.
    if (!buildPageFromJson(QJsonDocument::fromJson(json).object(), page, &error))
        qFatal("sample page: %s", qPrintable(error));
    return EncodePageFile(page);
}

} // namespace vyx::test
