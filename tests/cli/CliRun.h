// Runs the command-line tool as a separate program and collects what it printed.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include "BuildPaths.h"

struct CliRun {
    int Status = -1;
    QByteArray Out;
    QByteArray Err;
};

// dataFolder, when given, becomes the program's data folder (RINDO_DATA).
inline CliRun Cli(const QStringList& args, const QString& dataFolder = {})
{
    QProcess p;
    if (!dataFolder.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("RINDO_DATA", dataFolder);
        p.setProcessEnvironment(env);
    }
    p.start(QString::fromStdString(buildpaths::CliProgram()), args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// The same run with its output decoded from UTF-8.
struct CliTextRun {
    int status = -1;
    QString out, err;
};

inline CliTextRun CliText(const QStringList& args, const QString& dataFolder)
{
    const CliRun run = Cli(args, dataFolder);
    return {run.Status, QString::fromUtf8(run.Out), QString::fromUtf8(run.Err)};
}
