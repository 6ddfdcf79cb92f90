// What the command files share on top of CLI11: how a chosen command runs, options
// that take one of a few names, and the parse of the whole command line.
#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <string>
#include <vector>

namespace rindo::cli {

// Makes run the action of command. run returns 0, or 1 after reporting the
// failure on stderr; that is the program's exit status.
void OnRun(CLI::App& command, std::function<int()> run);

// An option whose value is one of names (shown as a|b|c); chosen gets the index
// of the name given.
CLI::Option* AddChoice(CLI::App& command, const std::string& name, const std::vector<std::string>& names,
                       std::function<void(int)> chosen, const std::string& description);

// The one line on stderr for an output file that was not written, with the
// reason when the file was refused before writing (a folder or a device, say).
void ReportCannotWrite(const char* command, const std::string& path);

// Parses the arguments and runs the chosen command. The exit status is 0 after
// help or success, 1 when the command failed, and 2, after one line on stderr
// naming the command, when the arguments are refused.
int RunCommandLine(CLI::App& app, int argc, char** argv);

} // namespace rindo::cli
