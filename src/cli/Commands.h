// Entry points of the rindo-cli commands; args excludes the command name.
// Each returns the process exit status (0 ok, 1 failure, 2 usage error).
#pragma once

#include <string>
#include <vector>

namespace rindo::cli {

} // namespace rindo::cli
