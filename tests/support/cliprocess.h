// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vyx::test {

// One finished run of the built vyxpages-cli.
struct CliRun
{
    int status = -1; // -1 when it crashed or did not finish
    QByteArray out;
    QString err;

    QStringList outLines() const;
    QStringList errLines() const;
};

// Runs the built vyxpages-cli.
CliRun runCli(const QStringList& arguments, const QString& workDir = {});
// Runs any program, for example the built vyxpages-cli through another one.
CliRun runProgram(const QString& program, const QStringList& arguments, const QString& workDir = {},
                  int timeoutMs = 30000);

} // namespace vyx::test
