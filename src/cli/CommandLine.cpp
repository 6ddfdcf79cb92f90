#include "cli/CommandLine.h"

#include "base/AtomicFile.h"

#include <cstdio>

#include <utility>

namespace rindo::cli {

namespace {

constexpr int UsageErrorStatus = 2;

std::string Joined(const std::vector<std::string>& names, const char* separator)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : separator) + name;
    return text;
}

// The last subcommand chosen so far, and "rindo-cli lexicon add" for it.
const CLI::App& ChosenCommand(const CLI::App& app, std::string& path)
{
    const CLI::App* command = &app;
    path = app.get_name();
    while (!command->get_subcommands().empty()) {
        command = command->get_subcommands().front();
        path += " " + command->get_name();
    }
    return *command;
}

std::string Reason(const CLI::App& command, const CLI::Error& error)
{
    // CLI11 finds a subcommand missing before it looks at unknown arguments,
    // but a mistyped command name is what tells the user what went wrong.
    const std::vector<std::string> unknown = command.remaining();
    if (command.get_require_subcommand_min() > 0 && !unknown.empty())
        return unknown.front() + " is not a command";
    return error.what();
}

// One line, so that scripts see a refusal as a single message.
std::string RefusalLine(const CLI::App* app, const CLI::Error& error)
{
    std::string path;
    const CLI::App& command = ChosenCommand(*app, path);
    return path + ": " + Reason(command, error) + " (see " + path + " --help)\n";
}

} // namespace

void OnRun(CLI::App& command, std::function<int()> run)
{
    command.callback([run = std::move(run)] {
        // CLI11 passes a runtime error's code through parse() without printing it.
        if (const int status = run())
            throw CLI::RuntimeError(status);
    });
}

CLI::Option* AddChoice(CLI::App& command, const std::string& name, const std::vector<std::string>& names,
                       std::function<void(int)> chosen, const std::string& description)
{
    const auto choose = [name, names, chosen = std::move(chosen)](const std::string& text) {
        for (size_t index = 0; index < names.size(); ++index)
            if (text == names[index]) {
                chosen(int(index));
                return;
            }
        throw CLI::ValidationError(name, "Value " + text + " is not one of " + Joined(names, ", "));
    };
    return command.add_option_function<std::string>(name, choose, description)->type_name(Joined(names, "|"));
}

int RunCommandLine(CLI::App& app, int argc, char** argv)
{
    app.failure_message(RefusalLine);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);
        const bool helpOrRun = status == 0 || e.get_name() == "RuntimeError";
        return helpOrRun ? status : UsageErrorStatus;
    }
    return 0;
}

void ReportCannotWrite(const char* command, const std::string& path)
{
    const std::string refusal = ReplaceRefusal(path);
    std::fprintf(stderr, "rindo-cli %s: cannot write %s%s%s\n", command, path.c_str(), refusal.empty() ? "" : ": ",
                 refusal.c_str());
}

} // namespace rindo::cli
