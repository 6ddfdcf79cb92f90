// The rindo-cli commands. Each adds itself, with its options, arguments and
// action, as a subcommand of the program's command line.
#pragma once

namespace CLI {
class App;
}

namespace rindo::cli {

void AddLngCommand(CLI::App& app);
void AddLexiconCommand(CLI::App& app);
void AddFillCommand(CLI::App& app);
void AddCheckCommand(CLI::App& app);
void AddSuggestCommand(CLI::App& app);
void AddNewCommand(CLI::App& app);
void AddInfoCommand(CLI::App& app);
void AddConvertCommand(CLI::App& app);
void AddExportCommand(CLI::App& app);
void AddPrintCommand(CLI::App& app);
void AddRecoverCommand(CLI::App& app);

} // namespace rindo::cli
