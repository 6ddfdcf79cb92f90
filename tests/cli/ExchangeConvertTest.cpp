// rindo-cli convert between our files, ipuz and .puz, chosen by extension.
#include "CliRun.h"
#include "BuildPaths.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Examples = QString::fromStdString(buildpaths::SourceDir()) + "/examples/";

// Returns an empty array when the file cannot be opened, so a missing output fails the comparisons
// instead of throwing.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERT inside a void helper only ends this function; the calling test goes on and fails
// later.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(CliExchange, ExportsAndImportsByExtensionWithWarningsOnStderr)
{
    QTemporaryDir dir;
    // The upper-case extension checks that the format is chosen by extension regardless of case.
    const QString ipuz = dir.filePath("hungarian.IPUZ");
    const CliRun out = Cli({"convert", Examples + "hungarian.kvw", ipuz});
    EXPECT_EQ(out.Status, 0) << out.Err.toStdString();
    EXPECT_EQ(out.Err, "rindo-cli convert: warning: ipuz cannot hold, left out: arrow styles, dashed lines, "
                       "hidden black squares, pictures\n");
    // The JSON must start with the ipuz v2 version field; only the prefix is checked.
    EXPECT_TRUE(Contents(ipuz).startsWith("{\n \"version\": \"http://ipuz.org/v2\""));

    const QString back = dir.filePath("back.kvw");
    // Converting back gives no warnings, and info on the result shows the 9 x 7 size survived the
    // round trip.
    const CliRun in = Cli({"convert", ipuz, back});
    EXPECT_EQ(in.Status, 0) << in.Err.toStdString();
    EXPECT_TRUE(in.Err.isEmpty());
    const CliRun summary = Cli({"info", back});
    EXPECT_TRUE(summary.Out.contains("Size: 9 x 7")) << summary.Out.toStdString();
}

// Refusals and unreadable files: one line, status 1, the output untouched.
TEST(CliExchange, FailuresLeaveTheOutputAlone)
{
    QTemporaryDir dir;
    const QString hostile = dir.filePath("hostile.ipuz");
    // Valid ipuz kind but a negative width: the reader must refuse the size, not allocate it.
    Write(hostile, "{\"kind\": [\"http://ipuz.org/crossword#1\"], \"dimensions\": {\"width\": -3, \"height\": 9}}");
    const QString truncated = dir.filePath("truncated.puz");
    // The explicit length keeps the embedded NUL bytes; built from the literal alone, the array
    // would end at the first byte.
    Write(truncated, QByteArray("\0\0ACROSS&DOWN\0", 14));
    const struct {
        QString in, out;
        const char* message;
    } cases[] = {
        {Examples + "hungarian.kvw", dir.filePath("kept.puz"),
         ": square [3, 1] is a clue square; a .puz holds only numbered puzzles (save as ipuz instead)"},
        {hostile, dir.filePath("kept.kvw"), "hostile.ipuz: the puzzle is -3 x 9 squares; it must be 3 to 50 each way"},
        {truncated, dir.filePath("kept.ipuz"), "truncated.puz: the file is cut short in its header"},
    };
    for (const auto& c : cases) {
        // "kept" is written before each run so the test can tell whether a refused convert touched
        // an existing output.
        Write(c.out, "kept");
        // No path is given as the file that must stay absent, because the output was created on
        // purpose; the check that it was left alone follows below.
        const CliRun run = ExpectRefused({{"convert", c.in, c.out}, 1, c.message, {}, "rindo-cli convert: "});
        EXPECT_TRUE(run.Err.trimmed().endsWith(c.message)) << run.Err.toStdString();
        EXPECT_EQ(Contents(c.out), "kept") << c.message;
    }
}

} // namespace
