// lng: compiles a readable language source into a language file, and shows
// what a language file holds in the same source form.
#include "cli/Commands.h"

#include "base/LanguageFile.h"
#include "base/LanguageSource.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace rindo::cli {

namespace {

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
        std::fprintf(stderr, "rindo-cli lng: cannot write %s\n", target.c_str());
        return 1;
    }
    return 0;
}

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

int Lng(const std::vector<std::string>& args)
{
    if (args.size() == 3 && args[0] == "compile")
        return Compile(args[1], args[2]);
    if (args.size() == 2 && args[0] == "dump")
        return Dump(args[1]);
    std::fprintf(stderr, "usage: rindo-cli lng compile SOURCE.txt OUT.LNG\n       rindo-cli lng dump FILE.LNG\n");
    return 2;
}

} // namespace rindo::cli
