// rindo-cli lng compile and dump, and the language files the build puts into
// the data folder.
#include "base/LanguageFile.h"

#include <QFile>
#include <QTemporaryDir>

#include "CliRun.h"
#include "BuildPaths.h"

#include <gtest/gtest.h>

namespace {

// Returns the file's bytes, or an empty array when it cannot be opened. A missing file therefore
// compares equal only to another missing or empty file.
QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(LngCommand, BuildInstallsTheDefaultAndEveryLanguage)
{
    const QString data = QString::fromStdString(buildpaths::DataDir());
    rindo::TLanguage hu, en;
    ASSERT_TRUE(rindo::LoadLanguageFile((data + "/KVINDO3.LNG").toStdString(), hu));
    ASSERT_TRUE(rindo::LoadLanguageFile((data + "/languages/en/KVINDO3.LNG").toStdString(), en));
    // The default language file in the data folder must be byte for byte the Hungarian one.
    EXPECT_EQ(FileBytes(data + "/KVINDO3.LNG"), FileBytes(data + "/languages/hu/KVINDO3.LNG"));
    // 35 upper-case letters in the Hungarian alphabet against the 26 plain Latin ones in English.
    // Message 145 differs between them, so the two files were not built from one source.
    EXPECT_EQ(hu.Letters.UpperLetters.size(), 35u);
    EXPECT_EQ(en.Letters.UpperLetters, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_NE(hu.Messages[145], en.Messages[145]);
}

TEST(LngCommand, DumpCompilesBackToTheSameFile)
{
    QTemporaryDir dir;
    const QString first = dir.filePath("first.lng");
    // compile, dump, compile again: equal bytes in the two compiled files show that dump keeps
    // everything compile reads.
    const QString source = QString::fromStdString(buildpaths::SourceDir()) + "/lang/hu.txt";
    ASSERT_EQ(Cli({"lng", "compile", source, first}).Status, 0);

    const CliRun dump = Cli({"lng", "dump", first});
    ASSERT_EQ(dump.Status, 0) << dump.Err.toStdString();
    // The dump must write the message text as UTF-8 so it can serve as source again.
    EXPECT_TRUE(dump.Out.contains("msg 96 \"Meghat\xC3\xA1roz\xC3\xA1s\"")) << "UTF-8 output";
    QFile dumped(dir.filePath("dumped.txt"));
    ASSERT_TRUE(dumped.open(QIODevice::WriteOnly));
    dumped.write(dump.Out);
    dumped.close();

    const QString second = dir.filePath("second.lng");
    ASSERT_EQ(Cli({"lng", "compile", dumped.fileName(), second}).Status, 0);
    EXPECT_EQ(FileBytes(first), FileBytes(second));
}

TEST(LngCommand, FaultsAreReportedWithTheirLine)
{
    QTemporaryDir dir;
    QFile bad(dir.filePath("bad.txt"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("# two texts for one number\nmsg 1 \"x\"\nmsg 1 \"y\"\n");
    bad.close();
    const QString out = dir.filePath("out.lng");
    const Refusal cases[] = {
        // A fault in a source file is reported the way compilers do: file, line, fault.
        {{"lng", "compile", bad.fileName(), out},
         1,
         "bad.txt: line 3: msg 1 was already given on line 2",
         out,
         bad.fileName().toUtf8()},
        {{"lng", "dump", bad.fileName()}, 1, "bad.txt"},
    };
    for (const Refusal& c : cases)
        ExpectRefused(c);
}
