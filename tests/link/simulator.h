// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vyx::test {

// A running vyxsim on its own pseudo-terminal, stopped when the object goes.
class Simulator
{
public:
    explicit Simulator(const QStringList& arguments = {});
    ~Simulator();

    bool isRunning() const { return !m_devicePath.isEmpty(); }
    QString devicePath() const { return m_devicePath; }
    // The lines the simulator printed about what it received, so far.
    QStringList reports();
    // Waits until `count` report lines start with `prefix`; false when they do
    // not come within `timeoutMs`.
    bool waitForReports(const QString& prefix, int count, int timeoutMs = 60000);
    // Stops and continues the simulator's process: what is sent to it meanwhile
    // waits in the pseudo-terminal, unread and unanswered.
    void pause();
    void resume();
    // What memory writes left in a block, as the simulator saved it.
    QByteArray block(int bank, int block) const;
    // The bank-block files the simulator saved, by name.
    QStringList savedBlocks() const;

private:
    QProcess m_process;
    QTemporaryDir m_saveDir;
    QString m_devicePath;
    QStringList m_reports;
};

// Writes a [Ports] section mapping COMn to each device into the settings file
// of the test's private home.
void writePortMapping(const QMap<int, QString>& devices);

// A page stream with a few items, so that an upload carries varied bytes.
QByteArray samplePageStream();

} // namespace vyx::test
