// rindo-cli: headless puzzle, lexicon and fill work on top of the core.
#include "cli/Commands.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Command {
    const char* name;
    int (*run)(const std::vector<std::string>& args);
    const char* usage;
};

const Command commands[] = {
    // Each command lives in its own cli/<Name>Command.cpp.
    {"lng", rindo::cli::Lng, "lng compile SOURCE.txt OUT.LNG | lng dump FILE.LNG"},
    {"lexicon", rindo::cli::Lexicon, "lexicon list|create|rename|delete|import|export|reindex|add|remove|search ..."},
    {"fill", rindo::cli::Fill,
     "fill FILE --at X,Y --dir across|down [--min-len N] [--order easy|average|hard] [--no-random] [--seed S] "
     "[--with-def] [--whole] [--accent-exact] [--cicamica] [--time-limit SECONDS] -o OUT"},
    {"suggest", rindo::cli::Suggest,
     "suggest FILE --at X,Y --dir across|down [--budget 0..10] [--cicamica] [--accent-exact] [--with-def] [--whole]"},
    {"new", rindo::cli::New, "new WIDTH HEIGHT -o FILE.kvw"},
    {"info", rindo::cli::Info, "info FILE [--json]"},
    {"convert", rindo::cli::Convert, "convert IN OUT [--type puzzle|style|printer-style]"},
    {"export", rindo::cli::Export,
     "export FILE -o OUT.bmp|gif|jpg|png|wmf|svg|pdf [--view full|puzzle|solution] [--cell PIXELS] [--bpp 4|8|24]"},
};

int Usage()
{
    std::fprintf(stderr, "usage: rindo-cli <command> [arguments]\ncommands:\n");
    for (const Command& c : commands)
        std::fprintf(stderr, "  %s\n", c.usage);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (const Command& c : commands)
        if (std::strcmp(argv[1], c.name) == 0)
            return c.run(args);
    std::fprintf(stderr, "rindo-cli: unknown command '%s'\n", argv[1]);
    return Usage();
}
