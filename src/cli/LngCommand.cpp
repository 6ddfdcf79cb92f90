// lng: compiles a readable language source into a language file, and shows
// what a language file holds in the same source form.
#include "cli/CommandLine.h"
#include "cli/Commands.h"

#include "base/LanguageFile.h"
#include "base/LanguageSource.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace rindo::cli {

namespace {

// Opens in binary mode, so the text is passed on byte for byte with any CR LF line ends kept. It
// returns false only when the file cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& contents)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    contents = s.str();
    return true;
}

// Reads the source, parses it into a TLanguage, then writes the language file. Each failure prints
// one line on stderr and gives exit status 1. A parse error is printed after the source path,
// without the command name.
int Compile(const std::string& source, const std::string& target)
{
    std::string text;
    if (!ReadWholeFile(source, text)) {
        std::fprintf(stderr, "rindo-cli lng: cannot read %s\n", source.c_str());
        return 1;
    }
    TLanguage language;
    std::string error;
    if (!ParseLanguageSource(text, language, error)) {
        std::fprintf(stderr, "%s: %s\n", source.c_str(), error.c_str());
        return 1;
    }
    if (!WriteLanguageFile(target, language)) {
        ReportCannotWrite("lng", target);
        return 1;
    }
    return 0;
}

// Only a file that LoadLanguageFile accepts is formatted. The source text goes to stdout with
// fwrite, so it is written unchanged and no newline is added.
int Dump(const std::string& path)
{
    TLanguage language;
    if (!LoadLanguageFile(path, language)) {
        std::fprintf(stderr, "rindo-cli lng: %s is not a complete language file\n", path.c_str());
        return 1;
    }
    const std::string source = FormatLanguageSource(language);
    std::fwrite(source.data(), 1, source.size(), stdout);
    return 0;
}

} // namespace

// lng requires exactly one of compile or dump. The option values live in shared_ptr strings that
// the run lambdas capture, so they outlive this function, and parsing fills them before a lambda
// runs.
void AddLngCommand(CLI::App& app)
{
    CLI::App& lng = *app.add_subcommand("lng", "Compiles and shows language files");
    lng.require_subcommand(1);

    CLI::App& compile = *lng.add_subcommand("compile", "Compiles a language source into a language file");
    auto source = std::make_shared<std::string>();
    auto target = std::make_shared<std::string>();
    compile.add_option("SOURCE", *source, "Language source text (UTF-8)")->required();
    compile.add_option("OUT", *target, "Language file to write, e.g. KVINDO3.LNG")->required();
    OnRun(compile, [source, target] { return Compile(*source, *target); });

    CLI::App& dump = *lng.add_subcommand("dump", "Prints a language file as language source text");
    auto file = std::make_shared<std::string>();
    dump.add_option("FILE", *file, "Language file to show")->required();
    OnRun(dump, [file] { return Dump(*file); });
}

} // namespace rindo::cli
