// Runs the command-line tool and collects what it printed.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

struct CliRun {
    int Status = -1;
    QByteArray Out;
    QByteArray Err;
};

inline CliRun Cli(const QStringList& args)
{
    QProcess p;
    p.start(RINDO_CLI, args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}
