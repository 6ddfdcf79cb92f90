// recover: lists the recovery copies that editors which did not end cleanly
// left in the data folder, and writes one of them as a puzzle file.
#include "cli/CommandLine.h"
#include "cli/Commands.h"

#include "base/Folders.h"
#include "files/PuzzleFile.h"
#include "files/RecoveryCopies.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace rindo::cli {

namespace {

struct TRecoverArguments {
    bool list = false;
    std::string id;
    std::string output;
};

int Recover(const TRecoverArguments& a)
{
    // Either --list is given alone, or ID and -o are given together. --list with ID, --list with
    // -o, ID without -o and no arguments at all are all refused.
    if (a.list == !a.id.empty() || a.id.empty() != a.output.empty()) {
        std::fprintf(stderr, "rindo-cli recover: give --list, or ID and -o FILE\n");
        return 1;
    }
    // Damaged copies are reported on stderr whether the copies are being listed or one is being
    // written.
    const TLeftCopies left = ClaimLeftCopies(FoldersFor(DefaultDataFolder()).Recovery);
    for (const std::string& damaged : left.Damaged)
        std::fprintf(stderr, "rindo-cli recover: skipped the damaged copy %s\n", damaged.c_str());
    if (a.list) {
        // Prints one tab-separated line per copy: its id, the time it was written, and its
        // original path.
        for (const TLeftCopy& copy : left.Copies)
            std::printf("%s\t%s\t%s\n", copy.Id.c_str(), copy.Record.Written.c_str(),
                        copy.Record.OriginalPath.c_str());
        return 0;
    }
    // The id must match exactly. Only copies that ClaimLeftCopies returned can be written.
    const auto copy = std::find_if(left.Copies.begin(), left.Copies.end(),
                                   [&a](const TLeftCopy& c) { return c.Id == a.id; });
    if (copy == left.Copies.end()) {
        std::fprintf(stderr, "rindo-cli recover: no recovery copy %s left by a program that has ended\n",
                     a.id.c_str());
        return 1;
    }
    // The copy is always written as a puzzle file.
    if (!SaveToFile(copy->Puzzle->Puzzle(), a.output, ftPuzzle)) {
        ReportCannotWrite("recover", a.output);
        return 1;
    }
    return 0;
}

} // namespace

void AddRecoverCommand(CLI::App& app)
{
    CLI::App& command =
        *app.add_subcommand("recover", "Lists the recovery copies of unsaved puzzles, or writes one as a puzzle file");
    auto a = std::make_shared<TRecoverArguments>();
    command.add_flag("--list", a->list, "One line per copy: its id, the time it was written, the original path");
    command.add_option("ID", a->id, "The copy to write");
    command.add_option("-o,--output", a->output, "Puzzle file to write");
    OnRun(command, [a] { return Recover(*a); });
}

} // namespace rindo::cli
