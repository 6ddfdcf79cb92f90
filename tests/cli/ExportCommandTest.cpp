// rindo-cli export, run as a separate program; the pictures are read back by ImageMagick.
#include "CliRun.h"
#include "BuildPaths.h"
#include "InstalledPrograms.h"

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

// Prepends the subcommand and turns stderr into std::string so gtest messages can stream it
// directly.
ExportRun RunExport(const QStringList& args)
{
    const CliRun run = Cli(QStringList{"export"} + args);
    return {run.Status, run.Err.toStdString()};
}

// Width x height; metafiles are read at 96 pixels per inch, one pixel per unit.
std::string PictureSize(const QString& path)
{
    std::string out;
    // identify otherwise picks its own resolution for WMF; at 96 dpi one metafile unit becomes one
    // pixel, matching the raster sizes.
    const std::string density = path.endsWith(".wmf") ? "-density 96 " : "";
    // The path is wrapped in single quotes for the shell, which holds for temporary paths without
    // quotes in them.
    const std::string command = "identify " + density + "-format '%wx%h' '" + path.toStdString() + "'";
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        pclose(pipe);
    }
    // A failed popen or a missing image gives an empty string, which fails the size comparison.
    return out;
}

const QString Example = QString::fromStdString(buildpaths::SourceDir()) + "/examples/hungarian.kvw";

TEST(ExportCommand, WritesEveryFormatAtTheRequestedSize)
{
    ASSERT_TRUE(programs::Installed("identify"));
    QTemporaryDir dir;
    // 9 x 7 squares: pictures carry a border of a quarter square, vector files end at the last line.
    struct Case {
        const char* name;
        QStringList options;
        const char* size;
    };
    // Worked sizes: at the default 64 the lines span 9*64+1 = 577 by 7*64+1 = 449, as in the WMF.
    // Raster pictures add a 16-pixel border on each side, giving 609x481. With --cell 48:
    // 9*48+1+24 = 457. With --cell 32 the SVG is 289x225, and the BMP with its 16-pixel border is
    // 305x241.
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
    // In a BMP the 14-byte file header is followed by the info header, whose bit count sits at
    // byte 28. Reading 30 bytes covers it, and the zero start value makes a short file fail.
    std::ifstream bmp(dir.filePath("a.bmp").toStdString(), std::ios::binary);
    char header[30] = {};
    bmp.read(header, sizeof header);
    EXPECT_EQ(header[28], 4); // bits per pixel
    const ExportRun pdf = RunExport({Example, "-o", dir.filePath("a.pdf")});
    EXPECT_EQ(pdf.Status, 0);
    // PDF sizes are not checked by identify; a file over 1000 bytes is taken as holding a page.
    EXPECT_GT(std::filesystem::file_size(dir.filePath("a.pdf").toStdString()), 1000u);
}

TEST(ExportCommand, RefusesWithOneLineAndWritesNothing)
{
    QTemporaryDir dir;
    const QString garbage = dir.filePath("garbage.kvw");
    std::ofstream(garbage.toStdString()) << "not a puzzle";
    const auto to = [&](const char* name) { return dir.filePath(name); };
    // Unknown extensions and unreadable inputs are status 1; bad option values and a missing -o
    // are usage errors with status 2 and the command's prefix. Cell sizes 31 and 513 are both
    // refused.
    const Refusal cases[] = {
        {{"export", Example, "-o", to("a.jpeg")}, 1, "a.jpeg", to("a.jpeg")}, // JPEG files must be named .jpg
        {{"export", Example, "-o", to("a.doc")}, 1, "a.doc", to("a.doc")},
        {{"export", dir.filePath("missing.kvw"), "-o", to("a.png")}, 1, "missing.kvw", to("a.png")},
        {{"export", garbage, "-o", to("a.png")}, 1, "garbage.kvw", to("a.png")},
        {{"export", Example, "-o", to("a.png"), "--view", "nice"}, 2, "--view", to("a.png"), "rindo-cli export: "},
        {{"export", Example, "-o", to("a.png"), "--cell", "31"}, 2, "--cell", to("a.png"), "rindo-cli export: "},
        {{"export", Example, "-o", to("a.png"), "--cell", "513"}, 2, "--cell", to("a.png"), "rindo-cli export: "},
        {{"export", Example, "-o", to("a.png"), "--bpp", "16"}, 2, "--bpp", to("a.png"), "rindo-cli export: "},
        {{"export", Example}, 2, "--output", {}, "rindo-cli export: "},
    };
    for (const Refusal& c : cases)
        ExpectRefused(c);
}

} // namespace
