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
};

CliRun runCli(const QStringList& arguments, const QString& workDir = {});

} // namespace vyx::test
