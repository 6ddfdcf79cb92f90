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
