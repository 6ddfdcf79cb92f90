// Runs the command-line tool as a separate program and collects what it printed.
#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include "BuildPaths.h"

#include <gtest/gtest.h>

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

// A command the tool must refuse.
struct Refusal {
    QStringList args;
    int status;             // 1 a failure, 2 a usage error
    QByteArray says;        // in the error line
    QString unwritten = {}; // an output file that must not appear
    QByteArray from = "rindo-cli"; // how the error line begins
};

// The refusal as every command makes it: its status, nothing on standard
// output, one line on standard error naming the problem, no output file.
// The run, for what else a test expects of it.
inline CliRun ExpectRefused(const Refusal& refusal, const QString& dataFolder = {})
{
    SCOPED_TRACE(refusal.args.join(' ').toStdString());
    const CliRun run = Cli(refusal.args, dataFolder);
    const std::string err = run.Err.toStdString();
    EXPECT_EQ(run.Status, refusal.status) << err;
    EXPECT_TRUE(run.Out.isEmpty()) << run.Out.toStdString();
    EXPECT_EQ(run.Err.count('\n'), 1) << err;
    EXPECT_TRUE(run.Err.startsWith(refusal.from)) << err;
    EXPECT_TRUE(run.Err.contains(refusal.says)) << err;
    if (!refusal.unwritten.isEmpty()) {
        EXPECT_FALSE(QFileInfo::exists(refusal.unwritten)) << refusal.unwritten.toStdString();
    }
    return run;
}
