// Runs a reader of the exported documents (LibreOffice, poppler, Chromium) as
// a separate program.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Runs a program to its end; its standard output, or nothing after a failure.
inline QByteArray RunTool(const QString& program, const QStringList& args, int timeoutMs = 120000)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " " << args.join(' ').toStdString() << " failed: "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}

// Converts documents to PDF files beside them in dir with LibreOffice, which
// starts once for all of them with a fresh profile in dir.
inline void ConvertToPdf(const QString& dir, const QStringList& documents)
{
    RunTool("soffice", QStringList{"-env:UserInstallation=file://" + dir + "/profile", "--headless", "--convert-to",
                                   "pdf", "--outdir", dir} +
                           documents);
}

// The text of a PDF file as poppler reads it; options ahead of the file.
inline QString PdfText(const QString& pdf, const QStringList& options = {})
{
    return QString::fromUtf8(RunTool("pdftotext", QStringList{"-enc", "UTF-8"} + options + QStringList{pdf, "-"}));
}
