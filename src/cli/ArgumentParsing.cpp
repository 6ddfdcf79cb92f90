/*
 * Pulls options out of a command line held as a vector of strings, removing what they consume so
 * the remaining arguments can be checked afterwards.
 */
#include "cli/ArgumentParsing.h"

#include <algorithm>
#include <charconv>

namespace rindo::cli {

std::optional<std::string> TakeOption(std::vector<std::string>& args, const std::string& option)
{
    const auto at = std::find(args.begin(), args.end(), option);
    // Only the first occurrence is taken; an option with no value after it stays in args and
    // yields nothing.
    if (at == args.end() || at + 1 == args.end())
        return std::nullopt;
    std::string value = *(at + 1);
    args.erase(at, at + 2);
    return value;
}

bool TakeFlag(std::vector<std::string>& args, const std::string& flag)
{
    const auto at = std::find(args.begin(), args.end(), flag);
    if (at == args.end())
        return false;
    args.erase(at);
    return true;
}

std::optional<int> IntegerIn(const std::string& text, int low, int high)
{
    int value = 0;
    const char* end = text.data() + text.size();
    // The whole text must be the number: blanks, a plus sign, trailing characters, or a value
    // outside low..high inclusive all fail.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace rindo::cli
