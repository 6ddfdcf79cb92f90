// rindo-cli: headless puzzle, lexicon and fill work on top of the core.
#include "cli/CommandLine.h"
#include "cli/Commands.h"

#include "base/Version.h"

// Builds the command line: it adds --version, requires exactly one subcommand, and registers each
// subcommand on the app. The exit status is the one RunCommandLine returns.
int main(int argc, char** argv)
{
    CLI::App app("Headless puzzle, lexicon and fill work on top of the editor's core.", "rindo-cli");
    app.set_version_flag("--version", std::string("rindo-cli ") + rindo::ProgramVersion());
    app.require_subcommand(1);
    rindo::cli::AddLngCommand(app);
    rindo::cli::AddLexiconCommand(app);
    rindo::cli::AddFillCommand(app);
    rindo::cli::AddCheckCommand(app);
    rindo::cli::AddSuggestCommand(app);
    rindo::cli::AddNewCommand(app);
    rindo::cli::AddInfoCommand(app);
    rindo::cli::AddConvertCommand(app);
    rindo::cli::AddExportCommand(app);
    rindo::cli::AddPrintCommand(app);
    rindo::cli::AddRecoverCommand(app);
    return rindo::cli::RunCommandLine(app, argc, argv);
}
