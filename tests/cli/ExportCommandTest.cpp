// rindo-cli export, run as a separate program; the pictures are read back by ImageMagick.
#include "CliRun.h"
#include "BuildPaths.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

struct ExportRun {
    int Status = -1;
    std::string Err;
};

ExportRun RunExport(const QStringList& args)
{
    const CliRun run = Cli(QStringList{"export"} + args);
    return {run.Status, run.Err.toStdString()};
}

// Width x height; metafiles are read at 96 pixels per inch, one pixel per unit.
std::string PictureSize(const QString& path)
{
    std::string out;
    const std::string density = path.endsWith(".wmf") ? "-density 96 " : "";
    const std::string command = "identify " + density + "-format '%wx%h' '" + path.toStdString() + "'";
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

const QString Example = QString::fromStdString(buildpaths::SourceDir()) + "/examples/hungarian.kvw";

TEST(ExportCommand, WritesEveryFormatAtTheRequestedSize)
{
    QTemporaryDir dir;
    // 9 x 7 squares: pictures carry a border of a quarter square, vector files end at the last line.
    struct Case {
        const char* name;
        QStringList options;
        const char* size;
    };
    const Case cases[] = {
        {"a.png", {}, "609x481"}, // squares of 64 pixels unless told
        {"a.bmp", {"--bpp", "4", "--view", "full", "--cell", "32"}, "305x241"},
        {"a.gif", {"--view", "solution"}, "609x481"},
        {"a.jpg", {"--cell", "48"}, "457x361"},
        {"a.wmf", {}, "577x449"},
        {"a.svg", {"--cell", "32"}, "289x225"},
    };
    for (const Case& c : cases) {
        const QString out = dir.filePath(c.name);
        const ExportRun run = RunExport(QStringList{Example, "-o", out} + c.options);
        ASSERT_EQ(run.Status, 0) << c.name << ": " << run.Err;
        EXPECT_EQ(PictureSize(out), c.size) << c.name;
    }
    std::ifstream bmp(dir.filePath("a.bmp").toStdString(), std::ios::binary);
    char header[30] = {};
    bmp.read(header, sizeof header);
    EXPECT_EQ(header[28], 4); // bits per pixel
    const ExportRun pdf = RunExport({Example, "-o", dir.filePath("a.pdf")});
    EXPECT_EQ(pdf.Status, 0);
    EXPECT_GT(std::filesystem::file_size(dir.filePath("a.pdf").toStdString()), 1000u);
}

TEST(ExportCommand, RefusesWithOneLineAndWritesNothing)
{
    QTemporaryDir dir;
    const QString garbage = dir.filePath("garbage.kvw");
    std::ofstream(garbage.toStdString()) << "not a puzzle";
    struct Case {
        QString input;
        const char* output;
        int status;
    };
    const Case cases[] = {
        {Example, "a.jpeg", 1},                        // JPEG files must be named .jpg
        {Example, "a.doc", 1},
        {dir.filePath("missing.kvw"), "a.png", 1},
        {garbage, "a.png", 1},
    };
    for (const Case& c : cases) {
        const QString out = dir.filePath(c.output);
        const ExportRun run = RunExport({c.input, "-o", out});
        EXPECT_EQ(run.Status, c.status) << c.output;
        EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
        EXPECT_FALSE(std::filesystem::exists(out.toStdString())) << c.output;
    }
}

TEST(ExportCommand, RejectsBadOptions)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("a.png");
    for (const QStringList& options : {QStringList{"--view", "nice"}, QStringList{"--cell", "31"},
                                       QStringList{"--cell", "513"}, QStringList{"--bpp", "16"}, QStringList{}}) {
        const QStringList args = options.isEmpty() ? QStringList{Example} : QStringList{Example, "-o", out} + options;
        EXPECT_EQ(RunExport(args).Status, 2) << options.join(' ').toStdString();
        EXPECT_FALSE(std::filesystem::exists(out.toStdString()));
    }
}

} // namespace
