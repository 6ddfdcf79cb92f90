// rindo-cli recover: the recovery copies that ended runs left in the data
// folder, listed and written out as puzzle files.
#include "files/RecoveryCopies.h"
#include "model/PuzzleCopy.h"
#include "model/Rindo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "CliRun.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace rindo;

class RecoverCommand : public ::testing::Test {
protected:
    QTemporaryDir data;
    // The recovery subfolder of the temporary data folder. The trailing "/" lets TRecoveryRun take
    // it as a folder prefix.
    std::string Folder() const { return data.filePath("recovery").toStdString() + "/"; }

    // A copy of a 5 x 4 puzzle with letter on its first square, under path.
    std::unique_ptr<TRecoveryRun> Run(char letter, const std::string& path)
    {
        // The returned run stays alive with the caller, so its copy belongs to a run that has not
        // ended.
        TRindo puzzle;
        puzzle.NewPuzzle(5, 4);
        puzzle.Letter(0, 0)->Letter = letter;
        puzzle.FileName = path;
        auto run = std::make_unique<TRecoveryRun>(Folder());
        EXPECT_TRUE(run->Write(TPuzzleCopy(puzzle)));
        return run;
    }
    // The id of a copy whose run has ended.
    std::string LeftCopy(char letter, const std::string& path) { return Run(letter, path)->Id(); }

    // Every command gets the temporary folder, so copies left by one test never reach another.
    CliTextRun Recover(const QStringList& args) const { return CliText(QStringList{"recover"} + args, data.path()); }
};

TEST_F(RecoverCommand, ListsTheCopiesOfEndedRunsOnly)
{
    // With no recovery folder yet, --list prints nothing and still succeeds.
    EXPECT_TRUE(Recover({"--list"}).out.isEmpty()) << "no recovery folder yet";

    const std::string a = LeftCopy('A', "/puzzles/a.kvw");
    const std::string untitled = LeftCopy('B', "");
    // The copy of this live run must be left out of the list; only the two ended copies appear.
    const auto running = Run('C', "/puzzles/running.kvw");

    const CliTextRun run = Recover({"--list"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // Each line is id, time and path, separated by tabs. The lines are sorted so the check does
    // not depend on listing order, and an untitled copy has an empty path.
    QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    lines.sort();
    ASSERT_EQ(lines.size(), 2) << run.out.toStdString();
    const QStringList first = lines[0].split('\t'), second = lines[1].split('\t');
    ASSERT_EQ(first.size(), 3);
    ASSERT_EQ(second.size(), 3);
    EXPECT_EQ(first[0].toStdString(), std::min(a, untitled));
    EXPECT_EQ(second[0].toStdString(), std::max(a, untitled));
    const QStringList& aLine = first[0].toStdString() == a ? first : second;
    const QStringList& untitledLine = first[0].toStdString() == a ? second : first;
    EXPECT_EQ(aLine[2].toStdString(), "/puzzles/a.kvw");
    EXPECT_TRUE(untitledLine[2].isEmpty());
    // The time ends in Z and has a T between date and time.
    EXPECT_TRUE(aLine[1].endsWith('Z') && aLine[1].contains('T')) << aLine[1].toStdString();
}

TEST_F(RecoverCommand, WritesACopyAsAPuzzleFile)
{
    const std::string id = LeftCopy('Q', "/puzzles/q.kvw");
    const QString out = data.filePath("back.kvw");
    // The written file is read back through info --json: size and the first square's letter must
    // match what Run saved.
    const CliTextRun run = Recover({QString::fromStdString(id), "-o", out});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();

    const CliRun info = Cli({"info", out, "--json"});
    ASSERT_EQ(info.Status, 0) << info.Err.toStdString();
    const QJsonObject puzzle = QJsonDocument::fromJson(info.Out).object();
    EXPECT_EQ(puzzle["Width"].toInt(), 5);
    EXPECT_EQ(puzzle["Height"].toInt(), 4);
    EXPECT_EQ(puzzle["Cells"].toArray()[0].toArray()[0].toObject()["Letter"].toString().toStdString(), "Q");
    // Writing a copy out does not delete it, so --list still shows one line.
    EXPECT_EQ(Recover({"--list"}).out.count('\n'), 1) << "the copy stays until the editor deletes it";
}

TEST_F(RecoverCommand, RefusesWhatItCannotWrite)
{
    const auto running = Run('C', "/puzzles/running.kvw");
    const QString out = data.filePath("out.kvw");
    // The id of a copy whose run is still alive is refused the same way as an unknown id.
    ExpectRefused({{"recover", QString::fromStdString(running->Id()), "-o", out}, 1, "no recovery copy", out},
                  data.path());
    ExpectRefused({{"recover", "20260101-000000-1-1", "-o", out}, 1, "no recovery copy", out}, data.path());
    // Without --list or -o, with --list next to an id, or with an id but no -o, the command is
    // refused and told to give --list.
    ExpectRefused({{"recover"}, 1, "give --list"}, data.path());
    ExpectRefused({{"recover", "--list", "20260101-000000-1-1"}, 1, "give --list"}, data.path());
    ExpectRefused({{"recover", "20260101-000000-1-1"}, 1, "give --list"}, data.path());
}

} // namespace
