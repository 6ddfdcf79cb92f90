// Small helpers for the commands' argument lists.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rindo::cli {

// The value after option (e.g. "-o"), removed from args together with it;
// empty when the option is absent or has no value.
std::optional<std::string> TakeOption(std::vector<std::string>& args, const std::string& option);
// Removes a flag such as "--json"; true when it was there.
bool TakeFlag(std::vector<std::string>& args, const std::string& flag);
// A whole decimal integer within [low, high].
std::optional<int> IntegerIn(const std::string& text, int low, int high);

} // namespace rindo::cli
